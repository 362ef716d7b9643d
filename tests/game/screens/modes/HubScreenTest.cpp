// The mode hub over the real facade with replies stated byte by byte.

#include "game/screens/modes/ModeScreenFixture.h"
#include "platform/display/TextField.h"
#include "screens/modes/yaosai/YaoSaiPanel.h"
#include "uicontrol/RepeatLimit.h"

namespace orl::game::test {

TEST_F(ModeScreenFixture, TheHubAsksAgainForAStateCutShortAThirdTimeAtMostThenShowsTheModel) {
    auto& hub = stage.root().add<YaoSaiPanel>();
    ASSERT_EQ(sent(2020), 1);
    // A hub state that never arrives whole: the hints alone, without the wallet and the stats.
    for (int k = 0; k < sent(2020) && k < 10; ++k) {
        reply(ReplyBuilder(2020).i32(1).i32(0).i32(0).i32(0).i32(0).i32(0));
        loop.step();
    }
    EXPECT_EQ(sent(2020), 1 + RepeatLimit::kMaxRepeats);
    EXPECT_EQ(hub.statValue(0).text(), "0");  // the strip shows what the model holds
}

}  // namespace orl::game::test
