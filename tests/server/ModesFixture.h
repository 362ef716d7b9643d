#pragma once
// A world with its seeded players and one new player logged in, for the tests of
// the side modes.

#include "ServerFixture.h"
#include "server/features/Fights.h"
#include "server/features/Seed.h"

namespace orl::server::test {

struct ModesFixture : ServerFixture {
    static constexpr int kMorning = 9;
    static constexpr std::int64_t kHourMs = 3'600'000;
    std::int64_t account = 0;

    void SetUp() override {
        seedWorld(world, "");
        ASSERT_NO_FATAL_FAILURE(logIn());
        account = session.account;
    }
    // Mornings: the ladder's nightly prize is no surprise in a test. Called
    // before the world is seeded, so that all its days begin alike.
    void startInTheMorning() {
        while (calendar::hour(clock.nowMs()) != kMorning) clock.advance(kHourMs);
    }
    std::int64_t me() const { return account; }
    std::int64_t column(const char* name) {
        return world.db().one(std::string("SELECT ") + name + " FROM role WHERE account_id = ?", {account})->i(0);
    }
    void set(const std::string& assignments) {
        world.db().run("UPDATE role SET " + assignments + " WHERE account_id = ?", {account});
    }
    // Makes the player's team win every fight against the seeded players.
    void strongTeam() { world.db().run("UPDATE partner SET level = 5000 WHERE account_id = ?", {account}); }
    void weakTeam() { world.db().run("UPDATE partner SET level = 1, template = 101 WHERE account_id = ?", {account}); }
};

}  // namespace orl::server::test
