// The prologue battle: its teams and armies from the tables, its scripted turns,
// the loss that leads to role creation, and a restart in the middle of it.

#include "game/screens/battle/BattleFixture.h"
#include "platform/packs/MovieClip.h"
#include "screens/battle/BattleTeam.h"
#include "screens/battle/BattleTextSprite.h"
#include "screens/battle/Battlewin.h"
#include "screens/battle/RoleMove.h"
#include "screens/battle/Rolepanel.h"
#include "screens/battle/Zhanlibar.h"

namespace orl::game::test {
namespace {

using Prologue = BattleFixture;

TEST_F(Prologue, TheBossTeamTakesTheSmallerPowerAndThePlayersDodgeBecomesInitiative) {
    BattleTeam boss("505", "1400", BattleTeam::ENEMY);
    EXPECT_EQ(boss.getTotalZhanli(), std::min(560 + 32 * 1400, 792 + 47 * 1400));
    // A player's dodge moves into its initiative; an enemy's stays.
    int dodger = 0;
    for (auto row : GameConst::role100Xml->selectAll("//role")) {
        const int id = row.node().child("roleid").text().as_int();
        if (Battlerole(id, 1).myMiss() > 0) {
            dodger = id;
            break;
        }
    }
    ASSERT_NE(dodger, 0);
    const Battlerole unit(dodger, 1);
    BattleTeam mine(std::to_string(dodger), "1", BattleTeam::PLAYER);
    EXPECT_EQ(mine.getTeamMiss(), 0);
    EXPECT_EQ(mine.getTeamAtt(), unit.myMiss());
    BattleTeam theirs(std::to_string(dodger), "1", BattleTeam::ENEMY);
    EXPECT_EQ(theirs.getTeamMiss(), unit.myMiss());
    // An id that no row holds takes the table's first row.
    EXPECT_EQ(Battlerole(199, 3).firstPower(),
              Battlerole(GameConst::role100Xml->select("//role/roleid").text().as_int(), 3).firstPower());
}

TEST_F(Prologue, SkillDamageFollowsTheTableAndArmourSparesHolyDamage) {
    struct Case {
        int type, value;
        std::int64_t want;
    };
    // A: power 1000, life 2000 of 3000; D: power 500, life 600 of 1500; no armour.
    const Case cases[] = {{4, 10, 1300}, {5, 10, 1200},  {6, 10, 1100},  {7, 10, 1150},  {8, 10, 1060},
                          {9, 10, 1090}, {10, 30, 1300}, {12, 30, 1300}, {13, 20, 1000}, {2, 30, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(Battlewin::skillDamage(c.type, c.value, 1000, 2000, 500, 600, 0), c.want) << c.type;
    EXPECT_EQ(Battlewin::skillDamage(13, 0, 1000, 0, 0, 0, 10), 970);
    EXPECT_EQ(Battlewin::skillDamage(12, 0, 1000, 0, 0, 0, 10), 1000);
}

TEST_F(Prologue, ThirtyOneWarriorsStandThreeInFrontAndTheBossAlone) {
    auto& scene = stage.root().add<Battlewin>();
    Rolepanel& mine = scene.army(0);
    ASSERT_EQ(mine.units().size(), 31u);
    const double front[] = {240, 170, 310};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(mine.formationPlace(i).x, front[i]);
        EXPECT_DOUBLE_EQ(mine.formationPlace(i).y, 0);
    }
    EXPECT_DOUBLE_EQ(mine.formationPlace(3).x, 240);
    EXPECT_DOUBLE_EQ(mine.formationPlace(3).y, 80);
    EXPECT_DOUBLE_EQ(mine.formationPlace(30).y, 320);
    Rolepanel& boss = scene.army(1);
    ASSERT_EQ(boss.units().size(), 1u);
    EXPECT_DOUBLE_EQ(boss.formationPlace(0).x, 240);
    EXPECT_DOUBLE_EQ(boss.formationPlace(0).y, 500);
}

TEST_F(Prologue, ThePlayerLosesAsScriptedAndRoleCreationFollows) {
    auto& scene = stage.root().add<Battlewin>();
    std::vector<Battlewin::Turn> turns;
    // What the struck army showed during each turn.
    struct Seen {
        int effectBefore = -1, effectAfter = -1;
        bool knock = false, slide = false, red = false;
    };
    std::vector<Seen> seen;
    int lastNumber = 0;
    const bool ended = stepUntil(
        [&] {
            if (scene.lastTurn().number != lastNumber) {
                lastNumber = scene.lastTurn().number;
                turns.push_back(scene.lastTurn());
                seen.push_back({scene.army(1 - scene.lastTurn().side).lastEffect()});
            }
            if (!seen.empty()) {
                Rolepanel& struck = scene.army(1 - turns.back().side);
                Seen& s = seen.back();
                s.effectAfter = struck.lastEffect();
                for (std::size_t i = 0; i < struck.units().size(); ++i) {
                    const RoleMove& u = *struck.units()[i];
                    s.knock |= u.reacting();
                    s.slide |= u.y != struck.formationPlace(i).y;
                    s.red |= u.redClip() && u.redClip()->visible;
                }
            }
            return scene.ended();
        },
        60'000);
    ASSERT_TRUE(ended);
    // The struck army's reaction follows the turn number taken mod 4.
    for (std::size_t i = 0; i < turns.size(); ++i) {
        const Battlewin::Turn& t = turns[i];
        const Seen& s = seen[i];
        SCOPED_TRACE(t.number);
        switch (t.number % 4) {
            case 1:  // knocked outward under the effect of kind 1, and the dodge slide
                EXPECT_EQ(s.effectAfter, 1);
                EXPECT_TRUE(s.knock);
                EXPECT_TRUE(s.slide);
                break;
            case 2:  // knocked inward under the effect of kind 2; the slide only on a rolled miss
                EXPECT_EQ(s.effectAfter, 2);
                EXPECT_TRUE(s.knock);
                EXPECT_EQ(s.slide, t.miss);
                break;
            case 3:  // the dodge slide alone
                EXPECT_TRUE(s.slide);
                EXPECT_FALSE(s.knock);
                EXPECT_EQ(s.effectAfter, s.effectBefore);
                break;
            default:  // a miss slides; a blow flashes red, a skill shows its effect
                EXPECT_FALSE(s.knock);
                EXPECT_EQ(s.slide, t.miss);
                if (!t.miss && !t.caster) {
                    EXPECT_TRUE(s.red);
                }
                if (!t.miss && t.caster) {
                    EXPECT_EQ(s.effectAfter, t.side == 0 ? 0 : 1);
                }
                break;
        }
    }
    RecordProperty("turns", static_cast<int>(turns.size()));
    // About five turns: the boss, striking second, needs two or three blows.
    EXPECT_GE(turns.size(), 4u);
    EXPECT_LE(turns.size(), 6u);
    const int first = turns.front().side;
    for (std::size_t i = 0; i < turns.size(); ++i) {
        EXPECT_EQ(turns[i].side, (first + static_cast<int>(i)) % 2);  // strict turns
        if (turns[i].number % 2 == 1) {
            EXPECT_TRUE(turns[i].miss);  // the first striker never hits
            EXPECT_EQ(turns[i].damage, 0);
        }
    }
    EXPECT_EQ(scene.life(0), 0);
    EXPECT_GT(scene.life(1), 0);
    EXPECT_EQ(scene.result(), nullptr);  // a loss builds no result screen
    EXPECT_EQ(scene.bar(0).value(), 0);
    // The player's army fades; the boss jumps.
    steps(30);
    EXPECT_FALSE(scene.army(0).visible);
    EXPECT_TRUE(scene.army(1).units()[0]->jumping());
    ASSERT_TRUE(stepUntil([&] { return battleMain->creates == 1; }, 1600));
}

TEST_F(Prologue, ARestartInTheMiddleEndsEveryTimerAndMotion) {
    auto& scene = stage.root().add<Battlewin>();
    ASSERT_TRUE(stepUntil([&] { return scene.lastTurn().number >= 2; }, 20'000));
    scene.disPose();
    steps(600);
    EXPECT_EQ(battleMain->creates, 0);
    EXPECT_FALSE(GameConst::battlwin);
}

}  // namespace
}  // namespace orl::game::test
