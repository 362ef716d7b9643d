#pragma once
// Pieces that the side modes' screens share: the backdrop of a place, the back
// button, a partner's figure, and the answer to an enter request.

#include <functional>
#include <memory>
#include <string>

#include "platform/display/Node.h"
#include "uicontrol/ReplyRetry.h"

namespace orl {
class Image;
class MovieClip;
}  // namespace orl

namespace orl::game {

class UIButton;

namespace ModeParts {

constexpr double kScreenW = 720, kScreenH = 1280;

// The full-screen backdrop of a mode's place.
Image& backdrop(Node& into, const std::string& texture);
// The back button of a feature screen (skin 2) with the arrow lettering over it,
// which takes no touches.
UIButton& backButton(Node& into, double x, double y, std::function<void()> onBack);
// A partner's animated figure playing "play"; null (logged once) when no pack holds it.
std::unique_ptr<MovieClip> figure(int templateId);
// No request is out, so a timer's request does not cut into another's reply.
bool lineFree();
// The reply being completed carries a failure code: the server did not carry
// the request out, so nothing it would have cost is taken off the model.
bool replyRefused();

// The answer to a mode screen's enter request. An unreadable reply is asked
// again within the repeat limit (the kit's retry); a usable one is drawn at once when the screen is
// built, or else once, on the first frame after it is. The screen holds it as a
// member, so it ends with the screen.
class EnterReply {
public:
    EnterReply(Node& screen, std::function<void()> ask, std::function<void()> draw);
    // The completion of the enter request.
    void answered();
    // The screen's parts stand: a reply may be drawn now.
    void built() { built_ = true; }
    ReplyRetry& retry() { return retry_; }

private:
    Node& screen_;
    std::function<void()> ask_, draw_;
    // A reply still short once the repeats are spent is not drawn.
    ReplyRetry retry_{{.goOnWhenSpent = false}};
    bool built_ = false;
    bool waiting_ = false;
};

}  // namespace ModeParts
}  // namespace orl::game
