#pragma once
// Plays the tutorial by touches, as a new player follows it: a tap on the
// guide's bubble once it has slid in, a tap where the pointer points inside its
// touch holes, and whatever the game shows between (a fight to its result, a
// notice) handled by the journey's hands. Journeys walk it in stretches and
// check what they need between them; the whole tutorial is the same walk.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "foundation/tools/GuideSteps.h"
#include "platform/render/Geometry.h"
#include "screens/expedition/guide/GuideWin.h"

namespace orl::game::test {

// What a journey lends the walk: the overlay, the stored step, a touch through
// the real hit test, one frame of game time, and the things between steps.
class TutorialHands {
public:
    virtual ~TutorialHands() = default;
    virtual GuideWin* overlay() = 0;
    virtual int stored() = 0;
    virtual void tapAt(Point p) = 0;
    // One frame; false once the journey's time is up.
    virtual bool frame() = 0;
    // Takes a step of whatever is shown outside the tutorial (a fight's result,
    // a notice); true when it did something, so the walk looks again.
    virtual bool interlude() { return false; }
    // True while a reply is still awaited: a pointer step is not tapped again then.
    virtual bool waiting() { return false; }
    // The control a pointer step names, where it does not lie in the middle of
    // the pointed area (a button at a row's end, a stand-in picture's size);
    // null to touch the middle.
    virtual Node* control(int /*step*/) { return nullptr; }
    // What is on the screen, for the message when the walk is stuck.
    virtual std::string describe() { return {}; }
};

class TutorialWalk {
public:
    // A pointer step's control gets this long to answer before it is touched again.
    static constexpr int kAnswerFrames = 90;

    explicit TutorialWalk(TutorialHands& hands) : hands_(hands) {}

    // Where a player touches for a pointer step: the middle of the part of the
    // pointer's area that lies in the holes (the hole rectangle when they miss).
    static Point touchPoint(const GuideStep& s) {
        Rect holes = holeRect(s.holes);
        const Rect area{s.pointer.x, s.pointer.y, s.areaW, s.areaH};
        const double x0 = std::max(holes.x, area.x), y0 = std::max(holes.y, area.y);
        const double x1 = std::min(holes.x + holes.w, area.x + area.w);
        const double y1 = std::min(holes.y + holes.h, area.y + area.h);
        if (x1 > x0 && y1 > y0) holes = Rect{x0, y0, x1 - x0, y1 - y0};
        return {holes.x + holes.w / 2, holes.y + holes.h / 2};
    }
    static Rect holeRect(const std::vector<int>& cells) {
        double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
        for (int c : cells) {
            const double x = GuideWin::kCellW * (c % GuideWin::kColumns),
                         y = GuideWin::kCellH * (c / GuideWin::kColumns);
            x0 = std::min(x0, x);
            y0 = std::min(y0, y);
            x1 = std::max(x1, x + GuideWin::kCellW);
            y1 = std::max(y1, y + GuideWin::kCellH);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }

    // Plays until the stored step is at least `step`; a test failure, with the
    // step and the screen, when the game does not get there.
    ::testing::AssertionResult to(int step) {
        while (hands_.stored() < step) {
            if (!hands_.frame()) return stuck("out of time");
            if (hands_.interlude()) continue;
            GuideWin* g = hands_.overlay();
            const int now = hands_.stored();
            if (!g) {
                if (++bareFrames_ > kBareFrames) return stuck("no tutorial overlay");
                continue;
            }
            bareFrames_ = 0;
            if (g->bubbleShown() && g->bubbleArrived() && GuideSteps::shownAs(now) == g->shownStep()) {
                tapAt(g->bubble());
                continue;
            }
            if (g->pointerShown() && g->shownStep() == GuideSteps::shownAs(now)) {
                if (now == tappedStep_ && (hands_.waiting() || --answerFrames_ > 0)) continue;
                const GuideStep* s = GuideSteps::find(g->shownStep());
                if (!s) return stuck("a pointer step without content");
                if (now == tappedStep_ && ++retries_ > kRetries) return stuck("the pointed control does not answer");
                if (now != tappedStep_) retries_ = 0;
                tappedStep_ = now;
                answerFrames_ = kAnswerFrames;
                if (auto point = namedPoint(*s)) {
                    if (!inHoles(*point, s->holes)) return stuck("the pointed control lies outside the holes");
                    hands_.tapAt(*point);
                } else {
                    hands_.tapAt(touchPoint(*s));
                }
            }
        }
        // A screen that lets the tutorial go stores the end at once.
        if (hands_.stored() == GuideSteps::kOver && step != GuideSteps::kOver) return stuck("the tutorial was let go");
        return ::testing::AssertionSuccess();
    }

private:
    static constexpr int kRetries = 3;
    static constexpr int kBareFrames = 600;

    std::optional<Point> namedPoint(const GuideStep& s) {
        Node* n = hands_.control(s.step);
        if (!n) return std::nullopt;
        const Rect b = n->boundsIn(nullptr);
        return Point{b.x + b.w / 2, b.y + b.h / 2};
    }
    static bool inHoles(Point p, const std::vector<int>& holes) {
        return std::find(holes.begin(), holes.end(), GuideWin::cellAt(p)) != holes.end();
    }

    void tapAt(Node& bubble) {
        const Rect b = bubble.boundsIn(nullptr);
        hands_.tapAt({b.x + b.w / 2, b.y + b.h / 2});
    }
    ::testing::AssertionResult stuck(const char* why) {
        GuideWin* g = hands_.overlay();
        return ::testing::AssertionFailure()
               << why << " at stored step " << hands_.stored() << " (shown " << (g ? g->shownStep() : -1)
               << (g && g->pointerShown() ? ", pointer" : "") << (g && g->bubbleShown() ? ", bubble" : "")
               << "); on screen: " << hands_.describe();
    }

    TutorialHands& hands_;
    int tappedStep_ = -1;
    int answerFrames_ = 0;
    int retries_ = 0;
    int bareFrames_ = 0;
};

}  // namespace orl::game::test
