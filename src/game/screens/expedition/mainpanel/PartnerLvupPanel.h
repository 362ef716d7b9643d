#pragma once
// The level-up toast: a partner's figure, "Levelup" and its new level slide in
// from the right edge, hold for five seconds and go. It waits while another panel
// is shown, and releases itself.

#include "platform/display/Node.h"

namespace orl {
class Timer;
}

namespace orl::game {

class PartnerLvupPanel : public Node {
public:
    static constexpr double kStartX = 800, kRestX = 520, kY = 270;
    static constexpr double kSlideStep = 20;
    static constexpr double kWaitMs = 2000, kHoldMs = 5000;

    PartnerLvupPanel(int partnerId, int level);

    bool sliding() const { return sliding_; }
    bool holding() const { return holding_; }

private:
    void tick();
    void frame();

    bool sliding_ = false;
    bool holding_ = false;
    Timer* timer_;
};

}  // namespace orl::game
