// The expedition backdrop, the walking scene and the falling leaves.
#include "ExpeditionFixture.h"
#include "platform/packs/MovieClip.h"
#include "screens/expedition/mainpanel/MapZhuangshiWin.h"
#include "screens/expedition/mainpanel/TitlePanel.h"
#include "screens/expedition/mainpanel/WalkingMon.h"
#include "screens/expedition/mainpanel/WalkingPanel.h"
#include "screens/expedition/mainpanel/WalkingRole.h"

namespace orl::game::test {

using BackdropTest = ExpeditionFixture;

// Map numbers start at 1 and the file functions take an index from 0, hence the subtraction. The
// grounds repeat after eight maps: 9 uses the picture of 1, and 13 that of 5.
TEST_F(BackdropTest, PicturesFollowTheMapNumber) {
    struct Case {
        int map;
        const char* ground;
        const char* side;
    };
    for (const Case& c : {Case{1, "assets/maps/mapbg1.jpg", "assets/maps/mapzhangshi1_1.png"},
                          Case{5, "assets/maps/mapbg5.jpg", "assets/maps/mapzhangshi1_2.png"},
                          Case{13, "assets/maps/mapbg5.jpg", "assets/maps/mapzhangshi1_2.png"},
                          Case{8, "assets/maps/mapbg8.jpg", "assets/maps/mapzhangshi1_1.png"},
                          Case{9, "assets/maps/mapbg1.jpg", "assets/maps/mapzhangshi1_1.png"}}) {
        EXPECT_EQ(Map::backgroundFile(c.map - 1), c.ground) << c.map;
        EXPECT_EQ(Map::decorationFile(c.map - 1), c.side) << c.map;
    }
}

// Follows the backdrop from its delayed loading through one wrap of the side pictures, and then
// checks that another panel pauses it.
TEST_F(BackdropTest, ScrollsInASeamlessLoopOnlyWhileTheMainScreenShows) {
    auto& map = stage.root().add<Map>(0, 1, false);
    EXPECT_FALSE(map.built());  // the pictures arrive on later steps
    steps(3);
    ASSERT_TRUE(map.built());
    EXPECT_EQ(mapPictures, (std::vector<std::string>{"assets/maps/mapbg1.jpg", "assets/maps/mapzhangshi1_1.png"}));
    EXPECT_EQ(GameConst::nowMap.get(), &map);
    // Tiles overlap by 5 px and the top one is drawn in front.
    EXPECT_EQ(map.tile(1).y, 520);
    EXPECT_GT(map.tile(0).parent()->childIndex(map.tile(0)), map.tile(0).parent()->childIndex(map.tile(3)));
    // The right-hand picture is the left one mirrored. A scale of -1 draws it leftwards from its
    // x, so it is placed at the right edge, 720.
    EXPECT_EQ(map.decoration(1).scaleX, -1);
    EXPECT_EQ(map.decoration(1).x, 720);

    // A second timer would double the distance, which the exact positions below would show.
    map.runMap();
    map.runMap();  // no second tick
    // A tick takes 30, and the extra 10 keeps the check clear of a tick's edge. The numbers agree
    // with 4 px a tick from 0: 129 x 4 = 516. The ground goes at half that, 130 x 2 = 260.
    loop.runFor(30 * 129 + 10);
    EXPECT_EQ(map.decoration(0).y, -516);
    loop.runFor(30);
    EXPECT_EQ(map.decoration(0).y, 1560);  // wrapped after 130 ticks
    const double ground = map.tile(0).y;
    EXPECT_EQ(ground, -260);

    showOther();
    loop.runFor(3000);
    EXPECT_EQ(map.tile(0).y, ground);
    // Hidden is not stopped: the scroll stays switched on while its position holds, so it can go
    // on when the main screen returns.
    EXPECT_TRUE(map.scrolling());
}

TEST_F(BackdropTest, ResetLoadsOnlyForAnotherIndexAndStopKeepsTheMiddleHidden) {
    auto& map = stage.root().add<Map>(0, 1, false);
    steps(3);
    // Forgets the first load, so that later counts show just what a reset asked for.
    mapPictures.clear();
    map.stop();
    // Running again after a stop does not bring the middle layer back; the reset below does.
    map.runMap();
    EXPECT_FALSE(map.centerLayer().visible);
    map.resetPanel();  // map 1 still
    steps(3);
    EXPECT_TRUE(mapPictures.empty());
    EXPECT_TRUE(map.centerLayer().visible);

    // The comparison is by map index and not by file name, so going from index 0 to 8 loads both
    // pictures again though their names are equal.
    summary(9, 9, "");
    map.resetPanel();  // index 8 names the same files, and still reloads them
    steps(3);
    EXPECT_EQ(mapPictures.size(), 2u);
    summary(5, 9, "");
    map.resetPanel();
    steps(3);
    EXPECT_EQ(map.shownBackground(), "assets/maps/mapbg5.jpg");
    EXPECT_EQ(map.tile(2).drawWidth(), 720);
}

TEST_F(BackdropTest, AnUnreadablePictureLeavesTheBackdropEmpty) {
    // Answers each request with a null texture. Three steps are enough to build the backdrop
    // elsewhere, so still being unbuilt after five means that it gave up and did not merely wait.
    Map::pictureSource = [](const std::string&) { return TexturePtr{}; };
    auto& map = stage.root().add<Map>(0, 1, false);
    steps(5);
    EXPECT_FALSE(map.built());
}

// Three partners stand 100 px apart at y 640, 540 and 440, with nobody left over to swap in.
TEST_F(BackdropTest, WalkersStandInAColumnAndSwapOnlyPastFive) {
    auto& scene = stage.root().add<WalkingPanel>();
    ASSERT_EQ(scene.walkers().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(scene.walkers()[i]->x, 380);
        EXPECT_EQ(scene.walkers()[i]->y, 640 - 100 * i);
    }
    EXPECT_FALSE(scene.swapping());
    scene.disPose();

    // Six partners for five places leave one in reserve, which is what makes a swap possible.
    summary(1, 1, "", "101#102#103#104#105#106");
    auto& six = stage.root().add<WalkingPanel>();
    ASSERT_EQ(six.walkers().size(), 5u);
    // A set drops repeats, so five ids prove that no partner walks twice.
    std::set<int> ids;
    for (auto* w : six.walkers()) ids.insert(w->roleid());
    EXPECT_EQ(ids.size(), 5u);
    EXPECT_TRUE(six.swapping());
    loop.runFor(30000 + 20);
    // Adds up booleans to count the walkers that are being swapped. One swap period of 30000 must
    // start exactly one.
    int pending = 0;
    for (auto* w : six.walkers()) pending += w->swapPending();
    EXPECT_EQ(pending, 1);
    loop.runFor(1000);  // the hop ends and the new partner walks
    for (auto* w : six.walkers()) EXPECT_FALSE(w->swapPending());
}

TEST_F(BackdropTest, MonstersComeUpAreStruckAndEveryFifthStrikeSendsACoin) {
    // The coin flies to the top bar, so the title panel has to be there for the pulse to be seen.
    auto& title = stage.root().add<TitlePanel>();
    auto& scene = stage.root().add<WalkingPanel>();
    // Brackets the first arrival between 980 and 1020. Later arrivals use the random period
    // checked below.
    loop.runFor(980);
    EXPECT_TRUE(scene.monsters().empty());
    loop.runFor(40);
    ASSERT_EQ(scene.monsters().size(), 1u);
    WalkingMon* mon = scene.monsters()[0];
    EXPECT_GE(scene.spawnPeriod(), 3000);
    EXPECT_LT(scene.spawnPeriod(), 4000);
    EXPECT_TRUE(mon->roleid() == 1011 || mon->roleid() == 1021);
    const double startY = mon->y;
    EXPECT_NEAR(startY, 1300, 50);
    // Measures from the monster's centre to the middle of the 720 px screen, so it may come up on
    // either side but not within 50 px of the middle.
    const double off = std::abs(mon->x + mon->width() / 2 - 360);
    EXPECT_GE(off, 50);
    EXPECT_LT(off, 100);

    ASSERT_TRUE(loop.runUntil([&] { return mon->isBuy(); }, 10000));
    EXPECT_LE(mon->y, 720 + 1);  // struck at the line; the shake's first frame moved it down
    EXPECT_EQ(scene.hitCount(), 1);
    EXPECT_TRUE(scene.blade()->visible);
    EXPECT_TRUE(scene.coinShown());
    for (auto* w : scene.walkers()) EXPECT_TRUE(w->expRising());

    // The coin flies into the top bar and the gold pulses with the model's gold.
    data->setPlayerGold(5'000'000);
    ASSERT_TRUE(loop.runUntil([&] { return title.pulsing(); }, 5000));
    EXPECT_FALSE(scene.coinShown());
    EXPECT_EQ(title.goldText().text(), "5.00M");
    EXPECT_EQ(scene.coin()->currentFrame(), 1);

    // Strikes 2 to 5 show no coin; strike 6 does.
    ASSERT_TRUE(loop.runUntil([&] { return scene.hitCount() == 2; }, 10000));
    EXPECT_FALSE(scene.coinShown());
    // Strikes 1 and 6 show a coin, so the count runs in fives from the first strike and not from
    // the fifth.
    ASSERT_TRUE(loop.runUntil([&] { return scene.hitCount() == 6; }, 60000));
    EXPECT_TRUE(scene.coinShown());
}

TEST_F(BackdropTest, AStruckMonsterFliesOffAndIsRemoved) {
    auto& scene = stage.root().add<WalkingPanel>();
    ASSERT_TRUE(loop.runUntil([&] { return !scene.monsters().empty() && scene.monsters()[0]->isBuy(); }, 10000));
    WalkingMon* mon = scene.monsters()[0];
    // The strike's own frame was the first of the shake.
    ASSERT_EQ(mon->hitFrame(), 1);
    // Takes back the 1 px that the first shake frame added, which gives the height at the strike.
    const double struckY = mon->y - 1;
    steps(39);
    EXPECT_EQ(mon->hitFrame(), 40);
    EXPECT_EQ(mon->y, struckY - 20);  // the shake rose 20 px in all
    // Looks for the address alone and does not read through it, because the monster may be gone by
    // then.
    ASSERT_TRUE(loop.runUntil(
        [&] { return std::find(scene.monsters().begin(), scene.monsters().end(), mon) == scene.monsters().end(); },
        5000));
    EXPECT_FALSE(scene.blade()->visible);
}

TEST_F(BackdropTest, NothingMovesWhileAnotherPanelShowsAndAReshowRebuilds) {
    auto& scene = stage.root().add<WalkingPanel>();
    loop.runFor(1500);
    ASSERT_EQ(scene.monsters().size(), 1u);
    const double y = scene.monsters()[0]->y;
    showOther();
    // Spawn periods stay below 4000, so a timer that kept running would have added at least two
    // monsters in this time.
    loop.runFor(10000);
    EXPECT_EQ(scene.monsters().size(), 1u);
    EXPECT_EQ(scene.monsters()[0]->y, y);
    showMain();
    scene.resetPanel();
    EXPECT_TRUE(scene.monsters().empty());
    // After a rebuild the first monster waits for the full spawn period and not the 1000 of a new
    // scene. The window is again 20 on either side.
    const double period = scene.spawnPeriod();
    loop.runFor(period - 20);
    EXPECT_TRUE(scene.monsters().empty());
    loop.runFor(40);
    EXPECT_EQ(scene.monsters().size(), 1u);
}

TEST_F(BackdropTest, LeavesArriveOnePerSecondUpToFive) {
    auto& leaves = stage.root().add<MapZhuangshiWin>();
    // One leaf is there from the start, so four seconds add four and reach the limit of five. The
    // further second shows that the adding has ended.
    EXPECT_EQ(leaves.leaves().size(), 1u);
    loop.runFor(4000 + 10);
    EXPECT_EQ(leaves.leaves().size(), 5u);
    loop.runFor(1000);
    EXPECT_FALSE(leaves.adding());
    for (auto* leaf : leaves.leaves()) {
        EXPECT_GE(leaf->driftX(), 0.5);
        EXPECT_LT(leaf->driftX(), 3.0);
        EXPECT_GE(leaf->start().x, 720);
    }
    const Point at{leaves.leaves()[0]->x, leaves.leaves()[0]->y};
    showOther();
    loop.runFor(2000);
    EXPECT_EQ(leaves.leaves()[0]->x, at.x);
    EXPECT_EQ(leaves.leaves()[0]->y, at.y);
    // A leaf that leaves the screen starts over with the other picture.
    showMain();
    auto* leaf = leaves.leaves()[0];
    const int which = leaf->which();
    // Even the slowest drift of 0.5 carries the leaf from 0.1 past the left edge in one step: 0.1
    // - 0.5 = -0.4. It is then back at its start, not yet moved.
    leaf->x = 0.1;
    steps(1);
    EXPECT_EQ(leaf->x, leaf->start().x);
    EXPECT_NE(leaf->which(), which);
}

}  // namespace orl::game::test
