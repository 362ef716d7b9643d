/*
 * Shows the formation as a grid of slots and lets the deployed partners be reordered in a working
 * copy, nowBattleString_, which reaches the model after a save is answered. A drag ends in
 * updateBattleString, which turns the drop point into an index, rewrites the string and has
 * updateChuzhan glide the slots to their places. Resting a partner changes the model at once and
 * rebuilds the slots through initRoles. The slot pointers in the two arrays and in dragedPartner_
 * are good while slotLayer_ holds those children, so initRoles resets them together.
 */
#include "screens/partners/partner/NewBuzhen.h"

#include <algorithm>
#include <cmath>

#include "foundation/date/Lookups.h"
#include "foundation/date/Partener.h"
#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "foundation/tools/GuideSteps.h"
#include "foundation/tools/Reach.h"
#include "platform/display/Image.h"
#include "platform/display/QuadBatch.h"
#include "platform/display/TextField.h"
#include "protocol/socket/GameSocket.h"
#include "screens/partners/PartnerArt.h"
#include "screens/partners/partner/AllXiuxiPartnerShow.h"
#include "screens/partners/partner/BuzhenPartnerBg.h"
#include "screens/partners/partner/ChuzhanPartner.h"
#include "screens/partners/partner/PartnerPanels.h"
#include "uicontrol/Backdrops.h"
#include "uicontrol/DialogFrame.h"
#include "uicontrol/Infobgs.h"
#include "uicontrol/MyButton.h"
#include "uicontrol/PartnerBaidi.h"
#include "uicontrol/SharedTextures.h"
#include "uicontrol/TextStyle.h"
#include "uicontrol/UIButton.h"
#include "uicontrol/YaoSaiTop.h"

