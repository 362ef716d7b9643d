#pragma once
// The settings dialog: the music switch (kept on the device), the bullet-comment
// switch, the announcements, and the exchange of an eight-character gift code.

#include "platform/display/Node.h"

namespace orl {
class Image;
class TextInput;
}  // namespace orl

namespace orl::game {

class MyButton;

class ShezhiWin : public Node {
public:
    static constexpr std::size_t kCodeLength = 8;
    static constexpr const char* kStartText = "输入兑换码";
    static constexpr const char* kBadLength = "兑换码长度不符";

    ShezhiWin();

    void musicTouched();
    void danmuTouched();
    void exchange();

    bool musicTicked() const;
    bool danmuTicked() const;
    TextInput& codeInput() { return *input_; }
    Node& musicBox() { return *musicBox_; }
    Node& danmuBox() { return *danmuBox_; }
    MyButton& exchangeButton() { return *exchange_; }
    MyButton& noticeButton() { return *notice_; }

private:
    Node* musicBox_;
    Node* danmuBox_;
    Image* musicTick_;
    Image* danmuTick_;
    TextInput* input_;
    MyButton* exchange_;
    MyButton* notice_;
};

}  // namespace orl::game
