/*
 * Shows one partner on offer and carries out its exchange. The constructor builds a figure that
 * can be tapped for details, then adds a stamp if the offer is taken or an exchange button if it
 * is not. The button leads to duihuanrole(), which checks the balance and the exchanges left,
 * takes the price from the local model, records the exchange there and sends the request with
 * afterReply_. The template id decides both the price and which kind of stone pays it.
 */
#include "screens/items/zhaomu/DuihuanPartner.h"

#include "foundation/date/GameVocabulary.h"
#include "foundation/date/SocketData.h"
#include "foundation/tools/MainWin.h"
#include "platform/display/Image.h"
#include "platform/packs/MovieClip.h"
#include "protocol/socket/GameSocket.h"
#include "screens/items/ItemsKit.h"
#include "uicontrol/MyButton.h"
#include "uicontrol/SharedTextures.h"

namespace orl::game {

namespace {
constexpr double kRingSize = 140;
constexpr double kButtonScale = 0.8, kHeldScale = 0.98;
constexpr double kButtonY = 150;
constexpr Point kFeet{72, 128};
constexpr double kFigureScale = 1.0;  // the figure fills its frame
constexpr const char* kStonesShort = "英雄石数量不足";
constexpr const char* kFlashShort = "闪金英雄石数量不足";
constexpr const char* kNoTimes = "兑换次数不足";

// Tiers 3 and 4 are settled by tier alone. Any other tier goes by the id, and kFirstFlashGold
// itself already gets the flash frame.
const char* frameOf(int tier, int templateId) {
    if (tier == 3) return "lbg";
    if (tier == 4) return "zbg";
    return templateId >= PartnerTier::kFirstFlashGold ? "sbg" : "jbg";
}
}  // namespace

int DuihuanPartner::getneed(int templateId) {
    // Integer division keeps the hundreds: 423 / 100 is 4, which costs 2000. Ids outside 300 to
    // 599 give 0.
    switch (templateId / 100) {
        case 3:
            return 500;
        case 4:
            return 2000;
        case 5:
            return 5000;
        default:
            return 0;
    }
}

DuihuanPartner::DuihuanPartner(Show showRole, int templateId, int taken, int tier, Done afterReply, int slot)
    : showRole_(std::move(showRole)),
      afterReply_(std::move(afterReply)),
      templateId_(templateId),
      taken_(taken),
      tier_(tier),
      slot_(slot) {
    name = "DuihuanPartner";
    figureArea_ = &add<Node>();
    figureArea_->name = "figure";
    auto& frame = figureArea_->add<Image>(sharedTexture(frameOf(tier, templateId)));
    frame.setSize(kFrameSize, kFrameSize);
    if (auto fig = items::partnerClip(templateId)) {
        fig->setScale(kFigureScale);
        fig->moveTo(kFeet.x, kFeet.y);
        fig->touchable = false;
        // fig is empty once moved, so the pointer is taken from what addChild() returns. The
        // figure area owns the clip.
        figure_ = &static_cast<MovieClip&>(figureArea_->addChild(std::move(fig)));
        if (taken_) figure_->stop(1);
    }
    auto& ring = figureArea_->add<Image>(sharedTexture("toubg"));
    ring.setSize(kRingSize, kRingSize);
    ring.moveTo((kFrameSize - kRingSize) / 2, (kFrameSize - kRingSize) / 2);
    ring.touchable = false;
    // Listening on the figure area and not on the whole node keeps presses on the exchange button
    // from opening the details.
    listen(figureArea_->touch(), [this](TouchEvent& e) { onFigureTouch(e); });
    if (taken_) {
        auto& stamp = add<Image>(sharedTexture("zhaomuimage"));
        stamp.name = "stamp";
        stamp.moveTo((kFrameSize - stamp.drawWidth()) / 2, (kFrameSize - stamp.drawHeight()) / 2 + 20);
        stamp.touchable = false;
        // A taken offer ends here without a button, so no tap on it can start an exchange.
        return;
    }
    button_ = &add<MyButton>("duihuanpartnerbtn", [this] { duihuanrole(); });
    button_->name = "duihuan";
    button_->setScale(kButtonScale);
    button_->setScaleWhenDown(kHeldScale);
    button_->moveTo((kFrameSize - button_->width()) / 2, kButtonY);
}

void DuihuanPartner::onFigureTouch(TouchEvent& e) {
    if (e.phase == TouchEvent::Phase::Began) pressed_ = true;
    // A release counts only after a press that began on the figure, and the flag is cleared so
    // that each press opens the details once.
    if (e.phase != TouchEvent::Phase::Ended || !pressed_) return;
    pressed_ = false;
    if (showRole_) showRole_(templateId_);
}

void DuihuanPartner::duihuanrole() {
    SocketData* m = items::model();
    MainWin* root = items::root();
    if (!m) return;
    const bool flash = templateId_ >= PartnerTier::kFirstFlashGold;
    const int cost = getneed(templateId_);
    const int balance = flash ? m->getPlayerFlashStone() : m->getPlayerStone();
    // A balance equal to the price is enough: 2000 stones pay for a template that costs 2000. The
    // message names the kind of stone that is short.
    if (balance < cost) {
        if (root) root->showTishi(flash ? kFlashShort : kStonesShort);
        return;
    }
    // One or more exchanges left let this one through. Letting only a count of
    // exactly one through would refuse a player who still has two or more
    // exchanges today, so any count above zero passes: a deliberate mend.
    if ((flash ? m->flashTimes() : m->commonTimes()) < 1) {
        if (root) root->showTishi(kNoTimes);
        return;
    }
    // The price is taken before the request goes out, so another tap ahead of the reply is checked
    // against what is left: 2500 less 2000 leaves 500, too few for a second exchange at that
    // price.
    if (flash)
        m->addPlayerFlashStone(-cost);
    else
        m->addPlayerStone(-cost);
    m->duihuan(tier_, templateId_, slot_);
    if (GameSocket* s = items::socket()) s->send_Action2008_duihuan(afterReply_, templateId_, slot_, cost);
}

}  // namespace orl::game