namespace orl::game {

namespace {
constexpr Point kInfoAt{10, 146};
// A slot tile of 90 enlarged by 1.5 makes the panel's picture 135 wide and high.
constexpr double kTileScale = 1.5, kTile = 90 * kTileScale;
constexpr Point kGridAt{10, 398};
constexpr Rect kGridFrame{-5, 30, 700, 550};
constexpr double kStatsY = 990;
constexpr double kButtonsY = 1070;
constexpr int kRestSkin = 5;
constexpr double kNameBandY = 30, kBondBandY = 130;  // the info backdrop's two dark bands
constexpr double kInfoTextW = 490;                   // the description lines keep clear of the card's right rim
constexpr double kInfoTextMin = 13;
constexpr int kFormationOpen = 56, kFormationClose = 57;
constexpr std::array<const char*, 4> kStatIcons = {"xiangongicon", "deficon", "missicon", "wangzheicon"};

using reach::model;
}  // namespace

// Numbers the slots row by row from the top left, so slot kColumns sits directly under slot 0. The
// tiles, the slots and the glide targets all take their corners from here, which keeps them
// aligned.
Point NewBuzhen::slotCorner(int i) {
    return {kLeft + kPitchX * (i % kColumns), kTop + kPitchY * (i / kColumns)};
}

NewBuzhen::NewBuzhen() {
    name = "NewBuzhen";
    GameConst::newBuzhenWin = handle<NewBuzhen>();
    GuideSteps::playIf({kFormationOpen});
    // The model has to exist before this screen is built, as it is read here and again in
    // initRoles.
    nowBattleString_ = model()->getBattlePartneridString();
    if (Node* bg = GameConst::publicBg.get())
        adopt(*bg, 0);
    else  // no shared background yet: the dusk picture keeps the screen beneath hidden
        add<Image>(sharedTexture("bg_dusk")).setSize(720, 1280);
    // The dim behind the panels keeps the roster beneath from taking touches.
    dialog::addDim(*this, 0.35 * PartnerBaidi::kPlainDim, dialog::DimTouches::Pass);

    top_ = &add<YaoSaiTop>();
    top_->hideDi();
    power_ = &partners::label(*this, {380, 100, 170, 32}, "", TextStyle(24, 0xFFE680).bold());
    count_ = &partners::label(*this, {560, 100, 150, 32}, "", TextStyle(24, 0xFFFFFF).bold());
    partners::picture(*this, "power", 340, 96, 0.75);
    partners::picture(*this, "allnum", 522, 96, 0.75);

    info_ = &add<Node>();
    info_->moveTo(kInfoAt.x, kInfoAt.y);
    info_->add<Infobg2>();
    auto& ground = partners::picture(*info_, "partnermovbg", 20, 30);
    ground.setSize(kTile, kTile);
    frame_ = &partners::picture(*info_, "kuang_jin", 20, 30);
    static_cast<Image*>(frame_)->setSize(kTile, kTile);
    // The backdrop's two dark bands carry the name and the bond; the rest lies on parchment.
    const auto banded = [](double size, int colour) {
        TextFormat f = TextStyle(size, colour).bold();
        f.valign = TextFormat::VAlign::Center;
        return f;
    };
    name_ = &partners::label(*info_, {170, kNameBandY, 240, Infobgs::kHeight}, "", banded(26, 0xFFF3D0));
    level_ = &partners::label(*info_, {410, kNameBandY, 110, Infobgs::kHeight}, "", banded(22, 0xFFE680));
    infoPower_ = &partners::label(*info_, {170, 68, 150, 28}, "", TextStyle(20, 0x8A4A12).bold());
    partners::label(*info_, {325, 68, 70, 28}, GetLanguageText::gettext("VANTREL_KVRP_CODE_14"),
                    TextStyle(20, 0x5B3620).bold());
    skillName_ = &partners::label(*info_, {400, 68, 130, 28}, "", TextStyle(20, 0x8A4A12).bold());
    skillInfo_ = &partners::label(*info_, {170, 98, kInfoTextW, 26}, "", TextStyle(17, 0x3A2418));
    partners::label(*info_, {170, kBondBandY, 80, Infobgs::kHeight}, GetLanguageText::gettext("VANTREL_KVRP_CODE_15"),
                    banded(20, 0xFFF3D0));
    bondName_ = &partners::label(*info_, {255, kBondBandY, 260, Infobgs::kHeight}, "", banded(20, 0xFFE680));
    bondInfo_ = &partners::label(*info_, {170, 166, kInfoTextW, 26}, "", TextStyle(16, 0x3A2418));
    // Until a partner is pressed the panel says how to use it, over its empty bands and frame.
    hint_ = &info_->add<Node>();
    hint_->touchable = false;
    partners::label(*hint_, {170, kNameBandY, 340, Infobgs::kHeight}, "选择一名出战伙伴", banded(24, 0xFFF3D0));
    partners::label(*hint_, {170, 98, kInfoTextW, 26}, "点击下方伙伴查看技能与缘分，按住拖动可调整位置。",
                    TextStyle(17, 0x5B3620).bold());
    TextFormat mark = banded(64, 0xC9A77A);
    mark.align = TextFormat::Align::Center;
    partners::label(*hint_, {20, 30, kTile, kTile}, "?", mark);
    rest_ = &info_->add<UIButton>(
        kRestSkin, [this] { xiuxiPartner(); }, std::make_unique<Image>(sharedTexture("xiuxiimg")));
    rest_->name = "NewBuzhen.rest";
    rest_->moveTo(530, 20);
    // Resting needs a partner to act on, so the button waits for showPartnerInfo.
    rest_->visible = false;

    grid_ = &add<Node>();
    grid_->moveTo(kGridAt.x, kGridAt.y);
    partners::label(*grid_, {0, -46, 700, 40}, "出  战", TextStyle(32, 0xFFE680).centred().bold());
    partners::label(*grid_, {0, -4, 700, 30}, "伙伴位置越靠前，越容易施放技能", TextStyle(20, 0xFFF3D0).centred());
    grid_->add<BuzhenPartnerBg>(kGridFrame.w, kGridFrame.h).moveTo(kGridFrame.x, kGridFrame.y);
    // The 35 tiles are one batch beneath the slots.
    const TextureRegion tile = sharedTexture("partnermovbg");
    // One batch takes one texture, which is enough because each quad shows the same tile.
    auto& tiles = grid_->add<QuadBatch>(tile.texture);
    tiles.touchable = false;
    for (int i = 0; i < kSlots; ++i) {
        const Point c = slotCorner(i);
        tiles.addQuad(tile, Rect{c.x, c.y, ChuzhanPartner::kSize, ChuzhanPartner::kSize});
    }
    // The slots have a layer of their own, so initRoles can clear them without removing the tiles,
    // the frame or the headings.
    slotLayer_ = &grid_->add<Node>();

    // A step of 175 puts the icons at x 30, 205, 380 and 555, with each number 48 to the right of
    // its icon.
    for (int k = 0; k < 4; ++k) {
        partners::picture(*this, kStatIcons[static_cast<std::size_t>(k)], 30 + k * 175, kStatsY, 0.8);
        stats_[static_cast<std::size_t>(k)] =
            &partners::label(*this, {78 + k * 175.0, kStatsY + 6, 110, 30}, "", TextStyle(24, 0xFFFFFF).bold());
    }
    save_ = &add<MyButton>("saveBtn1", [this] { save(); });
    save_->name = "NewBuzhen.save";
    save_->moveTo(90, kButtonsY);
    back_ = &add<MyButton>("backBtn1", [this] { backtomain(); });
    back_->name = "NewBuzhen.back";
    // Mirrors the save button: its right edge keeps the same 90 from the 720 wide screen's side.
    back_->moveTo(720 - 90 - back_->width(), kButtonsY);
    // Has to come after the labels, the hint and slotLayer_ are created, because it writes to all
    // of them.
    initRoles();
    if (MainWin* main = GameConst::mainwin.get()) main->closeBottomBtn();
}

const std::string& NewBuzhen::countText() const {
    return count_->text();
}
const std::string& NewBuzhen::infoName() const {
    return name_->text();
}

void NewBuzhen::refreshStats() {
    const SocketData& m = *model();
    // The order of these values has to match kStatIcons, since a number is tied to its icon by
    // index alone.
    const std::array<std::int32_t, 4> v = {m.getXiangong(), m.getFangyu(), m.getMiss(), m.getBati()};
    for (std::size_t k = 0; k < 4; ++k) stats_[k]->setText(std::to_string(v[k]));
}

// Puts the panel back to its hint and builds the slots anew from the model. It leaves the rest
// button alone, so updateBuzhen hides that before calling.
void NewBuzhen::initRoles() {
    for (TextField* t : {name_, level_, infoPower_, skillName_, skillInfo_, bondName_, bondInfo_}) t->setText("");
    hint_->visible = true;
    if (Node* f = figure_.get()) f->disPose();
    figure_.reset();
    // The slot this points to is removed with the others further down, so it must not be used
    // after this call.
    dragedPartner_ = nullptr;
    SocketData& m = *model();
    refreshStats();
    power_->setText(std::to_string(m.getzhanli()));
    // The working order is taken afresh from the model, so an arrangement that was not saved does
    // not survive this call.
    nowBattleString_ = m.getBattlePartneridString();
    const auto order = partners::ids(nowBattleString_);
    const int n = static_cast<int>(order.size());
    const int cap = m.getMaxpartner();
    count_->setText(std::to_string(n) + "/" + std::to_string(cap));
    chuzhanPartnerArr_.clear();
    otherArr_.clear();
    slotLayer_->removeChildren();
    for (int i = 0; i < kSlots; ++i) {
        ChuzhanPartner* slot = nullptr;
        if (i < n) {
            slot = &slotLayer_->add<ChuzhanPartner>(order[static_cast<std::size_t>(i)], true, i);
            chuzhanPartnerArr_.push_back(slot);
        } else {
            // Places past the deployed partners are open up to the cap and locked beyond it. With
            // 4 deployed and a cap of 6, slots 4 and 5 get "add" and slot 6 gets "6", its own
            // index as text.
            slot = &slotLayer_->add<ChuzhanPartner>(i < cap ? "add" : std::to_string(i), false, i);
            otherArr_.push_back(slot);
        }
        const Point c = slotCorner(i);
        slot->moveTo(c.x, c.y);
    }
}

void NewBuzhen::updateBuzhen() {
    rest_->visible = false;
    initRoles();
}

void NewBuzhen::showPartnerInfo(const Partener& partner) {
    rest_->visible = true;
    const int id = partner.getBasicId();
    static_cast<Image*>(frame_)->setTexture(sharedTexture(partners::tierFrame(id)));
    // The figure's point is 87.5, 155 in the panel, the middle of the enlarged tile across and 10
    // above its lower edge.
    partners::replaceClip(*info_, figure_, partners::roleClip(id, 0.8), 20 + kTile / 2, 30 + kTile - 10);
    Partener p = partner;
    skillName_->setText(p.getPartnerSkillName());
    skillInfo_->setText(p.getPartnerSkillInfo());
    name_->setText(p.getPartnerName());
    bondName_->setText(p.getPartnerYuanName());
    bondInfo_->setText(p.getPartnerYuanInfo());
    // Fitting has to follow setText, as it depends on the text just set. The starting sizes 17 and
    // 16 are the ones the labels were created with.
    partners::fitWidth(*skillInfo_, 17, kInfoTextMin);
    partners::fitWidth(*bondInfo_, 16, kInfoTextMin);
    hint_->visible = false;
    const SocketData& m = *model();
    level_->setText("Lv." + std::to_string(m.getPartnerLv(p.getPartnerid())));
    infoPower_->setText("战力:" + std::to_string(m.getPartnerZhanli(p.getPartnerid())));
}

void NewBuzhen::otherUnChoose() {
    // Open and locked slots are kept in otherArr_ and are not touched here.
    for (ChuzhanPartner* s : chuzhanPartnerArr_) s->backtexture();
}

// Turns a slot's released corner into the index its partner takes in a list of n. At the left edge
// the column is -1, so the + 1 below gives the first place of that row: 0 in the top row, kColumns
// in the next.
int NewBuzhen::dropTarget(double x, double y, int n) {
    // The column is counted from the slot's left edge and raised by one, so a slot released where it was
    // pressed (4 px to the left) lands on its own place; an edge at the far left means the front.
    const int col = x <= kLeft ? -1 : std::min(static_cast<int>((x - kLeft) / kPitchX), kColumns - 1);
    // Above the grid counts as its first row; anything below its last row lies past every partner.
    const int row = std::max(static_cast<int>(std::trunc((y - kTop) / kPitchY)), 0);
    // With n = 3, row 0 and column 0 give 1, and a drop far below is held to 2. The upper limit n
    // - 1 is also the length of the list once the dragged id is taken out, so the result is a
    // valid insert position. For n = 0 the inner max keeps the bounds at 0 and 0, as clamp needs a
    // lower bound no greater than the upper.
    return std::clamp(kColumns * row + col + 1, 0, std::max(n - 1, 0));
}

void NewBuzhen::updateBattleString() {
    ChuzhanPartner* slot = dragedPartner_;
    // Without a remembered slot there is nothing to place.
    if (!slot) return;
    refreshStats();
    auto order = partners::ids(nowBattleString_);
    const int n = static_cast<int>(order.size());
    auto at = std::find(order.begin(), order.end(), slot->myPartnerId());
    // A tap without a drag leaves the order as it was; a drop lands inside the grid.
    if (slot->moved() && at != order.end() && n > 0) {
        const int target = dropTarget(slot->x, slot->y + slot->DownY(), n);
        // The id is copied before the erase, which destroys the element and makes the iterator
        // unusable. Moving the first of A, B, C to target 2 leaves B, C and then appends A.
        const std::string id = *at;
        order.erase(at);
        order.insert(order.begin() + target, id);
        nowBattleString_ = partners::join(order);
    }
    // The last child is drawn on top, so the released slot passes over its neighbours while it
    // glides.
    slotLayer_->setChildIndex(*slot, slotLayer_->numChildren() - 1);
    // Runs after a tap as well, which brings a pressed but unmoved slot back to its corner.
    updateChuzhan();
}

void NewBuzhen::updateChuzhan() {
    const auto order = partners::ids(nowBattleString_);
    for (ChuzhanPartner* s : chuzhanPartnerArr_) {
        const auto at = std::find(order.begin(), order.end(), s->myPartnerId());
        // A slot whose partner is not in the working order stays where it is.
        if (at == order.end()) continue;
        const int pos = static_cast<int>(at - order.begin());
        const Point c = slotCorner(pos);
        s->glideTo(c.x, c.y);
        // The place changes at once, while the glide is still under way, so place() already gives
        // the new index.
        s->setPlace(pos);
    }
}

void NewBuzhen::showXiuxiAll() {
    add<AllXiuxiPartnerShow>();
}

void NewBuzhen::save() {
    const auto order = partners::ids(nowBattleString_);
    std::string positions;
    // The positions are counted from 1 and match the ids one for one: three partners give "1,2,3",
    // with no comma before the first.
    for (std::size_t k = 1; k <= order.size(); ++k) positions += (k > 1 ? "," : "") + std::to_string(k);
    if (GameSocket* socket = GameConst::socket.get())
        socket->send_Action2003(whileAlive([this] { afterSave(); }), nowBattleString_, positions);
}

void NewBuzhen::afterSave() {
    // Only an accepted order replaces the model's deployed list.
    model()->updateChuzhan(nowBattleString_);
    // The screen closes when this second request is answered, so the roster is updated after that
    // reply and not before it.
    if (GameSocket* socket = GameConst::socket.get()) socket->send_Action2000(whileAlive([this] { closeThis(); }));
}

// Leaves without saving. The working order goes with the screen, and the model keeps its own list.
void NewBuzhen::backtomain() {
    closeThis();
}

void NewBuzhen::closeThis() {
    // Both the back button and the reply to a save end here, so the second arrival must do
    // nothing.
    if (closed_) return;
    closed_ = true;
    MainWin* main = GameConst::mainwin.get();
    // The parent is read while this node is still attached, since disPose may cut the link. The
    // cast gives null when the parent is of another type, and then no roster is updated.
    PartnerPanels* roster = dynamic_cast<PartnerPanels*>(parent());
    // The shared background goes back to the frame before this screen is released.
    if (main) main->addBg();
    disPose();
    if (roster) roster->updatePanels();
    GuideSteps::finishAndPlay(kFormationClose);
}

void NewBuzhen::xiuxiPartner() {
    SocketData& m = *model();
    rest_->visible = false;
    ChuzhanPartner* slot = dragedPartner_;
    if (!slot) return;
    // The count comes from the model and not from the working order. With two deployed one may
    // rest, with one left the request is turned down and a notice is shown.
    if (partners::ids(m.getBattlePartneridString()).size() <= 1) {
        if (MainWin* main = GameConst::mainwin.get()) main->showTishi("至少上阵一个伙伴");
        return;
    }
    // The model changes before the request goes out, and the reply leads through updateBuzhen to
    // initRoles, which rebuilds the slots from it.
    m.xiazhenPartner(slot->myPartnerId());
    if (MainPanelHost* mainPanel = GameConst::mainPanel.host()) mainPanel->needReset();
    if (GameSocket* socket = GameConst::socket.get())
        socket->send_Action2001(whileAlive([this] { updateBuzhen(); }), slot->myPartnerId(), false, slot->myBasciId());
}

}  // namespace orl::game
