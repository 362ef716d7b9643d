/*
 * Supplies the common parts of the mode screens and decides when an enter reply may be drawn. The
 * builders add nodes to the screen passed in, and the two line checks read the global socket.
 * EnterReply joins two events that can come in either order, a usable reply and built(), and draws
 * once both have happened.
 */
#include "screens/modes/ModeParts.h"

#include <fmt/format.h>

#include <algorithm>

#include "foundation/tools/GameConst.h"
#include "platform/display/Image.h"
#include "platform/packs/MovieClip.h"
#include "protocol/socket/GameSocket.h"
#include "uicontrol/ExpeditionArt.h"
#include "uicontrol/SharedTextures.h"
#include "uicontrol/UIButton.h"

namespace orl::game::ModeParts {

namespace {
constexpr double kBackScale = 0.75;
}  // namespace

Image& backdrop(Node& into, const std::string& texture) {
    auto& bg = into.add<Image>(sharedTexture(texture));
    bg.name = texture;
    bg.setSize(kScreenW, kScreenH);
    bg.touchable = false;
    return bg;
}

UIButton& backButton(Node& into, double x, double y, std::function<void()> onBack) {
    auto& back = into.add<UIButton>(2, std::move(onBack), nullptr, kBackScale, kBackScale);
    back.name = "back";
    back.moveTo(x, y);
    auto& arrow = into.add<Image>(sharedTexture("backimg"));
    arrow.name = "backimg";
    arrow.touchable = false;
    // Measured after the button is placed and scaled, in the coordinates of the shared parent,
    // because the arrow is the button's sibling and not its child.
    const Rect b = back.boundsIn(&into);
    arrow.moveTo(b.x + (b.w - arrow.drawWidth()) / 2, b.y + (b.h - arrow.drawHeight()) / 2);
    return back;
}

std::unique_ptr<MovieClip> figure(int templateId) {
    auto clip = expedition::roleClip(templateId);
    if (clip) {
        clip->play("play");
        clip->touchable = false;
    }
    // A null clip is passed on, so callers must test it.
    return clip;
}

bool lineFree() {
    GameSocket* socket = GameConst::socket.get();
    // Without a socket the line counts as free.
    return !socket || socket->sendOver();
}

bool replyRefused() {
    GameSocket* socket = GameConst::socket.get();
    return socket && socket->lastResult() != 0;
}

EnterReply::EnterReply(Node& screen, std::function<void()> ask, std::function<void()> draw)
    : screen_(screen), ask_(std::move(ask)), draw_(std::move(draw)) {}

void EnterReply::answered() {
    retry_.answered(ask_, [this] {
        if (built_) {
            draw_();
            return;
        }
        // Replies that come before the screen is built share one pending draw.
        if (waiting_) return;
        waiting_ = true;
        screen_.everyFrame([this] {
            // The callback stays registered, and the cleared waiting_ makes it idle after the
            // draw.
            if (!waiting_ || !built_) return;
            waiting_ = false;
            draw_();
        });
    });
}

}  // namespace orl::game::ModeParts
