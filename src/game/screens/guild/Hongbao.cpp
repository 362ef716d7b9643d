/*
 * A dialog fills a clipped, draggable list with packets, and a tap on a receivable packet goes
 * through its callback to openPacket(), which puts a packet window over the dialog. The send
 * button opens the same window class in its other mode. The dialog keeps the shown window by a
 * handle, since that window releases itself through its own close button.
 */
#include "screens/guild/Hongbao.h"

#include <fmt/format.h>

#include <cmath>

#include "foundation/tools/GameConst.h"
#include "foundation/tools/GameSound.h"
#include "uicontrol/DialogFrame.h"
#include "uicontrol/MyButton.h"
#include "uicontrol/PartnerBaidi.h"

namespace orl::game {

namespace {
constexpr Rect kBox{25, 150, 670, 1000};
constexpr Rect kListWindow{20, 80, 630, 630};
// A packet is 290 by 120, so this pitch leaves 20 between columns and 10 between rows.
constexpr double kPitchX = 310, kPitchY = 130;
constexpr double kMesSize = 20;

void buttonSound() {
    if (GameSound* sound = GameConst::gameSound.get()) sound->playEffect("buttondown");
}
}  // namespace

// Each part has a fixed width instead of a measured one, so lines below each other keep their
// columns: the parts start at 0, 70, 190 and 234.
HongbaoMes::HongbaoMes(int sendday, const std::string& senderName) {
    name = "HongbaoMes";
    double left = 0;
    const struct {
        std::string text;
        std::uint32_t colour;
        double width;
    } parts[] = {{fmt::format("{}天前", sendday), guild::kBrown, 70},
                 {senderName, guild::kInk, 120},
                 {"发了", guild::kBrown, 44},
                 {"红包", guild::kRed, 50}};
    for (const auto& p : parts) {
        parts_.push_back(&guild::label(*this, Rect{left, 0, p.width, 36}, p.text, kMesSize, p.colour));
        left += p.width;
    }
    touchable = false;
}

// Joins the parts in drawing order without spaces, so day 20 and sender X read "20天前X发了红包".
std::string HongbaoMes::lineText() const {
    std::string out;
    for (auto* p : parts_) out += p->text();
    return out;
}

// Type 1 is a packet still to be received, drawn in bold cream; any other type reads as already
// received.
Hongbao::Hongbao(int hid, const std::string& sname, int type, std::function<void(int, const std::string&)> clieckFun)
    : hongbaoid_(hid), sendName_(sname), lingquType_(type) {
    name = fmt::format("Hongbao.{}", hid);
    add<PartnerBaidi>(kW, kH, "easybtnup");
    auto& img = guild::picture(*this, "hongbao", 16, 0);
    img.setScale(1.2 * 0.8);
    img.y = (kH - img.drawHeight() * img.scaleY) / 2;
    guild::label(*this, Rect{110, 16, 170, 40}, sname, 24, guild::kWhite, TextFormat::Align::Center, true);
    guild::label(*this, Rect{110, 62, 170, 40}, type == 1 ? "领取红包" : "已领取", 24,
                 type == 1 ? guild::kCream : 0xdde6ee, TextFormat::Align::Center, type == 1);
    // Such a packet gets no touch listener, so clieckFun is not kept for it.
    if (type != 1) return;
    listen(touch(), [this, fn = std::move(clieckFun)](TouchEvent& e) {
        if (e.phase == TouchEvent::Phase::Began) beganY_ = e.global.y;
        if (e.phase != TouchEvent::Phase::Ended) return;
        buttonSound();
        // The packet lies on a list that is dragged by the same touches, so only a release close
        // to the start height counts as a tap. Starting at 400, a release at 409 opens the packet
        // and one at 410 does not. Sideways movement is not compared.
        if (std::abs(e.global.y - beganY_) < guild::kTapSlop && fn) fn(hongbaoid_, sendName_);
    });
}

// The meaning of lingquname depends on the mode: when sending it is the amount shown as the cost,
// when receiving it is the sender's name that goes into the title. The text of the other role
// stays empty.
HongbaoWin::HongbaoWin(bool isSend, const std::string& lingquname, int hid)
    : issend_(isSend), lingquName_(lingquname), hongbaoid_(hid) {
    name = "HongbaoWin";
    // The window is added to a HongbaoDialog, which is already moved up by the overlay's offset,
    // so it needs no offset of its own.
    dialog::addDim(*this, guild::kDimAlpha);
    auto& bg = guild::picture(*this, "hongbaobg", 0, 0);
    bg.moveTo((guild::kScreenW - bg.drawWidth()) / 2, 260);
    const double left = bg.x, w = bg.drawWidth();
    auto& closeBtn = add<MyButton>("hongbaoClose", [this] { disPose(); });
    closeBtn.name = "HongbaoWin.close";
    closeBtn.moveTo(left + w - closeBtn.width() - 6, bg.y + 6);
    name_ = &guild::label(*this, Rect{left, bg.y + 90, w, 50}, issend_ ? "" : lingquName_ + "的红包", 32, guild::kCream,
                          TextFormat::Align::Center, true);
    info_ = &guild::picture(*this, "hongbaosendimg", 0, bg.y + 160);
    info_->x = (guild::kScreenW - info_->width()) / 2;
    // The picture exists in both modes and is only hidden when receiving.
    info_->visible = issend_;
    cost_ = &guild::label(*this, Rect{left, bg.y + 300, w, 50}, issend_ ? lingquName_ : "", 34, guild::kCream,
                          TextFormat::Align::Center, true);
    auto& open = add<MyButton>("hongbaobtn", [] {});
    open.name = "HongbaoWin.open";
    open.moveTo((guild::kScreenW - open.width()) / 2, bg.y + 400);
    TextFormat f = guild::format(36, guild::kRed, true, TextFormat::Align::Center);
    // The label is a child of the button and takes its size, so it follows the button when that is
    // scaled.
    open_ = &open.add<TextField>(open.width(), open.height(), issend_ ? "发红包" : "拆红包", f);
    open_->touchable = false;
}

const std::string& HongbaoWin::nameText() const {
    return name_->text();
}
const std::string& HongbaoWin::costText() const {
    return cost_->text();
}
const std::string& HongbaoWin::openLabel() const {
    return open_->text();
}
bool HongbaoWin::infoShown() const {
    return info_->visible;
}

HongbaoDialog::HongbaoDialog() {
    name = "HongbaoDialog";
    Node& body = dialog(kBox, "红包");
    guild::frame(body, "kuangbg", Rect{kListWindow.x - 6, kListWindow.y - 6, kListWindow.w + 12, kListWindow.h + 12});
    auto& window = body.add<Node>();
    window.moveTo(kListWindow.x, kListWindow.y);
    // Cuts off the rows that the drag moves past the window's edges.
    window.setClipRect(Rect{0, 0, kListWindow.w, kListWindow.h});
    list_ = &window.add<Node>();
    list_->name = "HongbaoDialog.list";
    // A backing five rows high, 130 * 5 = 650, that also covers the gaps between packets. It is 20
    // higher than the 630 window, so the list can be dragged. It goes in first and so lies below
    // the packets.
    list_->add<ColorRect>(kListWindow.w, kPitchY * (kPackets / 2), Color::rgb(0, 0));
    for (int i = 0; i < kPackets; ++i) {
        // The type is i % 2, so the packets with odd ids can be received and the even ones cannot.
        auto& p = list_->add<Hongbao>(i, fmt::format("哈哈{}呵呵", i), i % 2,
                                      whileAlive([this](int hid, const std::string& s) { openPacket(hid, s); }));
        // Two columns, filled row by row: packet 5 is in column 1 and row 2, at 320, 270.
        p.moveTo(10 + kPitchX * (i % 2), 10 + kPitchY * (i / 2));
        packets_.push_back(&p);
    }
    // The height is read from the list at each bound, so it follows the list's content.
    drag_ = guild::verticalDrag(*this, *list_, kListWindow.h, [this] { return list_->height(); });

    // The sample totals and the send button.
    const double bottom = kListWindow.y + kListWindow.h + 24;
    guild::frame(body, "baidi", Rect{20, bottom, kBox.w - 40, 230});
    guild::label(body, Rect{40, bottom + 16, 140, 40}, "累计充值", 24, guild::kBrown, TextFormat::Align::Left, true);
    guild::picture(body, "diamond", 180, bottom + 14).setSize(40, 40);
    guild::label(body, Rect{226, bottom + 16, 180, 40}, "9999999", 24, guild::kInk);
    guild::label(body, Rect{40, bottom + 70, 140, 40}, "可发红包", 24, guild::kBrown, TextFormat::Align::Left, true);
    guild::picture(body, "fahongbao", 180, bottom + 68).setSize(40, 40);
    guild::label(body, Rect{226, bottom + 70, 180, 40}, "9999999", 24, guild::kInk);
    guild::label(body, Rect{40, bottom + 130, 380, 40}, "发红包后，累计清0", 22, guild::kRed);
    auto& send = guild::captionButton(
        body, "fangbtnup", "", [this] { win_ = add<HongbaoWin>(true, "999999").handle<Node>(); },
        Rect{440, bottom + 20, 180, 190});
    send.name = "HongbaoDialog.send";
    // The button is stretched to 180 by 190; the overlay lets its picture and text be placed in
    // those pixels.
    Node& inner = guild::overlayOf(send);
    auto& img = guild::picture(inner, "hongbao", 0, 14);
    img.x = (180 - img.drawWidth()) / 2;
    guild::label(inner, Rect{0, 130, 180, 44}, "发红包", 28, guild::kWhite, TextFormat::Align::Center, true).filters = {
        Filter::dropShadow(Color::rgb(guild::kInk), 1, 1, 0, 1.5)};
}

// The new window becomes a child of the dialog and is drawn above it. win_ then follows this
// window and no longer the one before.
void HongbaoDialog::openPacket(int hid, const std::string& sender) {
    win_ = add<HongbaoWin>(false, sender, hid).handle<Node>();
}

// dynamic_cast hands a null handle on as null, so a caller has to test the result.
HongbaoWin* HongbaoDialog::shownWin() const {
    return dynamic_cast<HongbaoWin*>(win_.get());
}

}  // namespace orl::game
