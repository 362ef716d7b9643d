#pragma once
// Drags a list inside a window along one axis: each move adds the finger's
// movement to the offset, which never rises above 0 and, past the list's end,
// stops a little inside the window. A list shorter than its window stays put.

#include "platform/display/Node.h"

namespace orl::game {

struct DragBounds {
    double window = 0;  // the window's size along the axis
    double lowest = 0;  // below (window − list size) the offset becomes …
    double settle = 0;  // … (settleWindow − list size)
    double settleWindow = 0;
};

// The bounded offset after a move, by the rules above.
double dragOffset(double offset, double listSize, const DragBounds& b);

// Makes `area` drag `list` along y (vertical) or x.
void attachDrag(Owner& owner, Node& area, Node& list, bool vertical, DragBounds bounds);

}  // namespace orl::game
