/*
 * Draws one tab card by switching between two stacked frames and reports taps on it. A tap doesn't
 * change the card's own look: it passes the card's type to the callback, and whoever owns the
 * cards calls chooseThis and unchooseThis. The visible frame is the whole state, which chosen
 * reads back.
 */
#include "screens/guild/ChooseCard.h"

#include <fmt/format.h>
#include <array>

#include "foundation/tools/GameConst.h"
#include "foundation/tools/GameSound.h"
#include "screens/guild/GuildArt.h"
#include "uicontrol/PartnerBaidi.h"

namespace orl::game {

namespace {
constexpr std::array<const char*, 4> kLabels = {"我的公会", "成员列表", "公会列表", "公会事件"};
}

const char* ChooseCard::labelOf(int type) {
    return type >= 0 && type < 4 ? kLabels[static_cast<std::size_t>(type)] : "";
}

ChooseCard::ChooseCard(int type, std::function<void(int)> fun) : cardType_(type), clickFun_(std::move(fun)) {
    name = fmt::format("ChooseCard.{}", type);
    down_ = &add<PartnerBaidi>(kWidth, kHeight, "flagdown");
    up_ = &add<PartnerBaidi>(kWidth, kHeight, "flagup");
    guild::label(*this, Rect{0, 0, kWidth, kHeight}, labelOf(type), 26, guild::kWhite, TextFormat::Align::Center, true)
        .filters = {Filter::dropShadow(Color::rgb(guild::kInk), 1, 1, 0, 1.5)};
    // The card of type 0 starts chosen, so a fresh set of cards shows its first tab as open.
    if (type == 0)
        chooseThis();
    else
        unchooseThis();
    listen(touch(), [this](TouchEvent& e) {
        if (e.phase != TouchEvent::Phase::Ended) return;
        // A touch can begin here and end elsewhere, so the end point is tested in the card's own
        // coordinates; the edges count as inside.
        const Point local = globalToLocal(e.global);
        if (local.x < 0 || local.y < 0 || local.x > kWidth || local.y > kHeight) return;
        if (GameSound* sound = GameConst::gameSound.get()) sound->playEffect("buttondown");
        // Called through a copy, which stays whole even if the callback removes this card.
        auto fn = clickFun_;
        if (fn) fn(cardType_);
    });
}

void ChooseCard::chooseThis() {
    down_->visible = true;
    up_->visible = false;
}

void ChooseCard::unchooseThis() {
    down_->visible = false;
    up_->visible = true;
}

bool ChooseCard::chosen() const {
    return down_->visible;
}

}  // namespace orl::game
