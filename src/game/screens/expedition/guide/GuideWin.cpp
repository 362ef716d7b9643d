/*
 * Shows the stored tutorial step as either a talking bubble or a pointer with touch holes around
 * it. play() is the hub: it reads the step, looks it up in GuideSteps and fills the overlay. A tap
 * on the bubble moves the stored step on and calls play() again, while finishNowStep() only moves
 * it on and leaves showing the next one to a later play(). holes_ lists the open grid cells, and
 * takes effect only once setDark() has run.
 */
#include "screens/expedition/guide/GuideWin.h"

#include <algorithm>

#include "foundation/tools/GameConst.h"
#include "foundation/tools/GuideSteps.h"
#include "foundation/tools/RoleDataer.h"
#include "platform/display/TextField.h"
#include "screens/expedition/guide/GuideMovie.h"
#include "uicontrol/SharedTextures.h"

namespace orl::game {

namespace {
constexpr Point kBackingAt{-50, -504};
constexpr Point kGuideAt{297, 171};
constexpr Rect kLine{60, 60, 330, 400};
constexpr double kLineSize = 24;
constexpr const char* kCell = "zhezhao";
constexpr const char* kBacking = "mengban1";
constexpr const char* kGuidePicture = "guidenpc";
constexpr const char* kBubblePicture = "guidebubble";

RoleDataer* prefs() {
    return GameConst::roledater.get();
}
}  // namespace

// Cells count row by row from the top left: point (300, 130) is column 2, row 2, so cell 12.
// Points outside the grid go to the nearest edge cell.
int GuideWin::cellAt(Point p) {
    const int col = std::clamp(static_cast<int>(p.x / kCellW), 0, kColumns - 1);
    const int row = std::clamp(static_cast<int>(p.y / kCellH), 0, kRows - 1);
    return row * kColumns + col;
}

GuideWin::GuideWin() {
    name = "GuideWin";
    grid_ = &add<Node>();
    grid_->name = "guideGrid";
    for (int k = 0; k < kColumns * kRows; ++k) {
        auto& cell = grid_->add<Image>(sharedTexture(kCell));
        cell.setSize(kCellW, kCellH);
        cell.smooth = false;
        // Almost invisible on purpose: the cells are there to catch touches, not to be seen.
        cell.alpha = kCellAlpha;
        cell.moveTo(kCellW * (k % kColumns), kCellH * (k / kColumns));
        cells_.push_back(&cell);
    }
    pointer_ = &add<GuideMovie>();
    bubble_ = &add<Node>();
    bubble_->name = "guideBubble";
    auto& backing = bubble_->add<Image>(sharedTexture(kBacking));
    backing.alpha = kCellAlpha;
    backing.moveTo(kBackingAt.x, kBackingAt.y);
    bubble_->add<Image>(sharedTexture(kGuidePicture)).moveTo(kGuideAt.x, kGuideAt.y);
    bubble_->add<Image>(sharedTexture(kBubblePicture));
    TextFormat f;
    f.size = kLineSize;
    f.color = Color::rgb(0x000000);
    text_ = &bubble_->add<TextField>(kLine.w, kLine.h, "", f);
    text_->moveTo(kLine.x, kLine.y);
    bubble_->moveTo(kBubbleRest.x, kBubbleRest.y);
    grid_->visible = pointer_->visible = bubble_->visible = false;
    listen(bubble_->touch(), [this](TouchEvent& e) {
        // Taps while the bubble still slides are ignored, so a line cannot be passed before it has
        // come to rest.
        if (e.phase == TouchEvent::Phase::Ended && arrived_) bubbleTapped();
    });
    everyFrame([this] { slideFrame(); });
}

bool GuideWin::pointerShown() const {
    return pointer_->visible;
}

const std::string& GuideWin::line() const {
    return text_->text();
}

void GuideWin::setDark() {
    for (int k = 0; k < static_cast<int>(cells_.size()); ++k) {
        cells_[static_cast<std::size_t>(k)]->alpha = kCellAlpha;
        // A hole is a cell that takes no touches, so they pass to what lies beneath.
        cells_[static_cast<std::size_t>(k)]->touchable = std::find(holes_.begin(), holes_.end(), k) == holes_.end();
    }
}

void GuideWin::play() {
    // Cleared before any return below, so the holes of an earlier pointer step do not stay open
    // during talk.
    holes_.clear();
    pointer_->touchable = false;
    setDark();
    RoleDataer* p = prefs();
    if (!p) return;
    int step = p->getGuideStep();
    if (const int jump = GuideSteps::jumpOf(step); jump != step) {
        // The jump is written back to the store, so the next setGuideStep() goes on from the step
        // really in play.
        p->reSetGuideStep(jump);
        step = jump;
    }
    if (step == GuideSteps::kLastStep) {
        closeThis();
        return;
    }
    const GuideStep* s = GuideSteps::find(GuideSteps::shownAs(step));
    if (!s) return;
    // Kept for bubbleTapped(), which has to know whether this line is the last before the bubble
    // goes away.
    npcIsOver_ = s->hides;
    shownStep_ = s->step;
    if (s->talk) {
        showTalk(s->step, s->line, s->step == GuideSteps::kGreeting);
        return;
    }
    // A pointer over a control that is not there would lock the screen for good.
    if (!GuideSteps::controlPresent(s->step)) {
        GuideSteps::endTutorial();
        return;
    }
    showPointer(s->step);
}

void GuideWin::showTalk(int /*step*/, const std::string& line, bool restart) {
    text_->setText(line);
    // Lines that follow one another only swap the text; the bubble stays in place and can be
    // tapped at once. The greeting restarts the slide even if the bubble is already up.
    if (bubble_->visible && !restart) return;
    bubble_->x = kBubbleStart;
    grid_->visible = true;
    bubble_->visible = true;
    sliding_ = true;
    arrived_ = false;
}

void GuideWin::showPointer(int step) {
    // The step must have an entry, as the result is used unchecked; play() passes the step of an
    // entry it has just found.
    const GuideStep* s = GuideSteps::find(step);
    holes_ = s->holes;
    grid_->visible = true;
    pointer_->setArea(s->areaW, s->areaH);
    pointer_->moveTo(s->pointer.x, s->pointer.y);
    pointer_->visible = true;
    pointer_->touchable = s->pointerTakesTouches;
    // Has to follow the change of holes_, or the grid would still block the control.
    setDark();
}

void GuideWin::slideFrame() {
    if (!sliding_) return;
    bubble_->x -= kSlideStep;
    if (bubble_->x > kBubbleRest.x) return;
    // The steps overshoot: from 820 by 50 the bubble is at 120 after 14 frames and at 70 after 15,
    // so it is set back to 100.
    bubble_->x = kBubbleRest.x;
    sliding_ = false;
    arrived_ = true;
}

void GuideWin::bubbleTapped() {
    if (npcIsOver_) {
        grid_->visible = false;
        bubble_->visible = false;
        arrived_ = false;
    }
    pointer_->visible = false;
    // The step moves on before play() reads it; the other way round the same line would show
    // again.
    if (RoleDataer* p = prefs()) p->setGuideStep();
    play();
}

void GuideWin::finishNowStep() {
    grid_->visible = false;
    pointer_->visible = false;
    if (RoleDataer* p = prefs()) p->setGuideStep();
}

void GuideWin::closeThis() {
    disPose();
}

}  // namespace orl::game
