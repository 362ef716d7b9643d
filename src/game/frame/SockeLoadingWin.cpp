/*
 * Covers the screen during a wait in two steps, an unseen blocker at once and a spinner after a
 * delay. show starts the delay timer, its end starts the count, and the count reaching its top
 * starts the give-up timer, which calls stop. The counting itself runs on frames rather than on a
 * timer. stop may come at any of these points and puts both timers and the count back.
 */
#include "frame/SockeLoadingWin.h"

#include <cmath>
#include <numbers>

#include "frame/BuiltPictures.h"
#include "platform/core/Timer.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "uicontrol/DialogFrame.h"
#include "uicontrol/PartnerBaidi.h"

namespace orl::game {

namespace {
constexpr double kBlockerAlpha = 0.01;
constexpr Point kSpinnerCentre{360, 640};
constexpr double kPercentWidth = 100;
constexpr double kPercentHeight = 34;
constexpr double kTextSize = 24;
constexpr int kTextColour = 0xFFFEF1;
}  // namespace

SockeLoadingWin::SockeLoadingWin() {
    name = "SockeLoadingWin";
    blocker_ = &dialog::addDim(*this, kBlockerAlpha, dialog::DimTouches::Pass);
    blocker_->name = "socketWaitBlocker";
    blocker_->visible = false;
    // The blocker is hit first, so nothing beneath the overlay sees a touch.

    spinner_ = &add<Node>();
    spinner_->name = "socketWaitSpinner";
    spinner_->moveTo(kSpinnerCentre.x, kSpinnerCentre.y);
    spinner_->touchable = false;
    spinner_->visible = false;
    wheel_ = &spinner_->add<Image>(BuiltPictures::loadingBg());
    // With the pivot in its middle the wheel turns on the spot. The percentage is its sibling, not
    // its child, so the text stays upright.
    wheel_->setPivot(wheel_->drawWidth() / 2, wheel_->drawHeight() / 2);
    TextFormat f;
    f.size = kTextSize;
    f.color = Color::rgb(kTextColour);
    f.align = TextFormat::Align::Center;
    f.valign = TextFormat::VAlign::Center;
    f.wrap = false;
    percent_ = &spinner_->add<TextField>(kPercentWidth, kPercentHeight, "0%", f);
    percent_->name = "socketWaitPercent";
    percent_->moveTo(-kPercentWidth / 2, -kPercentHeight / 2);

    delay_ = &makeTimer(kDelayMs, 1, [this] { delayOver(); });
    giveUp_ = &makeTimer(kGiveUpMs, 1, [this] { stop(); });
    everyFrame([this] { frame(); });
}

bool SockeLoadingWin::blocking() const {
    return blocker_->visible;
}
bool SockeLoadingWin::spinnerShown() const {
    return spinner_->visible;
}
const std::string& SockeLoadingWin::percentText() const {
    return percent_->text();
}

void SockeLoadingWin::show() {
    // A show while the spinner turns hides it again and begins a new delay.
    spinner_->visible = false;
    blocker_->visible = true;
    // A second show within the first second does not lengthen the delay.
    if (!delay_->running()) {
        delay_->reset();
        delay_->start();
    }
}

void SockeLoadingWin::delayOver() {
    spinner_->visible = true;
    // The count starts from 0 here and not in show, so the percentage begins with the spinner's
    // appearance.
    count_ = 0;
    percent_->setText("0%");
    delay_->reset();
    counting_ = true;
}

void SockeLoadingWin::frame() {
    if (!counting_) return;
    count_ += kCountStep;
    // At half a percent a frame, frame 198 gives exactly 99 and frame 199 goes past it, is set
    // back and starts the give-up timer. Later frames go past it again, and the running check
    // keeps them from restarting that timer.
    if (count_ > kCountTop) {
        count_ = kCountTop;
        if (!giveUp_->running()) {
            giveUp_->reset();
            giveUp_->start();
        }
    }
    percent_->setText(std::to_string(static_cast<int>(std::floor(count_))) + "%");
    // Rotation is in radians; 5 degrees a frame makes a full turn in 72 frames.
    wheel_->rotation += kTurnDegrees * std::numbers::pi / 180;
}

void SockeLoadingWin::stop() {
    spinner_->visible = false;
    blocker_->visible = false;
    percent_->setText("100%");
    count_ = 0;
    // A delay left running would bring the spinner back after the wait is over, and a give-up
    // timer left running would cut short the next wait.
    delay_->reset();
    giveUp_->reset();
    counting_ = false;
}

}  // namespace orl::game
