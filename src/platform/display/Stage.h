#pragma once
// The root of the display list in the 720×1280 design space, with a classic layer
// above it for the movies, the touch processor (a touch is captured by the first
// node it hits and bubbles to that node's ancestors) and the keyboard focus.

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/display/Keys.h"
#include "platform/display/Node.h"

namespace orl {

class Focusable;

class Stage {
public:
    static constexpr double kWidth = 720;
    static constexpr double kHeight = 1280;

    Stage();
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    // The scene; the game root goes here.
    Node& root() { return *root_; }
    // Above the scene; the opening movies play here.
    Node& classic() { return *classic_; }

    // A touch at a point of design space. Touches never reach a node that was
    // released; a drag goes on to the surviving ancestors of the node it began on.
    void touch(TouchEvent::Phase phase, int id, Point design);
    // The node a touch at this point would go to.
    Node* hitTest(Point design);
    bool touching() const { return !captures_.empty(); }

    void render(Renderer& r, Color clear = Color::rgb(0));

    // ---- keyboard focus ------------------------------------------------------
    // The host hands every key, typed text and composition here; it goes to the
    // focused node. False when nothing used it (Escape then means "back").
    bool key(const KeyEvent& e);
    // Gives the focus to a Focusable node on this stage; null takes it away. A
    // touch that begins outside the focused node takes it away too.
    void setFocus(Node* node);
    Node* focus() const;
    // What the focused node wants of the input method. Hosts may poll this, or be
    // told of each change (after a focus change, a key, and each render).
    TextInputState textInputState() const;
    void setTextInputSink(std::function<void(const TextInputState&)> sink);

private:
    struct Capture {
        std::vector<Handle<Node>> chain;
        Handle<Node> target;
        Point last;
    };
    void deliver(Capture& c, TouchEvent::Phase phase, int id, Point p);

    std::unique_ptr<Node> root_;
    std::unique_ptr<Node> classic_;
    std::map<int, Capture> captures_;

    void tellTextInput();
    Handle<Node> focus_;
    Focusable* focusable_ = nullptr;  // the same object as focus_, valid while focus_ is
    std::function<void(const TextInputState&)> textInputSink_;
    TextInputState toldTextInput_;
};

}  // namespace orl
