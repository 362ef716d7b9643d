#pragma once
// A number drawn with the digit pictures "0" to "9", 25 px apart, starting
// further in for shorter numbers.

#include <cstdint>
#include <string>

#include "platform/display/Node.h"

namespace orl::game {

class QianghuaNum : public Node {
public:
    static constexpr double kPitch = 25;

    QianghuaNum();
    void showNumer(std::int64_t num);
    const std::string& shown() const { return shown_; }
    // Where the first digit starts for this number.
    static double startOf(std::int64_t num);

private:
    Node* digits_;
    std::string shown_;
};

}  // namespace orl::game
