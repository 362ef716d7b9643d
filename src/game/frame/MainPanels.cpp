// The panel switcher of the game root, its notices and the server-wait overlay.
#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "foundation/tools/InitAssetsManager.h"
#include "foundation/tools/Panels.h"
#include "foundation/tools/ScreenHosts.h"
#include "frame/GoodsGetWin.h"
#include "frame/Main.h"
#include "frame/SockeLoadingWin.h"
#include "frame/TishiBar.h"
#include "frame/TishiWin.h"
#include "platform/display/Image.h"
#include "uicontrol/BottomBtn.h"
#include "uicontrol/LoadingWin.h"

namespace orl::game {

namespace {
// Below the top bar and the row of badges and buttons under it, so no text lies on text.
constexpr double kTishiBarTop = 262;
// Four rounds of the eight-step tables below. Each table adds up to zero (3 + 0 - 3 + 0 - 3 + 0 +
// 3 + 0 for x), so every round ends where it began; a new length or table should keep that.
constexpr int kShakeFrames = 32;
constexpr double kShakeX[] = {3, 0, -3, 0, -3, 0, 3, 0};
constexpr double kShakeY[] = {0, 3, 0, -3, 0, 3, 0, -3};
}  // namespace

// Only the first call makes the loader and puts it in the panel layer; isOpen_ then sends every
// later call straight to the main screen.
void Main::initAssets() {
    if (!isOpen_) {
        isOpen_ = true;
        auto loader = services_.makeLoader ? services_.makeLoader() : std::make_unique<InitAssetsManager>(false);
        loader->name = "InitAssetsManager";
        loader_ = std::move(loader);
        panelLayer_->adopt(*loader_);
        return;
    }
    showGame();
}

void Main::showGame() {
    // The loader's container leaves the panel layer for good; the loader itself
    // stays, so that a later entry finds its loads done.
    if (loader_ && loader_->parent()) {
        auto held = loader_->removeFromParent();
        held.release();  // NOLINT(bugprone-unused-return-value): loader_ still owns it
    }
    // Must run before nowPanel_ changes: it reads the old number to decide whether the leaving
    // screen is hidden or disposed.
    clearPanel();
    nowPanel_ = Panels::MAIN;
    if (!tishiBar_) {
        tishiBar_ = &add<TishiBar>();
        tishiBar_->y = kTishiBarTop;
    }
    // The main screen is built once and then reused: a live handle means show it again and reset
    // it, an empty one, as after a restart, means build anew.
    if (Node* kept = mainPanel_.get()) {
        kept->visible = true;
        shown_ = mainPanel_;
        PanelMakers::resetMainPanel(*kept);
    } else {
        Node& built = panelLayer_->addChild(PanelMakers::makeMainPanel());
        mainPanel_ = built.handle<Node>();
        shown_ = mainPanel_;
    }
    initOver(true);
}

void Main::showFeature(int panel, const PanelMakers::QianghuaArgs& args) {
    clearPanel();
    nowPanel_ = panel;
    // When the maker returns null the old panel is already gone, so the layer shows no screen
    // while nowPanel_ holds the new number.
    if (auto screen = PanelMakers::makeFeature(panel, args)) putShown(std::move(screen));
}

void Main::showQianghua(const std::string& partnerId, bool qianghua, int entry) {
    showFeature(Panels::QIANGHUA, {partnerId, qianghua, entry});
}

void Main::putShown(std::unique_ptr<Node> screen) {
    Node& node = panelLayer_->addChild(std::move(screen));
    shown_ = node.handle<Node>();
}

void Main::clearPanel() {
    if (nowPanel_ == Panels::NONE) return;
    Node* shown = shown_.get();
    // A battle screen survives only if it is the one in battlePanel_ and the player is
    // initialised. The prologue's screen is never stored there, so it is disposed on leaving.
    const bool keptBattle =
        nowPanel_ == Panels::BATTLE && socketData_ && socketData_->isInites && shown == battlePanel_.get();
    if (nowPanel_ == Panels::MAIN || keptBattle) {
        if (shown) shown->visible = false;
    } else if (shown) {
        shown->disPose();
    }
    // Drops only the reference to the current screen; a hidden one stays reachable through
    // mainPanel_ or battlePanel_.
    shown_.reset();
    addBg();
}

void Main::addBg() {
    // The check for an empty layer makes repeated calls harmless, which matters because clearPanel
    // calls this at nearly every switch.
    if (bgLayer_->numChildren() == 0 && publicBg_ && GameConst::publicBg) bgLayer_->adopt(*publicBg_);
}

void Main::initOver(bool showBottom) {
    // With a cover, the wish for the bottom bar is handed to it; without one the bar is switched
    // here at once.
    if (cover_)
        cover_->stopLoading(showBottom);
    else if (showBottom)
        showBottomBtn();
    else
        closeBottomBtn();
}

void Main::closeBottomBtn() {
    if (bottom_ && bottom_->visible) bottom_->visible = false;
}

void Main::showBottomBtn() {
    if (bottom_ && !bottom_->visible) bottom_->visible = true;
}

void Main::reSetBottomWin(int section) {
    if (bottom_) bottom_->reSetWin(section);
}

GuideHost* Main::guidewin() {
    // Null when no tutorial overlay is alive or when it does not implement GuideHost, so callers
    // must check.
    return dynamic_cast<GuideHost*>(guide_.get());
}

// ---- notices and the wait overlay ---------------------------------------------------

void Main::showTishi(const std::string& text, std::function<void()> onClose) {
    add<TishiWin>(text, std::move(onClose));
}

void Main::setTishiBar(const std::string& text, bool playerGain) {
    // Text that comes before showGame has built the bar is dropped, not queued.
    if (tishiBar_) tishiBar_->showTishi(text, playerGain);
}

void Main::showGoodsGet(const std::vector<std::string>& ids, const std::vector<std::string>& counts) {
    add<GoodsGetWin>(ids, counts, whileAlive([this] { redrawCounters(); }));
}

void Main::redrawCounters() {
    Node* shown = shown_.get();
    if (auto* host = dynamic_cast<CounterHost*>(shown)) {
        host->redrawCounters();
        return;
    }
    // The main screen's counters are its top bar.
    if (nowPanel_ == Panels::MAIN)
        if (auto* mainScreen = dynamic_cast<MainPanelHost*>(shown)) mainScreen->resetTitle();
}

void Main::showSocketWait() {
    // No wait overlay is raised during loading, but stopSocketWait has no such condition, so one
    // raised earlier can still be ended.
    if (socketWait_ && !isLoading()) socketWait_->show();
}

void Main::stopSocketWait() {
    if (socketWait_) socketWait_->stop();
}

void Main::shack() {
    const double homeX = x, homeY = y;
    auto frames = std::make_shared<int>(0);
    auto shaker = std::make_unique<Node>();
    // An empty node serves as the timer: its frame callback moves the whole root, and disposing it
    // ends the shake.
    Node& beat = messageLayer_->addChild(std::move(shaker));
    beat.everyFrame([this, frames, homeX, homeY, &beat] {
        if (*frames >= kShakeFrames) {
            x = homeX;
            y = homeY;
            beat.disPose();
            return;
        }
        // Steps are relative and wrap every eight frames: frame 9 has index 8, and 8 % 8 = 0 takes
        // the first entry again.
        x += kShakeX[*frames % 8];
        y += kShakeY[*frames % 8];
        ++*frames;
    });
}

}  // namespace orl::game
