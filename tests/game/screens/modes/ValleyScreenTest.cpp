// The dragon valley's countdown to the attempt that comes back, over the real
// facade with replies stated byte by byte.

#include "game/screens/modes/ModeScreenFixture.h"
#include "screens/modes/heilonggu/HeilongMain.h"

namespace orl::game::test {

namespace {
struct ValleyScreen : ModeScreenFixture {
    void SetUp() override {
        ModeScreenFixture::SetUp();
        for (const char* n : {"heilongbg", "lifeicon", "xiangongicon", "deficon", "missicon", "wangzheicon",
                              "tiaozhanbtn", "freshbtn", "helpbtn", "backimg"})
            picture(n, 60, 40);
    }
    // The valley state: attempts left and the seconds since the last one came back.
    void state(std::int32_t left, std::int32_t miss) {
        reply(
            ReplyBuilder(2013).i32(left).text("205,").i32(900).i32(5000).i32(1).i32(2).i32(3).i32(4).i32(miss).i32(20));
        loop.step();
    }
};
}  // namespace

TEST_F(ValleyScreen, TheLastSecondStaysShownWhileTheComingAttemptIsAsked) {
    auto& valley = stage.root().add<HeilongMain>();
    ASSERT_EQ(sent(2013), 1);
    state(2, HeilongMain::kPeriodSeconds - 2);
    EXPECT_EQ(valley.attemptsText(), "2/3");
    EXPECT_EQ(valley.timeText(), "00:00:02");

    play(1000);
    EXPECT_EQ(valley.timeText(), "00:00:01");
    EXPECT_EQ(sent(2013), 1);
    // Time runs out: the text is not redrawn, and the state is asked.
    play(1000);
    EXPECT_EQ(valley.timeText(), "00:00:01");
    ASSERT_EQ(sent(2013), 2);

    // A reply that brings no positive time is asked again on the next tick.
    state(2, HeilongMain::kPeriodSeconds);
    EXPECT_EQ(valley.timeText(), "00:00:00");
    play(1000);
    ASSERT_EQ(sent(2013), 3);

    // At the cap the clock reads zero and nothing more is asked.
    state(3, 0);
    EXPECT_EQ(valley.attemptsText(), "3/3");
    EXPECT_EQ(valley.timeText(), "00:00:00");
    play(3000);
    EXPECT_EQ(sent(2013), 3);
}

}  // namespace orl::game::test
