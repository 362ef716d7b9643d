/*
 * Shows one award and moves it on its own: step() runs every frame and either lets it bounce
 * inside the 720 by 1280 area or, once rise() was called, lifts it to stopY_ and holds it there. A
 * one-shot timer releases the node after kLifeMs in both modes.
 */
#include "screens/modes/school/SchoolGoods.h"

#include "platform/core/Timer.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "uicontrol/SharedTextures.h"
#include "uicontrol/TextStyle.h"

namespace orl::game {

namespace {
constexpr double kScreenW = 720, kScreenH = 1280;
constexpr double kPicture = 80;
constexpr double kRiseScale = 2;
}  // namespace

SchoolGoods::SchoolGoods(int goodsId, const std::string& count, double vx, double vy)
    : goodsId_(goodsId), vx_(vx), vy_(vy) {
    name = "SchoolGoods";
    touchable = false;
    auto& picture = add<Image>(sharedTexture(std::to_string(goodsId)));
    picture.setSize(kPicture, kPicture);
    auto& text = add<TextField>(kPicture, 30, count, TextStyle(24, 0xffffff).bold().centred().oneLine());
    text.moveTo(0, kPicture);
    text.filters = {Filter::dropShadow(Color::rgb(0x3a2418), 1, 1, 0, 2)};
    everyFrame([this] { step(); });
    auto& life = makeTimer(kLifeMs, 1, [this] { disPose(); });
    life.start();
}

void SchoolGoods::rise(double stopY, double speed) {
    rising_ = true;
    stopY_ = stopY;
    vx_ = 0;
    vy_ = -speed;
    setScale(kRiseScale);
}

void SchoolGoods::step() {
    if (rising_) {
        if (y > stopY_) y = std::max(stopY_, y + vy_);
        return;
    }
    x += vx_;
    y += vy_;
    const double w = width(), h = height();
    // Only the direction turns, the position is not set back: x = 1 with vx_ = -3 goes to -2, and
    // the next step returns it to 1.
    if (x < 0 || x > kScreenW - w) vx_ = -vx_;
    if (y < 0 || y > kScreenH - h) vy_ = -vy_;
}

}  // namespace orl::game
