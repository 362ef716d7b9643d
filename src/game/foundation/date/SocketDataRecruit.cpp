// The player model's tavern and hero-stone exchange.
#include "foundation/date/GameVocabulary.h"
#include "foundation/date/SocketData.h"
#include "platform/core/Loop.h"
#include "platform/core/Random.h"
#include "platform/core/Text.h"

namespace orl::game {

namespace {
constexpr std::size_t kTenDraw = 10;
constexpr std::size_t kOffersPerTier = 3;
constexpr int kExchangeSlots = 12;
constexpr int kExchangeBlue = 3, kExchangePurple = 4, kExchangeGold = 5;
}  // namespace

void SocketData::zhaomuString(const RecruitSummary& s) {
    recruit_ = s;
    // This counter is separate from stones_, which the exchange fills. addHeroStone changes this
    // one, addPlayerStone the other.
    recruitStones_ = s.heroStones;
    medals_ = s.medals;
}

void SocketData::addHeroStone(std::int64_t d) {
    recruitStones_ = text::addSat(recruitStones_, d);
}

void SocketData::zhaomuResult(const RecruitResult& r) {
    // Costs and medals are taken as the reply gives them, so a caller must not subtract the medals
    // again.
    recruit_.coin = r.coin;
    recruit_.coin10 = r.coin10;
    medals_ = r.medals;
    auto ids = text::split(r.drawnIds, ",");
    if (ids.size() == kTenDraw) {
        // A ten-draw shows its partners from a random starting point.
        const auto offset = static_cast<std::ptrdiff_t>(Loop::current().random().range(0, kTenDraw - 1));
        // Rotation keeps the cyclic order and loses no id. With an offset of 3 the fourth id comes
        // first and the third comes last.
        std::rotate(ids.begin(), ids.begin() + offset, ids.end());
        drawResult_ = text::join(ids, ",");
    } else {
        drawResult_ = r.drawnIds;
    }
}

void SocketData::duihuanString(const ExchangeSummary& s) {
    exchange_ = s;
    stones_ = s.heroStones;
    flashStones_ = s.flashStones;
}

void SocketData::duihuan(int tier, std::int32_t templateId, int slot) {
    markOffer(tier, templateId, true, slot);
}

void SocketData::unduihuan(std::int32_t templateId, int slot) {
    // The tier is the hundreds digit of the template id: 412 gives 4, the purple row. duihuan is
    // told the tier instead.
    const int tier = templateId / 100;
    markOffer(tier, templateId, false, slot);
}

// Picks the id list and its marks together, because a mark belongs to the id at the same index. An
// unknown tier changes nothing.
void SocketData::markOffer(int tier, std::int32_t templateId, bool taken, int slot) {
    const std::string* ids = nullptr;
    OfferMarks* flags = nullptr;
    switch (tier) {
        case kExchangeBlue:
            ids = &exchange_.lanIds, flags = &exchange_.lanTypes;
            break;
        case kExchangePurple:
            ids = &exchange_.ziIds, flags = &exchange_.ziTypes;
            break;
        case kExchangeGold:
            // Tier 5 covers two rows; the template id decides between the flash gold row and the
            // plain gold one.
            if (templateId >= PartnerTier::kFirstFlashGold)
                ids = &exchange_.shanJinIds, flags = &exchange_.shanJinTypes;
            else
                ids = &exchange_.jinIds, flags = &exchange_.jinTypes;
            break;
        default:
            return;
    }
    const auto offerIds = text::split(*ids, ",");
    // The pressed slot wins when it holds this template; otherwise the row's first offer of it.
    std::size_t at = offerIds.size();
    if (slot >= 1 && slot <= kExchangeSlots) {
        // Slots run from 1 to 12 with three to a tier, so the remainder gives the place within the
        // row: slot 5 gives (5 - 1) % 3 = 1, the second offer.
        const auto pressed = static_cast<std::size_t>(slot - 1) % kOffersPerTier;
        if (pressed < offerIds.size() && text::toInt(offerIds[pressed]) == templateId) at = pressed;
    }
    // Runs only while nothing is chosen, so a match on the pressed slot skips the search, and the
    // first match ends it.
    for (std::size_t i = 0; at == offerIds.size() && i < offerIds.size(); ++i)
        if (text::toInt(offerIds[i]) == templateId) at = i;
    // A place the reply left unknown stays unknown.
    if (at < flags->taken.size() && flags->taken[at]) flags->taken[at] = taken;
}

}  // namespace orl::game
