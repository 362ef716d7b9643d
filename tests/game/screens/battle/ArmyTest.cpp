// What an army does on its own: the skill spotlight on a caster (its pieces,
// its growth, hold and pulse of the dark layer, and its end) and the dodge slide.
#include <cmath>
#include <vector>

#include "BattleFixture.h"
#include "platform/display/TextField.h"
#include "screens/battle/BattleTeam.h"
#include "screens/battle/RoleMove.h"
#include "screens/battle/Rolepanel.h"
#include "screens/battle/SocketBattleTeam.h"
#include "screens/battle/SocketRolePanel.h"
#include "screens/battle/SpotlightHost.h"

namespace orl::game::test {

namespace {
// A battle screen as far as a spotlight needs one: the dark layer and the call at the end.
class SpotHost : public Node, public SpotlightHost {
public:
    SpotHost() : dark_(&add<Node>()) { dark_->alpha = 0.1; }
    Node& getDarkimage() override { return *dark_; }
    void lightthis() override { ++lit; }
    int lit = 0;

private:
    Node* dark_;
};

struct ArmyTest : BattleFixture {
    SpotHost* host = nullptr;
    Node* layer = nullptr;
    SocketBattleTeam playbackTeam{"401#170", 1000};
    std::unique_ptr<BattleTeam> prologueTeam;

    void SetUp() override {
        BattleFixture::SetUp();
        host = &stage.root().add<SpotHost>();
        layer = &stage.root().add<Node>();
        prologueTeam = std::make_unique<BattleTeam>("401,170", "20,20", BattleTeam::PLAYER);
    }
    Handle<SpotlightHost> spotHost() { return Handle<SpotlightHost>(host->life(), host); }

    // The player's army of each battle screen, at its home place.
    BattleArmy& army(bool prologue) {
        BattleArmy* a = nullptr;
        if (prologue)
            a = &stage.root().add<Rolepanel>(*prologueTeam, BattleArmy::BOTTOM, spotHost());
        else
            a = &stage.root().add<SocketRolePanel>(playbackTeam, BattleArmy::BOTTOM, spotHost());
        a->moveTo(120, 800);
        return *a;
    }
    void spotlight(BattleArmy& a, bool prologue, int caster, bool* missing = nullptr) {
        if (prologue) {
            const bool found = static_cast<Rolepanel&>(a).darkScreen(caster, *layer, "烈焰斩");
            if (missing) *missing = !found;
        } else {
            static_cast<SocketRolePanel&>(a).darkScreen(caster, *layer, "烈焰斩", [missing] {
                if (missing) *missing = true;
            });
        }
    }
};
}  // namespace

TEST_F(ArmyTest, TheSpotlightGrowsSixTicksHoldsOnePulsesElevenAndLightsTheStepAgain) {
    for (const bool prologue : {false, true}) {
        SCOPED_TRACE(prologue ? "prologue army" : "playback army");
        host->getDarkimage().alpha = 0.1;
        host->lit = 0;
        BattleArmy& a = army(prologue);
        RoleMove& caster = *a.units()[0];
        spotlight(a, prologue, 401);
        EXPECT_FALSE(caster.visible);
        ASSERT_EQ(layer->numChildren(), 4);
        RoleMove* copy = a.spotlightCopy();
        ASSERT_NE(copy, nullptr);
        // Over the caster's place on the screen: army plus unit.
        EXPECT_DOUBLE_EQ(copy->x, 120 + 240);
        EXPECT_DOUBLE_EQ(copy->y, 800);
        EXPECT_DOUBLE_EQ(a.banner()->x, copy->x - 70);
        EXPECT_DOUBLE_EQ(a.banner()->y, copy->y - 175);
        EXPECT_DOUBLE_EQ(a.skillName()->x, copy->x - 85);
        EXPECT_DOUBLE_EQ(a.banner()->alpha, 0.1);
        EXPECT_EQ(a.skillName()->text(), "烈焰斩");
        // Bottom to top: the copy and the banner, then the start clip and the name, or
        // in the prologue the name and then the clip.
        EXPECT_EQ(layer->childAt(0), copy);
        EXPECT_EQ(layer->childAt(1), a.banner());
        EXPECT_EQ(layer->childAt(prologue ? 2 : 3), static_cast<Node*>(a.skillName()));

        // The dark layer's values, one per tick that changes it; the hold tick keeps 0.7.
        std::vector<double> dark{host->getDarkimage().alpha};
        double firstScale = 0;
        const double started = loop.now();
        while (host->lit == 0 && loop.now() - started < 3000) {
            loop.step();
            const double alpha = host->getDarkimage().alpha;
            if (dark.empty() || std::abs(dark.back() - alpha) > 1e-9) dark.push_back(alpha);
            if (firstScale == 0 && copy->scaleX != 1) firstScale = copy->scaleX;
        }
        ASSERT_EQ(host->lit, 1);
        // 18 ticks of 60 ms: 6 growing, 1 holding, 11 pulsing.
        EXPECT_NEAR(loop.now() - started, 18 * 60, Loop::kStepMs + 1e-6);
        const std::vector<double> expected{0.1,  0.2,  0.3,  0.4,  0.5,  0.6,  0.7,  0.66, 0.62,
                                           0.58, 0.54, 0.50, 0.54, 0.58, 0.62, 0.66, 0.70, 0.66};
        ASSERT_EQ(dark.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(dark[i], expected[i], 1e-9) << i;
        EXPECT_DOUBLE_EQ(firstScale, 1.1);
        // Over: the caster is back in its row, the layer is empty, the pieces wait in the army.
        EXPECT_TRUE(caster.visible);
        EXPECT_EQ(layer->numChildren(), 0);
        EXPECT_EQ(a.banner()->parent(), &a);
        EXPECT_FALSE(a.banner()->visible);

        // A caster this army does not have: the missing-caster routine, and nothing hidden.
        bool missing = false;
        spotlight(a, prologue, 999, &missing);
        EXPECT_TRUE(missing);
        EXPECT_TRUE(caster.visible);
        EXPECT_EQ(layer->numChildren(), 0);
        a.disPose();
        loop.step();
    }
}

TEST_F(ArmyTest, ADodgeSlidesTenFramesAwayFromTheEnemyAndEveryUnitReturns400MsLater) {
    for (const int place : {BattleArmy::BOTTOM, BattleArmy::TOP}) {
        SCOPED_TRACE(place);
        auto& a = stage.root().add<SocketRolePanel>(playbackTeam, place, spotHost());
        const double away = place == BattleArmy::BOTTOM ? 5 : -5;
        a.misDamage();
        for (int f = 1; f <= 10; ++f) {
            loop.step();
            for (std::size_t i = 0; i < a.units().size(); ++i)
                EXPECT_DOUBLE_EQ(a.units()[i]->y, a.formationPlace(i).y + away * f) << f;
        }
        loop.runFor(400 - 2 * Loop::kStepMs);
        EXPECT_DOUBLE_EQ(a.units()[0]->y, a.formationPlace(0).y + away * 10);  // the slide has stopped
        loop.runFor(3 * Loop::kStepMs);
        for (std::size_t i = 0; i < a.units().size(); ++i) {
            EXPECT_DOUBLE_EQ(a.units()[i]->x, a.formationPlace(i).x);
            EXPECT_DOUBLE_EQ(a.units()[i]->y, a.formationPlace(i).y);
        }
        a.disPose();
        loop.step();
    }
}

}  // namespace orl::game::test
