#pragma once
// The clock text of a countdown, as the screens show the time left.

#include <string>

namespace orl::game {

// "H:MM:SS" (no leading zero on the hours) or, padded, "HH:MM:SS"; below zero reads as zero.
std::string clockText(int seconds, bool padHours);

}  // namespace orl::game
