// Farm actions: the set-up of a new player's farm (2010), the own farm (2011: look, plant, harvest) with the farms that
// may be raided and the raids suffered, and another player's farm (3002: visit, raid one ripe tree in a fight). Trees
// ripen by the server's clock; the computer-run neighbours replant by themselves and now and then raid a tree left
// ripe.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "server/core/Actions.h"
#include "server/features/Fights.h"
#include "server/features/Roles.h"

namespace orl::server {

namespace {
constexpr int kPlots = 3;
constexpr int kSoilLevel = 1;
constexpr std::int64_t kGrowMs = 14'400'000;  // four hours, for every kind
constexpr int kDiamondTree = 1, kWoodTree = 2, kExpTree = 3;
// The first two are amounts; the third is seconds of the role's experience rate, turned into an
// amount by yieldOf when the tree is planted.
constexpr std::int64_t kDiamondYield = 16, kWoodYield = 200, kExpYieldSeconds = 666;
constexpr int kWood = 1618;
// A tree of 200 wood loses 50 and keeps 150 for its owner.
constexpr int kRaidShareDivisor = 4;  // a raid takes a quarter of the tree
constexpr int kRewardedRaidsADay = 10;
constexpr int kTargets = 10;
constexpr int kLogEntries = 9;
// A computer-run neighbour raids a tree of the player left ripe this long.
constexpr std::int64_t kNeighbourRaidAfterMs = 3'600'000;
// A computer-run farm replants a tree ripe for this long.
constexpr std::int64_t kReplantAfterMs = 2 * kGrowMs;
constexpr int kRaidGuarded = 39981, kRaidNoReward = 39982, kNoTree = 2011;

// Rounds down to the second, so 1999 becomes 1000. Stored times then match the stamps sent.
std::int64_t wholeSeconds(std::int64_t ms) {
    return ms - ms % 1000;
}

// One row of farm_plot. Kind 0 is an empty plot, yield is what is left after a raid, and an empty
// raider means nobody has raided this tree yet.
struct Plot {
    int number = 0, kind = 0;
    std::int64_t plantedMs = 0, yield = 0;
    std::string raider;
    // Ripeness isn't stored but worked out from the planting time; a tree exactly kGrowMs old is
    // ripe.
    bool ripe(std::int64_t now) const { return kind != 0 && now - plantedMs >= kGrowMs; }
};

// Called at planting, and the result is stored with the tree. An experience tree therefore keeps
// the rate of the map the owner stood on then, even if he moves before the harvest. Without a
// role, map 1 is used.
std::int64_t yieldOf(Db& db, std::int64_t account, int kind) {
    if (kind == kDiamondTree) return kDiamondYield;
    if (kind == kWoodTree) return kWoodYield;
    auto r = db.one("SELECT map FROM role WHERE account_id = ?", {account});
    return kExpYieldSeconds * role::expPerSecond(r ? static_cast<int>(r->i(0)) : 1);
}

// Roles of the seeded world that nobody logs in to.
bool computerRun(Db& db, std::int64_t account) {
    // Both conditions count: a seeded role that has a credential is treated as a player.
    return db
        .one(
            "SELECT 1 FROM role WHERE account_id = ? AND seeded = 1 AND NOT EXISTS "
            "(SELECT 1 FROM credential WHERE credential.account_id = role.account_id)",
            {account})
        .has_value();
}

// Only updates, so the plot's row must exist already; tend makes it. Whatever stood there is
// overwritten, and clearing the raider opens the new tree to a raid.
void plant(Db& db, std::int64_t account, int plot, int kind, std::int64_t plantedMs) {
    db.run("UPDATE farm_plot SET kind = ?, planted_ms = ?, yield = ?, raider = '' WHERE account_id = ? AND plot = ?",
           {std::int64_t{kind}, wholeSeconds(plantedMs), yieldOf(db, account, kind), account, std::int64_t{plot}});
}

std::vector<Plot> plotsOf(Db& db, std::int64_t account) {
    std::vector<Plot> out;
    for (const Row& r : db.query("SELECT plot, kind, planted_ms, yield, raider FROM farm_plot WHERE account_id = ? "
                                 "ORDER BY plot",
                                 {account}))
        out.push_back({static_cast<int>(r.i(0)), static_cast<int>(r.i(1)), r.i(2), r.i(3), r.s(4)});
    return out;
}

// Makes the farm on first sight: empty for a player, half grown and half ripe
// for a computer-run neighbour. Computer-run farms then keep themselves planted.
void tend(Db& db, std::int64_t account, std::int64_t now) {
    const bool computer = computerRun(db, account);
    if (!db.one("SELECT 1 FROM farm_plot WHERE account_id = ?", {account})) {
        for (int p = 1; p <= kPlots; ++p)
            db.run("INSERT INTO farm_plot(account_id, plot) VALUES (?, ?)", {account, std::int64_t{p}});
        if (computer)
            for (int p = 1; p <= kPlots; ++p) {
                // Three plots in a row give three different kinds: for account 7 they are 3, 1 and
                // 2.
                const int kind = static_cast<int>((account + p) % 3) + 1;
                // Plots 1 and 3 ripe, plot 2 an hour or more from ripe.
                const std::int64_t age = p == 2 ? (account % 3) * 3'600'000 : kGrowMs + p * 60'000;
                // The tree is dated back by its age. Plots 1 and 3 come out ripe by one and three
                // minutes; plot 2 is zero, one or two hours old, depending on the account.
                plant(db, account, p, kind, now - age);
            }
    }
    // A player's plots are never planted for him; the rest is for computer-run farms.
    if (!computer) return;
    // An empty plot gets a fresh tree. One planted eight hours ago, so ripe for four, is replaced
    // by a tree of the same kind that is ripe at once, with full yield and no raider, so the farm
    // can be raided again.
    for (const Plot& p : plotsOf(db, account))
        if (p.kind == 0)
            plant(db, account, p.number, static_cast<int>((account + p.number) % 3) + 1, now);
        else if (now - p.plantedMs >= kReplantAfterMs)
            plant(db, account, p.number, p.kind, now - kGrowMs);
}

std::string nameOf(Db& db, std::int64_t account) {
    auto r = db.one("SELECT name FROM role WHERE account_id = ?", {account});
    return r ? r->s(0) : "";
}

void logRaid(Db& db, std::int64_t victim, std::int64_t raider, int kind, std::int64_t amount, std::int64_t at) {
    db.run("INSERT INTO farm_raid(victim, raider, kind, amount, at_ms) VALUES (?, ?, ?, ?, ?)",
           {victim, raider, std::int64_t{kind}, amount, wholeSeconds(at)});
}

// A tree of the player left ripe for an hour is raided by the strongest
// computer-run neighbour, once, at that hour.
void neighboursRaid(Db& db, std::int64_t account, std::int64_t now) {
    for (const Plot& p : plotsOf(db, account)) {
        // Skips empty, unripe and already raided trees, and those less than five hours from
        // planting: four to ripen and one of grace. The raider set below is what keeps this to one
        // raid for a tree.
        if (!p.ripe(now) || !p.raider.empty() || now - p.plantedMs < kGrowMs + kNeighbourRaidAfterMs) continue;
        // Strongest here means the highest max_map, not team power.
        auto raider = db.one(
            "SELECT role.account_id, role.name FROM role WHERE seeded = 1 AND account_id != ? AND NOT EXISTS "
            "(SELECT 1 FROM credential WHERE credential.account_id = role.account_id) ORDER BY max_map DESC LIMIT 1",
            {account});
        // The query is the same for each plot, so without a neighbour now the other plots would
        // find none either.
        if (!raider) return;
        // At least 1, so small yields lose something too: a yield of 3 divided by 4 would round to
        // 0.
        const std::int64_t amount = std::max<std::int64_t>(1, p.yield / kRaidShareDivisor);
        db.run("UPDATE farm_plot SET yield = yield - ?, raider = ? WHERE account_id = ? AND plot = ?",
               {amount, raider->s(1), account, std::int64_t{p.number}});
        // Dated at the hour the raid fell due, not at the visit that brought it about, so the log
        // reads as if it happened meanwhile.
        logRaid(db, account, raider->i(0), p.kind, amount, p.plantedMs + kGrowMs + kNeighbourRaidAfterMs);
    }
}

// An empty plot still gets its block, with zero counts and empty stamps. The raided flag goes to
// everyone, but the raider's name follows only with withRaider and only for a raided tree, so
// blocks differ in length.
void writePlots(ActionContext& c, const std::vector<Plot>& plots, bool withRaider) {
    c.out.i32(static_cast<std::int32_t>(plots.size()));
    for (const Plot& p : plots) {
        const bool planted = p.kind != 0;
        const auto count = static_cast<std::int32_t>(role::clampCounter(planted ? p.yield : 0));
        const bool raided = planted && !p.raider.empty();
        c.out.begin()
            .i32(p.number)
            .i32(kSoilLevel)
            .i32(p.kind)
            .i32(count)
            .i32(raided ? 1 : 0)
            .i32(count)
            .text(planted ? calendar::stamp(p.plantedMs) : "")
            .text(planted ? calendar::stamp(p.plantedMs + kGrowMs) : "");
        if (withRaider && raided) c.out.text(p.raider);
        c.out.end();
    }
}

// Writes the whole reply of the own farm: targets, raid log, plots and the server's time, in that
// order. It reads the plots anew, so it must run after any planting or harvest.
void writeOwnFarm(ActionContext& c) {
    const std::int64_t acc = c.session.account;
    const std::int64_t now = c.clock.nowMs();
    // The farms that may be raided: those with a ripe tree untouched first.
    const auto targets = c.db.query(
        "SELECT role.account_id, role.template, role.name, "
        "EXISTS (SELECT 1 FROM farm_plot f WHERE f.account_id = role.account_id AND f.kind != 0 AND f.raider = '' "
        "AND f.planted_ms <= ?) AS ripe FROM role WHERE role.account_id != ? "
        "ORDER BY ripe DESC, role.account_id LIMIT ?",
        {now - kGrowMs, acc, std::int64_t{kTargets}});
    // Four lists in step: the same position in each belongs to the same farm.
    std::vector<std::string> ids, roles, powers, names;
    for (const Row& t : targets) {
        ids.push_back(std::to_string(t.i(0)));
        roles.push_back(std::to_string(t.i(1)));
        powers.push_back(std::to_string(role::teamPower(c.db, t.i(0), c.config.tablesDir)));
        names.push_back(t.s(2));
    }
    // Puts "=" between entries only, unlike the raid log below, which also ends with one.
    const auto joined = [](const std::vector<std::string>& v) {
        std::string s;
        for (std::size_t i = 0; i < v.size(); ++i) s += (i ? "=" : "") + v[i];
        return s;
    };
    c.out.text(joined(ids)).text(joined(roles)).text(joined(powers)).text(joined(names));

    // The raids suffered, newest first, each entry closed by "=".
    std::string log;
    // The power sent is the raider's power now, not at the time of the raid; the log table doesn't
    // keep it.
    for (const Row& r : c.db.query("SELECT role.name, role.template, farm_raid.raider, kind, amount, at_ms "
                                   "FROM farm_raid JOIN role ON role.account_id = farm_raid.raider "
                                   "WHERE victim = ? ORDER BY at_ms DESC, farm_raid.id DESC LIMIT ?",
                                   {acc, std::int64_t{kLogEntries}}))
        log += r.s(0) + "," + std::to_string(r.i(1)) + "," + std::to_string(r.i(3)) + "," + std::to_string(r.i(4)) +
               "," + std::to_string(role::teamPower(c.db, r.i(2), c.config.tablesDir)) + "," + calendar::stamp(r.i(5)) +
               "=";
    c.out.text(log);
    writePlots(c, plotsOf(c.db, acc), true);
    c.out.text(calendar::stamp(now));
}

// Pays out a harvest or a raid's share by the kind of tree. Other kinds pay nothing.
void credit(Db& db, std::int64_t account, int kind, std::int64_t amount) {
    if (kind == kDiamondTree) {
        role::changeWallet(db, account, {.diamonds = amount});
    } else if (kind == kWoodTree) {
        role::addGoods(db, account, kWood, amount);
    } else if (kind == kExpTree) {
        // Shared out among the deployed partners.
        auto n = db.one("SELECT COUNT(*) FROM partner WHERE account_id = ? AND slot >= 0", {account});
        // Rounded down and the rest dropped: 2000 among three partners gives 666 each. With nobody
        // deployed the share is 0, which also avoids dividing by zero, and the experience is lost.
        const std::int64_t each = n && n->i(0) > 0 ? amount / n->i(0) : 0;
        db.run("UPDATE partner SET exp = MIN(exp + ?, ?) WHERE account_id = ? AND slot >= 0",
               {each, role::kMaxCounter, account});
    }
}

// Returns a copy, so the caller keeps the values from before its own updates. Empty when the farm
// has no such plot.
std::optional<Plot> plotAt(Db& db, std::int64_t account, int number) {
    for (const Plot& p : plotsOf(db, account))
        if (p.number == number) return p;
    return std::nullopt;
}

void ownFarm(ActionContext& c) {
    const std::int64_t acc = c.session.account;
    const std::int64_t now = c.clock.nowMs();
    // Goes first because it creates the plots that everything after it reads.
    tend(c.db, acc, now);
    // Settled before the harvest below: 200 wood left for five hours or more is brought in as 150.
    neighboursRaid(c.db, acc, now);
    const int number = std::atoi(c.request.get("SoilID").c_str());
    // A missing or unreadable SoilID also becomes 0 and means a plain look at the farm.
    if (number != 0) {
        const auto p = plotAt(c.db, acc, number);
        if (!p) {
            c.result = code::kFailed;
            return;
        }
        if (c.request.get("Over") == "true") {
            if (!p->ripe(now)) {
                c.result = code::kFailed;
                return;
            }
            // Pays what was read before the plot is cleared, so a raided tree gives its reduced
            // yield.
            credit(c.db, acc, p->kind, p->yield);
            c.db.run(
                "UPDATE farm_plot SET kind = 0, planted_ms = 0, yield = 0, raider = '' WHERE account_id = ? AND "
                "plot = ?",
                {acc, std::int64_t{number}});
        } else {
            const int kind = std::atoi(c.request.get("Treetype").c_str());
            // A standing tree must be harvested first, and only the three known kinds can be
            // planted.
            if (p->kind != 0 || kind < kDiamondTree || kind > kExpTree) {
                c.result = code::kFailed;
                return;
            }
            plant(c.db, acc, number, kind, now);
        }
    }
    writeOwnFarm(c);
}

void raid(ActionContext& c, std::int64_t owner, int number) {
    const std::int64_t acc = c.session.account;
    const std::int64_t now = c.clock.nowMs();
    const auto p = plotAt(c.db, owner, number);
    // An own tree, a missing plot and an unripe tree all get the same answer, with no fight
    // written.
    if (owner == acc || !p || !p->ripe(now)) {
        c.result = kNoTree;
        return;
    }
    // One raid for each tree, by anyone, until the plot is planted again.
    if (!p->raider.empty()) {
        c.result = kRaidGuarded;
        return;
    }
    const battle::Side attacker = fight::teamOf(c.db, c.config.tablesDir, acc);
    const battle::Side defender = fight::teamOf(c.db, c.config.tablesDir, owner);
    const battle::Outcome outcome = battle::resolve(attacker, defender, fight::seed(c.clock, acc, owner));
    battle::writeBlock(c.out, attacker, defender, outcome);
    // A lost fight ends the reply after the battle block. It costs no rewarded raid and leaves the
    // tree unmarked, so it can be tried again.
    if (!outcome.playerWon) return;

    const int today = calendar::day(now);
    auto d = c.db.one("SELECT day, raids FROM farm_day WHERE account_id = ?", {acc});
    // A count stored on another day is taken as 0; the row itself is reset only by the next
    // rewarded raid.
    const std::int64_t raids = d && d->i(0) == today ? d->i(1) : 0;
    // From the eleventh win of the day the fight is still shown but pays 0, and the tree stays
    // whole and open to others.
    if (raids >= kRewardedRaidsADay) {
        c.out.i32(0);
        c.result = kRaidNoReward;
        return;
    }
    const std::int64_t amount = std::max<std::int64_t>(1, p->yield / kRaidShareDivisor);
    c.out.i32(static_cast<std::int32_t>(role::clampCounter(amount)));
    c.db.run("UPDATE farm_plot SET yield = yield - ?, raider = ? WHERE account_id = ? AND plot = ?",
             {amount, nameOf(c.db, acc), owner, std::int64_t{number}});
    // In an upsert the right-hand sides see the row as it was, so the CASE compares the stored day
    // although day is set in the same statement. A row from yesterday with 7 raids becomes 1.
    c.db.run(
        "INSERT INTO farm_day(account_id, day, raids) VALUES (?, ?, 1) ON CONFLICT(account_id) DO UPDATE SET "
        "raids = CASE WHEN day = excluded.day THEN raids + 1 ELSE 1 END, day = excluded.day",
        {acc, std::int64_t{today}});
    credit(c.db, acc, p->kind, amount);
    logRaid(c.db, owner, acc, p->kind, amount, now);
}

void otherFarm(ActionContext& c) {
    const std::int64_t owner = std::atoll(c.request.get("DrUserID").c_str());
    const std::int64_t now = c.clock.nowMs();
    if (owner <= 0 || !c.db.one("SELECT 1 FROM role WHERE account_id = ?", {owner})) {
        c.result = code::kFailed;
        return;
    }
    // Also gives a farm never seen before its plots, and brings computer-run trees up to date
    // before they are shown or raided.
    tend(c.db, owner, now);
    // The mere presence of SoilID makes this a raid; without it the farm is only visited.
    if (c.request.has("SoilID")) {
        raid(c, owner, std::atoi(c.request.get("SoilID").c_str()));
        return;
    }
    // Neighbours' raids are settled only when the owner looks, here as in ownFarm; a visitor
    // doesn't set them off.
    if (owner == c.session.account) neighboursRaid(c.db, owner, now);
    c.out.text(calendar::stamp(now));
    writePlots(c, plotsOf(c.db, owner), false);
}
// The farm's set-up after a role creation: the new player's empty plots, so
// that the farm exists before it is first visited. The reply carries nothing.
void setUpFarm(ActionContext& c) {
    if (!c.db.one("SELECT 1 FROM role WHERE account_id = ?", {c.session.account})) {
        c.result = code::kFailed;
        return;
    }
    // Can be repeated without harm, since tend makes plots only when the account has none.
    tend(c.db, c.session.account, c.clock.nowMs());
}
}  // namespace

void registerFarm(ActionRegistry& r) {
    // The defaults describe an empty plot, which lets tend insert just the account and plot
    // number.
    r.addSchema(R"(CREATE TABLE IF NOT EXISTS farm_plot (
  account_id INTEGER NOT NULL REFERENCES account(id),
  plot INTEGER NOT NULL,
  kind INTEGER NOT NULL DEFAULT 0,
  planted_ms INTEGER NOT NULL DEFAULT 0,
  yield INTEGER NOT NULL DEFAULT 0,
  raider TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (account_id, plot)))");
    r.addSchema(R"(CREATE TABLE IF NOT EXISTS farm_raid (
  id INTEGER PRIMARY KEY,
  victim INTEGER NOT NULL REFERENCES account(id),
  raider INTEGER NOT NULL REFERENCES account(id),
  kind INTEGER NOT NULL,
  amount INTEGER NOT NULL,
  at_ms INTEGER NOT NULL))");
    r.addSchema("CREATE INDEX IF NOT EXISTS farm_raid_victim ON farm_raid(victim)");
    // One row for an account, not for each day; the upsert in raid needs this key for its
    // conflict.
    r.addSchema(R"(CREATE TABLE IF NOT EXISTS farm_day (
  account_id INTEGER PRIMARY KEY REFERENCES account(id),
  day INTEGER NOT NULL,
  raids INTEGER NOT NULL))");
    r.add(2010, setUpFarm);
    r.add(2011, ownFarm);
    r.add(3002, otherFarm);
}

}  // namespace orl::server
