// The dragon valley's rules (2013): attempts to the VIP cap that come back one
// an hour, the fight that takes one and pays one kind of goods, the re-roll.
#include "server/ModesFixture.h"
#include "server/features/Battle.h"
#include "server/features/Roles.h"

using namespace orl::server;
using namespace orl::server::test;

namespace {
struct ValleyState {
    std::int32_t attempts = 0, power = 0, miss = 0, cost = 0;
    std::string role;
};

struct Valley : ModesFixture {
    // The getters move through the reply, so the fields must be read in the order sent. Five
    // numbers between power and miss are skipped unchecked.
    static ValleyState read(Parsed& p) {
        ValleyState v;
        v.attempts = p.i32();
        v.role = p.text();
        v.power = p.i32();
        for (int k = 0; k < 5; ++k) p.i32();
        v.miss = p.i32();
        v.cost = p.i32();
        return v;
    }
    // Expects the reply to end after the state, so a fight, which appends more, goes through ask()
    // and read() instead.
    ValleyState look(const Keys& keys = {}) {
        Parsed p = ask(2013, keys);
        ValleyState v = read(p);
        EXPECT_TRUE(p.done());
        return v;
    }
};
}  // namespace

TEST_F(Valley, AFightTakesAnAttemptThatComesBackAnHourLater) {
    ValleyState v = look();
    EXPECT_EQ(v.attempts, 3);  // VIP 0
    EXPECT_EQ(v.role.back(), ',');
    world.db().run("UPDATE valley SET guard_power = 10 WHERE account_id = ?", {account});  // a weak guard
    Parsed p = ask(2013, {{"IsBattle", "true"}});
    ASSERT_EQ(p.result, 0);
    EXPECT_EQ(read(p).attempts, 2);
    // The player's side only, then the steps and the flag.
    p.text();
    for (int k = 0; k < 6; ++k) p.i32();
    const std::int32_t steps = p.i32();
    // Each step is jumped over by the size le() reads at its start, leaving p.at on the win flag
    // without decoding the fight.
    for (std::int32_t s = 0; s < steps; ++s) p.at += static_cast<std::size_t>(le(p.body, p.at));
    ASSERT_EQ(p.u8(), 1);
    const std::int32_t soul = p.i32(), wood = p.i32(), gems = p.i32();
    EXPECT_TRUE(p.done());
    // Each comparison counts as 0 or 1, so a sum of 1 means exactly one kind was paid.
    EXPECT_EQ((soul != 0) + (wood != 0) + (gems != 0), 1);
    EXPECT_EQ(role::bagCount(world.db(), account, 1602), soul);
    EXPECT_EQ(role::bagCount(world.db(), account, 1618), wood);
    EXPECT_EQ(role::bagCount(world.db(), account, 1608), gems);

    clock.advance(1'800'000);
    // Half of the 3,600,000 ms hour has passed, shown as 1800 seconds; the second half brings the
    // count from 2 back to 3.
    EXPECT_EQ(look().miss, 1800);
    clock.advance(1'800'000);
    v = look();
    EXPECT_EQ(v.attempts, 3);
    EXPECT_EQ(v.miss, 0);
}

TEST_F(Valley, NoAttemptLeftRefusesAndTheCapFollowsTheVip) {
    look();
    // An hour is counted from regen_ms, so it is set to now along with the empty count.
    world.db().run("UPDATE valley SET attempts = 0, regen_ms = ?", {clock.nowMs()});
    EXPECT_EQ(ask(2013, {{"IsBattle", "true"}}).result, 10000);
    EXPECT_EQ(look().attempts, 0);
    set("vip = 7");
    clock.advance(9 * 3'600'000LL);
    // Nine hours would give nine attempts from zero, but VIP 7 stops at eight.
    EXPECT_EQ(look().attempts, 8);
}

TEST_F(Valley, AReRollChargesItsPriceForANewGuard) {
    set("diamonds = 30");
    const ValleyState before = look();
    const auto book = battle::SkillBook::load(ORL_CONTENT_DIR "/xml");
    // stoi stops at the comma that ends the role text, leaving the bare number to look up.
    EXPECT_TRUE(book.has(std::stoi(before.role))) << before.role;
    const ValleyState after = look({{"Refresh", "1"}});
    // The price charged is the one shown before the re-roll, not the one in the new state.
    EXPECT_EQ(column("diamonds"), 30 - before.cost);
    EXPECT_EQ(after.attempts, before.attempts);
    set("diamonds = 5");
    EXPECT_EQ(ask(2013, {{"Refresh", "1"}}).result, 10000);
    EXPECT_EQ(column("diamonds"), 5);
}
