/*
 * Publishes each test's own player model through GameConst and withdraws it afterwards, so code
 * that goes through the registry reaches this model.
 */
#pragma once
// A loop on a virtual clock and a fresh player model, with the registry cleared.

#include <gtest/gtest.h>

#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "platform/core/Clock.h"
#include "platform/core/Loop.h"

namespace orl::game::testing {

struct ModelFixture : ::testing::Test {
    VirtualClock clock;
    // Built on a reference to clock, so it must be declared after it.
    Loop loop{clock};
    SocketData model;

    ModelFixture() { GameConst::socketData = model.handle<SocketData>(); }
    ~ModelFixture() override {
        GameConst::socketData.reset();
        GameConst::talkingArr.clear();
    }

    void advance(double ms) {
        clock.advance(ms);
        loop.runFor(ms);
    }
};

// The one map argument fills both the current and the highest map.
inline LoginSummary summary(std::int32_t gold, std::int32_t diamonds, std::int32_t power, std::int32_t map,
                            std::int32_t rate) {
    LoginSummary s;
    s.userName = "队伍";
    s.GameCoin = gold;
    s.usegold = diamonds;
    s.rolezhanli = power;
    s.UserMapID = map;
    s.MapMax = map;
    s.MapGameCoin = rate;
    return s;
}

}  // namespace orl::game::testing
