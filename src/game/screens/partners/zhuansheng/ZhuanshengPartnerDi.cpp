/*
 * Fills one card of a before-and-after comparison. The constructor lays out four fixed rows, and
 * update writes the figures into them, reading levels by partner id from the shared player data
 * and base figures from the partner passed in. The card's side decides the right-hand column: a
 * giver falls back to starting values, while an heir takes the better of the two partners' levels.
 * The power forecast is static and can be asked for without a card, but it and update need the
 * shared player data to be present.
 */
#include "screens/partners/zhuansheng/ZhuanshengPartnerDi.h"

#include <algorithm>
#include <cmath>

#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "screens/partners/PartnerArt.h"
#include "screens/partners/quanghuatupo/GrowthTables.h"
#include "uicontrol/PartnerBaidi.h"
#include "uicontrol/SharedTextures.h"
#include "uicontrol/TextStyle.h"

namespace orl::game {

namespace {
constexpr Rect kPortrait{30, 50, 150, 150};
constexpr double kRowsTop = 44, kRowPitch = 62;
constexpr double kIconX = 240, kNowX = 300, kArrowX = 430, kAfterX = 490;
constexpr std::array<const char*, 4> kIcons = {"power", "Lv", "qianghuaicon", "1602"};
// Levels of growth that one break-through counts for in the power forecast.
constexpr int kBreachLevels = 30;

std::int32_t lv(const SocketData& m, const std::string& id) {
    return m.getPartnerLv(id);
}
}  // namespace

ZhuanshengPartnerDi::ZhuanshengPartnerDi(bool isOut) : isOut_(isOut) {
    name = isOut ? "ZhuanshengPartnerDi.out" : "ZhuanshengPartnerDi.in";
    add<PartnerBaidi>(kWidth, kHeight, "baidi1");
    // The tier frame gets its own node so that update can clear it without touching the rows or
    // the name.
    backdrop_ = &add<Node>();
    backdrop_->moveTo(kPortrait.x, kPortrait.y);
    // The label is 40 wider than the portrait and starts 20 further left, so both are centred on x
    // = 105.
    name_ = &partners::label(*this, {kPortrait.x - 20, kPortrait.y + kPortrait.h + 6, kPortrait.w + 40, 34}, "",
                             TextStyle(26, 0x5B3620).centred().bold());
    for (std::size_t k = 0; k < 4; ++k) {
        const double y = kRowsTop + kRowPitch * static_cast<double>(k);
        // The last picture is larger and is scaled down further: 80 at 0.5 comes to 40, close to
        // the 38.4 of 48 at 0.8, so the four icons look alike in size.
        auto& icon = partners::picture(*this, kIcons[k], kIconX, y, k == 3 ? 0.5 : 0.8);
        icon.setSize(k == 3 ? 80 : 48, k == 3 ? 80 : 48);
        icon.setScale(k == 3 ? 0.5 : 0.8);
        now_[k] = &partners::label(*this, {kNowX, y + 4, 130, 34}, "", TextStyle(26, 0x3A2418).bold());
        partners::picture(*this, "jiantou2", kArrowX, y + 4);
        after_[k] = &partners::label(*this, {kAfterX, y + 4, 150, 34}, "", TextStyle(26, 0x2D722D).bold());
    }
}

// k must be 0 to 3, as the array access does not check it.
const std::string& ZhuanshengPartnerDi::now(int k) const {
    return now_[static_cast<std::size_t>(k)]->text();
}
const std::string& ZhuanshengPartnerDi::after(int k) const {
    return after_[static_cast<std::size_t>(k)]->text();
}
const std::string& ZhuanshengPartnerDi::nameText() const {
    return name_->text();
}

// Level, strengthening and break-through are each the higher of the two partners', but base power,
// growth and break-through gain come from the heir alone, so the argument order matters.
std::int64_t ZhuanshengPartnerDi::getNewZhanli(const Partener& giver, const Partener& heir) {
    const SocketData& m = *GameConst::socketData.get();
    const std::string& g = giver.getPartnerid();
    const std::string& h = heir.getPartnerid();
    const int l = std::max(lv(m, g), lv(m, h));
    const int s = std::max(m.getPartnerMinQianghuaLv(g), m.getPartnerMinQianghuaLv(h));
    const int b = std::max(m.getPartnerTupoLv(g), m.getPartnerTupoLv(h));
    const double gain = static_cast<double>(getTupo(heir.getBasicId(), b));
    // Level 1 without break-throughs means no growth yet, hence the minus one. Level 10 with two
    // break-throughs gives 10 + 60 - 1 = 69 steps of growth.
    const double totalLevel = l + kBreachLevels * b - 1;
    const double power =
        (heir.getMinBasic() + static_cast<double>(heir.getMinGrow()) * totalLevel + gain) * (1 + getQianhuaBi(s));
    // The fraction is dropped, not rounded: 1234.9 becomes 1234.
    return static_cast<std::int64_t>(std::trunc(power));
}

std::int64_t ZhuanshengPartnerDi::getTupo(int heirTemplate, int breach) {
    return growth::breachGainTotal(heirTemplate, breach);
}

// A fraction added to 1 by the forecast, so 0.2 would multiply the whole sum by 1.2.
double ZhuanshengPartnerDi::getQianhuaBi(int strengthen) {
    return growth::StrengthenGainRatio(strengthen);
}

void ZhuanshengPartnerDi::update(const Partener& mine, const std::optional<Partener>& other) {
    const int id = mine.getBasicId();
    // Cleared first, or repeated updates would stack one frame on another.
    backdrop_->removeChildren();
    // An empty picture name means the partner has no tier frame, and the area stays bare.
    if (*partners::tierBackdrop(id)) backdrop_->add<PartnerBaidi>(kPortrait.w, kPortrait.h, partners::tierBackdrop(id));
    partners::replaceClip(*this, figure_, partners::roleClip(id, 1), kPortrait.x + kPortrait.w / 2,
                          kPortrait.y + kPortrait.h - 8);
    name_->setText(mine.getPartnerName());
    const SocketData& m = *GameConst::socketData.get();
    const std::string& pid = mine.getPartnerid();
    now_[0]->setText(std::to_string(m.getPartnerZhanli(pid)));
    now_[1]->setText(std::to_string(m.getPartnerLv(pid)));
    now_[2]->setText(std::to_string(m.getPartnerMinQianghuaLv(pid)) + "/30");
    now_[3]->setText(std::to_string(m.getPartnerTupoLv(pid)) + "/5");
    // The giver's outcome does not depend on who inherits, so other is ignored on this side.
    if (isOut_) {
        after_[0]->setText(std::to_string(mine.getMinBasic()));
        after_[1]->setText("1");
        after_[2]->setText("0/30");
        after_[3]->setText("0/5");
    } else if (other) {
        const std::string& o = other->getPartnerid();
        // This card shows the heir, so the other partner goes first, as giver.
        after_[0]->setText(std::to_string(getNewZhanli(*other, mine)));
        after_[1]->setText(std::to_string(std::max(m.getPartnerLv(pid), m.getPartnerLv(o))));
        // The higher level wins and the two are not added: 12 and 20 show as 20/30.
        after_[2]->setText(std::to_string(std::max(m.getPartnerMinQianghuaLv(pid), m.getPartnerMinQianghuaLv(o))) +
                           "/30");
        after_[3]->setText(std::to_string(std::max(m.getPartnerTupoLv(pid), m.getPartnerTupoLv(o))) + "/5");
    } else {
        after_[0]->setText(std::to_string(mine.getMinBasic()));
        after_[1]->setText(std::to_string(m.getPartnerLv(pid)));
        // With no giver picked there is nothing to inherit, so the current levels are repeated.
        after_[2]->setText(std::to_string(m.getPartnerMinQianghuaLv(pid)) + "/30");
        after_[3]->setText(std::to_string(m.getPartnerTupoLv(pid)) + "/5");
    }
}

}  // namespace orl::game
