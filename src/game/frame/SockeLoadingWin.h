#pragma once
// The server-wait overlay: while a request is out it takes every touch on what
// lies beneath, with nothing to be seen; after one second a spinner turns with a
// percentage that climbs to 99 and stays there; it goes when the reply's handler
// stops it, or by itself five seconds after the count has reached 99. It never
// ends a request.

#include "platform/display/Node.h"

namespace orl {
class Image;
class TextField;
class Timer;
}  // namespace orl

namespace orl::game {

class PartnerBaidi;

class SockeLoadingWin : public Node {
public:
    static constexpr double kDelayMs = 1000;
    static constexpr double kGiveUpMs = 5000;
    static constexpr double kCountStep = 0.5;
    static constexpr double kCountTop = 99;
    static constexpr double kTurnDegrees = 5;

    SockeLoadingWin();

    void show();
    void stop();

    bool blocking() const;
    bool spinnerShown() const;
    double count() const { return count_; }
    const std::string& percentText() const;

private:
    void delayOver();
    void frame();

    PartnerBaidi* blocker_;
    Node* spinner_;
    Image* wheel_;
    TextField* percent_;
    Timer* delay_;
    Timer* giveUp_;
    double count_ = 0;
    bool counting_ = false;
};

}  // namespace orl::game
