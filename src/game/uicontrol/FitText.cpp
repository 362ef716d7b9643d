#include "uicontrol/FitText.h"

#include <algorithm>
#include <cmath>

namespace orl::game {

void setFittedText(TextField& field, const std::string& text, double size) {
    field.setText(text);
    TextFormat f = field.format();
    f.size = size;
    f.wrap = false;  // a wrapped text would never be too wide
    field.setFormat(f);
    const double width = field.textWidth(), room = field.boxWidth();
    if (width <= room || width <= 0) return;
    // Advances scale with the size, so one step nearly finds it; the rest goes a point at a time.
    f.size = std::max(kSmallestFittedSize, std::floor(size * room / width));
    field.setFormat(f);
    while (field.textWidth() > room && f.size > kSmallestFittedSize) {
        f.size = std::max(kSmallestFittedSize, f.size - 1);
        field.setFormat(f);
    }
}

}  // namespace orl::game
