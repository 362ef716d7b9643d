/*
 * Plays one drawn partner's card in stages. showTexiao() starts the first effect clip and step()
 * follows it frame by frame, shrinking the pedestal meanwhile; when that clip ends, the second
 * starts and the card reports its afterWhite() callback to the owner. The owner decides when to
 * run it, and it then shows the figure, the name and a RevealBurst. useEffectsLayer() should come
 * after the card has its position and before showTexiao(), so that the clips play in the shared
 * layer from the start.
 */
#include "screens/items/zhaomu/ZhaomuRole.h"

#include <array>

#include "foundation/date/Partener.h"
#include "foundation/tools/GameConst.h"
#include "foundation/tools/GameSound.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/packs/MovieClip.h"
#include "platform/packs/PackManager.h"
#include "screens/items/ItemsKit.h"
#include "screens/items/zhaomu/RevealBurst.h"
#include "uicontrol/SharedTextures.h"
#include "uicontrol/TextStyle.h"

namespace orl::game {

namespace {
// The green pedestal is "lvtai", since "lv" names the strengthening screen's lettering.
constexpr std::array<const char*, 6> kPedestals = {"bai", "bai", "lvtai", "lan", "zi", "jin"};
constexpr std::array<int, 7> kNameColours = {GameColor::BAI, GameColor::BAI, GameColor::LV,     GameColor::LAN,
                                             GameColor::ZI,  GameColor::JIN, GameColor::SHANJIN};
constexpr Point kStretchedAt{-70, 50};
constexpr Point kPedestalAt{0, 115};
// Per frame while the pedestal shrinks to its own size.
constexpr double kShrinkW = 2.78, kShrinkH = 2.12, kShrinkX = 1.4, kShrinkY = 1.3;
constexpr double kFxScale = 2, kGlowScale = 1.2;
constexpr Point kCentre{52, 118};
constexpr Point kFeet{52, 140};
constexpr double kFigureScale = 1.0;
// The pill keeps clear of the screen's edges at the first and last column.
constexpr Rect kPlate{-10, 164, 124, 32};
constexpr double kNameSize = 24, kNameMinSize = 18;
constexpr double kTapSlop = 30;
constexpr int kPurpleFrom = 401, kPurpleTo = 499, kGoldAbove = 500;
constexpr const char* kRevealSound = "get";

// Leaves the clip stopped on frame 1 until someone plays it. Looping is off so that it comes to
// rest on its last frame, where atEnd() can see it.
MovieClip* addFx(Node& parent, const char* name, double scale) {
    auto c = items::clip(GameConst::zhaomupackassets.get(), name);
    if (!c) return nullptr;
    c->setLoop(false);
    c->setScale(scale);
    c->moveTo(kCentre.x, kCentre.y);
    c->touchable = false;
    c->stop(1);
    return &static_cast<MovieClip&>(parent.addChild(std::move(c)));
}

// A missing clip counts as finished, so its stage is passed over; otherwise the card would never
// report and the other cards would wait for it.
bool atEnd(const MovieClip* c) {
    return !c || c->currentFrame() >= c->totalFrames();
}
}  // namespace

ZhaomuRole::ZhaomuRole(int roleid, Tap onTap, Report report)
    : roleid_(roleid), onTap_(std::move(onTap)), report_(std::move(report)) {
    name = "ZhaomuRole";
    const int tier = items::tierOf(roleid);
    name_ = Partener(std::to_string(roleid), true).getPartnerName();
    // There are six pedestals but seven name colours, hence the different clamps: tier 6 stands on
    // "jin" and still gets its own colour for the name.
    pedestal_ = &add<Image>(sharedTexture(kPedestals[static_cast<std::size_t>(std::clamp(tier, 0, 5))]));
    // The texture's own size must be read before setSize() stretches the image, because step()
    // shrinks back to it.
    naturalW_ = pedestal_->drawWidth();
    naturalH_ = pedestal_->drawHeight();
    pedestal_->setSize(kStretchedW, kStretchedH);
    pedestal_->moveTo(kStretchedAt.x, kStretchedAt.y);

    if (auto fig = items::partnerClip(roleid)) {
        fig->setScale(kFigureScale);
        fig->moveTo(kFeet.x, kFeet.y);
        fig->visible = false;
        figure_ = &static_cast<MovieClip&>(addChild(std::move(fig)));
    }
    plate_ = &add<Image>(sharedTexture("namebg"));
    static_cast<Image*>(plate_)->setSize(kPlate.w, kPlate.h);
    plate_->moveTo(kPlate.x, kPlate.y);
    plate_->visible = false;
    plate_->touchable = false;
    nameText_ = &items::addText(
        *this, kPlate.x, kPlate.y, kPlate.w, kPlate.h, name_,
        TextStyle(kNameSize, kNameColours[static_cast<std::size_t>(std::clamp(tier, 0, 6))]).middle().centred().bold());
    // A long name steps down in size rather than running past its pill.
    TextFormat nameFormat = nameText_->format();
    // With wrapping off, textWidth() measures the name as one line, which the loop below relies
    // on.
    nameFormat.wrap = false;
    nameText_->setFormat(nameFormat);
    // Steps from 24 down to 18 at most, stopping as soon as the name fits in 120, the plate's
    // width less 4.
    while (nameText_->textWidth() > kPlate.w - 4 && nameFormat.size > kNameMinSize) {
        nameFormat.size -= 1;
        nameText_->setFormat(nameFormat);
    }
    nameText_->filters.push_back(Filter::glow(Color::rgb(0xfff6e0), 2, 2, 3));
    nameText_->visible = false;
    fx1_ = addFx(*this, "mc_zhaomutexiao1", kFxScale);
    fx2_ = addFx(*this, "mc_zhaomutexiao2", kFxScale);
    if (fx2_) fx2_->visible = false;
    listen(touch(), [this](TouchEvent& e) { onTouch(e); });
}

void ZhaomuRole::useEffectsLayer(Node& layer) {
    auto& host = layer.add<Node>();
    host.touchable = false;
    // Gives the host the card's own position, so that kCentre means the same point in the layer as
    // on the card.
    host.moveTo(x, y);
    for (MovieClip* fx : {fx1_, fx2_})
        if (fx) host.adopt(*fx);
    effects_ = host.handle<Node>();
}

// Falls back to the card itself when no layer was given or the host has gone; callers compare the
// result with this to decide on child order.
Node& ZhaomuRole::effectsHost() {
    Node* host = effects_.get();
    return host ? *host : *this;
}

void ZhaomuRole::showTexiao() {
    // A second start would register step() twice, and the pedestal would shrink at double speed.
    if (started_) return;
    started_ = true;
    nowPlay_ = 1;
    if (fx1_) fx1_->play(1);
    everyFrame([this] { step(); });
}

// nowPlay_ is the stage: 1 for the first clip, 2 for the second, 0 when nothing is left to do.
void ZhaomuRole::step() {
    if (nowPlay_ == 0) return;
    Image& p = *pedestal_;
    // x moves by about half of what the width loses, which keeps the pedestal centred sideways.
    // The last step would overshoot, so size and place are then set exactly.
    if (p.drawWidth() > naturalW_) {
        p.setSize(p.drawWidth() - kShrinkW, p.drawHeight() - kShrinkH);
        p.x += kShrinkX;
        p.y += kShrinkY;
        if (p.drawWidth() <= naturalW_) {
            p.setSize(naturalW_, naturalH_);
            p.moveTo(kPedestalAt.x, kPedestalAt.y);
        }
    }
    if (nowPlay_ == 1 && atEnd(fx1_)) {
        if (fx1_) {
            fx1_->stop(fx1_->totalFrames());
            fx1_->visible = false;
        }
        if (fx2_) {
            fx2_->visible = true;
            fx2_->play(1);
        }
        nowPlay_ = 2;
        // The report can run the reveal before it returns, if this is the last card and no flash
        // is due, so the second stage is fully set up first. The callback is wrapped because the
        // flash may outlast the card.
        if (report_) report_(whileAlive([this] { afterWhite(); }));
        return;
    }
    if (nowPlay_ == 2 && atEnd(fx2_)) {
        if (fx2_) fx2_->stop(fx2_->totalFrames());
        // Later frames return at the top of step(), so a pedestal that is still shrinking is put
        // in its final state here.
        p.setSize(naturalW_, naturalH_);
        p.moveTo(kPedestalAt.x, kPedestalAt.y);
        nowPlay_ = 0;
        // The glow goes by id, not by tier: 450 gets the first clip, 501 the second, and 400 gets
        // none.
        const char* glow = roleid_ >= kPurpleFrom && roleid_ <= kPurpleTo ? "mc_zhaomutexiaozi"
                           : roleid_ > kGoldAbove                         ? "mc_zhaomutexiaojin"
                                                                          : nullptr;
        if (glow)
            if (MovieClip* g = addFx(effectsHost(), glow, kGlowScale)) {
                g->play(1);
                glow_ = g;
                // The glow lies behind the figure.
                if (&effectsHost() == this) setChildIndex(*g, childIndex(*pedestal_) + 1);
            }
    }
}

void ZhaomuRole::afterWhite() {
    // A card is revealed once; a repeated call would add another burst and play the sound again.
    if (revealed_) return;
    revealed_ = true;
    Node& host = effectsHost();
    // On the card itself the burst goes just above the pedestal, behind the figure. In the shared
    // layer it is simply added, since that layer already lies beneath the cards.
    auto& burst = &host == this ? addAt<RevealBurst>(childIndex(*pedestal_) + 1, items::tierOf(roleid_))
                                : host.add<RevealBurst>(items::tierOf(roleid_));
    burst.moveTo(kCentre.x, kCentre.y);
    if (figure_) {
        figure_->visible = true;
        figure_->play("play");
        setChildIndex(*figure_, numChildren() - 1);
    }
    plate_->visible = true;
    nameText_->visible = true;
    // Figure, plate and name are each moved to the top in turn, so the name ends up over the plate
    // and the plate over the figure.
    setChildIndex(*plate_, numChildren() - 1);
    setChildIndex(*nameText_, numChildren() - 1);
    if (GameSound* s = GameConst::gameSound.get()) s->playEffect(kRevealSound);
}

// A tap needs a press that began on this card and a release within 30 of its bounds. With the left
// edge at 165, a release at x = 135 still counts and one at 134 doesn't. pressed_ is cleared
// either way, so a release outside ends the attempt.
void ZhaomuRole::onTouch(TouchEvent& e) {
    if (e.phase == TouchEvent::Phase::Began) {
        pressed_ = true;
        return;
    }
    if (e.phase != TouchEvent::Phase::Ended || !pressed_) return;
    pressed_ = false;
    const Rect b = boundsIn(nullptr);
    const bool inside = e.global.x >= b.x - kTapSlop && e.global.x <= b.x + b.w + kTapSlop &&
                        e.global.y >= b.y - kTapSlop && e.global.y <= b.y + b.h + kTapSlop;
    if (inside && onTap_) onTap_(roleid_);
}

}  // namespace orl::game
