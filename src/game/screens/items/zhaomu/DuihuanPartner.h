#pragma once
// One offer of the hero-stone exchange: the partner's figure in its tier frame,
// and the exchange button, or the stamp once the offer is taken.

#include <functional>

#include "platform/display/Node.h"

namespace orl {
class MovieClip;
}

namespace orl::game {

class MyButton;

class DuihuanPartner : public Node {
public:
    using Show = std::function<void(int)>;
    using Done = std::function<void()>;
    static constexpr double kFrameSize = 144;

    DuihuanPartner(Show showRole, int templateId, int taken, int tier, Done afterReply, int slot);

    // The hero stones (or flash-gold hero stones) the offer costs.
    static int getneed(int templateId);
    int templateId() const { return templateId_; }
    int slot() const { return slot_; }
    bool taken() const { return taken_ != 0; }
    MyButton* exchangeButton() const { return button_; }
    Node& figureArea() const { return *figureArea_; }

private:
    void duihuanrole();
    void onFigureTouch(TouchEvent& e);

    Show showRole_;
    Done afterReply_;
    int templateId_, taken_, tier_, slot_;
    Node* figureArea_ = nullptr;
    MovieClip* figure_ = nullptr;
    MyButton* button_ = nullptr;
    bool pressed_ = false;
};

}  // namespace orl::game
