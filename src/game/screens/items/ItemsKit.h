#pragma once
// Small helpers that the recruitment, bag, shop and workshop screens share: the
// game root, the model and the facade, text in the screens' look, the partner and
// effect clips, the back button and the template card.

#include <memory>
#include <string>

#include "platform/display/TextField.h"
#include "protocol/socket/SocketReach.h"

namespace orl {
class MovieClip;
class PackManager;
}  // namespace orl

namespace orl::game {

class GameSocket;
class MainWin;
class SocketData;

namespace items {

constexpr double kScreenW = 720, kScreenH = 1280;
// The screens' text colours: dark ink on parchment, cream on wood.
constexpr int kInk = 0x3a2418;
constexpr int kCream = 0xfffef1;
constexpr int kGold = 0xffe27a;

// The registry's short ways, as the kit gives them.
using reach::model;
using reach::root;
using reach::socket;

// A text box placed at (x, y), outlined when the text lies on art.
TextField& addText(Node& parent, double x, double y, double w, double h, const std::string& text, const TextFormat& f,
                   bool outlined = false);

// A clip from a pack, or null (logged once) when the pack lacks it.
std::unique_ptr<MovieClip> clip(PackManager* pack, const std::string& name);
// The partner's figure "mc_juese_<id>", playing "play".
std::unique_ptr<MovieClip> partnerClip(int templateId);

// The arrow back button of the feature screens at the top right.
Node& addBackButton(Node& parent, std::function<void()> onClick);

// Lays the partner template card over a screen; null when no card can be built.
Node* showTemplateCard(Node& over, int templateId);

// The device's local time is between 00:00 and 00:05, when the server's day turns.
bool justAfterMidnight();

// The tier by template id: 1 white … 5 gold, 6 flash gold (570 and up).
int tierOf(int templateId);

}  // namespace items
}  // namespace orl::game
