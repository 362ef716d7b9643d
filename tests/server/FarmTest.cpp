// The farm's actions against the real rules: planting, ripening by the server's
// clock, harvests, visits, raids and the raids suffered.
#include <gtest/gtest.h>

#include "ModesFixture.h"
#include "server/features/Roles.h"

using namespace orl::server;
using namespace orl::server::test;

namespace {
// Plants and harvests through action 2011, visits and raids through 3002, and reads the replies
// back field by field. own() and visit() share plots() for the tree records and then check that
// nothing is left over, so a change in the wire layout tends to fail there. The tests move time
// with clock.advance(), in milliseconds, and check gains in the role's diamonds or the bag.
struct Plot {
    std::int32_t id = 0, kind = 0, count = 0, raided = 0, harvest = 0;
    std::string planted, ripe, raider;
};

// The flag picks between two layouts: the own farm's record ends with the raider's name when the
// plot was raided, a visit's record does not. A wrong flag would shift the reads after the first
// raided plot.
std::vector<Plot> plots(Parsed& p, bool withRaider) {
    std::vector<Plot> out;
    const std::int32_t n = p.i32();
    for (std::int32_t k = 0; k < n; ++k) {
        p.i32();  // the record's length
        Plot plot;
        plot.id = p.i32();
        p.i32();
        plot.kind = p.i32();
        plot.count = p.i32();
        plot.raided = p.i32();
        plot.harvest = p.i32();
        plot.planted = p.text();
        plot.ripe = p.text();
        if (withRaider && plot.raided) plot.raider = p.text();
        out.push_back(plot);
    }
    return out;
}

struct OwnFarm {
    std::string ids, roles, powers, names, log, now;
    std::vector<Plot> plots;
};

struct Farm : ModesFixture {
    void SetUp() override {
        startInTheMorning();
        ModesFixture::SetUp();
    }
    // Plot 0 just looks at the farm; a plot with Treetype plants, one with Over harvests. On a
    // refusal no fields are read and the farm comes back empty.
    OwnFarm own(const Keys& keys = {{"SoilID", "0"}}, std::int32_t expect = 0) {
        Parsed p = ask(2011, keys);
        EXPECT_EQ(p.result, expect);
        OwnFarm f;
        if (p.result != 0) return f;
        f.ids = p.text(), f.roles = p.text(), f.powers = p.text(), f.names = p.text(), f.log = p.text();
        f.plots = plots(p, true);
        f.now = p.text();
        EXPECT_TRUE(p.done());
        return f;
    }
    // Without a SoilID the action only shows the farm; the raid tests add one to the same action.
    std::vector<Plot> visit(std::int64_t owner) {
        Parsed p = ask(3002, {{"DrUserID", std::to_string(owner)}});
        EXPECT_EQ(p.result, 0);
        p.text();
        auto out = plots(p, false);
        EXPECT_TRUE(p.done());
        return out;
    }
    // A computer-run neighbour with a ripe tree on plot 1.
    std::int64_t neighbour() {
        // The order makes repeated calls pick the same farm, so visits before and after a raid can
        // be compared.
        return world.db().one("SELECT account_id FROM role WHERE seeded = 1 ORDER BY account_id LIMIT 1")->i(0);
    }
};
}  // namespace

TEST_F(Farm, ATreeRipensAfterFourHoursOfServerTimeAndItsHarvestIsCreditedOnce) {
    OwnFarm f = own();
    ASSERT_EQ(f.plots.size(), 3u);
    for (const Plot& p : f.plots) EXPECT_EQ(p.kind, 0);

    f = own({{"SoilID", "1"}, {"Treetype", "1"}});
    EXPECT_EQ(f.plots[0].kind, 1);
    EXPECT_EQ(f.plots[0].harvest, 16);
    EXPECT_EQ(f.plots[0].planted, f.now);
    own({{"SoilID", "1"}, {"Treetype", "2"}}, 10000);  // taken
    own({{"SoilID", "2"}, {"Treetype", "4"}}, 10000);  // no such tree
    own({{"SoilID", "7"}, {"Treetype", "1"}}, 10000);  // no such plot

    const std::int64_t diamonds = column("diamonds");
    // 14,399 s is one second under four hours (14,400 s), so this step and the next try both sides
    // of the limit.
    clock.advance(14'399'000);
    own({{"SoilID", "1"}, {"Over", "true"}}, 10000);  // a second short
    clock.advance(1000);
    f = own({{"SoilID", "1"}, {"Over", "true"}});
    EXPECT_EQ(column("diamonds"), diamonds + 16);
    EXPECT_EQ(f.plots[0].kind, 0);
    own({{"SoilID", "1"}, {"Over", "true"}}, 10000);  // nothing left to take
    EXPECT_EQ(column("diamonds"), diamonds + 16);

    own({{"SoilID", "2"}, {"Treetype", "2"}});
    // Exactly four hours is enough, and harvesting at once brings the full 200, before a neighbour
    // has taken a share.
    clock.advance(14'400'000);
    own({{"SoilID", "2"}, {"Over", "true"}});
    EXPECT_EQ(role::bagCount(world.db(), me(), 1618), 200);
}

