/*
 * Lists the guild's applications and events in a draggable tab, and gives leaders a popup for
 * answering the applications. Tab and popup work alike: the constructor sends a request, and the
 * reply triggers build, which reads the records from the model. Rows keep their own copy of a
 * record, so they do not depend on the model's lists afterwards. In the popup each row sends its
 * own answer, and a refusal the server accepts comes back through dropRow, which closes the gap
 * and settles the list again.
 */
#include "screens/guild/Gonghuishijian.h"

#include <algorithm>
#include <array>

#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "protocol/socket/GameSocket.h"
#include "uicontrol/MyButton.h"
#include "uicontrol/PartnerBaidi.h"

namespace orl::game {

namespace {
constexpr Rect kAppBox{30, 300, 660, 700};
constexpr Point kAppWindow{15, 80};
constexpr double kListInset = 10;
// Has to match the place of the application entry in kEventTypes.
constexpr int kApplication = 1;
constexpr double kNoteH = 40, kNoteGap = 16;
constexpr std::uint32_t kNoteColour = 0xd8c08a;

// What a row of each event type (its Gtype code) shows.
struct GuildEventType {
    const char* title;
    const char* flag;
};
// The Gtype code is the index, so the order is fixed. The last entry doubles as the fallback of
// flagOf, so an entry appended after it would change the flag of unknown types and of type 0.
constexpr std::array<GuildEventType, 5> kEventTypes = {
    {{"退出公会", ""}, {"申请加入", "gflag"}, {"在公会战", "rflag"}, {"公会捐献", "bflag"}, {"", "pflag"}}};

bool leads() {
    const std::string& p = guild::myGuild().UserPosition;
    return guild::GuildPosition::leads(p);
}
}  // namespace

// An unknown type gives an empty string rather than null, so the result can go straight into a
// label.
const char* GonghuiEvent::titleOf(int type) {
    return type >= 0 && type < static_cast<int>(kEventTypes.size()) ? kEventTypes[static_cast<std::size_t>(type)].title
                                                                    : "";
}

const char* GonghuiEvent::flagOf(int type) {
    // A departure, and any type the table lacks, takes the grey flag of the events without a colour of their own.
    if (type <= 0 || type >= static_cast<int>(kEventTypes.size())) return kEventTypes.back().flag;
    return kEventTypes[static_cast<std::size_t>(type)].flag;
}

GonghuiEvent::GonghuiEvent(const EventData& record, std::function<void()> openApplications) : record_(record) {
    name = "GonghuiEvent";
    add<PartnerBaidi>(kW, kH, "baidi");
    guild::frame(*this, "toumingdi", Rect{6, 5, kW - 12, kH - 10});
    guild::picture(*this, flagOf(record.Gtype), 10, 4).setSize(130, 50);
    title_ = &guild::label(*this, Rect{10, 0, 130, kH}, titleOf(record.Gtype), 22, guild::kWhite,
                           TextFormat::Align::Center, true);
    title_->filters = {Filter::dropShadow(Color::rgb(guild::kInk), 1, 1, 0, 1.5)};
    // An application row shows its message and hides the time, whose place from 480 to 676 the
    // view button at 590 would overlap. Other events show the time and leave the message empty.
    const bool application = record.Gtype == kApplication;
    message_ =
        &guild::label(*this, Rect{154, 0, 380, kH}, application ? record.Num + "申请加入公会" : "", 22, guild::kCream);
    time_ = &guild::label(*this, Rect{480, 0, 196, kH}, record.GTime, 22, guild::kCream, TextFormat::Align::Right);
    time_->visible = !application;
    view_ = &guild::captionButton(*this, "easybtn", "查看", std::move(openApplications), Rect{590, 7, 100, 44}, 22);
    view_->name = "GonghuiEvent.view";
    // The button is made for every row, but is visible only on applications and only to members
    // whose position leads the guild.
    view_->visible = application && leads();
}

const std::string& GonghuiEvent::title() const {
    return title_->text();
}
const std::string& GonghuiEvent::message() const {
    return message_->text();
}
const std::string& GonghuiEvent::time() const {
    return time_->text();
}
bool GonghuiEvent::viewShown() const {
    return view_->visible;
}

ShenqingBanner::ShenqingBanner(const EventData& record, std::function<void(int)> refused) : record_(record) {
    name = "ShenqingBanner";
    add<PartnerBaidi>(kW, kH, "baidi");
    guild::frame(*this, "toumingdi", Rect{8, 8, 200, kH - 16});
    guild::label(*this, Rect{16, 0, 190, kH}, record.Num, 22, guild::kCream);
    guild::frame(*this, "toumingdi", Rect{214, 8, 170, kH - 16});
    guild::picture(*this, "power", 218, 10).setSize(40, 40);
    // In an application GTime is shown beside the power picture, not as a time, which is another
    // reason the events row hides it.
    guild::label(*this, Rect{262, 0, 120, kH}, record.GTime, 22, guild::kCream);
    // The buttons capture copies of the id instead of the row itself, because a refused row is
    // disposed while its handler's data may still be in use.
    const std::string id = std::to_string(record.Project);
    auto& yes = guild::captionButton(
        *this, "easybtn", "同意",
        [id] {
            // The reply refreshes the model's lists; the window stays as it is.
            if (GameSocket* socket = GameConst::socket.get()) socket->send_Action2106_tongyi([] {}, id);
        },
        Rect{398, 5, 100, 50}, 22);
    yes.setScaleWhenDown(0.95);
    yes.name = "ShenqingBanner.accept";
    // The server forgets a refused application; the window then drops its row.
    const int project = record.Project;
    auto& no = guild::captionButton(
        *this, "easybtn", "拒绝",
        [id, project, refused = std::move(refused)] {
            GameSocket* socket = GameConst::socket.get();
            if (!socket) return;
            socket->send_Action2106_refuse(
                [project, refused] {
                    // The socket is fetched again because the reply arrives later, when the
                    // earlier pointer may no longer hold. Only result 0 removes the row; after any
                    // other result it stays and can be answered again.
                    GameSocket* s = GameConst::socket.get();
                    if (s && s->lastResult() == 0 && refused) refused(project);
                },
                id);
        },
        Rect{508, 5, 100, 50}, 22);
    no.setScaleWhenDown(0.95);
    no.name = "ShenqingBanner.reject";
}

Yanzhenwin::Yanzhenwin() {
    name = "Yanzhenwin";
    // The dialog's frame is made in build too, so nothing is laid out until the reply arrives.
    if (GameSocket* socket = GameConst::socket.get()) socket->send_Action2106_viewAll(whileAlive([this] { build(); }));
}

void Yanzhenwin::build() {
    if (built_) return;
    built_ = true;
    Node& body = dialog(kAppBox, "入会申请");
    guild::frame(body, "kuangbg", Rect{kAppWindow.x - 6, kAppWindow.y - 6, kWindowW + 12, kWindowH + 12});
    auto& window = body.add<Node>();
    window.moveTo(kAppWindow.x, kAppWindow.y);
    window.setClipRect(Rect{0, 0, kWindowW, kWindowH});
    list_ = &window.add<Node>();
    list_->name = "Yanzhenwin.list";
    SocketData* m = guild::model();
    const std::vector<EventData> apps = m ? m->getShenqingArr() : std::vector<EventData>{};
    // An invisible backing gives the list at least the window's height: 8 applications need 560
    // and get 580, while 9 get 630.
    list_->add<ColorRect>(kWindowW, std::max(kWindowH, kPitch * static_cast<double>(apps.size())), Color::rgb(0, 0));
    for (std::size_t i = 0; i < apps.size(); ++i) {
        auto& row = list_->add<ShenqingBanner>(apps[i], whileAlive([this](int project) { dropRow(project); }));
        row.moveTo(5, kPitch * static_cast<double>(i));
        rows_.push_back(&row);
    }
    // A line under the last application says the list ends there, or that it is empty.
    note_ = &guild::label(*list_, Rect{0, 0, kWindowW, kNoteH}, "", 24, kNoteColour, TextFormat::Align::Center);
    note_->name = "Yanzhenwin.note";
    // Runs after the rows are in place, since both the wording and the position depend on their
    // number.
    placeNote();
    // The content height is computed from the last row on each call, because dropRow changes the
    // rows later. Three rows end at 140 + 60 = 200; no rows give 0.
    drag_ = guild::verticalDrag(*this, *list_, kWindowH,
                                [this] { return rows_.empty() ? 0.0 : rows_.back()->y + ShenqingBanner::kH; });
}

void Yanzhenwin::dropRow(int project) {
    auto it = std::find_if(rows_.begin(), rows_.end(),
                           [project](const ShenqingBanner* r) { return r->record().Project == project; });
    // An id without a row is ignored, for example when a second refusal of the same application is
    // answered after its row has gone.
    if (it == rows_.end()) return;
    (*it)->disPose();
    rows_.erase(it);
    // Every row is placed again from its index: when the second of three goes, the third moves
    // from 140 to 70.
    for (std::size_t i = 0; i < rows_.size(); ++i) rows_[i]->moveTo(5, kPitch * static_cast<double>(i));
    placeNote();
    // Comes after the rows have moved, because the drag's content height is read from the last
    // row.
    drag_->settle();
}

void Yanzhenwin::placeNote() {
    note_->setText(rows_.empty() ? "暂无入会申请" : "没有更多申请了");
    // An empty list has its note centred, at (580 - 40) / 2 = 270. Otherwise it follows the rows:
    // two of them put it at 140 + 16 = 156.
    note_->y = rows_.empty() ? (kWindowH - kNoteH) / 2 : kPitch * static_cast<double>(rows_.size()) + kNoteGap;
}

Gonghuishijian::Gonghuishijian(Node& addSpr) : BasicPanel(addSpr) {
    name = "Gonghuishijian";
    if (GameSocket* socket = GameConst::socket.get()) socket->send_Action2106(whileAlive([this] { build(); }));
}

void Gonghuishijian::build() {
    if (built_) return;
    built_ = true;
    auto& window = add<Node>();
    window.y = 20;
    window.setClipRect(Rect{0, 0, kWindowW, kWindowH});
    list_ = &window.add<Node>();
    list_->name = "Gonghuishijian.list";
    std::vector<EventData> records;
    if (SocketData* m = guild::model()) {
        // The applications go in first and so head the list; the event lists follow in the model's
        // order, without sorting. With no model the tab is built empty.
        records = m->getShenqingArr();
        for (const auto& events : m->getAllEventArr()) records.insert(records.end(), events.begin(), events.end());
    }
    // Includes the top inset: 13 rows need 855 and get the window's 890, while 14 get 920.
    list_->add<ColorRect>(kWindowW, std::max(kWindowH, kListInset + kPitch * static_cast<double>(records.size())),
                          Color::rgb(0, 0));
    for (std::size_t i = 0; i < records.size(); ++i) {
        // Every row receives the callback that opens the popup, though only a row with a visible
        // view button offers it.
        auto& row = list_->add<GonghuiEvent>(records[i], whileAlive([this] { popup<Yanzhenwin>(); }));
        row.moveTo(kListInset, kListInset + kPitch * static_cast<double>(i));
        rows_.push_back(&row);
    }
    // The content ends at the last row's lower edge: for 13 rows, 790 + 58 = 848.
    drag_ = guild::verticalDrag(*this, *list_, kWindowH,
                                [this] { return rows_.empty() ? 0.0 : rows_.back()->y + GonghuiEvent::kH; });
}

}  // namespace orl::game
