#include "screens/services/chat/TalkingWin.h"

#include <algorithm>

#include "foundation/tools/GameConst.h"
#include "platform/core/Loop.h"
#include "platform/display/Image.h"
#include "platform/display/TextInput.h"
#include "protocol/socket/GameSocket.h"
#include "protocol/socket/SocketReach.h"
#include "screens/services/ServiceArt.h"
#include "screens/services/chat/TalkingtxtSprite.h"
#include "uicontrol/Backdrops.h"
#include "uicontrol/DragList.h"
#include "uicontrol/MyButton.h"
#include "uicontrol/PartnerBaidi.h"
#include "uicontrol/SharedTextures.h"

namespace orl::game {

using reach::socket;

namespace {
constexpr int kWorldChat = 1;
constexpr Point kListAt{26, 112};
// Lines shorter than the view leave this much of it before the list may move.
constexpr double kBoundSlack = 170;
constexpr Rect kInput{32, 1084, 300, 56};
constexpr double kInputSize = 26;
constexpr Point kSendAt{350, 1078};
constexpr Point kBackAt{420, 8};
constexpr double kTabLeft = 22, kTabTop = 20, kTabPitch = 134;
constexpr double kTabW = 128, kTabH = 56;
constexpr std::array<const char*, 3> kTabTitles{"gonggong", "simi", "gonghuititle"};
// The lines keep off the pane's rim.
constexpr double kLineInset = 10;
// The main screen beside the window recedes under a veil, and the window's
// wood runs on over the end of the top bar that it would cut.
constexpr Rect kBeside{TalkBg::kWidth, 0, 720 - TalkBg::kWidth, 1280};
constexpr double kBesideAlpha = 0.6 * PartnerBaidi::kPlainDim;
constexpr Rect kTopBeside{TalkBg::kWidth - 16, 0, 720 - TalkBg::kWidth + 16, 134};
constexpr double kBubbleSize = 78;

}  // namespace

TalkingWin::TalkingWin(std::function<void()> onClose, HiddenChatCommands commands)
    : onClose_(std::move(onClose)), commands_(std::move(commands)) {
    name = "TalkingWin";
    auto& beside = add<PartnerBaidi>(kBeside.w, kBeside.h, PartnerBaidi::MENGBAN);
    beside.moveTo(kBeside.x, kBeside.y);
    beside.alpha = kBesideAlpha;
    beside.touchable = false;
    auto& top = add<PartnerBaidi>(kTopBeside.w, kTopBeside.h, "liaotianbg");
    top.moveTo(kTopBeside.x, kTopBeside.y);
    top.touchable = false;
    // It names the one channel that every tab shows.
    auto& bubble = top.add<Image>(sharedTexture("qipao1"));
    bubble.setScale(kBubbleSize / std::max(1.0, bubble.drawHeight()));
    bubble.moveTo((kTopBeside.w - bubble.drawWidth() * bubble.scaleX) / 2 + 8, 10);
    bubble.touchable = false;
    services::label(top, {16, 90, kTopBeside.w - 16, 34}, "世界频道",
                    services::format(24, 0xFFE7A8, TextFormat::Align::Center, true));
    add<TalkBg>();
    view_ = &add<Node>();
    view_->moveTo(kListAt.x, kListAt.y);
    view_->setClipRect(Rect{0, 0, kListWidth, kListHeight});
    // The whole view takes the drags, lines or not.
    // A dark wooden pane under the lines: their bright names and light texts
    // would vanish on the parchment.
    auto& pad = view_->add<PartnerBaidi>(kListWidth, kListHeight, "kuangbg");
    pad.name = "listPad";
    list_ = &view_->add<Node>();
    list_->x = kLineInset;
    // One finger at a time drags the lines, between the newest at the foot and the oldest shown.
    drag_ = std::make_unique<DragList>(
        *this, *view_, *list_,
        DragList::Options{.bound = [this](double y) { return std::clamp(y, 0.0, bound_); }, .oneTouch = true});

    TextFormat f = services::format(kInputSize, 0x3A2418);
    f.wrap = false;
    input_ = &add<TextInput>(kInput.w, kInput.h, f);
    input_->name = "chatInput";
    // Only what the chat's font can draw can be typed (the input sees to that).
    input_->moveTo(kInput.x, kInput.y);
    send_ = &add<MyButton>("sendbtn", whileAlive([this] { send(); }));
    send_->name = "sendbtn";
    send_->moveTo(kSendAt.x, kSendAt.y);
    back_ = &add<MyButton>("qipao3", whileAlive([this] {
                               if (MainWin* main = GameConst::mainwin.get()) main->showBottomBtn();
                               if (onClose_) onClose_();
                           }));
    back_->name = "qipao3";
    back_->moveTo(kBackAt.x, kBackAt.y);
    for (int i = 0; i < 3; ++i) {
        auto& card = add<Node>();
        card.name = "tab" + std::to_string(i);
        card.moveTo(kTabLeft + kTabPitch * i, kTabTop);
        tabs_[static_cast<std::size_t>(i)] = &card;
    }
    // A tab counts the touch that ends on its card, wherever the touch began.
    listen(touch(), [this](TouchEvent& e) {
        if (e.phase != TouchEvent::Phase::Ended) return;
        for (int i = 0; i < 3; ++i) {
            const Point p = tabs_[static_cast<std::size_t>(i)]->globalToLocal(e.global);
            if (p.x >= 0 && p.y >= 0 && p.x <= kTabW && p.y <= kTabH) chooseTab(i);
        }
    });
    drawTabs();
    update();
}

void TalkingWin::drawTabs() {
    for (int i = 0; i < 3; ++i) {
        Node& card = *tabs_[static_cast<std::size_t>(i)];
        card.removeChildren();
        auto& back = card.add<Image>(sharedTexture(i == tab_ ? "flagdown" : "flagup"));
        back.setSize(kTabW, kTabH);
        auto& title = card.add<Image>(sharedTexture(kTabTitles[static_cast<std::size_t>(i)]));
        title.moveTo((kTabW - title.drawWidth()) / 2, (kTabH - title.drawHeight()) / 2);
        title.touchable = false;
    }
}

void TalkingWin::chooseTab(int tab) {
    if (tab == tab_) return;
    // The tabs change only their cards: every tab shows the same lines.
    tab_ = tab;
    drawTabs();
    if (MainWin* main = GameConst::mainwin.get()) main->closeBottomBtn();
}

void TalkingWin::update() {
    for (auto* l : lines_) l->disPose();
    lines_.clear();
    bound_ = 0;
    const auto& history = GameConst::talkingArr;
    const std::size_t first = history.size() > kShownLines ? history.size() - kShownLines : 0;
    double bottom = kListHeight;
    for (std::size_t i = history.size(); i-- > first;) {
        auto& line = list_->add<TalkingtxtSprite>(history[i]);
        bottom -= line.myWidth();
        line.y = bottom;
        bound_ += line.myWidth();
        lines_.insert(lines_.begin(), &line);
    }
    // A list shorter than its view never moves.
    bound_ = std::max(0.0, bound_ - (kListHeight - kBoundSlack));
    scrollTo(list_->y);
}

TalkingWin::~TalkingWin() = default;

double TalkingWin::offset() const {
    return list_->y;
}

void TalkingWin::scrollTo(double y) {
    drag_->scrollTo(y);
}

void TalkingWin::send() {
    const double now = Loop::current().now();
    if (lastSent_ >= 0 && now - lastSent_ < kSendGapMs) {
        if (MainWin* main = GameConst::mainwin.get()) main->showTishi(kTooSoon);
        return;
    }
    const std::string text = input_->text();
    const auto command = commands_.match(text);
    if (command.kind == HiddenChatCommands::Kind::Grant) {
        if (GameSocket* s = socket()) s->send_Action10000();
        return;
    }
    if (command.kind == HiddenChatCommands::Kind::VipLevel) {
        if (GameSocket* s = socket()) s->send_Action_setVipLv(command.level);
        return;
    }
    input_->setText("");
    lastSent_ = now;
    if (GameSocket* s = socket()) s->send_Action9001(kWorldChat, text);
    list_->y = 0;
    update();
}

}  // namespace orl::game
