/*
 * Shows five team stats as a ring of items, with the figures and the level-up of the one in front.
 * front_ is the index of that stat, and turning, tapping, requests and drawing all go by it. A
 * turn or a tap moves the items, updates front_, restacks the ring in relay and asks for the
 * figures in view; the replies reach fill, which passes acceptable ones to draw. A confirmed
 * level-up sends the same request with an extra flag and also ends in fill. While the rules or the
 * level-up question are open, suspended_ keeps taps from the ring.
 */
#include "screens/items/tuanduizhuang/TuanduiMainWin.h"

#include <fmt/format.h>

#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "foundation/tools/MainWin.h"
#include "platform/display/Image.h"
#include "protocol/socket/GameSocket.h"
#include "screens/items/ItemsKit.h"
#include "screens/items/tuanduizhuang/Tuanduibtn.h"
#include "uicontrol/FunctionNomaTop.h"
#include "uicontrol/HelpButton.h"
#include "uicontrol/JieguSureWin.h"
#include "uicontrol/MyButton.h"
#include "uicontrol/PartnerBaidi.h"
#include "uicontrol/SharedTextures.h"
#include "uicontrol/TextStyle.h"

namespace orl::game {

namespace {
constexpr int kHelpCode = 9;
// One index runs through these three tables, the items and the arrays in draw: 0 is ZL, 1 XG, 2
// HJ, 3 SB and 4 BT. A change of order in one of them must be made in all.
constexpr std::array<const char*, 5> kOptions = {"ZL", "XG", "HJ", "SB", "BT"};
constexpr std::array<const char*, 5> kBonusPrefixes = {"战力+", "先攻+", "护甲+", "闪避+", "霸体+"};
constexpr std::array<const char*, 5> kStatNames = {"战力", "先攻", "护甲", "闪避", "霸体"};
constexpr int kGreen = 0x63E92D;
constexpr Point kHelpAt{20, 92};
constexpr Rect kStrip{20, 170, 680, 120};
constexpr Point kFrameAt{10, 300};
constexpr Rect kFrame{10, 300, 700, 450};
constexpr double kTurnY = 470;
constexpr double kShrink = 50;
constexpr Rect kLeftPanel{40, 780, 280, 150}, kRightPanel{400, 780, 280, 150};
constexpr double kCostY = 955;
constexpr Point kLvupAt{540, 945};
constexpr Rect kBottom{0, 1130, 720, 150};
constexpr double kBottomGem = 56, kCounterPitch = 144;
constexpr const char* kQuestion = "是否消耗所示材料提升等级？";
// The gem textures are numbered without gaps from here, so the five grades use 1608 to 1612.
constexpr int kFirstGem = 1608;

// level and bonus are references to the caller's pointers, and the new text fields are handed back
// through them. Both start empty until draw fills them.
void levelPanel(Node& parent, const Rect& r, int colour, TextField*& level, TextField*& bonus) {
    parent.add<PartnerBaidi>(r.w, r.h, "costbg").moveTo(r.x, r.y);
    auto& lv = parent.add<Image>(sharedTexture("Lv"));
    lv.moveTo(r.x + 20, r.y + 18);
    lv.touchable = false;
    level = &items::addText(parent, r.x + 90, r.y + 14, r.w - 100, 50, "", TextStyle(30, colour).middle().bold(), true);
    bonus = &items::addText(parent, r.x + 20, r.y + 84, r.w - 40, 46, "", TextStyle(26, colour).middle().bold(), true);
}
}  // namespace

// Amounts up to 1000 are written out, and larger ones in thousands without loss, to three
// decimals: 1500 gives "1.5K" and 1001 gives "1.001K".
std::string TuanduiMainWin::costText(std::int64_t cost) {
    if (cost <= 1000) return std::to_string(cost);
    std::string s = fmt::format("{:.3f}", static_cast<double>(cost) / 1000.0);
    while (s.back() == '0') s.pop_back();
    // Stripping the zeros stops at the point at the latest, so whole thousands keep their own
    // zeros: 20000 goes from "20.000" to "20." and then to "20K".
    if (s.back() == '.') s.pop_back();
    return s + "K";
}

TuanduiMainWin::TuanduiMainWin() {
    name = "TuanduiMainWin";
    if (GameSocket* s = items::socket()) s->send_Action2031(whileAlive([this] { enterCheck(); }), "ZL");
    // The shared background goes in at index 0, beneath whatever this constructor adds.
    if (Node* bg = GameConst::publicBg.get()) adopt(*bg, 0);
    top_ = &add<FunctionNomaTop>(FunctionNomaTop::TUANDUI);
    // Taps through the rules do not turn the carousel.
    help_ = &game::helpButton(*this, kHelpAt, kHelpCode, "help",
                              {.onOpen = [this] { ++suspended_; },
                               .onClose =
                                   [this] {
                                       // suspended_ is a count and not a flag, so that closing one
                                       // window does not free the carousel while another is open.
                                       // onTouch ignores releases in the meantime, so a press
                                       // begun before the window opened is forgotten here;
                                       // otherwise a later release could pass for its end.
                                       --suspended_;
                                       tapBegan_ = false;
                                   }});
    items::addBackButton(*this, [] {
        if (MainWin* m = items::root()) m->LoadingBaozangAssets();
    });
    auto& strip = add<Image>(sharedTexture("shuxing"));
    strip.setSize(kStrip.w, kStrip.h);
    strip.moveTo(kStrip.x, kStrip.y);
    items::addText(*this, kStrip.x, kStrip.y + 6, kStrip.w, 40, "装备属性",
                   TextStyle(26, items::kGold).middle().centred().bold(), true);
    // The columns are 134 apart and 126 wide. The fifth starts at 566 and ends at 692, just inside
    // the strip's right edge at 700.
    for (int i = 0; i < kStats; ++i) {
        const double x = kStrip.x + 10 + i * 134;
        items::addText(*this, x, kStrip.y + 46, 126, 30, kStatNames[static_cast<std::size_t>(i)],
                       TextStyle(20, items::kCream).middle().centred(), true);
        values_[static_cast<std::size_t>(i)] = &items::addText(
            *this, x, kStrip.y + 76, 126, 34, "0", TextStyle(24, items::kCream).middle().centred().bold(), true);
    }
    add<PartnerBaidi>(kFrame.w, kFrame.h, "toumingdi").moveTo(kFrame.x, kFrame.y);
    auto& left = add<MyButton>("leftbtnnormal", [this] { turnLeft(); });
    turnLeft_ = &left;
    left.name = "turnLeft";
    // Both turn buttons use one picture. Mirrored, this one extends to the left of its x, so it is
    // placed its own width further in.
    left.scaleX = -1;
    left.moveTo(kFrame.x + left.width() + 4, kTurnY);
    auto& right = add<MyButton>("leftbtnnormal", [this] { turnRight(); });
    turnRight_ = &right;
    right.name = "turnRight";
    right.moveTo(kFrame.x + kFrame.w - right.width() - 4, kTurnY);
    SocketData* m = items::model();
    // The items take their levels as text; without a model they start at 0.
    const auto lv = [&](int v) { return std::to_string(v); };
    for (int i = 0; i < kStats; ++i)
        items_[static_cast<std::size_t>(i)] =
            &add<Tuanduibtn>(i, lv(m ? m->ZLLV() : 0), lv(m ? m->XGLV() : 0), lv(m ? m->HJLV() : 0),
                             lv(m ? m->SBLV() : 0), lv(m ? m->BTLV() : 0));
    levelPanel(*this, kLeftPanel, items::kCream, leftLevel_, leftBonus_);
    auto& arrow = add<Image>(sharedTexture("left"));
    // The arrow is centred in the gap between the panels, which runs from 320 to 400, so its
    // middle falls at 360.
    arrow.moveTo((kLeftPanel.x + kLeftPanel.w + kRightPanel.x - arrow.drawWidth()) / 2,
                 kLeftPanel.y + (kLeftPanel.h - arrow.drawHeight()) / 2);
    levelPanel(*this, kRightPanel, kGreen, rightLevel_, rightBonus_);
    items::addText(*this, 30, kCostY, 130, 50, "提升消耗", TextStyle(26, items::kCream).middle().bold(), true);
    add<PartnerBaidi>(180, 56, "costbg").moveTo(160, kCostY - 3);
    auto& coin = add<Image>(sharedTexture("coin"));
    coin.setSize(40, 40);
    coin.moveTo(168, kCostY + 5);
    goldCost_ = &items::addText(*this, 210, kCostY, 126, 50, "", TextStyle(24, items::kCream).middle().bold(), true);
    add<PartnerBaidi>(170, 56, "costbg").moveTo(352, kCostY - 3);
    gemImage_ = &add<Image>(sharedTexture("1608"));
    gemImage_->setSize(40, 40);
    gemImage_->moveTo(360, kCostY + 5);
    gemCost_ = &items::addText(*this, 404, kCostY, 110, 50, "", TextStyle(24, items::kCream).middle().bold(), true);
    lvup_ = &add<MyButton>("lvupbtn_up", [this] { levelUp(); });
    lvup_->name = "levelUp";
    lvup_->moveTo(kLvupAt.x, kLvupAt.y);
    auto& bottom = add<Image>(sharedTexture("bottombg"));
    bottom.setSize(kBottom.w, kBottom.h);
    bottom.moveTo(kBottom.x, kBottom.y);
    for (int g = 1; g <= 5; ++g) {
        const double x = 24 + kCounterPitch * (g - 1);
        auto& gem = add<Image>(sharedTexture(std::to_string(kFirstGem + g - 1)));
        gem.setSize(kBottomGem, kBottomGem);
        gem.moveTo(x + 40, kBottom.y + 14);
        gems_[static_cast<std::size_t>(g - 1)] = &items::addText(
            *this, x, kBottom.y + 85, 136, 40, "0", TextStyle(26, items::kCream).middle().centred().bold(), true);
    }
    // The items have no position on the frame until relay places them by their ring places.
    relay();
    listen(touch(), [this](TouchEvent& e) { onTouch(e); });
    built_ = true;
    if (MainWin* root = items::root()) root->initOver(false);
}

void TuanduiMainWin::enterCheck() {
    // Only the opening request goes through enterRetry_. An accepted reply goes on to fill, where
    // the figures face figuresRetry_ as well.
    enterRetry_.answered(
        [this] {
            if (GameSocket* s = items::socket()) s->send_Action2031(whileAlive([this] { enterCheck(); }), "ZL");
        },
        [this] { fill(); });
}

void TuanduiMainWin::fill() {
    SocketData* m = items::model();
    if (!m) return;
    // A damaged reply is asked again with the view request, never by repeating a level-up;
    // once the repeats are spent it is dropped, and only the title bar is read again.
    bool drawn = false;
    figuresRetry_.answered(
        [this] {
            if (GameSocket* s = items::socket())
                s->send_Action2031(whileAlive([this] { fill(); }), kOptions[static_cast<std::size_t>(front_)]);
        },
        [&] {
            // drawn and m are captured by reference, so this callback must run before answered
            // returns; it must not be kept for later.
            drawn = true;
            draw(*m);
        });
    // This also runs while a repeated request is under way, so the title bar is refreshed even
    // when the figures are left as they were.
    if (!drawn) top_->resetPanel();
}

// A need of 0 is in range, and so is a missing model, which is read as 0.
bool TuanduiMainWin::figuresOutOfRange() {
    const SocketData* m = items::model();
    const int need = m ? m->jewelneed() : 0;
    return need < 0 || need > kMaxGemNeed;
}

void TuanduiMainWin::draw(SocketData& model) {
    SocketData* m = &model;
    const int need = m->jewelneed();
    goldCost_->setText(costText(m->levelUpCost()));
    gemCost_->setText(std::to_string(need));
    const std::array<std::int32_t, 5> team = {m->userZL(), m->userXGL(), m->userHJZ(), m->userSBZ(), m->userBTZ()};
    for (std::size_t i = 0; i < 5; ++i) values_[i]->setText(std::to_string(team[i]));
    const std::array<std::int32_t, 5> owned = {m->getPlayerGam1(), m->getPlayerGam2(), m->getPlayerGam3(),
                                               m->getPlayerGam4(), m->getPlayerGam5()};
    for (std::size_t i = 0; i < 5; ++i) gems_[i]->setText(std::to_string(owned[i]));
    const std::array<std::int32_t, 5> needs = {m->jewel1need(), m->jewel2need(), m->jewel3need(), m->jewel4need(),
                                               m->jewel5need()};
    // The grade is the first gem with a need above 0: needs of 0, 0, 3, 0, 0 give grade 2 and
    // texture 1610. When no gem is needed the loop ends at 5, and the picture falls back to 1608.
    int grade = 0;
    while (grade < 5 && needs[static_cast<std::size_t>(grade)] <= 0) ++grade;
    gemImage_->setTexture(sharedTexture(std::to_string(kFirstGem + (grade == 5 ? 0 : grade))));
    const std::array<std::int32_t, 5> levels = {m->ZLLV(), m->XGLV(), m->HJLV(), m->SBLV(), m->BTLV()};
    const std::array<std::int32_t, 5> maxima = {m->ZLmax(), m->XGZmax(), m->HJZmax(), m->SBZmax(), m->BTZmax()};
    // Each item receives all five levels, in the order of kOptions.
    for (Tuanduibtn* item : items_)
        item->updateInfo(std::to_string(levels[0]), std::to_string(levels[1]), std::to_string(levels[2]),
                         std::to_string(levels[3]), std::to_string(levels[4]));
    // Levels and maxima are picked by front_, but currentInfo, UpteamPackLV and levelUpInfo are
    // single figures without an index. They are labelled as the front stat's, which is why view
    // asks again after every change of front_.
    const auto f = static_cast<std::size_t>(front_);
    leftLevel_->setText(std::to_string(levels[f]) + " / " + std::to_string(maxima[f]));
    leftBonus_->setText(kBonusPrefixes[f] + std::to_string(m->currentInfo()));
    rightLevel_->setText(std::to_string(m->UpteamPackLV()) + " / " + std::to_string(maxima[f]));
    rightBonus_->setText(kBonusPrefixes[f] + std::to_string(m->levelUpInfo()));
    top_->resetPanel();
}

void TuanduiMainWin::view() {
    // A new view starts with a fresh set of repeats, whatever the previous stat has used up.
    figuresRetry_.reset();
    if (GameSocket* s = items::socket())
        s->send_Action2031(whileAlive([this] { fill(); }), kOptions[static_cast<std::size_t>(front_)]);
}

// Places are handled from the last down to 0, and each item found is moved to the end of the child
// list. The item at place 0 is therefore raised last and covers its neighbours. Run this after
// every change of places, since it sets position and stacking together.
void TuanduiMainWin::relay() {
    for (int place = kStats - 1; place >= 0; --place)
        for (Tuanduibtn* item : items_)
            if (item->getMyPlace() == place) {
                const Point o = Tuanduibtn::offsetOf(place);
                item->moveTo(kFrameAt.x + o.x, kFrameAt.y + o.y);
                setChildIndex(*item, numChildren() - 1);
            }
    // The turn buttons stay above the ring, so that no item covers them.
    for (MyButton* b : {turnLeft_, turnRight_})
        if (b) setChildIndex(*b, numChildren() - 1);
}

// The items keep their places themselves, so front_ has to be moved in step with them; from the
// last index it wraps to 0.
void TuanduiMainWin::turnLeft() {
    for (Tuanduibtn* item : items_) item->turnLeft();
    front_ = (front_ + 1) % kStats;
    relay();
    view();
}

void TuanduiMainWin::turnRight() {
    for (Tuanduibtn* item : items_) item->turnRight();
    // kStats - 1 is added instead of subtracting 1, because % of a negative number does not wrap
    // in C++: from 0 this gives the last index.
    front_ = (front_ + kStats - 1) % kStats;
    relay();
    view();
}

void TuanduiMainWin::tapItem(int place) {
    // front_ is looked up before any item moves, since changePlace may alter the places that the
    // search compares. place is a copy, so every item is given the same value.
    for (Tuanduibtn* item : items_)
        if (item->getMyPlace() == place) front_ = item->index();
    for (Tuanduibtn* item : items_) item->changePlace(place);
    relay();
    view();
}

// A tap needs both its press and its release to arrive while nothing is suspended. A release
// without a noted press is ignored.
void TuanduiMainWin::onTouch(TouchEvent& e) {
    if (suspended_ > 0) return;
    if (e.phase == TouchEvent::Phase::Began) {
        tapBegan_ = true;
        return;
    }
    if (e.phase != TouchEvent::Phase::Ended || !tapBegan_) return;
    tapBegan_ = false;
    // A press of a button is that button's, not a tap on the carousel.
    for (Node* n = e.target.get(); n && n != this; n = n->parent())
        if (dynamic_cast<MyButton*>(n)) return;
    // The item's bounds and the touch are both compared in global coordinates. Each side is cut by
    // 50, because neighbours in the ring overlap: an item from x 100 to 300 answers only from 150
    // to 250. The search ends at the first hit, as tapItem moves the items and a further one could
    // then match the same point.
    for (Tuanduibtn* item : items_) {
        const Rect b = item->boundsIn(nullptr);
        if (e.global.x >= b.x + kShrink && e.global.x <= b.x + b.w - kShrink && e.global.y >= b.y + kShrink &&
            e.global.y <= b.y + b.h - kShrink) {
            tapItem(item->getMyPlace());
            return;
        }
    }
}

void TuanduiMainWin::levelUp() {
    // Raised before the question opens; of the two callbacks only the second lowers it again, so
    // that one must run exactly once for each question.
    ++suspended_;
    add<JieguSureWin>(kQuestion, whileAlive([this] {
                          tapBegan_ = false;
                          // The level-up starts with fresh repeats for its reply. The flag that
                          // asks for the level-up goes out only with this request; fill repeats
                          // without it, so that a repeat does not pay for a second level.
                          figuresRetry_.reset();
                          if (GameSocket* s = items::socket())
                              s->send_Action2031(whileAlive([this] { fill(); }),
                                                 kOptions[static_cast<std::size_t>(front_)], true);
                      }),
                      whileAlive([this] {
                          --suspended_;
                          tapBegan_ = false;
                      }));
}

void TuanduiMainWin::resetPanel() {
    if (MainWin* m = items::root()) m->closeBottomBtn();
}

}  // namespace orl::game
