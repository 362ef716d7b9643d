/*
 * Requests the mails with action 9005 and lays out the window only when the answer arrives. Rows
 * are rebuilt from the shared GameConst::socketData, while the frame and drag handler are made in
 * build. A finished touch goes from the drag handler to tapped, then through the row's callback to
 * showMes; the reader's callback leads to refresh, which fetches again and refills.
 */
#include "screens/services/youxiang/YouxiangMain.h"

#include <algorithm>
#include <cmath>

#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "platform/display/Image.h"
#include "protocol/socket/GameSocket.h"
#include "screens/services/ServiceArt.h"
#include "screens/services/youxiang/MessageShow.h"
#include "screens/services/youxiang/Youjian.h"
#include "uicontrol/DragList.h"

namespace orl::game {

namespace {
constexpr double kDimTop = 120;
constexpr Rect kFrame{80, 210, 560, 900};
constexpr double kListLeft = 95;
}  // namespace

YouxiangMain::YouxiangMain() {
    name = "YouxiangMain";
    // With no socket nothing is sent and the window stays unbuilt, which is why offset() allows
    // for a null list_.
    if (GameSocket* s = GameConst::socket.get()) s->send_Action9005(whileAlive([this] { build(); }));
}

void YouxiangMain::build() {
    built_ = true;
    services::dialogFrame(*this, kFrame, "邮箱", whileAlive([this] { disPose(); }), kDimTop);
    view_ = &add<Node>();
    view_->name = "mailList";
    view_->moveTo(kListLeft, kListTop);
    view_->setClipRect(Rect{0, 0, kListW, kListH});
    view_->add<ColorRect>(kListW, kListH, Color::rgb(0, 0));
    list_ = &view_->add<Node>();
    // A list shorter than its view stays at the top.
    drag_ = std::make_unique<DragList>(
        *this, *view_, *list_,
        DragList::Options{
            .bound = DragList::between([this] { return kListH - kRowPitch * static_cast<double>(rows_.size()); }, 0),
            .canDrag = [](const TouchEvent& e) { return e.global.y > kListTop && e.global.y < kListTop + kListH; },
            .ended = [this](const TouchEvent& e) { tapped(e); }});
    fill();
}

void YouxiangMain::fill() {
    // rows_ holds plain pointers to nodes in the list, so the rows are disposed of first and the
    // pointers dropped right after.
    for (auto* r : rows_) r->disPose();
    rows_.clear();
    SocketData* data = GameConst::socketData.get();
    if (!data) return;
    int i = 0;
    for (const auto& mail : data->youxianarr()) {
        auto& row =
            list_->add<Youjian>(false, mail.ItemP != 0, mail.ID, mail.Name, mail.MailTime,
                                whileAlive([this](std::int32_t id, const std::string& title) { showMes(id, title); }));
        row.y = kRowPitch * i++;
        rows_.push_back(&row);
    }
    // The drag bound follows the row count, which has just changed: ten rows give 756 - 1300 =
    // -544.
    if (drag_) drag_->settle();
}

// Defined here because the header only forward-declares DragList, and destroying the unique_ptr
// needs the complete type.
YouxiangMain::~YouxiangMain() = default;

double YouxiangMain::offset() const {
    return list_ ? list_->y : 0;
}

// A touch that ends near where it began, inside the view, opens the row under it.
void YouxiangMain::tapped(const TouchEvent& e) {
    const Point p = e.global;
    const bool inside = p.y > kListTop && p.y < kListTop + kListH;
    if (std::abs(p.y - drag_->startedAt()) >= kTapSlop || !inside) return;
    const Point local = list_->globalToLocal(p);
    // floor rather than truncation: a local y of -20 gives -1 and is rejected, where a plain cast
    // would give row 0.
    const int index = static_cast<int>(std::floor(local.y / kRowPitch));
    // Rows are 120 high at a pitch of 130, so a tap in the gap opens nothing: y 255 gives index 1
    // and 255 - 130 = 125, past the row's end.
    if (index >= 0 && index < rowCount() && local.x >= 0 && local.x <= Youjian::kWidth &&
        local.y - kRowPitch * index <= Youjian::kHeight)
        rows_[static_cast<std::size_t>(index)]->open();
}

void YouxiangMain::showMes(std::int32_t mailId, const std::string& title) {
    auto& reader = add<MessageShow>(mailId, title, whileAlive([this] { refresh(); }));
    (void)reader;
}

void YouxiangMain::refresh() {
    // Calls fill, not build, so the frame and drag handler are not added a second time.
    if (GameSocket* s = GameConst::socket.get()) s->send_Action9005(whileAlive([this] { fill(); }));
}

}  // namespace orl::game
