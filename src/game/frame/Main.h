#pragma once
// The game root: every screen, overlay and popup of the game lies in it. It runs
// start-up from the launcher's hand-off to the title's enter button, carries the
// login and the game entry, shows one full-screen panel at a time, offers the
// notices and the server-wait overlay to every part, starts battles, restarts
// the game from the title and answers the keys and the app's activation.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/tools/GameRoot.h"
#include "foundation/tools/MainWin.h"
#include "foundation/tools/Panels.h"
#include "frame/LoginLink.h"
#include "frame/PanelMakers.h"
#include "platform/core/Clock.h"
#include "platform/display/Node.h"

namespace orl {
class Audio;
class Host;
class Image;
class TextField;
}  // namespace orl

namespace orl::game {

class AnalyticsSend;
class BottomBtn;
class CDataRequest;
class CreateRoleWin;
class GameSound;
class InitAssetsManager;
class LoadingWin;
class LoginWin;
class MoviePlayer;
class MyButton;
class PictureChain;
class RoleDataer;
class SeverChooseWin;
class SockeLoadingWin;
class SocketData;
class TishiBar;
class Xmlgeter;
struct ServerData;

// What the root is given by whoever creates it.
struct MainServices {
    // App events, keys and keeping the screen awake; none for a bare root.
    Host* host = nullptr;
    // The sound device; the program's own when null.
    Audio* audio = nullptr;
    // The calendar of the preferences; the system's when null.
    const Calendar* calendar = nullptr;
    // Keeps secrets in a file of the storage instead of the desktop keyring.
    bool fileSecrets = false;
    // Makes the protocol facade for each start-up run; the real one when empty.
    LoginLinkMaker makeSocket;
    // Makes the start-up loader, once; the real one when empty.
    std::function<std::unique_ptr<InitAssetsManager>()> makeLoader;
    // The title's channel step: prepares the channel's adapter and calls next to
    // open the connection (the store channels hold it back). When empty, next
    // follows at once, except on the store channels.
    std::function<void(const std::string& channel, std::function<void()> next)> channelStep;
    // The channel's own login (channels other than "0000"): calls done once the
    // channel has set the credential. When empty, done follows at once with the
    // device credential.
    std::function<void(const std::string& channel, std::function<void()> done)> channelLogin;
    // The channel's exit flow on the back key; none leaves the game running.
    std::function<void(const std::string& channel)> exitFlow;
};

class Main : public Node, public MainWin, public GameRoot {
public:
    static constexpr double kLogoTop = 650;
    static constexpr double kLogoBottom = 660;
    static constexpr double kLogoStep = 0.05;
    static constexpr int kWaitRole = 10000;

    explicit Main(MainServices services = {});
    ~Main() override;

    // ---- the launcher's calls ---------------------------------------------------
    void setClassicSprite(Node& classicRoot, double width, double height) override;
    void setHot(bool hot) override;
    void initMainWin(const std::string& channel) override;

    // ---- MainWin ------------------------------------------------------------------
    void showTishi(const std::string& text, std::function<void()> onClose = {}) override;
    void showSocketWait() override;
    void stopSocketWait() override;
    void setTishiBar(const std::string& text, bool playerGain) override;
    void reStart() override;
    int nowPanel() const override { return nowPanel_; }
    bool isLoading() const override;
    void afterLogin() override;
    void startGame() override;
    void showCreate() override;
    void failload() override;
    void initOver(bool showBottom) override;
    void closeBottomBtn() override;
    void showBottomBtn() override;
    void reSetBottomWin(int section) override;
    GuideHost* guidewin() override;
    void initAssets() override;
    void LoadingPartnerAssets() override { showPartners(); }
    void LoadingZhaomuAssets() override { showZhaomu(); }
    void LoadingBaozangAssets() override { showBaozang(); }
    void LoadingBattleAssets(int sceneType) override;

    // ---- panels -------------------------------------------------------------------
    void startBattle(int sceneType);
    void showGame();
    void showPartners() { showFeature(Panels::PARTNER); }
    void showZhaomu() { showFeature(Panels::ZHAOMU); }
    void showHuodong() { showFeature(Panels::HUODONG); }
    void showJingji() { showFeature(Panels::JINGJI); }
    void showBaozang() { showFeature(Panels::YAOSAI); }
    void showNongchang() { showFeature(Panels::NONGCHANG); }
    void showShop() { showFeature(Panels::SHOP); }
    void showHeilong() { showFeature(Panels::HEILONG); }
    void showShilian() { showFeature(Panels::SHILIAN); }
    void showXunbao() { showFeature(Panels::XUNBAO); }
    void showTuandui() { showFeature(Panels::TUANDUI); }
    void showBaoshi() { showFeature(Panels::BAOSHI); }
    void showTianti() { showFeature(Panels::TIANTI); }
    void showQianghua(const std::string& partnerId, bool qianghua, int entry);
    void showTujian() { showFeature(Panels::TUJIAN); }
    void showZhizun() { showFeature(Panels::ZHIZUN); }
    void showGonghui() { showFeature(Panels::GONGHUI); }
    void showShenshou() { showFeature(Panels::SHENSHOU); }
    void showGonghuishop() { showFeature(Panels::GONGHUISHOP); }
    void showDuihuan() { showFeature(Panels::DUIHUAN); }
    void showZhuansheng() { showFeature(Panels::ZHUANSHENG); }
    void LoadingHuodongAssets() override { showHuodong(); }
    void LoadingJingjiAssets() override { showJingji(); }
    void LoadingNongchangAssets() override { showNongchang(); }
    void LoadingShopAssets() override { showShop(); }
    void LoadingHeilongAssets() override { showHeilong(); }
    void LoadingShilianAssets() override { showShilian(); }
    void LoadingXunbaoAssets() override { showXunbao(); }
    void LoadingTuanduiAssets() override { showTuandui(); }
    void LoadingBaoshiAssets() override { showBaoshi(); }
    void LoadingTiantiAssets() override { showTianti(); }
    void LoadingQianghuaAssets(const std::string& partnerId, bool qianghua, int entry) override {
        showQianghua(partnerId, qianghua, entry);
    }
    void LoadingTujianAssets() override { showTujian(); }
    void LoadingZhizunAssets() override { showZhizun(); }
    void LoadingGonghuiAssets() override { showGonghui(); }
    void LoadingDuihuanAssets() override { showDuihuan(); }
    void LoadingZhuanshengAssets() override { showZhuansheng(); }
    // The guild's beast and shop screens, from its function buttons.
    void LoadingShenshouAssets() override { showShenshou(); }
    void LoadingGonghuishopAssets() override { showGonghuishop(); }
    void addBg() override;
    void showGoodsGet(const std::vector<std::string>& ids, const std::vector<std::string>& counts) override;
    void shack();

