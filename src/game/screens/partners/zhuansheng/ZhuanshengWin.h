#pragma once
// The inheritance screen (panel 23): a giver and an heir among the resting
// partners, both sides' values now and after, the diamond cost by the heir's
// tier, and the request that passes the giver's growth on.

#include <optional>

#include "foundation/date/Partener.h"
#include "platform/display/Node.h"

namespace orl {
class TextField;
}

namespace orl::game {

class FunctionNomaTop;
class MyButton;
class UIButton;
class ZhuanshengPartnerDi;

class ZhuanshengWin : public Node {
public:
    static constexpr int kHelpCode = 12;

    ZhuanshengWin();
    void resetPanel();

    // What journeys and the tour read and press.
    const std::optional<Partener>& giver() const { return outPartner_; }
    const std::optional<Partener>& heir() const { return inPartner_; }
    bool need2000() const { return need2000_; }
    std::int32_t cost() const { return zuanshengCost_; }
    bool cardsShown() const;
    bool arrowShown() const;
    MyButton& chooseGiver() { return *chooseOut_; }
    MyButton& chooseHeir() { return *chooseIn_; }
    MyButton& inheritButton() { return *inherit_; }
    MyButton& helpButton() { return *help_; }
    UIButton& backButton() { return *back_; }
    ZhuanshengPartnerDi& giverCard() { return *outCard_; }
    ZhuanshengPartnerDi& heirCard() { return *inCard_; }
    const std::string& costText() const;

private:
    void openChooser(bool forGiver);
    void outChoosed(const Partener& p);
    void inChoosed(const Partener& p);
    void showOut();
    void showIn();
    void checkJiantou();
    // The cost number, or in its place what it waits for.
    void showCost(bool shown);
    void sureZhuansheng();
    void sendJicheng();
    void afterSend(bool ok);

    std::optional<Partener> outPartner_, inPartner_;
    bool need2000_ = true;
    std::int32_t zuanshengCost_ = 0;
    FunctionNomaTop* top_;
    MyButton* help_;
    UIButton* back_;
    MyButton* chooseOut_;
    MyButton* chooseIn_;
    Node* outGroup_;
    Node* inGroup_;
    ZhuanshengPartnerDi* outCard_;
    ZhuanshengPartnerDi* inCard_;
    Node* arrow_;
    Node* costGroup_;
    TextField* costText_;
    TextField* costHint_;
    MyButton* inherit_;
};

}  // namespace orl::game
