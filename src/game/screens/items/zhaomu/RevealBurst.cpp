/*
 * Animates a short burst of tinted, additively blended images. The constructor takes the spark
 * count and colour from the tier, gives the sparks their starting speeds and registers step() to
 * run every frame. step() moves and fades them until frame_ reaches kLifeFrames, then hides them
 * and does nothing more; the node itself stays in place.
 */
#include "screens/items/zhaomu/RevealBurst.h"

#include <array>
#include <cmath>

#include "platform/core/Loop.h"
#include "platform/core/Random.h"
#include "platform/display/Image.h"
#include "uicontrol/SharedTextures.h"

namespace orl::game {

namespace {
// Sparks by tier (white to flash gold) and their tints.
constexpr std::array<int, 7> kSparks = {0, 6, 8, 12, 20, 30, 36};
constexpr std::array<int, 7> kTints = {0xffffff, 0xfff6e0, 0x9cf08a, 0x8ec8ff, 0xe39bff, 0xffd95e, 0xfff27a};
constexpr double kRaySize = 300, kSparkSize = 22;
constexpr double kGravity = 0.12, kDrag = 0.985;
constexpr double kRayTurn = 0.01;
constexpr double kPi = 3.14159265358979323846;
}  // namespace

// The clamp keeps tier_ a valid index into kSparks and kTints, so entry 0 of both is not reached.
RevealBurst::RevealBurst(int tier) : tier_(std::clamp(tier, 1, 6)) {
    name = "RevealBurst";
    touchable = false;
    // Purple and better stand in turning light.
    if (tier_ >= 4) {
        rays_ = &add<Image>(sharedTexture("zhaomuray"));
        rays_->setSize(kRaySize, kRaySize);
        rays_->setPivot(kRaySize / 2, kRaySize / 2);
        rays_->color = Color::rgb(kTints[static_cast<std::size_t>(tier_)]);
        rays_->blendMode = BlendMode::Add;
        rays_->alpha = 0;
    }
    Random& random = Loop::current().random();
    const int n = kSparks[static_cast<std::size_t>(tier_)];
    for (int k = 0; k < n; ++k) {
        auto& img = add<Image>(sharedTexture("zhaomuspark"));
        img.setSize(kSparkSize, kSparkSize);
        img.setPivot(kSparkSize / 2, kSparkSize / 2);
        img.color = Color::rgb(kTints[static_cast<std::size_t>(tier_)]);
        img.blendMode = BlendMode::Add;
        // Gives each spark its own slice of the circle and a random place in it: with n = 6, the
        // slice of k = 2 starts at 120 degrees and the next one at 180.
        const double angle = 2 * kPi * (k + random.unit()) / n;
        const double speed = 3 + 4 * random.unit() + tier_;
        // Positive y is downwards, so the -2 lifts the burst a little before kGravity pulls it
        // down.
        sparks_.push_back({&img, std::cos(angle) * speed, std::sin(angle) * speed - 2});
    }
    everyFrame([this] { step(); });
}

void RevealBurst::step() {
    if (finished()) return;
    ++frame_;
    const double life = static_cast<double>(frame_) / kLifeFrames;
    for (Spark& s : sparks_) {
        s.image->x += s.vx;
        s.image->y += s.vy;
        s.vx *= kDrag;
        s.vy = s.vy * kDrag + kGravity;
        s.image->alpha = 1 - life;
        s.image->setScale(1 + 0.5 * std::sin(life * kPi));
    }
    if (rays_) {
        rays_->rotation += kRayTurn * tier_;
        // The light peaks at 0.9 on frame 30 and is back to 0 at frame 60, where min() holds it
        // until the burst ends.
        rays_->alpha = std::sin(std::min(1.0, life * 1.5) * kPi) * 0.9;
    }
    if (finished()) {
        for (Spark& s : sparks_) s.image->visible = false;
        // Purple and gold keep a soft light after the burst.
        if (rays_) rays_->alpha = 0.35;
    }
}

}  // namespace orl::game
