#pragma once
// The two opening movies of a new player, played one after the other on the
// movie layer above the scene. A tap skips the first to its end and a second tap
// leaves it; the second stops at fifteen pauses, each waiting for one tap, and
// the tap at the last ends the movies and runs the completion.

#include <array>
#include <functional>
#include <memory>

#include "platform/core/Lifetime.h"
#include "platform/core/Signal.h"

namespace orl {
class AssetLibrary;
class MovieClip;
class Node;
class PackManager;
}  // namespace orl

namespace orl::game {

class MoviePlayer : public Owner {
public:
    static constexpr std::array<int, 15> kPauses = {20,  29,  50,  68,  87,  91,  100, 104,
                                                    130, 139, 165, 175, 196, 215, 219};
    static constexpr double kFirstW = 720, kFirstH = 1280;
    static constexpr double kSecondW = 640, kSecondH = 960;
    static constexpr double kFramesPerSecond = 24;

    MoviePlayer(double screenW, double screenH, std::function<void()> done);
    ~MoviePlayer() override;

    // 0 loading, 1 the first movie, 2 the second, 3 over.
    int stage() const { return stage_; }
    int pausesPassed() const { return passed_; }
    bool takingTaps() const { return takingTaps_; }
    MovieClip* first() const { return first_; }
    MovieClip* playing() const { return playing_; }

private:
    void loaded();
    void showFirst();
    void tapFirst();
    void showSecond();
    void tapSecond();
    void frame();
    void clearClassic();

    double screenW_, screenH_;
    std::function<void()> done_;
    std::unique_ptr<AssetLibrary> library_;
    std::shared_ptr<PackManager> packs_;
    MovieClip* first_ = nullptr;
    MovieClip* second_ = nullptr;
    MovieClip* playing_ = nullptr;
    int stage_ = 0;
    int passed_ = 0;
    bool takingTaps_ = false;
    Subscription frames_;
};

}  // namespace orl::game
