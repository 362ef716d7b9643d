// Journeys through the whole game: a new player from the movies to the main
// screen, the tutorial's first steps by touches alone, and map 1's stories and
// boss played back against the local server, whose records are checked.

#include "foundation/tools/Panels.h"
#include "foundation/tools/RoleDataer.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/io/Xml.h"
#include "platform/packs/MovieClip.h"
#include "screens/battle/GoodsSprtie.h"
#include "screens/battle/SocketRolePanel.h"
#include "screens/battle/Zhanlibar.h"
#include "uicontrol/MyButton.h"
#include "uicontrol/PartnerBaidi.h"
#include "uicontrol/YaosaiLogo.h"

#include <set>
#include "journeys/GameFixture.h"
#include "journeys/GameHands.h"
#include "journeys/TutorialWalk.h"
#include "screens/battle/BattleNumber.h"
#include "screens/battle/BattleTeam.h"
#include "screens/battle/BattleUnitPanel.h"
#include "screens/battle/Battlewin.h"
#include "screens/battle/ResultPanel.h"
#include "screens/battle/SocketBattleWin.h"
#include "screens/expedition/guide/GuideWin.h"
#include "screens/expedition/mainpanel/MainPanel.h"
#include "screens/expedition/mainpanel/Map.h"
#include "screens/expedition/mainpanel/NewFunOpen.h"
#include "screens/expedition/mainpanel/WalkingPanel.h"
#include "screens/expedition/mainpanel/WalkingRole.h"
#include "server/features/ModeRules.h"
#include "uicontrol/BottomBtn.h"

namespace orl::game::test {

namespace {

struct GameJourney : GameFixture {
    MainPanel* mainPanel() { return dynamic_cast<MainPanel*>(main->panel()); }
    GuideWin* guide() { return dynamic_cast<GuideWin*>(main->guidewin()); }
    SocketBattleWin* battle() { return dynamic_cast<SocketBattleWin*>(main->panel()); }

    // A returning player's entry, up to the main screen.
    void enterMainScreen() {
        start();
        enter();
        ASSERT_TRUE(until([&] { return main->nowPanel() == Panels::MAIN && mainPanel() && !main->isLoading(); }))
            << driver.describeScreen();
    }

    // The guide's line has slid in; a tap on it goes on.
    void tapBubble() {
        ASSERT_TRUE(until([&] { return guide() && guide()->bubbleShown() && guide()->bubbleArrived(); }))
            << "step " << guideStep();
        driver.tap("guideBubble");
        host->step();
    }

    // A touch on this control's place that the tutorial's grid must swallow.
    void touchIsSwallowed(const std::string& control) {
        Node& n = driver.require(control);
        const int before = guideStep();
        const std::size_t overlays = mainPanel()->overlays().numChildren();
        host->tap(HeadlessHost::centreOf(n));
        host->step(2);
        EXPECT_EQ(guideStep(), before) << control;
        EXPECT_EQ(mainPanel()->overlays().numChildren(), overlays) << control;
    }

