#pragma once
// One arena opponent's card: its name, power and figure; a beaten opponent's
// card carries the stamp, its figure stands still and it takes no touch. A tap
// on an unbeaten card asks the arena to challenge it.

#include <functional>

#include "platform/display/Node.h"

namespace orl {
class Image;
class MovieClip;
}  // namespace orl

namespace orl::game {

class EnPanel : public Node {
public:
    static constexpr double kWidth = 330, kHeight = 170;

    // wins: the cycle's wins when the card was built; index 0 to 7.
    EnPanel(int wins, int index, std::function<void(int index)> onChallenge);

    int wins() const { return wins_; }
    int index() const { return index_; }
    int roleId() const { return roleid_; }
    bool beaten() const { return beaten_; }

private:
    int wins_;
    int index_;
    int roleid_ = 0;
    bool beaten_ = false;
};

}  // namespace orl::game
