#pragma once
// What the shop, the bag and the tavern know of the client's tables: the goods
// with their amounts and prices, and the partner templates of each tier that a
// draw or an offer may give. Read once from the tables folder; a missing folder
// gives a small built-in list, so a bare server still answers.

#include <cstdint>
#include <string>
#include <vector>

namespace orl::server::catalog {

struct Goods {
    int id = 0;
    std::int64_t value = 0;  // what one of them gives when used or received
    std::int64_t gold = 0;   // shop price in gold, 0 for none
    std::int64_t zuan = 0;   // shop price in diamonds, 0 for none
};

// The goods that stand for the wallet's diamonds and gold in rewards and offers.
inline constexpr int kDiamonds = 1605, kGold = 1606;

const std::vector<Goods>& goods(const std::string& tablesDir);
const Goods* findGoods(const std::string& tablesDir, int id);

// Templates by tier 1 (white) to 5 (gold), the hidden ones (creatures and the
// prologue's boss) left out; tier 6 is flash gold (570 and up).
inline constexpr int kFlashTier = 6;
inline constexpr int kFlashFrom = 570;
const std::vector<int>& templates(const std::string& tablesDir, int tier);

// A small deterministic random source (splitmix64), seeded from persisted state.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    // 0 .. n-1; 0 for n <= 0.
    int below(int n);

private:
    std::uint64_t state_;
};

}  // namespace orl::server::catalog
