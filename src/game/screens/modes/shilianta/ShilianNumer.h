#pragma once
// The trial tower's floor number: three yellow digits, padded with zeros.

#include <vector>

#include "platform/display/Node.h"

namespace orl {
class Image;
}

namespace orl::game {

class ShilianNumer : public Node {
public:
    static constexpr double kScale = 1.4;
    static constexpr double kPitch = 55;

    // Pads the number to three digits and draws the first three.
    void showNumer(int n);
    const std::string& shown() const { return shown_; }

private:
    std::vector<Image*> digits_;
    std::string shown_;
};

}  // namespace orl::game
