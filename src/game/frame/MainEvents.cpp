// Battle start, restart, the back key and the app's activation, of the game root.
#include "analytics/AnalyticsSend.h"
#include "foundation/date/SocketData.h"
#include "foundation/tools/BattleSceneType.h"
#include "foundation/tools/GameConst.h"
#include "foundation/tools/GameSound.h"
#include "foundation/tools/InitAssetsManager.h"
#include "foundation/tools/Panels.h"
#include "foundation/tools/RoleDataer.h"
#include "foundation/tools/Xmlgeter.h"
#include "frame/FramePictures.h"
#include "frame/LoginWin.h"
#include "frame/Main.h"
#include "frame/MoviePlayer.h"
#include "frame/SeverChooseWin.h"
#include "frame/SockeLoadingWin.h"
#include "frame/TishiBar.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/host/Host.h"
#include "uicontrol/BottomBtn.h"
#include "uicontrol/LoadingWin.h"
#include "uicontrol/MyButton.h"

namespace orl::game {

void Main::LoadingBattleAssets(int sceneType) {
    lastBattleScene_ = sceneType;
    startBattle(sceneType);
}

void Main::startBattle(int sceneType) {
    clearPanel();
    if (Node* kept = mainPanel_.get()) kept->visible = false;
    nowPanel_ = Panels::BATTLE;
    if (sceneType == BattleSceneType::kPrologue) {
        putShown(PanelMakers::makeBattlewin(sceneType));
        return;
    }
    if (Node* kept = battlePanel_.get()) {
        kept->visible = true;
        shown_ = battlePanel_;
        PanelMakers::resetSocketBattleWin(*kept);
        return;
    }
    putShown(PanelMakers::makeSocketBattleWin(sceneType));
    battlePanel_ = shown_;
}

void Main::showBattle() {
    LoadingBattleAssets(BattleSceneType::kPrologue);
}

void Main::reStart() {
    clearPanel();
    nowPanel_ = Panels::NONE;
    if (Node* kept = mainPanel_.get()) kept->disPose();
    if (Node* kept = battlePanel_.get()) kept->disPose();
    mainPanel_.reset();
    battlePanel_.reset();
    shown_.reset();
    GameConst::nowMap.reset();

    closeSound();
    gameSound_.reset();
    GameConst::gameSound.reset();

    if (cover_) cover_->stopLoading(false);
    panelLayer_->removeChildren();
    messageLayer_->removeChildren();

    if (socketWait_) socketWait_->disPose();
    if (bottom_) bottom_->disPose();
    if (Node* guide = guide_.get()) guide->disPose();
    if (tishiBar_) tishiBar_->disPose();
    socketWait_ = nullptr;
    bottom_ = nullptr;
    guide_.reset();
    tishiBar_ = nullptr;

    // The cover is kept for the next run; everything else leaves the root.
    if (cover_ && cover_->parent()) {
        auto held = cover_->removeFromParent();
        loadingCover_.reset(static_cast<LoadingWin*>(held.release()));
    }
    loadingLayer_->removeChildren();
    releaseLoginWidgets();
    closeLoginWin();
    closeChooser();
    if (titleLogo_) titleLogo_->disPose();
    if (titleBg_) titleBg_->disPose();
    if (titleText_) titleText_->disPose();
    titleLogo_ = nullptr;
    titleBg_ = nullptr;
    titleText_ = nullptr;
    // Popups, the role-creation screen and dialogs laid over the root go too.
    for (int i = numChildren() - 1; i >= 0; --i) {
        Node* child = childAt(i);
        if (child != bgLayer_ && child != panelLayer_ && child != messageLayer_ && child != loadingLayer_)
            child->disPose();
    }
    nowLoginType_ = 0;
    isWhiteOpen_ = false;
    // What is still on its way (the movies, the title chain, an entry wait) is
    // cancelled with the run that started it.
    movie_.reset();
    titleImages_.reset();
    languageLoader_.reset();
    entryPending_ = false;
    serverListOut_ = false;

    answers_.reset();
    if (socket_) socket_->disPose();
    socket_.reset();
    GameConst::socket.reset();
    GameConst::restoreGateway();

    loadingSource();
}

// ---- keys and activation -------------------------------------------------------------

void Main::onBack() {
    exitGame();
}

void Main::exitGame() {
    closeSound();
    // Only the channel adapters have an exit flow; without one the game stays.
    if (services_.exitFlow) services_.exitFlow(channel_);
}

void Main::openSound() {
    if (analytics_) analytics_->OnStart();
    if (gameSound_ && GameConst::isSoundOpen) gameSound_->openSound();
}

void Main::closeSound() {
    if (analytics_) analytics_->onDeactivate();
    if (gameSound_) gameSound_->closeSound();
}

}  // namespace orl::game
