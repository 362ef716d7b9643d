/*
 * Runs a draw from the button to the reveal. draw() checks the balance, charges the model at once
 * and sends the request; drawDone() either refunds the charge or stores the reply and lays a
 * ZhaomuResultPanel over the screen. That panel fades in while its cards play, then hands their
 * reveal callbacks to showWhite(), which runs them after a white flash or, if no flash is due,
 * immediately. The frame callback drives pulse, fade and flash through separate flags, and white_
 * has to stay the topmost child throughout.
 */
#include "screens/items/zhaomu/ZhaomuPanel.h"

#include <fmt/format.h>

#include "foundation/date/Lookups.h"
#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "foundation/tools/GuideSteps.h"
#include "foundation/tools/MainWin.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "protocol/socket/GameSocket.h"
#include "screens/items/ItemsKit.h"
#include "screens/items/zhaomu/ZhaomuResultPanel.h"
#include "uicontrol/FunctionNomaTop.h"
#include "uicontrol/MyButton.h"
#include "uicontrol/PartnerBaidi.h"
#include "uicontrol/SharedTextures.h"
#include "uicontrol/TextStyle.h"

namespace orl::game {

namespace {
constexpr int kEnterStep = 25;
constexpr int kGoldStep = 27;
constexpr int kCardStep = 29;
constexpr int kCardTalkStep = 30, kCardCloseStep = 31;

// One row for each Draw value, in the same order, because draw() and the button loop index by it.
// coin and gold go into the request; addType selects the balance: 0 gold, 1 medals, 2 diamonds.
struct DrawSpec {
    const char* texture;
    const char* icon;
    int coin, gold, addType;
};
constexpr std::array<DrawSpec, 4> kDraws = {{
    {"jinbi", "coin", 1, 0, 0},
    {"jinbi10", "m1", 10, 0, 1},
    {"zuanshi1", "diamond", 0, 1, 2},
    {"zuanshi10", "diamond", 0, 10, 2},
}};
constexpr double kButtonW = 160, kButtonH = 216, kButtonY = 900, kHeldScale = 0.95;
constexpr std::array<double, 4> kButtonX = {46, 206, 366, 526};
constexpr double kIconSize = 34, kCostY = kButtonY + kButtonH + 8;
constexpr Rect kFrame{22, 880, 675, 250};
constexpr double kPedestalW = 243, kPedestalH = 156;
constexpr Point kPedestalAt{259, 580};
constexpr Point kExchangeAt{20, 150};
// The pulse: 100 frames each way.
constexpr double kPulseW = 0.2, kPulseH = 0.128, kPulseX = -0.1, kPulseY = -0.064, kPulseAlpha = 0.01;
constexpr double kFadeInStep = 0.01, kFadeInStart = 0.01;
constexpr double kWhiteStep = 0.05;
constexpr std::int64_t kMillion = 1'000'000, kTenThousand = 10'000;
constexpr const char* kGoldShortCode = "VANTREL_KVRP_CODE_33";
constexpr const char* kDiamondShortCode = "VANTREL_KVRP_CODE_34";
constexpr const char* kMedalShort = "勋章不足";
constexpr const char* kFailed = "failed";

// Reads the balance that pay() changes for the same addType; the two must agree, or a draw would
// be checked against one currency and charged to another.
std::int64_t balance(int addType) {
    SocketData* m = items::model();
    if (!m) return 0;
    if (addType == 0) return m->getPlayerGold();
    if (addType == 1) return m->getPlayerXunzhang();
    return m->getPlayerZuanshi();
}

// A negative delta charges and a positive one gives back, so draw() and refund() share this path.
void pay(int addType, std::int64_t delta) {
    SocketData* m = items::model();
    if (!m) return;
    if (addType == 0) m->addPlayerGold(delta);
    if (addType == 1) m->addPlayerXunzhang(delta);
    if (addType == 2) m->addPlayerZuanhi(delta);
}
}  // namespace

// Exactly 1000000 still prints in full; 1234567 is divided by 10000 and prints as 123.4567万.
std::string ZhaomuPanel::coinText(std::int64_t cost) {
    if (cost <= kMillion) return std::to_string(cost);
    // The shortest decimal that reads back as the quotient.
    return fmt::format("{}万", static_cast<double>(cost) / static_cast<double>(kTenThousand));
}

ZhaomuPanel::ZhaomuPanel() {
    name = "ZhaomuPanel";
    GuideSteps::playIf({kEnterStep});
    if (GameSocket* s = items::socket()) s->send_Action2007(whileAlive([this] { enterDone(); }));

    auto& bg = add<Image>(sharedTexture("zhaomubg"));
    bg.setSize(items::kScreenW, items::kScreenH);
    bg.touchable = false;
    top_ = &add<FunctionNomaTop>(FunctionNomaTop::ZHAOMU);
    add<PartnerBaidi>(kFrame.w, kFrame.h, "toumingdi").moveTo(kFrame.x, kFrame.y);
    for (std::size_t k = 0; k < kDraws.size(); ++k) {
        const int kind = static_cast<int>(k);
        auto& b = add<MyButton>(kDraws[k].texture, [this, kind] { draw(kind); });
        b.name = std::string("draw.") + kDraws[k].texture;
        b.image().setSize(kButtonW, kButtonH);
        b.setScaleWhenDown(kHeldScale);
        b.moveTo(kButtonX[k], kButtonY);
        buttons_[k] = &b;
        auto& icon = add<Image>(sharedTexture(kDraws[k].icon));
        icon.setSize(kIconSize, kIconSize);
        icon.moveTo(kButtonX[k] + 18, kCostY);
        icon.touchable = false;
        // The diamond prices are fixed and repeat kDiamondOne and kDiamondTen, so both places must
        // change together. The other two labels stay empty until fillCosts() has the model's
        // prices.
        const std::string fixed = k == DIAMOND_ONE ? "100" : k == DIAMOND_TEN ? "900" : "";
        costs_[k] = &items::addText(*this, kButtonX[k] + 56, kCostY, 100, kIconSize, fixed,
                                    TextStyle(24, items::kCream).middle().bold(), true);
    }
    pedestal_ = &add<Image>(sharedTexture("jin"));
    pedestal_->name = "pedestal";
    pedestal_->setSize(kPedestalW, kPedestalH);
    pedestal_->moveTo(kPedestalAt.x, kPedestalAt.y);
    pedestal_->touchable = false;
    auto& exchange = add<MyButton>("duihuanbtn", [] {
        if (MainWin* m = items::root()) m->LoadingDuihuanAssets();
    });
    exchange.name = "exchange";
    exchange.setScaleWhenDown(kHeldScale);
    exchange.moveTo(kExchangeAt.x, kExchangeAt.y);

    // The flash: a white sheet over everything.
    white_ = &add<ColorRect>(items::kScreenW, items::kScreenH, Color::rgb(0xffffff));
    white_->visible = false;
    // The sheet is kept on top of the cards, so it must let touches through to them.
    white_->touchable = false;

    // fadeIn() runs before whiteStep(), so when a flash ends, the false that whiteStep() writes to
    // whiteShowOver_ stands at least until the next frame.
    everyFrame([this] {
        if (pulsing_) pulse();
        if (fading_) fadeIn();
        if (whiteFading_) whiteStep();
    });
    // The tutorial's pointer at the gold draw needs the button and enough gold.
    GuideSteps::setControlCheck(kGoldStep, [life = life()] {
        SocketData* m = items::model();
        return !life.expired() && m && m->getPlayerGold() >= m->coin();
    });
    built_ = true;
    if (MainWin* m = items::root()) m->initOver(true);
}

void ZhaomuPanel::onDispose() {
    GuideSteps::setControlCheck(kGoldStep, {});
    partnerArray_.clear();
    whiteBackFun_.clear();
}

// The cast holds because drawDone() is the one place that sets result_, and it stores a
// ZhaomuResultPanel.
ZhaomuResultPanel* ZhaomuPanel::result() const {
    return static_cast<ZhaomuResultPanel*>(result_.get());
}

void ZhaomuPanel::enterDone() {
    // A damaged reply is asked again, but not without end.
    retry_.answered(
        [this] {
            if (GameSocket* s = items::socket()) s->send_Action2007(whileAlive([this] { enterDone(); }));
        },
        [this] {
            fillCosts();
            top_->resetPanel();
        });
}

// built_ turns true at the end of the constructor, which guarantees that the cost labels exist
// before they are written.
void ZhaomuPanel::fillCosts() {
    if (!built_) return;
    SocketData* m = items::model();
    if (!m) return;
    costs_[GOLD_ONE]->setText(coinText(m->coin()));
    costs_[MEDAL_TEN]->setText(std::to_string(m->coin10()));
}

void ZhaomuPanel::resetPanel() {
    GuideSteps::playIf({kEnterStep});
    if (items::justAfterMidnight())
        if (GameSocket* s = items::socket()) s->send_Action2007(whileAlive([this] { enterDone(); }));
    if (MainWin* m = items::root()) m->showBottomBtn();
    // The last result is hidden here but kept; drawDone() disposes of it when the next draw
    // succeeds.
    if (Node* r = result_.get()) r->visible = false;
    top_->resetPanel();
}

void ZhaomuPanel::draw(int kind) {
    if (kind < 0 || kind > DIAMOND_TEN) return;
    const DrawSpec& spec = kDraws[static_cast<std::size_t>(kind)];
    SocketData* m = items::model();
    if (kind == GOLD_ONE && GuideSteps::stored() == kGoldStep) {
        // The pointed button refuses without the gold: the tutorial lets go instead of locking.
        if (m && m->getPlayerGold() < m->coin())
            GuideSteps::endTutorial();
        else
            GuideSteps::finishAndPlay(kGoldStep);
    }
    std::int64_t cost = 0;
    if (kind == GOLD_ONE) cost = m ? m->coin() : 0;
    if (kind == MEDAL_TEN) cost = m ? m->coin10() : 0;
    if (kind == DIAMOND_ONE) cost = kDiamondOne;
    if (kind == DIAMOND_TEN) cost = kDiamondTen;
    // A balance equal to the cost is enough: 900 diamonds buy the ten-draw, 899 bring up the
    // shortage message with the price after it.
    if (balance(spec.addType) < cost) {
        std::string text;
        if (kind == GOLD_ONE) text = GetLanguageText::gettext(kGoldShortCode);
        if (kind == MEDAL_TEN) text = kMedalShort;
        if (kind >= DIAMOND_ONE) text = GetLanguageText::gettext(kDiamondShortCode);
        if (MainWin* root = items::root()) root->showTishi(text + std::to_string(cost));
        return;
    }
    // The currency and amount are remembered before the request goes out, because a failed reply
    // carries neither and refund() depends on them.
    addType_ = spec.addType;
    addNum_ = static_cast<int>(cost);
    pay(addType_, -cost);
    if (GameSocket* s = items::socket())
        s->send_Action2007_zhaomu(whileAlive([this](const std::string& packed) { drawDone(packed); }), spec.coin,
                                  spec.gold, static_cast<int>(cost));
}

void ZhaomuPanel::refund() {
    pay(addType_, addNum_);
    // Clearing the amount makes a second refund() add nothing.
    addNum_ = 0;
}

// A successful reply holds four fields split by #: the next single price, the ten-draw price, the
// drawn ids and the medal count. With "2000#9#401,12#35" the prices become 2000 and 9, the ids are
// 401 and 12, and the medals are 35.
void ZhaomuPanel::drawDone(const std::string& packed) {
    if (packed == kFailed) {
        refund();
        return;
    }
    SocketData* m = items::model();
    const auto fields = text::split(packed, "#");
    if (m) {
        RecruitResult r;
        r.coin = text::toInt(text::at(fields, 0));
        r.coin10 = text::toInt(text::at(fields, 1));
        r.drawnIds = text::at(fields, 2);
        r.medals = text::toInt(text::at(fields, 3));
        m->zhaomuResult(r);
    }
    fillCosts();
    partnerArray_.clear();
    // The ids are read back from the model after it has taken the result, and empty pieces are
    // dropped so that they don't become cards.
    if (m)
        for (const auto& id : text::split(m->zhaomuResult(), ","))
            if (!id.empty()) partnerArray_.push_back(id);
    // The pedestal gives way to the results, so its pulse stops as well.
    pulsing_ = false;
    pedestal_->visible = false;
    if (Node* old = result_.get()) old->disPose();
    auto& panel = add<ZhaomuResultPanel>(
        partnerArray_, whileAlive([this](int id) { showRoleInfo(id); }),
        whileAlive([this](std::vector<std::function<void()>> reveals) { showWhite(std::move(reveals)); }));
    // The white layer stays above the cards.
    setChildIndex(*white_, numChildren() - 1);
    result_ = panel.handle<Node>();
    panel.alpha = kFadeInStart;
    panel.show();
    fading_ = true;
    top_->resetPanel();
}

// Raises the panel from 0.01 by 0.01 a frame, so it is opaque after about 99 frames. While this
// runs, whiteShowOver_ is set again on each frame, which lets showWhite() start a flash.
void ZhaomuPanel::fadeIn() {
    Node* panel = result_.get();
    whiteShowOver_ = true;
    // The handle is empty once the panel is gone, and the fade then ends without moving the
    // tutorial on.
    if (!panel) {
        fading_ = false;
        return;
    }
    panel->alpha = std::min(1.0, panel->alpha + kFadeInStep);
    if (panel->alpha >= 1) {
        panel->alpha = 1;
        fading_ = false;
        GuideSteps::finishAndPlay(kGoldStep);
    }
}

// Over 100 frames the pedestal grows by 20 by 12.8 and moves by -10 and -6.4, half of that, so it
// swells around its centre while fading out. turn_ then flips and the same steps run backwards.
void ZhaomuPanel::pulse() {
    Image& p = *pedestal_;
    const double sign = turn_ == 0 ? 1 : -1;
    p.setSize(p.drawWidth() + sign * kPulseW, p.drawHeight() + sign * kPulseH);
    p.x += sign * kPulseX;
    p.y += sign * kPulseY;
    p.alpha = std::clamp(p.alpha - sign * kPulseAlpha, 0.0, 1.0);
    // The tolerance absorbs the rounding of 100 additions of 0.01; snapping alpha to 0 or 1 keeps
    // the error from growing over later turns.
    if (turn_ == 0 && p.alpha <= 1e-9) {
        p.alpha = 0;
        turn_ = 1;
    } else if (turn_ == 1 && p.alpha >= 1 - 1e-9) {
        p.alpha = 1;
        turn_ = 0;
    }
}

void ZhaomuPanel::showRoleInfo(int templateId) {
    GuideSteps::finishAndPlay(kCardStep);
    if (Node* card = items::showTemplateCard(*this, templateId)) {
        // The new card was added on top, so the white sheet is moved back above it.
        setChildIndex(*white_, numChildren() - 1);
        card_ = card->handle<Node>();
    } else if (GuideSteps::storedIs({kCardTalkStep, kCardCloseStep})) {
        // The tutorial would point at the card's close button: it lets go instead.
        GuideSteps::endTutorial();
    }
}

// Keeps the callbacks for whiteStep() when a flash starts or is already running. If whiteShowOver_
// is false, they run before this returns.
void ZhaomuPanel::showWhite(std::vector<std::function<void()>> reveals) {
    whiteBackFun_ = std::move(reveals);
    if (whiteFading_) return;  // the running flash ends with the newest list
    if (whiteShowOver_) {
        whiteShowOver_ = false;
        white_->alpha = 1;
        white_->visible = true;
        whiteFading_ = true;
        return;
    }
    // The list is moved out first, so a callback that calls showWhite() again can fill
    // whiteBackFun_ without disturbing this loop.
    auto now = std::move(whiteBackFun_);
    whiteBackFun_.clear();
    for (auto& f : now)
        if (f) f();
}

// Takes 0.05 off a frame, so the flash lasts about 20 frames. The cards are revealed once the
// sheet has faded, not while it is white.
void ZhaomuPanel::whiteStep() {
    white_->alpha = std::max(0.0, white_->alpha - kWhiteStep);
    if (white_->alpha > 1e-9) return;
    // The flags and the sheet are reset before the callbacks run, so a callback finds the flash
    // already finished.
    whiteShowOver_ = false;
    whiteFading_ = false;
    white_->alpha = 1;
    white_->visible = false;
    auto now = std::move(whiteBackFun_);
    whiteBackFun_.clear();
    for (auto& f : now)
        if (f) f();
}

}  // namespace orl::game
