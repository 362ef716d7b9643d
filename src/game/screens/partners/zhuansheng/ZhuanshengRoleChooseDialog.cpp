/*
 * Lets the player pick one resting partner and hands it to a callback. The contents are built at
 * once or, if asked for, after a server reply has come in. A tap in the grid stores the partner,
 * fills the strip above and reveals the confirm button; confirming closes the dialog and then
 * reports the choice. Closing it any other way reports nothing.
 */
#include "screens/partners/zhuansheng/ZhuanshengRoleChooseDialog.h"

#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "protocol/socket/GameSocket.h"
#include "screens/partners/PartnerArt.h"
#include "screens/partners/partner/PartnerGrid.h"
#include "uicontrol/DialogFrame.h"
#include "uicontrol/MyButton.h"
#include "uicontrol/PartnerBaidi.h"
#include "uicontrol/TextStyle.h"

namespace orl::game {

namespace {
constexpr Rect kFrame{0, 0, 700, 1100};
constexpr double kCloseOut = 4;
constexpr Rect kStrip{40, 80, 620, 130};
constexpr Point kGridAt{80, 250};
}  // namespace

// Keeps the partners whose place is 0 and joins their ids into one string, which build splits
// again. Without player data the result is empty.
std::string ZhuanshengRoleChooseDialog::getXiuxiPartners() {
    const SocketData* m = GameConst::socketData.get();
    if (!m) return "";
    std::vector<std::string> out;
    for (const auto& id : partners::ids(m->getTotalPartners(0)))
        if (m->getPatenerplace(id) == 0) out.push_back(id);
    return partners::join(out);
}

ZhuanshengRoleChooseDialog::ZhuanshengRoleChooseDialog(std::function<void(const Partener&)> callback,
                                                       const std::string& exceptId, bool need2000)
    : callback_(std::move(callback)), exceptId_(exceptId) {
    name = "ZhuanshengRoleChooseDialog";
    // build shifts the dim back by this same offset so that it starts at the screen's origin;
    // change both together.
    moveTo(kAt.x, kAt.y);
    // Without a socket no reply could arrive, so the dialog is built at once even when a request
    // was wanted.
    GameSocket* socket = GameConst::socket.get();
    if (need2000 && socket)
        socket->send_Action2000(whileAlive([this] { build(); }));
    else
        build();
}

void ZhuanshengRoleChooseDialog::build() {
    // The grid doubles as the sign that building is done, so a second call does not add everything
    // twice.
    if (grid_) return;
    // The dim comes with the close button: a list whose reply is lost must not
    // leave the screen beneath covered with no way out.
    dialog::addDim(*this, PartnerBaidi::kPlainDim, dialog::DimTouches::Pass).moveTo(-kAt.x, -kAt.y);
    dialog::addPanel(*this, kFrame);
    partners::label(*this, {0, 24, kFrame.w, 40}, "选择伙伴", TextStyle(30, 0x5B3620).centred().bold());
    strip_ = &add<Node>();
    strip_->moveTo(kStrip.x, kStrip.y);
    strip_->add<PartnerBaidi>(kStrip.w, kStrip.h, "baidi1");
    auto& tile = partners::picture(*strip_, "partnermovbg", 12, 12);
    tile.setSize(106, 106);
    // Name, level and power, then two lines for the skill, all clear of the confirm button.
    name_ = &partners::label(*strip_, {132, 8, 330, 34}, "", TextStyle(28, 0x5B3620).bold());
    level_ = &partners::label(*strip_, {132, 44, 330, 28}, "", TextStyle(20, 0x3A2418));
    skill_ = &partners::label(*strip_, {132, 74, 340, 46}, "", TextStyle(17, 0x3A2418));
    confirm_ = &add<MyButton>("surebtn", [this] { confirm(); });
    confirm_->name = "ZhuanshengRoleChooseDialog.confirm";
    // Placed from the button's own size: its right edge is at 650, 10 inside the strip, and its
    // middle at y = 145.
    confirm_->moveTo(kStrip.x + kStrip.w - confirm_->width() - 10, kStrip.y + (kStrip.h - confirm_->height()) / 2);
    // Hidden until a partner is tapped, as there is nothing to confirm before that.
    confirm_->visible = false;
    // The backing is 20 larger than the grid window and starts 10 earlier, leaving a margin of 10
    // on each side.
    add<PartnerBaidi>(PartnerGrid::kWindowW + 20, PartnerGrid::kWindowH + 20, "baidi")
        .moveTo(kGridAt.x - 10, kGridAt.y - 10);
    grid_ = &add<PartnerGrid>([this](const Partener& p) { showPartnerInfo(p); });
    grid_->moveTo(kGridAt.x, kGridAt.y);
    std::vector<std::string> ids;
    // The excepted partner is left out before the tiles are counted, so tiles and cells agree in
    // number.
    for (const auto& id : partners::ids(getXiuxiPartners()))
        if (id != exceptId_) ids.push_back(id);
    grid_->layTiles(static_cast<int>(ids.size()));
    grid_->setCells(ids);
    close_ = &dialog::addCloseButton(
        *this, [this] { disPose(); }, "ZhuanshengRoleChooseDialog.close");
    dialog::placeAtCorner(*close_, kFrame, kCloseOut, kCloseOut);
}

void ZhuanshengRoleChooseDialog::showPartnerInfo(const Partener& partner) {
    confirm_->visible = true;
    // A later tap simply replaces the choice; only the last one is reported.
    chosen_ = partner;
    grid_->markOnly(partner.getPartnerid());
    const Partener& p = partner;
    const int id = p.getBasicId();
    // Starting from the current format changes the colour alone and keeps size and weight.
    TextFormat f = name_->format();
    f.color = Color::rgb(static_cast<std::uint32_t>(partners::pickerColour(id)));
    name_->setFormat(f);
    // x = 65 is the middle of the tile, which starts at 12 and is 106 wide; y = 112 is 6 above its
    // bottom edge.
    partners::replaceClip(*strip_, figure_, partners::roleClip(id, 0.8), 65, 112);
    name_->setText(p.getPartnerName());
    const SocketData* m = GameConst::socketData.get();
    level_->setText("Lv." + std::to_string(m ? m->getPartnerLv(p.getPartnerid()) : 0) +
                    "\t战力:" + std::to_string(m ? m->getPartnerZhanli(p.getPartnerid()) : 0));
    skill_->setText("技能:" + p.getPartnerSkillInfo());
}

void ZhuanshengRoleChooseDialog::confirm() {
    // Hidden first so that a second press cannot report the choice again.
    confirm_->visible = false;
    if (!chosen_) return;
    // The choice and the callback are copied to locals because disPose may end this object, and
    // its members must not be read afterwards.
    const Partener chosen = *chosen_;
    auto callback = callback_;
    disPose();
    // Called last, so the receiver can open another screen with this dialog already closed.
    if (callback) callback(chosen);
}

}  // namespace orl::game
