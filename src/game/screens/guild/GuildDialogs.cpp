/*
 * Both dialogs collect one choice from the player, send it through the game socket and wait for
 * the reply. The reply closes the popup first and then runs the callback given at construction, so
 * the owner refreshes its texts with the popup already gone. A sent_ flag in each limits a popup
 * to one request.
 */
#include "screens/guild/GuildDialogs.h"

#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "platform/display/TextInput.h"
#include "protocol/socket/GameSocket.h"
#include "uicontrol/MyButton.h"
#include "uicontrol/PartnerBaidi.h"

namespace orl::game {

namespace {
// Two buttons of 220 with a gap of 40 take 480 of the 560, so the first starts at 40 and the
// second at 300.
constexpr Rect kDonateBox{80, 420, 560, 420};
constexpr Rect kEditBox{20, 360, 680, 560};
constexpr double kGiveW = 220, kGiveH = 260;
constexpr double kInputLeft = 40;

// Without a main window the message is dropped.
void notice(const char* text) {
    if (MainWin* main = GameConst::mainwin.get()) main->showTishi(text);
}
}  // namespace

JuanxianDialog::JuanxianDialog(std::function<void()> fun) : fun_(std::move(fun)) {
    name = "JuanxianDialog";
    Node& body = dialog(kDonateBox, "捐献");
    struct Choice {
        const char* kind;
        const char* lettering;
        const char* goods;
        const char* count;
        const char* buttonName;
    };
    // The kind is both the value that goes to the server and the one that give() tests: "1" is
    // wood, "2" is diamonds.
    const Choice choices[] = {{"1", "mucaij", "1618", "x100", "JuanxianDialog.wood"},
                              {"2", "zuanshij", "diamond", "x10", "JuanxianDialog.diamond"}};
    double left = (kDonateBox.w - 2 * kGiveW - 40) / 2;
    for (const Choice& c : choices) {
        // The lambda keeps only the pointer to kind. It points to a string literal, so it stays
        // valid after choices is gone.
        auto& b = guild::captionButton(
            body, "juanbaoshi", "", [this, kind = c.kind] { give(kind); }, Rect{left, 90, kGiveW, kGiveH});
        b.name = c.buttonName;
        Node& inner = guild::overlayOf(b);
        auto& lettering = guild::picture(inner, c.lettering, 0, 20);
        lettering.x = (kGiveW - lettering.drawWidth()) / 2;
        auto& goods = guild::picture(inner, c.goods, 0, 90);
        goods.setSize(80, 80);
        goods.x = (kGiveW - 80) / 2;
        guild::label(inner, Rect{0, 184, kGiveW, 40}, c.count, 30, guild::kWhite, TextFormat::Align::Center, true)
            .filters = {Filter::dropShadow(Color::rgb(guild::kInk), 2, 2, 0, 2)};
        left += kGiveW + 40;
    }
}

// The stock is compared before anything is sent, and a refusal leaves sent_ clear, so the player
// can still pick the other kind. Exactly 100 wood or 10 diamonds is enough.
void JuanxianDialog::give(const char* kind) {
    if (sent_) return;
    const bool wood = std::string(kind) == "1";
    if (wood && guild::myGuild().wood < kWood) return notice("木材不足");
    SocketData* m = guild::model();
    // A missing player model counts as too few diamonds.
    if (!wood && (!m || m->getPlayerZuanshi() < kDiamonds)) return notice("钻石不足");
    GameSocket* socket = GameConst::socket.get();
    if (!socket) return;
    // Set before the send, so that a second tap while the reply is pending sends nothing.
    sent_ = true;
    socket->send_Action2103_juanXian(whileAlive([this] {
                                         // fun_ belongs to the popup that close() releases, so it
                                         // is copied to a local before that and only the copy is
                                         // called.
                                         auto fn = fun_;
                                         close();
                                         if (fn) fn();
                                     }),
                                     kind);
}

GonghuiEditDialog::GonghuiEditDialog(std::function<void()> fun) : fun_(std::move(fun)) {
    name = "GonghuiEditDialog";
    Node& body = dialog(kEditBox, "公告设置");
    guild::frame(body, "baidi", Rect{20, 70, kEditBox.w - 40, 330});
    guild::frame(body, "baidi2", Rect{40, 80, kEditBox.w - 80, 46});
    guild::label(body, Rect{40, 80, kEditBox.w - 80, 46}, "公会公告", 26, guild::kBrown, TextFormat::Align::Center,
                 true);
    // The background reaches 6 px past the input on the left and right, and 20 px above and below
    // it.
    guild::frame(body, "inputbg", Rect{kInputLeft - 6, 140, kEditBox.w - 2 * kInputLeft + 12, 240});
    TextFormat f = guild::format(24, guild::kInk);
    // format() gives a single centred line, so a text of several lines has to start at the top and
    // wrap.
    f.valign = TextFormat::VAlign::Top;
    f.wrap = true;
    input_ = &body.add<TextInput>(kEditBox.w - 2 * kInputLeft, 200, f, true);
    input_->name = "GonghuiEditDialog.input";
    input_->moveTo(kInputLeft, 160);
    // The editor opens with the current notice, so a confirm without typing sends the same text
    // again.
    input_->setText(guild::myGuild().Notice);
    auto& ok = guild::captionButton(
        body, "fangbtnup", "确定", [this] { confirm(); }, Rect{(kEditBox.w - 200) / 2, 430, 200, 80});
    ok.name = "GonghuiEditDialog.confirm";
}

void GonghuiEditDialog::confirm() {
    GameSocket* socket = GameConst::socket.get();
    // Without a socket sent_ stays clear, so a later tap can try again.
    if (sent_ || !socket) return;
    sent_ = true;
    // The notice goes as typed: line breaks kept, an empty one too.
    socket->send_Action2103_gonggao(whileAlive([this] {
                                        auto fn = fun_;
                                        close();
                                        if (fn) fn();
                                    }),
                                    input_->text());
}

}  // namespace orl::game
