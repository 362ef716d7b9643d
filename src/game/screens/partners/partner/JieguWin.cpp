/*
 * Fills a grid with the partners whose place in the model is 0, keeps a selection that is toggled
 * through addJieGupartner, and sends that selection off as two parallel lists. The flow runs from
 * jiegupartner, through a confirmation where needed, to sendJiegu, and the reply text goes to
 * jieguResult. That method either announces the gain and closes the gaps in the grid, or asks for
 * the data again and rebuilds. The order of cells_ decides the grid positions and the glide
 * targets, and its size decides the scroll height. Leaving goes through backTomain, which returns
 * the shared background first.
 */
#include "screens/partners/partner/JieguWin.h"

#include <algorithm>

#include "foundation/date/Lookups.h"
#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "foundation/tools/Reach.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "protocol/socket/GameSocket.h"
#include "screens/partners/PartnerArt.h"
#include "screens/partners/partner/BuzhenPartnerBg.h"
#include "screens/partners/partner/PartnerPanels.h"
#include "screens/partners/partner/XiuxiPartner.h"
#include "uicontrol/Backdrops.h"
#include "uicontrol/DialogFrame.h"
#include "uicontrol/DragList.h"
#include "uicontrol/Infobgs.h"
#include "uicontrol/JieguSureWin.h"
#include "uicontrol/PartnerBaidi.h"
#include "uicontrol/SharedTextures.h"
#include "uicontrol/TextStyle.h"
#include "uicontrol/UIButton.h"

