#pragma once
// The chat bubble at the left edge of the main screen; its tap opens the chat window.

#include <functional>

#include "platform/display/Node.h"

namespace orl::game {

class MyButton;

class Qipao : public Node {
public:
    explicit Qipao(std::function<void()> onOpen);
    void show() { visible = true; }
    void hide() { visible = false; }
    MyButton& button() { return *button_; }

private:
    MyButton* button_;
};

}  // namespace orl::game
