#pragma once
// The base of the guild screen's four tab panels: it keeps the screen's overlay
// layer, where a tab lays every popup it opens.

#include "platform/display/Node.h"

namespace orl::game {

class BasicPanel : public Node {
public:
    explicit BasicPanel(Node& addSpr) : arrsprite(addSpr.handle<Node>()) {}

protected:
    // Lays a popup on the overlay layer; nothing when the screen has gone.
    template <class T, class... A>
    T* popup(A&&... args) {
        Node* layer = arrsprite.get();
        return layer ? &layer->add<T>(std::forward<A>(args)...) : nullptr;
    }

    Handle<Node> arrsprite;
};

}  // namespace orl::game
