/*
 * Builds five buttons from a table and routes each tap to its own method. Four of those methods
 * return early if their section's panel is already up, and otherwise finish any matching tutorial
 * step, move the mark with reSetWin and ask the main window to load the section; the guild tap
 * only shows a notice. The mark lives in marked_, which redraw turns into button pictures. The
 * main window is fetched and checked at each use, so a tap without one skips the loading but can
 * still move the mark.
 */
#include "uicontrol/BottomBtn.h"

#include "foundation/tools/GameConst.h"
#include "foundation/tools/Panels.h"
#include "foundation/tools/RoleDataer.h"
#include "uicontrol/MyButton.h"

namespace orl::game {

namespace {
// Each button is 2 wider than the step to the next x, so neighbours overlap slightly: the guild
// button runs from 120 to 242, while the expedition button starts at 240.
struct ButtonSpec {
    int section;
    double x, width, height;
    const char* up;
    const char* down;
    const char* name;
};

// Left to right. The x positions line up with the tutorial's 144-point columns.
constexpr ButtonSpec kButtons[] = {
    {BottomBtn::kModeHub, 0, 122, 126, "yaosaiup", "yaosaidown", "bottom.modehub"},
    {BottomBtn::kGuild, 120, 122, 126, "gonghuiup", "gonghuidown", "bottom.guild"},
    {BottomBtn::kExpedition, 240, 242, 126, "maoxianup", "maoxiandown", "bottom.expedition"},
    {BottomBtn::kPartners, 480, 122, 126, "jingjiup", "jingjidown", "bottom.partners"},
    {BottomBtn::kTavern, 600, 122, 126, "zhaomuup", "zhaomudown", "bottom.tavern"},
};

// Tutorial steps whose pointer the bar's buttons finish.
constexpr int kStepModeHub1 = 13, kStepModeHub2 = 40, kStepModeHubTalk = 67;
constexpr int kStepExpedition = 60, kStepExpeditionTalk = 72;
constexpr int kStepPartners = 34;
constexpr int kStepTavern = 24;

// Sections 0 to 4 each have a row, so a valid mark finds its own; another number would get the
// expedition row.
const ButtonSpec& specOf(int section) {
    for (const auto& s : kButtons)
        if (s.section == section) return s;
    return kButtons[2];
}

int nowPanel() {
    MainWin* main = GameConst::mainwin.get();
    return main ? main->nowPanel() : Panels::NONE;
}
}  // namespace

BottomBtn::BottomBtn() {
    name = "BottomBtn";
    y = kTop;
    for (const auto& spec : kButtons) {
        std::function<void()> onTap;
        switch (spec.section) {
            case kModeHub:
                onTap = [this] { tapModeHub(); };
                break;
            case kGuild:
                onTap = [this] { tapGuild(); };
                break;
            case kExpedition:
                onTap = [this] { tapExpedition(); };
                break;
            case kPartners:
                onTap = [this] { tapPartners(); };
                break;
            default:
                onTap = [this] { tapTavern(); };
                break;
        }
        auto& button = add<MyButton>(std::string(spec.up), std::move(onTap));
        button.name = spec.name;
        button.setScaleWhenDown(1);
        button.x = spec.x;
        button.setWidth(spec.width);
        button.setHeight(spec.height);
        // Stored by section number, not by place on the bar: the guild button is second from the
        // left but sits at index 4.
        buttons_[static_cast<std::size_t>(spec.section)] = &button;
    }
    redraw();
}

// Moves the mark without opening anything. A number outside 0 to 4 leaves the old mark in place,
// since redraw uses marked_ as an index into the five slots of buttons_.
void BottomBtn::reSetWin(int section) {
    if (section < kExpedition || section > kGuild) return;
    marked_ = section;
    redraw();
}

void BottomBtn::redraw() {
    for (const auto& spec : kButtons) buttons_[static_cast<std::size_t>(spec.section)]->upState(std::string(spec.up));
    // Comes after the loop, which would otherwise put the up picture back over the marked button.
    buttons_[static_cast<std::size_t>(marked_)]->upState(std::string(specOf(marked_).down));
}

// Acts only when step is the tutorial's current one, so a tap method can try several numbers in
// turn; the current step is read again on each call.
void BottomBtn::finishStep(int step) {
    MainWin* main = GameConst::mainwin.get();
    RoleDataer* prefs = GameConst::roledater.get();
    if (!main || !prefs) return;
    GuideHost* guide = main->guidewin();
    if (guide && prefs->getGuideStep() == step) guide->finishNowStep();
}

void BottomBtn::tapModeHub() {
    if (nowPanel() == Panels::YAOSAI) return;
    finishStep(kStepModeHub1);
    finishStep(kStepModeHub2);
    finishStep(kStepModeHubTalk);
    GameConst::isOpenHecheng = 0;
    reSetWin(kModeHub);
    if (MainWin* main = GameConst::mainwin.get()) main->LoadingBaozangAssets();
}

// Does not call reSetWin, so the bar goes on marking the section it marked before the tap.
void BottomBtn::tapGuild() {
    if (nowPanel() == Panels::GONGHUI) return;
    if (MainWin* main = GameConst::mainwin.get()) main->showTishi("本次测试暂不开启");
}

void BottomBtn::tapExpedition() {
    const int panel = nowPanel();
    if (panel == Panels::MAIN) return;
    if (panel == Panels::PARTNER)
        if (PartnerListHost* partners = GameConst::partnerPanels.host()) partners->stopExp();
    reSetWin(kExpedition);
    finishStep(kStepExpedition);
    finishStep(kStepExpeditionTalk);
    if (MainWin* main = GameConst::mainwin.get()) main->initAssets();
}

void BottomBtn::tapPartners() {
    if (nowPanel() == Panels::PARTNER) return;
    finishStep(kStepPartners);
    reSetWin(kPartners);
    if (MainWin* main = GameConst::mainwin.get()) main->LoadingPartnerAssets();
}

void BottomBtn::tapTavern() {
    if (nowPanel() == Panels::ZHAOMU) return;
    finishStep(kStepTavern);
    reSetWin(kTavern);
    if (MainWin* main = GameConst::mainwin.get()) main->LoadingZhaomuAssets();
}

}  // namespace orl::game
