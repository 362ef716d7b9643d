#pragma once
// The floating marker over an army: a number or the dodge mark that rises and
// fades for 70 frames, then hides and waits at its start place.

#include <cstdint>

#include "platform/core/Signal.h"
#include "platform/display/Node.h"

namespace orl::game {

class BattleNumber;

class BattleTextSprite : public Node {
public:
    static constexpr int GREEN = 0;
    static constexpr int YELLOW = 1;
    static constexpr int RED = 2;
    static constexpr int DODGE = 3;
    static constexpr double kRise = 1.5;
    static constexpr double kFade = 0.01;
    static constexpr double kHideAt = 0.3;

    BattleTextSprite();
    // Kinds 0 to 2 show the value as green, yellow or red digits; 3 and above the
    // dodge mark. A float already running goes on from where it is.
    void showTxt(std::int64_t value, int kind);

    bool floating() const { return floating_; }
    Node& holder() { return *holder_; }
    Node& dodgeMark() { return *mark_; }
    BattleNumber& number() { return *number_; }

private:
    void step();

    Node* holder_;
    Node* mark_;
    BattleNumber* number_;
    bool floating_ = false;
    Subscription frames_;
};

}  // namespace orl::game
