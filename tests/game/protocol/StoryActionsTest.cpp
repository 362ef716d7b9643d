// The story entry's result codes: which completion the story dialog hears,
// which notice shows, and when the handler opens the playback itself.
#include "game/protocol/SocketFixture.h"

using namespace orl::game;
using namespace orl::game::test;

namespace {
// A fight the player wins in one step, with the seven reward fields after it.
void wonFight(ReplyBuilder& b) {
    b.text("101,205,").i32(900).i32(5000).i32(10).i32(20).i32(30).i32(40);
    b.text("301,").i32(800).i32(4000).i32(11).i32(21).i32(31).i32(41);
    b.i32(1);
    b.record([](ReplyBuilder& r) { r.text("Role1").i32(4000).i32(0).i32(0).i32(0).i32(1); });
    b.u8(1).i32(500).i32(1605).i32(10).i32(0).i32(0).i32(0).i32(0);
}
}  // namespace

TEST_F(SocketFixture, TheStoryEntryAnswersByItsResultCode) {
    struct Case {
        std::int32_t result;
        std::vector<bool> completions;
        const char* notice;  // null: none
        bool playback;
    };
    const Case cases[] = {
        {10000, {}, nullptr, false},  // not open: the dialog stays
        {10001, {false}, "背包不足，请先清空背包再进行剧情", false},
        {3000, {true}, nullptr, false},  // a story without a fight
        {0, {true}, nullptr, false},     // a code the table does not name
        {3001, {true}, nullptr, true},
        {2999, {true}, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        restart();
        main.notices.clear();
        main.playbacks.clear();
        std::vector<bool> heard;
        s().send_Action3001(29, [&](bool ok) { heard.push_back(ok); });
        ReplyBuilder b(3001);
        b.result(c.result);
        if (c.playback) wonFight(b);
        reply(b);
        EXPECT_EQ(heard, c.completions);
        EXPECT_EQ(main.notices, c.notice ? std::vector<std::string>{c.notice} : std::vector<std::string>{});
        EXPECT_EQ(main.playbacks, c.playback ? std::vector<int>{0} : std::vector<int>{});
        EXPECT_FALSE(s().needResend());
        if (c.playback) {
            EXPECT_TRUE(data.getIsBattleWin());
            EXPECT_EQ(data.getMyNowbattleids(), "101#205");
            EXPECT_EQ(data.getEnNowbattleids(), "301");
        }
    }
}
