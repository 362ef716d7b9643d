/*
 * Holds the current offer and rebuilds the screen from it whenever a new one arrives. The panel's
 * own requests end in refreshGoods, which splits the model's lists into parallel vectors and calls
 * build. The reply to the opening request first passes checkDates and retry_, while countDown and
 * paidRefresh go straight to refreshGoods. The cards come back to the panel through
 * GameConst::shop for the confirm window and the title.
 */
#include "screens/items/functionpanels/ShopPanel.h"

#include <fmt/format.h>

#include "foundation/date/SocketData.h"
#include "foundation/tools/DialogFactories.h"
#include "foundation/tools/GameConst.h"
#include "foundation/tools/MainWin.h"
#include "platform/core/Text.h"
#include "platform/core/Timer.h"
#include "protocol/socket/GameSocket.h"
#include "screens/items/ItemsKit.h"
#include "screens/items/functionpanels/Goodsinfowin.h"
#include "screens/items/functionpanels/PackagePanel.h"
#include "screens/items/functionpanels/ShopGoodsShow.h"
#include "uicontrol/ClockText.h"
#include "uicontrol/JieguSureWin.h"
#include "uicontrol/MyButton.h"
#include "uicontrol/ShopBg.h"
#include "uicontrol/TextStyle.h"

namespace orl::game {

namespace {
constexpr double kTickMs = 1000;
constexpr double kCardX = 30, kCardPitchX = 226, kCardY = 170, kCardPitchY = 410;
constexpr Rect kCountdown{30, 100, 400, 56};
constexpr const char* kCountdownLabel = "刷新时间:";
constexpr double kButtonsY = 1030, kHeldScale = 0.95;
constexpr double kFreshX = 70, kRechargeX = 300, kBagX = 540;
constexpr int kColumns = 3, kRows = 2;
}  // namespace

std::string ShopPanel::timeText(int seconds) {
    return std::string(kCountdownLabel) + clockText(seconds, false);
}

ShopPanel::ShopPanel() {
    name = "ShopPanel";
    GameConst::shop = handle<ShopPanel>();
    // content_ is emptied at each build; info_ is its sibling, added after it, so the goods window
    // survives a rebuild and lies over the cards.
    content_ = &add<Node>();
    info_ = &add<Goodsinfowin>();
    if (GameSocket* s = items::socket()) s->send_Action2017(whileAlive([this] { checkDates(); }));
    kinds_ = text::split(kSaleKinds, ",");
    // This first build runs before an offer has been read, so that countdown_ exists when the
    // timer starts ticking. timer_ is still null here, and build then leaves it alone.
    build();
    timer_ = &makeTimer(kTickMs, 0, [this] { countDown(); });
    timer_->start();
    if (MainWin* m = items::root()) m->initOver(false);
}

void ShopPanel::onDispose() {
    cards_.clear();
}

void ShopPanel::checkDates() {
    // The first callback repeats the request, the second accepts the reply.
    retry_.answered(
        [this] {
            if (GameSocket* s = items::socket()) s->send_Action2017(whileAlive([this] { checkDates(); }));
        },
        [this] { refreshGoods(); });
}

void ShopPanel::refreshGoods() {
    SocketData* m = items::model();
    if (!m) return;
    // Entry k of every list describes ware k, so the lists must keep one order. The sale kinds are
    // the exception in origin: they come from kSaleKinds and not from the model.
    ids_ = text::split(m->goodsids(), ",");
    prices_ = text::split(m->goodsNeed(), ",");
    counts_ = text::split(m->goodsBuy(), ",");
    discounts_ = text::split(m->goodsDiscount(), ",");
    slots_ = text::split(m->goodsSign(), ",");
    freshCost_ = m->freshCost();
    kinds_ = text::split(kSaleKinds, ",");
    leftTime_ = text::toInt(m->flashTime());
    build();
}

void ShopPanel::build() {
    ++builds_;
    // A confirm for the old offer has nothing left to buy.
    if (Node* c = confirm_.get()) c->disPose();
    // cards_ is emptied along with the contents, since its plain pointers would otherwise outlive
    // their nodes. The confirm window is a child of the panel and not of content_, so it needed
    // its own disposal above.
    content_->removeChildren();
    cards_.clear();
    bg_ = &content_->add<ShopBg>();
    items::addBackButton(*content_, [] {
        if (MainWin* m = items::root()) m->LoadingBaozangAssets();
    });
    countdown_ = &items::addText(*content_, kCountdown.x, kCountdown.y, kCountdown.w, kCountdown.h, timeText(leftTime_),
                                 TextStyle(26, items::kCream).middle().bold(), true);
    fresh_ = &content_->add<MyButton>("freshbtn", [this] {
        showSureBuy("是否花费" + std::to_string(freshCost_) + "钻石进行刷新？", whileAlive([this] { paidRefresh(); }));
    });
    fresh_->name = "fresh";
    recharge_ = &content_->add<MyButton>("chongzhi", [this] {
        if (DialogFactories::makeChongzhiMain) addChild(DialogFactories::makeChongzhiMain());
    });
    recharge_->name = "recharge";
    bag_ = &content_->add<MyButton>("packagebtn", [this] { PackagePanel::openOver(*this); });
    bag_->name = "bag";
    for (auto* b : {fresh_, recharge_, bag_}) b->setScaleWhenDown(kHeldScale);
    fresh_->moveTo(kFreshX, kButtonsY);
    // The recharge button beside the refresh button is as tall as it, on the same line.
    if (recharge_->height() > 0) recharge_->setScale(fresh_->height() / recharge_->height());
    recharge_->moveTo(kRechargeX, kButtonsY);
    bag_->moveTo(kBagX, kButtonsY);
    for (int i = 0; i < kWares; ++i) {
        const auto k = static_cast<std::size_t>(i);
        auto& card = content_->add<ShopGoodsShow>(
            text::toInt(text::at(ids_, k)), text::toInt(text::at(counts_, k)), text::toInt(text::at(kinds_, k)),
            text::toInt(text::at(prices_, k)), text::toInt(text::at(discounts_, k)), text::toInt(text::at(slots_, k)),
            whileAlive([this](int goodsId) { info_->showGoods(goodsId); }));
        // Column and row are both taken straight from i. As 3 and 2 share no factor, six wares
        // still fill six different places: ware 1 lands at (256, 580), ware 3 at (30, 580) and
        // ware 4 at (256, 170).
        card.moveTo(kCardX + kCardPitchX * (i % kColumns), kCardY + kCardPitchY * (i % kRows));
        cards_.push_back(&card);
    }
    // The timer starts over, so that the new offer's first second is a full one.
    if (timer_) {
        timer_->reset();
        timer_->start();
    }
}

void ShopPanel::countDown() {
    --leftTime_;
    countdown_->setText(timeText(leftTime_));
    // One request at a time: the countdown asks again only once the last has come back.
    if (leftTime_ > 0) return;
    // leftTime_ runs on below zero while a reply is awaited, and refreshGoods then sets it anew.
    // Without a socket, or with a request pending, the next tick simply tries again.
    GameSocket* s = items::socket();
    if (s && s->outstanding() == 0) s->send_Action2017(whileAlive([this] { refreshGoods(); }));
}

void ShopPanel::paidRefresh() {
    if (GameSocket* s = items::socket())
        s->send_Action2017(whileAlive([this] {
                               // The replacement's price leaves the player's diamonds at once.
                               if (SocketData* m = items::model()) m->addPlayerZuanhi(-freshCost_);
                               // The price had to come off first, because this call overwrites
                               // freshCost_ with the next refresh's cost. resetTitle follows, as
                               // it must reach the bg_ that the rebuild has just made.
                               refreshGoods();
                               resetTitle();
                           }),
                           1);
}

void ShopPanel::resetTitle() {
    if (bg_) bg_->resetPanel();
}

void ShopPanel::resetPanel() {
    resetTitle();
    if (MainWin* m = items::root()) m->closeBottomBtn();
}

// Serves both the cards' purchases and the paid refresh. A new question replaces the one still
// open, so at most one can be confirmed.
void ShopPanel::showSureBuy(const std::string& text, std::function<void()> onConfirm) {
    if (Node* old = confirm_.get()) old->disPose();
    auto& win = add<JieguSureWin>(text, std::move(onConfirm));
    confirm_ = win.handle<Node>();
}

}  // namespace orl::game
