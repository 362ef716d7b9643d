#pragma once
// The hero-stone exchange (panel 22): twelve partners that the server offers,
// three in each of the blue, purple, gold and flash-gold rows, bought with hero
// stones within the day's counts.

#include <vector>

#include "platform/display/Node.h"
#include "uicontrol/ReplyRetry.h"

namespace orl {
class TextField;
}

namespace orl::game {

class DuihuanPartner;
class FunctionNomaTop;

class DuihuanWin : public Node {
public:
    DuihuanWin();

    void update();
    void resetPanel();

    int cardCount() const { return static_cast<int>(cards_.size()); }
    DuihuanPartner& card(int slot) const;  // slot 1 to 12
    const TextField& commonText() const { return *common_; }
    const TextField& flashText() const { return *flash_; }
    FunctionNomaTop& top() const { return *top_; }
    Node* roleCard() const { return roleCard_.get(); }

protected:
    void onDispose() override;

private:
    void checkDate();
    void showRole(int templateId);
    void writeCounts();

    FunctionNomaTop* top_ = nullptr;
    Node* cardLayer_ = nullptr;
    TextField* common_ = nullptr;
    TextField* flash_ = nullptr;
    std::vector<DuihuanPartner*> cards_;
    Handle<Node> roleCard_;
    ReplyRetry retry_;
};

}  // namespace orl::game
