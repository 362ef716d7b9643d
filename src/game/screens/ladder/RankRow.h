#pragma once
// What the board rows of the ladder and the ranking screen share: the rank as a
// medal and frame for the first three, else digits and a plain frame, with the
// player's figure inside; and the VIP level in digit pictures.

#include <string>

#include "platform/display/Node.h"

namespace orl::game {

struct RankArt {
    std::string medal;  // "num1" … "num3", empty from rank 4
    std::string frame;  // "kuang1" … "kuang3", "kuang4"
};
RankArt rankArt(int rank);

// Lays the rank, the framed figure and the VIP level into a row.
void layRank(Node& row, int rank, int roleTemplate, int vip, double digitsShift);

}  // namespace orl::game
