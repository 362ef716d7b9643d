/*
 * A grid cell that draws one partner with its power and moves itself when told to. A tap consults
 * the dismissal screen's own list through GameConst::jieguwin, so that list and not the cell's
 * look decides whether the tap picks or releases. glideTo only sets up a movement; the frame
 * handler installed in the constructor carries it out.
 */
#include "screens/partners/partner/XiuxiPartner.h"

#include <cmath>

#include "foundation/date/Partener.h"
#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "foundation/tools/GameSound.h"
#include "platform/display/Image.h"
#include "screens/partners/PartnerArt.h"
#include "screens/partners/partner/JieguWin.h"
#include "uicontrol/PartnerBaidi.h"
#include "uicontrol/SharedTextures.h"
#include "uicontrol/TextStyle.h"

namespace orl::game {

namespace {
constexpr int kGlideFrames = 10;
constexpr double kPillH = 24, kPillPad = 14, kPillPerDigit = 11, kPillInset = 6;
}  // namespace

XiuxiPartner::XiuxiPartner(const std::string& partnerId) : partnerId_(partnerId) {
    name = "XiuxiPartner";
    Partener partner(partnerId);
    templateId_ = partner.getBasicId();
    demoId_ = GameConst::demoRole(templateId_);
    back_ = &add<Image>(sharedTexture("partnermovbg"));
    back_->setSize(kCell, kCell);
    auto& frame = partners::picture(*this, partners::tierFrame(templateId_), 0, 0);
    frame.setSize(kCell, kCell);
    if (auto clip = partners::roleClip(demoId_, 0.8)) {
        clip->moveTo(kCell / 2, kCell - 10);
        addChild(std::move(clip));
    }
    const SocketData* m = GameConst::socketData.get();
    // The power stands on a small dark pill, so that the figure's feet behind it leave it readable.
    const std::string power = std::to_string(m ? m->getPartnerZhanli(partnerId) : 0);
    // The pill grows leftwards with the number of digits from a fixed right edge: for 1234 it is
    // 14 + 11 * 4 = 58 wide and starts at 105 - 6 - 58 = 41.
    const double pillW = kPillPad + kPillPerDigit * static_cast<double>(power.size());
    const Rect pill{kCell - kPillInset - pillW, kCell - kPillInset - kPillH, pillW, kPillH};
    auto& base = add<PartnerBaidi>(pill.w, pill.h, "bardi");
    base.moveTo(pill.x, pill.y);
    base.touchable = false;
    TextFormat f = TextStyle(18, 0xFFF3D0).centred().bold();
    f.valign = TextFormat::VAlign::Center;
    partners::label(*this, pill, power, f);
    listen(touch(), [this](TouchEvent& e) { touchCell(e); });
    everyFrame([this] { glideStep(); });
}

void XiuxiPartner::choosed() {
    selected_ = true;
    back_->setTexture(sharedTexture("choosedPartner"));
}

void XiuxiPartner::backtexture() {
    selected_ = false;
    back_->setTexture(sharedTexture("partnermovbg"));
}

void XiuxiPartner::touchCell(TouchEvent& e) {
    if (e.phase == TouchEvent::Phase::Began) {
        start_ = e.global;
        return;
    }
    if (e.phase != TouchEvent::Phase::Ended) return;
    if (std::abs(e.global.x - start_.x) > partners::kTapSlop || std::abs(e.global.y - start_.y) > partners::kTapSlop)
        return;
    if (GameSound* s = GameConst::gameSound.get()) s->playEffect("buttondown");
    JieguWin* screen = GameConst::jieguwin.get();
    if (!screen) return;
    // A partner already on the list is released whatever the count; a new one is taken only below
    // kMaxSelected, and a tap past that limit changes nothing after the sound.
    if (screen->havePartner(partnerId_)) {
        screen->DragPartner(nullptr);
        screen->addJieGupartner(partnerId_, std::to_string(templateId_));
        backtexture();
    } else if (screen->getNowAdd() < JieguWin::kMaxSelected) {
        screen->DragPartner(this);
        screen->showPartnerInfo(Partener(partnerId_));
        screen->addJieGupartner(partnerId_, std::to_string(templateId_));
        choosed();
    }
}

void XiuxiPartner::glideTo(double tx, double ty) {
    endX_ = tx;
    endY_ = ty;
    stepX_ = (tx - x) / 10;
    stepY_ = (ty - y) / 10;
    // Each glide takes its eleven frames from where the cell stands now.
    frames_ = 0;
    gliding_ = true;
}

void XiuxiPartner::glideStep() {
    if (!gliding_) return;
    x += stepX_;
    y += stepY_;
    // Ten steps already cover the distance, so the eleventh overshoots and moveTo corrects it
    // together with any rounding drift. Going from 0 to 100, the tenth frame reaches 100, and the
    // eleventh adds 10 more and is set back to 100 in the same call.
    if (++frames_ > kGlideFrames) {
        frames_ = 0;
        moveTo(endX_, endY_);
        gliding_ = false;
    }
}

}  // namespace orl::game
