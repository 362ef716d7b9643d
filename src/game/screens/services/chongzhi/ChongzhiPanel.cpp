/*
 * Draws one price tier and turns a press on it into a purchase. The constructor hangs the pictures
 * and the first-purchase line on an inner body node, so the press effect can scale that node
 * without changing the tier's own position. A Began touch shrinks the body, and the Ended touch
 * after it restores the body and hands over to RechargeClaims::purchase.
 */
#include "screens/services/chongzhi/ChongzhiPanel.h"

#include "foundation/tools/GameConst.h"
#include "foundation/tools/GameSound.h"
#include "screens/services/PictureLayer.h"
#include "screens/services/ServiceArt.h"
#include "screens/services/chongzhi/RechargeClaims.h"
#include "screens/services/chongzhi/RechargeTiers.h"
#include "uicontrol/SharedTextures.h"

namespace orl::game {

namespace {
constexpr Rect kGoods{6, 8, 100, 84};
constexpr Point kTitleAt{108, 14};
constexpr Point kBadgeAt{118, 54};
constexpr Rect kFirstLine{0, 94, ChongzhiPanel::kWidth, 24};
}  // namespace

ChongzhiPanel::ChongzhiPanel(std::function<void()> redraw, int index) : redraw_(std::move(redraw)), index_(index) {
    name = "ChongzhiPanel" + std::to_string(index);
    body_ = &add<Node>();
    // The price is also the stem of the picture names: tier 1 costs 6 yuan and uses 6z, 6n and 6y.
    const std::string price = std::to_string(RechargeTiers::yuan(index));
    // The five pictures of a tier in one batch where they share an atlas.
    auto& pictures = body_->add<services::PictureLayer>();
    pictures.addPicture(sharedTexture("chongzhibg"), Rect{0, 0, kWidth, kHeight});
    pictures.addPicture(sharedTexture(price + "z"), kGoods);
    pictures.addPicture(sharedTexture(price + "n"), kTitleAt);
    pictures.addPicture(sharedTexture("buyred"), kBadgeAt);
    pictures.addPicture(sharedTexture(price + "y"), Point{kBadgeAt.x + 10, kBadgeAt.y + 4});
    TextFormat f = services::format(16, 0xB8322A, TextFormat::Align::Center);
    f.wrap = false;
    f.bold = true;
    services::label(*body_, kFirstLine, "首次购买将双倍返利", f);
    // Child 0 is the picture layer, which stays touchable; the label over it must not take the
    // touch.
    for (int i = 1; i < body_->numChildren(); ++i) body_->childAt(i)->touchable = false;
    listen(touch(), [this](TouchEvent& e) { onTouch(e); });
}

void ChongzhiPanel::onTouch(TouchEvent& e) {
    if (e.phase == TouchEvent::Phase::Began) {
        pressed_ = true;
        // Shrinks by 20 px about its centre while held.
        body_->scaleX = (kWidth - kShrink) / kWidth;
        body_->scaleY = (kHeight - kShrink) / kHeight;
        body_->moveTo(kShrink / 2, kShrink / 2);
        return;
    }
    // An end without a beginning on this tier is ignored, so one press starts at most one
    // purchase.
    if (e.phase != TouchEvent::Phase::Ended || !pressed_) return;
    pressed_ = false;
    if (GameSound* sound = GameConst::gameSound.get()) sound->playEffect("buttondown");
    body_->scaleX = body_->scaleY = 1;
    body_->moveTo(0, 0);
    // The retry count goes along as a shared pointer, so a late reply can still write it after the
    // tier is gone.
    RechargeClaims::purchase(index_, redraw_, retries_);
}

}  // namespace orl::game
