#pragma once
// Random team names: one word from each of the three lists of the name table,
// joined without a separator (5 or 6 Chinese characters).

#include <string>

namespace orl::game {

class RandomName {
public:
    // "" when the name table cannot be read.
    static std::string getName();
};

}  // namespace orl::game
