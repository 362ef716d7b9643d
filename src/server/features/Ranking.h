#pragma once
// The server-kept boards of the ranking action (2018) and the ladder's ranks:
// the scores that the arena, the trial tower and the dragon valley report, the
// ladder's rank of each role, and the prize that a rank pays.

#include <cstdint>
#include <string>

namespace orl::server {

class Db;

namespace ranking {

// Board codes of the ranking action.
inline constexpr const char* kPower = "ZL";
inline constexpr const char* kStage = "MP";
inline constexpr const char* kArena = "JJ";
inline constexpr const char* kLadder = "TT";
inline constexpr const char* kTower = "XL";
inline constexpr const char* kValley = "HL";

// The score of a role on the arena (points), trial tower (floors) or dragon
// valley (points) board; the board ranks by it, highest first.
void setScore(Db& db, std::int64_t account, const std::string& board, std::int64_t value);
// Adds points to that score (a role without one starts from 0).
void addScore(Db& db, std::int64_t account, const std::string& board, std::int64_t points);

// Gives every role without a ladder rank one below the last.
void placeOnLadder(Db& db);
// The role's ladder rank (1 the top); 0 when it has none.
int ladderRank(Db& db, std::int64_t account);
// Pays the ladder prize of a rank (gold, diamonds, flash-gold hero stones).
void payLadderPrize(Db& db, std::int64_t account, int rank);
// The prize text of a rank on a board: goods ids, "=", counts; "=" for none.
std::string prizeText(const std::string& board, int rank);

}  // namespace ranking
}  // namespace orl::server
