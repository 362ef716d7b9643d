#pragma once
// One card of the recruitment reveal: a tier pedestal that shrinks into place
// under two stage effects, then, at the end of the screen's white flash, the
// partner's figure and name in a burst of light; purple and gold keep a glow.

#include <functional>
#include <memory>
#include <string>

#include "platform/display/Node.h"

namespace orl {
class Image;
class MovieClip;
class TextField;
}  // namespace orl

namespace orl::game {

class ZhaomuRole : public Node {
public:
    using Tap = std::function<void(int)>;
    using Report = std::function<void(std::function<void()>)>;
    static constexpr double kStretchedW = 243, kStretchedH = 156;

    ZhaomuRole(int roleid, Tap onTap, Report report);

    // Draws this card's stage effects, burst and glow in a layer of the panel
    // beneath every card, so that no card's light covers a face or a name.
    void useEffectsLayer(Node& layer);
    void showTexiao();
    // Shows the figure, the name plate and the name (the reveal function).
    void afterWhite();

    int roleid() const { return roleid_; }
    int nowPlay() const { return nowPlay_; }
    bool revealed() const { return revealed_; }
    bool hasGlow() const { return glow_ != nullptr; }
    const Image& pedestal() const { return *pedestal_; }
    const std::string& partnerName() const { return name_; }

private:
    void step();
    Node& effectsHost();
    void onTouch(TouchEvent& e);

    int roleid_;
    Tap onTap_;
    Report report_;
    std::string name_;
    Image* pedestal_ = nullptr;
    double naturalW_ = 0, naturalH_ = 0;
    MovieClip* figure_ = nullptr;
    Node* plate_ = nullptr;
    TextField* nameText_ = nullptr;
    MovieClip* fx1_ = nullptr;
    MovieClip* fx2_ = nullptr;
    Node* glow_ = nullptr;
    Handle<Node> effects_;
    int nowPlay_ = 0;
    bool started_ = false;
    bool revealed_ = false;
    bool pressed_ = false;
};

}  // namespace orl::game