    // Plays the fight that the story dialog started, to its result, and taps it away.
    ResultPanel& playFightToResult() {
        if (!until([&] { return battle() && battle()->visible; }))
            throw DriverError("no fight: " + driver.describeScreen());
        SocketBattleWin& w = *battle();
        // The fight stands on the current map's scenery, still and without the walk.
        if (WalkingPanel* walk = GameConst::walkingpanel.get()) {
            EXPECT_TRUE(w.contains(&walk->backdrop())) << "the fight drew no map";
            EXPECT_FALSE(walk->backdrop().scrolling());
            EXPECT_FALSE(walk->backdrop().centerLayer().visible);
        }
        if (!until([&] { return w.result() && w.result()->visible && !w.result()->showRunning(); }, 90'000))
            throw DriverError("no result: " + driver.describeScreen());
        return *w.result();
    }
    void closeResult() {
        driver.tap("ResultPanel");
        ASSERT_TRUE(until([&] { return main->nowPanel() == Panels::MAIN; })) << driver.describeScreen();
        WalkingPanel& walk = mainPanel()->walking();
        EXPECT_EQ(walk.backdrop().parent(), &walk) << "the walk did not take its map back";
    }
    // The walk behind the main screen moves: the walkers' clips play, the ground
    // scrolls and a monster comes up to be struck.
    void walkGoesOn() {
        WalkingPanel& walk = mainPanel()->walking();
        ASSERT_TRUE(until([&] { return walk.backdrop().built(); }, 5000)) << "the map never came";
        ASSERT_FALSE(walk.walkers().empty());
        const MovieClip* walker = walk.walkers()[0]->clip();
        ASSERT_NE(walker, nullptr);
        const double ground = walk.backdrop().tile(0).y;
        const int hits = walk.hitCount();
        std::set<int> frames;
        EXPECT_TRUE(until(
            [&] {
                frames.insert(walker->currentFrame());
                return frames.size() >= 5;
            },
            3000))
            << "the walkers stand still";
        EXPECT_TRUE(until([&] { return walk.hitCount() > hits; }, 10'000)) << "no monster was struck";
        EXPECT_NE(walk.backdrop().tile(0).y, ground);
    }
    // The story dialog's confirm, once the dialog is up.
    void confirmStory() { tapWhenShown("juqingSure"); }
    // A returning player's offline gains, touched away.
    void touchAwayGains() {
        for (int i = 0; i < 12 && driver.shown("LixianShow"); ++i) {
            driver.tap("LixianShow");
            host->step(2);
        }
        ASSERT_FALSE(driver.shown("LixianShow"));
    }
    // The rewards that the story table promises for map 1's slot.
    static std::vector<std::string> promised(int slot) {
        auto doc = XmlDocument::load(journey::buildDir() / "assets/xml/juqing/juqing.xml");
        const auto entries = doc->selectAll("//juqing");
        return text::split(entries[static_cast<std::size_t>(slot)].node().child("goodsgive").text().as_string(), ",");
    }
    // The tiles of a result as goods ids.
    static std::vector<std::string> tileIds(const ResultPanel& r) {
        std::vector<std::string> ids;
        for (const GoodsSprtie* t : r.tiles()) ids.push_back(std::to_string(t->goodsId()));
        return ids;
    }
};

// What a fight shows at the moment its start clip hands over, and when its result is done.
struct FightLook {
    std::size_t mine = 0, theirs = 0;
    double myY = 0, enY = 0, myAlpha = 0, enAlpha = 0, myFill = 0, enFill = 0;
    bool fastTakes = false, resultHidden = false;
    double titleX = 0, dim = 0;
    bool loseTitle = false, winTitle = false;
    auto tie() const {
        return std::tie(mine, theirs, myY, enY, myAlpha, enAlpha, myFill, enFill, fastTakes, resultHidden, titleX, dim,
                        loseTitle, winTitle);
    }
    bool operator==(const FightLook& o) const { return tie() == o.tie(); }
};

// The texture of the first picture found below node, depth first.
TexturePtr firstPicture(Node& node) {
    if (auto* image = dynamic_cast<Image*>(&node); image && image->texture()) return image->texture().texture;
    for (int i = 0; i < node.numChildren(); ++i)
        if (TexturePtr t = firstPicture(*node.childAt(i))) return t;
    return nullptr;
}

}  // namespace

TEST_F(GameJourney, ANewPlayerWatchesTheMoviesLosesThePrologueAndCreatesARole) {
    start();
    enter();
    // The two opening movies, by taps on the screen.
    waitFor("movie01");
    bool sawSecond = false, sawResult = false;
    // A picture the second movie draws: released once the movies are over.
    std::weak_ptr<Texture> moviePicture;
    ASSERT_TRUE(until(
        [&] {
            if (Node* movie = driver.find("movie02")) {
                sawSecond = true;
                if (moviePicture.expired()) moviePicture = firstPicture(*movie);
            }
            if (driver.shown("Battlewin")) return true;
            host->tap(Point{360, 640});
            return false;
        },
        120'000))
        << driver.describeScreen();
    EXPECT_TRUE(sawSecond);
    ASSERT_TRUE(until([&] { return moviePicture.expired(); }, 1000)) << "the movies' pictures are still held";

    // The prologue: 31 warriors against one, lost as scripted; no result shows.
    auto* prologue = dynamic_cast<Battlewin*>(&driver.require("Battlewin"));
    ASSERT_NE(prologue, nullptr);
    EXPECT_EQ(prologue->team(0).getTotalRole(), 31);
    EXPECT_EQ(prologue->team(1).getTotalRole(), 1);
    // It stands on a still backdrop of the second or third map's pictures.
    Map* field = nullptr;
    ASSERT_TRUE(until([&] {
        field = dynamic_cast<Map*>(prologue->findByName("Map"));
        return field && field->built();
    })) << "the prologue drew no map";
    EXPECT_TRUE(field->isBattle());
    EXPECT_TRUE(field->mapIndex() == 1 || field->mapIndex() == 2) << field->mapIndex();
    EXPECT_FALSE(field->scrolling());
    auto scene = prologue->handle<Node>();
    std::int64_t playerLife = -1;
    ASSERT_TRUE(until(
        [&] {
            if (driver.shown("ResultPanel")) sawResult = true;
            if (scene) playerLife = prologue->life(0);
            return driver.shown("CreateRoleWin");
        },
        60'000))
        << driver.describeScreen();
    EXPECT_FALSE(sawResult);
    EXPECT_EQ(playerLife, 0);

    // Role creation with the offered name, then the main screen at the tutorial's first step.
    tapWhenShown("startbtn");
    ASSERT_TRUE(until([&] { return main->nowPanel() == Panels::MAIN && mainPanel(); })) << driver.describeScreen();
    EXPECT_EQ(world.db().one("SELECT count(*) FROM role")->i(0), 1);
    EXPECT_EQ(guideStep(), 0);
    walkGoesOn();  // behind the guide's first line
    tapBubble();   // step 0's line was shown
    EXPECT_EQ(guideStep(), 1);
    EXPECT_FALSE(driver.shown("LixianShow"));  // a new player sees no offline gains
}

// A process may build one game after another (the journeys, the tour, the
// bench), each with its own stage and loop. The second one must log in and move
// like the first: the connection, made once a process, is pumped by the new
// loop, and the pictures and packs of the first game went with it.
TEST(GameRoots, ASecondGameInTheSameProcessLogsInAndItsWalkMoves) {
    struct OneGame : GameJourney {
        void TestBody() override {}
        void play(const std::string& team) {
            SetUp();
            if (!HasFatalFailure()) {
                createRole(team);
                storeGuideStep(RoleDataer::kGuideOver);
                enterMainScreen();
            }
            if (!HasFatalFailure()) touchAwayGains();
            if (!HasFatalFailure()) walkGoesOn();
            TearDown();
        }
    };
    for (const char* team : {"先行之队", "后来之队"}) {
        SCOPED_TRACE(team);
        OneGame().play(team);
        if (HasFatalFailure()) return;
    }
}

TEST_F(GameJourney, TheTutorialsFirstStepsGoByTouchesAloneAndTheRestIsBlocked) {
    createRole("向导之友");
    storeGuideStep(0);
    enterMainScreen();
    // Step 0's line over a walk that goes on: monsters come up and are struck.
    ASSERT_TRUE(until([&] { return guide()->bubbleArrived(); }));
    EXPECT_EQ(guideStep(), 0);
    EXPECT_FALSE(driver.shown("LixianShow"));
    walkGoesOn();
    touchIsSwallowed("packagebtn");
    touchIsSwallowed("juqingbtn1");

    GameHands hands(*this);
    TutorialWalk walk(hands);
    ASSERT_TRUE(walk.to(3));  // three lines, then the pointer over story button 1
    ASSERT_TRUE(until([&] { return guide()->pointerShown(); }));
    touchIsSwallowed("juqingbtn2");
    touchIsSwallowed("guankaButton");
    ASSERT_TRUE(walk.to(4));  // story button 1 opens the dialog
    ASSERT_TRUE(walk.to(5));  // its confirm: story 1 has no fight
    ASSERT_TRUE(until([&] { return guide()->bubbleShown(); })) << driver.describeScreen();
    EXPECT_FALSE(driver.shown("juqingbtn1"));
    EXPECT_EQ(main->nowPanel(), Panels::MAIN);

    ASSERT_TRUE(walk.to(6));  // the pointer over story button 2
    touchIsSwallowed("bossbtn");
    ASSERT_TRUE(walk.to(8));  // story 2's confirm: its fight follows
    EXPECT_TRUE(playFightToResult().won());
    closeResult();
    ASSERT_TRUE(until([&] { return guideStep() == 8 && guide()->bubbleShown(); })) << driver.describeScreen();

    ASSERT_TRUE(walk.to(11));  // the boss button, then the confirm: the boss fight follows
    EXPECT_TRUE(playFightToResult().won());
    closeResult();
    EXPECT_EQ(serverInt("max_map"), 2);

    // Back on the main screen: step 11's line over the unlock notice, which it blocks.
    ASSERT_TRUE(until([&] { return guideStep() == 11 && guide()->bubbleShown(); })) << driver.describeScreen();
    ASSERT_TRUE(driver.shown("NewFunOpen"));
    ASSERT_TRUE(walk.to(13));  // the pointer over the fortress button of the bottom bar
    ASSERT_TRUE(until([&] { return guide()->pointerShown(); }));
    touchIsSwallowed("bottom.partners");
    ASSERT_TRUE(walk.to(14));
    ASSERT_TRUE(until([&] { return main->nowPanel() == Panels::YAOSAI; })) << driver.describeScreen();
}

TEST_F(GameJourney, MapOnesStoriesAndBossPlayBackCreditTheRewardsAndOpenTheFarm) {
    createRole("凯旋之师");
    storeGuideStep(RoleDataer::kGuideOver);
    enterMainScreen();
    touchAwayGains();
    MainPanel& panel = *mainPanel();

    // Story 1 has no fight: the dialog closes and its button goes.
    tapWhenShown("juqingbtn1");
    confirmStory();
    ASSERT_TRUE(until([&] { return !driver.shown("JuqingNewWin"); }));
    EXPECT_EQ(main->nowPanel(), Panels::MAIN);
    EXPECT_FALSE(panel.storyShown(0));
    EXPECT_EQ(world.db().one("SELECT tasks FROM role")->s(0).find("28"), std::string::npos);

    // Story 2 and the boss play back to won results whose tiles are the promised rewards.
    for (const int slot : {1, 2}) {
        SCOPED_TRACE(slot);
        tapWhenShown(slot == 1 ? "juqingbtn2" : "bossbtn");
        confirmStory();
        ResultPanel& result = playFightToResult();
        EXPECT_TRUE(result.won());
        EXPECT_EQ(tileIds(result), promised(slot));
        // The stat panels show the team's own stats, as the server holds them.
        const auto stats =
            orl::server::modes::teamStats(world.db(), world.db().one("SELECT account_id FROM role")->i(0));
        const BattleUnitPanel& mine = battle()->stats(0);
        EXPECT_EQ(mine.valueText(0).text(), std::to_string(stats.initiative));
        EXPECT_EQ(mine.valueText(1).text(), std::to_string(stats.armour));
        EXPECT_EQ(mine.valueText(2).text(), std::to_string(stats.dodge));
        EXPECT_EQ(mine.valueText(3).text(), std::to_string(stats.superArmour));
        EXPECT_NE(mine.valueText(1).text(), "0");
        // No story reward is gold: no coin row claims the fight paid 0.
        EXPECT_FALSE(result.goldDigits().visible);
        EXPECT_TRUE(result.rewardLabel().visible);
        // Diamonds earn nothing by the second, so the credit agrees at once.
        EXPECT_EQ(model().getPlayerZuanshi(), serverInt("diamonds"));
        // The re-show fetches a fresh summary: the gold is the server's.
        const auto fresh = goldAsSummaryLands([&] { closeResult(); });
        ASSERT_TRUE(fresh) << driver.describeScreen();
        EXPECT_EQ(*fresh, serverInt("gold"));
        EXPECT_EQ(model().getPlayerZuanshi(), serverInt("diamonds"));
    }
    EXPECT_EQ(serverInt("max_map"), 2);
    EXPECT_EQ(serverInt("map"), 1);

    // The unlock notice: the new cap of two, then after a tap the farm.
    auto* notice = dynamic_cast<NewFunOpen*>(&waitFor("NewFunOpen"));
    ASSERT_NE(notice, nullptr);
    ASSERT_TRUE(until([&] { return notice->takingTaps(); }));
    ASSERT_TRUE(notice->showingLimit());
    EXPECT_EQ(static_cast<TextField&>(driver.require("limit")).text(), "2");
    EXPECT_EQ(model().getMaxpartner(), 2);
    auto life = notice->handle<Node>();
    driver.tap("NewFunOpen");
    ASSERT_TRUE(notice->showingMode());
    EXPECT_EQ(notice->logo()->modeId(), YaosaiLogo::NONGCHANG);
    driver.tap("NewFunOpen");
    host->step();
    EXPECT_FALSE(life);
}

TEST_F(GameJourney, ALostBossCreditsNothingFastBattleWaitsForVipOneAndAThirdFightLooksLikeTheFirst) {
    createRole("败而不馁");
    storeGuideStep(RoleDataer::kGuideOver);
    // Far ahead of a lone starting hero: map 40's boss wins.
    world.db().run("UPDATE role SET map = 40, max_map = 40, tasks = '145,146,147,'");
    enterMainScreen();
    touchAwayGains();
    MainPanel& panel = *mainPanel();
    ASSERT_TRUE(panel.storyShown(2));

    auto look = [&](SocketBattleWin& w) {
        FightLook l;
        l.mine = w.army(0).units().size();
        l.theirs = w.army(1).units().size();
        l.myY = w.army(0).y;
        l.enY = w.army(1).y;
        l.myAlpha = w.army(0).alpha;
        l.enAlpha = w.army(1).alpha;
        l.myFill = w.bar(0).fillWidth();
        l.enFill = w.bar(1).fillWidth();
        l.fastTakes = w.fastButton().touchable;
        l.resultHidden = !w.result() || !w.result()->visible;
        return l;
    };
    auto finish = [&](FightLook& l, ResultPanel& r) {
        l.titleX = r.loseTitle().x;
        l.dim = r.dim().alpha;
        l.loseTitle = r.loseTitle().visible;
        l.winTitle = r.winTitle().visible;
    };
    auto fight = [&](bool fast) {
        tapWhenShown("bossbtn");
        confirmStory();
        EXPECT_TRUE(until([&] { return battle() && battle()->playing(); })) << driver.describeScreen();
        SocketBattleWin& w = *battle();
        FightLook l = look(w);
        if (fast) {
            driver.tap("fast");
        }
        return std::pair<FightLook, SocketBattleWin*>{l, &w};
    };

    // A loss at VIP 0: fast battle only says so, the fight goes on, nothing is credited.
    const std::int64_t gold = serverInt("gold"), diamonds = serverInt("diamonds");
    const std::int32_t modelDiamonds = model().getPlayerZuanshi();
    auto [first, w] = fight(true);
    ASSERT_TRUE(until([&] { return driver.shown("TishiWin"); }, 500));
    EXPECT_EQ(static_cast<TextField&>(driver.require("tishiText")).text(), "达到VIP1就可以使用快速战斗了");
    EXPECT_EQ(w->battleStat(), 0);
    EXPECT_FALSE(w->ended());
    ResultPanel& lost = playFightToResult();
    EXPECT_FALSE(lost.won());
    EXPECT_TRUE(lost.tiles().empty());
    finish(first, lost);
    EXPECT_EQ(model().getPlayerZuanshi(), modelDiamonds);
    EXPECT_EQ(serverInt("gold"), gold);
    EXPECT_EQ(serverInt("diamonds"), diamonds);
    EXPECT_EQ(serverInt("max_map"), 40);
    // VIP 1 reaches the client with the summary of the way back.
    world.db().run("UPDATE role SET vip = 1");
    closeResult();
    ASSERT_TRUE(until([&] { return panel.storyShown(2); })) << "the boss button did not return";
    ASSERT_TRUE(until([&] { return model().getViplv() == 1; }));

    // At VIP 1 fast battle cuts the fight short: the result follows within 1.5 s.
    auto second = fight(true);
    EXPECT_EQ(second.second->battleStat(), 1);
    EXPECT_TRUE(second.second->ended());
    ASSERT_TRUE(until([&] { return second.second->result()->visible; }, 1600));
    ASSERT_TRUE(until([&] { return !second.second->result()->showRunning(); }));
    closeResult();

    // A third fight looks like the first.
    auto third = fight(false);
    ResultPanel& again = playFightToResult();
    finish(third.first, again);
    EXPECT_TRUE(third.first == first);
    closeResult();
    EXPECT_TRUE(until([&] { return panel.storyShown(2); }));
}

}  // namespace orl::game::test
