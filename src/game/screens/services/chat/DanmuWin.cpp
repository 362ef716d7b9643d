/*
 * Keeps a pool of chat lines and flies some of them as bars: the timer adds them, the frame
 * handler moves them, and both do nothing while the main panel isn't shown. shown_ stores
 * positions in the pool, so the pool may only grow at its end.
 */
#include "screens/services/chat/DanmuWin.h"

#include <algorithm>
#include <cmath>

#include "foundation/tools/GameConst.h"
#include "foundation/tools/Panels.h"
#include "platform/core/Loop.h"
#include "platform/core/Random.h"
#include "platform/core/Timer.h"
#include "screens/services/chat/DanmuBar.h"

namespace orl::game {

namespace {
constexpr double kRightEdge = 720;
constexpr int kSystemA = 3, kSystemB = 4;
}  // namespace

DanmuWin::DanmuWin() {
    name = "danmuWin";
    touchable = false;
    timer_ = &makeTimer(kAddMs, 0, [this] { addTick(); });
    timer_->start();
    everyFrame([this] { moveStep(); });
}

bool DanmuWin::mainShown() const {
    MainWin* main = GameConst::mainwin.get();
    return main && main->nowPanel() == Panels::MAIN;
}

void DanmuWin::setTakingArr(const std::vector<std::string>& texts, const std::vector<int>& colours,
                            const std::vector<int>& types) {
    // The shortest list sets the count, which keeps the three pools parallel: 5 texts with 4
    // colours add 4 lines.
    const std::size_t n = std::min({texts.size(), colours.size(), types.size()});
    for (std::size_t i = 0; i < n; ++i) {
        texts_.push_back(texts[i]);
        colours_.push_back(colours[i]);
        types_.push_back(types[i]);
    }
}

void DanmuWin::addTick() {
    if (!mainShown() || texts_.empty()) return;
    Random& random = Loop::current().random();
    const int index = random.range(0, static_cast<int>(texts_.size()) - 1);
    const auto i = static_cast<std::size_t>(index);
    // An unsuitable draw gives up the tick instead of drawing again. Lines of the two system types
    // stay in the pool but never fly.
    if (shown_.count(index) || types_[i] == kSystemA || types_[i] == kSystemB) return;
    // A line whose text is still flying isn't marked as shown, so it can be drawn later.
    for (const DanmuBar* b : bars_)
        if (b->damustring() == texts_[i]) return;
    auto& bar = add<DanmuBar>(texts_[i], colours_[i]);
    shown_.insert(index);
    double top = 0;
    // After a top of 400, values from 350 to 450 are refused. The range is far wider than that
    // band, so the loop finds a place.
    do {
        top = random.range(kTopMin, kTopMax - 1);
    } while (std::abs(top - lastTop_) <= kMinGap);
    lastTop_ = top;
    bar.moveTo(kRightEdge, top);
    bars_.push_back(&bar);
}

void DanmuWin::moveStep() {
    if (!mainShown()) return;
    for (DanmuBar* b : bars_) b->x -= kStep;
    auto gone = std::remove_if(bars_.begin(), bars_.end(), [](DanmuBar* b) {
        // A bar 200 wide goes once its x is below -200, when its right end has left the screen.
        if (b->x >= -b->barWidth()) return false;
        b->disPose();
        return true;
    });
    bars_.erase(gone, bars_.end());
}

void DanmuWin::setDanmuState() {
    open_ = !open_;
    if (open_) {
        timer_->start();
        return;
    }
    // Pool and shown_ survive closing, so reopening goes on with lines not yet shown.
    for (DanmuBar* b : bars_) b->disPose();
    bars_.clear();
    timer_->stop();
}

void DanmuWin::onDispose() {
    bars_.clear();
    texts_.clear();
}

}  // namespace orl::game
