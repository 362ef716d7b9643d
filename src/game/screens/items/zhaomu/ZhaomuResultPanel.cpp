/*
 * Builds the cards for the drawn ids up front and places them one at a time. show() places the
 * first at once and starts the timer, whose ticks place the rest and then hide the dim layer.
 * Ownership passes from waiting_ to showSprite_ as a card is placed, while showArr_ keeps pointers
 * in draw order. The cards report back through allWhiteShow(), which collects their reveals for a
 * single flash.
 */
#include "screens/items/zhaomu/ZhaomuResultPanel.h"

#include "platform/core/Text.h"
#include "platform/core/Timer.h"
#include "screens/items/ItemsKit.h"
#include "screens/items/zhaomu/ZhaomuRole.h"
#include "uicontrol/DialogFrame.h"
#include "uicontrol/PartnerBaidi.h"

namespace orl::game {

namespace {
constexpr int kPerRow = 5;
constexpr double kPitchX = 140, kPitchY = 180;
constexpr Point kSingleAt{320, 550};
constexpr Point kManyAt{25, 470};
}  // namespace

ZhaomuResultPanel::ZhaomuResultPanel(const std::vector<std::string>& ids, const Tap& touchFun, Flash showWhite)
    : showWhite_(std::move(showWhite)) {
    name = "ZhaomuResultPanel";
    mengban_ = &dialog::addDim(*this, PartnerBaidi::kPlainDim, dialog::DimTouches::Pass);
    showSprite_ = &add<Node>();
    const Point at = ids.size() <= 1 ? kSingleAt : kManyAt;
    showSprite_->moveTo(at.x, at.y);
    effects_ = &add<Node>();
    effects_->touchable = false;
    effects_->moveTo(at.x, at.y);
    // Taking the index of showSprite_ pushes that layer up, which leaves the effects beneath the
    // cards. Both layers share one origin, so a card's position fits either.
    setChildIndex(*effects_, childIndex(*showSprite_));
    // Every card is built now; a tick only adds a ready one.
    for (std::size_t i = 0; i < ids.size(); ++i) {
        auto card = std::make_unique<ZhaomuRole>(
            text::toInt(ids[i]), touchFun, whileAlive([this](std::function<void()> f) { allWhiteShow(std::move(f)); }));
        // Card 7 goes to column 2, row 1, which is (280, 180) from the layer's origin.
        card->moveTo(static_cast<double>(i % kPerRow) * kPitchX, static_cast<double>(i / kPerRow) * kPitchY);
        showArr_.push_back(card.get());
        waiting_.push_back(std::move(card));
    }
    showTimer_ = &makeTimer(kPlaceMs, 0, [this] { tick(); });
}

ZhaomuResultPanel::~ZhaomuResultPanel() = default;

void ZhaomuResultPanel::onDispose() {
    funArr_.clear();
    waiting_.clear();
    showArr_.clear();
}

void ZhaomuResultPanel::show() {
    visible = true;
    showTimeIndex_ = 0;
    showTimer_->start();
    place(0);
}

void ZhaomuResultPanel::place(int i) {
    const auto k = static_cast<std::size_t>(i);
    // A placed card leaves a null pointer behind, so asking for it again does nothing, as does an
    // index past the end.
    if (k >= waiting_.size() || !waiting_[k]) return;
    ZhaomuRole& card = static_cast<ZhaomuRole&>(showSprite_->addChild(std::move(waiting_[k])));
    card.useEffectsLayer(*effects_);
    card.showTexiao();
}

// Ten cards take nine ticks after show(); the tenth stops the timer and hides the dim layer. An
// empty list ends on the first tick.
void ZhaomuResultPanel::tick() {
    ++showTimeIndex_;
    if (showTimeIndex_ >= static_cast<int>(showArr_.size())) {
        showTimeIndex_ = 0;
        showTimer_->stop();
        mengban_->visible = false;
        return;
    }
    place(showTimeIndex_);
}

int ZhaomuResultPanel::placed() const {
    return showSprite_->numChildren();
}

bool ZhaomuResultPanel::dimShown() const {
    return mengban_->visible;
}

// Waits until as many reports have come in as there are cards, so a card that failed to report
// would hold back the whole reveal.
void ZhaomuResultPanel::allWhiteShow(std::function<void()> reveal) {
    ++callIndex_;
    funArr_.push_back(std::move(reveal));
    if (callIndex_ == static_cast<int>(showArr_.size())) {
        callIndex_ = 0;
        auto list = std::move(funArr_);
        funArr_.clear();
        if (showWhite_) showWhite_(std::move(list));
    }
}

}  // namespace orl::game
