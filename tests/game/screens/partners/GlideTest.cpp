// How a formation slot and a dismissal cell glide to a new place: a tenth of the
// distance a frame, exactly on the target on the eleventh, also when a second
// glide starts while the first still runs.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "game/uicontrol/KitFixture.h"
#include "screens/partners/partner/ChuzhanPartner.h"
#include "screens/partners/partner/XiuxiPartner.h"

using namespace orl;
using namespace orl::game;

namespace {

struct GlideFixture : test::KitFixture {
    // Glides the node to (100, 40), lets `first` frames pass, glides it to
    // (300, 240) and checks every frame of the second glide.
    void checkRestart(Node& node, const std::function<void(double, double)>& glide, int first) {
        glide(100, 40);
        for (int f = 0; f < first; ++f) loop.step();
        const double fromX = node.x, fromY = node.y;
        glide(300, 240);
        const double stepX = (300 - fromX) / 10, stepY = (240 - fromY) / 10;
        for (int f = 1; f <= 10; ++f) {
            loop.step();
            EXPECT_NEAR(node.x, fromX + stepX * f, 1e-9) << "frame " << f << " after " << first;
            EXPECT_NEAR(node.y, fromY + stepY * f, 1e-9) << "frame " << f << " after " << first;
        }
        loop.step();
        EXPECT_EQ(node.x, 300) << "the eleventh frame, after " << first;
        EXPECT_EQ(node.y, 240) << "the eleventh frame, after " << first;
        for (int f = 0; f < 3; ++f) loop.step();
        EXPECT_EQ(node.x, 300) << "the glide has ended, after " << first;
    }
};

TEST_F(GlideFixture, ASecondGlideTakesItsElevenFramesFromWhereTheSlotStands) {
    // No glide running, one part-way, one on its last frames.
    for (int first : {0, 4, 9}) {
        auto& slot = stage.root().add<ChuzhanPartner>("7001", true, 0);
        checkRestart(
            slot, [&](double x, double y) { slot.glideTo(x, y); }, first);
        EXPECT_FALSE(slot.gliding());
        slot.disPose();
        auto& cell = stage.root().add<XiuxiPartner>("7002");
        checkRestart(
            cell, [&](double x, double y) { cell.glideTo(x, y); }, first);
        cell.disPose();
        loop.step();
    }
}

}  // namespace
