#pragma once
// Pieces that the side modes' screens share: the backdrop of a place, the back
// and help buttons, a partner's figure, the clock texts of the countdowns, and
// the rule for asking again after a reply that could not be read.

#include <functional>
#include <memory>
#include <string>

#include "platform/display/Node.h"

namespace orl {
class Image;
class MovieClip;
}  // namespace orl

namespace orl::game {

class UIButton;
class MyButton;

namespace ModeParts {

constexpr double kScreenW = 720, kScreenH = 1280;
// A reply that could not be read is asked for again at most this often in a row.
constexpr int kMaxResends = 3;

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
// "H:MM:SS" (no leading zero on the hours) or, padded, "HH:MM:SS"; below zero reads as zero.
std::string clock(int seconds, bool padHours);
// No request is out, so a timer's request does not cut into another's reply.
bool lineFree();
// The protocol facade flagged the last reply as unreadable.
bool replyUnreadable();

// Counts the repeats of one request after unreadable replies.
class Resends {
public:
    // True while another repeat is allowed; each call uses one.
    bool again() { return left_-- > 0; }
    void reset() { left_ = kMaxResends; }

private:
    int left_ = kMaxResends;
};

}  // namespace ModeParts
}  // namespace orl::game
