#pragma once
// The clip that opens a battle. Half a second after its last frame it calls the
// routine that starts the fight; when that routine fails, the failure routine.

#include <functional>
#include <memory>

#include "platform/core/Signal.h"
#include "platform/display/Node.h"

namespace orl {
class MovieClip;
}

namespace orl::game {

class BattleStartMov : public Node {
public:
    static constexpr double kWaitMs = 500;

    BattleStartMov(std::function<void()> onOver, std::function<void()> onFail = {});
    // Plays the clip from its first frame (again, for every battle).
    void showStart();

    MovieClip* clip() const { return clip_; }
    bool waiting() const { return waiting_; }

protected:
    void onDispose() override;

private:
    void check();
    void over();

    std::function<void()> onOver_;
    std::function<void()> onFail_;
    MovieClip* clip_ = nullptr;
    bool waiting_ = false;
    Subscription frames_;
    Timer* wait_;
};

}  // namespace orl::game
