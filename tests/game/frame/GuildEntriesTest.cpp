// The guild's entries in the game root: the guild screen, and its beast and shop
// screens opened from the guild's function buttons, are panels 19 to 21; none of
// them restarts the game.
#include "FrameFixture.h"
#include "foundation/tools/Panels.h"
#include "uicontrol/BottomBtn.h"
#include "uicontrol/MyButton.h"

using namespace orl;
using namespace orl::game;
using namespace orl::game::test;

namespace {
struct GuildEntries : FrameFixture {
    void enterGame() {
        driver.tap("enterButton");
        ASSERT_TRUE(driver.waitUntil([&] { return main->titleText() == "服务器连接成功"; }));
        link().loginResult = 1008;
        driver.wait(MyButton::kRearmMs);
        driver.tap("enterButton");
        ASSERT_TRUE(driver.waitUntil([&] { return main->nowPanel() == Panels::MAIN; }, 20000));
    }
};
}  // namespace

TEST_F(GuildEntries, TheBeastAndShopEntriesOpenTheirScreensAndNeverRestart) {
    start();
    enterGame();
    struct Entry {
        void (Main::*open)();
        int panel;
        const char* screen;
    };
    const Entry entries[] = {{&Main::LoadingGonghuiAssets, Panels::GONGHUI, "GonghuiMain"},
                             {&Main::LoadingShenshouAssets, Panels::SHENSHOU, "ShenshouMain"},
                             {&Main::LoadingGonghuishopAssets, Panels::GONGHUISHOP, "ShopMain"},
                             {&Main::LoadingShenshouAssets, Panels::SHENSHOU, "ShenshouMain"},
                             {&Main::LoadingGonghuishopAssets, Panels::GONGHUISHOP, "ShopMain"}};
    for (const Entry& e : entries) {
        Node* before = main->panel();
        (main->*e.open)();
        ASSERT_EQ(main->nowPanel(), e.panel) << e.screen;
        ASSERT_NE(main->panel(), nullptr);
        EXPECT_EQ(main->panel()->name, e.screen);
        EXPECT_NE(main->panel(), before);
        // The loading cover, opened a second time, would restart the game after ten seconds.
        driver.wait(11'000);
        EXPECT_FALSE(main->titleShown()) << e.screen;
        EXPECT_EQ(main->nowPanel(), e.panel) << e.screen;
    }
    // The beast and shop screens hide the bottom bar.
    EXPECT_FALSE(main->bottom()->visible);
}
