#pragma once
// A button with one of eight skins, an optional icon over it, and a highlight
// clip that the map chooser and a few other buttons show.

#include <functional>
#include <memory>

#include "uicontrol/MyButton.h"

namespace orl {
class MovieClip;
}

namespace orl::game {

class UIButton : public Node {
public:
    static constexpr double kScaleWhenDown = 0.98;

    // skin 0 to 7; icon, when given, becomes the button's and goes with it.
    UIButton(int skin, std::function<void()> onClick, std::unique_ptr<Node> icon = nullptr, double scaleX = 1,
             double scaleY = 1);

    void setGuankaLight();
    void setGuankaNomal();
    void setButtonDark();
    void setButtonNormal();
    void setButtonLight();
    void setImageLeft();

    MyButton& button() { return *button_; }
    Node* icon() const { return icon_; }

protected:
    // Overridable steps, in the order the button runs them.
    virtual void initOthers() {}
    virtual void addOthers() {}
    virtual void clicked();

    bool canClick = true;

private:
    void light(const char* clipName);
    void removeLight();

    std::function<void()> onClick_;
    MyButton* button_ = nullptr;
    Node* icon_ = nullptr;
    Handle<Node> highlight_;
};

// The skin textures by index.
const char* uiButtonSkin(int skin);

}  // namespace orl::game
