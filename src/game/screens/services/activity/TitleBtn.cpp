/*
 * Builds a tab from its picture and a frame, and tells a tap from a drag by how far the touch
 * moved sideways. The frame's visibility is the only record of the selection, so a tap just calls
 * onChoose and leaves the frame as it is.
 */
#include "screens/services/activity/TitleBtn.h"

#include <cmath>

#include "platform/display/Image.h"
#include "uicontrol/SharedTextures.h"

namespace orl::game {

namespace {
constexpr double kFrameW = 118, kFrameH = 156;
}

TitleBtn::TitleBtn(int tab, std::function<void(int)> onChoose, bool selected)
    : tab_(tab), onChoose_(std::move(onChoose)) {
    name = "TitleBtn" + std::to_string(tab);
    // Tabs count from 0 and pictures from 1.
    add<Image>(sharedTexture("title" + std::to_string(tab + 1)));
    auto& frame = add<Image>(sharedTexture("biankuangxuanzhong"));
    frame.setSize(kFrameW, kFrameH);  // the shared frame, stretched over the tab
    frame.moveTo(-3, -3);
    frame_ = &frame;
    frame_->touchable = false;
    frame_->visible = selected;
    listen(touch(), [this](TouchEvent& e) {
        if (e.phase == TouchEvent::Phase::Began) startX_ = e.global.x;
        // A touch from x 100 to 109 chooses the tab; one to 110 doesn't.
        if (e.phase == TouchEvent::Phase::Ended && std::abs(e.global.x - startX_) < kTapSlop && onChoose_)
            onChoose_(tab_);
    });
}

void TitleBtn::setBig() {
    frame_->visible = true;
}

void TitleBtn::setSmall() {
    frame_->visible = false;
}

bool TitleBtn::selected() const {
    return frame_->visible;
}

}  // namespace orl::game
