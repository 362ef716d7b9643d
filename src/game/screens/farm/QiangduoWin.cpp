/*
 * A drawer that slides between two x positions and shows up to three raid targets. fill picks the
 * targets and builds their cards, once at construction and again for each press of the fresh
 * button, while toggle only moves the drawer and turns its arrow. The cards and the home button
 * report through the one visit callback, so the owner decides what a visit does.
 */
#include "screens/farm/QiangduoWin.h"

#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "platform/core/Random.h"
#include "platform/display/Image.h"
#include "screens/farm/FamrViewPanel.h"
#include "screens/farm/FarmRules.h"
#include "uicontrol/MyButton.h"
#include "uicontrol/PartnerBaidi.h"
#include "uicontrol/SharedTextures.h"

namespace orl::game {

namespace {
constexpr double kW = 720, kH = 238;
constexpr double kHandle = 90;
constexpr double kCardsX = 110, kCardsY = 44, kCardStep = 150;
constexpr double kShrink = 0.98;
constexpr double kButtonScale = 0.9;

Random& drawerRandom() {
    // Made on first use and shared by every drawer, so a reopened farm goes on with the same
    // sequence instead of starting a new one.
    static Random random;
    return random;
}
}  // namespace

QiangduoWin::QiangduoWin(Visit visit) : visit_(std::move(visit)) {
    name = "QiangduoWin";
    add<PartnerBaidi>(kW, kH, "kuangbg");
    auto& title = add<Image>(sharedTexture("qiangduo"));
    title.moveTo(kCardsX, -26);
    arrow_ = &add<Image>(sharedTexture("suojin"));
    arrow_->moveTo(20, (kH - arrow_->drawHeight()) / 2);
    cards_ = &add<Node>();
    cards_->moveTo(kCardsX, kCardsY);
    auto& home = add<MyButton>("backhome", [this] {
        SocketData* m = GameConst::socketData.get();
        // Going home is a visit with isOther false and the own id; the name is empty if the player
        // data is absent.
        if (visit_) visit_(false, m ? m->getRoleName() : "", GameConst::userid);
    });
    home.name = "QiangduoWin.home";
    home.setScale(kButtonScale);
    home.setScaleWhenDown(kShrink);
    home.moveTo(590, 12);
    auto& fresh = add<MyButton>("fresh", [this] { fill(); });
    fresh.name = "QiangduoWin.fresh";
    fresh.setScale(kButtonScale);
    fresh.setScaleWhenDown(kShrink);
    fresh.moveTo(590, 122);
    // Title and arrow let touches through, so a tap on the arrow lands on the drawer's background.
    title.touchable = arrow_->touchable = false;
    listen(touch(), [this](TouchEvent& e) {
        // Compares a screen position with the drawer's own x, so its parents must stay at x 0.
        // With the drawer at 640, taps left of 730 toggle it.
        if (e.phase == TouchEvent::Phase::Ended && e.global.x < x + kHandle) toggle();
    });
    fill();
}

void QiangduoWin::fill() {
    // The old cards go first, since the new ones are placed from slot 0 again.
    cards_->removeChildren();
    SocketData* m = GameConst::socketData.get();
    // Without player data the total is 0 and the drawer stays empty.
    const int total = m ? m->getQiangduoTotal() : 0;
    shown_ = farm::drawTargets(total, [] { return drawerRandom().unit(); });
    for (std::size_t i = 0; i < shown_.size(); ++i) {
        // k is the place in the target list and i the slot on screen: with targets 4, 0 and 7 on
        // show, target 7 stands in slot 2 at x 300.
        const int k = shown_[i];
        // Each card takes its own copy of the callback, so the drawer still has it for the next
        // fill.
        auto& card = cards_->add<FamrViewPanel>(visit_, m->getTreeId(k), m->getTreeRole(k), m->getTreeZhanli(k),
                                                m->getTreeName(k));
        card.moveTo(static_cast<double>(i) * kCardStep, 0);
    }
}

void QiangduoWin::toggle() {
    if (opened()) {
        x = kCollapsedX;
        arrow_->scaleX = 1;
        arrow_->x = 20;
    } else {
        x = kOpenX;
        arrow_->scaleX = -1;
        // A scale of -1 mirrors the picture about its left edge, so it is shifted by its width to
        // cover the same place as before.
        arrow_->x = 20 + arrow_->drawWidth();
    }
}

}  // namespace orl::game
