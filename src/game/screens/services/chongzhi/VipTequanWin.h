#pragma once
// The VIP privilege pages inside the recharge dialog, one a level from 0 to 15:
// the level's privileges, its one-time package and, on the player's own level,
// the daily box.

#include <string>
#include <vector>

#include "platform/display/Node.h"

namespace orl {
class Image;
class TextField;
}  // namespace orl

namespace orl::game {

class MyButton;

class VipTequanWin : public Node {
public:
    static constexpr int kTopPage = 15;
    static constexpr double kLinePitch = 37;

    VipTequanWin();

    // Privilege lines a page shows.
    static int textNum(int page);
    static std::string packagePicture(int page);
    static std::string boxPicture(int page);

    void nextPage();
    void previousPage();
    void claimPackage();
    void claimBox();

    int page() const { return page_; }
    int lineCount() const { return static_cast<int>(lines_.size()); }
    const TextField& line(int i) const { return *lines_[static_cast<std::size_t>(i)]; }
    MyButton& packageButton() { return *packageButton_; }
    MyButton& boxButton() { return *boxButton_; }
    bool packageClaimed() const;
    bool boxOpen() const { return boxFlag_ == 1; }

private:
    struct Block {
        Node* base = nullptr;
        Image* picture = nullptr;
        TextField* title = nullptr;
        TextField* contents = nullptr;
    };
    Block makeBlock(double top, MyButton*& button, std::function<void()> onClaim);
    void readState();
    void draw();
    void claimed();

    int page_ = 0;
    std::string packages_;
    int boxFlag_ = 0;
    TextField* pageTitle_;
    Node* linesNode_;
    std::vector<TextField*> lines_;
    Block package_, box_;
    MyButton* packageButton_ = nullptr;
    MyButton* boxButton_ = nullptr;
};

}  // namespace orl::game
