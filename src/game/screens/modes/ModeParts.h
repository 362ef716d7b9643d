#pragma once
// Pieces that the side modes' screens share: the backdrop of a place, the back
// and help buttons, a partner's figure, and whether a reply could be read.

#include <functional>
#include <memory>
#include <string>

#include "platform/display/Node.h"
#include "uicontrol/RepeatLimit.h"

namespace orl {
class Image;
class MovieClip;
}  // namespace orl

namespace orl::game {

class UIButton;
class MyButton;

namespace ModeParts {

constexpr double kScreenW = 720, kScreenH = 1280;

// The full-screen backdrop of a mode's place.
Image& backdrop(Node& into, const std::string& texture);
// The back button of a feature screen (skin 2) with the arrow lettering over it,
// which takes no touches.
UIButton& backButton(Node& into, double x, double y, std::function<void()> onBack);
// The help button: it lays the rules of the help code over the screen and takes
// no touches until they close.
MyButton& helpButton(Node& into, double x, double y, int helpCode);
// A partner's animated figure playing "play"; null (logged once) when no pack holds it.
std::unique_ptr<MovieClip> figure(int templateId);
// No request is out, so a timer's request does not cut into another's reply.
bool lineFree();
// The protocol facade flagged the last reply as unreadable.
bool replyUnreadable();
// The reply being completed carries a failure code: the server did not carry
// the request out, so nothing it would have cost is taken off the model.
bool replyRefused();

// The answer to a mode screen's enter request. An unreadable reply is asked
// again within the repeat limit; a usable one is drawn at once when the screen is
// built, or else once, on the first frame after it is. The screen holds it as a
// member, so it ends with the screen.
class EnterReply {
public:
    EnterReply(Node& screen, std::function<void()> ask, std::function<void()> draw);
    // The completion of the enter request.
    void answered();
    // The screen's parts stand: a reply may be drawn now.
    void built() { built_ = true; }
    RepeatLimit& resends() { return resends_; }

private:
    Node& screen_;
    std::function<void()> ask_, draw_;
    RepeatLimit resends_;
    bool built_ = false;
    bool waiting_ = false;
};

}  // namespace ModeParts
}  // namespace orl::game
