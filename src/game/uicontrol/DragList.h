#pragma once
// Drags a list inside a window along one axis.
//
// DragList follows one touch on an area: from where it begins, each move adds
// the finger's movement to the list's offset and bounds it by the screen's own
// rule, given as a parameter:
//
//     drag_ = std::make_unique<DragList>(*this, *area, *list_, DragList::Options{
//         .bound = DragList::between([this] { return kWindowH - contentHeight(); }, 0),
//         .canDrag = [this](const TouchEvent&) { return contentHeight() > kWindowH; }});
//
// `between(low, high)` clamps to a range (a list shorter than its window stays at
// `high`); `dragOffset` below is the rule that stops a little inside the window
// past the end. `keepOverdrag` makes a finger dragged past an end come back to
// where the list stopped before the list follows it again (`softBound` is a
// stop that keeps no slack, applied first). `moved` runs after
// each move (to page in more rows, say); `oneTouch` ignores a second finger.

#include <functional>

#include "platform/display/Node.h"

namespace orl::game {

struct DragBounds {
    double window = 0;  // the window's size along the axis
    double lowest = 0;  // below (window − list size) the offset becomes …
    double settle = 0;  // … (settleWindow − list size)
    double settleWindow = 0;
};

// The bounded offset after a move: never above 0; past `lowest − list size` it
// stops at `settleWindow − list size − settle`. A list shorter than its window stays put.
double dragOffset(double offset, double listSize, const DragBounds& b);

// Makes `area` drag `list` along y (vertical) or x, by dragOffset.
void attachDrag(Owner& owner, Node& area, Node& list, bool vertical, DragBounds bounds);

class DragList {
public:
    // The offset after a move, from the unbounded one.
    using Bound = std::function<double(double offset)>;
    struct Options {
        bool vertical = true;
        Bound bound;                                     // unset: unbounded
        std::function<bool(const TouchEvent&)> canDrag;  // asked as a touch begins; unset: always
        std::function<void()> moved;                     // after each move
        // As a drag ends, before dragging() reads false (to tell a tap, say).
        std::function<void(const TouchEvent&)> ended;
        bool keepOverdrag = false;
        // With keepOverdrag: a rule applied before `bound` whose cut is not kept as slack.
        Bound softBound;
        bool oneTouch = false;
    };

    // Listens on area's touches for as long as owner lives; list must outlive it
    // or be released with it.
    DragList(Owner& owner, Node& area, Node& list, Options options);

    // Clamps to [low(), high].
    static Bound between(std::function<double()> low, double high);
    static Bound between(double low, double high);

    bool dragging() const { return dragging_; }
    // Ends the drag under way; the finger moves nothing until a new touch begins.
    void cancel() { dragging_ = false; }
    // Where the finger stood when the drag began, along the axis.
    double startedAt() const { return start_; }
    // Bounds the list where it stands (after rows were added or removed).
    void settle();
    // Moves the list to offset, bounded.
    void scrollTo(double offset);
    double offset() const;

private:
    void onTouch(const TouchEvent& e);

    Handle<Node> list_;
    Options options_;
    bool dragging_ = false;
    double last_ = 0, start_ = 0;
};

}  // namespace orl::game
