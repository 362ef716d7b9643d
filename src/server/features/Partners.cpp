// Partner actions: the roster and experience items (2000), deploy or rest
// (2001), dismissal for hero stones (2002), the formation order (2003), a
// partner's growth information (2004), strengthening and break-through (2005)
// and inheritance (2023). Materials that a stated change (10000) took are set
// aside for the growth step that follows it.

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>

#include "server/core/Actions.h"
#include "server/features/Catalog.h"
#include "server/features/Growth.h"
#include "server/features/ModeRules.h"
#include "server/features/Roles.h"

namespace orl::server {

namespace {
constexpr int kFormationSaved = 100;
constexpr int kGrowthDone = 2004;
constexpr int kInheritWeaker = 2023;
constexpr int kRefused = code::kFailed;
// Eight consecutive ids, 1210 to 1217, each worth twice the experience of the one before.
constexpr int kFirstExpItem = 1210, kExpItems = 8;
constexpr int kHeroStone = 1601, kFlashStone = 1627;
// Hero stones a dismissed partner gives, by tier (white to gold).
constexpr std::array kStonesByTier = {1, 2, 5, 10, 20};
const char* kSchema[] = {
    // Strengthening and break-through of a partner; no row is level 0 of both.
    "CREATE TABLE IF NOT EXISTS partner_growth (partner_id INTEGER PRIMARY KEY, breach INTEGER NOT NULL DEFAULT 0, "
    "equipment INTEGER NOT NULL DEFAULT 0)",
    // Materials a stated deduction set aside for the growth step that follows it.
    "CREATE TABLE IF NOT EXISTS growth_credit (account_id INTEGER NOT NULL, goods_id INTEGER NOT NULL, "
    "count INTEGER NOT NULL, PRIMARY KEY (account_id, goods_id))",
};

// fromRow reads these columns by index. The join keeps partners without a growth row and gives
// them level 0 of both, and the trailing space lets callers append their WHERE clause.
constexpr const char* kPartnerColumns =
    "SELECT p.id, p.template, p.level, p.exp, p.slot, COALESCE(g.breach, 0), COALESCE(g.equipment, 0) "
    "FROM partner p LEFT JOIN partner_growth g ON g.partner_id = p.id ";

// The field order matters, since fromRow and inherit fill the struct by position. Slots count from
// 0, and -1 means resting.
struct Partner {
    std::int64_t id = 0;
    int templateId = 0, level = 1, slot = -1, breach = 0, equipment = 0;
    std::int64_t exp = 0;
    bool deployed() const { return slot >= 0; }
};

// The columns are not in field order: exp is column 3 but the last field, so slot, breach and
// equipment come from columns 4 to 6.
Partner fromRow(const Row& r) {
    return Partner{r.i(0),
                   static_cast<int>(r.i(1)),
                   static_cast<int>(r.i(2)),
                   static_cast<int>(r.i(4)),
                   static_cast<int>(r.i(5)),
                   static_cast<int>(r.i(6)),
                   r.i(3)};
}

// Finds a partner only if it belongs to the session's account, which makes this the ownership
// check of the actions below. Text with anything after the number, such as "12x", or no text at
// all yields nothing.
std::optional<Partner> ownPartner(ActionContext& c, const std::string& idText) {
    char* end = nullptr;
    const long long id = std::strtoll(idText.c_str(), &end, 10);
    if (idText.empty() || *end != '\0') return std::nullopt;
    auto r = c.db.one(std::string(kPartnerColumns) + "WHERE p.id = ? AND p.account_id = ?",
                      {std::int64_t{id}, c.session.account});
    if (!r) return std::nullopt;
    return fromRow(*r);
}

std::int64_t power(ActionContext& c, const Partner& p) {
    return growth::partnerPower(c.config.tablesDir, p.templateId, p.level, p.breach, p.equipment);
}

// Writes level and experience as well as growth, because a break-through and an inheritance change
// both tables. The upsert covers a partner that has no growth row yet.
void saveGrowth(ActionContext& c, const Partner& p) {
    c.db.run(
        "INSERT INTO partner_growth(partner_id, breach, equipment) VALUES (?, ?, ?) "
        "ON CONFLICT(partner_id) DO UPDATE SET breach = excluded.breach, equipment = excluded.equipment",
        {p.id, std::int64_t{p.breach}, std::int64_t{p.equipment}});
    c.db.run("UPDATE partner SET level = ?, exp = ? WHERE id = ?", {std::int64_t{p.level}, p.exp, p.id});
}

// Falls back to 1 when there is no role, unlike modes::maxMap, which gives 0.
int maxMap(ActionContext& c) {
    auto r = c.db.one("SELECT max_map FROM role WHERE account_id = ?", {c.session.account});
    return r ? static_cast<int>(r->i(0)) : 1;
}

std::int64_t deployedCount(ActionContext& c) {
    // COUNT returns one row even when nothing matches, so the result can be read without a check.
    return c.db.one("SELECT COUNT(*) FROM partner WHERE account_id = ? AND slot >= 0", {c.session.account})->i(0);
}

std::int64_t teamPower(ActionContext& c) {
    return role::teamPower(c.db, c.session.account, c.config.tablesDir);
}

// The lowest formation slot that no deployed partner holds.
std::int64_t lowestFreeSlot(ActionContext& c) {
    // Walks the taken slots in ascending order and moves k past each match. Slots 0, 1 and 3 stop
    // at 3 with k = 2; with no gap, k ends one past the last slot.
    std::int64_t k = 0;
    for (const Row& r :
         c.db.query("SELECT slot FROM partner WHERE account_id = ? AND slot >= 0 ORDER BY slot", {c.session.account})) {
        if (r.i(0) > k) break;
        if (r.i(0) == k) ++k;
    }
    return k;
}

void teamStats(ActionContext& c) {
    const battle::TeamStats s = modes::teamStats(c.db, c.session.account);
    c.out.i32(s.initiative).i32(s.armour).i32(s.dodge).i32(s.superArmour);
}

// Saturates at the 32-bit limits, so that a large total doesn't wrap to a negative number on the
// wire.
std::int32_t i32(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
}

// A refused use sets no error code: it returns silently and the roster goes out unchanged. The
// item is taken before the experience is added, so a failed deduction gives nothing.
void useExpItem(ActionContext& c) {
    const int item = std::atoi(c.request.get("ItemID").c_str());
    auto p = ownPartner(c, c.request.get("UserroleID"));
    if (!p || item < kFirstExpItem || item >= kFirstExpItem + kExpItems || p->level >= growth::kMaxLevel) return;
    if (!role::addGoods(c.db, c.session.account, item, -1)) return;
    // Item 1210 gives 100, 1213 gives 800 and 1217 gives 12800.
    p->exp += 100LL << (item - kFirstExpItem);
    role::gainLevels(p->level, p->exp);
    c.db.run("UPDATE partner SET level = ?, exp = ? WHERE id = ?", {std::int64_t{p->level}, p->exp, p->id});
}

void roster(ActionContext& c) {
    const std::int64_t acc = c.session.account;
    // The item is used before anything is read, so the counts, power and levels in this reply
    // already include it.
    if (c.request.has("ItemID")) useExpItem(c);
    auto r = c.db.one("SELECT gold, diamonds FROM role WHERE account_id = ?", {acc});
    std::string items;
    for (int k = 0; k < kExpItems; ++k)
        items += (k ? "," : "") + std::to_string(role::bagCount(c.db, acc, kFirstExpItem + k));
    c.out.i32(i32(deployedCount(c)))
        .i32(role::deployCap(maxMap(c)))
        .i32(i32(teamPower(c)))
        .i32(i32(r ? r->i(0) : 0))
        .i32(i32(r ? r->i(1) : 0))
        .text(items);
    auto rows = c.db.query(std::string(kPartnerColumns) + "WHERE p.account_id = ? ORDER BY p.id", {acc});
    c.out.i32(static_cast<std::int32_t>(rows.size()));
    for (const Row& row : rows) {
        const Partner p = fromRow(row);
        // The formation slot goes out counted from 1, with 0 for a resting partner, whereas the
        // database counts from 0 and uses -1.
        c.out.begin()
            .i32(p.templateId)
            .i64(p.id)
            .i64(p.exp)
            .i64(role::levelExp(p.level))
            .i32(i32(power(c, p)))
            .i32(p.breach)
            .i32(p.equipment)
            .u8(p.deployed() ? 1 : 0)
            .i32(p.level)
            .i32(p.deployed() ? p.slot + 1 : 0)
            .end();
    }
    teamStats(c);
}

// One action serves both directions: a deployed partner rests and a resting one takes the lowest
// free slot. The reply body is written on a refusal too, so it shows the state as it stands.
void deployToggle(ActionContext& c) {
    const std::string idText = c.request.get("UserRoleID");
    auto p = ownPartner(c, idText);
    if (!p) {  // NOLINT(bugprone-branch-clone): each refusal is a rule of its own
        c.result = kRefused;
    } else if (p->deployed()) {
        if (deployedCount(c) > 1)  // the team keeps one partner
            c.db.run("UPDATE partner SET slot = -1 WHERE id = ?", {p->id});
        else
            c.result = kRefused;
    } else if (deployedCount(c) < role::deployCap(maxMap(c))) {
        c.db.run("UPDATE partner SET slot = ? WHERE id = ?", {lowestFreeSlot(c), p->id});
    } else {
        c.result = kRefused;
    }
    // p still holds the slot from before the change, so the partner is read again. The second
    // lookup can't come back empty: it repeats one that succeeded, and no row was deleted in
    // between.
    const bool deployed = p && ownPartner(c, idText)->deployed();
    c.out.i32(i32(deployedCount(c))).i32(role::deployCap(maxMap(c))).i32(i32(teamPower(c))).text(idText);
    c.out.u8(deployed ? 1 : 0);
    teamStats(c);
}

// Skips empty pieces, so "12,,15," gives "12" and "15", and an empty text gives no ids.
std::vector<std::string> splitIds(const std::string& s) {
    std::vector<std::string> out;
    std::size_t at = 0;
    while (at <= s.size()) {
        // Without a further comma, find returns npos and min turns it into the text's length. The
        // last piece is then taken, and at moves past the end to stop the loop.
        const std::size_t next = std::min(s.find(',', at), s.size());
        if (next > at) out.push_back(s.substr(at, next - at));
        at = next + 1;
    }
    return out;
}

// Only resting partners of the account may go, each once; otherwise nothing goes.
void dismiss(ActionContext& c) {
    const auto ids = splitIds(c.request.get("UserRoleID"));
    std::vector<Partner> leaving;
    // The whole list is checked before the first deletion, so one bad id refuses the request with
    // no partner lost. Ids are compared as numbers, which catches "7" and "07" as the same
    // partner.
    for (const std::string& id : ids) {
        auto p = ownPartner(c, id);
        const bool twice = p && std::any_of(leaving.begin(), leaving.end(), [&](auto& q) { return q.id == p->id; });
        if (!p || p->deployed() || twice) {
            c.result = kRefused;
            return;
        }
        leaving.push_back(*p);
    }
    if (leaving.empty()) {
        c.result = kRefused;
        return;
    }
    std::int64_t stones = 0, flash = 0;
    for (const Partner& p : leaving) {
        // Templates from kFlashFrom up give one flash stone and no hero stones. Below that the
        // hundreds digit picks the entry: 424 gives index 3 and so 10 stones. The clamp keeps
        // unusual templates inside the table.
        if (p.templateId >= catalog::kFlashFrom)
            flash += 1;
        else
            stones += kStonesByTier[static_cast<std::size_t>(std::clamp(p.templateId / 100 - 1, 0, 4))];
        // The growth row goes too, since it is tied to the partner only by id and would apply to
        // any later partner given the same one.
        c.db.run("DELETE FROM partner_growth WHERE partner_id = ?", {p.id});
        c.db.run("DELETE FROM partner WHERE id = ?", {p.id});
    }
    role::addGoods(c.db, c.session.account, kHeroStone, stones);
    role::addGoods(c.db, c.session.account, kFlashStone, flash);
    c.out.i32(i32(role::bagCount(c.db, c.session.account, growth::kMedal))).i32(i32(stones)).i32(i32(flash));
}

void formation(ActionContext& c) {
    const auto ids = splitIds(c.request.get("UserRoleID"));
    const auto positions = splitIds(c.request.get("ReplacePostion"));
    // The request must list as many partners as are deployed, with one position each. A partial
    // order could leave two partners on the same slot.
    if (ids.size() != positions.size() || static_cast<std::int64_t>(ids.size()) != deployedCount(c)) {
        c.result = kRefused;
        return;
    }
    std::vector<std::pair<int, std::int64_t>> order;
    for (std::size_t k = 0; k < ids.size(); ++k) {
        auto p = ownPartner(c, ids[k]);
        const int pos = std::atoi(positions[k].c_str());
        if (!p || !p->deployed() || pos < 1 || pos > static_cast<int>(ids.size())) {
            c.result = kRefused;
            return;
        }
        order.emplace_back(pos, p->id);
    }
    // Once sorted, the positions must read 1, 2, 3 and so on without a gap or repeat: 1, 1, 3
    // fails at the second entry. No slot is written until this loop has passed.
    std::sort(order.begin(), order.end());
    for (std::size_t k = 0; k < order.size(); ++k)
        if (order[k].first != static_cast<int>(k + 1) || (k && order[k].second == order[k - 1].second)) {
            c.result = kRefused;
            return;
        }
    // Positions count from 1 in the request and from 0 in the database.
    for (const auto& [pos, id] : order)
        c.db.run("UPDATE partner SET slot = ? WHERE id = ?", {std::int64_t{pos - 1}, id});
    c.result = kFormationSaved;
}

std::int32_t bag(ActionContext& c, int goods) {
    return i32(role::bagCount(c.db, c.session.account, goods));
}

void growthInfo(ActionContext& c) {
    const std::int64_t acc = c.session.account;
    // Income is credited before the wallet is read, so the gold shown is current.
    role::creditIncome(c.db, acc, c.clock.nowMs());
    auto p = ownPartner(c, c.request.get("UserRoleID"));
    auto r = c.db.one("SELECT gold, diamonds FROM role WHERE account_id = ?", {acc});
    // A partner that isn't the account's is reported with zeros and no error code, while the
    // wallet and material counts are still sent.
    c.out.i32(i32(r ? r->i(0) : 0))
        .i32(i32(r ? r->i(1) : 0))
        .i32(p ? i32(power(c, *p)) : 0)
        .i32(p ? p->breach : 0)
        .i32(p ? p->equipment : 0)
        .i32(bag(c, growth::kMedal))
        .i32(bag(c, growth::kSoulRing));
    // The five gems have consecutive ids, and their order here is their order on the wire.
    for (int k = 0; k < 5; ++k) c.out.i32(bag(c, growth::kFirstGem + k));
    c.out.i32(bag(c, growth::kWood));
}

// Gives back to the bag what a stated deduction set aside and no step used.
void returnCredit(ActionContext& c) {
    for (const Row& r :
         c.db.query("SELECT goods_id, count FROM growth_credit WHERE account_id = ?", {c.session.account}))
        role::addGoods(c.db, c.session.account, static_cast<int>(r.i(0)), r.i(1));
    // Cleared once returned, so that a second call finds no rows and the goods come back only
    // once.
    c.db.run("DELETE FROM growth_credit WHERE account_id = ?", {c.session.account});
}

// One strengthening or break-through. Materials come first from what the stated
// deduction set aside, then from the bag; the diamonds stated must be exactly
// the price of what is still missing, so nothing is paid for twice.
void growthStep(ActionContext& c) {
    const std::int64_t acc = c.session.account;
    role::creditIncome(c.db, acc, c.clock.nowMs());
    const bool strengthen = c.request.get("Equipinfo") == "Equipment";
    const bool breach = c.request.get("Equipinfo") == "Breach";
    auto p = ownPartner(c, c.request.get("UserRoleID"));
    // A missing or non-numeric amount counts as 0, which is the right price when no material is
    // missing.
    const std::int64_t paid = c.request.has("usergold") ? std::atoll(c.request.get("usergold").c_str()) : 0;
    // Stays empty when the partner isn't the account's, when the request names neither step, or
    // when a break-through lacks the levels. All of these end in the refusal below.
    std::optional<growth::Cost> cost;
    if (p && strengthen) cost = growth::strengthenCost(p->equipment);
    // The level must be strictly greater, because the break-through subtracts kBreachLevels and
    // the partner has to keep at least level 1.
    if (p && breach && p->level > growth::kBreachLevels) cost = growth::breachCost(p->breach);
    auto wallet = c.db.one("SELECT gold, diamonds FROM role WHERE account_id = ?", {acc});
    if (!cost || !wallet || paid < 0) {
        // Each refusal hands the set-aside materials back first, so a failed step doesn't cost the
        // player what was deducted for it.
        returnCredit(c);
        c.result = kRefused;
        return;
    }
    std::map<int, std::int64_t> credit;
    for (const Row& r : c.db.query("SELECT goods_id, count FROM growth_credit WHERE account_id = ?", {acc}))
        credit[static_cast<int>(r.i(0))] = r.i(1);
    std::int64_t price = cost->diamonds;
    std::vector<std::pair<int, std::int64_t>> fromBag;
    // Splits each need three ways. With 10 needed, 4 set aside and 3 in the bag, 4 come from the
    // credit, 3 from the bag, and the remaining 3 are added to the price in diamonds. Nothing is
    // written yet, so a refusal after this loop has no deduction to undo.
    for (const growth::Need& n : cost->needs) {
        // Indexing creates a zero entry for goods that have no credit, which the left > 0 test
        // further down skips.
        const std::int64_t set = std::min(credit[n.goods], n.count);
        credit[n.goods] -= set;
        const std::int64_t taken = std::min(role::bagCount(c.db, acc, n.goods), n.count - set);
        fromBag.emplace_back(n.goods, taken);
        price += growth::shortfallPrice(n.goods, n.count - set - taken);
    }
    // The stated amount must match exactly: one that is too high is refused just like one that is
    // too low. Whatever the client displays, the price is worked out here from the current credit
    // and bag.
    if (paid != price || wallet->i(1) < price || wallet->i(0) < cost->gold) {
        returnCredit(c);
        c.result = kRefused;
        return;
    }
    for (auto [goods, count] : fromBag) role::addGoods(c.db, acc, goods, -count);
    // The credit is used up by this step. What exceeded the need is still in the map and goes back
    // to the bag, so it can't count towards a later step.
    c.db.run("DELETE FROM growth_credit WHERE account_id = ?", {acc});
    for (auto [goods, left] : credit)
        if (left > 0) role::addGoods(c.db, acc, goods, left);
    role::changeWallet(c.db, acc, {.gold = -cost->gold, .diamonds = -price});
    if (strengthen) {
        ++p->equipment;
    } else {
        ++p->breach;
        // Break-through is paid for in levels as well as materials, while experience stays as it
        // was.
        p->level -= growth::kBreachLevels;
    }
    saveGrowth(c, *p);
    c.result = kGrowthDone;
}

// Lexicographic by break-through, strengthening and level: the giver must be ahead.
bool giverAhead(const Partner& giver, const Partner& heir) {
    // A giver with break-through 1, strengthening 0 and level 5 is ahead of an heir with 0, 9 and
    // 60, since the first difference decides. Equal partners are not ahead.
    return std::tie(giver.breach, giver.equipment, giver.level) > std::tie(heir.breach, heir.equipment, heir.level);
}

void inherit(ActionContext& c) {
    auto giver = ownPartner(c, c.request.get("UserRoleID"));
    auto heir = ownPartner(c, c.request.get("UserRoleID1"));
    // Both must be resting and different. With the same partner on both sides, the reset of the
    // giver, saved last, would wipe out what was inherited.
    if (!giver || !heir || giver->id == heir->id || giver->deployed() || heir->deployed()) {
        c.result = kRefused;
        return;
    }
    if (!giverAhead(*giver, *heir)) {
        c.result = kInheritWeaker;
        return;
    }
    // The price depends on the heir's template alone, not on how much growth is passed on.
    const std::int64_t cost = growth::inheritCost(heir->templateId);
    auto wallet = c.db.one("SELECT diamonds FROM role WHERE account_id = ?", {c.session.account});
    if (!wallet || wallet->i(0) < cost) {
        c.result = kRefused;
        return;
    }
    role::changeWallet(c.db, c.session.account, {.diamonds = -cost});
    // Each value is raised separately, because a giver that is ahead overall may trail in one of
    // them. Giver 1, 0, 5 and heir 0, 9, 60 leave the heir with break-through 1, strengthening 9
    // and level 60.
    heir->level = std::max(heir->level, giver->level);
    heir->equipment = std::max(heir->equipment, giver->equipment);
    heir->breach = std::max(heir->breach, giver->breach);
    // Experience is not carried over from either side. The giver stays in the roster with its
    // template and resting slot, but at level 1 with no growth.
    heir->exp = 0;
    *giver = Partner{giver->id, giver->templateId, 1, giver->slot, 0, 0, 0};
    saveGrowth(c, *heir);
    saveGrowth(c, *giver);
}

}  // namespace

void registerPartners(ActionRegistry& r) {
    for (const char* sql : kSchema) r.addSchema(sql);
    // The roster gets its income through this wrapper, while growthInfo and growthStep credit it
    // themselves. A new action that shows or spends gold needs one of the two, or it works from an
    // outdated balance.
    r.add(2000, role::withIncome(roster));
    r.add(2001, deployToggle);
    r.add(2002, dismiss);
    r.add(2003, formation);
    r.add(2004, growthInfo);
    r.add(2005, growthStep);
    r.add(2023, inherit);
}

}  // namespace orl::server
