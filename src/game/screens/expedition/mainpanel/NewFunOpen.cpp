/*
 * Shows a timed notice for a newly reached map: first the raised limit, if it rose, then the mode
 * that opens there. The constructor builds the parts hidden and starts the opening at once. A
 * frame handler fades the limit in and accepts taps only when the opening clip is over. A tap then
 * goes on to the mode or closes the notice, and a timer closes it without one.
 */
#include "screens/expedition/mainpanel/NewFunOpen.h"

#include <exception>
#include <memory>
#include <string>

#include "foundation/date/DeployCapTable.h"
#include "foundation/date/FeatureUnlockTable.h"
#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "foundation/tools/GameSound.h"
#include "foundation/tools/MainWin.h"
#include "foundation/tools/RoleDataer.h"
#include "foundation/tools/ScreenHosts.h"
#include "platform/core/Log.h"
#include "platform/core/Timer.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/packs/MovieClip.h"
#include "platform/packs/PackManager.h"
#include "uicontrol/DialogFrame.h"
#include "uicontrol/PartnerBaidi.h"
#include "uicontrol/SharedTextures.h"
#include "uicontrol/YaosaiLogo.h"

namespace orl::game {

namespace {
constexpr double kScreenW = 720, kScreenH = 1280;
constexpr double kCentreX = kScreenW / 2, kCentreY = kScreenH / 2 - 40;
constexpr double kClipScale = 2;
constexpr double kPlateScale = 0.5;
// The mode's logo is the notice's whole message: shown larger than on the hub.
constexpr double kModeScale = 1.5;
constexpr double kPlateGap = 16;
constexpr int kLimitSize = 24;
constexpr const char* kOpeningClip = "mc_texiao_opennew";
constexpr const char* kNewClip = "mc_texiao_new";
constexpr const char* kSound = "get";

// Returns null when the pack or the clip is missing, so callers must test the result; the notice
// then runs without that effect.
std::unique_ptr<MovieClip> effectClip(const char* name) {
    std::unique_ptr<MovieClip> clip;
    if (GameConst::mainpackassets) clip = GameConst::mainpackassets->buildMovieClip(name);
    if (!clip) {
        log::problemOnce(std::string("clip:") + name, fmt::format("the unlock notice's clip {} is missing", name));
        return nullptr;
    }
    // checkOver takes the last frame as the end of the opening, so the clip must not start over.
    clip->setLoop(false);
    clip->setScale(kClipScale);
    clip->touchable = false;
    return clip;
}
}  // namespace

std::optional<int> NewFunOpen::modeOpenedAt(int highestMap) {
    return FeatureUnlockTable::modeOpenedAt(highestMap);
}

bool NewFunOpen::raisesLimitAt(int highestMap) {
    return DeployCapTable::stepAt(highestMap) != 0;
}

// The mode follows from the map, while the caller decides about the limit, so either part may be
// absent. nextStep picks the first part by what initImage has built, which fixes their order.
NewFunOpen::NewFunOpen(int highestMap, bool limitRose) : mode_(modeOpenedAt(highestMap)) {
    name = "NewFunOpen";
    initImage(limitRose);
    nextStep();
}

// Builds the dimming layer, the mode's logo and the limit part, all hidden.
void NewFunOpen::initImage(bool limitRose) {
    dim_ = &dialog::addDim(*this, kDimAlpha, dialog::DimTouches::Pass);
    group_ = &add<Node>();
    group_->moveTo(kCentreX, kCentreY);
    group_->touchable = false;

    if (mode_) {
        modePart_ = &group_->add<Node>();
        modePart_->visible = false;
        modePart_->setScale(kModeScale);
        logo_ = &modePart_->add<YaosaiLogo>(*mode_);
        logo_->moveTo(-logo_->width() / 2, -logo_->height() / 2);
    }
    if (limitRose) {
        limitPart_ = &group_->add<Node>();
        limitPart_->visible = false;
        auto& headline = limitPart_->add<Image>(sharedTexture("partneradd"));
        headline.name = "partneradd";
        // The headline ends 8 above the group's origin and the plate starts 8 below it, which
        // together make the gap of 16.
        headline.moveTo(-headline.drawWidth() / 2, -headline.drawHeight() - kPlateGap / 2);
        auto& plate = limitPart_->add<Image>(sharedTexture("lingxingbtnup"));
        plate.name = "plate";
        plate.setScale(kPlateScale);
        // The number is a sibling of the plate and does not inherit its scale, so its box is given
        // the scaled size: a plate 200 wide gives a box of 100 starting at x = -50.
        const double pw = plate.drawWidth() * kPlateScale, ph = plate.drawHeight() * kPlateScale;
        plate.moveTo(-pw / 2, kPlateGap / 2);
        TextFormat f;
        f.size = kLimitSize;
        f.bold = true;
        f.color = Color::rgb(0xffffff);
        f.align = TextFormat::Align::Center;
        f.valign = TextFormat::VAlign::Center;
        f.wrap = false;
        // Read once, so the player data must already hold the raised cap when the notice is built.
        // Without player data it shows 0.
        const std::int32_t cap = GameConst::socketData ? GameConst::socketData->getMaxpartner() : 0;
        auto& number = limitPart_->add<TextField>(pw, ph, std::to_string(cap), f);
        number.name = "limit";
        number.moveTo(plate.x, plate.y);
        number.filters = {Filter::dropShadow(Color::rgb(0x3a2418), 1, 1, 0, 1.5)};
    }
}

// Starts the opening: the sound, the time limit, the first part and its effect.
void NewFunOpen::nextStep() {
    if (GameSound* sound = GameConst::gameSound.get()) sound->playEffect(kSound);
    // Started once for the whole notice: moving on to the mode does not extend it, and it can
    // close the notice while taps are still ignored.
    timer_ = &makeTimer(kLifeMs, 1, [this] { overThis(); });
    timer_->start();

    if (limitPart_)
        stepOne();
    else
        stepTwo();

    if (auto clip = effectClip(kOpeningClip)) {
        opening_ = &static_cast<MovieClip&>(group_->addChild(std::move(clip)));
        opening_->play(1);
    }
    fading_ = true;
    everyFrame([this] { checkOver(); });
    listen(touch(), [this](TouchEvent& e) { gotoNextStep(e); });
}

void NewFunOpen::stepOne() {
    limitPart_->visible = true;
    // The fade is set on each child, not on the part itself; checkOver raises the same children.
    for (int i = 0; i < limitPart_->numChildren(); ++i) limitPart_->childAt(i)->alpha = kStartAlpha;
}

void NewFunOpen::stepTwo() {
    if (limitPart_) limitPart_->visible = false;
    // With neither a limit nor a mode, only the dimming and the opening clip appear.
    if (!modePart_) return;
    modePart_->visible = true;
    // logo_ is created together with modePart_, so the test above covers both.
    logo_->alpha = 1;
    if (Node* old = modePart_->getChildByName(kNewClip)) old->disPose();
    if (auto clip = effectClip(kNewClip)) {
        clip->name = kNewClip;
        // Over the logo's top edge, leaving its icon and name in sight.
        clip->moveTo(0, logo_->y);
        auto& c = static_cast<MovieClip&>(modePart_->addChild(std::move(clip)));
        c.play(1);
    }
}

void NewFunOpen::checkOver() {
    // The handler keeps being called after the opening, but this flag lets the ending below run
    // only once.
    if (!fading_) return;
    if (showingLimit())
        for (int i = 0; i < limitPart_->numChildren(); ++i) limitPart_->childAt(i)->alpha += kFadeStep;
    // Without its clip the opening ends at once.
    if (opening_ && opening_->currentFrame() != opening_->totalFrames()) return;
    // Alpha is set to exactly 1 below, since the number of fade steps depends on the clip's length
    // and may leave it short or beyond.
    fading_ = false;
    if (showingLimit())
        for (int i = 0; i < limitPart_->numChildren(); ++i) limitPart_->childAt(i)->alpha = 1;
    if (logo_) logo_->alpha = 1;
    taps_ = true;
}

void NewFunOpen::gotoNextStep(TouchEvent& e) {
    if (e.phase != TouchEvent::Phase::Ended || !taps_ || closed_) return;
    try {
        // With both parts the first tap swaps the limit for the mode and a second one closes the
        // notice; with a single part the first tap closes it.
        if (showingLimit() && modePart_) {
            stepTwo();
            return;
        }
        timer_->stop();
        overThis();
    } catch (const std::exception& ex) {
        log::warn("the unlock notice's tap failed: {}", ex.what());
    }
}

void NewFunOpen::overThis() {
    // The timer and a tap can both end up here. The flag is set before disposal, so a second call
    // returns without disposing again.
    if (closed_) return;
    closed_ = true;
    taps_ = false;
    disPose();
}

// Being tied to disposal and not to overThis, this also resumes the guide when something else
// disposes of the notice. The guide plays on only if the player is at this notice's own step.
void NewFunOpen::onDispose() {
    RoleDataer* prefs = GameConst::roledater.get();
    MainWin* main = GameConst::mainwin.get();
    if (!prefs || !main || prefs->getGuideStep() != kGuideStep) return;
    if (GuideHost* guide = main->guidewin()) guide->play();
}

}  // namespace orl::game
