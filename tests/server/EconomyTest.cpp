// The numbers make a game: a player who pays nothing, played by a simple bot over
// the server's own rules, reaches the map on which every mode opens. The bot looks
// in a few times a day: it collects the idle income, signs in, recruits with the
// gold and the diamonds the game gives, fields its strongest team, swipes the
// school's free gloves once the school is open, and plays the story of its map
// until a fight is lost, moving on after each boss as soon as its power is above
// what the next map asks (the map chooser lets no weaker team in).
//
// The days to each unlock map are printed; the table in the economy notes is this print.
// A second bot plays a new player's first hour, looking in every minute.

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "server/ModesFixture.h"
#include "server/features/Roles.h"
#include "server/features/Story.h"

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
constexpr int kSchoolMap = 9;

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

    std::int64_t power() { return role::teamPower(world.db(), me(), world.config().tablesDir); }

    // The school's free gloves, all of them, once the school is open.
    void swipeSchool() {
        for (int guard = 0; guard < 50 && column("max_map") >= kSchoolMap; ++guard)
            if (ask(3051, {{"IsLottery", "1"}}).result != 0) return;
    }

    // The last fight lost: on which map, against what, and the two sides' powers.
    struct Loss {
        int map = 0;
        bool boss = false;
        std::int64_t power = 0, foe = 0;
    };
    Loss lastLoss;

    // Plays the open story entries of the map until a fight is lost, at most so
    // many; after a boss, moves on when the team's power is above the new map's
    // requirement.
    void playStory(int entries = 200) {
        lastLoss = {};
        for (int played = 0; played < entries;) {
            const std::int64_t maxMap = column("max_map");
            if (maxMap > column("map")) {
                if (power() <= story::requiredPower(world.config().tablesDir, static_cast<int>(maxMap))) return;
                ask(1010, {{"MapID", std::to_string(maxMap)}});
                continue;
            }
            const std::string open = tasks();
            const std::string task = open.substr(0, open.find(','));
            if (task.empty()) return;
            ++played;
            Parsed p = ask(3001, {{"TaskID", task}});
            if (p.result == kFightResult && tasks() == open && column("max_map") == maxMap) {
                lastLoss.map = static_cast<int>(maxMap);
                lastLoss.boss = story::slotOf(std::stoi(task)) == story::kBossSlot;
                p.text();  // the player's side: ids, power, life and four stats; then the foe's
                lastLoss.power = p.i32();
                for (int k = 0; k < 5; ++k) p.i32();
                p.text();
                lastLoss.foe = p.i32();
                return;
            }
            if (p.result != kFightResult && p.result != 3000) return;
        }
    }

    void visit(int entries = 200) {
        ask(1008);  // the income of the time away, and the levels it brought
        ask(2016, {{"SignI", "1"}});
        swipeSchool();
        recruit();
        fieldBestTeam();
        playStory(entries);
    }

    // Another new player in the same world; the fixture's calls act for the one in hand.
    struct Player {
        Session session;
        std::int64_t account = 0;
    };
    Player newPlayer(int n) {
        Player p;
        test::logIn(world, p.session, "device-" + std::to_string(n), "新人" + std::to_string(n));
        p.account = p.session.account;
        return p;
    }
    void actAs(Player& p) {
        std::swap(session, p.session);
        std::swap(account, p.account);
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

// The first hour of new players who look in every minute: the tutorial (the story
// of map 1, a tree planted, a gold recruit deployed, on to map 2), then the income
// and its levels, the school, the tavern while the money lasts, the strongest team
// and the story, two entries a minute (a story, its fight and the result take about
// half a minute). Their first lost fight comes once the school is open, one of the
// ways the loss screen shows, and none waits long for a win.
TEST_F(Economy, ANewPlayersFirstHourWalksToTheSchoolBeforeAFightIsLost) {
    constexpr std::int64_t kMinuteMs = 60'000;
    constexpr int kPlayers = 6, kMinutes = 60, kLongestWait = 20, kEntriesAMinute = 2, kTutorialMinutes = 5;
    struct Hour {
        Player player;
        int lastWin = kTutorialMinutes, longestWait = 0, firstLossMinute = 0;
        Loss firstLoss;
        std::string road;  // the minute each map was reached
    };
    std::vector<Hour> hours;
    for (int n = 0; n < kPlayers; ++n) {
        hours.push_back({n == 0 ? Player{session, account} : newPlayer(n)});
        Hour& h = hours.back();
        actAs(h.player);
        ask(2010);
        for (const char* task : {"28", "29", "30"}) ask(3001, {{"TaskID", task}});
        ask(2011, {{"SoilID", "1"}, {"Treetype", "1"}});
        ask(2007, {{"coin", "1"}, {"gold", "0"}});
        fieldBestTeam();
        ask(1010, {{"MapID", "2"}});
        actAs(h.player);
    }
    clock.advance(kTutorialMinutes * kMinuteMs);
    for (int minute = kTutorialMinutes + 1; minute <= kMinutes; ++minute) {
        clock.advance(kMinuteMs);
        for (Hour& h : hours) {
            actAs(h.player);
            const std::string before = tasks();
            const std::int64_t maxMap = column("max_map");
            visit(kEntriesAMinute);
            if (column("max_map") != maxMap)
                h.road += " " + std::to_string(column("max_map")) + "@" + std::to_string(minute);
            if (tasks() != before || column("max_map") != maxMap) {
                h.longestWait = std::max(h.longestWait, minute - h.lastWin);
                h.lastWin = minute;
            }
            if (lastLoss.map && !h.firstLossMinute) {
                h.firstLossMinute = minute;
                h.firstLoss = lastLoss;
            }
            actAs(h.player);
        }
    }
    for (std::size_t n = 0; n < hours.size(); ++n) {
        Hour& h = hours[n];
        h.longestWait = std::max(h.longestWait, kMinutes - h.lastWin);
        actAs(h.player);
        std::printf(
            "first hour %zu: map %lld, power %lld, %zu partners; first loss minute %d on map %d (%s, %lld against "
            "%lld); longest wait %d minutes; map@minute%s\n",
            n, static_cast<long long>(column("max_map")), static_cast<long long>(power()), partners().size(),
            h.firstLossMinute, h.firstLoss.map, h.firstLoss.boss ? "boss" : "fight",
            static_cast<long long>(h.firstLoss.power), static_cast<long long>(h.firstLoss.foe), h.longestWait,
            h.road.c_str());
        EXPECT_TRUE(h.firstLossMinute == 0 || h.firstLoss.map >= kSchoolMap)
            << "player " << n << " lost on map " << h.firstLoss.map << ", before the school opened";
        EXPECT_LE(h.longestWait, kLongestWait) << "player " << n;
        actAs(h.player);
    }
}
