/*
 * Turns the received goods into lines and credits in one pass over the entries, then plays the
 * lines by timer. next_ counts the lines already started: tick() starts the line at that index,
 * and keepApart() shifts only lines before it. The notice disposes of itself some ticks after the
 * last line has started.
 */
#include "frame/GoodsGetWin.h"

#include <algorithm>

#include "foundation/date/GameVocabulary.h"
#include "foundation/date/Partener.h"
#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "frame/GoodsTxtShow.h"
#include "platform/core/Text.h"
#include "platform/core/Timer.h"

namespace orl::game {

namespace {
constexpr int kLowestShownId = 1000;  // ids 1 to 1000 are no goods
constexpr int kExperience = 0;
constexpr int kGoldBagsAbove = 1100;
constexpr int kGoldBagsBelow = 1200;

bool isPartnerPack(int id) {
    return id == 1629 || id == 1630 || id == 1631;
}
bool noCount(const std::string& c) {
    return c.empty() || c == "undefined";
}
}  // namespace

// The amount shown is the count times the goods' own number: a count of 3 for goods whose number
// is 10 reads X 30. Experience, id 0, shows its count as it came. An empty result also keeps the
// constructor from crediting the entry.
std::string GoodsGetWin::lineText(int id, const std::string& count) {
    if ((id >= 1 && id <= kLowestShownId) || id < 0) return {};
    if (isPartnerPack(id) || noCount(count)) return {};
    if (id == kExperience) return "获得经验X" + count;
    Goods goods(id);
    return goods.getGoodsGetString() + " X " +
           std::to_string(static_cast<std::int64_t>(text::toInt(count)) * goods.getGoodsGetNum());
}

GoodsGetWin::GoodsGetWin(const std::vector<std::string>& ids, const std::vector<std::string>& counts,
                         const std::function<void()>& redraw) {
    name = "GoodsGetWin";
    touchable = false;
    // Surplus entries of the longer list are ignored: three ids with two counts give at most two
    // lines.
    const std::size_t n = std::min(ids.size(), counts.size());
    for (std::size_t i = 0; i < n; ++i) {
        const int id = text::toInt(ids[i]);
        std::string line = lineText(id, counts[i]);
        if (line.empty()) continue;
        auto& show = add<GoodsTxtShow>(line);
        show.restAt(kRestX, kRestY);
        lines_.push_back(&show);
        if (id == kExperience) continue;
        // The same product as in lineText(), so that the credit matches the amount shown; change
        // both together.
        const std::int64_t amount = static_cast<std::int64_t>(text::toInt(counts[i])) * Goods(id).getGoodsGetNum();
        SocketData* model = GameConst::socketData.get();
        if (!model) continue;
        if (id == CurrencyGoods::kDiamonds) {
            model->addPlayerZuanhi(amount);
        } else if (id == CurrencyGoods::kGold || (id > kGoldBagsAbove && id < kGoldBagsBelow)) {
            // The bag range takes ids 1101 to 1199; both limits are excluded.
            model->addPlayerGold(amount);
        } else {
            continue;
        }
        if (redraw) redraw();
    }
    makeTimer(kTickMs, 0, [this] { tick(); }).start();
    // After the lines' own moves of the frame, which were hooked up first.
    everyFrame([this] { keepApart(); });
}

void GoodsGetWin::keepApart() {
    // From the newest line up: each older line keeps its whole height above the
    // top of the one below it, where that one rests or will rest.
    for (std::size_t k = next_; k > 1; --k) {
        const GoodsTxtShow& below = *lines_[k - 1];
        GoodsTxtShow& above = *lines_[k - 2];
        // A line still popping in is larger than its own size and its y is still moving, so its
        // resting top is used instead.
        const double belowTop = below.phase() == 0 ? below.restTop() : below.y;
        const double highest = belowTop - above.baseHeight();
        // Moves a line up only, by at most 4 px a frame: with the line below resting at 645 and a
        // height of 50, the limit is 595, so a line at 636 goes to 632.
        if (above.y > highest) above.y = std::max(highest, above.y - kMostLiftPerFrame);
    }
}

void GoodsGetWin::tick() {
    ++ticks_;
    if (next_ < lines_.size()) {
        lines_[next_++]->startShow();
        return;
    }
    // With two lines, ticks 1 and 2 start them and tick 10 ends the notice, about three seconds
    // after its creation.
    if (ticks_ >= static_cast<int>(lines_.size()) + kTicksAfterLast) disPose();
}

}  // namespace orl::game
