#pragma once
// The light behind a revealed partner: turning rays and a burst of sparks that
// fly out, fall and fade; rarer partners get more sparks, in their tier's colour.

#include <vector>

#include "platform/display/Node.h"

namespace orl {
class Image;
}

namespace orl::game {

class RevealBurst : public Node {
public:
    explicit RevealBurst(int tier);
    int sparkCount() const { return static_cast<int>(sparks_.size()); }
    bool finished() const { return frame_ >= kLifeFrames; }

private:
    static constexpr int kLifeFrames = 90;
    struct Spark {
        Image* image;
        double vx, vy;
    };
    void step();

    Image* rays_ = nullptr;
    std::vector<Spark> sparks_;
    int frame_ = 0;
    int tier_;
};

}  // namespace orl::game
