/*
 * Turns touch movement into a list's x or y. attachDrag works without state, adding each event's
 * own movement and bounding it with dragOffset. DragList keeps the last finger position between
 * events, and its moves, scrollTo and settle all write the offset through the same bound. Both
 * hold the list by handle and do nothing once it is gone.
 */
#include "uicontrol/DragList.h"

#include <algorithm>
#include <utility>

namespace orl::game {

// With window 500, lowest 480, settleWindow 500, settle 0 and a list of 800, the limit is 480 -
// 800 = -320: an offset of -310 stays, while -330 springs back to 500 - 800 = -300.
double dragOffset(double offset, double listSize, const DragBounds& b) {
    if (listSize <= b.window) return 0;
    if (offset > 0) return 0;
    if (offset < b.lowest - listSize) return b.settleWindow - listSize - b.settle;
    return offset;
}

void attachDrag(Owner& owner, Node& area, Node& list, bool vertical, DragBounds bounds) {
    Handle<Node> listHandle = list.handle<Node>();
    owner.listen(area.touch(), [listHandle, vertical, bounds](TouchEvent& e) {
        Node* l = listHandle.get();
        if (!l || e.phase != TouchEvent::Phase::Moved) return;
        const double delta = vertical ? e.global.y - e.previous.y : e.global.x - e.previous.x;
        double& at = vertical ? l->y : l->x;
        const double size = vertical ? l->height() : l->width();
        at = dragOffset(at + delta, size, bounds);
    });
}

// The listener captures this, so the DragList has to stay alive, at the same address, while area's
// touches can still arrive.
DragList::DragList(Owner& owner, Node& area, Node& list, Options options)
    : list_(list.handle<Node>()), options_(std::move(options)) {
    owner.listen(area.touch(), [this](TouchEvent& e) { onTouch(e); });
}

// low is called at every move, so the range follows a list that grows. The min keeps the range
// valid for std::clamp: a low of 200 with a high of 0 becomes 0 to 0.
DragList::Bound DragList::between(std::function<double()> low, double high) {
    return [low = std::move(low), high](double offset) { return std::clamp(offset, std::min(low(), high), high); };
}

DragList::Bound DragList::between(double low, double high) {
    return between([low] { return low; }, high);
}

double DragList::offset() const {
    Node* l = list_.get();
    if (!l) return 0;
    return options_.vertical ? l->y : l->x;
}

void DragList::scrollTo(double offset) {
    Node* l = list_.get();
    if (!l) return;
    (options_.vertical ? l->y : l->x) = options_.bound ? options_.bound(offset) : offset;
}

void DragList::settle() {
    scrollTo(offset());
}

void DragList::onTouch(const TouchEvent& e) {
    const double at = options_.vertical ? e.global.y : e.global.x;
    switch (e.phase) {
        case TouchEvent::Phase::Began:
            if (options_.oneTouch && dragging_) return;
            // canDrag is asked once per touch; if it refuses, the moves that follow are ignored.
            dragging_ = !options_.canDrag || options_.canDrag(e);
            start_ = last_ = at;
            return;
        case TouchEvent::Phase::Moved: {
            if (!dragging_ || !list_.get()) return;
            const double was = offset();
            double wanted = was + at - last_;
            if (options_.softBound) wanted = options_.softBound(wanted);
            scrollTo(wanted);
            // Read back to see what the bound allowed. With keepOverdrag, a list stopped at 0 and
            // last_ at 100, a finger at 130 wants 30 but gets 0, so last_ stays 100 and the list
            // moves again only once the finger passes back below 100.
            const double now = offset();
            // Past an end the finger's slack is kept, so coming back first takes it up.
            last_ = options_.keepOverdrag && now != wanted ? last_ + (now - was) : at;
            if (options_.moved) options_.moved();
            return;
        }
        case TouchEvent::Phase::Ended:
            if (dragging_ && options_.ended) options_.ended(e);
            dragging_ = false;
            return;
    }
}

}  // namespace orl::game
