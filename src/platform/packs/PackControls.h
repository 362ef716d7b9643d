#pragma once
// The small controls that a pack's buttons and components become: a button, a
// check box and a progress bar, each drawn by the sprite built from the pack.
//
// A check box shows its skin's child "on" while selected and "off" otherwise; a
// progress bar shows the part of its skin's child "bar" that its value covers.

#include <memory>

#include "platform/core/Signal.h"
#include "platform/display/Node.h"

namespace orl {

class PackButton : public Node {
public:
    static constexpr double kPressedScale = 0.95;

    explicit PackButton(std::unique_ptr<Node> skin);

    // Raised when a touch that began on the button ends on it.
    Signal<>& clicked() { return clicked_; }
    void setEnabled(bool on);
    bool enabled() const { return enabled_; }
    Node& skin() { return *skin_; }
    // The skin's area as built: it stays touchable while parts of the skin are hidden.
    Rect contentBounds() const override { return area_; }

protected:
    virtual void onClick() {}

private:
    void press(bool down);

    struct Rest {
        double x, y, scaleX, scaleY;
    };
    Node* skin_;
    Rest rest_;
    Rect area_;
    bool enabled_ = true;
    bool down_ = false;
    Signal<> clicked_;
};

class PackCheckBox : public PackButton {
public:
    explicit PackCheckBox(std::unique_ptr<Node> skin);
    void setSelected(bool on);
    bool selected() const { return selected_; }
    // Raised with the new state when a click changes it.
    Signal<bool>& changed() { return changed_; }

protected:
    void onClick() override;

private:
    bool selected_ = false;
    Signal<bool> changed_;
};

class PackProgressBar : public Node {
public:
    explicit PackProgressBar(std::unique_ptr<Node> skin);
    // 0 to 1; values outside are clamped.
    void setValue(double v);
    double value() const { return value_; }

private:
    Node* skin_;
    Handle<Node> bar_;
    Rect barBounds_;
    double value_ = 1;
};

}  // namespace orl
