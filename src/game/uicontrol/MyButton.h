#pragma once
// The image button that every tappable picture of the game is: the "buttondown"
// effect and an optional shrink on press, the click on release, then half a
// second in which it takes no new press.

#include <functional>
#include <string>

#include "platform/display/Image.h"

namespace orl::game {

class MyButton : public Node {
public:
    static constexpr double kRearmMs = 500;

    // The texture comes from the shared texture manager; the button never owns it.
    MyButton(TextureRegion texture, std::function<void()> onClick);
    MyButton(const std::string& textureName, std::function<void()> onClick);

    // The fraction of its width at rest down to which the button shrinks while held.
    void setScaleWhenDown(double fraction) { scaleWhenDown_ = fraction; }
    // Shows another texture in the same image; the size stays.
    void upState(TextureRegion texture);
    void upState(const std::string& textureName);
    void setClick(std::function<void()> onClick) { onClick_ = std::move(onClick); }

    bool armed() const { return armed_; }
    Image& image() { return *image_; }
    Node& inner() { return *inner_; }

private:
    void onTouch(TouchEvent& e);
    void shrinkStep();
    void restore();

    Node* inner_;
    Image* image_;
    std::function<void()> onClick_;
    double scaleWhenDown_ = 1;
    // Where and at what scale the inner container stood when the press began.
    struct Rest {
        double x = 0, y = 0, scaleX = 1, scaleY = 1;
    } rest_;
    double restWidth_ = 0;
    bool armed_ = true;
    bool held_ = false;
    bool shrinking_ = false;
    Timer* rearm_;
};

}  // namespace orl::game
