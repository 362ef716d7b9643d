/*
 * Runs the two growth steps of a partner, strengthening and break-through, on one screen whose
 * mode is qianghua_. Opening it takes two server replies through entryDone; after that, choosing a
 * partner or finishing a step asks for growth data again, and afterReply takes it from the model
 * and leads to redraw. There the cost row is picked, drawNeeds turns it into gold, diamonds and
 * deductions, and setButton decides whether the action is open. A press goes through pressed, with
 * confirmed in between when diamonds cover a shortfall, to sendStep, and stepDone closes the
 * circle with a new request.
 */
#include "screens/partners/quanghuatupo/QiangTuMainWin.h"

#include <algorithm>

#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "foundation/tools/Reach.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/packs/MovieClip.h"
#include "protocol/socket/GameSocket.h"
#include "screens/partners/BsicRoleShow.h"
#include "screens/partners/PartnerArt.h"
#include "screens/partners/quanghuatupo/ChooseRole.h"
#include "screens/partners/quanghuatupo/GrowthTables.h"
#include "screens/partners/quanghuatupo/NeedGoods.h"
#include "screens/partners/quanghuatupo/QianghuaNum.h"
#include "uicontrol/FunctionNomaTop.h"
#include "uicontrol/HelpButton.h"
#include "uicontrol/JieguSureWin.h"
#include "uicontrol/MyButton.h"
#include "uicontrol/PartnerBaidi.h"
#include "uicontrol/SharedTextures.h"
#include "uicontrol/TextStyle.h"
#include "uicontrol/UIButton.h"