namespace orl::game {

namespace {
constexpr Rect kBand{10, 24, 500, 80};
constexpr Point kBackAt{540, 28};
constexpr double kBackIconScale = 1.4;
constexpr double kCountsY = 116;
constexpr Point kInfoAt{50, 160};
constexpr double kInfoTile = 105;
constexpr double kNameBandY = 13;  // the info backdrop's dark band
constexpr Rect kGridFrame{45, 318, 629, 880};
constexpr Point kWindowAt{50, 328};
constexpr int kBackSkin = 2, kDismissSkin = 5;
// The dismiss button's left edge in the info panel: the skill line stops short of it.
constexpr double kDismissX = 452, kInfoTextX = 135, kInfoTextGap = 8;

using reach::model;
}  // namespace

// Keeps the ids in the order in which the model lists them. Without a model the result is an empty
// string.
std::string JieguWin::getXiuxiPartners() {
    const SocketData* m = model();
    if (!m) return "";
    std::vector<std::string> out;
    for (const auto& id : partners::ids(m->getTotalPartners(0)))
        if (m->getPatenerplace(id) == 0) out.push_back(id);
    return partners::join(out);
}

JieguWin::JieguWin() {
    name = "JieguWin";
    GameConst::jieguwin = handle<JieguWin>();
    // The shared background is borrowed at index 0, beneath all that is added later, and
    // backTomain hands it back.
    if (Node* bg = GameConst::publicBg.get())
        adopt(*bg, 0);
    else  // no shared background yet: the dusk picture keeps the screen beneath hidden
        add<Image>(sharedTexture("bg_dusk")).setSize(720, 1280);
    dialog::addDim(*this, 0.35 * PartnerBaidi::kPlainDim, dialog::DimTouches::Pass);
    auto& band = partners::picture(*this, "bgjianbian", kBand.x, kBand.y);
    band.setSize(kBand.w, kBand.h);
    TextFormat bandText = TextStyle(28, 0xFFF3D0).centred().bold();
    bandText.valign = TextFormat::VAlign::Center;
    partners::label(*this, kBand, "解雇可获得英雄石和经验", bandText);
    back_ = &add<UIButton>(
        kBackSkin, [this] { backTomain(); },
        [] {
            auto icon = std::make_unique<Image>(sharedTexture("backimg"));
            icon->setScale(kBackIconScale);
            return icon;
        }());
    back_->name = "JieguWin.back";
    back_->moveTo(kBackAt.x, kBackAt.y);

    SocketData* m = model();
    partners::picture(*this, "allnum", 40, kCountsY - 8, 0.8);
    partners::label(*this, {84, kCountsY, 200, 32},
                    m ? std::to_string(partners::ids(m->getBattlePartneridString()).size()) + "/" +
                            std::to_string(m->getMaxpartner())
                      : "",
                    TextStyle(24, 0xFFFFFF).bold());
    partners::picture(*this, "power", 330, kCountsY - 8, 0.8);
    partners::label(*this, {374, kCountsY, 250, 32}, m ? std::to_string(m->getzhanli()) : "",
                    TextStyle(24, 0xFFE680).bold());

    info_ = &add<Node>();
    info_->moveTo(kInfoAt.x, kInfoAt.y);
    info_->add<Infobg>();
    auto& tile = partners::picture(*info_, "partnermovbg", 12, 16);
    tile.setSize(kInfoTile, kInfoTile);
    frame_ = &partners::picture(*info_, "kuang_hui", 12, 16);
    static_cast<Image*>(frame_)->setSize(kInfoTile, kInfoTile);
    TextFormat nameFormat = TextStyle(26, 0xFFF3D0).bold();
    nameFormat.valign = TextFormat::VAlign::Center;
    name_ = &partners::label(*info_, {135, kNameBandY, 300, Infobgs::kHeight}, "", nameFormat);
    skillLabel_ = &partners::label(*info_, {135, 50, 80, 30}, GetLanguageText::gettext("VANTREL_KVRP_CODE_14"),
                                   TextStyle(22, 0x5B3620).bold());
    skillName_ = &partners::label(*info_, {220, 50, 220, 30}, "", TextStyle(22, 0x8A4A12).bold());
    // The width comes to 452 - 8 - 135 = 309, so a wrapped line ends 8 before the dismiss button.
    skillInfo_ = &partners::label(*info_, {kInfoTextX, 80, kDismissX - kInfoTextGap - kInfoTextX, 54}, "",
                                  TextStyle(18, 0x3A2418));
    // Before a pick the panel says what it is for, in place of an empty bar and tile.
    TextFormat hintTitle = nameFormat;
    hintTitle.size = 24;
    hint_ = &info_->add<Node>();
    // The hint lies over the panel, so it must not take touches meant for what is under it.
    hint_->touchable = false;
    partners::label(*hint_, {kInfoTextX, kNameBandY, 330, Infobgs::kHeight}, "选择要解雇的伙伴", hintTitle);
    partners::label(*hint_, {kInfoTextX, 56, 460, 60}, "点击下方休息中的伙伴选中或放回，一次最多10个。",
                    TextStyle(19, 0x5B3620).bold());
    TextFormat mark = TextStyle(60, 0xC9A77A).centred().bold();
    mark.valign = TextFormat::VAlign::Center;
    partners::label(*hint_, {12, 16, kInfoTile, kInfoTile}, "?", mark);
    dismiss_ = &info_->add<UIButton>(
        kDismissSkin, [this] { jiegupartner(); }, std::make_unique<Image>(sharedTexture("jieguimg")));
    dismiss_->name = "JieguWin.dismiss";
    dismiss_->moveTo(kDismissX, 48);
    // Has to come after the labels, the frame, the hint and the dismiss button are created, since
    // it switches the visibility of them all.
    hideInfo();

    add<BuzhenPartnerBg>(kGridFrame.w, kGridFrame.h).moveTo(kGridFrame.x, kGridFrame.y);
    window_ = &add<Node>();
    window_->name = "JieguWin.grid";
    window_->moveTo(kWindowAt.x, kWindowAt.y);
    window_->setClipRect(Rect{0, 0, kWindowW, kWindowH});
    window_->add<ColorRect>(kWindowW, kWindowH, Color::rgb(0, 0));
    content_ = &window_->add<Node>();
    // The content scrolls whenever it is taller than its window.
    drag_ = std::make_unique<DragList>(
        *this, *window_, *content_,
        DragList::Options{.bound = DragList::between([this] { return kWindowH - contentHeight(); }, 0),
                          .canDrag = [this](const TouchEvent&) { return contentHeight() > kWindowH; }});
    rebuildGrid();
    if (MainWin* main = GameConst::mainwin.get()) main->closeBottomBtn();
}

void JieguWin::hideInfo() {
    for (Node* n : {static_cast<Node*>(frame_), static_cast<Node*>(skillLabel_), static_cast<Node*>(skillName_),
                    static_cast<Node*>(skillInfo_), static_cast<Node*>(name_), static_cast<Node*>(dismiss_)})
        n->visible = false;
    // The figure is held by a handle that is empty until a partner has been shown, hence the
    // separate test.
    if (Node* f = figure_.get()) f->visible = false;
    hint_->visible = true;
}

bool JieguWin::infoShown() const {
    // The dismiss button can stand for the whole panel because hideInfo and showPartnerInfo switch
    // it together with the other parts.
    return dismiss_->visible;
}

double JieguWin::offset() const {
    return content_->y;
}

// Rounds up to whole rows: 11 cells give (11 + 4) / 5 = 3 rows and a height of 375, and no cells
// give 0. Six rows are 750 and fit the 860 window, while a seventh makes 875, so dragging becomes
// possible from 31 cells on.
double JieguWin::contentHeight() const {
    const int rows = (static_cast<int>(cells_.size()) + kColumns - 1) / kColumns;
    return rows * kPitchY;
}

void JieguWin::scrollTo(double y) {
    drag_->scrollTo(y);
}

void JieguWin::rebuildGrid() {
    // The children and the pointers to them go together, so cells_ keeps no pointer to a removed
    // cell.
    content_->removeChildren();
    cells_.clear();
    for (const auto& id : partners::ids(getXiuxiPartners())) {
        auto& cell = content_->add<XiuxiPartner>(id);
        // The index is read before the cell is pushed, so it is the cell's own. The seventh cell
        // has i = 6 and lands in column 1 of row 1, at 128, 125.
        const int i = static_cast<int>(cells_.size());
        cell.moveTo((i % kColumns) * kPitchX, (i / kColumns) * kPitchY);
        cells_.push_back(&cell);
    }
    // The new content may be shorter than the old, so a kept scroll offset could leave the window
    // showing nothing.
    content_->y = 0;
}

bool JieguWin::havePartner(const std::string& partnerId) const {
    return std::any_of(selection_.begin(), selection_.end(), [&](auto& p) { return p.first == partnerId; });
}

// Works as a toggle: an id already in the selection is taken out, another is appended with its
// template id as a number. kMaxSelected is not tested here, so a caller that adds has to look at
// getNowAdd first.
void JieguWin::addJieGupartner(const std::string& partnerId, const std::string& templateId) {
    auto at = std::find_if(selection_.begin(), selection_.end(), [&](auto& p) { return p.first == partnerId; });
    if (at != selection_.end())
        selection_.erase(at);
    else
        selection_.emplace_back(partnerId, text::toInt(templateId));
}

void JieguWin::showPartnerInfo(const Partener& partner) {
    const Partener& p = partner;
    const int id = p.getBasicId();
    static_cast<Image*>(frame_)->setTexture(sharedTexture(partners::tierFrame(id)));
    // The figure's point is 64.5, 113 in the panel, the middle of the tile across and 8 above its
    // lower edge.
    partners::replaceClip(*info_, figure_, partners::roleClip(GameConst::demoRole(id), 0.8), 12 + kInfoTile / 2,
                          16 + kInfoTile - 8);
    skillName_->setText(p.getPartnerSkillName());
    skillInfo_->setText(p.getPartnerSkillInfo());
    name_->setText(p.getPartnerName());
    for (Node* n : {static_cast<Node*>(frame_), static_cast<Node*>(skillLabel_), static_cast<Node*>(skillName_),
                    static_cast<Node*>(skillInfo_), static_cast<Node*>(name_), static_cast<Node*>(dismiss_)})
        n->visible = true;
    hint_->visible = false;
}

// Sends each cell to the corner that belongs to its present index in cells_, so the cells behind a
// removed one move up. The row is an integer division made before the cast, as dividing doubles
// would give fractional rows.
void JieguWin::updateXiuxi() {
    for (std::size_t i = 0; i < cells_.size(); ++i)
        cells_[i]->glideTo(static_cast<double>(i % kColumns) * kPitchX, static_cast<double>(i / kColumns) * kPitchY);
}

void JieguWin::jiegupartner() {
    // An empty selection has nothing to send.
    if (selection_.empty()) return;
    // A single template id of 400 or more is enough to ask first. A selection of 215 and 399 is
    // sent at once, one of 215 and 400 is not.
    const bool precious =
        std::any_of(selection_.begin(), selection_.end(), [](auto& p) { return p.second >= kConfirmFrom; });
    if (!precious) {
        sendJiegu();
        return;
    }
    // The selection is not captured here. sendJiegu reads selection_ when it runs.
    add<JieguSureWin>("解雇伙伴中有紫色品质及以上的伙伴，是否解雇？", whileAlive([this] { sendJiegu(); }));
}

void JieguWin::sendJiegu() {
    // Both lists are filled in the same loop, so the template at a position belongs to the id at
    // that position.
    std::vector<std::string> ids, templates;
    for (const auto& [id, t] : selection_) {
        ids.push_back(id);
        templates.push_back(std::to_string(t));
    }
    // The model is told before the server answers, and jieguResult relies on this when it asks the
    // model which cells have lost their partner.
    if (SocketData* m = model()) m->jieguPartner(partners::join(ids));
    if (GameSocket* socket = GameConst::socket.get())
        socket->send_Action2002(whileAlive([this](const std::string& s) { jieguResult(s); }), partners::join(ids),
                                partners::join(templates));
}

void JieguWin::jieguResult(const std::string& stones) {
    hideInfo();
    selection_.clear();
    // The remembered cell may be one of those disposed below, so the pointer is dropped first.
    last_ = nullptr;
    MainWin* main = GameConst::mainwin.get();
    const auto refreshRoster = [main] {
        if (PartnerPanels* roster = GameConst::partnerPanels.get()) roster->updatePanels();
        if (main) main->closeBottomBtn();
    };
    // A success carries at least two fields. "3,1" passes, while an empty text or a lone "3" takes
    // the refusal path.
    const auto parts = text::split(stones, ",");
    if (stones.empty() || parts.size() < 2) {
        // A refusal: no gain to announce; the roster as the server keeps it.
        if (GameSocket* socket = GameConst::socket.get())
            socket->send_Action2000(whileAlive([this, refreshRoster] {
                // The rebuild waits for this reply, so the grid is filled from the model as it
                // stands after the request and not from the state left by sendJiegu.
                rebuildGrid();
                refreshRoster();
            }));
        return;
    }
    const int hero = text::toInt(parts[0]), flash = text::toInt(parts[1]);
    std::string notice = "获得";
    if (hero > 0) notice += "英雄石" + std::to_string(hero) + "个";
    // The comma is written when both amounts are positive: "3,1" names both kinds of stone with a
    // comma between, "0,2" names just the second.
    if (hero > 0 && flash > 0) notice += ",";
    if (flash > 0) notice += "闪金英雄石" + std::to_string(flash) + "个";
    if (main) main->showTishi(notice);
    refreshRoster();
    const SocketData* m = model();
    std::vector<XiuxiPartner*> kept;
    for (XiuxiPartner* c : cells_) {
        // A template id of 0 marks a partner the model no longer has. Without a model no cell is
        // removed.
        if (m && m->getPartnerBasic(c->getPartnerid()) == 0)
            c->disPose();
        else
            kept.push_back(c);
    }
    // The disposed cells have to leave cells_ before the loops below call through its pointers.
    // The kept ones hold their order, so they close up without changing places among themselves.
    cells_ = std::move(kept);
    for (XiuxiPartner* c : cells_) c->backtexture();
    content_->y = 0;
    updateXiuxi();
}

void JieguWin::backTomain() {
    // A second press while the screen is going away must not dispose it again or return the
    // background twice.
    if (closed_) return;
    closed_ = true;
    MainWin* main = GameConst::mainwin.get();
    PartnerPanels* roster = GameConst::partnerPanels.get();
    // The background is a child of this screen by now, so it has to move out before disPose, or it
    // would go down with the screen.
    if (main) main->addBg();
    disPose();
    if (roster) roster->updatePanels();
    if (main) main->showBottomBtn();
}

}  // namespace orl::game
