// The numbers make a game: a player who pays nothing, played by a simple bot over
// the server's own rules, reaches the map on which every mode opens. The bot looks
// in a few times a day: it collects the idle income, signs in, recruits with the
// gold and the diamonds the game gives, fields its strongest team, and plays the
// story of its map until a fight is lost, moving on after each boss.
//
// The days to each unlock map are printed; the table in the economy notes is this print.

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "server/ModesFixture.h"
#include "server/features/Roles.h"

using namespace orl::server;
using namespace orl::server::test;

namespace {

// The highest map on which each mode of the mode hub opens.
constexpr int kUnlockMaps[] = {2, 6, 9, 12, 15, 17, 19, 20, 24, 25, 28, 32};
constexpr int kLastUnlockMap = 32;
constexpr int kSessionsADay = 6;
constexpr int kMaxDays = 60;
// A free player gets there within this many days, or the numbers need tuning; and
// not within a couple, or there would be nothing left to play for.
constexpr double kMostDays = 30, kFewestDays = 2;
constexpr int kGoldDrawBase = 1000, kGoldDrawStep = 500;
constexpr int kDiamondDraw = 100;
constexpr int kFightResult = 3001;

struct Partner {
    std::int64_t id = 0;
    int templateId = 0, level = 0;
    bool deployed = false;
    std::int64_t power() const { return (templateId / 100) * 50LL + level * 10LL; }
};

struct Economy : ModesFixture {
    std::vector<Partner> partners() {
        std::vector<Partner> out;
        for (const Row& r :
             world.db().query("SELECT id, template, level, slot FROM partner WHERE account_id = ?", {me()}))
            out.push_back({r.i(0), static_cast<int>(r.i(1)), static_cast<int>(r.i(2)), r.i(3) >= 0});
        return out;
    }
    std::string tasks() { return world.db().one("SELECT tasks FROM role WHERE account_id = ?", {me()})->s(0); }
    int drawsToday() {
        auto r = world.db().one("SELECT gold_draws FROM tavern WHERE account_id = ?", {me()});
        return r ? static_cast<int>(r->i(0)) : 0;
    }

    // Draws while the free money lasts: gold singles at their rising price, then diamond singles.
    void recruit() {
        for (int guard = 0; guard < 50; ++guard) {
            if (column("gold") >= kGoldDrawBase + kGoldDrawStep * drawsToday()) {
                if (ask(2007, {{"coin", "1"}, {"gold", "0"}}).result != 0) return;
            } else if (column("diamonds") >= kDiamondDraw) {
                if (ask(2007, {{"coin", "0"}, {"gold", "1"}}).result != 0) return;
            } else {
                return;
            }
        }
    }

    // Fills the team with the strongest partners, swapping out the weakest.
    void fieldBestTeam() {
        auto deployed = [&](std::int64_t id) {
            for (const Partner& p : partners())
                if (p.id == id) return p.deployed;
            return false;
        };
        for (int guard = 0; guard < 80; ++guard) {
            const auto all = partners();
            const Partner* best = nullptr;
            const Partner* weakest = nullptr;
            for (const Partner& p : all) {
                if (!p.deployed && (!best || p.power() > best->power())) best = &p;
                if (p.deployed && (!weakest || p.power() < weakest->power())) weakest = &p;
            }
            if (!best) return;
            ask(2001, {{"UserRoleID", std::to_string(best->id)}});
            if (deployed(best->id)) continue;
            // The team is full: the weakest makes way when the rested one is stronger.
            if (!weakest || weakest->power() >= best->power()) return;
            ask(2001, {{"UserRoleID", std::to_string(weakest->id)}});
            ask(2001, {{"UserRoleID", std::to_string(best->id)}});
            if (!deployed(best->id)) return;
        }
    }

    // Plays the open story entries of the map until a fight is lost; after a boss, moves on.
    void playStory() {
        for (int guard = 0; guard < 200; ++guard) {
            if (column("max_map") > column("map")) {
                ask(1010, {{"MapID", std::to_string(column("max_map"))}});
                continue;
            }
            const std::string open = tasks();
            const std::string task = open.substr(0, open.find(','));
            if (task.empty()) return;
            const std::int64_t maxMap = column("max_map");
            Parsed p = ask(3001, {{"TaskID", task}});
            if (p.result == kFightResult && tasks() == open && column("max_map") == maxMap) return;  // lost
            if (p.result != kFightResult && p.result != 3000) return;
        }
    }

    void visit() {
        ask(1008);  // the income of the time away, and the levels it brought
        ask(2016, {{"SignI", "1"}});
        recruit();
        fieldBestTeam();
        playStory();
    }
};

}  // namespace

TEST_F(Economy, AFreePlayerReachesEveryModesUnlockMap) {
    std::map<int, double> reached;
    constexpr std::int64_t kGapMs = 24 * kHourMs / kSessionsADay;
    int sessions = 0;
    for (; sessions < kMaxDays * kSessionsADay && column("max_map") < kLastUnlockMap; ++sessions) {
        clock.advance(kGapMs);
        visit();
        const double day = static_cast<double>(sessions + 1) / kSessionsADay;
        for (int m : kUnlockMaps)
            if (column("max_map") >= m && !reached.count(m)) reached[m] = day;
    }
    std::printf("economy: a free player, %d visits a day; power %lld, %zu partners\n", kSessionsADay,
                static_cast<long long>(role::teamPower(world.db(), me(), world.config().tablesDir)), partners().size());
    std::printf("| unlock map | day |\n|---|---|\n");
    for (int m : kUnlockMaps) {
        if (reached.count(m))
            std::printf("| %d | %.1f |\n", m, reached[m]);
        else
            std::printf("| %d | not within %d days |\n", m, kMaxDays);
    }
    ASSERT_TRUE(reached.count(kLastUnlockMap)) << "map " << column("max_map") << " after " << kMaxDays << " days";
    EXPECT_LE(reached[kLastUnlockMap], kMostDays);
    EXPECT_GE(reached[kLastUnlockMap], kFewestDays);
}
