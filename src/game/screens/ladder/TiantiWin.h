#pragma once
// The ladder (panel 15): three opponents near the player's place with their
// fight buttons, the player's own card with the attempts and their purchase,
// and the ways to the formation, the board, the prizes, the rules and back.

#include <string>
#include <vector>

#include "platform/display/Node.h"
#include "uicontrol/ReplyRetry.h"

namespace orl {
class TextField;
}

namespace orl::game {

class EnInfoPanel;
class FunctionNomaTop;
class MyButton;

class TiantiWin : public Node {
public:
    static constexpr int kFullAttempts = 8;
    static constexpr int kAttemptPrice = 5;

    TiantiWin();

    void needResend() { retry_.askAtNextReset(); }
    void resetPanel();

    // The slot order: the largest rank number on the left.
    static std::vector<int> cardOrder(const std::vector<int>& ranks);
    // The attacker's note, empty when none shows.
    static std::string attackNote(std::int32_t attackerId, const std::string& name, std::int32_t before,
                                  std::int32_t now);

    const std::string& attemptsText() const;
    const std::string& rankText() const;
    const std::string& noteText() const;
    bool noteShown() const;
    bool addShown() const;
    EnInfoPanel* card(int index) const;
    double cardX(int index) const;

private:
    void enter(int step);
    void entered();
    void draw();
    void placeCards();
    void fight(const std::vector<std::string>& opponent, int index);
    void askBuy();
    void buy();
    void change();
    void formation();
    // Asks for the ladder state again after a fight or purchase that was cut short.
    void refreshState();
    void askState();

    int mySort_ = 0, nowCishu_ = 0;
    int nowSocketType_ = 0;
    ReplyRetry retry_{{.goOnWhenSpent = false}};
    // The state asked after a fight or purchase cut short: two repeats at most, and nothing drawn after.
    ReplyRetry stateRetry_{{.goOnWhenSpent = false, .repeats = 2}};
    FunctionNomaTop* top_;
    TextField* note_;
    TextField* power_;
    TextField* rank_;
    TextField* attempts_;
    MyButton* add_;
    Node* cards_;
    Node* overlays_;
    std::vector<EnInfoPanel*> cardList_;
};

}  // namespace orl::game
