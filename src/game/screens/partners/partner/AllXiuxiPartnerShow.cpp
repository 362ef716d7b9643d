/*
 * Lists the resting partners in a grid, shows the details of the tapped one and sends it into
 * battle. A tap in the grid reaches showPartnerInfo(), which stores the chosen id and template id
 * and reveals the deploy button; chuzhanPartner() uses those two, changes the player model and
 * sends the action. afterChuzhan() then fills the grid again from the model. The formation screen
 * is updated only when this dialog closes.
 */
#include "screens/partners/partner/AllXiuxiPartnerShow.h"

#include <algorithm>
#include <array>

#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "protocol/socket/GameSocket.h"
#include "screens/partners/PartnerArt.h"
#include "screens/partners/partner/NewBuzhen.h"
#include "screens/partners/partner/PartnerGrid.h"
#include "uicontrol/DialogFrame.h"
#include "uicontrol/MyButton.h"
#include "uicontrol/PartnerBaidi.h"
#include "uicontrol/TextStyle.h"

namespace orl::game {

namespace {
constexpr Rect kFrame{60, 170, 600, 930};
constexpr double kCloseOut = 8;
constexpr Rect kBox{85, 240, 430, 100};
constexpr Point kGridAt{90, 380};
// The deploy button stands between the details box and the frame's inner rim.
constexpr double kFrameRim = 22, kDeployGap = 6, kDeployScale = 0.75;
// Groups from the highest tier down: each holds the template ids from its floor.
constexpr std::array<int, 6> kGroupFloors = {570, 500, 400, 300, 200, 100};
}  // namespace

// Collects the partners whose place is 0, then goes over them once per tier. A template id belongs
// to the group with floor <= id < ceiling, the ceiling being the floor of the group before: 530
// misses the 570 group and lands in the 500 one. Within a group the model's order is kept, and
// template ids below 100 are left out.
std::string AllXiuxiPartnerShow::getXiuxiPartners() {
    const SocketData* m = GameConst::socketData.get();
    if (!m) return "";
    std::vector<std::string> resting;
    for (const auto& id : partners::ids(m->getTotalPartners(0)))
        if (m->getPatenerplace(id) == 0) resting.push_back(id);
    std::vector<std::string> out;
    int ceiling = 1 << 30;
    for (int floor : kGroupFloors) {
        for (const auto& id : resting) {
            const int t = m->getPartnerBasic(id);
            if (t >= floor && t < ceiling) out.push_back(id);
        }
        ceiling = floor;
    }
    return partners::join(out);
}

AllXiuxiPartnerShow::AllXiuxiPartnerShow() {
    name = "AllXiuxiPartnerShow";
    add<PartnerBaidi>(720, 1280, "allblackbg").alpha = 0.75;
    dialog::addPanel(*this, kFrame);
    partners::label(*this, {kFrame.x, kFrame.y + 24, kFrame.w, 40}, "休息中的伙伴",
                    TextStyle(30, 0x5B3620).centred().bold());
    box_ = &add<Node>();
    box_->moveTo(kBox.x, kBox.y);
    box_->add<PartnerBaidi>(kBox.w, kBox.h, "baidi1");
    auto& ground = partners::picture(*box_, "partnermovbg", 8, 8);
    ground.setSize(84, 84);
    // Name, level and power, then two lines for the skill, which is often longer than the box is wide.
    name_ = &partners::label(*box_, {100, 4, 320, 30}, "", TextStyle(24, 0x5B3620).bold());
    level_ = &partners::label(*box_, {100, 33, 320, 24}, "", TextStyle(18, 0x3A2418));
    skill_ = &partners::label(*box_, {100, 57, 322, 40}, "", TextStyle(16, 0x3A2418));
    deploy_ = &add<MyButton>("chuzhanbtn", [this] { chuzhanPartner(); });
    deploy_->name = "AllXiuxiPartnerShow.deploy";
    // The free width is 660 - 22 - 515 - 12 = 111, so a button up to 148 wide gets the full 0.75
    // and a wider one is scaled to fit. Scaling comes before moveTo(), since centring reads the
    // scaled size.
    const double room = kFrame.x + kFrame.w - kFrameRim - (kBox.x + kBox.w) - 2 * kDeployGap;
    deploy_->setScale(std::min(kDeployScale, room / deploy_->width()));
    deploy_->moveTo(kBox.x + kBox.w + kDeployGap + (room - deploy_->width()) / 2,
                    kBox.y + (kBox.h - deploy_->height()) / 2);
    // Hidden until a partner is chosen, as there is nobody to deploy before that.
    deploy_->visible = false;
    add<PartnerBaidi>(PartnerGrid::kWindowW + 20, 710, "baidi").moveTo(kGridAt.x - 10, kGridAt.y - 15);
    grid_ = &add<PartnerGrid>([this](const Partener& p) { showPartnerInfo(p); });
    grid_->moveTo(kGridAt.x, kGridAt.y);
    const auto ids = partners::ids(getXiuxiPartners());
    // Tiles are laid for the opening count only; later refreshes replace the cells and leave the
    // tiles.
    grid_->layTiles(static_cast<int>(ids.size()));
    grid_->setCells(ids);
    close_ = &dialog::addCloseButton(
        *this, [this] { closeThis(); }, "AllXiuxiPartnerShow.close");
    dialog::placeAtCorner(*close_, kFrame, kCloseOut, kCloseOut);
}

const std::string& AllXiuxiPartnerShow::infoName() const {
    return name_->text();
}

// The stored ids are what chuzhanPartner() will deploy, so they must always match the partner on
// display. Level and power come from the player model and read 0 without one.
void AllXiuxiPartnerShow::showPartnerInfo(const Partener& partner) {
    deploy_->visible = true;
    nowChooseId_ = partner.getPartnerid();
    bid_ = partner.getBasicId();
    grid_->markOnly(nowChooseId_);
    const Partener& p = partner;
    TextFormat f = name_->format();
    f.color = Color::rgb(static_cast<std::uint32_t>(partners::pickerColour(bid_)));
    name_->setFormat(f);
    partners::replaceClip(*box_, figure_, partners::roleClip(bid_, 0.8), 50, 90);
    name_->setText(p.getPartnerName());
    const SocketData* m = GameConst::socketData.get();
    level_->setText("Lv." + std::to_string(m ? m->getPartnerLv(nowChooseId_) : 0) +
                    "\t战力:" + std::to_string(m ? m->getPartnerZhanli(nowChooseId_) : 0));
    skill_->setText("技能:" + p.getPartnerSkillInfo());
}

void AllXiuxiPartnerShow::chuzhanPartner() {
    // Hiding the button first stops a second tap from deploying the same partner twice; choosing a
    // partner shows it again.
    deploy_->visible = false;
    SocketData* m = GameConst::socketData.get();
    if (!m || nowChooseId_.empty()) return;
    const auto n = static_cast<std::int32_t>(partners::ids(m->getBattlePartneridString()).size());
    // The limit is checked before the model changes: with 5 in battle and a maximum of 5, only the
    // notice appears.
    if (n >= m->getMaxpartner()) {
        if (MainWin* main = GameConst::mainwin.get()) main->showTishi("上阵人数已满");
        return;
    }
    m->shangzhenPartner(nowChooseId_);
    // The callback captures this dialog, which the player may close before it runs, hence
    // whileAlive.
    if (GameSocket* socket = GameConst::socket.get())
        socket->send_Action2001(whileAlive([this] { afterChuzhan(); }), nowChooseId_, true, bid_);
}

void AllXiuxiPartnerShow::afterChuzhan() {
    if (MainPanelHost* mainPanel = GameConst::mainPanel.host()) mainPanel->needReset();
    grid_->setCells(partners::ids(getXiuxiPartners()));
}

void AllXiuxiPartnerShow::closeThis() {
    // After disPose() no member is used; the formation screen is fetched from GameConst.
    disPose();
    if (NewBuzhen* screen = GameConst::newBuzhenWin.get()) screen->updateBuzhen();
}

}  // namespace orl::game
