#pragma once
// The few calls that the lower floors make into screens. Each screen implements
// its interface; the registry slot holds it beside the concrete screen.

#include <string>
#include <vector>

namespace orl::game {

// The main screen, for the chat feed of the player model.
class MainPanelHost {
public:
    virtual ~MainPanelHost() = default;
    // Bullet comments: texts, colour classes and chat types, lists of equal length.
    virtual void setDanmuArr(const std::vector<std::string>& texts, const std::vector<int>& colours,
                             const std::vector<int>& types) = 0;
    // Redraws the chat window from the history when it is open.
    virtual void addTalk() = 0;
    // Refreshes the player's state the next time the screen is shown (after a story battle).
    virtual void needReset() {}
};

// The walking scene of the main screen.
class WalkingHost {
public:
    virtual ~WalkingHost() = default;
    // Restarts the monsters and the backdrop's scrolling.
    virtual void start() = 0;
};

// The tutorial overlay.
class GuideHost {
public:
    virtual ~GuideHost() = default;
    // Hides the dim layer and the pointer and advances the stored step.
    virtual void finishNowStep() = 0;
};

// The partner list.
class PartnerListHost {
public:
    virtual ~PartnerListHost() = default;
    // Stops the experience refresh of every row and of an open detail view.
    virtual void stopExp() = 0;
};

}  // namespace orl::game

namespace orl::game {

// A screen with money counters, which the goods-received notice redraws after it
// has credited diamonds or gold while the screen is shown.
class CounterHost {
public:
    virtual ~CounterHost() = default;
    virtual void redrawCounters() = 0;
};

}  // namespace orl::game
