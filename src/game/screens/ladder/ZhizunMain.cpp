/*
 * Shows one of six ranking boards and asks the server for each with action 2018 and the board's
 * code. The constructor sends the first request and builds the fixed parts, and later boards come
 * through choose(), called by a tab or an arrow. A usable reply leads to drawBar() and
 * buildRows(), which read the model in GameConst::socketData rather than any reply argument.
 * nowChoose_ is the shared selection: the arrows step from it and drawBar() takes the unranked
 * text from it, so it has to match the marked tab.
 */
#include "screens/ladder/ZhizunMain.h"

#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "protocol/socket/GameSocket.h"
#include "screens/ladder/ZhizunParts.h"
#include "uicontrol/DragList.h"
#include "uicontrol/FunctionNomaTop.h"
#include "uicontrol/ModeArt.h"
#include "uicontrol/MyButton.h"
#include "uicontrol/PartnerBaidi.h"
#include "uicontrol/RewardList.h"
#include "uicontrol/SharedTextures.h"
#include "uicontrol/UIButton.h"

namespace orl::game {

namespace {
constexpr int kTabs = 6;
constexpr double kTabStep = 120;
constexpr Point kStripAt{65, 222};
constexpr double kArrowScale = 0.6;
constexpr Rect kBar{0, 300, 720, 130};
constexpr Point kListAt{30, 440};
constexpr double kRowStep = 150;
}  // namespace

ZhizunMain::ZhizunMain() {
    name = "ZhizunMain";
    // The code sent here belongs to board 0, which matches the initial nowChoose_ and the tab that
    // starts with its frame shown.
    if (GameSocket* socket = GameConst::socket.get())
        socket->send_Action2018(whileAlive([this] { firstReply(); }), "ZL");
    add<Image>(sharedTexture("zhizunbg")).setSize(720, 1280);
    add<FunctionNomaTop>(FunctionNomaTop::ZHIZUNBANG);
    auto& title = add<Image>(sharedTexture("title"));
    title.moveTo((720 - title.drawWidth()) / 2, 80);
    title.touchable = false;
    auto& caption =
        add<TextField>(400, 56, "至尊排行", modeart::textFormat(40, 0xFFE680, true, TextFormat::Align::Center));
    caption.filters.push_back(Filter::glow(Color::rgb(0x3a2418), 4, 4));
    caption.moveTo((720 - 400) / 2, 104);
    caption.touchable = false;
    modeart::backButton(
        *this,
        [] {
            if (MainWin* main = GameConst::mainwin.get()) main->LoadingBaozangAssets();
        },
        "ZhizunMain.back");

    auto& stripWindow = add<Node>();
    stripWindow.moveTo(kStripAt.x, kStripAt.y);
    // Six tabs at a step of 120 span about 720, wider than this 590 window, so the strip is
    // clipped and made draggable.
    stripWindow.setClipRect(Rect{0, 0, kStripWindow, 70});
    strip_ = &stripWindow.add<Node>();
    for (int k = 0; k < kTabs; ++k) {
        auto& t = strip_->add<TitleImg>(k, whileAlive([this](int i) { choose(i); }));
        t.moveTo(k * kTabStep, 0);
        tabs_.push_back(&t);
    }
    attachDrag(*this, stripWindow, *strip_, false, DragBounds{kStripWindow, kStripWindow, 10, kStripWindow});
    auto& left = add<MyButton>("leftbtnnormal", whileAlive([this] {
                                   // The arrows stop at the ends: on board 0 the left one does
                                   // nothing, and on board 5 the right one does nothing. choose()
                                   // therefore gets an index from 0 to 5.
                                   if (nowChoose_ > 0) choose(nowChoose_ - 1);
                               }));
    left.name = "ZhizunMain.left";
    left.setScale(kArrowScale);
    // The left arrow is the right arrow's picture mirrored. Mirroring flips it across its own
    // origin, and the shift by its width brings it back into the button.
    left.inner().scaleX = -1;
    left.inner().x = left.inner().width();
    left.moveTo(10, kStripAt.y + 4);
    auto& right = add<MyButton>("leftbtnnormal", whileAlive([this] {
                                    if (nowChoose_ < kTabs - 1) choose(nowChoose_ + 1);
                                }));
    right.name = "ZhizunMain.right";
    right.setScale(kArrowScale);
    right.moveTo(kStripAt.x + kStripWindow + 8, kStripAt.y + 4);

    auto& bar = add<PartnerBaidi>(kBar.w, kBar.h, PartnerBaidi::MENGBAN);
    bar.moveTo(kBar.x, kBar.y);
    bar.alpha = 0.7 * PartnerBaidi::kPlainDim;
    add<TextField>(160, 40, "我的排名", modeart::textFormat(28, 0xFFE680, true)).moveTo(30, kBar.y + 16);
    // This number only fills the field until drawBar() writes the real place.
    myRank_ = &add<TextField>(240, 40, "9999", modeart::textFormat(30, 0xFFFFFF, true));
    myRank_->moveTo(180, kBar.y + 14);
    add<TextField>(160, 40, "排名奖励", modeart::textFormat(28, 0xFFE680, true)).moveTo(30, kBar.y + 76);
    prizes_ = &add<Node>();
    prizes_->moveTo(180, kBar.y + 44);

    auto& listWindow = add<Node>();
    listWindow.moveTo(kListAt.x, kListAt.y);
    listWindow.setClipRect(Rect{0, 0, 660, kListWindow});
    // The rows are not touchable, so this almost invisible panel gives a finger something to land
    // on when it drags the list.
    listWindow.add<PartnerBaidi>(660, kListWindow, "toumingdi").alpha = 0.01;
    rows_ = &listWindow.add<Node>();
    attachDrag(*this, listWindow, *rows_, true, DragBounds{kListWindow, kListWindow, 10, kListWindow});
    if (MainWin* main = GameConst::mainwin.get()) main->initOver(false);
}

const std::string& ZhizunMain::myRankText() const {
    return myRank_->text();
}

// Handles the reply to the constructor's request. The first callback repeats the same request when
// the reply has to be asked for again, and the second draws a usable one. retry_ is shared with
// choose(), and its goOnWhenSpent = false keeps an unusable reply from being drawn once the tries
// run out.
void ZhizunMain::firstReply() {
    // Mend: three tries at most.
    retry_.answered(
        [this] {
            if (GameSocket* socket = GameConst::socket.get())
                socket->send_Action2018(whileAlive([this] { firstReply(); }), "ZL");
        },
        [this] {
            drawBar();
            buildRows(0);
        });
}

void ZhizunMain::drawBar() {
    SocketData* m = GameConst::socketData.get();
    if (!m) return;
    // A place of 0 means unranked and shows the board's own text, which is "200名以外" on board 1 and
    // "1000名以外" on the others.
    myRank_->setText(m->myPaihang() == 0 ? zhizunBoard(nowChoose_).unranked : std::to_string(m->myPaihang()));
    // The old cells go before the early returns below, so a board without a prize does not keep
    // the last board's cells.
    prizes_->removeChildren();
    const std::string& prize = m->myJiangli();
    if (prize == "=") return;
    const auto eq = prize.find('=');
    // This return matters: npos + 1 wraps to 0, so without it the whole string would be passed on
    // as the counts.
    if (eq == std::string::npos) return;
    const auto rewards = rewardsOf(prize.substr(0, eq), prize.substr(eq + 1));
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        // A skipped reward leaves its gap, because the position comes from i. The reward at index
        // 2 stands at x = 180 even if index 1 was empty.
        if (rewards[i].id.empty()) continue;
        prizes_->add<PaihangGoods>(rewards[i].id, rewards[i].count)
            .moveTo(static_cast<double>(i) * PaihangGoods::kWidth, 0);
    }
}

