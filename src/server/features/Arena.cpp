// The arena (2012): a two-hour cycle of eight opponents taken from the other
// players, the weakest first; wins and losses against a fight cap that grows with
// the VIP level; medals and hero stones for each win; a paid renewal of the
// opponents for VIP players.

#include <algorithm>
#include <array>
#include <cstdlib>

#include "server/features/ModeRules.h"
#include "server/features/Ranking.h"
#include "server/features/Roles.h"

namespace orl::server {

namespace {
constexpr int kOpponents = 8;
constexpr std::int64_t kCycleMs = 7'200'000;
constexpr std::int64_t kRefreshCost = 50;
constexpr int kMedals = 1617, kHeroStones = 1601, kFlashStones = 1627;
constexpr int kRefused = code::kFailed;
// Opponent k stands this share of the player's power: the first is easy prey,
// the last a long shot that a lucky fight still wins, so that all eight wins can
// be had. The fights follow the powers, and a card above 1.25 would never fall.
constexpr std::array<double, kOpponents> kPowerShare = {0.3, 0.6, 0.8, 0.95, 1.05, 1.1, 1.15, 1.2};
constexpr std::int64_t kMinPower = 30;
constexpr std::array<int, 3> kBoxWins = {1, 4, 8};
// Arena points on the arena board for each win.
constexpr std::int64_t kPointsPerWin = 10;
// Names for the seats that no other player fills.
constexpr std::array<const char*, kOpponents> kStandIns = {"稻草人队", "野猪骑士", "沙丘盗贼", "灰烬术士",
                                                           "霜牙狼群", "铁壁卫队", "风暴射手", "黑曜武僧"};
constexpr std::array<int, kOpponents> kStandInTeams = {101, 205, 310, 331, 406, 424, 505, 537};

struct Opponent {
    std::string name;
    std::int64_t power = 0;
    std::string roles;  // template ids joined by ","
    bool beaten = false;
};

struct Cycle {
    std::int64_t startMs = 0;
    int wins = 0, fails = 0;
    std::vector<Opponent> opponents;
};

std::vector<std::int32_t> idsOf(const std::string& list) {
    std::vector<std::int32_t> ids;
    std::size_t from = 0;
    while (from <= list.size()) {
        const std::size_t to = std::min(list.find(',', from), list.size());
        if (to > from) ids.push_back(std::atoi(list.substr(from, to - from).c_str()));
        from = to + 1;
    }
    return ids;
}

// The fight cap of a VIP level.
int fightCap(int vip) {
    if (vip <= 2) return 10;
    if (vip <= 5) return 11;
    if (vip <= 8) return 12;
    if (vip <= 11) return 13;
    if (vip <= 13) return 14;
    return 15;
}

void drawOpponents(ActionContext& c, std::int64_t startMs) {
    const std::int64_t acc = c.session.account;
    const std::int64_t power = role::teamPower(c.db, acc, c.config.tablesDir);
    // Other players in an order that changes with each cycle.
    auto others =
        c.db.query("SELECT account_id, name FROM role WHERE account_id != ? ORDER BY (account_id * ? + ?) % 97",
                   {acc, std::int64_t{31}, startMs / 1000 % 89});
    c.db.run("DELETE FROM arena_opponent WHERE account_id = ?", {acc});
    for (int k = 0; k < kOpponents; ++k) {
        Opponent o;
        const auto ku = static_cast<std::size_t>(k);
        if (ku < others.size()) {
            o.name = others[ku].s(1);
            // Only partners the tables know, so that every figure can be drawn.
            const battle::SkillBook& book = modes::skillBook(c.config.tablesDir);
            for (int t : role::deployedTemplates(c.db, others[ku].i(0)))
                if (book.empty() || book.has(t)) o.roles += (o.roles.empty() ? "" : ",") + std::to_string(t);
        }
        if (o.name.empty() || o.roles.empty()) {
            o.name = kStandIns[ku];
            o.roles = std::to_string(kStandInTeams[ku]);
        }
        o.power = std::max(kMinPower, static_cast<std::int64_t>(static_cast<double>(power) * kPowerShare[ku]));
        c.db.run("INSERT INTO arena_opponent(account_id, seat, name, power, roles, beaten) VALUES (?, ?, ?, ?, ?, 0)",
                 {acc, std::int64_t{k}, o.name, o.power, o.roles});
    }
}

void newCycle(ActionContext& c, std::int64_t startMs) {
    c.db.run(
        "INSERT INTO arena(account_id, cycle_start_ms, wins, fails) VALUES (?, ?, 0, 0) "
        "ON CONFLICT(account_id) DO UPDATE SET cycle_start_ms = excluded.cycle_start_ms, wins = 0, fails = 0",
        {c.session.account, startMs});
    drawOpponents(c, startMs);
}

// The cycle as stored, begun anew when the old one has run out.
Cycle current(ActionContext& c) {
    const std::int64_t now = c.clock.nowMs();
    auto row = c.db.one("SELECT cycle_start_ms FROM arena WHERE account_id = ?", {c.session.account});
    if (!row || now - row->i(0) >= kCycleMs) newCycle(c, now);
    row = c.db.one("SELECT cycle_start_ms, wins, fails FROM arena WHERE account_id = ?", {c.session.account});
    Cycle cy;
    cy.startMs = row->i(0);
    cy.wins = static_cast<int>(row->i(1));
    cy.fails = static_cast<int>(row->i(2));
    for (const Row& r : c.db.query("SELECT name, power, roles, beaten FROM arena_opponent WHERE account_id = ? "
                                   "ORDER BY seat",
                                   {c.session.account}))
        cy.opponents.push_back({r.s(0), r.i(1), r.s(2), r.i(3) != 0});
    return cy;
}

bool refreshAllowed(ActionContext& c) {
    return modes::vipLevel(c) > 0;
}

void writeCycle(ActionContext& c, const Cycle& cy) {
    std::string positions, powers, names, teams, rewards;
    for (std::size_t k = 0; k < cy.opponents.size(); ++k) {
        const Opponent& o = cy.opponents[k];
        const char* sep = k ? "," : "";
        positions += sep + std::string(o.beaten ? " " : std::to_string(k + 1));
        powers += sep + std::to_string(o.power);
        names += sep + o.name;
        teams += (k ? "=" : "") + o.roles;
    }
    // A box reached is blank.
    for (std::size_t b = 0; b < kBoxWins.size(); ++b)
        rewards += (b ? "," : "") + std::string(cy.wins >= kBoxWins[b] ? " " : "0");
    const std::int64_t waited = (c.clock.nowMs() - cy.startMs) / 1000;
    c.out.i32(cy.wins)
        .i32(cy.fails)
        .text(positions)
        .text(powers)
        .text(names)
        .i32(0)
        .text(teams)
        .text(rewards)
        .i32(static_cast<std::int32_t>(role::clampCounter(role::bagCount(c.db, c.session.account, kMedals))))
        .i32(static_cast<std::int32_t>(std::clamp<std::int64_t>(waited, 0, kCycleMs / 1000)))
        .i32(
            static_cast<std::int32_t>(role::clampCounter(role::teamPower(c.db, c.session.account, c.config.tablesDir))))
        .i32(refreshAllowed(c) ? 1 : 0);
}

// What a win pays, by the wins before it.
std::vector<std::pair<int, int>> winPay(int winsBefore) {
    if (winsBefore == 0) return {{kMedals, 2}, {kHeroStones, 5}};
    if (winsBefore == 3) return {{kMedals, 10}, {kHeroStones, 5}};
    if (winsBefore == 7) return {{kMedals, 15}, {kHeroStones, 5}, {kFlashStones, 10}};
    return {{kHeroStones, 5}};
}

void fight(ActionContext& c, Cycle cy) {
    const int seat = std::atoi(c.request.get("JJCNum").c_str()) - 1;
    if (seat < 0 || seat >= kOpponents || static_cast<std::size_t>(seat) >= cy.opponents.size() ||
        cy.opponents[static_cast<std::size_t>(seat)].beaten || cy.wins + cy.fails >= fightCap(modes::vipLevel(c))) {
        c.result = kRefused;
        return;
    }
    const Opponent& o = cy.opponents[static_cast<std::size_t>(seat)];
    const battle::Side me = modes::playerSide(c);
    // The opponent's stats follow its share of the player's power.
    const double share = kPowerShare[static_cast<std::size_t>(seat)];
    battle::TeamStats stats = me.stats;
    for (std::int32_t* v : {&stats.initiative, &stats.armour, &stats.dodge, &stats.superArmour})
        *v = static_cast<std::int32_t>(*v * share);
    const battle::Side them =
        modes::skillBook(c.config.tablesDir).side(idsOf(o.roles), o.power, o.power * modes::kLifePerPower, stats);
    const battle::Outcome out = battle::resolve(me, them, modes::fightSeed(c, static_cast<std::uint64_t>(seat) + 1));
    battle::writeBlock(c.out, me, them, out);
    const std::int64_t acc = c.session.account;
    if (!out.playerWon) {
        c.db.run("UPDATE arena SET fails = fails + 1 WHERE account_id = ?", {acc});
        return;
    }
    for (auto [goods, count] : winPay(cy.wins)) role::addGoods(c.db, acc, goods, count);
    c.db.run("UPDATE arena SET wins = wins + 1 WHERE account_id = ?", {acc});
    ranking::addScore(c.db, acc, ranking::kArena, kPointsPerWin);
    c.db.run("UPDATE arena_opponent SET beaten = 1 WHERE account_id = ? AND seat = ?", {acc, std::int64_t{seat}});
}

void arena(ActionContext& c) {
    Cycle cy = current(c);
    if (c.request.has("JJCNum")) {
        fight(c, std::move(cy));
        return;
    }
    if (c.request.get("JJCRefresh") == "1") {
        // A renewal starts a new cycle: new opponents, no wins, the clock from now.
        if (refreshAllowed(c) && modes::payDiamonds(c, kRefreshCost)) {
            newCycle(c, c.clock.nowMs());
            cy = current(c);
        } else {
            c.result = kRefused;
        }
    }
    writeCycle(c, cy);
}

std::int32_t arenaHint(ActionContext& c) {
    const Cycle cy = current(c);
    const bool open =
        std::any_of(cy.opponents.begin(), cy.opponents.end(), [](const Opponent& o) { return !o.beaten; });
    return open && cy.wins + cy.fails < fightCap(modes::vipLevel(c)) ? 1 : 0;
}
}  // namespace

void registerArena(ActionRegistry& r) {
    r.addSchema(
        "CREATE TABLE IF NOT EXISTS arena (account_id INTEGER PRIMARY KEY REFERENCES account(id), "
        "cycle_start_ms INTEGER NOT NULL, wins INTEGER NOT NULL DEFAULT 0, fails INTEGER NOT NULL DEFAULT 0)");
    r.addSchema(
        "CREATE TABLE IF NOT EXISTS arena_opponent (account_id INTEGER NOT NULL REFERENCES account(id), "
        "seat INTEGER NOT NULL, name TEXT NOT NULL, power INTEGER NOT NULL, roles TEXT NOT NULL, "
        "beaten INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (account_id, seat))");
    r.add(2012, arena);
    modes::setHint(modes::kArena, arenaHint);
}

}  // namespace orl::server
