// The story dialog, the map chooser and the tutorial overlay.
#include "ExpeditionFixture.h"
#include "foundation/tools/GuideSteps.h"
#include "foundation/tools/RoleDataer.h"
#include "foundation/tools/ServiceLinks.h"
#include "platform/display/TextField.h"
#include "screens/expedition/guide/GuideWin.h"
#include "screens/expedition/mainpanel/GuankaPanel.h"
#include "screens/expedition/mainpanel/JuqingNewWin.h"
#include "screens/expedition/mainpanel/MainPanel.h"
#include "screens/expedition/mainpanel/NewFunOpen.h"
#include "screens/expedition/mainpanel/Nowmappanel.h"
#include "uicontrol/GoodsImage.h"

namespace orl::game::test {

using StoryTest = ExpeditionFixture;

// Hears only the power reports of the analytics adapter.
class PowerReports final : public AnalyticsLink, public Owner {
public:
    // A list rather than a last value, so that a repeated report shows up as a second entry.
    std::vector<std::int64_t> powers;
    void zhanliAriv(std::int64_t power) override { powers.push_back(power); }
    void setAccountName(const std::string&) override {}
    void entermap(int) override {}
    void mapbattle(int, bool) override {}
    void jingjiprice(int) override {}
    void jingjibattle(bool, int) override {}
    void heilongbattle(bool) override {}
    void shiliantabattle(int, bool) override {}
    void tiantibuy() override {}
    void tiantibattle(const std::string&, int) override {}
    void talkingsend() override {}
    void qiandao(int) override {}
    void nongchangshouhuo(int) override {}
    void nongchangqiangduo(int, const std::string&, int) override {}
    void shangzhenpartner(int) override {}
    void xiuxipartner(int) override {}
    void jiegupartner(const std::string&) override {}
    void buzhenpartner() override {}
    void qianghuapartner(int) override {}
    void topopartner(int) override {}
};

TEST_F(StoryTest, TheMainScreenReportsThePowerOnceWhenBuilt) {
    PowerReports analytics;
    // The link refers to a local object, so it is reset at the end of the test before that object
    // is destroyed.
    GameConst::analyticsSend.set(analytics);
    summary(1, 1, "28#29#30", "101#102#103", 7400);
    auto& panel = stage.root().add<MainPanel>();
    panel.resetPanel();
    EXPECT_EQ(analytics.powers, std::vector<std::int64_t>{7400});
    GameConst::analyticsSend.reset();
}

// Each case plays the return from a won boss fight with a different highest map, then checks the
// deploy cap, whether a notice appears and which part of it comes first.
TEST_F(StoryTest, AFallenBossRaisesTheCapAndAnnouncesOnlyWhatItOpened) {
    struct Case {
        int maxMap;
        int cap;  // the deploy cap afterwards (1 when unchanged)
        bool notice, limitFirst;
    };
    // Maps 2, 8 and 56 raise the cap, so the notice starts with the limit. Map 6 opens something
    // else and leaves the cap at 1, so its notice starts without the limit. Map 33 opens nothing
    // and shows no notice.
    for (const Case& c : {Case{2, 2, true, true}, Case{8, 7, true, true}, Case{6, 1, true, false},
                          Case{33, 1, false, false}, Case{56, 35, true, true}}) {
        SCOPED_TRACE(c.maxMap);
        summary(c.maxMap, c.maxMap, "");
        // Set after the summary and before the panel is built, so that a cap still at 1 afterwards
        // means the panel left it alone.
        data->setMaxpartner(1);
        GameConst::isAfterBossBattle = true;
        auto& panel = stage.root().add<MainPanel>();
        // The panel uses up the flag while it is being built; were it left set, the next panel
        // would announce the same boss again.
        EXPECT_FALSE(GameConst::isAfterBossBattle);
        EXPECT_EQ(data->getMaxpartner(), c.cap);
        auto* notice = dynamic_cast<NewFunOpen*>(panel.overlays().getChildByName("NewFunOpen"));
        ASSERT_EQ(notice != nullptr, c.notice);
        if (notice) {
            EXPECT_EQ(notice->showingLimit(), c.limitFirst);
        }
        // The old panel and its notice are taken away before the next case, so a notice found
        // there belongs to that case.
        panel.disPose();
        loop.step();
    }
    // Without a fallen boss a re-show opens nothing.
    auto& panel = stage.root().add<MainPanel>();
    panel.resetPanel();
    EXPECT_EQ(panel.overlays().getChildByName("NewFunOpen"), nullptr);
}

TEST_F(StoryTest, TheDialogReadsItsEntryAndNamesItsTask) {
    // Tasks run three to a map from 28 on: 28 + 3 * (3 - 1) + 0 = 34, and 28 + 3 * (34 - 1) + 2 =
    // 129.
    EXPECT_EQ(JuqingNewWin::taskOf(3, 0), 34);
    EXPECT_EQ(JuqingNewWin::taskOf(34, 2), 129);
    // Only the id itself goes; the separator after it stays, so the rest begins with '#'.
    EXPECT_EQ(JuqingNewWin::withoutTask("28#29#30", 28), "#29#30");
    // On map 1 the story index is the table index. Entry 2 has a fight and the single reward.
    auto& boss = stage.root().add<JuqingNewWin>(2, 30, Handle<Node>());
    EXPECT_EQ(boss.entryIndex(), 2);
    EXPECT_TRUE(boss.hasFight());
    EXPECT_EQ(boss.rewardCount(), 1);
    // The entry depends on the current map, so the summary has to change before the second dialog
    // is built. Story 0 of map 3 is entry 3 * (3 - 1) + 0 = 6, which has no fight and two rewards.
    summary(3, 3, "34#35#36");
    auto& story = stage.root().add<JuqingNewWin>(0, 34, Handle<Node>());
    EXPECT_EQ(story.entryIndex(), 6);
    EXPECT_FALSE(story.hasFight());
    EXPECT_EQ(story.rewardCount(), 2);
}

// A story of a few lines once sat at the top of a box six lines too tall, with
// its rewards far below it: the box now takes the text's height (at most the
// tallest box), and story and rewards are spaced evenly above the confirm.
TEST_F(StoryTest, TheStorysBoxFitsItsTextAndTheRewardsFollowItEvenlySpaced) {
    std::string threeLines, tooLong;
    for (int i = 0; i < 5; ++i) threeLines += "远征队走进了麦田边。";
    // Forty repeats of the sentence overflow the tallest box, while the five above stay well below
    // it.
    for (int i = 0; i < 40; ++i) tooLong += "远征队走进了麦田边。";
    struct Case {
        const char* what;
        std::string story;
    };
    for (const Case& c : {Case{"one line", "麦田边"}, Case{"three lines", threeLines}, Case{"too long", tooLong}}) {
        // Replaces the fixture's table with a single entry, which story 0 of map 1 reads. TearDown
        // drops it again.
        GameConst::juqingXml = xml("<juqings><juqing><story>" + c.story +
                                   "</story><goodsgive>1101,1102</goodsgive><goodsnum>3,1</goodsnum>"
                                   "<battleid>0</battleid><battlebossname>0</battlebossname></juqing></juqings>");
        auto& win = stage.root().add<JuqingNewWin>(0, 28, Handle<Node>());
        auto* story = dynamic_cast<TextField*>(win.findByName("juqingStory"));
        Node* caption = win.findByName("juqingCaption");
        Node* confirm = win.findByName("juqingSure");
        ASSERT_TRUE(story && caption && confirm) << c.what;
        // Guards the next check: with an unmeasured text, a box of height 0 would pass as a
        // perfect fit.
        ASSERT_GT(story->textHeight(), 0) << c.what;
        // 300 is the tallest box; a longer text keeps that height, a shorter one sets its own.
        EXPECT_NEAR(story->boxHeight(), std::min(300.0, story->textHeight()), 1) << c.what;
        Node& frame = *caption->parent();
        std::vector<Rect> cells;
        // The reward cells are looked up by type among the frame's direct children, so wrapping
        // them in another node would make the count below fail.
        for (int i = 0; i < frame.numChildren(); ++i)
            if (auto* cell = dynamic_cast<GoodsImage*>(frame.childAt(i))) cells.push_back(cell->boundsIn(&frame));
        ASSERT_EQ(cells.size(), 2u) << c.what;
        // Top to bottom, nothing over anything: story, caption, cells, confirm.
        const Rect s = story->boundsIn(&frame), k = caption->boundsIn(&frame), b = confirm->boundsIn(&frame);
        EXPECT_LE(s.bottom(), k.y) << c.what;
        EXPECT_LE(k.bottom(), cells[0].y) << c.what;
        EXPECT_LE(cells[0].bottom(), b.y) << c.what;
        // The confirm keeps its place whatever the text length; the story and the rewards are what
        // move.
        EXPECT_DOUBLE_EQ(confirm->y, JuqingNewWin::kConfirmAt.y) << c.what;
        // A story at full height leaves little room to share out, so the even spacing is checked
        // for the two shorter ones only. The 12 px tolerance allows for small differences between
        // the two gaps.
        if (c.story != tooLong) {
            const double storyToCaption = k.y - s.bottom();
            EXPECT_GT(storyToCaption, 30) << c.what;
            EXPECT_NEAR(b.y - cells[0].bottom(), storyToCaption, 12) << c.what;
        }
        win.disPose();
        loop.step();
    }
}

TEST_F(StoryTest, ConfirmHandsTheFightItsValuesAndReturnsToTheMainScreen) {
    // Both values would send the player back to the wrong screen after the fight, so the confirm
    // has to overwrite them.
    GameConst::beforeBattlePanel = 11;  // left over from a restarted trial fight
    GameConst::isAfterShilainBattle = true;
    // Stands in for the story button on the main screen. The dialog gets only a handle to it.
    auto& button = stage.root().add<Node>();
    auto& dialog = stage.root().add<JuqingNewWin>(1, 29, button.handle<Node>());
    auto handle = dialog.handle<Node>();
    dialog.sureBtnClicked();
    // The request and the battle values below are in place before any reply, and come from entry 1
    // of the fixture's table.
    EXPECT_EQ(socket.task3001, 29);
    EXPECT_EQ(GameConst::nowBoosBattleBossNameString, "史莱姆王");
    EXPECT_EQ(GameConst::nowBossGoodsIds, "1101,1102");
    EXPECT_EQ(GameConst::nowBossGoodsNums, "3,1");
    EXPECT_EQ(GameConst::nowBossBattleIndex, 1);
    EXPECT_EQ(GameConst::taskid, 29);
    EXPECT_EQ(GameConst::battleType, 0);
    EXPECT_EQ(GameConst::beforeBattlePanel, 0);
    EXPECT_FALSE(GameConst::isAfterShilainBattle);
    socket.done3001(true);
    // The handle turns false once its node is gone, which shows that the reply closed the dialog.
    EXPECT_FALSE(handle);
    EXPECT_FALSE(button.visible);
}

// The same story is tried twice: a refused reply must leave the open list and the button as they
// were, and only an accepted one may remove task 28 and hide the button.
TEST_F(StoryTest, StoryOneLeavesTheOpenListOnlyWhenItWasCarriedOut) {
    auto& button = stage.root().add<Node>();
    auto& refused = stage.root().add<JuqingNewWin>(0, 28, button.handle<Node>());
    refused.sureBtnClicked();
    socket.done3001(false);  // bag full
    EXPECT_EQ(data->getJuqingFinish(), "28#29#30");
    EXPECT_TRUE(button.visible);

    auto& done = stage.root().add<JuqingNewWin>(0, 28, button.handle<Node>());
    done.sureBtnClicked();
    socket.done3001(true);
    EXPECT_EQ(data->getJuqingFinish(), "#29#30");
    EXPECT_FALSE(button.visible);
    // The close button never hides the button.
    button.visible = true;
    // The button was hidden by the accepted story above, so it is shown again first; otherwise
    // this check could not tell the two cases apart.
    auto& closed = stage.root().add<JuqingNewWin>(1, 29, button.handle<Node>());
    closed.closeThis();
    EXPECT_TRUE(button.visible);
}

// Opens the chooser directly on the stage, without the main panel, and counts how often it asks to
// be closed.
struct ChooserTest : ExpeditionFixture {
    GuankaPanel* chooser = nullptr;
    int closes = 0;
    // The summary comes first because the chooser reads the map, the highest map and the power
    // from the player's data. An empty open list leaves out the stories.
    void open(int map, int maxMap, int power) {
        summary(map, maxMap, "", "101", power);
        chooser = &stage.root().add<GuankaPanel>([this] { ++closes; });
        chooser->initAssets();
        chooser->x = 150;
        chooser->showNowPage();
    }
    // Sends a whole drag in moves of 10 px and ends exactly on the target, so the list sees many
    // small moves rather than one jump.
    void drag(double from, double to) {
        stage.touch(TouchEvent::Phase::Began, 2, {400, from});
        const double dir = to > from ? 1 : -1;
        // Multiplying both sides by dir lets one condition serve both directions: from 900 to 550
        // it starts as -900 < -550 and stops at the target.
        for (double y = from; y * dir < to * dir; y += dir * 10) stage.touch(TouchEvent::Phase::Moved, 2, {400, y});
        stage.touch(TouchEvent::Phase::Moved, 2, {400, to});
        stage.touch(TouchEvent::Phase::Ended, 2, {400, to});
    }
};

// With map 3 the highest reached, cards 1 to 3 are clear and 4 to 7 are veiled.
TEST_F(ChooserTest, CardsShowTheMarkAndVeilTheMapsNotReached) {
    open(1, 3, 401);
    ASSERT_EQ(chooser->cards().size(), 7u);
    EXPECT_EQ(chooser->firstMap(), 1);
    EXPECT_TRUE(chooser->card(1)->marked());
    // The shared pointer follows the marked card, so other code can find the current map's card
    // through it.
    EXPECT_EQ(GameConst::nowmappanel.get(), chooser->card(1));
    for (int m = 1; m <= 7; ++m) EXPECT_EQ(chooser->card(m)->veiled(), m > 3) << m;
    EXPECT_EQ(chooser->card(2)->required(), 400);
    // Raises the highest map from 3 to 4. The cards pick this up at resetPanel(), which lifts the
    // veil from card 4.
    data->nextMaxMap();
    chooser->resetPanel();
    EXPECT_FALSE(chooser->card(4)->veiled());
}

TEST_F(ChooserTest, APowerAboveTheRequirementMovesTheExpedition) {
    // A power equal to the requirement is refused: map 2 asks for 400, so 400 fails and 401
    // further down passes.
    open(1, 3, 400);
    tap(*chooser->card(2));
    EXPECT_EQ(main->notices, (std::vector<std::string>{Nowmappanel::refusal(400)}));
    EXPECT_EQ(socket.count("1010"), 0);
    tap(*chooser->card(4));  // veiled
    tap(*chooser->card(1));  // the current map
    EXPECT_EQ(socket.count("1010"), 0);

    // The open chooser is not rebuilt; the tap must check against the power the player has now.
    summary(1, 3, "", "101", 401);
    tap(*chooser->card(2));
    ASSERT_EQ(socket.map1010, 2);
    // The mark moves as soon as the request is sent, while the stored map and the closing wait for
    // the reply.
    EXPECT_TRUE(chooser->card(2)->marked());
    EXPECT_FALSE(chooser->card(1)->marked());
    EXPECT_EQ(data->getNowMap(), 1);  // until the reply
    socket.done1010();
    EXPECT_EQ(data->getNowMap(), 2);
    EXPECT_EQ(closes, 1);
}

TEST_F(ChooserTest, ADragTapsNothingAndTheWindowShiftsAtItsEdges) {
    // A power far above the 18000 of map 90, so that a missing request below can only come from
    // the drag rule.
    open(1, 90, 1'000'000);
    // A touch that ends more than 10 px from where it began is a drag.
    const Rect b = chooser->card(2)->boundsIn(nullptr);
    stage.touch(TouchEvent::Phase::Began, 1, {b.x + 50, b.y + 50});
    // Ends 11 px lower, just past the limit, though still over the same card.
    stage.touch(TouchEvent::Phase::Ended, 1, {b.x + 50, b.y + 61});
    EXPECT_EQ(socket.count("1010"), 0);

    drag(700, 900);  // down at map 1: the list stays
    EXPECT_EQ(chooser->listOffset(), 0);
    // The offset reaches -350, where the first card is dropped and the list moves back by one row
    // of 175. That leaves -175 with map 2 in front.
    drag(900, 550);  // up by 350: one shift
    EXPECT_EQ(chooser->firstMap(), 2);
    EXPECT_EQ(chooser->listOffset(), -175);
    // Away from the ends of the list, the first and last cards are spares for scrolling and take
    // no touches.
    EXPECT_FALSE(chooser->cards().front()->touchable);
    EXPECT_FALSE(chooser->cards().back()->touchable);
    EXPECT_TRUE(chooser->cards()[1]->touchable);
    // Map 1 has scrolled out of the window, so asking for its card gives null.
    EXPECT_EQ(chooser->card(1), nullptr);
    drag(500, 900);  // back down: map 1 returns with its mark
    ASSERT_EQ(chooser->firstMap(), 1);
    EXPECT_TRUE(chooser->card(1)->marked());

    // The list ends with the last power row, whose card stays touchable.
    for (int i = 0; i < 200 && chooser->endMap() <= 90; ++i) drag(1000, 600);
    EXPECT_EQ(chooser->cards().back()->getId(), 90);
    EXPECT_TRUE(chooser->cards().back()->touchable);
    // One more pull at the end must not run past the last row.
    drag(1000, 400);
    EXPECT_EQ(chooser->cards().back()->getId(), 90);
}

TEST_F(ChooserTest, WhatTheRangeCutOffComesAtTheNextMoveAndWhatTheMapOneStopCutOffIsDropped) {
    open(1, 90, 1'000'000);
    // Up by 600 in one move: the list goes only 350 and shifts; the other 250 are still owed.
    stage.touch(TouchEvent::Phase::Began, 2, {400, 900});
    stage.touch(TouchEvent::Phase::Moved, 2, {400, 300});
    EXPECT_EQ(chooser->firstMap(), 2);
    // One more pixel is enough: the 250 still owed and this 1 take the offset from -175 past -350,
    // which causes the second shift.
    stage.touch(TouchEvent::Phase::Moved, 2, {400, 299});
    EXPECT_EQ(chooser->firstMap(), 3);
    stage.touch(TouchEvent::Phase::Ended, 2, {400, 299});

    // At map 1 a pull down is dropped: coming back 50 px moves the list up at once.
    GameConst::nowmappanel.reset();
    chooser->disPose();
    loop.step();
    open(1, 90, 1'000'000);
    stage.touch(TouchEvent::Phase::Began, 2, {400, 500});
    stage.touch(TouchEvent::Phase::Moved, 2, {400, 700});
    EXPECT_EQ(chooser->listOffset(), 0);
    // Had the 200 px pull at map 1 been kept as owed, these 50 px back would only reduce it and
    // the offset would stay 0.
    stage.touch(TouchEvent::Phase::Moved, 2, {400, 650});
    EXPECT_EQ(chooser->listOffset(), -50);
    stage.touch(TouchEvent::Phase::Ended, 2, {400, 650});
}

// Runs the tutorial overlay alone on the stage. Screens reach the overlay through main->guide, so
// a small host passes those calls on to the real GuideWin.
struct GuideTest : ExpeditionFixture {
    GuideWin* guide = nullptr;
    struct Host : GuideHost {
        GuideWin* win = nullptr;
        void finishNowStep() override { win->finishNowStep(); }
        void play() override { win->play(); }
        void closeThis() override { win->closeThis(); }
    } host;
    void SetUp() override {
        ExpeditionFixture::SetUp();
        guide = &stage.root().add<GuideWin>();
        // The host has to know its window before it is published through main, as its methods use
        // the pointer unchecked.
        host.win = guide;
        main->guide = &host;
    }
    // A touch on the speech bubble's picture, at the group's resting place.
    void tapBubble() {
        stage.touch(TouchEvent::Phase::Began, 5, {150, 544});
        // A frame passes between press and release, so each tapBubble() moves the animations on by
        // two frames. Count them when a test checks timing.
        loop.step();
        stage.touch(TouchEvent::Phase::Ended, 5, {150, 544});
        loop.step();
    }
    void TearDown() override {
        // The host is a member of this fixture, so main must let go of it before the fixture is
        // destroyed.
        main->guide = nullptr;
        ExpeditionFixture::TearDown();
    }
};

// Walks the first steps of the tutorial from a fresh start: steps 0 to 2 are talk, step 3 is a
// pointer.
TEST_F(GuideTest, TalkStepsSlideInAndGoOnByATapOnTheBubble) {
    prefs->reSetGuideStep(0);
    guide->play();
    EXPECT_TRUE(guide->bubbleShown());
    EXPECT_TRUE(guide->gridShown());
    tapBubble();  // before it arrived: nothing
    EXPECT_EQ(prefs->getGuideStep(), 0);
    // With the two frames inside tapBubble() these make 14; the bubble arrives on the 15th.
    steps(12);
    EXPECT_FALSE(guide->bubbleArrived());
    steps(1);
    EXPECT_TRUE(guide->bubbleArrived());
    EXPECT_EQ(guide->bubble().x, 100);
    // A touch outside the bubble is swallowed by the grid.
    auto& beneath = stage.root().addAt<Node>(1);
    int touched = 0;
    beneath.listen(beneath.touch(), [&](TouchEvent&) { ++touched; });
    stage.touch(TouchEvent::Phase::Began, 3, {700, 1270});
    EXPECT_EQ(touched, 0);

    tapBubble();
    EXPECT_EQ(prefs->getGuideStep(), 1);
    EXPECT_TRUE(guide->bubbleArrived());  // the bubble stays: only the line changed
    // This tap moves on to step 2, and the next one finishes it.
    tapBubble();
    tapBubble();  // step 2 hides and plays step 3, a pointer
    EXPECT_EQ(prefs->getGuideStep(), 3);
    EXPECT_FALSE(guide->bubbleShown());
    EXPECT_TRUE(guide->pointerShown());
    // Step 3 leaves a single cell open, number 59.
    EXPECT_EQ(guide->nowOutIndex(), (std::vector<int>{59}));
}

TEST_F(GuideTest, OnlyTheHolesOfAPointerStepReachTheScreenBeneath) {
    prefs->reSetGuideStep(6);
    guide->play();
    // Covers the whole 720 x 1280 stage, so whatever the guide lets through is caught and recorded
    // by its cell.
    auto& beneath = stage.root().addAt<ColorRect>(1, 720, 1280, Color::rgb(0));
    std::vector<int> reached;
    beneath.listen(beneath.touch(), [&](TouchEvent& e) {
        if (e.phase == TouchEvent::Phase::Began) reached.push_back(GuideWin::cellAt(e.global));
    });
    // The first two points lie in the open cells 64 and 69. The other three lie outside them and
    // must not arrive, even the one just above at y 700.
    for (Point p : {Point{650, 780}, Point{650, 890}, Point{650, 700}, Point{360, 1200}, Point{10, 10}})
        stage.touch(TouchEvent::Phase::Began, 4, p);
    EXPECT_EQ(reached, (std::vector<int>{64, 69}));
    EXPECT_EQ(GuideWin::cellAt({650, 780}), 64);
    // Finishing a pointer step takes the grid away and stores the next step, so the screen is free
    // again until play() is called.
    guide->finishNowStep();
    EXPECT_FALSE(guide->gridShown());
    EXPECT_EQ(prefs->getGuideStep(), 7);
}

TEST_F(GuideTest, JumpsSkipsAndTheEnd) {
    // Going on from 32 lands on 34, not 33.
    prefs->reSetGuideStep(32);
    prefs->setGuideStep();
    EXPECT_EQ(prefs->getGuideStep(), 34);
    // Here the jump happens in play(): 47 is stored as 50, and 50 is what appears.
    prefs->reSetGuideStep(47);
    guide->play();
    EXPECT_EQ(prefs->getGuideStep(), 50);
    EXPECT_EQ(guide->shownStep(), 50);
    // At the finished step play() does nothing, so the step shown last stays the same.
    prefs->reSetGuideStep(100);
    guide->play();
    EXPECT_EQ(guide->shownStep(), 50);  // nothing new shown
    // Step 74 closes the overlay but leaves the stored step alone, unlike the early ends in the
    // tests below, which store 100.
    prefs->reSetGuideStep(74);
    auto handle = guide->handle<Node>();
    guide->play();
    EXPECT_FALSE(handle);
    EXPECT_EQ(prefs->getGuideStep(), 74);
}

TEST_F(GuideTest, APointerOverAMissingControlEndsTheTutorialInsteadOfLockingTheScreen) {
    bool present = false;
    // The check reports the control as missing. It is static and refers to a local variable, so it
    // is removed again at the end of the test.
    GuideSteps::setControlCheck(GuideSteps::kStoryOne, [&] { return present; });
    prefs->reSetGuideStep(3);
    auto handle = guide->handle<Node>();
    guide->play();
    EXPECT_FALSE(handle);
    // Storing 100 keeps the tutorial from coming back to the same missing control.
    EXPECT_EQ(prefs->getGuideStep(), 100);
    GuideSteps::setControlCheck(GuideSteps::kStoryOne, {});
}

TEST_F(GuideTest, TooLittlePowerAtTheSecondMapsStepEndsTheTutorial) {
    // Map 2 has been reached but asks for 400 power, so a player with 10 is refused there and
    // could never finish step 65.
    summary(1, 2, "", "101", 10);
    auto& chooser = stage.root().add<GuankaPanel>([] {});
    chooser.initAssets();
    chooser.showNowPage();
    prefs->reSetGuideStep(65);
    guide->play();
    tap(*chooser.card(2));
    EXPECT_EQ(prefs->getGuideStep(), 100);
}

// Goes through the whole table, so a step added without a line or without holes fails with its
// number.
TEST_F(GuideTest, EveryStepOfTheTableHasItsContent) {
    int talks = 0, pointers = 0;
    for (int s = 0; s < GuideSteps::kLastStep; ++s) {
        // Follows the same two redirections as playing does, first the jump and then the step
        // shown in its place, so a stored step without its own entry is covered too.
        const int shown = GuideSteps::shownAs(GuideSteps::jumpOf(s));
        const GuideStep* step = GuideSteps::find(shown);
        ASSERT_NE(step, nullptr) << s;
        if (step->talk) {
            EXPECT_FALSE(step->line.empty()) << s;
            ++talks;
        } else {
            EXPECT_FALSE(step->holes.empty()) << s;
            ++pointers;
        }
    }
    // Both kinds must occur; otherwise one branch above would have checked nothing.
    EXPECT_GT(talks, 0);
    EXPECT_GT(pointers, 0);
    // Step 19 names the diamond tree.
    EXPECT_NE(GuideSteps::find(19)->line.find("钻石树"), std::string::npos);
}

}  // namespace orl::game::test
