/*
 * Draws the guild list with its create area and runs the creation dialog. The panel copies the
 * model's guild records once and turns each into a GonghuiBanner row in a clipped, draggable list.
 * Without a guild it builds from the records the model already holds; with one it first requests
 * them and builds on the reply. Creation runs from createTouched() through CreateDialog::create()
 * and the server's reply back to createSuccess(), which hands over to GonghuiMain. Callbacks that
 * use the panel or the dialog are wrapped in whileAlive, because a reply can come after either is
 * gone.
 */
#include "screens/guild/NoGonghuiPanel.h"

#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "platform/core/Text.h"
#include "platform/display/TextInput.h"
#include "protocol/socket/GameSocket.h"
#include "screens/guild/GonghuiMain.h"
#include "screens/guild/GonghuiNumber.h"
#include "uicontrol/MyButton.h"
#include "uicontrol/PartnerBaidi.h"

namespace orl::game {

namespace {
// Header and row cells share these columns, so the two arrays and kHeaders must stay in the same
// order; a moved column shifts both its title and its cells.
constexpr std::array<double, 5> kColumnX = {16, 120, 300, 380, 540};
constexpr std::array<double, 5> kColumnW = {100, 180, 76, 160, 90};
constexpr std::array<const char*, 5> kHeaders = {"排名", "公会名称", "等级", "公会会长", "公会人数"};
// 48 + 698 + 8 = 754: the create area starts 8 below the list window and follows it if either
// height changes.
constexpr double kCreateTop = NoGonghuiPanel::kHeader + NoGonghuiPanel::kWindow + 8;
constexpr Rect kCreateBox{40, 440, 640, 420};
// Measured with text::gbLength, where a Chinese character counts 2, so 12 allows the six
// characters the notice speaks of.
constexpr std::size_t kMaxNameBytes = 12;
constexpr int kCreateDiamonds = 100;

void notice(const char* text) {
    if (MainWin* main = GameConst::mainwin.get()) main->showTishi(text);
}

TextFormat inputFormat() {
    TextFormat f = guild::format(24, guild::kInk);
    f.wrap = false;
    return f;
}
}  // namespace

// Keeps its own copy of the record, so the row does not depend on the vector it was built from.
// The order of texts must match kHeaders; the last cell sets Guildrole against the cap for the
// guild's level.
GonghuiBanner::GonghuiBanner(const GonghuiLiebiaoData& record, bool hasGuild) : record_(record) {
    name = "GonghuiBanner";
    add<PartnerBaidi>(720, kH, "baidi2");
    const std::string texts[5] = {
        std::to_string(record.GuildScore), record.GName, std::to_string(record.LV), record.ownerName,
        std::to_string(record.Guildrole) + "/" + std::to_string(guild::GuildMemberCap(record.LV))};
    for (std::size_t c = 0; c < 5; ++c)
        columns_[c] = &guild::label(*this, Rect{kColumnX[c], 0, kColumnW[c], kH}, texts[c], 22, guild::kInk);
    // A player with a guild gets no apply button, so apply_ stays null and users of applyButton()
    // have to check for that.
    if (hasGuild) return;
    const std::string id = std::to_string(record.GuildId);
    // The touch handler holds the id by value and nothing of the row, so it needs no whileAlive
    // guard.
    apply_ = &guild::captionButton(
        *this, "easybtn", "申请",
        [id] {
            if (GameSocket* socket = GameConst::socket.get()) socket->send_Action2101_shenqing([] {}, id);
        },
        Rect{630, 6, 84, 46}, 22);
    apply_->name = "GonghuiBanner.apply";
}

// The column is not range checked: 0 to 4 are valid.
std::string GonghuiBanner::columnText(int column) const {
    return columns_[static_cast<std::size_t>(column)]->text();
}

CreateDialog::CreateDialog(std::function<void()> fun) : fun_(std::move(fun)) {
    name = "CreateDialog";
    Node& body = dialog(kCreateBox, "创建公会");
    guild::frame(body, "inputbg", Rect{60, 90, kCreateBox.w - 120, 64});
    input_ = &body.add<TextInput>(kCreateBox.w - 150, 50, inputFormat());
    input_->name = "CreateDialog.name";
    input_->moveTo(75, 97);
    input_->setText("请输入公会名字");
    guild::label(body, Rect{60, 184, 200, 50}, "创建公会需要", 26, guild::kBrown, TextFormat::Align::Left, true);
    auto& vip = guild::picture(body, "VIP", 260, 192);
    auto& vipDigits = body.add<GonghuiNumber>();
    vipDigits.setScale(0.8);
    // The digits are placed from the drawn width of the VIP picture, so they stay 4 to its right
    // if the artwork changes.
    vipDigits.moveTo(vip.x + vip.drawWidth() + 4, 192);
    // The shown level 1 mirrors the test in create(), which refuses level 0; the two have to
    // change together.
    vipDigits.showNumer(1);
    auto& diamond = guild::picture(body, "diamond", 380, 186);
    diamond.setSize(44, 44);
    auto& cost = body.add<GonghuiNumber>();
    cost.setScale(0.8);
    cost.moveTo(430, 192);
    cost.showNumer(kCreateDiamonds);
    guild::captionButton(
        body, "fangbtnup", "创建", [this] { create(); }, Rect{(kCreateBox.w - 200) / 2, 280, 200, 80})
        .name = "CreateDialog.create";
}

// Checks run from the account to the input, and the first failure shows its notice and leaves the
// dialog open. With VIP 0 and 50 diamonds the player therefore reads about the VIP level, not the
// diamonds; exactly 100 diamonds pass.
void CreateDialog::create() {
    SocketData* m = guild::model();
    if (!m) return;
    if (m->getViplv() == 0) return notice("vip等级不足");
    if (m->getPlayerZuanshi() < kCreateDiamonds) return notice("钻石不足100");
    // The name as typed, untrimmed.
    const std::string name = input_->text();
    if (text::gbLength(name) > kMaxNameBytes) return notice("公会名字最多6个字");
    GameSocket* socket = GameConst::socket.get();
    if (!socket) return;
    // The dialog closes in the reply, not on the touch. fun_ is copied first because close() may
    // end this dialog and its members, and the copy must still be callable afterwards.
    socket->send_Action2101_create(whileAlive([this] {
                                       auto fn = fun_;
                                       close();
                                       if (fn) fn();
                                   }),
                                   name);
}

// With a guild, nothing is built until the reply arrives. Until then list_ and createLabel_ are
// null, so check built() before calling list() or createLabel().
NoGonghuiPanel::NoGonghuiPanel(Node& addSpr, bool hasGuild) : BasicPanel(addSpr), hasGuild_(hasGuild) {
    name = "NoGonghuiPanel";
    if (!hasGuild_) {
        build();
        return;
    }
    if (GameSocket* socket = GameConst::socket.get()) socket->send_Action2101(whileAlive([this] { build(); }));
}

void NoGonghuiPanel::build() {
    // Guards against a second call, which would add all the nodes again and append duplicate rows.
    if (built_) return;
    built_ = true;
    if (SocketData* m = guild::model()) guilds_ = m->getLibiaoArr();
    add<PartnerBaidi>(720, kHeader, PartnerBaidi::MENGBAN).alpha = PartnerBaidi::kPlainDim;
    for (std::size_t c = 0; c < kHeaders.size(); ++c)
        guild::label(*this, Rect{kColumnX[c], 0, kColumnW[c] + 20, kHeader}, kHeaders[c], 24, guild::kCream,
                     TextFormat::Align::Left, true);
    auto& window = add<Node>();
    window.y = kHeader;
    window.setClipRect(Rect{0, 0, 720, kWindow});
    list_ = &window.add<Node>();
    list_->name = "NoGonghuiPanel.list";
    // This sheet lies under the rows and also spans the gaps of 13 between them (pitch 70, row
    // 57). It never gets shorter than the window: nine rows need 630 and get 698, ten rows get
    // 700.
    list_->add<ColorRect>(720, std::max(kWindow, kPitch * static_cast<double>(guilds_.size())), Color::rgb(0, 0));
    for (std::size_t i = 0; i < guilds_.size(); ++i) {
        auto& row = list_->add<GonghuiBanner>(guilds_[i], hasGuild_);
        row.y = kPitch * static_cast<double>(i);
        rows_.push_back(&row);
    }
    // The content height is computed on demand from the last row's lower edge, without the gap
    // below it: 12 rows give 770 + 57 = 827. An empty list gives 0 instead of reading
    // rows_.back().
    drag_ = guild::verticalDrag(*this, *list_, kWindow,
                                [this] { return rows_.empty() ? 0.0 : rows_.back()->y + GonghuiBanner::kH; });

    guild::frame(*this, "baidi", Rect{10, kCreateTop, 700, 110});
    guild::frame(*this, "inputbg", Rect{30, kCreateTop + 25, 300, 60});
    auto& search = add<TextInput>(280, 46, inputFormat());
    search.name = "NoGonghuiPanel.search";
    search.moveTo(40, kCreateTop + 32);
    search.setText("请输入公会id");
    // The search has no request: its button does nothing.
    add<MyButton>("searchbtn", [] {}).moveTo(340, kCreateTop + 22);
    // The button's own caption is empty; the text lies on top as a separate label with the same
    // rectangle, which createLabel() reads. Move both together.
    auto& create = guild::captionButton(
        *this, "easybtn", "", [this] { createTouched(); }, Rect{500, kCreateTop + 22, 190, 66});
    create.name = "NoGonghuiPanel.create";
    createLabel_ = &guild::label(*this, Rect{500, kCreateTop + 22, 190, 66}, hasGuild_ ? "退出公会" : "创建公会", 26,
                                 guild::kWhite, TextFormat::Align::Center, true);
    createLabel_->filters = {Filter::dropShadow(Color::rgb(guild::kInk), 1, 1, 0, 1.5)};
}

void NoGonghuiPanel::createTouched() {
    // With a guild the button reads "退出公会", and leaving has no request.
    if (hasGuild_) return;
    popup<CreateDialog>(whileAlive([this] { createSuccess(); }));
}

void NoGonghuiPanel::createSuccess() {
    // The flag is set before the screen switches tabs, and nothing of this panel is touched after
    // that call, which may replace it.
    hasGuild_ = true;
    if (GonghuiMain* screen = GameConst::gonghuiMain.get()) screen->enterMyGonghui();
}

const std::string& NoGonghuiPanel::createLabel() const {
    return createLabel_->text();
}

}  // namespace orl::game
