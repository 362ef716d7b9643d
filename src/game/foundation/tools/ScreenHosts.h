#pragma once
// The few calls that the lower floors make into screens. Each screen implements
// its interface; the registry slot holds it beside the concrete screen.

#include <string>
#include <vector>

namespace orl::game {

class DanmuLayer;

// The main screen, for the chat feed of the player model and the dialogs laid
// over it (the hooks beyond the chat have empty defaults for stand-ins).
class MainPanelHost {
public:
    virtual ~MainPanelHost() = default;
    // Bullet comments: texts, colour classes and chat types, lists of equal length.
    virtual void setDanmuArr(const std::vector<std::string>& texts, const std::vector<int>& colours,
                             const std::vector<int>& types) = 0;
    // Redraws the chat window from the history when it is open.
    virtual void addTalk() = 0;
    // Shows the main screen again (re-show after another panel, or after a credit).
    virtual void resetPanel() {}
    // The next re-show first fetches the player's summary again.
    virtual void needReset() {}
    // Redraws the top bar's gold, diamonds and VIP level.
    virtual void resetTitle() {}
    // Redraws the top bar's gold and diamonds.
    virtual void updateGoldAndZuanshi() {}
    // Today is signed in: the sign-in glow goes out.
    virtual void qiandaoOver() {}
    // Lays the announcement dialog over the main screen.
    virtual void showGonggao() {}
    // The bullet comments over the main screen, which the settings turn off and on.
    virtual DanmuLayer* danmuLayer() { return nullptr; }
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
    // Shows the stored step.
    virtual void play() {}
    // Releases the overlay and takes it off the root.
    virtual void closeThis() {}
};

// The bag, for the item cells inside it.
class BagHost {
public:
    virtual ~BagHost() = default;
    // Opens the item detail of a filled cell, unless one of the bag's popups is up.
    virtual void showGoods(int goodsId, int slotIndex, int count) = 0;
    // From the first drawing of its cells until it is closed.
    virtual bool isOpened() const { return false; }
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
