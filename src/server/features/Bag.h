#pragma once
// Rules of the bag that the shop shares: which goods take a cell and how many
// cells a role has open.

#include <cstdint>

namespace orl::server {

class Db;

namespace bag {

// Goods that lie in the bag as a row of their own (the rest are counters).
bool usable(int goodsId);
std::int64_t openCells(Db& db, std::int64_t account);
// Rows of usable goods the role holds.
std::int64_t usedCells(Db& db, std::int64_t account);

}  // namespace bag
}  // namespace orl::server
