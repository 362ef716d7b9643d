/*
 * Shows one reward as an icon with its count, and a tip with name and description while it is
 * touched. Ids up to kLastTemplate are partners, drawn as an animated clip and described by
 * Partener; higher ids are goods with a still picture. update can change the icon to either kind
 * at any time, while the tip is built anew from id_ at each touch.
 */
#include "screens/services/activity/GoodsShow.h"

#include "foundation/date/Partener.h"
#include "foundation/tools/GameConst.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/packs/MovieClip.h"
#include "platform/packs/PackManager.h"
#include "screens/services/ServiceArt.h"
#include "uicontrol/PartnerBaidi.h"
#include "uicontrol/SharedTextures.h"

namespace orl::game {

namespace {
constexpr double kPictureSize = 78;
constexpr double kClipScale = 0.6;
constexpr double kTipW = 250, kTipTextW = 210, kTipRow = 30, kTipPad = 50;
constexpr std::size_t kTipRowBytes = 20;
constexpr Rect kCountBox{26, 64, 62, 24};
}  // namespace

double GoodsShow::tipHeight(const std::string& info) {
    // The division drops the remainder and one row is added: 45 bytes give 2 + 1 = 3 rows, 90 px,
    // and an empty text still gets 30. Twenty GB bytes are ten Chinese characters, about 200 px at
    // size 20, which fits the 210 px of kTipTextW.
    return static_cast<double>(text::gbLength(info) / kTipRowBytes + 1) * kTipRow;
}

GoodsShow::GoodsShow(std::int32_t goodsId, std::int64_t count) {
    add<Image>(sharedTexture("sbg")).setSize(kSize, kSize);
    auto& back = add<PartnerBaidi>(kCountBox.w, kCountBox.h, PartnerBaidi::MENGBAN);
    back.moveTo(kCountBox.x, kCountBox.y);
    back.alpha = 0.7 * PartnerBaidi::kPlainDim;
    TextFormat f = services::format(18, 0xFFFFFF, TextFormat::Align::Right);
    f.wrap = false;
    f.valign = TextFormat::VAlign::Center;
    count_ = &services::label(*this, {kCountBox.x, kCountBox.y, kCountBox.w - 4, kCountBox.h}, "", f);
    // Must follow the creation of count_, which update writes to.
    update(goodsId, count);
    listen(touch(), [this](TouchEvent& e) {
        if (e.phase == TouchEvent::Phase::Began) showTip();
        if (e.phase == TouchEvent::Phase::Ended) hideTip();
    });
}

void GoodsShow::update(std::int32_t goodsId, std::int64_t count) {
    id_ = goodsId;
    if (clip_) {
        clip_->disPose();
        // Cleared at once because the new clip may be missing, or the new id may need none.
        clip_ = nullptr;
    }
    if (goodsId <= kLastTemplate) {
        if (picture_) picture_->visible = false;
        auto clip =
            GameConst::packassets
                ? GameConst::packassets->buildMovieClip("mc_juese_" + std::to_string(GameConst::demoRole(goodsId)))
                : nullptr;
        if (clip) {
            clip->setScale(kClipScale);
            clip->moveTo(kSize / 2, kSize - 8);
            clip->play("play");
            clip->touchable = false;
            // Index 1 lies above the background and below the count, for the clip as for the
            // picture.
            clip_ = &addChild(std::move(clip), 1);
        }
    } else {
        if (!picture_) {
            auto& p = addAt<Image>(1, sharedTexture(std::to_string(goodsId)));
            p.setSize(kPictureSize, kPictureSize);
            p.moveTo((kSize - kPictureSize) / 2, (kSize - kPictureSize) / 2 - 4);
            p.touchable = false;
            picture_ = &p;
        } else {
            // The cast holds because picture_ is only set from the Image added above. The picture
            // is hidden, not removed, while a clip is shown, and is reused here.
            static_cast<Image*>(picture_)->setTexture(sharedTexture(std::to_string(goodsId)));
        }
        picture_->visible = true;
    }
    count_->setText(GameConst::getNumberString(count));
}

void GoodsShow::showTip() {
    // A second touch would otherwise overwrite tip_ and leave the first tip standing.
    hideTip();
    std::string title, info;
    if (id_ <= kLastTemplate) {
        const Partener p(std::to_string(id_), true);
        title = p.getPartnerName();
        info = p.getPartnerInfo();
    } else {
        const Goods g(id_);
        title = g.getName();
        info = g.getInfo();
    }
    const double h = tipHeight(info);
    auto tip = std::make_unique<Node>();
    tip->touchable = false;
    // The 50 px of padding hold the title and margins: the text starts at 42 and ends 8 px above
    // the lower edge.
    tip->add<PartnerBaidi>(kTipW, h + kTipPad, "whitebg");
    TextFormat tf = services::format(24, 0x8A3A12, TextFormat::Align::Center);
    tf.wrap = false;
    tf.bold = true;
    services::label(*tip, {0, 8, kTipW, 32}, title, tf);
    services::label(*tip, {(kTipW - kTipTextW) / 2, 42, kTipTextW, h}, info, services::format(20, 0x4A3020));
    // Above the icon, its lower edge 10 px below the icon's top; on the stage's
    // top layer so that neighbours and masks do not cover it.
    Node* top = stage() ? &stage()->root() : this;
    // Worked out in the icon's coordinates, then converted through the stage. A text of 90 px
    // makes a tip 140 high, so its top is at 10 - 140 = -130.
    const Point at = localToGlobal({(kSize - kTipW) / 2, 10 - (h + kTipPad)});
    const Point local = top->globalToLocal(at);
    tip->moveTo(local.x, local.y);
    tip_ = top->addChild(std::move(tip)).handle<Node>();
}

// Does nothing harmful without a tip: the handle is then empty and is simply reset.
void GoodsShow::hideTip() {
    if (Node* t = tip_.get()) t->disPose();
    tip_ = {};
}

}  // namespace orl::game
