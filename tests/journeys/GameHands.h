#pragma once
// The tutorial walk's hands in the whole game: touches through the headless
// host's hit test, frames as the game fixture steps them, and a player's way
// past what shows between the guide's steps: the opening movies, role
// creation, a fight's result, the offline gains.

#include <chrono>
#include <thread>

#include "journeys/GameFixture.h"
#include "journeys/TutorialWalk.h"
#include "screens/battle/ResultPanel.h"
#include "screens/battle/SocketBattleWin.h"

namespace orl::game::test {

class GameHands : public TutorialHands {
public:
    // Wall time the walk may take in all: the whole tutorial on a loaded machine.
    static constexpr int kWallSeconds = 240;
    // Frames between two touches on the same thing outside the tutorial.
    static constexpr int kPatienceFrames = 30;

    explicit GameHands(GameFixture& game)
        : game_(game), end_(std::chrono::steady_clock::now() + std::chrono::seconds(kWallSeconds)) {}

    GuideWin* overlay() override { return game_.main ? dynamic_cast<GuideWin*>(game_.main->guidewin()) : nullptr; }
    int stored() override { return game_.guideStep(); }
    void tapAt(Point p) override { game_.host->tap(p); }
    bool frame() override {
        if (std::chrono::steady_clock::now() > end_) return false;
        game_.host->step();
        // Under the loading cover game time keeps to the wall clock (see GameFixture::until).
        const bool loading = game_.main && game_.main->isLoading();
        std::this_thread::sleep_for(loading ? std::chrono::microseconds(static_cast<int>(Loop::kStepMs * 1000))
                                            : std::chrono::microseconds(300));
        if (wait_ > 0) --wait_;
        const int now = stored();
        if (seen_.empty() || seen_.back() != now) seen_.push_back(now);
        return true;
    }
    bool interlude() override {
        if (wait_ > 0) return false;
        Driver& d = game_.driver;
        if (d.shown("movie01") || d.shown("movie02")) return touch({360, 640});
        if (d.shown("CreateRoleWin") && d.shown("startbtn")) return touch("startbtn");
        if (d.shown("LixianShow")) return touch("LixianShow");
        if (auto* battle = dynamic_cast<SocketBattleWin*>(game_.main->panel())) {
            ResultPanel* r = battle->result();
            if (battle->visible && r && r->visible && !r->showRunning()) return touch("ResultPanel");
        }
        return false;
    }
    // Plays frames, taking the steps between, until pred holds; false when time is up.
    bool playUntil(const std::function<bool()>& pred) {
        while (!pred()) {
            if (!frame()) return false;
            interlude();
        }
        return true;
    }
    bool waiting() override {
        const GameSocket* socket = GameConst::socket.get();
        return (game_.main && game_.main->isLoading()) || (socket && socket->outstanding() > 0);
    }
    // Every stored step in the order the frames saw them.
    const std::vector<int>& seen() const { return seen_; }
    std::string describe() override { return game_.driver.describeScreen(); }

private:
    bool touch(Point p) {
        game_.host->tap(p);
        wait_ = kPatienceFrames;
        return true;
    }
    bool touch(const char* name) {
        game_.driver.tap(name);
        wait_ = kPatienceFrames;
        return true;
    }

    GameFixture& game_;
    std::chrono::steady_clock::time_point end_;
    int wait_ = 0;
    std::vector<int> seen_;
};

}  // namespace orl::game::test
