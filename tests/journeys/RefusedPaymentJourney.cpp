// The paid actions of the side modes, in the whole game, against a server that
// refuses them: the screen shows a wallet the server no longer holds, so the
// renewal, re-roll or reset goes out, and the refusal must take nothing off the
// shown diamonds.

#include "journeys/ModesGame.h"
#include "screens/modes/heilonggu/HeilongMain.h"
#include "screens/modes/jingji/JingjiWin.h"
#include "screens/modes/shilianta/ShilianTishiDialog.h"
#include "screens/modes/shilianta/ShiwlianMain.h"
#include "uicontrol/JieguSureWin.h"
#include "uicontrol/MyButton.h"

namespace orl::game::test {

namespace {
constexpr std::int32_t kShown = 120;  // what the model holds
constexpr std::int64_t kHeld = 10;    // what the server holds: too few for any of the three

struct RefusedPaymentJourney : ModesGame {
    // The server's wallet drops behind the model's, as when another device spent it.
    void spendElsewhere() {
        setRole("diamonds = " + std::to_string(kHeld));
        model().setPlayerZuanshi(kShown);
    }
    void confirm(Node& screen, const char* dialog, const char* button) {
        auto* d = screen.getChildByName(dialog);
        ASSERT_NE(d, nullptr) << dialog;
        Node* b = d->findByName(button);
        ASSERT_NE(b, nullptr) << button;
        tap(*b);
        ASSERT_TRUE(settled());
    }
};
}  // namespace

TEST_F(RefusedPaymentJourney, ARenewalReRollOrResetThatTheServerRefusesCostsNothing) {
    setRole("vip = 2, max_map = 20, diamonds = 500");
    world.db().run("UPDATE partner SET level = 900 WHERE account_id = ?", {account});
    ASSERT_NO_FATAL_FAILURE(enterGame());

    // The arena's renewal.
    main->LoadingJingjiAssets();
    auto* arena = &panelOf<JingjiWin>();
    ASSERT_TRUE(until([&] { return arena->card(7) != nullptr; }));
    ASSERT_TRUE(settled());
    spendElsewhere();
    steps(40);
    tap(arena->refresh());
    confirm(*arena, "JieguSureWin", "JieguSureWin.confirm");
    EXPECT_EQ(model().getPlayerZuanshi(), kShown);
    EXPECT_EQ(serverValue("diamonds"), kHeld);

    // The valley's re-roll.
    main->LoadingHeilongAssets();
    auto* valley = &panelOf<HeilongMain>();
    ASSERT_TRUE(until([&] { return !valley->attemptsText().empty(); }));
    ASSERT_TRUE(settled());
    spendElsewhere();
    steps(40);
    tap(valley->reroll());
    confirm(*valley, "JieguSureWin", "JieguSureWin.confirm");
    EXPECT_EQ(model().getPlayerZuanshi(), kShown);
    EXPECT_EQ(serverValue("diamonds"), kHeld);

    // The tower's reset, from the second floor.
    world.db().run(
        "INSERT OR REPLACE INTO tower(account_id, now_floor, best_floor, resets, reset_day) "
        "VALUES (?, 2, 2, 1, 0)",
        {account});
    main->LoadingShilianAssets();
    auto* tower = &panelOf<ShiwlianMain>();
    ASSERT_TRUE(until([&] { return tower->floorShown() == "002"; }));
    ASSERT_TRUE(settled());
    spendElsewhere();
    steps(40);
    tap(tower->resetButton());
    confirm(*tower, "ShilianTishiDialog", "confirm");
    EXPECT_EQ(tower->floorShown(), "002");
    EXPECT_EQ(model().getPlayerZuanshi(), kShown);
    EXPECT_EQ(serverValue("diamonds"), kHeld);
}

}  // namespace orl::game::test
