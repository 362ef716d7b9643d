#pragma once
// A node that can hold the stage's keyboard focus (text inputs do): it gets keys,
// typed text and input-method compositions, and says where the input method goes.

#include "platform/display/Keys.h"

namespace orl {

class Focusable {
public:
    virtual ~Focusable() = default;
    // A key, typed text or a composition while focused; true when it was used.
    virtual bool onKey(const KeyEvent& e) = 0;
    virtual void onFocusChanged(bool focused) = 0;
    // Where the input method's window belongs while focused: the caret, design space.
    virtual Rect inputArea() const = 0;
};

}  // namespace orl
