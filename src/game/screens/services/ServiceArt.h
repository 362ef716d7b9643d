#pragma once
// The parts that the service dialogs share: the dim and the parchment frame with
// its title ribbon and close button, text formats and clips of the main pack.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/display/TextField.h"

namespace orl {
class MovieClip;
}

namespace orl::game {

class MyButton;

namespace services {

inline constexpr double kScreenW = 720, kScreenH = 1280;
inline constexpr double kDimAlpha = 0.75;

// A text format of the body font (or the lettering font when title is set).
TextFormat format(double size, int colour, TextFormat::Align align = TextFormat::Align::Left, bool title = false);

struct DialogParts {
    Node* frame = nullptr;
    MyButton* close = nullptr;
    TextField* title = nullptr;
};
// Lays over host a dim from dimTop down, a frame at frame's place, the title
// ribbon across its top and the close button, closeScale times its size, at its
// upper right corner.
inline constexpr double kCloseScale = 1.2;
DialogParts dialogFrame(Node& host, Rect frame, const std::string& title, std::function<void()> onClose,
                        double dimTop = 0, double closeScale = kCloseScale);

// An effect clip of the main asset pack; null (logged once) when no pack holds it.
std::unique_ptr<MovieClip> mainClip(const std::string& name);

// The goods-received notice of the game root, with two parallel lists.
void showGoods(const std::string& ids, const std::string& counts, char separator = ',');

// A label of the body font, laid at x, y.
TextField& label(Node& parent, Rect box, const std::string& text, const TextFormat& f);

}  // namespace services
}  // namespace orl::game

namespace orl::game::services {
// Whether a list of codes holds code where no digit follows it ("G10" is not in "G100").
bool hasCode(const std::string& list, const std::string& code);
}  // namespace orl::game::services
