#pragma once
// The pieces a popup is framed with: the dim over the screen beneath it, the
// parchment panel, a title across the panel and the close button. Each popup
// keeps its own places and sizes; these keep the look and the touch rules one.

#include <functional>
#include <string>

#include "platform/display/TextField.h"

namespace orl::game {

class MyButton;
class PartnerBaidi;

namespace dialog {

inline constexpr double kScreenW = 720, kScreenH = 1280;

// Whether the touches that land on the dim go on to the popup's parents.
enum class DimTouches { Stop, Pass };

// A dim across the screen's width from top down to the screen's foot, at alpha.
// With Stop, a touch on it reaches nothing of the screens beneath.
PartnerBaidi& addDim(Node& host, double alpha, DimTouches touches = DimTouches::Stop, double top = 0);

// The parchment panel at frame's place.
PartnerBaidi& addPanel(Node& host, Rect frame);

// A one-line title centred across frame's width, drop below its top, height tall.
TextField& addTitle(Node& host, Rect frame, const std::string& text, const TextFormat& f, double drop, double height);

// The close button: named for the tests and the tour, scaled, and shrinking to
// pressScale of its size while held. The caller places it.
MyButton& addCloseButton(Node& host, std::function<void()> onClick, const std::string& name = "closebtn",
                         double scale = 1, double pressScale = 1);

// Places a button on frame's upper right corner: its right edge outX past the
// frame's, its top outY above the frame's.
void placeAtCorner(Node& button, Rect frame, double outX, double outY);

}  // namespace dialog
}  // namespace orl::game
