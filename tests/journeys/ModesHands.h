#pragma once
// The tutorial walk's hands over the side modes' stand-in root: touches on the
// stage, frames of the loop, and a fight played to its result and closed.

#include <chrono>

#include "journeys/ModesJourneyFixture.h"
#include "journeys/TutorialWalk.h"
#include "screens/modes/jingji/EnPanel.h"
#include "uicontrol/UIButton.h"

namespace orl::game::test {

class ModesHands : public TutorialHands {
public:
    static constexpr int kWallSeconds = 60;
    static constexpr int kFirstCard = 45, kBackButton = 59;
    explicit ModesHands(ModesJourney& j)
        : j_(j), end_(std::chrono::steady_clock::now() + std::chrono::seconds(kWallSeconds)) {}
    GuideWin* overlay() override { return j_.root->tutorial.get(); }
    int stored() override { return j_.prefs->getGuideStep(); }
    void tapAt(Point p) override {
        j_.stage.touch(TouchEvent::Phase::Began, 1, p);
        j_.loop.step();
        j_.stage.touch(TouchEvent::Phase::Ended, 1, p);
        j_.loop.step();
    }
    bool frame() override {
        if (std::chrono::steady_clock::now() > end_) return false;
        j_.loop.step();
        return true;
    }
    bool interlude() override {
        SocketBattleWin* battle = j_.root->battle;
        if (!battle || j_.root->shown != battle) return false;
        ResultPanel* r = battle->result();
        if (r && r->visible && r->touchable && !r->showRunning()) tapAt(centreOf(r->dim()));
        return true;
    }
    bool waiting() override { return !j_.facade->sendOver(); }
    // The stand-in pictures make the arena's first card and its back button
    // smaller than their art.
    Node* control(int step) override {
        auto* arena = dynamic_cast<JingjiWin*>(j_.root->shown);
        if (!arena) return nullptr;
        if (step == kFirstCard) return arena->card(0);
        if (step == kBackButton) return &arena->back().button();
        return nullptr;
    }

private:
    static Point centreOf(Node& n) {
        const Rect b = n.boundsIn(nullptr);
        return {b.x + b.w / 2, b.y + b.h / 2};
    }
    ModesJourney& j_;
    std::chrono::steady_clock::time_point end_;
};

}  // namespace orl::game::test
