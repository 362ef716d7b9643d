#pragma once
// The goods-received notice: one green line a goods, popping up in the middle of
// the screen one after another and floating away. On creation it credits the
// diamonds and the gold among the goods to the player model (the callers credit
// everything else), then redraws the money counters of the shown screen. A line
// that comes to rest lifts the lines above it, so that they stand a line apart.

#include <functional>
#include <string>
#include <vector>

#include "platform/display/Node.h"

namespace orl::game {

class GoodsTxtShow;

class GoodsGetWin : public Node {
public:
    static constexpr double kTickMs = 300;
    static constexpr int kTicksAfterLast = 8;
    static constexpr double kRestX = 360;
    static constexpr double kRestY = 670;
    // How fast the lines above a new one make room, beyond their own rise: a new
    // line starts a tick after the one before, which has risen only 9 px by then,
    // and the room is made before the new one has popped in.
    static constexpr double kMostLiftPerFrame = 4;

    // ids and counts run in parallel; redraw runs after each credit.
    GoodsGetWin(const std::vector<std::string>& ids, const std::vector<std::string>& counts,
                const std::function<void()>& redraw = {});

    int lineCount() const { return static_cast<int>(lines_.size()); }
    const GoodsTxtShow& line(int i) const { return *lines_[static_cast<std::size_t>(i)]; }

    // The text of one entry's line, or empty when the entry shows nothing.
    static std::string lineText(int id, const std::string& count);

private:
    void tick();
    void keepApart();

    std::vector<GoodsTxtShow*> lines_;
    std::size_t next_ = 0;
    int ticks_ = 0;
};

}  // namespace orl::game
