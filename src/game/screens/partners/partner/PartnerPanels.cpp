/*
 * Runs the roster as a short run of live rows sliding over a longer list of ids. The constructor
 * only asks the server for data; checkDate takes each answer and either asks again or builds the
 * screen once. rows_ holds the rows for the ids from nowStart_ up to, but not including, nowEnd_,
 * so these have to change together. Changes of filter, order or lineup go through updatePanels,
 * which refills the list from its top. Dragging moves the container and, past a limit, trades a
 * row at one end for a new one at the other.
 */
#include "screens/partners/partner/PartnerPanels.h"

#include <cmath>

#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "foundation/tools/GuideSteps.h"
#include "foundation/tools/Reach.h"
#include "platform/display/TextField.h"
#include "protocol/socket/GameSocket.h"
#include "screens/partners/PartnerArt.h"
#include "screens/partners/partner/JieguWin.h"
#include "screens/partners/partner/NewBuzhen.h"
#include "screens/partners/partner/ParternViewer.h"
#include "screens/partners/partner/PartnerPanel.h"
#include "uicontrol/MyButton.h"
#include "uicontrol/PartnerBaidi.h"
#include "uicontrol/TextStyle.h"
#include "uicontrol/UIButton.h"
#include "uicontrol/YaoSaiTop.h"

