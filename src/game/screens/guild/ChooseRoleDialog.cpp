/*
 * Lets the player pick one of the deployed partners as the guild's guard. The constructor asks the
 * server for data and the reply calls build, which lays out the info card, an empty clip holder
 * and a scrolling grid of cells. A tap on a cell runs showPartnerInfo, which remembers the
 * partner's id and reveals the deploy button; deploy sends that id. The answer closes the dialog
 * and hands the stored guard to the callback given at construction.
 */
#include "screens/guild/ChooseRoleDialog.h"

#include <fmt/format.h>

#include <algorithm>

#include "foundation/date/GameVocabulary.h"
#include "foundation/date/Partener.h"
#include "foundation/date/SocketData.h"
#include "foundation/tools/DialogFactories.h"
#include "foundation/tools/GameConst.h"
#include "foundation/tools/SharedCells.h"
#include "platform/core/Text.h"
#include "platform/display/QuadBatch.h"
#include "protocol/socket/GameSocket.h"
#include "uicontrol/DragList.h"
#include "uicontrol/MyButton.h"
#include "uicontrol/SharedTextures.h"

namespace orl::game {

namespace {
constexpr Rect kBox{10, 90, 700, 1100};
constexpr Rect kGridWindow{80, 410, 540, 675};  // nine rows
constexpr Rect kInfo{30, 62, 640, 330};
constexpr Rect kPortrait{50, 78, 200, 240};
constexpr double kInfoClipScale = 0.8 * 1.6;
constexpr std::uint32_t kGoldName = 0xD9A300;
constexpr double kNoteH = 40, kNoteGap = 24;
constexpr std::uint32_t kNoteColour = 0xd8c08a;
constexpr const char* kChoosePrompt = "从下方的出战伙伴中选择一名作为公会守卫。";
constexpr const char* kOnlyDeployed = "只有出战的伙伴可以成为守卫";
constexpr const char* kNoPartners = "阵容中还没有出战的伙伴";

}  // namespace

std::uint32_t ChooseRoleDialog::tierColour(int templateId) {
    // Ids below the white tier read white, ids past the gold one gold.
    const int tier = PartnerTier::of(templateId);
    if (tier <= PartnerTier::kWhite) return GameColor::BAI;
    if (tier == PartnerTier::kGreen) return GameColor::LV;
    if (tier == PartnerTier::kBlue) return GameColor::LAN;
    if (tier == PartnerTier::kPurple) return GameColor::ZI;
    return kGoldName;
}

// The destructor is defined here because destroying the unique_ptr in drag_ needs the complete
// DragList type, whose header is included above.
ChooseRoleDialog::~ChooseRoleDialog() = default;

// The layout waits for the reply. Without a socket no request goes out and build is not called
// from here.
ChooseRoleDialog::ChooseRoleDialog(std::function<void(int)> fun) : GuildPopup(1), changeCallBack_(std::move(fun)) {
    name = "ChooseRoleDialog";
    if (GameSocket* socket = GameConst::socket.get()) socket->send_Action2000(whileAlive([this] { build(); }));
}

void ChooseRoleDialog::build() {
    // A second reply would otherwise add every widget again.
    if (built_) return;
    built_ = true;
    SocketData* m = guild::model();
    // A comma-separated list of partner ids; without a model it is empty and the grid shows its
    // note alone.
    myXiuxis_ = m ? m->getBattlePartneridString() : std::string();
    Node& body = dialog(kBox, "选择守卫");
    guild::frame(body, "baidi", kInfo);
    guild::frame(body, "partnermovbg", kPortrait);
    clip_ = &body.add<Node>();
    clip_->touchable = false;
    // The holder's origin is the point where the figure is placed: the portrait's middle, 50 + 200
    // / 2 = 150, and 30 above its lower edge, 78 + 240 - 30 = 288.
    clip_->moveTo(kPortrait.x + kPortrait.w / 2, kPortrait.y + kPortrait.h - 30);
    name_ = &guild::label(body, Rect{280, 84, 360, 44}, "", 30, GameColor::BAI, TextFormat::Align::Left, true);
    level_ = &guild::label(body, Rect{280, 132, 360, 36}, "", 24, guild::kInk);
    TextFormat sf = guild::format(22, guild::kBrown);
    sf.valign = TextFormat::VAlign::Top;
    sf.wrap = true;
    skill_ = &body.add<TextField>(360, 110, "", sf);
    skill_->moveTo(280, 176);
    skill_->touchable = false;
    deploy_ = &guild::captionButton(
        body, "chuzhanbtn", "", [this] { deploy(); }, Rect{440, 300, 0, 0});
    deploy_->name = "ChooseRoleDialog.deploy";
    // Hidden because nowChooseId_ is still empty; showPartnerInfo reveals it.
    deploy_->visible = false;
    // Until a partner is chosen the card says what to do.
    skill_->setText(kChoosePrompt);

    guild::frame(body, "kuangbg", Rect{kGridWindow.x - 14, kGridWindow.y - 8, kGridWindow.w + 28, kGridWindow.h + 12});
    auto& window = body.add<Node>();
    window.moveTo(kGridWindow.x, kGridWindow.y);
    window.setClipRect(Rect{0, 0, kGridWindow.w, kGridWindow.h});
    grid_ = &window.add<Node>();
    grid_->name = "ChooseRoleDialog.grid";
    // An unseen rectangle as large as the window, so a touch between cells or below a short grid
    // still lands on the grid.
    grid_->add<ColorRect>(kGridWindow.w, kGridWindow.h, Color::rgb(0, 0));
    // Past nine rows the grid follows the finger, down to its last row.
    drag_ = std::make_unique<DragList>(*this, *grid_, *grid_,
                                       DragList::Options{.bound = DragList::between(
                                                             [this] {
                                                                 const int n = static_cast<int>(partnerArr_.size());
                                                                 return -kPitch * ((n - kWindowCells) / kColumns + 1);
                                                             },
                                                             0),
                                                         .canDrag = [this](const TouchEvent&) {
                                                             return static_cast<int>(partnerArr_.size()) > kWindowCells;
                                                         }});
    // No backdrops or cells are made for an empty formation; the note goes at the top of the grid.
    if (myXiuxis_.empty()) {
        noteUnder(0);
        return;
    }
    // The cells' backdrops lie behind all cells, drawn as one batch.
    const TextureRegion tile = sharedTexture("partnermovbg");
    auto& backdrops = grid_->add<QuadBatch>(tile.texture);
    backdrops.name = "ChooseRoleDialog.backdrops";
    backdrops.touchable = false;
    // Counts the cells placed, not the pieces of the text, so an empty piece leaves no hole:
    // "12,,15" fills places 0 and 1.
    int i = 0;
    for (const std::string& id : text::split(myXiuxis_, ",")) {
        if (id.empty()) continue;
        const Point place{(i % kColumns) * kPitch, (i / kColumns) * kPitch};
        if (tile) backdrops.addQuad(tile, Rect{place.x, place.y, kPitch, kPitch});
        if (!DialogFactories::makeSmallPartner) break;
        auto& cell =
            grid_->addChild(DialogFactories::makeSmallPartner(id, [this](const Partener& p) { showPartnerInfo(p); }));
        cell.moveTo(place.x, place.y);
        partnerArr_.push_back(&cell);
        ++i;
    }
    noteUnder(i);
}

// A line under the last row says where the partners come from, so a short
// formation does not read as a list that failed to load.
void ChooseRoleDialog::noteUnder(int cells) {
    // Rounds up: a single cell already takes a row, kColumns cells still take one, and kColumns +
    // 1 take two. With no cells the note sits kNoteGap below the grid's top.
    const int rows = (cells + kColumns - 1) / kColumns;
    auto& note = guild::label(*grid_, Rect{0, rows * kPitch + kNoteGap, kGridWindow.w, kNoteH},
                              cells == 0 ? kNoPartners : kOnlyDeployed, 24, kNoteColour, TextFormat::Align::Center);
    note.name = "ChooseRoleDialog.note";
}

// Runs from a cell's tap. Both ids are stored first because the steps below and deploy work from
// them.
void ChooseRoleDialog::showPartnerInfo(const Partener& partner) {
    deploy_->visible = true;
    nowChooseId_ = partner.getPartnerid();
    bid_ = partner.getBasicId();
    // The tapped cell is skipped and the others get backtexture(). The cast is needed because
    // partnerArr_ holds plain nodes; a node of another type is passed over.
    for (Node* node : partnerArr_)
        if (auto* c = dynamic_cast<PartnerCell*>(node); c && c->getPartnerid() != nowChooseId_) c->backtexture();
    // The current format is copied and just its colour replaced, which keeps the size and weight
    // set in build.
    name_->setFormat([&] {
        TextFormat f = name_->format();
        f.color = Color::rgb(tierColour(bid_));
        return f;
    }());
    guild::showRoleClip(*clip_, bid_, kInfoClipScale);
    // Name and skill are read from a Partener made from the id, while level and strength come from
    // the model and show as 0 without one.
    const Partener p(nowChooseId_);
    SocketData* m = guild::model();
    name_->setText(p.getPartnerName());
    level_->setText(fmt::format("Lv.{}\t战力:{}", m ? m->getPartnerLv(nowChooseId_) : 0,
                                m ? m->getPartnerZhanli(nowChooseId_) : 0));
    skill_->setText("技能:" + p.getPartnerSkillInfo());
}

// Nothing is sent without a socket or a chosen partner, and the dialog then stays as it is.
void ChooseRoleDialog::deploy() {
    GameSocket* socket = GameConst::socket.get();
    if (!socket || nowChooseId_.empty()) return;
    // Hidden while the answer is awaited, so a second tap on it doesn't send the request twice.
    deploy_->visible = false;
    socket->send_Action2103_changeRole(whileAlive([this] {
                                           // The guard the server keeps, also when it refused the change.
                                           const int stored = guild::myGuild().UserRole;
                                           // The guard and the callback are taken into locals
                                           // before close, so the call after it needs nothing from
                                           // the closed dialog. Closing first also means the
                                           // callback runs with the dialog already dismissed.
                                           auto fn = changeCallBack_;
                                           close();
                                           if (fn) fn(stored);
                                       }),
                                       nowChooseId_);
}

// Null before build has made the holder, and also while no partner's figure is in it.
Node* ChooseRoleDialog::shownClip() const {
    return clip_ && clip_->numChildren() > 0 ? clip_->childAt(0) : nullptr;
}

}  // namespace orl::game
