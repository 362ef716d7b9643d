#pragma once
// The tutorial's pointer: an arrow over the pointed control and four corner
// marks that frame its area.

#include <array>

#include "platform/display/Node.h"

namespace orl {
class MovieClip;
}

namespace orl::game {

class GuideMovie : public Node {
public:
    static constexpr double kScale = 2;
    static constexpr Point kRestAt{600, 500};
    static constexpr double kRestW = 100, kRestH = 60;

    GuideMovie();
    void setArea(double w, double h);

    Node* arrow() const { return arrow_; }
    Node* corner(int i) const { return corners_[static_cast<std::size_t>(i)]; }

private:
    Node* arrow_ = nullptr;
    std::array<Node*, 4> corners_{};
    double cw_ = 0, ch_ = 0;
};

}  // namespace orl::game