namespace orl::game {

namespace {
// Six buttons at this pitch run from 8 to 710.
constexpr double kFilterY = 148, kFilterX = 8, kFilterPitch = 118, kFilterW = 112, kFilterH = 58;
constexpr Rect kWindow{0, 222, PartnerPanels::kWindowW, PartnerPanels::kWindowH};
constexpr Point kBuzhenAt{24, 908}, kJieguAt{176, 908};
constexpr double kBigButton = 1.2, kBigButtonDown = 0.95;
constexpr Point kOrderAt{352, 916};
constexpr double kOrderPitchX = 180, kOrderPitchY = 78, kOrderScaleX = 2.05, kOrderScaleY = 0.8;
constexpr std::int32_t kMaxPlausible = 9'999'999, kLeastGold = 100;
constexpr std::array<const char*, 6> kFilterNames = {"全部", "白色", "绿色", "蓝色", "紫色", "金色"};
constexpr std::array<const char*, 4> kOrderNames = {"出战靠前", "休息靠前", "战力排序", "突破排序"};
constexpr int kRosterTalk = 35, kRestTalk = 38, kRosterReturn = 53, kDetailsOpen = 47, kFormationButton = 55;

using reach::model;

// The text box takes the button's size at the time of the call, so build scales a button before
// captioning it. The text ignores touches so that presses reach the button.
void caption(MyButton& b, const char* text, double size) {
    TextFormat f = TextStyle(size, 0xFFFFFF).centred().bold();
    f.valign = TextFormat::VAlign::Center;
    auto& t = b.add<TextField>(b.width(), b.height(), text, f);
    t.touchable = false;
}
}  // namespace

PartnerPanels::PartnerPanels() {
    name = "PartnerPanels";
    GuideSteps::playIf({kRosterTalk, kRestTalk, kRosterReturn});
    // Rows reach the roster through this entry, to open the details and to refresh the list after
    // a change of lineup.
    GameConst::partnerPanels.set(*this);
    // The tutorial points at the second row's deploy button; without one it ends.
    GuideSteps::setControlCheck(GuideSteps::kDeploy, [h = handle<PartnerPanels>()] {
        // The check may run after this screen has closed, so it goes through a handle and then
        // answers false.
        PartnerPanels* p = h.get();
        return p && p->rows_.size() > 1 && p->rows_[1]->deployButton() && p->rows_[1]->deployButton()->visible;
    });
    // The answer may arrive after the screen is gone; whileAlive ties the callback to its life.
    if (GameSocket* socket = GameConst::socket.get()) socket->send_Action2000(whileAlive([this] { checkDate(); }));
    if (MainWin* main = GameConst::mainwin.get()) main->initOver(true);
}

// The container exists only after build, so until then the offset is 0.
double PartnerPanels::offset() const {
    return container_ ? container_->y : 0;
}

ParternViewer* PartnerPanels::viewer() const {
    return dynamic_cast<ParternViewer*>(viewer_.get());
}

// The first callback repeats the request and leads back here; the second accepts the data.
void PartnerPanels::checkDate() {
    retry_.answered(
        [this] {
            if (GameSocket* socket = GameConst::socket.get())
                socket->send_Action2000(whileAlive([this] { checkDate(); }));
        },
        [this] {
            // Further answers must not build a second set of controls over the first.
            if (built_) return;
            build();
            built_ = true;
        });
}

// Tells whether the money figures look wrong enough to ask again. Gold of 99 is suspect and 100 is
// not. The pair noted at the last asking is accepted when it comes back unchanged, so a player who
// really has 50 gold is not asked about without end. Without a socket the answer is false, as
// nothing could be sent.
bool PartnerPanels::moneyLooksShort(bool cutShort) const {
    const SocketData& m = *model();
    const std::int32_t diamonds = m.getPlayerZuanshi(), gold = m.getPlayerGold();
    const bool suspect =
        cutShort || diamonds > kMaxPlausible || diamonds < 0 || gold > kMaxPlausible || gold < kLeastGold;
    const bool samePair = diamonds == resendDiamonds_ && gold == resendGold_;
    return suspect && !samePair && GameConst::socket.get();
}

// Has to run when a request is repeated, before its answer changes the model; otherwise
// moneyLooksShort has no earlier pair to compare with.
void PartnerPanels::noteAskedMoney() {
    const SocketData& m = *model();
    resendDiamonds_ = m.getPlayerZuanshi();
    resendGold_ = m.getPlayerGold();
}

void PartnerPanels::build() {
    auto& backdrop = add<PartnerBaidi>(740, 720, PartnerBaidi::MENGBAN);
    backdrop.moveTo(-10, kWindow.y - 8);
    backdrop.alpha = PartnerBaidi::kPlainDim;
    window_ = &add<Node>();
    window_->name = "PartnerPanels.list";
    window_->moveTo(kWindow.x, kWindow.y);
    // Rows waiting above and below the window are cut off here instead of showing over the
    // buttons.
    window_->setClipRect(Rect{0, 0, kWindow.w, kWindow.h});
    // A see-through floor so that a drag may start between rows.
    auto& floor = window_->add<ColorRect>(kWindow.w, kWindow.h, Color::rgb(0, 0));
    floor.name = "PartnerPanels.floor";
    container_ = &window_->add<Node>();
    listen(window_->touch(), [this](TouchEvent& e) { drag(e); });
    // Needs container_, which the rows are added to and which is moved back to the top.
    initPartnerArray();

    for (int k = 0; k < 6; ++k) {
        auto& b = add<MyButton>(k == 0 ? "btnup" : "btndown", [this, k] { chooseFilter(k); });
        b.name = std::string("PartnerPanels.filter") + std::to_string(k);
        // Stretches the art to 112 px whatever its size: 140 px gets a scale of 0.8. The floor of
        // 1 avoids dividing by zero when the art has no width.
        b.inner().scaleX = kFilterW / std::max(1.0, b.width());
        b.inner().scaleY = kFilterH / std::max(1.0, b.height());
        b.moveTo(kFilterX + k * kFilterPitch, kFilterY);
        caption(b, kFilterNames[static_cast<std::size_t>(k)], 24);
        filters_[static_cast<std::size_t>(k)] = &b;
    }
    for (int k = 0; k < 4; ++k) {
        auto& b = add<MyButton>("fangbtnup", [this, k] { chooseOrder(k); });
        b.name = std::string("PartnerPanels.order") + std::to_string(k);
        b.inner().scaleX = kOrderScaleX;
        b.inner().scaleY = kOrderScaleY;
        // The orders stand two by two: button 3 is in the second column and row, at (532, 994).
        b.moveTo(kOrderAt.x + (k % 2) * kOrderPitchX, kOrderAt.y + (k / 2) * kOrderPitchY);
        caption(b, kOrderNames[static_cast<std::size_t>(k)], 22);
        // Grey marks an order that is not chosen; chooseOrder moves the colour later.
        if (k != 0) b.filters = {Filter::saturate(-1)};
        orders_[static_cast<std::size_t>(k)] = &b;
    }
    buzhen_ = &add<MyButton>("buzhenup", [this] { showBuzhen(); });
    buzhen_->name = "PartnerPanels.buzhen";
    jiegu_ = &add<MyButton>("jieguup", [this] { showJiegu(); });
    jiegu_->name = "PartnerPanels.jiegu";
    for (MyButton* b : {buzhen_, jiegu_}) {
        b->inner().setScale(kBigButton);
        b->setScaleWhenDown(kBigButtonDown);
    }
    buzhen_->moveTo(kBuzhenAt.x, kBuzhenAt.y);
    jiegu_->moveTo(kJieguAt.x, kJieguAt.y);
    top_ = &add<YaoSaiTop>();
}

// Filter 0 and any value outside 1 to 5 list the partners of all colours.
std::string PartnerPanels::listText() const {
    const SocketData& m = *model();
    switch (nowChoose_) {
        case 1:
            return m.getBaiPartners(nowSort_);
        case 2:
            return m.getLvPartners(nowSort_);
        case 3:
            return m.getLanPartners(nowSort_);
        case 4:
            return m.getZiPartners(nowSort_);
        case 5:
            return m.getJinPartners(nowSort_);
        default:
            return m.getTotalPartners(nowSort_);
    }
}

// index must lie within ids_. The row is neither placed nor entered in rows_; the caller does
// both.
PartnerPanel& PartnerPanels::makeRow(int index) {
    return container_->add<PartnerPanel>(ids_[static_cast<std::size_t>(index)]);
}

// A row's place follows its position in rows_, not in ids_, so trading a row at either end shifts
// the remaining ones by one pitch.
void PartnerPanels::placeRows() {
    for (std::size_t k = 0; k < rows_.size(); ++k) rows_[k]->moveTo(0, kRowTop + kRowPitch * static_cast<double>(k));
}

void PartnerPanels::initPartnerArray() {
    // The rows are disposed of before their pointers are dropped, since rows_ is the only list of
    // them kept here.
    for (PartnerPanel* r : rows_) r->disPose();
    rows_.clear();
    container_->y = 0;
    dragging_ = false;
    ids_ = partners::ids(listText());
    nowStart_ = 0;
    nowEnd_ = std::min(static_cast<int>(ids_.size()), kMaxRows);
    for (int k = nowStart_; k < nowEnd_; ++k) {
        PartnerPanel& row = makeRow(k);
        // Rows from the fifth on take no touches until a drag begins, which switches them all on.
        row.touchable = k < 4;
        rows_.push_back(&row);
    }
    placeRows();
}

void PartnerPanels::updatePanels() {
    // A reply or press before build would find no container or top bar to work on.
    if (!built_) return;
    if (top_) top_->resetPanel();
    initPartnerArray();
    if (MainWin* main = GameConst::mainwin.get()) main->showBottomBtn();
}

void PartnerPanels::drag(TouchEvent& e) {
    if (e.phase == TouchEvent::Phase::Began) {
        // Four rows or fewer do not scroll.
        if (rows_.size() < 5) return;
        dragging_ = true;
        anchor_ = e.global.y;
        for (PartnerPanel* r : rows_) r->touchable = true;
        return;
    }
    if (!dragging_) return;
    if (e.phase == TouchEvent::Phase::Ended) {
        dragging_ = false;
        return;
    }
    const double d = e.global.y - anchor_;
    double next = container_->y + d;
    // At the start of the list the top row cannot be pulled down, and the anchor then takes the
    // whole movement, so the list follows as soon as the finger turns back. Further down, an
    // offset above 0 is allowed, as it is the sign that an earlier row is due.
    if (next > 0 && nowStart_ == 0) next = 0;
    next = std::clamp(next, kLowest, kHighest);
    // The container moves by whole pixels and the anchor by the same amount: from -20, a finger
    // going from 500 to 512.6 puts the container at -7 and the anchor at 513, leaving -0.4 for the
    // next move.
    const double applied = std::trunc(next) - container_->y;
    // Travel beyond a bound waits in the anchor for the next move.
    anchor_ += (next == 0 && nowStart_ == 0 && container_->y + d > 0) ? d : applied;
    container_->y = std::trunc(next);
    // At most one row is traded per move, however far the finger went.
    if (container_->y <= kLowest)
        updateArr();
    else if (container_->y > 0)
        updateBack();
}

// Moves the run one id on: rows for 0 to 7 become 1 to 8. At the end of the list nothing is traded
// and the container rests at its limit.
void PartnerPanels::updateArr() {
    if (nowEnd_ >= static_cast<int>(ids_.size())) return;
    PartnerPanel& fresh = makeRow(nowEnd_);
    rows_.front()->disPose();
    rows_.erase(rows_.begin());
    rows_.push_back(&fresh);
    ++nowStart_;
    ++nowEnd_;
    placeRows();
    // The offset is no longer above 0, so the next small move does not trade the row straight
    // back.
    container_->y = -kRowPitch;
}

void PartnerPanels::updateBack() {
    if (nowStart_ <= 0) return;
    PartnerPanel& fresh = makeRow(nowStart_ - 1);
    rows_.back()->disPose();
    rows_.pop_back();
    rows_.insert(rows_.begin(), &fresh);
    --nowStart_;
    --nowEnd_;
    placeRows();
    // The kept rows have just moved one pitch down inside the container, and this takes it back:
    // from an offset of 6 they shift by only 6 px on the screen.
    container_->y = -kRowPitch;
}

// Pressing the filter already chosen still refills the list and returns it to the top, unlike
// chooseOrder.
void PartnerPanels::chooseFilter(int k) {
    nowChoose_ = k;
    for (int i = 0; i < 6; ++i) filters_[static_cast<std::size_t>(i)]->upState(i == k ? "btnup" : "btndown");
    updatePanels();
}

void PartnerPanels::chooseOrder(int k) {
    if (k == nowSort_) return;
    nowSort_ = k;
    for (int i = 0; i < 4; ++i)
        orders_[static_cast<std::size_t>(i)]->filters =
            i == k ? std::vector<Filter>{} : std::vector<Filter>{Filter::saturate(-1)};
    updatePanels();
}

void PartnerPanels::addPartnerShow(const std::string& partnerId, int templateId) {
    GuideSteps::playIf({kDetailsOpen});
    // Only one details popup stands at a time. A popup that closed itself leaves the handle empty,
    // so it is not disposed of twice.
    if (Node* old = viewer_.get()) old->disPose();
    auto& v = add<ParternViewer>(partnerId, templateId);
    viewer_ = v.handle<Node>();
}

// Stops the timers of the rows now held and of an open popup; rows made later start their own.
void PartnerPanels::stopExp() {
    for (PartnerPanel* r : rows_) r->stopUpdate();
    if (ParternViewer* v = viewer()) v->stopUpdate();
}

void PartnerPanels::showBuzhen() {
    GuideSteps::finishIf(kFormationButton);
    // The formation screen is a child laid over the roster, which stays alive beneath it.
    add<NewBuzhen>();
}

void PartnerPanels::showJiegu() {
    add<JieguWin>();
}

}  // namespace orl::game
