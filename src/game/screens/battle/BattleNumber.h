#pragma once
// A number drawn with digit pictures in one of four styles: red, yellow and green
// with a plus sign in front (heavy damage, damage, drained life), and the plain
// result digits of the result screen.

#include <cstdint>
#include <string>

#include "platform/display/Node.h"

namespace orl::game {

class BattleNumber : public Node {
public:
    static constexpr int RED = 0;
    static constexpr int YELLOW = 1;
    static constexpr int GREEN = 2;
    static constexpr int RESULT = 3;
    static constexpr double kPitch = 30;

    BattleNumber();
    // Draws the plus sign (styles 0 to 2) at x 0 and the n-th character at x 30·n.
    // A negative number is drawn by its digits alone: there is no minus picture.
    void setNumer(std::int64_t number, int style);

    std::int64_t number() const { return number_; }
    int style() const { return style_; }
    // The picture names drawn, left to right.
    std::string pictures() const;

private:
    Node* digits_;
    std::int64_t number_ = 0;
    int style_ = YELLOW;
};

}  // namespace orl::game
