#pragma once
// The tutorial's steps: what each one shows (a line of the guide, or a pointer
// over a control with touch holes in the blocking grid), and the small helpers
// through which screens test the stored step and drive the overlay.

#include <functional>
#include <string>
#include <vector>

#include "platform/render/Geometry.h"

namespace orl::game {

struct GuideStep {
    int step = 0;
    bool talk = true;
    // Talk steps: the line, and whether the tap also hides the bubble (npcIsOver).
    std::string line;
    bool hides = true;
    // Pointer steps: the grid cells left open, the pointer's place and area.
    std::vector<int> holes;
    Point pointer;
    double areaW = 0, areaH = 0;
    bool pointerTakesTouches = false;
};

namespace GuideSteps {

constexpr int kOver = 100;
constexpr int kLastStep = 74;
constexpr int kGreeting = 0;
constexpr int kStoryOne = 3;
constexpr int kStoryOneConfirm = 4;
constexpr int kSecondStoryTalk = 5;
constexpr int kStoryTwo = 6;
constexpr int kStoryTwoConfirm = 7;
constexpr int kBossTalk = 8;
constexpr int kBoss = 9;
constexpr int kBossConfirm = 10;
constexpr int kUnlockTalk = 11;
constexpr int kGoldRecruit = 27;
constexpr int kPartnersButton = 34;
constexpr int kDeploy = 37;
constexpr int kTwoWalkers = 61;
constexpr int kChooserButton = 63;
constexpr int kChooseSecondMap = 65;
constexpr int kFarewell = 73;

// The step as the overlay shows it, or null for a number without content.
const GuideStep* find(int step);
// The numbers that play() replaces by another before it shows one (47 → 50 …).
int jumpOf(int step);
// The step that a never-stored number shows as (48 → 50 …); itself otherwise.
int shownAs(int step);

// The stored step; kOver when no preferences are open.
int stored();
// True when the stored step is one of these.
bool storedIs(std::initializer_list<int> steps);
// finishNowStep of the root's overlay when the stored step is this one.
bool finishIf(int step);
// finishNowStep, then play, when the stored step is this one.
bool finishAndPlay(int step);
// play when the stored step is one of these.
bool playIf(std::initializer_list<int> steps);
// Ends the tutorial as a relaunch would: stores kOver and closes the overlay.
// Screens call it when the control a pointer step names is absent or refuses.
void endTutorial();

// A screen that owns a pointed control says whether it can be pressed now; a
// pointer step whose control is absent ends the tutorial instead of locking
// the screen.
void setControlCheck(int step, std::function<bool()> present);
bool controlPresent(int step);

}  // namespace GuideSteps

}  // namespace orl::game