TEST_F(Farm, TargetsLeaveOutThePlayerAndSeededFarmsAreRipeAndShowTheirCounts) {
    const OwnFarm f = own();
    EXPECT_FALSE(f.ids.empty());
    EXPECT_NE(f.ids.back(), '=');
    // Both strings are wrapped in '=' so that only a whole id matches: 12 is not found in =112=.
    for (const std::string& id : {std::to_string(me())})
        EXPECT_EQ(("=" + f.ids + "=").find("=" + id + "="), std::string::npos);
    EXPECT_EQ(f.names.find("远行者"), std::string::npos);
    EXPECT_TRUE(f.log.empty());

    const auto theirs = visit(neighbour());
    ASSERT_EQ(theirs.size(), 3u);
    EXPECT_NE(theirs[0].kind, 0);
    EXPECT_GT(theirs[0].count, 0);
    // A visit to the own farm gives the harvest counts as its tree counts.
    own({{"SoilID", "3"}, {"Treetype", "2"}});
    EXPECT_EQ(visit(me())[2].count, 200);
}

TEST_F(Farm, AWonRaidTakesAQuarterOnceAndTheFarmIsThenGuarded) {
    strongTeam();
    const std::int64_t owner = neighbour();
    const Plot before = visit(owner)[0];
    const std::string id = std::to_string(owner);
    const std::int64_t diamonds = column("diamonds");
    const std::int64_t wood = role::bagCount(world.db(), me(), 1618);

    Parsed p = ask(3002, {{"DrUserID", id}, {"SoilID", "1"}});
    ASSERT_EQ(p.result, 0);
    ASSERT_TRUE(p.battle());
    const std::int32_t amount = p.i32();
    EXPECT_TRUE(p.done());
    // Whole division, but at least one: a count of 18 gives 4, a count of 3 gives 1 and not 0.
    EXPECT_EQ(amount, std::max(1, before.count / 4));
    if (before.kind == 1) {
        EXPECT_EQ(column("diamonds"), diamonds + amount);
    }
    if (before.kind == 2) {
        EXPECT_EQ(role::bagCount(world.db(), me(), 1618), wood + amount);
    }
    const Plot after = visit(owner)[0];
    EXPECT_EQ(after.count, before.count - amount);
    EXPECT_EQ(after.raided, 1);

    EXPECT_EQ(ask(3002, {{"DrUserID", id}, {"SoilID", "1"}}).result, 39981);
    EXPECT_EQ(ask(3002, {{"DrUserID", std::to_string(me())}, {"SoilID", "1"}}).result, 2011);  // own farm
    EXPECT_EQ(ask(3002, {{"DrUserID", "999999"}}).result, 10000);
}

TEST_F(Farm, ALostRaidTakesNothingAndLeavesTheTreeToRaid) {
    weakTeam();
    const std::int64_t owner = neighbour();
    Parsed p = ask(3002, {{"DrUserID", std::to_string(owner)}, {"SoilID", "1"}});
    ASSERT_EQ(p.result, 0);
    EXPECT_FALSE(p.battle());
    // A lost raid's reply ends with the battle; an amount follows only a won one.
    EXPECT_TRUE(p.done());
    EXPECT_EQ(visit(owner)[0].raided, 0);
}

TEST_F(Farm, ATreeLeftRipeIsRaidedByANeighbourAndTheLogNamesIt) {
    own({{"SoilID", "1"}, {"Treetype", "2"}});
    clock.advance(14'400'000 + 3'600'000);
    const OwnFarm f = own();
    EXPECT_EQ(f.plots[0].raided, 1);
    EXPECT_FALSE(f.plots[0].raider.empty());
    // The raid took 200 / 4 = 50, which leaves 150 for the owner's own harvest below.
    EXPECT_EQ(f.plots[0].harvest, 150);
    ASSERT_FALSE(f.log.empty());
    EXPECT_EQ(f.log.back(), '=');
    // The closing '=' is cut off, which leaves a single entry whose text up to the first comma is
    // the raider's name.
    const std::string entry = f.log.substr(0, f.log.size() - 1);
    EXPECT_EQ(entry.substr(0, entry.find(',')), f.plots[0].raider);
    EXPECT_NE(entry.find(",2,50,"), std::string::npos);  // wood, a quarter of 200
    EXPECT_EQ(own().log, f.log);                         // once
    own({{"SoilID", "1"}, {"Over", "true"}});
    EXPECT_EQ(role::bagCount(world.db(), me(), 1618), 150);
}
