/*
 * Wraps a skinned MyButton in a node that can lay an icon and a highlight clip over it. A tap runs
 * from the inner button through clicked to the stored callback. The highlighted and dark looks
 * shut each other out: light clears the filters before it adds a clip, and setButtonDark disposes
 * of the clip before it sets its filter.
 */
#include "uicontrol/UIButton.h"

#include <array>

#include "foundation/tools/GameConst.h"
#include "platform/packs/MovieClip.h"
#include "platform/packs/PackManager.h"

namespace orl::game {

namespace {
constexpr std::array<const char*, 8> kSkins = {"btnbg",     "lingxingbtnup", "lingxingbtndown", "lingxingbtnup",
                                               "fangbtnup", "easybtn",       "zhengfangbtn",    "easybtnup"};
constexpr double kHighlightScale = 2;
constexpr double kIconLeftInset = 0.2;  // of the button's width, from its left end
}  // namespace

const char* uiButtonSkin(int skin) {
    // A skin outside 0 to 7 falls back to the first one: 8 and -1 both give btnbg.
    return kSkins[static_cast<std::size_t>(skin >= 0 && skin < 8 ? skin : 0)];
}

UIButton::UIButton(int skin, std::function<void()> onClick, std::unique_ptr<Node> icon, double scaleX, double scaleY)
    : onClick_(std::move(onClick)) {
    name = "UIButton";
    initOthers();
    button_ = &add<MyButton>(std::string(uiButtonSkin(skin)), [this] { clicked(); });
    button_->scaleX = scaleX;
    button_->scaleY = scaleY;
    button_->setScaleWhenDown(kScaleWhenDown);
    addOthers();
    if (icon) {
        icon_ = &addChild(std::move(icon));
        icon_->touchable = false;
        // The bounds need not start at the icon's origin, hence b.x is taken off: for a button 100
        // wide and bounds from -20 to 20 at scale 1, x is 50.
        const Rect b = icon_->localBounds();
        icon_->moveTo((button_->width() - b.w * icon_->scaleX) / 2 - b.x * icon_->scaleX,
                      (button_->height() - b.h * icon_->scaleY) / 2 - b.y * icon_->scaleY);
    }
}

void UIButton::clicked() {
    if (canClick && onClick_) {
        // Runs a copy, since the callback may destroy this button and onClick_ with it.
        auto click = onClick_;
        click();
    }
}

void UIButton::light(const char* clipName) {
    removeLight();
    setButtonNormal();
    if (!GameConst::mainpackassets) return;
    std::unique_ptr<MovieClip> clip = GameConst::mainpackassets->buildMovieClip(clipName);
    if (!clip) return;
    clip->setScale(kHighlightScale);
    clip->touchable = false;
    clip->moveTo(button_->width() / 2, button_->height() / 2);
    clip->play("play");
    highlight_ = addChild(std::move(clip)).handle<Node>();
}

void UIButton::removeLight() {
    if (Node* h = highlight_.get()) h->disPose();
    highlight_.reset();
}

void UIButton::setGuankaLight() {
    light("mc_guankatexiao1");
}
void UIButton::setGuankaNomal() {
    removeLight();
}
void UIButton::setButtonLight() {
    light("mc_guankatexiao2");
}

void UIButton::setButtonDark() {
    removeLight();
    button_->filters = {Filter::saturate(-1)};
}

void UIButton::setButtonNormal() {
    removeLight();
    button_->filters.clear();
}

void UIButton::setImageLeft() {
    // With a button 200 wide and an icon 50 wide, x is 40 - 25 = 15.
    if (icon_) icon_->x = button_->width() * kIconLeftInset - icon_->width() / 2;
}

}  // namespace orl::game
