#pragma once
// Turning through the pages of a pager and the places of a carousel: a pager
// either stops at its first and last page or wraps round to the other end; a
// carousel's items move round a ring of places.

namespace orl::game {

// The page one step (+1 or -1) on from page among first..last. Past an end the
// page stays at that end, or with wrap comes round to the other one.
constexpr int turnPage(int page, int step, int first, int last, bool wrap) {
    const int next = page + step;
    if (next > last) return wrap ? first : last;
    if (next < first) return wrap ? last : first;
    return next;
}

// The place on a ring of places of the item at index when the item front stands
// at frontPlace; indices and results run 0..places-1, whichever way it turned.
constexpr int ringPlace(int index, int front, int places, int frontPlace = 0) {
    return ((index - front + frontPlace) % places + places) % places;
}

}  // namespace orl::game
