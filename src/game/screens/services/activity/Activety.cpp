/*
 * Draws one event at a time and is reused for the next one. setData works out the claim states of
 * the event's tiers, switches between the recharge picture and the tier list, and fills the rows,
 * building new ones only when there are too few. Tier goods come from the event table, codes from
 * EventTiers and claims from SocketData; they are matched by position. buttonTapped and
 * appendClaimed feed a claim back, so the page stays right without asking the server again.
 */
#include "screens/services/activity/Activety.h"

#include <algorithm>

#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/io/Xml.h"
#include "protocol/socket/GameSocket.h"
#include "screens/services/ServiceArt.h"
#include "screens/services/activity/ActiveMain.h"
#include "screens/services/activity/EventTiers.h"
#include "screens/services/activity/PricePanel.h"
#include "screens/services/chongzhi/ChongzhiMain.h"
#include "uicontrol/DragList.h"
#include "uicontrol/MyButton.h"
#include "uicontrol/PartnerBaidi.h"
#include "uicontrol/SharedTextures.h"

namespace orl::game {

namespace {
constexpr int kFirstRecharge = 1, kDoubling = 2;
// The values of getShouchongOver as this page uses them: 0 leads to the recharge dialog, 1 lets
// the gift be claimed, 2 shows it as claimed.
constexpr int kNoRecharge = 0, kGiftOpen = 1, kGiftClaimed = 2;
constexpr Rect kPicture{0, 0, 720, 880};
// The page stands under the tab strip; the window reaches past the screen's foot,
// and the rows' resting place keeps the last one inside the screen.
constexpr Rect kBanner{30, -6, 660, 200};
constexpr Rect kInfo{60, 20, 600, 150};
constexpr Rect kListFrame{10, 180, 700, 730};
constexpr Rect kView{0, 188, 720, Activety::kListH};
constexpr double kRowLeft = 15, kRowTop = 20;
constexpr Point kButtonAt{360, 770};
constexpr double kClaimedRise = 20;

int firstRechargeState() {
    SocketData* data = GameConst::socketData.get();
    return data ? data->getShouchongOver() : kNoRecharge;
}

// The event's row of the event table, or an empty node.
XmlNode actOf(int event) {
    if (!GameConst::activityXml) return {};
    for (auto act : GameConst::activityXml->root().children("act"))
        if (text::toInt(act.child_value("id")) == event) return act;
    return {};
}
}  // namespace

Activety::Activety(int event) {
    name = "Activety";
    picture_ = &add<Image>(sharedTexture("shouchongbg"));
    picture_->setSize(kPicture.w, kPicture.h);
    picture_->touchable = false;
    banner_ = &add<PartnerBaidi>(kBanner.w, kBanner.h, "inputbg");
    banner_->moveTo(kBanner.x, kBanner.y);
    info_ = &services::label(*this, kInfo, "", services::format(26, 0x4A3020));
    listFrame_ = &add<PartnerBaidi>(kListFrame.w, kListFrame.h, "toumingdi");
    listFrame_->moveTo(kListFrame.x, kListFrame.y);
    view_ = &add<Node>();
    view_->name = "tierList";
    view_->moveTo(kView.x, kView.y);
    view_->setClipRect(Rect{0, 0, kView.w, kView.h});
    view_->add<ColorRect>(kView.w, kView.h, Color::rgb(0, 0));
    list_ = &view_->add<Node>();
    // With more than four tiers the list follows the finger between its two rests.
    drag_ = std::make_unique<DragList>(
        *this, *view_, *list_,
        DragList::Options{.bound = DragList::between([this] { return -kRowPitch * tiers_ + kListFoot; }, kListTop),
                          .canDrag = [this](const TouchEvent&) { return tiers_ > kFixedRows; }});
    button_ = &add<MyButton>("gochongzhi", whileAlive([this] { buttonTapped(); }));
    button_->name = "rechargeButton";
    button_->moveTo(kButtonAt.x - button_->image().drawWidth() / 2, kButtonAt.y);
    // Comes after the children are built, because setData writes to them without null checks.
    setData(event);
    // Asked on every page build; only the main screen reads its answer.
    if (GameSocket* s = GameConst::socket.get()) s->askRechargeCredit([](const RechargeCredit&) {});
}

Activety::~Activety() = default;

const std::string& Activety::description() const {
    return info_->text();
}

double Activety::listOffset() const {
    return list_->y;
}

void Activety::workStates() {
    SocketData* data = GameConst::socketData.get();
    const EventTiers::ClaimStateStrings claims{data ? data->activyAward() : "", data ? data->activyAwardOver() : ""};
    codes_ = EventTiers::codes(event_);
    // codes_ and states_ get the same length here, which lets appendClaimed check its index
    // against codes_ alone.
    states_.assign(codes_.size(), EventTiers::kLocked);
    for (std::size_t i = 0; i < codes_.size(); ++i) states_[i] = EventTiers::state(codes_[i], claims);
}

void Activety::setData(int event) {
    event_ = event;
    workStates();
    const bool recharge = event == kFirstRecharge || event == kDoubling;
    picture_->visible = recharge;
    button_->visible = recharge;
    banner_->visible = info_->visible = listFrame_->visible = view_->visible = !recharge;
    // The button is shared by both recharge events, so what a claimed gift changed on it is undone
    // before the event is drawn.
    button_->touchable = true;
    button_->y = kButtonAt.y;
    if (event == kFirstRecharge) {
        picture_->setTexture(sharedTexture("shouchongbg"));
        const int state = firstRechargeState();
        button_->upState(state == kNoRecharge ? "gochongzhi" : state == kGiftOpen ? "lingqu" : "yilingyu");
        if (state == kGiftClaimed) {
            button_->touchable = false;
            button_->y = kButtonAt.y - kClaimedRise;
        }
    } else if (event == kDoubling) {
        picture_->setTexture(sharedTexture("fanbeibg"));
        button_->upState("gochongzhi");
    }

    const XmlNode act = actOf(event);
    const std::vector<EventTiers::TierGoods> goods = EventTiers::tierGoods(act);
    // The row count comes from the event table, not from the codes. Recharge events have none,
    // which also hides the rows left from an earlier event.
    tiers_ = recharge ? 0 : static_cast<int>(goods.size());
    list_->y = 0;
    info_->setText(std::string("\t") + act.child_value("info"));

    auto appended = whileAlive([this](int index) { appendClaimed(index); });
    for (int i = 0; i < tiers_; ++i) {
        PricePanel::Tier tier;
        tier.goods = goods[static_cast<std::size_t>(i)].goods;
        tier.counts = goods[static_cast<std::size_t>(i)].counts;
        tier.event = event;
        tier.index = i;
        // A tier beyond the known codes is drawn as locked and with an empty code instead of
        // reading past the end.
        tier.state = i < static_cast<int>(states_.size()) ? states_[static_cast<std::size_t>(i)] : 0;
        tier.code = i < static_cast<int>(codes_.size()) ? codes_[static_cast<std::size_t>(i)] : "";
        // Rows are kept and refilled: going from twelve tiers to five updates rows 0 to 4 and
        // hides rows 5 to 11 below, and going back builds nothing new.
        if (i < rowsBuilt()) {
            rows_[static_cast<std::size_t>(i)]->update(tier, appended);
        } else {
            auto& row = list_->add<PricePanel>(tier, appended);
            row.moveTo(kRowLeft, kRowPitch * i + kRowTop);
            rows_.push_back(&row);
        }
        rows_[static_cast<std::size_t>(i)]->visible = true;
    }
    for (int i = tiers_; i < rowsBuilt(); ++i) rows_[static_cast<std::size_t>(i)]->visible = false;
}

// The doubling event opens the recharge dialog whatever the gift's state. For the first recharge,
// state 0 opens it too, state 1 claims the gift, and state 2 does nothing.
void Activety::buttonTapped() {
    const int state = firstRechargeState();
    if (event_ == kDoubling || state == kNoRecharge) {
        ActiveMain* screen = GameConst::ActiveMainWin.get();
        // The dialog is hung on the whole screen, or on this page if there is no screen.
        Node& host = screen ? static_cast<Node&>(*screen) : *this;
        recharge_ = host.add<ChongzhiMain>().handle<Node>();
        return;
    }
    if (state != kGiftOpen) return;
    if (GameSocket* s = GameConst::socket.get())
        s->send_Action2999(whileAlive([this](const std::string&) {
                               if (SocketData* data = GameConst::socketData.get()) data->setShouchongLingquOver();
                               // The same look that setData gives a claimed gift, including the
                               // height 770 - 20 = 750; keep the two alike.
                               button_->upState("yilingyu");
                               button_->touchable = false;
                               button_->y = kButtonAt.y - kClaimedRise;
                           }),
                           "H1");
}

// Called for a row of the event on show. With "I10" already claimed, index 1 of event 3 makes the
// list "I10,I50". The code may stay in the claimable list, since EventTiers::state looks at the
// claimed one first.
void Activety::appendClaimed(int index) {
    SocketData* data = GameConst::socketData.get();
    if (!data || index < 0 || index >= static_cast<int>(codes_.size())) return;
    data->activyAwardOver(data->activyAwardOver() + "," + codes_[static_cast<std::size_t>(index)]);
    states_[static_cast<std::size_t>(index)] = EventTiers::kClaimed;
}

// The recharge dialog is usually a child of the screen, not of this page, so it has to be closed
// by hand; the handle gives null if it is already gone.
void Activety::onDispose() {
    if (Node* dialog = recharge_.get()) dialog->disPose();
}

}  // namespace orl::game
