/*
 * Declares the screen's state and the children it steers. The raw pointers refer to nodes added to
 * the display tree, which owns them; only drag_ is owned here. page_ is the one source for which
 * tab is big and which event is shown.
 */
#pragma once
// The events screen, panel 4: the title bar, a dragged strip of nine picture
// tabs with two arrows, and the one event page that shows the chosen event.

#include <array>
#include <memory>

#include "foundation/tools/ScreenHosts.h"
#include "platform/display/Node.h"
#include "uicontrol/ReplyRetry.h"

namespace orl::game {

class Activety;
class DragList;
class FunctionNomaTop;
class MyButton;
class TitleBtn;
class UIButton;

class ActiveMain : public Node, public CounterHost {
public:
    static constexpr int kPages = 9;
    static constexpr double kTabPitch = 122, kTabLeft = 62;
    static constexpr double kStripW = 596, kStripH = 172;

    ActiveMain();

    // Defined in the .cpp file, where DragList is complete, as the unique_ptr needs for deletion.
    ~ActiveMain() override;

    void resetPanel();
    void update();
    void updateJinbizuanshi() { update(); }
    void redrawCounters() override { update(); }

    void choose(int page);
    void nextPage();
    void previousPage();
    int page() const { return page_; }
    double stripX() const;
    double stripWidth() const;
    // Null until the claim states have been answered for the first time.
    Activety* eventPage() const { return page_view_; }
    // The index is not checked; it must lie in 0 to kPages - 1.
    TitleBtn& tab(int i) { return *tabs_[static_cast<std::size_t>(i)]; }
    Node& strip() { return *strip_; }
    UIButton& backButton() { return *back_; }
    MyButton& nextArrow() { return *next_; }
    MyButton& previousArrow() { return *previous_; }

private:
    void ask();
    void statesBack();
    void showStates();
    void showPage();
    void placeStrip(double x);
    double stripBound(double x) const;

    int page_ = 0;
    ReplyRetry retry_;
    FunctionNomaTop* top_;
    Node* mask_;
    Node* strip_;
    std::array<TitleBtn*, kPages> tabs_{};
    MyButton* next_;
    MyButton* previous_;
    UIButton* back_;
    Node* holder_;
    Activety* page_view_ = nullptr;
    std::unique_ptr<DragList> drag_;
};

}  // namespace orl::game
