/*
 * Holds one giver and one heir as copies of chosen partners and drives the inheritance from choice
 * to reply. Each choose or change button opens a dialog whose callback stores the partner, shows
 * its card and, once both sides are filled, shows the arrow and the cost. The inherit button
 * compares the pair by the model's current values, checks the diamonds and sends the request. A
 * successful reply takes the cost off the local balance, clears the pair and makes the next
 * chooser ask for the roster again.
 */
#include "screens/partners/zhuansheng/ZhuanshengWin.h"

#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "foundation/tools/Reach.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "protocol/socket/GameSocket.h"
#include "screens/partners/PartnerArt.h"
#include "screens/partners/quanghuatupo/GrowthTables.h"
#include "screens/partners/zhuansheng/ZhuanshengPartnerDi.h"
#include "screens/partners/zhuansheng/ZhuanshengRoleChooseDialog.h"
#include "uicontrol/FunctionNomaTop.h"
#include "uicontrol/HelpButton.h"
#include "uicontrol/MyButton.h"
#include "uicontrol/PartnerBaidi.h"
#include "uicontrol/SharedTextures.h"
#include "uicontrol/TextStyle.h"
#include "uicontrol/UIButton.h"

namespace orl::game {

namespace {
// The giver's area ends at 196 + 320 = 516 and the heir's begins at 586, so the arrow at y 522
// starts in the gap of 70 between them.
constexpr Rect kOutArea{20, 196, 680, 320};
constexpr Rect kInArea{20, 586, 680, 320};
constexpr Point kArrowAt{330, 522};
constexpr double kCostY = 930;
constexpr int kBackSkin = 2;
// The constructor's group lambda moves the filled cards by the same 10, written out there; both
// must change together or a card no longer lies exactly over its empty side.
constexpr double kCardInset = 10;
constexpr Rect kPlate{30, 50, 150, 150};
// The choose buttons stand in the middle of the part beside the portrait plate.
constexpr double kChooseX = 440;

using reach::model;

// Where a side's card stands until a partner is chosen: the card's frame and
// title, an empty portrait plate and a line on what the side gives or gets.
void emptySide(Node& screen, const Rect& area, const char* title, const char* hint) {
    screen.add<PartnerBaidi>(area.w, area.h, "whitebg").moveTo(area.x, area.y);
    auto& side = screen.add<Node>();
    side.touchable = false;
    side.moveTo(area.x + kCardInset, area.y + kCardInset);
    side.add<PartnerBaidi>(ZhuanshengPartnerDi::kWidth, ZhuanshengPartnerDi::kHeight, "baidi1");
    side.add<PartnerBaidi>(kPlate.w, kPlate.h, "partnermovbg").moveTo(kPlate.x, kPlate.y);
    TextFormat mark = TextStyle(96, 0xC9A66B).centred().bold();
    mark.valign = TextFormat::VAlign::Center;
    partners::label(side, kPlate, "?", mark);
    partners::label(side, {kPlate.x - 20, kPlate.y + kPlate.h + 6, kPlate.w + 40, 34}, "未选择",
                    TextStyle(24, 0x9A7A55).centred().bold());
    partners::label(side, {200, 8, 250, 34}, title, TextStyle(26, 0x8A4A12).bold());
    partners::label(side, {200, 200, 460, 34}, hint, TextStyle(22, 0x7A5A3A).centred());
}

// The text lies over the whole button, so it is made untouchable to leave the taps to the button
// beneath.
void caption(MyButton& b, const std::string& text) {
    TextFormat f = TextStyle(26, 0xFFFFFF).centred().bold();
    f.valign = TextFormat::VAlign::Center;
    b.add<TextField>(b.width(), b.height(), text, f).touchable = false;
}
}  // namespace

// Children are added from back to front: the empty sides, then the choose buttons, then the hidden
// card groups that take their place in view once a partner is chosen.
ZhuanshengWin::ZhuanshengWin() {
    name = "ZhuanshengWin";
    top_ = &add<FunctionNomaTop>(FunctionNomaTop::ZHUANSHENG);
    help_ = &game::helpButton(*this, {20, 112}, kHelpCode, "ZhuanshengWin.help");
    back_ = &add<UIButton>(
        kBackSkin,
        [] {
            if (MainWin* main = GameConst::mainwin.get()) main->LoadingBaozangAssets();
        },
        std::make_unique<Image>(sharedTexture("backimg")));
    back_->name = "ZhuanshengWin.back";
    back_->moveTo(540, 112);

    emptySide(*this, kOutArea, "传承者", "等级、强化与突破将传给继承者");
    emptySide(*this, kInArea, "继承者", "继承传承者的等级、强化与突破");
    chooseOut_ = &add<MyButton>("btnbg", [this] { openChooser(true); });
    chooseOut_->name = "ZhuanshengWin.chooseGiver";
    caption(*chooseOut_, "选择传承者");
    // The button is centred by its own size, so another texture needs no new numbers: its middle
    // falls at x 440 and, for the giver, at y 196 + 160 = 356.
    chooseOut_->moveTo(kChooseX - chooseOut_->width() / 2, kOutArea.y + (kOutArea.h - chooseOut_->height()) / 2);
    chooseIn_ = &add<MyButton>("btnbg", [this] { openChooser(false); });
    chooseIn_->name = "ZhuanshengWin.chooseHeir";
    caption(*chooseIn_, "选择继承者");
    chooseIn_->moveTo(kChooseX - chooseIn_->width() / 2, kInArea.y + (kInArea.h - chooseIn_->height()) / 2);

    // Builds one side's hidden group and hands its card back through the reference, so outCard_
    // and inCard_ are set before any choice can update them. The button's handler runs long after
    // this call, which is why it captures isOut by value.
    const auto group = [this](const Rect& area, bool isOut, ZhuanshengPartnerDi*& card) -> Node& {
        auto& g = add<Node>();
        g.moveTo(area.x + 10, area.y + 10);
        card = &g.add<ZhuanshengPartnerDi>(isOut);
        auto& change = g.add<MyButton>("easybtnup", [this, isOut] { openChooser(isOut); });
        change.name = isOut ? "ZhuanshengWin.changeGiver" : "ZhuanshengWin.changeHeir";
        change.inner().setScale(0.7);
        caption(change, "更换");
        change.moveTo(-4, -4);
        g.visible = false;
        return g;
    };
    outGroup_ = &group(kOutArea, true, outCard_);
    inGroup_ = &group(kInArea, false, inCard_);
    partners::label(*outGroup_, {200, 8, 250, 34}, "传承者", TextStyle(26, 0x8A4A12).bold());
    partners::label(*inGroup_, {200, 8, 250, 34}, "继承者", TextStyle(26, 0x8A4A12).bold());
    arrow_ = &partners::picture(*this, "jiantou1", kArrowAt.x, kArrowAt.y);
    arrow_->visible = false;

    partners::picture(*this, "cost", 170, kCostY);
    costGroup_ = &add<Node>();
    costGroup_->moveTo(330, kCostY - 4);
    costGroup_->add<PartnerBaidi>(200, 56, "bardi");
    partners::picture(*costGroup_, "diamond", 6, 2, 0.9);
    costText_ = &partners::label(*costGroup_, {64, 10, 130, 36}, "0", TextStyle(28, 0xFFFFFF).bold());
    // Until there is a cost the row says what it waits for, so the label never stands alone.
    TextFormat waiting = TextStyle(22, 0xE8D8B8).bold();
    waiting.valign = TextFormat::VAlign::Center;
    costHint_ = &partners::label(*this, {276, kCostY - 4, 420, 56}, "选定传承者与继承者后显示", waiting);
    // This touches both the cost group and the hint, so it can run only after the two have been
    // created.
    showCost(false);
    inherit_ = &add<MyButton>("zhuanshengbtn", [this] { sureZhuansheng(); });
    inherit_->name = "ZhuanshengWin.inherit";
    inherit_->moveTo((720 - inherit_->width()) / 2, kCostY + 80);
    if (MainWin* main = GameConst::mainwin.get()) main->initOver(false);
}

void ZhuanshengWin::resetPanel() {
    if (MainWin* main = GameConst::mainwin.get()) main->closeBottomBtn();
}

// One filled side is enough here, whereas the arrow waits for both.
bool ZhuanshengWin::cardsShown() const {
    return outGroup_->visible || inGroup_->visible;
}
bool ZhuanshengWin::arrowShown() const {
    return arrow_->visible;
}
const std::string& ZhuanshengWin::costText() const {
    return costText_->text();
}

// The partner on the opposite side is passed as the one to leave out, so nobody can be giver and
// heir at once; with that side empty, an empty id is passed. The callback is wrapped in whileAlive
// because the choice arrives later, when this screen may be gone.
void ZhuanshengWin::openChooser(bool forGiver) {
    const std::optional<Partener>& other = forGiver ? inPartner_ : outPartner_;
    auto& dialog = add<ZhuanshengRoleChooseDialog>(
        whileAlive([this, forGiver](const Partener& p) { forGiver ? outChoosed(p) : inChoosed(p); }),
        other ? other->getPartnerid() : "", need2000_);
    (void)dialog;
}

// The partner is stored first because showOut dereferences outPartner_. A choice made means that
// the roster has been read, so later choosers skip the request until an inheritance succeeds.
void ZhuanshengWin::outChoosed(const Partener& p) {
    outPartner_ = p;
    need2000_ = false;
    outGroup_->visible = true;
    showOut();
    checkJiantou();
}

// The heir's card is worked out from the giver too, so a new giver must refresh both cards, or the
// heir's would keep showing the values of the previous one.
void ZhuanshengWin::showOut() {
    outCard_->update(*outPartner_, inPartner_);
    if (inPartner_) showIn();
}

void ZhuanshengWin::inChoosed(const Partener& p) {
    inPartner_ = p;
    need2000_ = false;
    inGroup_->visible = true;
    showIn();
    checkJiantou();
}

void ZhuanshengWin::showIn() {
    inCard_->update(*inPartner_, outPartner_);
}

// The number and the hint share one row, so exactly one of them is visible at a time.
void ZhuanshengWin::showCost(bool shown) {
    costGroup_->visible = shown;
    costHint_->visible = !shown;
}

// Runs after each choice and does nothing until both sides are set. The cost depends on the heir
// alone, so changing the giver leaves it the same, while a new heir replaces it.
void ZhuanshengWin::checkJiantou() {
    if (!outPartner_ || !inPartner_) return;
    arrow_->visible = true;
    showCost(true);
    zuanshengCost_ = growth::inheritCost(inPartner_->getBasicId());
    costText_->setText(std::to_string(zuanshengCost_));
}

// The giver must be ahead, compared in order by breakthrough, then lowest enhancement, then level;
// a later value counts only when the earlier ones are equal. A giver with breakthrough 3 passes
// against an heir with 2 even at a lower level. With both at breakthrough 3 and enhancement 10,
// level 41 passes against 40, but 40 against 40 is refused.
void ZhuanshengWin::sureZhuansheng() {
    MainWin* main = GameConst::mainwin.get();
    // Without a main window the message is dropped, but the caller still returns, so a refused
    // pair is not sent.
    const auto refuse = [main](const char* text) {
        if (main) main->showTishi(text);
    };
    if (!outPartner_) return refuse("请选择传承者");
    if (!inPartner_) return refuse("请选择继承者");
    // The values are looked up by id at the press and not taken from the stored copies, which date
    // from the moment of choice.
    const SocketData& m = *model();
    const std::string& g = outPartner_->getPartnerid();
    const std::string& h = inPartner_->getPartnerid();
    if (m.getPartnerTupoLv(h) > m.getPartnerTupoLv(g)) return refuse("传承者的突破等级必须高于继承者");
    if (m.getPartnerTupoLv(g) == m.getPartnerTupoLv(h)) {
        if (m.getPartnerMinQianghuaLv(h) > m.getPartnerMinQianghuaLv(g))
            return refuse("传承者的强化等级必须高于继承者");
        if (m.getPartnerMinQianghuaLv(g) == m.getPartnerMinQianghuaLv(h) && m.getPartnerLv(g) <= m.getPartnerLv(h))
            return refuse("传承者的等级必须高于继承者");
    }
    sendJicheng();
}

// A balance equal to the cost is enough: 200 diamonds pay for a cost of 200. Nothing is deducted
// here, since the reply may still be a failure.
void ZhuanshengWin::sendJicheng() {
    if (model()->getPlayerZuanshi() < zuanshengCost_) {
        if (MainWin* main = GameConst::mainwin.get()) main->showTishi("钻石不足，不能传承");
        return;
    }
    if (GameSocket* socket = GameConst::socket.get())
        socket->send_Action2023(whileAlive([this](bool ok) { afterSend(ok); }), outPartner_->getPartnerid(),
                                inPartner_->getPartnerid());
}

// The cards and the arrow are hidden whatever the result, but the pair, the cost and the balance
// change only on success.
void ZhuanshengWin::afterSend(bool ok) {
    outGroup_->visible = false;
    inGroup_->visible = false;
    arrow_->visible = false;
    if (!ok) return;
    // The deduction must come before zuanshengCost_ is set to zero below, or nothing would be
    // taken off; the top bar is reset last, when the balance is already the new one.
    model()->addPlayerZuanhi(-zuanshengCost_);
    // The pair is spent: it cannot be sent again with old values, and the next
    // chooser reads the roster afresh.
    outPartner_.reset();
    inPartner_.reset();
    zuanshengCost_ = 0;
    showCost(false);
    need2000_ = true;
    top_->resetPanel();
}

}  // namespace orl::game
