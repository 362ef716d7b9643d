#include "uicontrol/DragList.h"

namespace orl::game {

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

}  // namespace orl::game
