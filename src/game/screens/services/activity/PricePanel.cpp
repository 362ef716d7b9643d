/*
 * Draws one reward row and carries its claim from the button to the server and back. The
 * constructor and update both end in draw, which reuses the title and icons already added and
 * finishes in setState, where the tier's state decides the button's face, touch and height. A tap
 * runs claim, the server's answer runs claimed, and that refreshes the event screen, shows the
 * goods won and hands the tier's index to the owner's callback.
 */
#include "screens/services/activity/PricePanel.h"

#include "foundation/tools/GameConst.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "protocol/socket/GameSocket.h"
#include "screens/services/ServiceArt.h"
#include "screens/services/activity/ActiveMain.h"
#include "screens/services/activity/EventTiers.h"
#include "screens/services/activity/GoodsShow.h"
#include "uicontrol/MyButton.h"
#include "uicontrol/PartnerBaidi.h"
#include "uicontrol/RewardList.h"
#include "uicontrol/SharedTextures.h"

namespace orl::game {

namespace {
// Events from this number on have a title picture for each tier; lower ones show the label alone.
constexpr int kFirstTierEvent = 3;
constexpr Point kLabelAt{14, 8};
constexpr double kIconTop = 52;
constexpr Point kButtonAt{520, 50};
constexpr double kPressScale = 0.98;
}  // namespace

PricePanel::PricePanel(const Tier& tier, std::function<void(int)> onClaimed) {
    add<PartnerBaidi>(kWidth, kHeight, "baidi2");
    auto& label = add<Image>(sharedTexture("label"));
    label.moveTo(kLabelAt.x, kLabelAt.y);
    label.touchable = false;
    // The button has to exist before update runs, since draw ends in setState, which writes to it.
    button_ = &add<MyButton>("lingqu", whileAlive([this] { claim(); }));
    button_->name = "claim";
    button_->setScaleWhenDown(kPressScale);
    button_->moveTo(kButtonAt.x, kButtonAt.y);
    update(tier, std::move(onClaimed));
}

void PricePanel::update(const Tier& tier, std::function<void(int)> onClaimed) {
    tier_ = tier;
    onClaimed_ = std::move(onClaimed);
    name = "tier" + std::to_string(tier.index);
    draw();
}

void PricePanel::draw() {
    if (tier_.event >= kFirstTierEvent) {
        // Event 3 with index 2 takes the texture "act3_2".
        const std::string picture = "act" + std::to_string(tier_.event) + "_" + std::to_string(tier_.index);
        if (!title_) {
            auto& t = add<Image>(sharedTexture(picture));
            t.moveTo(kLabelAt.x + 12, kLabelAt.y + 4);
            t.touchable = false;
            title_ = &t;
        } else {
            static_cast<Image*>(title_)->setTexture(sharedTexture(picture));
            static_cast<Image*>(title_)->readjustSize();
        }
        title_->visible = true;
    } else if (title_) {
        // The title is hidden, not removed, so a later event can use the same image again.
        title_->visible = false;
    }
    const auto rewards = rewardsOf(tier_.goods, tier_.counts);
    const std::size_t n = rewards.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::int32_t id = text::toInt(rewards[i].id);
        const std::int64_t count = rewards[i].count;
        // Only a new icon is placed: icon i sits at 20 + 100 * i, so the third is at x 220. An old
        // one keeps its place and takes new goods.
        if (i < icons_.size()) {
            icons_[i]->update(id, count);
        } else {
            auto& icon = add<GoodsShow>(id, count);
            icon.moveTo(kIconLeft + kIconPitch * static_cast<double>(i), kIconTop);
            icons_.push_back(&icon);
        }
        icons_[i]->visible = true;
    }
    // Icons beyond the tier's goods stay in the list unseen. After five goods and then three,
    // icons_ still holds five and shownIcons returns 3.
    for (std::size_t i = n; i < icons_.size(); ++i) icons_[i]->visible = false;
    setState(tier_.state);
}

int PricePanel::shownIcons() const {
    int n = 0;
    for (const auto* i : icons_) n += i->visible ? 1 : 0;
    return n;
}

void PricePanel::setState(int state) {
    tier_.state = state;
    static constexpr const char* kFaces[] = {"lingqudark", "lingqu", "yilingyu"};
    // A state outside 0 to 2 gets the dark face, which also keeps the index inside the array.
    button_->upState(kFaces[state >= 0 && state <= 2 ? state : 0]);
    button_->touchable = state == EventTiers::kClaimable;
    // Reckoned from the fixed top, not from the present y, so repeated calls don't add up: claimed
    // gives 50 - 30 = 20.
    button_->y = kButtonAt.y - (state == EventTiers::kClaimed ? kClaimedRise : 0);
}

void PricePanel::claim() {
    if (tier_.state != EventTiers::kClaimable) return;
    if (GameSocket* s = GameConst::socket.get())
        s->send_Action2999(whileAlive([this](const std::string& reward) { claimed(reward); }), tier_.code);
}

void PricePanel::claimed(const std::string& reward) {
    gotIds_.clear();
    gotCounts_.clear();
    // "12,3=15,1" gives the ids 12 and 15 with the counts 3 and 1; the two lists stay parallel.
    for (const auto& part : text::split(reward, "=")) {
        const auto pair = text::split(part, ",");
        if (pair.size() < 2) continue;  // a goods without a count is not shown
        gotIds_.push_back(pair[0]);
        gotCounts_.push_back(pair[1]);
    }
    ActiveMain* screen = GameConst::ActiveMainWin.get();
    if (screen) screen->update();
    if (MainWin* main = GameConst::mainwin.get()) main->showGoodsGet(gotIds_, gotCounts_);
    if (screen) screen->update();
    // Set after both refreshes, so the button ends on the claimed face even if one of them redrew
    // this row.
    setState(EventTiers::kClaimed);
    if (onClaimed_) onClaimed_(tier_.index);
}

}  // namespace orl::game
