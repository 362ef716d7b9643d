#pragma once
// The tutorial overlay: it lies above everything the root shows and shows the
// stored step when asked: either the guide's bubble with one line (a tap on the
// bubble goes on), or a pointer over one control with touch holes in a grid that
// blocks the rest of the screen. The control's own screen finishes the step.

#include <vector>

#include "foundation/tools/ScreenHosts.h"
#include "platform/display/Image.h"

namespace orl {
class TextField;
}

namespace orl::game {

class GuideMovie;

class GuideWin : public Node, public GuideHost {
public:
    static constexpr int kColumns = 5, kRows = 20;
    static constexpr double kCellW = 144, kCellH = 64;
    static constexpr double kCellAlpha = 0.01;
    static constexpr Point kBubbleRest{100, 504};
    static constexpr double kBubbleStart = 820;
    static constexpr double kSlideStep = 50;

    GuideWin();

    void play() override;
    void finishNowStep() override;
    void closeThis() override;

    // What is shown, for the screens' tests and the tour.
    bool gridShown() const { return grid_->visible; }
    bool pointerShown() const;
    bool bubbleShown() const { return bubble_->visible; }
    bool bubbleArrived() const { return arrived_; }
    const std::vector<int>& nowOutIndex() const { return holes_; }
    const std::string& line() const;
    int shownStep() const { return shownStep_; }
    GuideMovie& pointer() { return *pointer_; }
    Node& bubble() { return *bubble_; }
    // The grid cell that covers a point of the design space.
    static int cellAt(Point p);

private:
    void setDark();
    void showTalk(int step, const std::string& line, bool restart);
    void showPointer(int step);
    void slideFrame();
    void bubbleTapped();

    Node* grid_;
    std::vector<Image*> cells_;
    GuideMovie* pointer_;
    Node* bubble_;
    TextField* text_;
    std::vector<int> holes_;
    bool npcIsOver_ = false;
    bool sliding_ = false;
    bool arrived_ = false;
    int shownStep_ = -1;
};

}  // namespace orl::game