// Replaces all rows with the model's current list. The tab only selects the value icon, so the
// caller must pass the board that the list belongs to.
void ZhizunMain::buildRows(int tab) {
    rows_->removeChildren();
    rows_->y = 0;  // mend: a new board starts at its top
    SocketData* m = GameConst::socketData.get();
    if (!m) return;
    double y = 0;
    for (const PaihangBangData& r : m->getTiantiPaihangArr()) {
        rows_->add<ZhizunRole>(r, tab).moveTo(0, y);
        // Rows stand at 0, 150, 300 and so on, and the 790 window shows a little over five of them
        // at once.
        y += kRowStep;
    }
}

// Selects a board at once and fetches its content afterwards; until the reply comes, the old rows
// stay under the new tab. Without a socket nothing changes, so no tab is marked for a board that
// cannot be fetched.
void ZhizunMain::choose(int tab) {
    GameSocket* socket = GameConst::socket.get();
    if (!socket) return;
    const int before = nowChoose_;
    for (int k = 0; k < kTabs; ++k) {
        if (k == tab)
            tabs_[static_cast<std::size_t>(k)]->Touched();
        else
            tabs_[static_cast<std::size_t>(k)]->unTouched();
    }
    // Brings the last tab fully into view: a strip 720 wide goes to 590 - 720 - 10 = -140. Board 0
    // puts the strip back at its start, and the tabs between leave it where it is.
    if (tab == kTabs - 1) strip_->x = kStripWindow - strip_->width() - 10;
    if (tab == 0) strip_->x = 0;
    nowChoose_ = tab;
    sendS_ = zhizunBoard(tab).code;
    const std::string code = sendS_;
    // Both callbacks below need the same flag, so it is shared. Each call makes a new one, which
    // keeps a late reply to an earlier request from marking this one as answered.
    const auto answered = std::make_shared<bool>(false);
    auto reply = whileAlive([this, tab, code, answered] {
        *answered = true;
        // Asking again goes through choose() as a whole, so it marks the tabs again and makes a
        // new flag and a new watch.
        retry_.answered([this, tab] { choose(tab); },
                        [this, tab] {
                            buildRows(tab);
                            drawBar();
                        });
    });
    // Mend: a refused board puts the selection back on the board still shown.
    const int refusedTo = before;
    socket->send_Action2018(reply, code);
    boardWatch_ = socket->answered().connect(whileAlive([this, answered, refusedTo](int action) {
        // The signal also reports other actions, which are passed over. If the reply callback has
        // already run, the flag is set and the new selection stands.
        if (action != 2018 || *answered) return;
        // If board 2 was shown and board 4 is refused, the index, the code and the tab frames
        // return to board 2. The rows were never replaced, so they need no redraw.
        nowChoose_ = refusedTo;
        sendS_ = zhizunBoard(refusedTo).code;
        for (int k = 0; k < kTabs; ++k) {
            if (k == refusedTo)
                tabs_[static_cast<std::size_t>(k)]->Touched();
            else
                tabs_[static_cast<std::size_t>(k)]->unTouched();
        }
        *answered = true;
    }));
}

void ZhizunMain::resetPanel() {
    if (MainWin* main = GameConst::mainwin.get()) main->closeBottomBtn();
}

}  // namespace orl::game
