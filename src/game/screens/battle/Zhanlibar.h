#pragma once
// The life bar of one side of a battle: the title "血量", the life as a number,
// and a fill that shortens from the right as the side loses life.

#include <cstdint>

#include "platform/display/Node.h"

namespace orl {
class Image;
class TextField;
}  // namespace orl

namespace orl::game {

class Zhanlibar : public Node {
public:
    static constexpr double kBarWidth = 423;
    static constexpr double kBarHeight = 45;

    explicit Zhanlibar(std::int64_t startValue);

    // The number and a full bar.
    void resetPanel(std::int64_t value);
    // The number only.
    void setZhanli(std::int64_t value);
    // The fill, as a share of the bar; more than 1 draws a full bar.
    void setWidth(double fraction);

    std::int64_t value() const { return value_; }
    // The width of the fill that shows.
    double fillWidth() const;

private:
    Image* bar_;
    TextField* number_;
    std::int64_t value_ = 0;
};

}  // namespace orl::game
