#pragma once
// A one-line text that keeps to its box: drawn at its size while it fits, and
// smaller when a long value (a veteran's power, say) would outgrow the box.

#include <string>

#include "platform/display/TextField.h"

namespace orl::game {

inline constexpr double kSmallestFittedSize = 12;

// Sets the text at `size`, or at the size that makes it as wide as the box.
void setFittedText(TextField& field, const std::string& text, double size);

}  // namespace orl::game
