// The login road of the game root: channel login, passport, server list, the
// server's connection, the game login and the entry into the game.
#include "analytics/AnalyticsSend.h"
#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "foundation/tools/InitAssetsManager.h"
#include "foundation/tools/Panels.h"
#include "foundation/tools/RoleDataer.h"
#include "frame/CreateRoleWin.h"
#include "frame/LoginWin.h"
#include "frame/Main.h"
#include "frame/MoviePlayer.h"
#include "frame/SeverChooseWin.h"
#include "frame/SockeLoadingWin.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "uicontrol/BottomBtn.h"
#include "uicontrol/MyButton.h"

namespace orl::game {

namespace {
constexpr int kGuideOver = RoleDataer::kGuideOver;
constexpr int kFirstMapsBelow = 2;
constexpr int kResumableStepsBelow = 2;
constexpr const char* kServerForAnalytics = "封测一服";
constexpr int kPassportAction = 1002;
constexpr int kServerListAction = 1001;
constexpr int kCreateRoleAction = 1005;
}  // namespace

void Main::requestAnswered(int action) {
    // Any answer ends the block on the press that sent the request, whatever its code.
    // A passport that was granted has already asked for the server list, and the
    // form's block holds until that answer too: one request of the road at a time.
    if (action == kServerListAction) serverListOut_ = false;
    if ((action == kPassportAction || action == kServerListAction) && loginWin_ && !serverListOut_)
        loginWin_->endBusy();
    if (action == kCreateRoleAction)
        if (CreateRoleWin* screen = createRole_.get()) screen->endBusy();
}

void Main::button_triggeredHandler() {
    if (nowLoginType_ == 0) {
        if (channel_ == GameConst::VANTREL) {
            if (!loginWin_) loginWin_ = &add<LoginWin>(whileAlive([this] { startLogin(); }));
        } else if (services_.channelLogin) {
            services_.channelLogin(channel_, whileAlive([this] { startLogin(); }));
        } else {
            // No channel SDK stands behind this build: the device credential logs in.
            Loop::current().post(whileAlive([this] { startLogin(); }));
        }
        if (enterButton_) enterButton_->visible = false;
        return;
    }
    // The game login.
    nowLoginType_ = 0;
    releaseLoginWidgets();
    closeChooser();
    closeLoginWin();
    setTitleText("游戏登陆中");
    entryPending_ = true;
    if (socket_) socket_->send_Action1004();
}

void Main::startLogin() {
    if (!socket_) return;
    setTitleText("登录成功，验证用户");
    socket_->send_Action1002(whileAlive([this] { getQufu(); }));
}

void Main::getQufu() {
    setTitleText("登录成功，获取服务器信息");
    serverListOut_ = true;
    socket_->send_Action1001(whileAlive([this] { showSeverInfo(); }));
}

void Main::showSeverInfo() {
    closeLoginWin();
    nowLoginType_ = 1;
    if (serverFrame_) serverFrame_->visible = true;
    if (serverName_) serverName_->visible = true;
    const auto& servers = socketData_->getServerData();
    if (servers.empty()) {
        // Nothing to connect to: the title says so and waits for a restart.
        setTitleText("暂无可用服务器");
        return;
    }
    const std::string last = roledater_ ? roledater_->getLastServerid() : "";
    const ServerData* chosen = &servers.back();
    if (!last.empty())
        for (const auto& s : servers)
            if (std::to_string(s.ID) == last) {
                chosen = &s;
                break;
            }
    if (serverName_) serverName_->setText(chosen->ServerName);
    GameConst::serverName = chosen->ServerName;
    GameConst::serverid = chosen->ID;
    setTitleText("连接服务器中......");
    socket_->connetSever(chosen->ServerUrl, whileAlive([this] { showEnter(); }));
}

void Main::showEnter() {
    setTitleText("服务器连接成功");
    if (enterButton_) enterButton_->visible = true;
}

void Main::serverFrameTouched() {
    if (isWhiteOpen_) {
        closeChooser();
        return;
    }
    chooser_ = &add<SeverChooseWin>(whileAlive([this](const ServerData& s) { chooseAndCloseFun(s); }));
    isWhiteOpen_ = true;
}

void Main::chooseAndCloseFun(const ServerData& server) {
    const ServerData chosen = server;  // the chooser that holds it goes now
    if (serverName_) serverName_->setText(chosen.ServerName);
    closeChooser();
    if (enterButton_) enterButton_->visible = false;
    GameConst::serverName = chosen.ServerName;
    GameConst::serverid = chosen.ID;
    if (roledater_) roledater_->addServerid(std::to_string(chosen.ID));
    if (socket_) socket_->connetSever(chosen.ServerUrl, whileAlive([this] { showEnter(); }));
    setTitleText("");
}

void Main::closeChooser() {
    if (chooser_) chooser_->disPose();
    chooser_ = nullptr;
    isWhiteOpen_ = false;
}

void Main::closeLoginWin() {
    if (loginWin_) loginWin_->disPose();
    loginWin_ = nullptr;
}

void Main::releaseLoginWidgets() {
    if (serverFrame_) serverFrame_->disPose();
    if (serverName_) serverName_->disPose();
    if (enterButton_) enterButton_->disPose();
    serverFrame_ = nullptr;
    serverName_ = nullptr;
    enterButton_ = nullptr;
}

void Main::afterLogin() {
    entryPending_ = true;
    // The credential now holds the passport id; the adapter reports only its digest.
    if (analytics_) {
        analytics_->setAccountAccount(GameConst::UID);
        analytics_->setAccountServer(kServerForAnalytics);
    }
    if (loader_) loader_->starGame();
}

void Main::startGame() {
    // An entry that a restart cancelled, or that nothing asked for, goes no further.
    if (!entryPending_) return;
    entryPending_ = false;
    if (!titleDown_) {
        titleDown_ = true;
        if (titleLogo_) titleLogo_->disPose();
        if (titleBg_) titleBg_->disPose();
        if (titleText_) titleText_->disPose();
        titleLogo_ = nullptr;
        titleBg_ = nullptr;
        titleText_ = nullptr;
    }
    if (!socketWait_) socketWait_ = &add<SockeLoadingWin>();
    if (!bottom_) bottom_ = &add<BottomBtn>();
    if (!socketData_->isInites) {
        // A new player has no game to leave to yet: the bar stays down until the
        // entry after role creation, also while the movies are still being read.
        closeBottomBtn();
        GameConst::isFirstlogin = false;
        if (roledater_) roledater_->reSetGuideStep(0);
        if (!guide_) {
            if (auto guide = PanelMakers::makeGuideWin()) guide_ = addChild(std::move(guide)).handle<Node>();
        }
        movie_ = std::make_unique<MoviePlayer>(screenW_, screenH_, whileAlive([this] { showBattle(); }));
        return;
    }
    const int step = roledater_ ? roledater_->getGuideStep() : kGuideOver;
    if (socketData_->getNowMap() < kFirstMapsBelow && step < kResumableStepsBelow) {
        if (!guide_) {
            if (auto guide = PanelMakers::makeGuideWin()) guide_ = addChild(std::move(guide)).handle<Node>();
        }
    } else if (roledater_) {
        roledater_->reSetGuideStep(kGuideOver);
    }
    showGame();
}

void Main::showCreate() {
    clearPanel();
    movie_.reset();
    auto& screen =
        add<CreateRoleWin>(whileAlive([this](const std::string& name, int templateId, CreateRoleWin::Done done) {
            if (socket_) socket_->send_Action1005(name, templateId, std::move(done));
        }));
    createRole_ = screen.handle<CreateRoleWin>();
    nowPanel_ = Panels::NONE;
}

}  // namespace orl::game
