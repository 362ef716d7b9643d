/*
 * The tab starts empty and asks the server for the guild's data; the reply builds all nodes once
 * and then fills them from the guild record. Taps open popups whose callbacks come back here and
 * renew only the part that changed: the guard, the contribution or the notice. These callbacks are
 * wrapped so that they are tied to the tab's life. The function buttons below run on their own and
 * lead to other screens through the main window.
 */
#include "screens/guild/Mygonghui.h"

#include <fmt/format.h>

#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "foundation/tools/GameSound.h"
#include "protocol/socket/GameSocket.h"
#include "screens/guild/ChooseRoleDialog.h"
#include "screens/guild/GuildArt.h"
#include "screens/guild/GuildDialogs.h"
#include "screens/guild/Hongbao.h"
#include "uicontrol/MyButton.h"
#include "uicontrol/YaosaiLogo.h"

namespace orl::game {

namespace {
constexpr Rect kInfo{10, 10, 240, 474};
constexpr Rect kGuard{40, 64, 180, 180};
constexpr double kClipScale = 1.3;
constexpr Rect kNoticeArea{260, 10, 450, 320};
constexpr Rect kNotice{265, 70, 440, 240};
constexpr Rect kPacketArea{260, 340, 450, 144};
constexpr Rect kPacketButton{270, 347, 120, 130};
constexpr int kFunctions = 8, kPerRow = 4;
constexpr Point kFirstFunction{22, 500};
constexpr double kFunctionPitchX = 172, kFunctionPitchY = 176;
constexpr int kPacketLines = 3;
}  // namespace

// The button shrinks step by step while it is pressed and does its work on release. The touch
// handler only switches shrinking_, and the frame handler does the movement.
FunctionBtn::FunctionBtn(int type) : btnType_(type) {
    name = fmt::format("FunctionBtn.{}", type);
    // Types 0 to 7 become the logo numbers 201 to 208.
    logo_ = &add<YaosaiLogo>(201 + type);
    // The size as built is kept, because the release must restore it exactly, however many steps
    // the press has taken.
    builtW_ = logo_->width();
    builtH_ = logo_->height();
    listen(touch(), [this](TouchEvent& e) {
        if (e.phase == TouchEvent::Phase::Began) {
            if (GameSound* sound = GameConst::gameSound.get()) sound->playEffect("buttondown");
            shrinking_ = true;
        } else if (e.phase == TouchEvent::Phase::Ended) {
            shrinking_ = false;
            logo_->setWidth(builtW_);
            logo_->setHeight(builtH_);
            logo_->moveTo(0, 0);
            run();
        }
    });
    everyFrame([this] {
        if (!shrinking_) return;
        logo_->setWidth(logo_->width() - kShrinkStep);
        logo_->setHeight(logo_->height() - kShrinkStep);
        // Half a step of movement for each full step of size keeps the logo's centre in place.
        logo_->x += kShrinkStep / 2;
        logo_->y += kShrinkStep / 2;
        // Tested after the step, so the final width lies just under the limit and not on it.
        if (logo_->width() < builtW_ - kShrinkLimit) shrinking_ = false;
    });
}

// Only the types 0 and 1 load a screen, and both need the main window.
void FunctionBtn::run() {
    MainWin* main = GameConst::mainwin.get();
    if (!main) return;
    if (btnType_ == 0) main->LoadingGonghuishopAssets();
    if (btnType_ == 1) main->LoadingShenshouAssets();
}

// Nothing is drawn before the reply arrives, and without a socket the tab stays empty. Until then
// the node pointers are null, which is why the update methods test them.
Mygonghui::Mygonghui(Node& adds, std::function<void()> fun) : BasicPanel(adds), setTitleFun_(std::move(fun)) {
    name = "Mygonghui";
    if (GameSocket* socket = GameConst::socket.get()) socket->send_Action2103(whileAlive([this] { build(); }));
}

void Mygonghui::build() {
    // A second reply must not add all nodes again.
    if (built_) return;
    built_ = true;
    // Info column: the guard, the player's place and the donation.
    guild::frame(*this, "baidi", kInfo);
    guild::picture(*this, "shouwei", kInfo.x + 16, kInfo.y + 8);
    auto& guardBg = guild::frame(*this, "jbg", kGuard);
    // frame() turns touches off, but this one is the portrait's tap target. The guard, the rim and
    // the pen above it take no touches and so leave them to it.
    guardBg.touchable = true;
    guardBg.name = "Mygonghui.guard";
    listen(guardBg.touch(), [this](TouchEvent& e) {
        if (e.phase != TouchEvent::Phase::Ended) return;
        // The chosen id goes straight to updateChuzhan(), which swaps the clip without another
        // request from here.
        popup<ChooseRoleDialog>(whileAlive([this](int bid) { updateChuzhan(bid); }));
    });
    guard_ = &add<Node>();
    guard_->touchable = false;
    // The guard stands at the frame's horizontal middle, 20 above its bottom: 130, 224.
    guard_->moveTo(kGuard.x + kGuard.w / 2, kGuard.y + kGuard.h - 20);
    auto& rim = guild::frame(*this, "toubg", kGuard);
    rim.touchable = false;
    guild::picture(*this, "pen_role", kGuard.x + kGuard.w - 40, kGuard.y + kGuard.h - 40);
    // The rows are inset by 16 on both sides, so they start at 26 and are 208 wide.
    const double rowX = kInfo.x + 16, rowW = kInfo.w - 32;
    guild::frame(*this, "bardi", Rect{rowX, 256, rowW, 40});
    position_ = &guild::label(*this, Rect{rowX, 256, rowW, 40}, "", 24, guild::kCream, TextFormat::Align::Center, true);
    guild::frame(*this, "bardi", Rect{rowX, 304, rowW, 40});
    guild::picture(*this, "power", rowX + 4, 302).setSize(44, 44);
    power_ = &guild::label(*this, Rect{rowX + 54, 304, rowW - 60, 40}, "", 22, guild::kWhite);
    guild::frame(*this, "bardi", Rect{rowX, 352, rowW, 40});
    guild::picture(*this, "gongxian", rowX + 4, 350).setSize(44, 44);
    bonus_ = &guild::label(*this, Rect{rowX + 54, 352, rowW - 60, 40}, "", 22, guild::kWhite);
    // The caption is empty because the button's face is made of two pictures in the overlay below.
    auto& give = guild::captionButton(
        *this, "fangbtnup", "", [this] { donate(); }, Rect{rowX, 404, rowW, 66});
    give.name = "Mygonghui.donate";
    Node& giveFace = guild::overlayOf(give);
    guild::picture(giveFace, "gongxian", 26, 9).setSize(48, 48);
    guild::picture(giveFace, "juanxian", 84, 10);

    // The notice.
    guild::frame(*this, "baidi", kNoticeArea);
    guild::frame(*this, "baidi2", Rect{kNoticeArea.x + 8, kNoticeArea.y + 8, kNoticeArea.w - 80, 46});
    guild::label(*this, Rect{kNoticeArea.x + 8, kNoticeArea.y + 8, kNoticeArea.w - 80, 46}, "公告", 28, guild::kBrown,
                 TextFormat::Align::Center, true);
    TextFormat nf = guild::format(24, guild::kInk);
    // Turns the single centred line of format() into a wrapped text that starts at the top.
    nf.valign = TextFormat::VAlign::Top;
    nf.wrap = true;
    notice_ = &add<TextField>(kNotice.w, kNotice.h, "", nf);
    notice_->moveTo(kNotice.x, kNotice.y);
    notice_->touchable = false;
    // The button is built for everyone; setDate() decides by position whether it shows.
    edit_ = &guild::captionButton(
        *this, "easybtn", "", [this] { popup<GonghuiEditDialog>(whileAlive([this] { afterGonggaoChange(); })); },
        Rect{kNoticeArea.x + kNoticeArea.w - 62, kNoticeArea.y + 6, 50, 50});
    edit_->name = "Mygonghui.edit";
    guild::picture(guild::overlayOf(*edit_), "pen_btn", 4, 4);

    // Red packets.
    guild::frame(*this, "baidi", kPacketArea);
    auto& packets = guild::captionButton(
        *this, "easybtnup", "", [this] { popup<HongbaoDialog>(); }, kPacketButton);
    packets.name = "Mygonghui.hongbao";
    auto& packetImage = guild::picture(guild::overlayOf(packets), "hongbao", 0, 0);
    packetImage.moveTo((kPacketButton.w - packetImage.drawWidth()) / 2,
                       (kPacketButton.h - packetImage.drawHeight()) / 2);
    // The lines lie 42 apart, at 354, 396 and 438, and the last ends at 474, inside the area's
    // bottom of 484.
    for (int i = 0; i < kPacketLines; ++i)
        add<HongbaoMes>(20 + i, fmt::format("名字{}的玩家", i))
            .moveTo(kPacketButton.x + 136, kPacketArea.y + 14 + 42 * i);

    for (int i = 0; i < kFunctions; ++i) {
        auto& f = add<FunctionBtn>(i);
        // Four in a row: button 5 is in column 1 and row 1, at 22 + 172 = 194 and 500 + 176 = 676.
        f.moveTo(kFirstFunction.x + kFunctionPitchX * (i % kPerRow),
                 kFirstFunction.y + kFunctionPitchY * (i / kPerRow));
        functions_[static_cast<std::size_t>(i)] = &f;
    }
    // Must come last, since it writes into the nodes made above.
    setDate();
}

// Uses the text nodes without testing them, so build() must have made them. The title callback
// runs first, before the record is read.
void Mygonghui::setDate() {
    if (setTitleFun_) setTitleFun_();
    const MyGonghuiData& g = guild::myGuild();
    updateChuzhan(g.UserRole);
    // Any letter but A, B and C reads as a plain member.
    position_->setText(guild::GuildPosition::name(g.UserPosition, "成员"));
    power_->setText(std::to_string(g.UserZL));
    bonus_->setText(std::to_string(g.UserBonus));
    // Only the letters A and B show the edit button.
    edit_->visible = guild::GuildPosition::leads(g.UserPosition);
    notice_->setText(g.Notice);
}

void Mygonghui::donate() {
    // A Useroffer of 1 means that a donation is still open today; any other value gives the
    // message instead of the popup.
    if (guild::myGuild().Useroffer == 1) {
        popup<JuanxianDialog>(whileAlive([this] { afterjuanxian(); }));
        return;
    }
    if (MainWin* main = GameConst::mainwin.get()) main->showTishi("今日已捐献");
}

// Runs after the donation popup has closed, and rereads the guild record rather than adding up an
// amount here.
void Mygonghui::afterjuanxian() {
    if (bonus_) bonus_->setText(std::to_string(guild::myGuild().UserBonus));
}

// The text comes from the guild record, not from the editor, which is closed by then.
void Mygonghui::afterGonggaoChange() {
    if (notice_) notice_->setText(guild::myGuild().Notice);
}

// The id is remembered even before the guard's node exists; only the drawing waits for it. An id
// of 0 or less clears the portrait.
void Mygonghui::updateChuzhan(int bid) {
    guardShown_ = bid;
    if (guard_) guild::showRoleClip(*guard_, bid, kClipScale);
}

// This and the next two readers need a built tab, as their nodes are null before the reply.
// editShown() and guardClip() can be asked earlier and then give false and null.
const std::string& Mygonghui::positionText() const {
    return position_->text();
}
const std::string& Mygonghui::bonusText() const {
    return bonus_->text();
}
const std::string& Mygonghui::noticeText() const {
    return notice_->text();
}
bool Mygonghui::editShown() const {
    return edit_ && edit_->visible;
}
Node* Mygonghui::guardClip() const {
    return guard_ && guard_->numChildren() > 0 ? guard_->childAt(0) : nullptr;
}

}  // namespace orl::game