namespace orl::game {

namespace {
constexpr const char* kStrengthenTitle = "战力提升";
constexpr const char* kBreachTitle = "命魂突破";
constexpr int kDefaultColour = 0xFFFEF1, kShortColour = 0xFF0000, kNameRim = 0x24140C;
constexpr Point kFigureAt{360, 460};
constexpr Rect kFigureArea{230, 250, 260, 230};
constexpr double kFigureScale = 2;
constexpr Point kCardAt{80, 240};
constexpr Rect kCostArea{30, 640, 660, 330};
constexpr double kNeedsY = 660, kNeedPitch = 140, kNeedWidth = 110;
constexpr double kFiguresY = 836;
constexpr Point kStripAt{55, 1010};
constexpr double kStripW = 610, kStripH = 80;
constexpr int kBackSkin = 2;
// Deduction slots, in the order the stated deduction takes them.
enum Slot : std::size_t { kSlotGem1 = 0, kSlotWood = 5, kSlotMedals = 6, kSlotSoul = 7 };

using reach::model;

// The gems of grade 1 to 5 the player holds.
std::array<std::int32_t, 5> gemsHeld(const GrowthInfo& g) {
    return {g.Gam1, g.Gam2, g.Gam3, g.Gam4, g.Gam5};
}

TextFormat centred(double size, int colour) {
    return TextStyle(size, colour).centred().bold();
}
}  // namespace

std::optional<std::string> QiangTuMainWin::getQianghuaNeed(int level) {
    return growth::strengthenRow(level);
}

std::optional<std::string> QiangTuMainWin::getTupoNeed(int level) {
    return growth::breachRow(level);
}

std::int32_t QiangTuMainWin::getTupoAdd(int level) const {
    return growth::breachGain(templateId_, level);
}

// The widgets are created before the first request goes out at the end, because the replies lead
// to redraw, which uses the member pointers without checking them. partnerId may be empty:
// entryDone then tries the first deployed partner, and redraw the first thumbnail.
QiangTuMainWin::QiangTuMainWin(const std::string& partnerId, bool qianghua, int entry)
    : partnerId_(partnerId), qianghua_(qianghua), entry_(entry) {
    name = "QiangTuMainWin";
    top_ = &add<FunctionNomaTop>(FunctionNomaTop::QIANGHUA);
    hint_ = &partners::label(*this, {0, 112, 720, 32}, "", centred(24, 0xFFF3D0));
    help_ = &game::helpButton(*this, {20, 150}, kHelpCode, "QiangTuMainWin.help");
    back_ = &add<UIButton>(
        kBackSkin, [this] { back(); }, std::make_unique<Image>(sharedTexture("backimg")));
    back_->name = "QiangTuMainWin.back";
    back_->moveTo(540, 150);

    name_ = &partners::label(*this, {160, 160, 400, 40}, "", centred(32, kDefaultColour));
    // The bright tier colours (magenta among them) need a dark rim on the night backdrop.
    name_->filters.push_back(Filter::glow(Color::rgb(kNameRim), 3, 3, 6));
    status_ = &partners::label(*this, {160, 204, 400, 30}, "", centred(22, 0xFFF3D0));
    figureArea_ = &add<ColorRect>(kFigureArea.w, kFigureArea.h, Color::rgb(0, 0));
    figureArea_->name = "QiangTuMainWin.figure";
    figureArea_->moveTo(kFigureArea.x, kFigureArea.y);
    listen(figureArea_->touch(), [this](TouchEvent& e) {
        if (e.phase != TouchEvent::Phase::Ended || templateId_ == 0) return;
        if (Node* old = card_.get()) old->disPose();
        auto& card = add<BsicRoleShow>(templateId_);
        card.moveTo(kCardAt.x, kCardAt.y);
        card_ = card.handle<Node>();
    });
    left_ = &add<MyButton>("leftbtnnormal", [this] { arrow(-1); });
    left_->name = "QiangTuMainWin.left";
    // The arrow picture points right: the left one is mirrored.
    left_->inner().scaleX = -1;
    left_->inner().x = left_->width();
    left_->moveTo(40, 320);
    right_ = &add<MyButton>("leftbtnnormal", [this] { arrow(1); });
    right_->name = "QiangTuMainWin.right";
    right_->moveTo(592, 320);
    toggle_ = &add<MyButton>(qianghua_ ? "choosezhanli" : "choosetupo", [this] { toggle(); });
    toggle_->name = "QiangTuMainWin.toggle";
    toggle_->moveTo(560, 430);

    partners::picture(*this, "power", 120, 510, 0.8);
    power_ = &add<QianghuaNum>();
    power_->moveTo(165, 512);
    partners::picture(*this, "lv", 420, 510);
    level_ = &add<QianghuaNum>();
    level_->moveTo(480, 512);
    levelLine_ = &partners::label(*this, {40, 562, 640, 32}, "", centred(24, 0xFFFFFF));
    gainLine_ = &partners::label(*this, {40, 598, 640, 32}, "", centred(24, 0xFFE680));

    // A dark plate, so that the light figures and the green and red counts read on it.
    add<PartnerBaidi>(kCostArea.w, kCostArea.h, "toumingdi").moveTo(kCostArea.x, kCostArea.y);
    needLayer_ = &add<Node>();
    partners::picture(*this, "coin", 110, kFiguresY - 6, 0.8);
    goldText_ = &partners::label(*this, {160, kFiguresY, 190, 34}, "0", TextStyle(26, kDefaultColour).bold());
    partners::picture(*this, "diamond", 390, kFiguresY - 6, 0.8);
    diamondText_ = &partners::label(*this, {440, kFiguresY, 190, 34}, "0", TextStyle(26, kDefaultColour).bold());
    action_ = &add<MyButton>(qianghua_ ? "lvup" : "tupo", [this] { pressed(); });
    action_->name = "QiangTuMainWin.action";
    action_->moveTo((720 - action_->width()) / 2, 886);
    actionPicture_ = qianghua_ ? "lvup" : "tupo";

    stripWindow_ = &add<Node>();
    stripWindow_->name = "QiangTuMainWin.strip";
    // The plate is added after the strip window and would cover it, so the window is then moved to
    // the top of the child order.
    add<PartnerBaidi>(kStripW + 20, kStripH + 20, "baidi2").moveTo(kStripAt.x - 10, kStripAt.y - 10);
    setChildIndex(*stripWindow_, numChildren() - 1);
    stripWindow_->moveTo(kStripAt.x, kStripAt.y);
    stripWindow_->setClipRect(Rect{0, 0, kStripW, kStripH});
    stripWindow_->add<ColorRect>(kStripW, kStripH, Color::rgb(0, 0));
    stripContent_ = &stripWindow_->add<Node>();
    // The strip drags sideways only when it holds more thumbnails than it shows.
    stripDrag_ = std::make_unique<DragList>(
        *this, *stripWindow_, *stripContent_,
        DragList::Options{.vertical = false,
                          .bound = DragList::between([this] { return -kPitch * (count() - kWindowThumbs); }, 0),
                          .canDrag = [this](const TouchEvent&) { return count() > kWindowThumbs; }});

    if (GameSocket* socket = GameConst::socket.get()) socket->send_Action2000(whileAlive([this] { entryDone(); }));
    if (MainWin* main = GameConst::mainwin.get()) main->initOver(false);
}

const std::string& QiangTuMainWin::goldFigure() const {
    return goldText_->text();
}
const std::string& QiangTuMainWin::diamondFigure() const {
    return diamondText_->text();
}
const std::string& QiangTuMainWin::levelLine() const {
    return levelLine_->text();
}
const std::string& QiangTuMainWin::gainLine() const {
    return gainLine_->text();
}
const std::string& QiangTuMainWin::title() const {
    return top_->title();
}
const std::string& QiangTuMainWin::levelShown() const {
    return level_->shown();
}
const std::string& QiangTuMainWin::powerShown() const {
    return power_->shown();
}
double QiangTuMainWin::stripOffset() const {
    return stripContent_->x;
}
bool QiangTuMainWin::actionLive() const {
    return action_->touchable;
}

// Stands in a default record while there is no growth data, so that drawing and price checks can
// read counts without a test of their own.
const GrowthInfo& QiangTuMainWin::held() const {
    static const GrowthInfo kNone;
    return growth_ ? *growth_ : kNone;
}

// One callback serves both opening replies, and step_ tells them apart. The first, to Action2000,
// settles which partner to ask about and sends Action2004; the second fills the strip, sets step_
// back to 0 and goes on to afterReply. A repeated request must match the step, or its reply would
// be taken for the other one.
void QiangTuMainWin::entryDone() {
    GameSocket* socket = GameConst::socket.get();
    if (!socket) return;
    // A reply read short is asked again, three times in a row at most.
    bool usable = false;
    // usable is a local captured by reference and read right after this call, so the code counts
    // on answered calling back before it returns. While it stays false, nothing of the reply is
    // used.
    entryRetry_.answered(
        [this, socket] {
            if (step_ == 0)
                socket->send_Action2000(whileAlive([this] { entryDone(); }));
            else
                socket->send_Action2004(whileAlive([this] { entryDone(); }), partnerId_);
        },
        [&usable] { usable = true; });
    if (!usable) return;
    if (step_ == 0) {
        step_ = 1;
        if (partnerId_.empty()) {
            const auto deployed = partners::ids(model()->getBattlePartneridString());
            if (!deployed.empty()) partnerId_ = deployed.front();
        }
        socket->send_Action2004(whileAlive([this] { entryDone(); }), partnerId_);
        return;
    }
    step_ = 0;
    stripIds_ = partners::ids(model()->allids());
    afterReply();
}

void QiangTuMainWin::afterReply() {
    // drawNeeds adds to these slots, so they must start from 0 on each pass, or the deduction sent
    // to the server would grow with every redraw.
    deductions_.fill(0);
    diamondPay_ = false;
    growth_ = model()->growthInfo();
    growthRetry_.answered(
        [this] {
            if (GameSocket* socket = GameConst::socket.get())
                socket->send_Action2004(whileAlive([this] { afterReply(); }), partnerId_);
        },
        [this] { redraw(); });
}

// Tests the level of the current mode alone. With no socket it answers false even for bad data, as
// a repeat could not be sent.
bool QiangTuMainWin::growthUnusable(bool cutShort) const {
    const std::int32_t level = qianghua_ ? held().Equipment : held().Breach;
    const bool unusable = cutShort || !growth_ || level < 0 || level > growth::kTopStrengthen;
    return unusable && GameConst::socket.get();
}

// Rebuilds the thumbnails first because the chosen one supplies templateId_ and the name, which
// the figure, the name colour and the break-through gain below depend on. Money and needs come
// last, and setButton must follow drawNeeds, whose totals it compares with what the player holds.
void QiangTuMainWin::redraw() {
    for (ChooseRole* t : thumbs_) t->disPose();
    thumbs_.clear();
    for (std::size_t k = 0; k < stripIds_.size(); ++k) {
        auto& t = stripContent_->add<ChooseRole>(stripIds_[k], [this](const std::string& id) { choose(id, true); });
        t.moveTo(static_cast<double>(k) * kPitch + 2, 4);
        thumbs_.push_back(&t);
    }
    if (partnerId_.empty() && !thumbs_.empty()) partnerId_ = thumbs_.front()->getPid();
    std::string name;
    for (ChooseRole* t : thumbs_)
        if (t->getPid() == partnerId_) {
            t->choosed();
            templateId_ = t->getBid();
            name = t->getName();
        }
    SocketData& m = *model();
    // Until the roster is in (its reply may be lost) no partner is chosen, and none is drawn.
    partners::replaceClip(*this, figure_, templateId_ != 0 ? partners::roleClip(templateId_, kFigureScale) : nullptr,
                          kFigureAt.x, kFigureAt.y);
    // Places the figure just under the transparent touch area, so that taps still reach the area
    // and the widgets created after it stay in front.
    if (Node* f = figure_.get()) setChildIndex(*f, childIndex(*figureArea_));
    name_->setText(name);
    TextFormat nf = name_->format();
    nf.color = Color::rgb(static_cast<std::uint32_t>(partners::brightColour(templateId_)));
    name_->setFormat(nf);
    status_->setText(m.getPatenerplace(partnerId_) != 0 ? "出战中......" : "休息中......");
    power_->showNumer(m.getPartnerZhanli(partnerId_));
    level_->showNumer(m.getPartnerLv(partnerId_));

    const GrowthInfo& g = held();
    const auto gems = gemsHeld(g);
    std::vector<Need> needs;
    std::int64_t gold = 0, diamonds = 0;
    if (qianghua_) {
        const int l = g.Equipment;
        hint_->setText("提升可增加伙伴的基础战力");
        levelLine_->setText("当前战力提升等级:" + std::to_string(m.getPartnerMinQianghuaLv(partnerId_)));
        gainLine_->setText(std::string("本次提升增加") + growth::strengthenStepText(l) + "基础战力");
        const auto cost = growth::strengthenCost(l);
        // Having no cost row is treated as the top level: at strengthening level 30 the needs stay
        // empty, gold stays 0 and the button goes dark.
        topLevel_ = !cost;
        if (cost) {
            gold = cost->gold;
            needs.push_back({"mucaineed", cost->wood, g.wood, kSlotWood});
            // Zero gem counts are passed on too and dropped by drawNeeds: level 5 asks for 70 wood
            // and one gem each of the first two grades, so three pictures appear.
            for (std::size_t k = 0; k < gems.size(); ++k)
                needs.push_back({"gam" + std::to_string(k + 1), cost->gems[k], gems[k], kSlotGem1 + k});
        }
        top_->setTitle(kStrengthenTitle);
    } else {
        const int b = g.Breach;
        hint_->setText("突破可大幅伙增加伙伴基础战力");
        levelLine_->setText("当前突破等级:" + std::to_string(b));
        gainLine_->setText("本次突破增加:" + std::to_string(getTupoAdd(b)) + "战力");
        const auto cost = growth::breachCost(b);
        topLevel_ = !cost;
        if (cost) {
            needs.push_back({"gunjie", cost->soul, g.Soul, kSlotSoul});
            gold = cost->gold;
            needs.push_back({"xunzhang", cost->medals, g.ScoreNum, kSlotMedals});
            diamonds = cost->diamonds;
            for (std::size_t k = 0; k < gems.size(); ++k)
                needs.push_back({"gam" + std::to_string(k + 1), cost->gems[k], gems[k], kSlotGem1 + k});
        }
        top_->setTitle(kBreachTitle);
    }
    drawNeeds(needs, gold, diamonds);
    setButton();
}

// Prices what is missing and records what the stock can give. With 50 wood and one gam1 needed,
// and 25 and 0 held, the shortfall costs 4 + 48 = 52 diamonds, the deductions are 25 wood and no
// gem, and the step becomes a diamond payment.
void QiangTuMainWin::drawNeeds(const std::vector<Need>& wanted, std::int64_t gold, std::int64_t diamonds) {
    for (NeedGoods* n : needs_) n->disPose();
    needs_.clear();
    gold_ = gold;
    diamonds_ = diamonds;
    std::int64_t shortfall = 0;
    for (const Need& w : wanted) {
        if (w.count == 0) continue;
        auto& n = needLayer_->add<NeedGoods>(w.id, static_cast<std::int32_t>(w.count), w.held);
        shortfall += n.getZuanshineed();
        deductions_[w.slot] += n.getKouchu();
        needs_.push_back(&n);
    }
    diamonds_ += shortfall;
    // Diamonds named by the cost row itself do not count here; the flag stands for a shortfall
    // bought with diamonds, which brings in the confirmation window.
    diamondPay_ = shortfall > 0;
    const double n = static_cast<double>(needs_.size());
    // Centres the row on x = 360: three needs have their centres at 220, 360 and 500, and each is
    // then moved left by half its width.
    const double first = n == 2 ? 360 - kNeedPitch / 2 : 360 - kNeedPitch * (n - 1) / 2;
    for (std::size_t k = 0; k < needs_.size(); ++k)
        needs_[k]->moveTo(first + kNeedPitch * static_cast<double>(k) - kNeedWidth / 2, kNeedsY);
    goldText_->setText(std::to_string(gold_));
    diamondText_->setText(std::to_string(diamonds_));
}

// The order of the cases matters: too little money or the top level closes the button before the
// diamond case is looked at, so a shortfall the player cannot pay for leaves it dark.
void QiangTuMainWin::setButton() {
    TextFormat g = goldText_->format(), d = diamondText_->format();
    g.color = d.color = Color::rgb(kDefaultColour);
    const std::int64_t haveDiamonds = held().UseGold, haveGold = held().GameCoin;
    const bool short_ = haveDiamonds < diamonds_ || haveGold < gold_;
    if (short_) {
        if (haveDiamonds < diamonds_)
            d.color = Color::rgb(kShortColour);
        else
            g.color = Color::rgb(kShortColour);
    }
    goldText_->setFormat(g);
    diamondText_->setFormat(d);
    if (short_ || topLevel_) {
        actionPicture_ = qianghua_ ? "lvupdark" : "tupodark1";
        action_->touchable = false;
    } else if (diamondPay_) {
        actionPicture_ = qianghua_ ? "zuanshilvup" : "zuanshitupo";
        action_->touchable = true;
    } else {
        actionPicture_ = qianghua_ ? "lvup" : "tupo";
        action_->touchable = true;
    }
    action_->upState(actionPicture_);
}

// A diamond payment leaves before the level check, which is why confirmed makes the same check
// itself. With the materials all in stock the step goes straight out with a price of 0.
void QiangTuMainWin::pressed() {
    if (topLevel_) return;
    if (diamondPay_) {
        add<JieguSureWin>(
            "是否花费" + std::to_string(diamonds_) + (qianghua_ ? "钻石进行一次强化?" : "钻石进行一次突破?"),
            whileAlive([this] { confirmed(); }));
        return;
    }
    // stepDone takes kBreachLevels levels off after a break-through, so the partner must stand
    // above that number to keep at least one.
    if (!qianghua_ && model()->getPartnerLv(partnerId_) <= kBreachLevels) {
        if (MainWin* main = GameConst::mainwin.get()) main->showTishi("31级才可以突破哟");
        return;
    }
    sendStep(0);
}

void QiangTuMainWin::confirmed() {
    if (!qianghua_ && model()->getPartnerLv(partnerId_) <= kBreachLevels) {
        if (MainWin* main = GameConst::mainwin.get()) main->showTishi("31级才可以突破哟");
        return;
    }
    GameSocket* socket = GameConst::socket.get();
    if (!socket) return;
    const auto& d = deductions_;
    // Each mode sends 0 for the materials that belong to the other one. Amounts go out negated, as
    // changes to the stock: 25 wood held of 50 needed is sent as -25.
    const std::int32_t wood = qianghua_ ? -d[kSlotWood] : 0;
    const std::int32_t medals = qianghua_ ? 0 : -d[kSlotMedals];
    const std::int32_t soul = qianghua_ ? 0 : -d[kSlotSoul];
    // The step itself is sent from the reply to the deduction. Its price is copied now and
    // captured by value, since a redraw before that reply could change diamonds_.
    const auto diamonds = static_cast<std::int32_t>(diamonds_);
    socket->kouChugoods(-d[0], -d[1], -d[2], -d[3], -d[4], wood, medals, soul,
                        whileAlive([this, diamonds] { sendStep(diamonds); }));
}

void QiangTuMainWin::sendStep(std::int32_t diamonds) {
    if (GameSocket* socket = GameConst::socket.get())
        socket->send_Action2005(whileAlive([this] { stepDone(); }), qianghua_ ? "Equipment" : "Breach", partnerId_,
                                templateId_, diamonds);
}

// The price members still belong to the finished step here, and the reply to the last request
// recomputes them, so the local money must be lowered before that. That reply goes to afterReply,
// which redraws the level and costs from fresh data.
void QiangTuMainWin::stepDone() {
    if (auto clip = partners::hechengClip()) {
        clip->setScale(2);
        clip->setLoop(false);
        clip->play(1);
        partners::replaceClip(*this, clip_, std::move(clip), 360, kCostArea.y + 120);
        // The handler keeps its own copy of the handle and tests it, so it does not rely on this
        // screen's member. A finished clip is hidden here and replaced at the next step.
        if (Node* c = clip_.get())
            c->everyFrame([h = clip_] {
                if (auto* mc = dynamic_cast<MovieClip*>(h.get()); mc && !mc->isPlaying()) mc->visible = false;
            });
    }
    SocketData& m = *model();
    m.addPlayerZuanhi(-diamonds_);
    m.addPlayerGold(-gold_);
    // The levels a break-through takes go only once the server has done it.
    if (!qianghua_) m.addPatenerLv(partnerId_, -kBreachLevels);
    top_->resetPanel();
    if (GameSocket* socket = GameConst::socket.get())
        socket->send_Action2004(whileAlive([this] { afterReply(); }), partnerId_);
}

// Scrolling puts the chosen thumbnail at the left edge, but no further than the strip's far end:
// index 2 gives -2 * kPitch when at least two thumbnails lie beyond the window. A strip already at
// its far end stays put. The gold frame is taken off at once and comes back with redraw after the
// reply.
void QiangTuMainWin::choose(const std::string& partnerId, bool scroll) {
    const int n = count();
    const double last = -kPitch * (n - kWindowThumbs);
    if (scroll && n > kWindowThumbs && stripContent_->x > last) {
        const auto at = std::find(stripIds_.begin(), stripIds_.end(), partnerId);
        const int index = static_cast<int>(at - stripIds_.begin());
        stripContent_->x = -kPitch * std::min(index, n - kWindowThumbs);
    }
    for (ChooseRole* t : thumbs_) t->unchoosed();
    partnerId_ = partnerId;
    if (GameSocket* socket = GameConst::socket.get())
        socket->send_Action2004(whileAlive([this] { afterReply(); }), partnerId_);
}

// Moves the strip by one thumbnail and the choice by one partner, each stopping at its own end.
// choose is told not to scroll, as it could otherwise move the strip a second time.
void QiangTuMainWin::arrow(int direction) {
    const int n = count();
    const double last = -kPitch * (n - kWindowThumbs);
    if (n > kWindowThumbs) {
        if (direction > 0 && stripContent_->x > last) stripContent_->x -= kPitch;
        if (direction < 0 && stripContent_->x < 0) stripContent_->x += kPitch;
    }
    const auto at = std::find(stripIds_.begin(), stripIds_.end(), partnerId_);
    if (at == stripIds_.end()) return;
    const int index = static_cast<int>(at - stripIds_.begin()) + direction;
    if (index < 0 || index >= n) return;
    choose(stripIds_[static_cast<std::size_t>(index)], false);
}

// Sends no request of its own, as the growth record carries the levels and stocks of both modes;
// afterReply takes it from the model again, clears the old deductions and redraws with the other
// cost table.
void QiangTuMainWin::toggle() {
    qianghua_ = !qianghua_;
    toggle_->upState(qianghua_ ? "choosezhanli" : "choosetupo");
    afterReply();
}

void QiangTuMainWin::back() {
    MainWin* main = GameConst::mainwin.get();
    if (!main) return;
    if (entry_ == 0)
        main->LoadingPartnerAssets();
    else
        main->LoadingBaozangAssets();
}

}  // namespace orl::game
