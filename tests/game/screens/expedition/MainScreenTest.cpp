// The main screen's controls while the chat window is open.
#include "ExpeditionFixture.h"
#include "foundation/tools/DialogFactories.h"
#include "platform/display/Image.h"
#include "screens/expedition/mainpanel/FireNumber.h"
#include "screens/expedition/mainpanel/MainPanel.h"

namespace orl::game::test {

namespace {

// Replaces the three dialog factories with bare nodes that carry the names the test looks up. This
// keeps the chat's real contents out, while MainPanel still opens and closes it through its own
// code.
struct MainScreenTest : ExpeditionFixture {
    std::function<void()> closeChat;
    void SetUp() override {
        ExpeditionFixture::SetUp();
        DialogFactories::makeDanmuWin = [] {
            auto layer = std::make_unique<Node>();
            layer->name = "danmu";
            return layer;
        };
        DialogFactories::makeQipao = [](std::function<void()> open) {
            auto bubble = std::make_unique<ColorRect>(80, 80, Color::rgb(0xFFFFFF));
            bubble->name = "qipao1";
            // Opens on the end of a touch, so a test needs a whole tap and not just a press.
            bubble->listen(bubble->touch(), [open](TouchEvent& e) {
                if (e.phase == TouchEvent::Phase::Ended) open();
            });
            return bubble;
        };
        DialogFactories::makeTalkingWin = [this](std::function<void()> close) {
            // Keeps the panel's own close function so that the test can shut the window as its
            // close button would.
            closeChat = std::move(close);
            auto win = std::make_unique<Node>();
            win->name = "TalkingWin";
            return win;
        };
    }
    void TearDown() override {
        // The factories are static and one of them captures this, so they are emptied before the
        // fixture is gone.
        DialogFactories::makeDanmuWin = {};
        DialogFactories::makeQipao = {};
        DialogFactories::makeTalkingWin = {};
        ExpeditionFixture::TearDown();
    }
    // Walks up to the root, because a node with its own flag set is still unseen under a hidden
    // parent. With a null pointer no flag is tested and the result is true.
    static bool shown(const Node* n) {
        for (; n; n = n->parent())
            if (!n->visible) return false;
        return true;
    }
};

}  // namespace

// The chat window hides the bubble, the recharge button, both rows with their
// glows and badges and the bottom bar; what a player needs to start a story
// fight stays.
TEST_F(MainScreenTest, ChatHidesTheRowsButKeepsTheStoryButtonsChooserAndPower) {
    summary(1, 2, "28#29#30");
    auto& panel = stage.root().add<MainPanel>();
    panel.resetPanel();
    const char* rows[] = {"shopdown", "activ", "record", "packagebtn", "youxiang", "shezhi", "qipao1"};
    const char* kept[] = {"guankaButton", "juqingbtn1", "juqingbtn2", "bossbtn", "danmu"};
    for (const char* n : kept) ASSERT_TRUE(shown(panel.findByName(n))) << n;
    ASSERT_TRUE(panel.signInGlow());

    // Building the panel may have logged calls already; clearing them lets the exact comparison
    // below cover the tap alone.
    main->calls.clear();
    tap(*panel.findByName("qipao1"));
    ASSERT_NE(panel.talkingWin(), nullptr);
    for (const char* n : rows) EXPECT_FALSE(shown(panel.findByName(n))) << n;
    for (const char* n : kept) EXPECT_TRUE(shown(panel.findByName(n))) << n;
    EXPECT_TRUE(shown(&panel.power()));
    EXPECT_FALSE(panel.signInGlow());
    EXPECT_FALSE(panel.badgeShown("firstRecharge"));
    EXPECT_EQ(main->calls, std::vector<std::string>{"closeBottomBtn"});
    // A story button takes touches with the chat window open.
    tap(*panel.findByName("juqingbtn1"));
    EXPECT_NE(panel.overlays().findByName("JuqingNewWin"), nullptr);

    // Closing must bring back everything that opening hid, including the glow, and ask for the
    // bottom bar again.
    closeChat();
    EXPECT_EQ(panel.talkingWin(), nullptr);
    for (const char* n : rows) EXPECT_TRUE(shown(panel.findByName(n))) << n;
    for (const char* n : kept) EXPECT_TRUE(shown(panel.findByName(n))) << n;
    EXPECT_TRUE(panel.signInGlow());
    EXPECT_EQ(main->calls.back(), "showBottomBtn");
}

}  // namespace orl::game::test
