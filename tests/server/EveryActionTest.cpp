// Every action the client can send has a rule on the local server: none is
// answered with the unknown-action code, and each reply is well framed.
#include <set>

#include "server/ModesFixture.h"

using namespace orl::server;
using namespace orl::server::test;

namespace {
// One test sends a table of requests through a single session and reads the header of each answer.
// A refusal counts as an answer: only the unknown-action and not-logged-in codes are ruled out, so
// the keys need not be good ones. The rows run in table order against the same world, so what one
// row changes is still there for the next.
constexpr std::int32_t kUnknownAction = 10004;

struct Sent {
    int action;
    Keys keys;
};

struct EveryAction : ModesFixture {};
}  // namespace

TEST_F(EveryAction, TheServerAnswersEachOfTheFortySevenActions) {
    const std::string me = std::to_string(account);
    // A new action needs a row here and a higher count in the size check below.
    const std::vector<Sent> all = {
        // login and session
        {1001, {{"GameID", "1"}}},
        {1002, {{"DeviceID", "445566"}, {"GameType", "1"}, {"RetailID", "0003"}}},
        {1004, {{"Pid", "nobody"}, {"DeviceID", "nothing"}, {"RetailID", "0003"}}},
        {1005, {{"Pid", "nobody"}, {"UserName", "第二个"}, {"Role", "401"}}},
        {1008, {{"UserId", me}, {"SID", session.sid}}},
        // partners
        {2000, {{"UserroleID", "0"}, {"ItemID", "0"}}},
        {2001, {{"UserRoleID", "0"}}},
        {2002, {{"UserRoleID", "0"}}},
        {2003, {{"UserRoleID", "0"}, {"ReplacePostion", "1"}}},
        {2004, {{"UserRoleID", "0"}}},
        {2005, {{"Equipinfo", "1"}, {"UserRoleID", "0"}}},
        {2023, {{"UserRoleID", "0"}, {"UserRoleID1", "0"}}},
        // expedition and mission
        {1010, {{"MapID", "1"}}},
        {3001, {{"TaskID", "28"}}},
        {2019, {}},
        // side modes
        {2012, {}},
        {2013, {}},
        {2015, {}},
        {3003, {}},
        {2010, {}},
        {2011, {}},
        {3002, {{"DrUserID", me}}},
        {2018, {{"ranking", "ZL"}}},
        {2020, {}},
        {3051, {{"IsLottery", "0"}}},
        // recruitment, shop, bag, workshops
        {2007, {{"coin", "0"}, {"gold", "0"}}},
        {2008, {}},
        {2017, {}},
        {2030, {}},
        {2031, {{"options", "0"}}},
        {3053, {}},
        // guild
        {2101, {{"CJ", "0"}}},
        {2102, {}},
        {2103, {}},
        {2104, {}},
        {2106, {}},
        // services
        {2016, {}},
        {9001, {{"chatType", "1"}, {"content", "你好"}}},
        {9003, {{"Chattype", "1"}}},
        {9005, {}},
        {9101, {{"Gift", "NOSUCHCODE"}}},
        {9102, {}},
        {9997, {{"Recharge", "6"}}},
        // account refresh, events, grants
        {2120, {}},
        {2998, {}},
        {2999, {{"RewID", "1"}}},
        {10000, {{"Userid", me}, {"VipLv", "0"}}},
    };
    ASSERT_EQ(all.size(), 47u);
    std::set<int> ids;
    for (const Sent& s : all) {
        ids.insert(s.action);
        auto reply = world.process(session, payload(s.action, s.keys));
        ASSERT_TRUE(reply) << s.action;
        // The reads below reach byte 23, the action being four bytes from offset 20, so a shorter
        // reply has to stop the test first.
        ASSERT_GE(reply->size(), 28u) << s.action;
        // The first number counts the bytes after itself: a reply of 28 bytes carries 24 there.
        EXPECT_EQ(le(*reply, 0) + 4, static_cast<std::int32_t>(reply->size())) << s.action;
        EXPECT_EQ(le(*reply, 20), s.action);
        EXPECT_NE(le(*reply, 8), kUnknownAction) << s.action;
        // The login rows share this session, so one that dropped the login would show here in the
        // rows after it.
        EXPECT_NE(le(*reply, 8), code::kNotLoggedIn) << s.action;
    }
    // The set drops repeats: one action listed twice would leave 46 ids against 47 rows.
    EXPECT_EQ(ids.size(), all.size());  // no action twice
}
