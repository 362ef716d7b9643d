// The battle screens' backdrops: a fight borrows the walking scene's backdrop,
// standing still, and the prologue builds a still one of its own.
#include "frame/MapLending.h"
#include "game/screens/expedition/ExpeditionFixture.h"
#include "screens/battle/BattleBackdrop.h"
#include "screens/expedition/mainpanel/WalkingPanel.h"

namespace orl::game::test {

namespace {
struct MapLendingTest : ExpeditionFixture {
    void SetUp() override {
        ExpeditionFixture::SetUp();
        picture("zhandoubg", 72, 128);
        MapLending::lendMapToBattles();
    }
    void TearDown() override {
        BattleBackdrop::borrowMap = {};
        BattleBackdrop::makeForMap = {};
        ExpeditionFixture::TearDown();
    }
    static bool drawsBattlefield(const Node& layer) {
        return layer.numChildren() == 1 && layer.childAt(0)->name == "battlefield";
    }
};
}  // namespace

TEST_F(MapLendingTest, AFightShowsTheWalkingBackdropStillAndTheWalkTakesItBack) {
    auto& scene = stage.root().add<WalkingPanel>();
    Map* map = GameConst::nowMap.get();
    ASSERT_NE(map, nullptr);

    // Before its pictures are in, a fight draws the battlefield and leaves the walk alone.
    auto& early = stage.root().add<Node>();
    BattleBackdrop::borrowOrDraw(early);
    EXPECT_TRUE(drawsBattlefield(early));
    EXPECT_EQ(map->parent(), &scene);

    steps(3);
    ASSERT_TRUE(map->built());
    showOther();
    auto& battle = stage.root().add<Node>();
    BattleBackdrop::borrowOrDraw(battle);
    ASSERT_EQ(map->parent(), &battle);
    EXPECT_EQ(battle.numChildren(), 1);
    EXPECT_FALSE(map->touchable);
    EXPECT_FALSE(map->scrolling());
    EXPECT_FALSE(map->centerLayer().visible);  // no walkers or monsters in a fight
    // The next fight of the kept playback screen keeps what it holds.
    BattleBackdrop::borrowOrDraw(battle);
    EXPECT_EQ(battle.numChildren(), 1);

    // Back on the main screen the scenery returns at once, still until the walk is rebuilt.
    showMain();
    scene.reclaimBackdrop();
    EXPECT_EQ(map->parent(), &scene);
    EXPECT_FALSE(map->scrolling());
    scene.resetPanel();
    EXPECT_EQ(map->parent(), &scene);
    EXPECT_EQ(scene.childIndex(*map), 0);  // under the scene's other layers
    EXPECT_TRUE(map->scrolling());
    EXPECT_TRUE(map->centerLayer().visible);
    EXPECT_EQ(battle.numChildren(), 0);
}

TEST_F(MapLendingTest, TheProloguesBackdropIsStillAndStaysWithItsBattle) {
    ASSERT_TRUE(BattleBackdrop::makeForMap);
    auto& prologue = stage.root().add<Node>();
    auto& map = static_cast<Map&>(prologue.addChild(BattleBackdrop::makeForMap(2)));
    steps(3);
    ASSERT_TRUE(map.built());
    EXPECT_TRUE(map.isBattle());
    EXPECT_EQ(map.shownBackground(), "assets/maps/mapbg3.jpg");
    EXPECT_EQ(GameConst::nowMap.get(), &map);
    EXPECT_FALSE(map.scrolling());
    EXPECT_EQ(map.centerLayer().numChildren(), 0);

    // A played-back fight does not take it: it draws the battlefield.
    auto& fight = stage.root().add<Node>();
    BattleBackdrop::borrowOrDraw(fight);
    EXPECT_EQ(map.parent(), &prologue);
    EXPECT_TRUE(drawsBattlefield(fight));
}

}  // namespace orl::game::test