    // ---- what journeys and tests read -----------------------------------------------
    Node* panel() const { return shown_.get(); }
    Node& panelLayer() { return *panelLayer_; }
    const std::string& titleText() const;
    int loginStep() const { return nowLoginType_; }
    bool chooserOpen() const { return isWhiteOpen_; }
    SockeLoadingWin* socketWait() const { return socketWait_; }
    TishiBar* tishiBar() const { return tishiBar_; }
    BottomBtn* bottom() const { return bottom_; }
    LoadingWin* loadingWin() const;
    LoginLink* socket() const { return socket_.get(); }
    RoleDataer* roledater() const { return roledater_.get(); }
    AnalyticsSend* analytics() const { return analytics_.get(); }
    CDataRequest* httpRoad() const { return httpRoad_.get(); }
    bool titleShown() const { return titleLogo_ != nullptr; }
    MoviePlayer* movie() const { return movie_.get(); }
    bool mainPanelBuilt() const { return static_cast<bool>(mainPanel_); }

private:
    // start-up (Main.cpp)
    void loadingSource();
    void titleArrived(std::vector<TexturePtr> textures);
    void titleMov();
    void initdate();
    void sdkLogin();
    void openSocket();
    void afterOpenSocket();
    void loadLoading();
    void enterGame();
    void serverErro(const std::string& text);
    void setTitleText(const std::string& text);
    void netDataDispatch(const std::string& event, int tag, int net, const std::vector<std::uint8_t>& body);
    // login (MainLogin.cpp)
    void button_triggeredHandler();
    void startLogin();
    void getQufu();
    void showSeverInfo();
    void showEnter();
    void serverFrameTouched();
    void chooseAndCloseFun(const ServerData& server);
    void closeChooser();
    void closeLoginWin();
    void releaseLoginWidgets();
    void showBattle();
    void requestAnswered(int action);
    // panels (MainPanels.cpp)
    void showFeature(int panel, const PanelMakers::QianghuaArgs& args = {});
    void clearPanel();
    void putShown(std::unique_ptr<Node> screen);
    void redrawCounters();
    // events (MainEvents.cpp)
    void onBack();
    void exitGame();
    void openSound();
    void closeSound();

    MainServices services_;
    std::string channel_;
    double screenW_ = 0, screenH_ = 0;
    int nowPanel_ = -1;
    bool isOpen_ = false;
    int nowLoginType_ = 0;
    bool isWhiteOpen_ = false;
    bool titleDown_ = false;
    double logoDirection_ = 1;
    int lastBattleScene_ = 0;
    // Between a game login and the entry it leads to; a restart cancels it.
    bool entryPending_ = false;
    // The server list that a granted passport asked for is still unanswered.
    bool serverListOut_ = false;

    // Lives for the whole run.
    std::unique_ptr<SocketData> socketData_;
    std::unique_ptr<AnalyticsSend> analytics_;
    std::unique_ptr<CDataRequest> httpRoad_;
    std::unique_ptr<InitAssetsManager> loader_;
    std::unique_ptr<LoadingWin> loadingCover_;  // while it lies in no layer
    LoadingWin* cover_ = nullptr;
    // Lives for one start-up run.
    std::unique_ptr<PictureChain> titleImages_;
    std::unique_ptr<Xmlgeter> languageLoader_;
    std::unique_ptr<LoginLink> socket_;
    std::unique_ptr<RoleDataer> roledater_;
    std::unique_ptr<GameSound> gameSound_;
    std::unique_ptr<MoviePlayer> movie_;
    Subscription logoBob_;
    Subscription answers_;

    Node* bgLayer_ = nullptr;
    Image* publicBg_ = nullptr;
    Image* titleBg_ = nullptr;
    TextField* titleText_ = nullptr;
    Image* titleLogo_ = nullptr;
    Node* panelLayer_ = nullptr;
    Node* messageLayer_ = nullptr;
    Node* loadingLayer_ = nullptr;
    Node* serverFrame_ = nullptr;
    TextField* serverName_ = nullptr;
    MyButton* enterButton_ = nullptr;
    LoginWin* loginWin_ = nullptr;
    SeverChooseWin* chooser_ = nullptr;
    SockeLoadingWin* socketWait_ = nullptr;
    BottomBtn* bottom_ = nullptr;
    // The tutorial overlay releases itself when the tutorial ends.
    Handle<Node> guide_;
    TishiBar* tishiBar_ = nullptr;

    // The shown panel, and the two screens kept between their entries.
    Handle<CreateRoleWin> createRole_;
    Handle<Node> shown_;
    Handle<Node> mainPanel_;
    Handle<Node> battlePanel_;
};

}  // namespace orl::game
