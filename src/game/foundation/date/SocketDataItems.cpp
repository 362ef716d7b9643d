// The player model's bag, gem workshop, shop and team equipment.
#include "foundation/date/SocketData.h"
#include "platform/core/Text.h"

namespace orl::game {

namespace {
// The member pointer picks which column of the slots to join. The id, count and position lists all
// walk bag_.slots in order, so their entries match by index.
std::string slotList(const std::vector<PackageData>& slots, std::int32_t PackageData::*field) {
    std::string out;
    for (const PackageData& slot : slots) out += (out.empty() ? "" : ",") + std::to_string(slot.*field);
    return out;
}
}  // namespace

std::string SocketData::getGoodsids() const {
    return slotList(bag_.slots, &PackageData::ItemID);
}

std::string SocketData::getGoodsnums() const {
    return slotList(bag_.slots, &PackageData::Num);
}

std::string SocketData::getPosions() const {
    return slotList(bag_.slots, &PackageData::PackagePostion);
}

std::string SocketData::getPackageGoodsString() const {
    // With nothing used the result is empty rather than a lone "$"; if one half has text, the
    // separator stays, as in "5,6$".
    if (bag_.usedGoodsIds.empty() && bag_.usedGoodsNums.empty()) return "";
    return bag_.usedGoodsIds + "$" + bag_.usedGoodsNums;
}

void SocketData::setNowopens() {
    bag_.openSlots = text::addSat(bag_.openSlots, 1);
}

void SocketData::getHechengDateBack(const GemSummary& s) {
    gemShop_ = s;
    setPlayerGold(s.gold);
}

void SocketData::teamPackString(const TeamGearSummary& s) {
    gear_ = s;
    setPlayerGold(s.gold);
    setPlayerZuanshi(s.diamonds);
    // The summary carries totals, so the gems are replaced, not added to. It must hold at least as
    // many gem counts as gems_.
    for (std::size_t i = 0; i < gems_.size(); ++i) gems_[i] = s.gems[i];
}

}  // namespace orl::game
