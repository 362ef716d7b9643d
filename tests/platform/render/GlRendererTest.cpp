#include <GLES3/gl3.h>

#include "platform/render/GlRenderer.h"
#include "platform/render/PixelProbe.h"

using namespace orl;
using namespace orl::test;

namespace {
constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
}  // namespace

using RenderProbe = PixelProbe;

TEST_F(RenderProbe, SolidRectImageTintAndAlpha) {
    root().add<ColorRect>(100, 100, Color::rgb(0xFF0000)).moveTo(10, 10);
    auto& img = root().add<Image>(TextureRegion::whole(solidTexture(8, 8, {255, 255, 255, 255})));
    img.setSize(100, 100);
    img.moveTo(200, 10);
    img.color = Color::rgb(0x00FF00);
    auto& half = root().add<ColorRect>(100, 100, Color::rgb(0x0000FF));
    half.moveTo(400, 10);
    half.alpha = 0.5;
    draw();
    EXPECT_TRUE(near(at(50, 50), kRed));
    EXPECT_TRUE(near(at(9, 9), kBlack));
    EXPECT_TRUE(near(at(110, 110), kBlack));  // right and bottom edges are exclusive
    EXPECT_TRUE(near(at(250, 50), kGreen));
    EXPECT_TRUE(near(at(450, 50), {0, 0, 128, 255}));
}
