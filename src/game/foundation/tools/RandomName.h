#pragma once
// Makes up a team name for a new player: one word of each of the three word lists
// of the name table, in list order and without a separator. Static only.

#include <string>
#include <vector>

namespace orl::game {

class RandomName {
public:
    RandomName() = delete;

    enum List { kFirst = 0, kSecond = 1, kThird = 2 };
    static constexpr int kListCount = 3;

    // A new random name; "" while the name table is not loaded or lacks a list.
    static std::string getName();
    // The words of one list as the loaded table holds them, repeats included.
    static const std::vector<std::string>& words(List list);
};

}  // namespace orl::game
