/*
 * Draws one server entry and tells a tap from a drag by how far the touch moved up or down,
 * handing its own copy of the server record to the callback.
 */
#include "frame/SeverBanner.h"

#include <cmath>

#include "platform/display/Image.h"
#include "platform/display/TextField.h"

namespace orl::game {

namespace {
constexpr double kIconInset = 20;
constexpr double kNameW = 200, kNameH = 50;
constexpr double kNameSize = 30;
constexpr int kNameColour = 0x4A2A12;
}  // namespace

SeverBanner::SeverBanner(const TextureRegion& backdrop, const TextureRegion& icon, ServerData server,
                         std::function<void(const ServerData&)> choose)
    : server_(std::move(server)), choose_(std::move(choose)) {
    name = "SeverBanner";
    auto& back = add<Image>(backdrop);
    auto& mark = add<Image>(icon);
    mark.moveTo(kIconInset, kIconInset);
    mark.touchable = false;
    TextFormat f;
    f.size = kNameSize;
    f.color = Color::rgb(kNameColour);
    f.align = TextFormat::Align::Center;
    f.valign = TextFormat::VAlign::Center;
    f.wrap = false;
    // The text comes from server_ because the constructor's argument has already been moved from.
    auto& label = add<TextField>(kNameW, kNameH, server_.ServerName, f);
    label.name = "severName";
    // Centres the label on the backdrop as drawn: a backdrop 300 wide puts the 200 wide label at x
    // 50.
    label.moveTo((back.drawWidth() - kNameW) / 2, (back.drawHeight() - kNameH) / 2);
    label.touchable = false;
    listen(touch(), [this](TouchEvent& e) {
        if (e.phase == TouchEvent::Phase::Began) beganY_ = e.global.y;
        if (e.phase != TouchEvent::Phase::Ended) return;
        // Only the vertical distance counts, and the limit is strict: begun at y 300, a release at
        // 309 chooses and one at 310 does not.
        if (std::abs(e.global.y - beganY_) < kTapSlop && choose_) choose_(server_);
    });
}

}  // namespace orl::game
