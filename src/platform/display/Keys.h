#pragma once
// Keyboard and input-method events as the display list sees them.

#include <string>

#include "platform/render/Geometry.h"

namespace orl {

struct KeyEvent {
    enum class Kind { Text, Composition, Key };
    enum Code { None, Back, Enter, Backspace, Delete, Left, Right, Home, End, Tab, Up, Down };
    Kind kind = Kind::Key;
    Code code = None;
    std::string text;  // typed text, or the composition being edited
    int cursor = 0;    // caret inside the composition, in characters
};

// Where the host's input method should be, and whether it is wanted.
struct TextInputState {
    bool active = false;
    Rect area;  // design space
};

}  // namespace orl
