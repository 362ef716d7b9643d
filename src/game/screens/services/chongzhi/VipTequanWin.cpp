/*
 * Shows one VIP page at a time and sends the claims for its package and daily box. The constructor
 * builds the fixed nodes once; readState copies the claim state out of the shared model, and draw
 * fills the nodes for page_ from that copy. Turning a page only redraws, while the reply to a
 * claim reads the state again first. Code that changes page_ or the copied state has to call draw
 * afterwards.
 */
#include "screens/services/chongzhi/VipTequanWin.h"

#include <algorithm>
#include <array>

#include "foundation/date/Lookups.h"
#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "foundation/tools/Reach.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "protocol/socket/GameSocket.h"
#include "screens/services/ServiceArt.h"
#include "uicontrol/MyButton.h"
#include "uicontrol/Paging.h"
#include "uicontrol/PartnerBaidi.h"
#include "uicontrol/SharedTextures.h"

namespace orl::game {

using reach::model;

namespace {
// Privilege lines by page, from 0 to 15. The count comes from here and not from the language text,
// so a text with more parts needs a larger number to show them; page 1 has nine lines.
constexpr std::array<int, VipTequanWin::kTopPage + 1> kLines{6, 9, 6, 6, 6, 6, 7, 6, 6, 6, 5, 7, 7, 7, 7, 6};
constexpr int kClaimBox = 1, kClaimPackage = 2;
constexpr Point kTitleAt{190, 4};
constexpr double kTitleW = 200, kTitleH = 56;
constexpr double kLinesLeft = 40, kLinesTop = 70;
constexpr double kLineSize = 24;
constexpr double kPackageTop = 400, kBoxTop = 580;
// The two gift blocks are 440 x 160, centred under the 580-wide privileges.
constexpr double kBlockW = 440, kBlockH = 160, kBlockLeft = (580 - kBlockW) / 2;
constexpr double kBlockTextLeft = 120, kBlockTextW = 310;
constexpr double kButtonScale = 0.8, kButtonRight = 12, kButtonTop = 100;
constexpr double kPictureScale = 1.5;
constexpr Point kArrowLeft{-26, 330}, kArrowRight{548, 330};
constexpr double kArrowScale = 0.6;

int vipLevel() {
    SocketData* data = model();
    return data ? data->getViplv() : 0;
}
}  // namespace

// The clamp keeps the index inside the table for a page outside 0 to 15.
int VipTequanWin::textNum(int page) {
    return kLines[static_cast<std::size_t>(std::clamp(page, 0, kTopPage))];
}

std::string VipTequanWin::packagePicture(int page) {
    if (page <= 3) return "1632";
    if (page <= 7) return "1633";
    if (page <= 11) return "1634";
    return "1635";
}

// Page 5 gives 1705, and pages 12 to 15 share 1712.
std::string VipTequanWin::boxPicture(int page) {
    return page >= 12 ? "1712" : std::to_string(1700 + page);
}

VipTequanWin::VipTequanWin() {
    name = "VipTequanWin";
    // A level outside the table opens on the nearest page.
    page_ = std::clamp(vipLevel(), 0, kTopPage);
    add<PartnerBaidi>(580, 380, "toumingdi");
    auto& ribbon = add<Image>(sharedTexture("red"));
    ribbon.setSize(kTitleW, kTitleH);
    ribbon.moveTo(kTitleAt.x, kTitleAt.y);
    TextFormat tf = services::format(32, 0xFFF3B0, TextFormat::Align::Center, true);
    tf.valign = TextFormat::VAlign::Center;
    tf.wrap = false;
    pageTitle_ = &services::label(*this, {kTitleAt.x, kTitleAt.y, kTitleW, kTitleH - 6}, "", tf);
    // The lines are rebuilt with each draw; a node of their own keeps that from disturbing the
    // order of the window's other children.
    linesNode_ = &add<Node>();
    // makeBlock fills in the button pointer through its reference parameter, so the buttons can be
    // named and drawn only after these two calls.
    package_ = makeBlock(kPackageTop, packageButton_, whileAlive([this] { claimPackage(); }));
    box_ = makeBlock(kBoxTop, boxButton_, whileAlive([this] { claimBox(); }));
    packageButton_->name = "packageButton";
    boxButton_->name = "boxButton";
    package_.base->name = "packageBlock";
    box_.base->name = "boxBlock";
    // draw reads the copied claim state, so the copy has to be taken first.
    readState();
    draw();
    auto& next = add<MyButton>("leftbtnnormal", whileAlive([this] { nextPage(); }));
    next.name = "vipNext";
    next.setScale(kArrowScale);
    next.setScaleWhenDown(0.95);
    next.moveTo(kArrowRight.x, kArrowRight.y);
    auto& previous = add<MyButton>("leftbtnnormal", whileAlive([this] { previousPage(); }));
    previous.name = "vipPrevious";
    // The same picture serves both arrows. A negative scaleX mirrors it to the left of its origin,
    // so the node is moved right by the drawn width to bring its left edge back to kArrowLeft.x.
    previous.scaleX = -kArrowScale;
    previous.scaleY = kArrowScale;
    previous.setScaleWhenDown(0.95);
    previous.moveTo(kArrowLeft.x + previous.image().drawWidth() * kArrowScale, kArrowLeft.y);
}

// Adds the nodes of one gift block to the window itself, not to the base. Hiding the base
// therefore leaves the picture, texts and button showing, and draw has to handle each of them.
VipTequanWin::Block VipTequanWin::makeBlock(double top, MyButton*& button, std::function<void()> onClaim) {
    Block b;
    b.base = &add<PartnerBaidi>(kBlockW, kBlockH, "toumingdi");
    b.base->moveTo(kBlockLeft, top);
    b.picture = &add<Image>();
    b.picture->smooth = false;
    b.picture->moveTo(kBlockLeft + 10, top + 20);
    TextFormat tf = services::format(36, 0x8A3A12);
    tf.bold = true;
    tf.wrap = false;
    b.title = &services::label(*this, {kBlockLeft + kBlockTextLeft, top + 4, kBlockTextW, 44}, "", tf);
    b.contents = &services::label(*this, {kBlockLeft + kBlockTextLeft, top + 48, kBlockTextW, 50}, "",
                                  services::format(20, 0x4A3020));
    button = &add<MyButton>("lingqu", std::move(onClaim));
    button->setScale(kButtonScale);
    // Placed by its right edge, which lands 12 px inside the block: 70 + 440 - 12 = 498, less the
    // scaled width of the button.
    button->moveTo(kBlockLeft + kBlockW - kButtonRight - button->image().drawWidth() * kButtonScale, top + kButtonTop);
    return b;
}

void VipTequanWin::readState() {
    SocketData* data = model();
    // Without a model the last copy stays; at first that is an empty package list and a box that
    // is not open.
    if (!data) return;
    packages_ = data->getLiangquVipPackage();
    boxFlag_ = data->getTodayVipBox();
}

bool VipTequanWin::packageClaimed() const {
    // Page 3 looks for the code vip3 in the copied list.
    return services::hasCode(packages_, "vip" + std::to_string(page_));
}

void VipTequanWin::draw() {
    pageTitle_->setText("VIP" + std::to_string(page_));
    // The fields are disposed of before their pointers are dropped, so lines_ holds only the
    // fields of the page now shown.
    for (auto* l : lines_) l->disPose();
    lines_.clear();
    const auto parts = text::split(GetLanguageText::gettext("VANTREL_KVRP_VIP_" + std::to_string(page_)), "#");
    TextFormat lf = services::format(kLineSize, 0xFFFEF1);
    lf.wrap = false;
    for (int i = 0; i < textNum(page_); ++i) {
        auto& line = linesNode_->add<TextField>(520, kLinePitch, text::at(parts, static_cast<std::size_t>(i)), lf);
        // The ninth line, the last on the longest page, starts at 70 + 37 * 8 = 366, above the
        // package block at 400.
        line.moveTo(kLinesLeft, kLinesTop + kLinePitch * i);
        line.touchable = false;
        lines_.push_back(&line);
    }
    const bool gifts = page_ > 0;
    for (Block* b : {&package_, &box_}) {
        // A page without gifts shows no empty bases for them either.
        b->base->visible = gifts;
        b->picture->visible = gifts;
        if (!gifts) {
            b->title->setText("");
            b->contents->setText("");
        }
    }
    packageButton_->visible = gifts;
    // Hidden by default and shown again below only when the page is the player's own level.
    boxButton_->visible = false;
    // Page 0 has no gifts; its blocks were hidden and their texts emptied above, so nothing from
    // the page shown before remains.
    if (!gifts) return;
    const std::string n = std::to_string(page_);
    package_.picture->setTexture(sharedTexture(packagePicture(page_)));
    // One image serves every page, so its size is taken from the new texture before the scale is
    // set.
    package_.picture->readjustSize();
    package_.picture->setScale(kPictureScale);
    box_.picture->setTexture(sharedTexture(boxPicture(page_)));
    box_.picture->readjustSize();
    box_.picture->setScale(kPictureScale);
    package_.title->setText("VIP" + n + "礼包");
    box_.title->setText("VIP" + n + "每日宝箱");
    package_.contents->setText(GetLanguageText::gettext("VANTREL_KVRP_VIPPACKAGE_" + n));
    box_.contents->setText(GetLanguageText::gettext("VANTREL_KVRP_VIPGOODS_" + n));
    const bool taken = packageClaimed();
    packageButton_->upState(taken ? "yilingqu" : "lingqu");
    // Only a package already taken locks the button. On a page above the player's level it still
    // answers, and claimPackage shows the notice.
    packageButton_->touchable = !taken;
    if (page_ == vipLevel()) {
        boxButton_->visible = true;
        boxButton_->upState(boxOpen() ? "lingqu" : "yilingqu");
        boxButton_->touchable = boxOpen();
    }
}

void VipTequanWin::nextPage() {
    const int next = turnPage(page_, 1, 0, kTopPage, false);
    // At either end turnPage gives back the same page, and the lines are not rebuilt for nothing.
    if (next == page_) return;
    page_ = next;
    draw();
}

void VipTequanWin::previousPage() {
    const int previous = turnPage(page_, -1, 0, kTopPage, false);
    if (previous == page_) return;
    page_ = previous;
    draw();
}

void VipTequanWin::claimPackage() {
    // Any page up to the player's level will do: level 5 may claim the package of page 3 but not
    // that of page 6.
    if (vipLevel() < page_) {
        if (MainWin* main = GameConst::mainwin.get()) main->showTishi("VIP等级不足，不能领取");
        return;
    }
    if (GameSocket* s = GameConst::socket.get())
        s->send_Action9102_lingqu(whileAlive([this] { claimed(); }), kClaimPackage, std::to_string(page_));
}

void VipTequanWin::claimBox() {
    // The box needs the exact level, unlike the package. The level is read again at the press
    // because it may have changed since the button was drawn.
    if (vipLevel() != page_) {
        if (MainWin* main = GameConst::mainwin.get()) main->showTishi("只可领取对应VIP等级的宝箱");
        return;
    }
    // The box's flag changes only with the reply, so a refused claim shows nothing claimed.
    if (GameSocket* s = GameConst::socket.get())
        s->send_Action9102_lingqu(whileAlive([this] { claimed(); }), kClaimBox, std::to_string(page_));
}

// Both claims end here. The state is read before the redraw so that the buttons show the result,
// and the reward window opens only when the model lists goods.
void VipTequanWin::claimed() {
    readState();
    draw();
    SocketData* data = model();
    if (data && !data->getVipGoods().empty()) services::showGoods(data->getVipGoods(), data->getVipNum());
}

}  // namespace orl::game
