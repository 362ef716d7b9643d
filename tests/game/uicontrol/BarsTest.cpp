/*
 * Drives the kit's title bar, top bar, bottom bar and mode logo as a player would and checks what
 * they show and what they ask of the game root. Player figures go in through data, guide steps
 * through prefs and the open screen through main->panel. Time passes through loop, and taps go to
 * child nodes found by name. Results are read from the widgets' own texts and marks, from
 * main->calls and main->notices, and from the two fakes below.
 */
#include "KitFixture.h"
#include "foundation/tools/DialogFactories.h"
#include "foundation/tools/Panels.h"
#include "foundation/tools/ScreenHosts.h"
#include "platform/display/TestFonts.h"
#include "platform/display/TextField.h"
#include "uicontrol/BottomBtn.h"
#include "uicontrol/FunctionNomaTop.h"
#include "uicontrol/YaoSaiTop.h"
#include "uicontrol/YaosaiLogo.h"

namespace orl::game::test {

using BarsTest = KitFixture;

namespace {
// Only finishNowStep leaves a trace, so a test can tell a tap that finished a guide step from one
// that merely changed the section.
struct FakeGuide : GuideHost {
    int finished = 0;
    void finishNowStep() override { ++finished; }
    void play() override {}
    void closeThis() override {}
};

// Writes its experience stop into the root's call list, so the order shows.
class FakePartnerList : public Node, public PartnerListHost {
public:
    explicit FakePartnerList(std::vector<std::string>& calls) : calls_(calls) {}
    void stopExp() override { calls_.emplace_back("stopExp"); }

private:
    // Borrowed, so the vector must outlive any call of stopExp.
    std::vector<std::string>& calls_;
};
}  // namespace

TEST_F(BarsTest, TitleBarCountersByType) {
    data->setPlayerGold(1500);
    data->setPlayerZuanshi(999);
    auto& top = stage.root().add<FunctionNomaTop>(FunctionNomaTop::ZHAOMU);
    EXPECT_EQ(top.title(), "酒馆");
    // Amounts from a thousand up are shortened: 1500 reads 1.50K, while 999 stays as it is.
    EXPECT_EQ(top.counterTexts(), (std::vector<std::string>{"1.50K", "999", "0"}));
    auto& exchange = stage.root().add<FunctionNomaTop>(FunctionNomaTop::DUIHUAN);
    EXPECT_EQ(exchange.counterTexts().size(), 2u);
    exchange.setTitle("x");
    // This type keeps its fixed title and ignores setTitle; the QIANGHUA type below takes the
    // title it is given and loses it again in resetPanel.
    EXPECT_EQ(exchange.title(), "兑换");
    auto& growth = stage.root().add<FunctionNomaTop>(FunctionNomaTop::QIANGHUA);
    growth.setTitle("强化");
    EXPECT_EQ(growth.title(), "强化");
    growth.resetPanel();
    EXPECT_EQ(growth.title(), "");
}

TEST_F(BarsTest, TopBarFollowsCurrenciesEverySecondAndSyncsTheCap) {
    data->setPlayerGold(10);
    data->setViplv(-3);
    auto& top = stage.root().add<YaoSaiTop>();
    // A negative VIP level shows as 0.
    EXPECT_EQ(top.vipShown(), 0);
    data->setPlayerGold(2000);
    // The 20 ms on top carry the loop past the refresh tick; until then the bar may still show the
    // 10 it was built with.
    loop.runFor(YaoSaiTop::kRefreshMs + 20);
    EXPECT_EQ(top.goldText(), "2.00K");
    EXPECT_EQ(top.deployedText().substr(0, 2), "0/");
}

TEST_F(BarsTest, TopBarStoresAStepsCapOnlyAtThatStepsFirstMap) {
    struct Case {
        std::int32_t highestMap, storedCap, shownCap;
    };
    // A stored cap of 9 is no step's, so it shows whether the bar overwrote it.
    const Case cases[] = {{1, 9, 9}, {2, 9, 2}, {3, 9, 9}, {8, 9, 7}, {56, 9, 35}, {57, 9, 9}, {13, 0, 10}};
    // Highest map 2 turns the stored 9 into 2 and map 56 turns it into 35, while maps 1, 3 and 57
    // leave the 9 alone. The last case has nothing stored, and the bar shows 10 for map 13.
    for (const Case& c : cases) {
        LoginSummary s;
        s.MapMax = c.highestMap;
        data->getRoleDateBack(s);
        // Set anew in each round, because the bar of an earlier round may have replaced the stored
        // cap.
        data->setMaxpartner(c.storedCap);
        auto& top = stage.root().add<YaoSaiTop>();
        EXPECT_EQ(top.deployedText(), "0/" + std::to_string(c.shownCap)) << "highest map " << c.highestMap;
        top.disPose();
    }
}

TEST_F(BarsTest, TopBarPowerAndDeployedWaitForResetPanelWhileMoneyFollowsAlone) {
    LoginSummary s;
    s.rolezhanli = 100;
    s.RoleId = "401";
    s.MapMax = 5;
    data->getRoleDateBack(s);
    auto& top = stage.root().add<YaoSaiTop>();
    EXPECT_EQ(top.powerText(), "100");
    EXPECT_EQ(top.deployedText(), "1/4");
    s.rolezhanli = 250;
    // Deployed partners are ids joined by '#', so this string counts as two and the bar should
    // later read 2/4.
    s.RoleId = "401#406";
    s.GameCoin = 999;
    data->getRoleDateBack(s);
    // One refresh is enough for the gold to change, which proves that the tick ran and that power
    // and deployed were left out of it on purpose.
    loop.runFor(YaoSaiTop::kRefreshMs + 20);
    EXPECT_EQ(top.goldText(), "999");
    EXPECT_EQ(top.powerText(), "100");
    EXPECT_EQ(top.deployedText(), "1/4");
    top.resetPanel();
    EXPECT_EQ(top.powerText(), "250");
    EXPECT_EQ(top.deployedText(), "2/4");
}

TEST_F(BarsTest, TopBarPowerOfALongTimePlayerShrinksToItsBoxAndAShortOneKeepsItsSize) {
    // Without a registered font the text could not be measured, and the width checks below would
    // prove nothing.
    ASSERT_TRUE(orl::test::registerSystemFonts());
    LoginSummary s;
    s.rolezhanli = 100;
    s.RoleId = "401";
    data->getRoleDateBack(s);
    auto& top = stage.root().add<YaoSaiTop>();
    auto* power = dynamic_cast<TextField*>(top.findByName("YaoSaiTop.power"));
    ASSERT_NE(power, nullptr);
    // The size before any shrinking, kept as the measure for both later checks.
    const double size = power->format().size;
    ASSERT_GT(power->textWidth(), 0);
    s.rolezhanli = 2'000'000'000;
    data->getRoleDateBack(s);
    top.resetPanel();
    EXPECT_EQ(top.powerText(), "2000000000");
    EXPECT_LE(power->textWidth(), power->boxWidth());
    EXPECT_LT(power->format().size, size);
    s.rolezhanli = 100;
    data->getRoleDateBack(s);
    top.resetPanel();
    // A short number gets the full size back, so each fit has to start from the original size and
    // not from the last shrunken one.
    EXPECT_DOUBLE_EQ(power->format().size, size);
}

TEST_F(BarsTest, EachRechargeTapLaysANewDialogOverTheRoot) {
    int built = 0;
    // The factory is a global slot and this lambda holds the local counter by reference, so the
    // slot is emptied at the end of the test before the counter goes away.
    DialogFactories::makeChongzhiMain = [&] {
        auto dialog = std::make_unique<Node>();
        dialog->name = "recharge" + std::to_string(++built);
        return dialog;
    };
    auto& top = stage.root().add<YaoSaiTop>();
    tap(*top.findByName("YaoSaiTop.recharge"));
    // 600 ms outlast the half second in which a clicked button ignores taps; without the wait the
    // second tap would build no dialog.
    loop.runFor(600);
    tap(*top.findByName("YaoSaiTop.recharge"));
    EXPECT_EQ(built, 2);
    EXPECT_NE(main->findByName("recharge1"), nullptr);
    EXPECT_NE(main->findByName("recharge2"), nullptr);
    EXPECT_EQ(top.findByName("recharge1"), nullptr);  // laid over the root, not kept in the bar
    DialogFactories::makeChongzhiMain = nullptr;
}

TEST_F(BarsTest, BottomBarOpensSectionsAndFinishesPointedSteps) {
    FakeGuide guide;
    main->guide = &guide;
    auto& bar = stage.root().add<BottomBtn>();
    EXPECT_EQ(bar.marked(), BottomBtn::kExpedition);

    main->panel = Panels::MAIN;
    tap(*bar.findByName("bottom.expedition"));  // its own section: nothing
    EXPECT_TRUE(main->calls.empty());

    // Step 24 points at the tavern, so this tap both opens the section and finishes the step.
    prefs->reSetGuideStep(24);
    tap(*bar.findByName("bottom.tavern"));
    EXPECT_EQ(guide.finished, 1);
    EXPECT_EQ(bar.marked(), BottomBtn::kTavern);
    EXPECT_EQ(main->calls.back(), "LoadingZhaomuAssets");

    prefs->reSetGuideStep(25);
    loop.runFor(600);
    tap(*bar.findByName("bottom.partners"));
    // Still 1: step 25 is not finished by the partners button, though its section opens as usual.
    EXPECT_EQ(guide.finished, 1);
    EXPECT_EQ(main->calls.back(), "LoadingPartnerAssets");

    loop.runFor(600);
    tap(*bar.findByName("bottom.guild"));
    loop.runFor(600);
    tap(*bar.findByName("bottom.guild"));
    // The guild only puts up a notice that it is not open yet, once per tap, and the mark stays on
    // the section opened before.
    EXPECT_EQ(main->notices, (std::vector<std::string>{"本次测试暂不开启", "本次测试暂不开启"}));
    EXPECT_EQ(bar.marked(), BottomBtn::kPartners);
}

TEST_F(BarsTest, ExpeditionFromThePartnerListStopsItsExperienceFirstAndFinishesStepSixty) {
    FakeGuide guide;
    main->guide = &guide;
    auto& list = stage.root().add<FakePartnerList>(main->calls);
    GameConst::partnerPanels.set(list);
    auto& bar = stage.root().add<BottomBtn>();
    // Moves the mark off the expedition, as if the player had come from the partner list.
    bar.reSetWin(BottomBtn::kPartners);
    main->panel = Panels::PARTNER;
    prefs->reSetGuideStep(60);
    tap(*bar.findByName("bottom.expedition"));
    // The fake list and the root write into the same vector, so this compares the order of the
    // calls and not just their presence.
    EXPECT_EQ(main->calls, (std::vector<std::string>{"stopExp", "initAssets"}));
    EXPECT_EQ(guide.finished, 1);
    EXPECT_EQ(bar.marked(), BottomBtn::kExpedition);

    // From any other screen the list is left alone.
    main->calls.clear();
    main->panel = Panels::ZHAOMU;
    loop.runFor(600);
    tap(*bar.findByName("bottom.expedition"));
    EXPECT_EQ(main->calls, (std::vector<std::string>{"initAssets"}));
    // The registry outlives the test and the fixture's TearDown does not clear this slot.
    GameConst::partnerPanels.reset();
}

TEST_F(BarsTest, LogosOfUnofferedModesShowTheArenaIcon) {
    auto& logo = stage.root().add<YaosaiLogo>(207);
    EXPECT_EQ(logo.iconName(), "jingjichang");
    EXPECT_EQ(logo.label(), "敬请期待");
}

}  // namespace orl::game::test
