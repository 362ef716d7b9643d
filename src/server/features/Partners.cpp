// Partner actions: the roster and experience items (2000), deploy or rest
// (2001), dismissal for hero stones (2002), the formation order (2003) and a
// partner's growth information (2004).

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "server/core/Actions.h"
#include "server/features/Roles.h"

namespace orl::server {

namespace {
constexpr int kFormationSaved = 100;
constexpr int kRefused = 10000;
constexpr int kFirstExpItem = 1210, kExpItems = 8;
constexpr int kHeroStone = 1601, kSoulRing = 1602, kFirstGem = 1608, kMedal = 1617, kWood = 1618, kFlashStone = 1627;
constexpr int kFlashGoldFrom = 570;
// Hero stones a dismissed partner gives, by tier (white to gold).
constexpr std::array kStonesByTier = {1, 2, 5, 10, 20};

struct Partner {
    std::int64_t id = 0;
    int templateId = 0, level = 1, slot = -1;
    std::int64_t exp = 0;
};

std::optional<Partner> ownPartner(ActionContext& c, const std::string& idText) {
    char* end = nullptr;
    const long long id = std::strtoll(idText.c_str(), &end, 10);
    if (idText.empty() || *end != '\0') return std::nullopt;
    auto r = c.db.one("SELECT id, template, level, exp, slot FROM partner WHERE id = ? AND account_id = ?",
                      {std::int64_t{id}, c.session.account});
    if (!r) return std::nullopt;
    return Partner{r->i(0), static_cast<int>(r->i(1)), static_cast<int>(r->i(2)), static_cast<int>(r->i(4)), r->i(3)};
}

int maxMap(ActionContext& c) {
    auto r = c.db.one("SELECT max_map FROM role WHERE account_id = ?", {c.session.account});
    return r ? static_cast<int>(r->i(0)) : 1;
}

std::int64_t deployedCount(ActionContext& c) {
    return c.db.one("SELECT COUNT(*) FROM partner WHERE account_id = ? AND slot >= 0", {c.session.account})->i(0);
}

// Slots stay 0..n-1 in their order after a partner leaves the team.
void compactSlots(ActionContext& c) {
    int k = 0;
    for (const Row& r :
         c.db.query("SELECT id FROM partner WHERE account_id = ? AND slot >= 0 ORDER BY slot, id", {c.session.account}))
        c.db.run("UPDATE partner SET slot = ? WHERE id = ?", {std::int64_t{k++}, r.i(0)});
}

void teamStats(ActionContext& c) {
    c.out.i32(0).i32(0).i32(0).i32(0);
}

void roster(ActionContext& c) {
    const std::int64_t acc = c.session.account;
    if (c.request.has("ItemID")) {
        const int item = std::atoi(c.request.get("ItemID").c_str());
        auto p = ownPartner(c, c.request.get("UserroleID"));
        if (p && item >= kFirstExpItem && item < kFirstExpItem + kExpItems && role::addGoods(c.db, acc, item, -1)) {
            std::int64_t exp = p->exp + (100LL << (item - kFirstExpItem));
            int level = p->level;
            while (exp >= role::levelExp(level)) exp -= role::levelExp(level++);
            c.db.run("UPDATE partner SET level = ?, exp = ? WHERE id = ?", {std::int64_t{level}, exp, p->id});
        }
    }
    auto r = c.db.one("SELECT gold, diamonds FROM role WHERE account_id = ?", {acc});
    std::string items;
    for (int k = 0; k < kExpItems; ++k)
        items += (k ? "," : "") + std::to_string(role::bagCount(c.db, acc, kFirstExpItem + k));
    c.out.i32(static_cast<std::int32_t>(deployedCount(c)))
        .i32(role::deployCap(maxMap(c)))
        .i32(static_cast<std::int32_t>(role::clampCounter(role::teamPower(c.db, acc))))
        .i32(static_cast<std::int32_t>(r ? r->i(0) : 0))
        .i32(static_cast<std::int32_t>(r ? r->i(1) : 0))
        .text(items);
    auto rows =
        c.db.query("SELECT id, template, level, exp, slot FROM partner WHERE account_id = ? ORDER BY id", {acc});
    c.out.i32(static_cast<std::int32_t>(rows.size()));
    for (const Row& p : rows) {
        const int level = static_cast<int>(p.i(2));
        c.out.begin()
            .i32(static_cast<std::int32_t>(p.i(1)))
            .i64(p.i(0))
            .i64(p.i(3))
            .i64(role::levelExp(level))
            .i32(static_cast<std::int32_t>(role::partnerPower(static_cast<int>(p.i(1)), level, 0, 0)))
            .i32(0)
            .i32(0)
            .u8(p.i(4) >= 0 ? 1 : 0)
            .i32(level)
            .i32(static_cast<std::int32_t>(p.i(4) >= 0 ? p.i(4) + 1 : 0))
            .end();
    }
    teamStats(c);
}

void deployToggle(ActionContext& c) {
    const std::string idText = c.request.get("UserRoleID");
    auto p = ownPartner(c, idText);
    if (!p) {
        c.result = kRefused;
    } else if (p->slot >= 0) {
        if (deployedCount(c) > 1) {  // the team keeps one partner
            c.db.run("UPDATE partner SET slot = -1 WHERE id = ?", {p->id});
            compactSlots(c);
        } else {
            c.result = kRefused;
        }
    } else if (deployedCount(c) < role::deployCap(maxMap(c))) {
        c.db.run("UPDATE partner SET slot = ? WHERE id = ?", {deployedCount(c), p->id});
    } else {
        c.result = kRefused;
    }
    const bool deployed = p && ownPartner(c, idText)->slot >= 0;
    c.out.i32(static_cast<std::int32_t>(deployedCount(c)))
        .i32(role::deployCap(maxMap(c)))
        .i32(static_cast<std::int32_t>(role::clampCounter(role::teamPower(c.db, c.session.account))))
        .text(idText)
        .u8(deployed ? 1 : 0);
    teamStats(c);
}

std::vector<std::string> splitIds(const std::string& s) {
    std::vector<std::string> out;
    std::size_t at = 0;
    while (at <= s.size()) {
        const std::size_t next = std::min(s.find(',', at), s.size());
        if (next > at) out.push_back(s.substr(at, next - at));
        at = next + 1;
    }
    return out;
}

void dismiss(ActionContext& c) {
    std::int64_t stones = 0, flash = 0;
    for (const std::string& id : splitIds(c.request.get("UserRoleID"))) {
        auto p = ownPartner(c, id);
        if (!p || p->slot >= 0) continue;  // deployed partners stay
        if (p->templateId >= kFlashGoldFrom)
            flash += 1;
        else
            stones += kStonesByTier[static_cast<std::size_t>(std::clamp(p->templateId / 100 - 1, 0, 4))];
        c.db.run("DELETE FROM partner WHERE id = ?", {p->id});
    }
    role::addGoods(c.db, c.session.account, kHeroStone, stones);
    role::addGoods(c.db, c.session.account, kFlashStone, flash);
    c.out.i32(static_cast<std::int32_t>(role::bagCount(c.db, c.session.account, kMedal)))
        .i32(static_cast<std::int32_t>(stones))
        .i32(static_cast<std::int32_t>(flash));
}

void formation(ActionContext& c) {
    const auto ids = splitIds(c.request.get("UserRoleID"));
    const auto positions = splitIds(c.request.get("ReplacePostion"));
    if (ids.size() != positions.size() || static_cast<std::int64_t>(ids.size()) != deployedCount(c)) {
        c.result = kRefused;
        return;
    }
    std::vector<std::pair<int, std::int64_t>> order;
    for (std::size_t k = 0; k < ids.size(); ++k) {
        auto p = ownPartner(c, ids[k]);
        const int pos = std::atoi(positions[k].c_str());
        if (!p || p->slot < 0 || pos < 1 || pos > static_cast<int>(ids.size())) {
            c.result = kRefused;
            return;
        }
        order.emplace_back(pos, p->id);
    }
    std::sort(order.begin(), order.end());
    for (std::size_t k = 0; k < order.size(); ++k)
        if (order[k].first != static_cast<int>(k + 1) || (k && order[k].second == order[k - 1].second)) {
            c.result = kRefused;
            return;
        }
    for (const auto& [pos, id] : order)
        c.db.run("UPDATE partner SET slot = ? WHERE id = ?", {std::int64_t{pos - 1}, id});
    c.result = kFormationSaved;
}

void growthInfo(ActionContext& c) {
    const std::int64_t acc = c.session.account;
    auto p = ownPartner(c, c.request.get("UserRoleID"));
    auto r = c.db.one("SELECT gold, diamonds FROM role WHERE account_id = ?", {acc});
    const auto count = [&](int goods) { return static_cast<std::int32_t>(role::bagCount(c.db, acc, goods)); };
    c.out.i32(static_cast<std::int32_t>(r ? r->i(0) : 0))
        .i32(static_cast<std::int32_t>(r ? r->i(1) : 0))
        .i32(p ? static_cast<std::int32_t>(role::partnerPower(p->templateId, p->level, 0, 0)) : 0)
        .i32(0)
        .i32(0)
        .i32(count(kMedal))
        .i32(count(kSoulRing));
    for (int k = 0; k < 5; ++k) c.out.i32(count(kFirstGem + k));
    c.out.i32(count(kWood));
}
}  // namespace

void registerPartners(ActionRegistry& r) {
    r.add(2000, roster);
    r.add(2001, deployToggle);
    r.add(2002, dismiss);
    r.add(2003, formation);
    r.add(2004, growthInfo);
}

}  // namespace orl::server
