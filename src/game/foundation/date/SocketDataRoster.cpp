// The player model's roster and formation.
#include <algorithm>

#include "foundation/date/DeployCapTable.h"
#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "foundation/tools/RoleDataer.h"
#include "platform/core/Text.h"

namespace orl::game {

namespace {
constexpr int kTierCount = 5;

std::string joinNonEmpty(const std::string& a, const std::string& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return a + "," + b;
}

void appendId(std::string& list, const std::string& id) {
    if (!list.empty()) list += ",";
    list += id;
}
}  // namespace

void SocketData::partnerArr(std::vector<SocketPartner> roster) {
    roster_ = std::move(roster);
    rebuildLists();
}

void SocketData::partnerstring(const RosterSummary& s) {
    maxPartner_ = s.maxDeployed;
    // The larger power is kept, so a summary can raise the total but not lower it; xiazhenPartner
    // is what brings it down.
    power_ = std::max(power_, s.power);
    // A negative gold value leaves the current balance in place.
    if (s.gold >= 0) gold_ = s.gold;
    expItems_ = s.expItemCounts;
    stats_ = {s.XGZ, s.HJZ, s.SBZ, s.BTZ};
}

void SocketData::updatePartnerString(const DeployToggleSummary& s) {
    maxPartner_ = s.maxDeployed;
    power_ = std::max(power_, s.power);
    stats_ = {s.XGZ, s.HJZ, s.SBZ, s.BTZ};
}

void SocketData::updatePartner(const std::string& id, std::int32_t power, std::int32_t breach, std::int32_t equipment) {
    if (auto* p = findPartner(id)) {
        p->RoleZl = power;
        p->Breach = breach;
        p->Equipment = equipment;
    }
}

// Linear search by user id, null when absent. The pointer refers into roster_, so partnerArr and
// jieguPartner can invalidate it.
const SocketPartner* SocketData::findPartner(const std::string& id) const {
    for (const auto& p : roster_)
        if (p.UserRoleID == id) return &p;
    return nullptr;
}

SocketPartner* SocketData::findPartner(const std::string& id) {
    for (auto& p : roster_)
        if (p.UserRoleID == id) return &p;
    return nullptr;
}

// Derives the deployed partners, the id texts and the tier lists from roster_. Run it after any
// change to membership, deployment or position, or the lists will disagree with the roster.
void SocketData::rebuildLists() {
    deployed_.clear();
    std::string resting;
    auto* prefs = GameConst::roledater.get();
    for (const auto& p : roster_) {
        if (p.IsBattle)
            deployed_.push_back(p);
        else
            appendId(resting, p.UserRoleID);
        if (prefs) prefs->addPartner(p.RolID);
    }

    // Formation order: one partner per position, up to (n + 1)² + 1 positions.
    deployedIds_.clear();
    const std::int64_t n = static_cast<std::int64_t>(deployed_.size());
    // The bound ends the scan when a deployed partner has no position that can be found. With
    // three deployed, positions 1 to 17 are tried.
    const std::int64_t lastPosition = (n + 1) * (n + 1) + 1;
    std::int64_t placed = 0;
    for (std::int64_t pos = 1; placed < n && pos <= lastPosition; ++pos) {
        for (const auto& p : deployed_) {
            if (p.ReplacePostion == pos) {
                appendId(deployedIds_, p.UserRoleID);
                ++placed;
                break;
            }
        }
    }

    allIds_ = joinNonEmpty(deployedIds_, resting);
    allIdsRestingFirst_ = joinNonEmpty(resting, deployedIds_);

    // Cleared before the early return below, so an emptied roster leaves no old tier lists.
    for (auto& l : tierLists_) l.clear();
    for (auto& l : tierListsReversed_) l.clear();
    if (allIds_.empty()) return;
    for (const auto& id : text::split(allIds_, ",")) {
        // The hundreds digit of RolID is the tier: 304 gives 3 and goes to tierLists_[2]. An id
        // not in the roster gives 0 and is skipped.
        const int tier = getPartnerBasic(id) / 100;
        if (tier < 1 || tier > kTierCount) continue;
        appendId(tierLists_[tier - 1], id);
        auto& rev = tierListsReversed_[tier - 1];
        // Prepending builds the exact reverse of the tier list: "a,b,c" becomes "c,b,a".
        rev = rev.empty() ? id : id + "," + rev;
    }
}

// Toggles the partner: a deployed one goes to rest and a resting one is deployed. An unknown id
// changes no partner, yet the lists are still rebuilt.
void SocketData::setPatenerisBattle(const std::string& id) {
    if (auto* p = findPartner(id)) {
        if (p->IsBattle) {
            // Position 0 stands for not placed; getPartnerIsShangzhen relies on it.
            p->ReplacePostion = 0;
            p->IsBattle = false;
        } else {
            std::int32_t pos = 1;
            auto taken = [&](std::int32_t q) {
                return std::any_of(deployed_.begin(), deployed_.end(),
                                   [&](const SocketPartner& d) { return d.ReplacePostion == q; });
            };
            while (taken(pos)) ++pos;
            p->ReplacePostion = pos;
            p->IsBattle = true;
        }
    }
    rebuildLists();
}

// Call it for a resting partner only, since the call below toggles. The partner's power is added
// to the total here; xiazhenPartner takes it off again.
void SocketData::shangzhenPartner(const std::string& id) {
    power_ = text::addSat(power_, getPartnerZhanli(id));
    setPatenerisBattle(id);
}

void SocketData::xiazhenPartner(const std::string& id) {
    // Widened to 64 bits before negating, so that even the smallest 32-bit value has a valid
    // negative.
    power_ = text::addSat(power_, -static_cast<std::int64_t>(getPartnerZhanli(id)));
    setPatenerisBattle(id);
}

// Takes user ids joined by "," and drops each match in one pass; ids not in the roster are
// ignored.
void SocketData::jieguPartner(const std::string& ids) {
    const auto gone = text::split(ids, ",");
    std::erase_if(roster_, [&](const SocketPartner& p) {
        return std::find(gone.begin(), gone.end(), p.UserRoleID) != gone.end();
    });
    rebuildLists();
}

void SocketData::addPatenerLv(const std::string& id, std::int32_t delta) {
    for (auto& p : roster_)
        if (p.UserRoleID == id) p.UserRoleLV = text::addSat(p.UserRoleLV, delta);
}

std::string SocketData::sortedBy(const std::string& ids, int order) const {
    if (ids.empty()) return "";
    auto list = text::split(ids, ",");
    // An order other than kByPower sorts by breach. Ids missing from the roster count as 0 and go
    // behind positive values.
    auto key = [&](const std::string& id) { return order == kByPower ? getPartnerZhanli(id) : getPartnerTupoLv(id); };
    // Highest first. The sort is stable, so equal partners keep the order of the incoming list:
    // deployed before resting for the full list.
    std::stable_sort(list.begin(), list.end(),
                     [&](const std::string& a, const std::string& b) { return key(a) > key(b); });
    return text::join(list, ",");
}

std::string SocketData::getTotalPartners(int order) const {
    switch (order) {
        case kDeployedFirst:
            return allIds_;
        case kRestingFirst:
            return allIdsRestingFirst_;
        case kByPower:
        case kByBreach:
            return sortedBy(allIds_, order);
        default:
            return "";
    }
}

// tier must be 1 to 5, as it is used as an index without a check.
std::string SocketData::tierPartners(int tier, int order) const {
    const std::string& list = tierLists_[tier - 1];
    switch (order) {
        case kDeployedFirst:
            return list;
        case kRestingFirst:
            // Unlike kRestingFirst in getTotalPartners, this is the whole tier list backwards, so
            // partners within each group are reversed too.
            return tierListsReversed_[tier - 1];
        case kByPower:
        case kByBreach:
            return sortedBy(list, order);
        default:
            return "";
    }
}

// Gives 0 for an unknown id, as the numeric getters below do, so callers cannot tell a missing
// partner from a real 0.
std::int32_t SocketData::getPartnerBasic(const std::string& id) const {
    const auto* p = findPartner(id);
    return p ? p->RolID : 0;
}
std::int32_t SocketData::getPartnerLv(const std::string& id) const {
    const auto* p = findPartner(id);
    return p ? p->UserRoleLV : 0;
}
std::int64_t SocketData::getPartnerExp(const std::string& id) const {
    const auto* p = findPartner(id);
    return p ? static_cast<std::int64_t>(p->CurrExp) : 0;
}
std::int64_t SocketData::getLvupExp(const std::string& id) const {
    const auto* p = findPartner(id);
    return p ? static_cast<std::int64_t>(p->MaxExp) : 0;
}
std::int32_t SocketData::getPartnerZhanli(const std::string& id) const {
    const auto* p = findPartner(id);
    return p ? p->RoleZl : 0;
}
std::int32_t SocketData::getPartnerTupoLv(const std::string& id) const {
    const auto* p = findPartner(id);
    return p ? p->Breach : 0;
}
std::int32_t SocketData::getPartnerMinQianghuaLv(const std::string& id) const {
    const auto* p = findPartner(id);
    return p ? p->Equipment : 0;
}
std::int32_t SocketData::getPatenerplace(const std::string& id) const {
    const auto* p = findPartner(id);
    return p ? p->ReplacePostion : 0;
}
bool SocketData::getPatenerisBattle(const std::string& id) const {
    const auto* p = findPartner(id);
    return p && p->IsBattle;
}
// Judges by position rather than by the IsBattle flag, and answers true for an unknown id, where
// getPatenerisBattle answers false.
bool SocketData::getPartnerIsShangzhen(const std::string& id) const {
    const auto* p = findPartner(id);
    return p ? p->ReplacePostion != 0 : true;
}

std::int32_t SocketData::getMaxpartner() {
    // 0 means the cap is not known yet. It is then looked up from the furthest map and kept until
    // a roster or deploy summary replaces it.
    if (maxPartner_ == 0) maxPartner_ = DeployCapTable::capAt(getMaxMap());
    return maxPartner_;
}

}  // namespace orl::game
