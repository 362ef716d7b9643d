/*
 * Runs the gem workshop from a local copy of the player's gold and gem counts. Entering asks the
 * server for the data, and the accepted answer fills the copy through snapshot(). pick() then
 * derives the price, the gems on show and the state of the craft button from that copy, and
 * craft() sends the request. The answer comes back to success(), which refreshes the copy, repeats
 * the pick and may start the clip; step() watches each frame for the clip's end. A pick must
 * therefore follow a snapshot to show current numbers.
 */
#include "screens/items/baoshizuofang/BaoshiPanel.h"

#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "foundation/tools/MainWin.h"
#include "platform/display/Image.h"
#include "platform/packs/MovieClip.h"
#include "platform/packs/PackManager.h"
#include "protocol/socket/GameSocket.h"
#include "screens/items/ItemsKit.h"
#include "uicontrol/FunctionNomaTop.h"
#include "uicontrol/HelpButton.h"
#include "uicontrol/MyButton.h"
#include "uicontrol/PartnerBaidi.h"
#include "uicontrol/SharedTextures.h"
#include "uicontrol/TextStyle.h"

namespace orl::game {

namespace {
constexpr int kHelpCode = 10;
// Texture name of the grade 1 gem; grade g is drawn with kFirstGem + g - 1, so grade 5 uses 1612.
constexpr int kFirstGem = 1608;
constexpr int kGemsNeeded = 5;
// What craft() sends for targets 1 to 4, in that order.
constexpr std::array<const char*, 4> kLetters = {"B", "C", "D", "E"};
constexpr Rect kChooser{40, 180, 640, 210};
constexpr double kSlotX = 60, kSlotPitch = 155, kSlotY = 200, kTargetSize = 110;
constexpr double kNameY = 322;
constexpr Point kCentre{310, 600};
constexpr double kCentreSize = 120, kSmallSize = 80;
// Top centre, middle left, middle right, bottom left, bottom right.
constexpr std::array<Point, 5> kSmall = {{{320, 430}, {150, 560}, {490, 560}, {200, 720}, {440, 720}}};
constexpr Rect kCostRow{170, 850, 380, 56};
constexpr Point kCraftAt{260, 930};
constexpr Rect kHint{40, 1040, 640, 40};
constexpr Rect kBottom{0, 1130, 720, 150};
constexpr double kCounterY = 1215, kCounterPitch = 144, kBottomGem = 56;
constexpr Point kHelpAt{20, 92};
constexpr const char* kGoldShort = "金币不足";
constexpr const char* kGemsShort = "宝石不足";

// A hundred times ten to the power k: target 1 costs 1000, target 2 costs 10000 and target 4 costs
// 1000000.
std::int64_t priceOf(int k) {
    std::int64_t p = 100;
    for (int i = 0; i < k; ++i) p *= 10;
    return p;
}

// k runs from 1 to 4 and indexes the arrays as k - 1, so the caller must keep it in range.
const char* nameImage(int k, bool chosen) {
    static const std::array<const char*, 4> normal = {"s1", "s2", "s3", "s4"};
    static const std::array<const char*, 4> light = {"s1light", "s2light", "s3light", "s4light"};
    return (chosen ? light : normal)[static_cast<std::size_t>(k - 1)];
}
}  // namespace

BaoshiPanel::BaoshiPanel() {
    name = "BaoshiPanel";
    // The request goes out first; the counters below read "--" until a snapshot replaces them.
    if (GameSocket* s = items::socket()) s->send_Action2030_enter(whileAlive([this] { enterCheck(); }));
    auto& bg = add<Image>(sharedTexture("baoshibg"));
    bg.setSize(items::kScreenW, items::kScreenH);
    top_ = &add<FunctionNomaTop>(FunctionNomaTop::BAOSHI);
    help_ = &game::helpButton(*this, kHelpAt, kHelpCode);
    items::addBackButton(*this, [] {
        if (MainWin* m = items::root()) m->LoadingBaozangAssets();
    });
    add<PartnerBaidi>(kChooser.w, kChooser.h, "whitebg").moveTo(kChooser.x, kChooser.y);
    choosed_ = &add<Image>(sharedTexture("choosed"));
    choosed_->visible = false;
    choosed_->touchable = false;
    for (int k = 1; k <= kTargets; ++k) {
        // The columns start at 60, 215, 370 and 525; the picture and its name are set from the
        // same x, so they stay aligned.
        const double x = kSlotX + kSlotPitch * (k - 1);
        // Target k shows the gem to be made, of grade k + 1: target 1 is drawn with 1609, while
        // the gems it uses up are drawn with 1608.
        auto& t = add<MyButton>(sharedTexture(std::to_string(kFirstGem + k)), [this, k] { pick(k); });
        t.name = "target" + std::to_string(k);
        t.image().setSize(kTargetSize, kTargetSize);
        t.moveTo(x + 10, kSlotY);
        targets_[static_cast<std::size_t>(k - 1)] = &t;
        auto& n = add<Image>(sharedTexture(nameImage(k, false)));
        // Centres the name under the 110 wide picture, whatever the width of its texture.
        n.moveTo(x + 10 + (kTargetSize - n.drawWidth()) / 2, kNameY);
        n.touchable = false;
        names_[static_cast<std::size_t>(k - 1)] = &n;
    }
    for (const Point& p : kSmall) {
        auto& slot = add<Image>(sharedTexture("partnermovbg"));
        slot.setSize(kSmallSize + 16, kSmallSize + 16);
        slot.moveTo(p.x - 8, p.y - 8);
    }
    auto& centreBg = add<Image>(sharedTexture("partnermovbg"));
    centreBg.setSize(kCentreSize + 30, kCentreSize + 30);
    centreBg.moveTo(kCentre.x - 15, kCentre.y - 15);
    // A layer of its own for the gems laid in, so that pick() can clear them without touching the
    // slot backgrounds.
    craftGems_ = &add<Node>();
    craftGems_->touchable = false;
    centre_ = &add<Image>();
    centre_->moveTo(kCentre.x, kCentre.y);
    centre_->touchable = false;
    auto& frame = add<Image>(sharedTexture("choosed"));
    frame.setSize(kCentreSize + 40, kCentreSize + 40);
    frame.moveTo(kCentre.x - 20, kCentre.y - 20);
    frame.touchable = false;
    auto& costLabel = add<Image>(sharedTexture("cost"));
    costLabel.moveTo(kCostRow.x, kCostRow.y + (kCostRow.h - costLabel.drawHeight()) / 2);
    add<PartnerBaidi>(220, kCostRow.h, "costbg").moveTo(kCostRow.x + 130, kCostRow.y);
    cost_ = &items::addText(*this, kCostRow.x + 130, kCostRow.y, 220, kCostRow.h, "",
                            TextStyle(26, items::kCream).middle().centred().bold(), true);
    craft_ = &add<MyButton>("hecheng", [this] { craft(); });
    craft_->name = "craft";
    craft_->moveTo(kCraftAt.x, kCraftAt.y);
    // No target is chosen yet, so the button starts dead and grey; pick() wakes it once five gems
    // are there.
    craft_->touchable = false;
    craft_->filters.push_back(Filter::saturate(-1));
    items::addText(*this, kHint.x, kHint.y, kHint.w, kHint.h, "五颗低级宝石可以合成一颗高级宝石",
                   TextStyle(24, items::kCream).middle().centred(), true);
    // The clip may be missing; clip_ then stays null, and a craft works without the animation.
    if (auto c = items::clip(GameConst::hechengpackassets.get(), "mc_hecheng")) {
        // A looping clip would never stop playing, and step() would never bring the craft button
        // back.
        c->setLoop(false);
        // Half the picture's size is added to put the clip's origin at the middle of the centre
        // gem: 310 + 60 = 370 and 600 + 60 = 660.
        c->moveTo(kCentre.x + kCentreSize / 2, kCentre.y + kCentreSize / 2);
        c->touchable = false;
        c->visible = false;
        clip_ = &static_cast<MovieClip&>(addChild(std::move(c)));
    }
    auto& bottom = add<Image>(sharedTexture("bottombg"));
    bottom.setSize(kBottom.w, kBottom.h);
    bottom.moveTo(kBottom.x, kBottom.y);
    for (int g = 1; g <= kGrades; ++g) {
        const double x = 24 + kCounterPitch * (g - 1);
        // The bottom row shows the five grades themselves, from 1608 to 1612, not the targets.
        auto& gem = add<Image>(sharedTexture(std::to_string(kFirstGem + g - 1)));
        gem.setSize(kBottomGem, kBottomGem);
        gem.moveTo(x + 40, kBottom.y + 14);
        counters_[static_cast<std::size_t>(g - 1)] = &items::addText(
            *this, x, kCounterY, 136, 40, "--", TextStyle(26, items::kCream).middle().centred().bold(), true);
    }
    everyFrame([this] { step(); });
    if (MainWin* m = items::root()) m->initOver(false);
}

// Handles every answer to the enter request. It hands the retry helper two steps: sending the
// request again with this same method as its callback, and taking the snapshot.
void BaoshiPanel::enterCheck() {
    retry_.answered(
        [this] {
            if (GameSocket* s = items::socket()) s->send_Action2030_enter(whileAlive([this] { enterCheck(); }));
        },
        [this] { snapshot(); });
}

void BaoshiPanel::snapshot() {
    SocketData* m = items::model();
    // Without a model the previous numbers and texts stay as they are.
    if (!m) return;
    gold_ = m->getPlayerGold();
    // Index 0 holds grade 1, the order that the counters and pick() rely on.
    gems_ = {m->getGam1(), m->getGam2(), m->getGam3(), m->getGam4(), m->getGam5()};
    for (int g = 0; g < kGrades; ++g)
        counters_[static_cast<std::size_t>(g)]->setText(std::to_string(gems_[static_cast<std::size_t>(g)]));
}

bool BaoshiPanel::craftLive() const {
    return live_;
}

bool BaoshiPanel::clipPlaying() const {
    return clip_ && clip_->visible && clip_->isPlaying();
}

// Redraws everything that depends on the target. With k = 2 and seven grade 2 gems, five pictures
// of 1609 are laid out, the price becomes 10000 and the button wakes; with three gems, three
// pictures show, the price gives way to the shortage text and the button is dead.
void BaoshiPanel::pick(int k) {
    // Protects the array indexes below, which are all k - 1.
    if (k < 1 || k > kTargets) return;
    for (int i = 1; i <= kTargets; ++i)
        names_[static_cast<std::size_t>(i - 1)]->setTexture(sharedTexture(nameImage(i, i == k)));
    chosen_ = k;
    const MyButton& t = *targets_[static_cast<std::size_t>(k - 1)];
    choosed_->setSize(kTargetSize + 30, kTargetSize + 30);
    // The marker is 30 larger than the picture, so moving it back by 15 leaves an equal border on
    // each side.
    choosed_->moveTo(t.x - 15, t.y - 15);
    choosed_->visible = true;
    craftGems_->removeChildren();
    // Target k consumes gems of grade k, which lie at index k - 1.
    const int n = gems_[static_cast<std::size_t>(k - 1)];
    // There are five places in kSmall, so a larger stock must not be drawn beyond them.
    const int shown = std::clamp(n, 0, kGemsNeeded);
    for (int i = 0; i < shown; ++i) {
        auto& gem = craftGems_->add<Image>(sharedTexture(std::to_string(kFirstGem + k - 1)));
        gem.setSize(kSmallSize, kSmallSize);
        gem.moveTo(kSmall[static_cast<std::size_t>(i)].x, kSmall[static_cast<std::size_t>(i)].y);
    }
    // Tests the true count and not the clamped one, though both give the same result at five.
    live_ = n >= kGemsNeeded;
    if (live_) {
        price_ = priceOf(k);
        cost_->setText(std::to_string(price_));
        craft_->touchable = true;
        craft_->filters.clear();
    } else {
        cost_->setText(kGemsShort);
        craft_->touchable = false;
        craft_->filters = {Filter::saturate(-1)};
    }
    // The centre shows the product, one grade above the gems around it.
    centre_->setTexture(sharedTexture(std::to_string(kFirstGem + k)));
    centre_->setSize(kCentreSize, kCentreSize);
}

void BaoshiPanel::craft() {
    // Zero means that nothing has been picked yet; the letter index below would be -1.
    if (chosen_ == 0) return;
    // Compares with the gold of the last snapshot, so a shortage is told at once without asking
    // the server.
    if (gold_ < price_) {
        if (MainWin* root = items::root()) root->showTishi(kGoldShort);
        return;
    }
    if (GameSocket* s = items::socket())
        s->send_Action2030_hecheng(whileAlive([this] { success(); }), kLetters[static_cast<std::size_t>(chosen_ - 1)]);
}

// Takes the new counts before pick() draws from them: seven gems that became two would otherwise
// still show five and leave the button live.
void BaoshiPanel::success() {
    snapshot();
    // The top bar is refreshed apart from this panel's own copy of the gold.
    top_->resetPanel();
    // After a craft the pick is drawn again, so that no gem shows that is not there.
    const int k = chosen_;
    pick(k);
    SocketData* m = items::model();
    // The success clip only for a craft the server reports as made.
    if (m && !m->lastCraftMade()) return;
    // Also reached when there is no model to ask about the result.
    if (clip_) {
        clip_->visible = true;
        clip_->play(1);
        // Hidden while the clip plays, so no second craft can be tapped; step() shows it again.
        craft_->visible = false;
        watching_ = true;
    }
}

void BaoshiPanel::step() {
    // Runs each frame but acts once per craft: it waits until the clip that success() started has
    // stopped.
    if (!watching_ || !clip_ || clip_->isPlaying()) return;
    watching_ = false;
    clip_->visible = false;
    craft_->visible = true;
}

// Refreshes only the top bar and the bottom buttons; the chosen target and the counts are kept.
void BaoshiPanel::resetPanel() {
    top_->resetPanel();
    if (MainWin* m = items::root()) m->closeBottomBtn();
}

}  // namespace orl::game
