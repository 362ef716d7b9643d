/*
 * Drives the game root from an empty stage to the enter button as a chain of asynchronous stages.
 * initMainWin() sets up the shared services and starts the title pictures; their arrival starts
 * the language pack, then the channel step, the gateway connection, the device store and the
 * loading cover, and enterGame() ends the chain. Each stage begins in the completion of the one
 * before, so a completion that does not come leaves the title standing. The callbacks are tied to
 * the root's life, and objects that other screens need are published in GameConst as they are
 * made.
 */
#include "frame/Main.h"

#include "analytics/AnalyticsSend.h"
#include "foundation/date/Lookups.h"
#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "foundation/tools/GameSound.h"
#include "foundation/tools/InitAssetsManager.h"
#include "foundation/tools/RoleDataer.h"
#include "foundation/tools/Xmlgeter.h"
#include "frame/BuiltPictures.h"
#include "frame/FacadeLogin.h"
#include "frame/FramePictures.h"
#include "frame/MoviePlayer.h"
#include "frame/SockeLoadingWin.h"
#include "platform/audio/Sound.h"
#include "platform/core/Log.h"
#include "platform/core/Loop.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/host/Host.h"
#include "platform/packs/AssetLibrary.h"
#include "protocol/Network/HttpRoad.h"
#include "uicontrol/LoadingWin.h"
#include "uicontrol/MyButton.h"
#include "uicontrol/TextStyle.h"

namespace orl::game {

namespace {
constexpr double kStageW = 720;
constexpr double kStageH = 1280;
constexpr double kBgScale = 2;
constexpr Rect kTitleText{20, 1100, 680, 44};
constexpr double kTitleTextSize = 30;
constexpr int kTitleTextColour = 0xFFFEF1;
// The launcher's status line wears the same rim, so the hand-over shows no change.
constexpr int kTitleTextRim = 0x2A160A;
constexpr double kTitleTextRimBlur = 3, kTitleTextRimDrop = 2, kTitleTextRimStrength = 3;
constexpr Point kServerFrame{140, 900};
constexpr Point kEnterButton{210, 1000};
constexpr double kServerNameSize = 28;
constexpr int kServerNameColour = 0x4A2A12;
constexpr double kEnterTextSize = 36;
constexpr int kEnterTextColour = 0x5A2E0E;

struct ChannelRow {
    const char* code;
    const char* label;
    const char* loggingIn;
};
// The channel table: the analytics label and the title text while logging in.
constexpr ChannelRow kChannels[] = {
    {"0000", "官方", "账户登录中...请稍后"},           {"0001", "Kesoyu", "Kesoyu账户登录中...请稍后"},
    {"0002", "Dravimo", "Dravimo账户登录中...请稍后"}, {"0003", "Zeq", "Zeq账户登录中...请稍后"},
    {"0004", "Murtelo", "Murtelo账户登录中...请稍后"}, {"0005", "Brovani", "Brovani账户登录中...请稍后"},
    {"0006", "Qb助手", "Qb账户登录中...请稍后"},       {"0007", "Kasil", "Kasil账户登录中...请稍后"},
    {"0008", "Torsani", "Torsani账户登录中...请稍后"}, {"0009", "Lumexo", "Lumexo账户登录中...请稍后"},
    {"0010", "Farvoni", "Farvoni账户登录中...请稍后"}, {"0011", "Selkaro", "Selkaro账户登录中...请稍后"},
    {"0012", "ZR", "ZR账户登录中...请稍后"},           {"0013", "Kastmiro", "Kastmiro账户登录中...请稍后"},
};

// Returns a row of the static table, so the pointer stays valid, or null for an unknown code.
// Callers then skip what depends on the row and carry on: initMainWin() leaves GameConst::nowQudao
// alone and initdate() leaves the title text alone.
const ChannelRow* channelRow(const std::string& code) {
    for (const auto& row : kChannels)
        if (code == row.code) return &row;
    return nullptr;
}

TextFormat centred(double size, int colour) {
    return TextStyle(size, static_cast<std::uint32_t>(colour)).centred().middle().oneLine();
}

// Used when the services bring no calendar. It lives as long as the program, so the reference
// handed to RoleDataer outlasts afterOpenSocket().
const SystemCalendar kSystemCalendar;
}  // namespace

Main::Main(MainServices services) : services_(std::move(services)) {
    name = "Main";
    // Published first, so that what the rest of the constructor sets up can already find the root.
    GameConst::mainwin = Handle<MainWin>(life(), this);
    // The stage size holds until setClassicSprite() replaces it with the size it is given.
    screenW_ = GameConst::stageW;
    screenH_ = GameConst::stageH;
    // The host is optional: without one the root gets no activation or back events and does not
    // ask to stay awake.
    if (services_.host) {
        listen(services_.host->activated(), [this] { openSound(); });
        listen(services_.host->deactivated(), [this] { closeSound(); });
    }
    // The layers over which the title is laid, bottom to top.
    bgLayer_ = &add<Node>();
    bgLayer_->name = "bgLayer";
    panelLayer_ = &add<Node>();
    panelLayer_->name = "panelLayer";
    messageLayer_ = &add<Node>();
    messageLayer_->name = "messageLayer";
    loadingLayer_ = &add<Node>();
    loadingLayer_->name = "loadingLayer";
    // Comes last, when the registry handle and the four layers are in place.
    initAssets();
}

Main::~Main() {
    // The loader and the cover may lie in a layer or be held here; either way they
    // go before the registry forgets the root.
    GameConst::mainwin.reset();
    // The frame manager was given this road in initMainWin(), so it is stopped before the member
    // is destroyed. The pointer is null when initMainWin() never ran.
    if (httpRoad_) FrameManager::Instance().stop(httpRoad_.get());
}

void Main::setClassicSprite(Node& classicRoot, double width, double height) {
    // Only a handle is kept; the sprite remains the property of its caller.
    GameConst::classicSprite = classicRoot.handle<Node>();
    screenW_ = width;
    screenH_ = height;
}

void Main::setHot(bool hot) {
    // framePath() reads this flag anew for each file, so a change affects the pictures read from
    // now on, even the remaining files of a chain already under way.
    GameConst::isHotUpdate = hot;
}

// A later call keeps httpRoad_, socketData_ and analytics_ instead of making them anew, so the
// player model survives and handles to it stay good. The analytics label is therefore that of the
// first known channel.
void Main::initMainWin(const std::string& channel) {
    channel_ = channel;
    // Every reply of the idle HTTP road passes through the root to the facade.
    if (!httpRoad_) httpRoad_ = std::make_unique<CDataRequest>(HttpManager::httpLoad());
    CDataRequest::setInstance(httpRoad_->handle<CDataRequest>());
    if (!socketData_) {
        socketData_ = std::make_unique<SocketData>();
        GameConst::socketData = socketData_->handle<SocketData>();
    }
    if (const ChannelRow* row = channelRow(channel)) {
        if (!analytics_) analytics_ = std::make_unique<AnalyticsSend>(row->label);
        GameConst::nowQudao = channel;
    }
    // The road must exist by now, because the manager takes a handle to it. Its replies return
    // through the callback to netDataDispatch() below.
    FrameManager::Instance().init(
        Loop::current(), httpRoad_->handle<CDataRequest>(),
        whileAlive([this](const std::string& event, int tag, int net, const std::vector<std::uint8_t>& body) {
            netDataDispatch(event, tag, net, body);
        }));
    if (services_.host) {
        listen(services_.host->back(), [this] { onBack(); });
        services_.host->keepAwake(true);
    }
    loadingSource();
}

// ---- the title chain ----------------------------------------------------------------

void Main::loadingSource() {
    // titleArrived() picks the textures by their place in this list: 0 is the logo, 1 the shared
    // background, 2 the title picture. If one cannot be read, the chain ends here and login does
    // not start.
    titleImages_ = std::make_unique<PictureChain>(
        std::vector<std::string>{"assets/title.png", "assets/initbg.jpg", "assets/initbg1.jpg"},
        whileAlive([this](std::vector<TexturePtr> t) { titleArrived(std::move(t)); }));
}

void Main::titleArrived(std::vector<TexturePtr> textures) {
    titleDown_ = false;
    // The shared background, at twice its size; screens may borrow it.
    if (!publicBg_) {
        // Made once only: a second title keeps the picture that GameConst::publicBg already refers
        // to.
        publicBg_ = &bgLayer_->add<Image>(TextureRegion::whole(textures[1]));
        publicBg_->name = "publicBg";
        publicBg_->setScale(kBgScale);
        publicBg_->setHome(bgLayer_);
        GameConst::publicBg = publicBg_->handle<Node>();
    }
    // The title goes directly above bgLayer_ and under the other layers. With bgLayer_ at index 0,
    // picture, text and logo take 1, 2 and 3, and panelLayer_ moves from 1 to 4, so panels and the
    // loading cover still lie over the title.
    int at = childIndex(*bgLayer_) + 1;
    titleBg_ = &addAt<Image>(at++, TextureRegion::whole(textures[2]));
    titleBg_->name = "titleBg";
    titleBg_->setSize(kStageW, kStageH);
    titleText_ = &addAt<TextField>(at++, kTitleText.w, kTitleText.h, "", centred(kTitleTextSize, kTitleTextColour));
    titleText_->name = "titleText";
    // Light text over the light road of the title: a dark rim keeps it readable.
    titleText_->filters = {Filter::dropShadow(Color::rgb(kTitleTextRim), kTitleTextRimBlur, kTitleTextRimBlur, 0,
                                              kTitleTextRimDrop, kTitleTextRimStrength)};
    titleText_->moveTo(kTitleText.x, kTitleText.y);
    titleText_->touchable = false;
    titleLogo_ = &addAt<Image>(at++, TextureRegion::whole(textures[0]));
    titleLogo_->name = "titleLogo";
    titleLogo_->touchable = false;
    // Centred by its drawn width: a logo 500 wide on the 720 stage stands at x 110.
    titleLogo_->moveTo((kStageW - titleLogo_->drawWidth()) / 2, kLogoTop);
    logoDirection_ = 1;
    titleLogo_->everyFrame([this] { titleMov(); });
    // The chain has done its work, and the images hold the textures now. This runs inside the
    // chain's own completion, as in LoginWin::build().
    titleImages_.reset();

    languageLoader_ =
        std::make_unique<XmlLanguageGeter>("languagepack", whileAlive([this](std::shared_ptr<XmlDocument> doc) {
                                               // Stored before initdate(), so that the later stages
                                               // find the language document in the registry.
                                               GameConst::languageXml = std::move(doc);
                                               initdate();
                                           }));
}

// Swings the logo between its two bounds. The bounds are checked after the step, so it may
// overshoot by less than one step: with bounds 10 and 20 and a step of 3 it goes 13, 16, 19, 22
// and then turns back.
void Main::titleMov() {
    if (!titleLogo_) return;
    titleLogo_->y += kLogoStep * logoDirection_;
    if (logoDirection_ > 0 && titleLogo_->y >= kLogoBottom) logoDirection_ = -1;
    if (logoDirection_ < 0 && titleLogo_->y <= kLogoTop) logoDirection_ = 1;
}

void Main::initdate() {
    if (const ChannelRow* row = channelRow(channel_)) setTitleText(row->loggingIn);
    sdkLogin();
}

void Main::sdkLogin() {
    // A channel step may answer long after this call; tied to the root's life, a late answer does
    // nothing once the root is gone.
    auto next = whileAlive([this] { openSocket(); });
    // A given channel step takes over completely: the connection opens only when that step calls
    // the continuation.
    if (services_.channelStep) return services_.channelStep(channel_, std::move(next));
    // With no adapters, the store channels still hold the connection back.
    if (channel_ == GameConst::QB || channel_ == GameConst::K7 || channel_ == GameConst::ZR) return;
    // The other channels need no outside login and go on within the same call.
    next();
}

void Main::openSocket() {
    // The default maker is filled in only here, so a maker passed in with the services takes
    // precedence.
    if (!services_.makeSocket) services_.makeSocket = facadeLoginMaker();
    socket_ = services_.makeSocket(whileAlive([this](const std::string& text) { serverErro(text); }),
                                   whileAlive([this] { afterOpenSocket(); }));
    // The subscription is stored in a member, because it has to outlast this method for later
    // replies to be heard.
    answers_ = socket_->onAnswer(whileAlive([this](int action) { requestAnswered(action); }));
}

void Main::afterOpenSocket() {
    log::info("game root: the gateway connection stands");
    const Calendar& calendar = services_.calendar ? *services_.calendar : kSystemCalendar;
    // The chain goes on from the store's completion, which calls loadLoading(), and not from the
    // end of this method.
    roledater_ = RoleDataer::openDevice(GameConst::storageDir, calendar, whileAlive([this] { loadLoading(); }),
                                        services_.fileSecrets);
    // LoginWin fills in and saves the account through this handle.
    GameConst::roledater = roledater_->handle<RoleDataer>();
    if (!gameSound_) {
        // Services may bring their own audio; otherwise the shared instance plays. The GameSound
        // is kept if the connection is opened again.
        Audio& audio = services_.audio ? *services_.audio : Audio::instance();
        gameSound_ = std::make_unique<GameSound>(audio, GameConst::installedDir);
    }
    // The player's stored choice decides: either the start sound plays, or the registry flag is
    // cleared to tell the rest of the game.
    if (roledater_->isSoundOpen())
        gameSound_->play("start");
    else
        GameConst::isSoundOpen = false;
}

void Main::loadLoading() {
    AssetLibrary::shared().init(*this);
    if (!cover_) {
        loadingCover_ = std::make_unique<LoadingWin>();
        // The plain pointer is taken before ownership moves to the layer below, and it serves
        // isLoading() and loadingWin() from then on.
        cover_ = loadingCover_.get();
        GameConst::loadingWin = cover_->handle<LoadingWin>();
    }
    // Empty once the cover has moved into the layer, so a second run does not add it again.
    if (loadingCover_) loadingLayer_->addChild(std::move(loadingCover_));
    enterGame();
}

void Main::enterGame() {
    auto frame = std::make_unique<MyButton>(BuiltPictures::serverFrame(), whileAlive([this] { serverFrameTouched(); }));
    frame->name = "serverFrame";
    frame->moveTo(kServerFrame.x, kServerFrame.y);
    // Frame and name start hidden; at first only the enter button is shown.
    frame->visible = false;
    serverFrame_ = &addChild(std::move(frame));
    serverName_ = &add<TextField>(BuiltPictures::serverFrame().width(), BuiltPictures::serverFrame().height(), "",
                                  centred(kServerNameSize, kServerNameColour));
    serverName_->name = "serverName";
    serverName_->moveTo(kServerFrame.x, kServerFrame.y);
    // The name lies over the frame, so it must let touches through to the button underneath.
    serverName_->touchable = false;
    serverName_->visible = false;

    TextureRegion look = BuiltPictures::enterButton();
    enterButton_ = &add<MyButton>(look, whileAlive([this] { button_triggeredHandler(); }));
    enterButton_->name = "enterButton";
    enterButton_->setScaleWhenDown(0.95);
    auto& label = enterButton_->inner().add<TextField>(look.width(), look.height(), "进入游戏",
                                                       centred(kEnterTextSize, kEnterTextColour));
    label.touchable = false;
    enterButton_->moveTo(kEnterButton.x, kEnterButton.y);
    // Clears the channel's logging-in text that initdate() wrote, now that the button invites the
    // player to enter.
    setTitleText("");
    enterButton_->visible = true;
}

void Main::serverErro(const std::string& text) {
    // After the entry the title is gone, and there is nothing to write on.
    if (!titleText_) return;
    setTitleText(text);
    // With the connection failed there is nothing to enter, so the button goes. It is still null
    // when the failure comes before enterGame().
    if (enterButton_) enterButton_->visible = false;
}

void Main::setTitleText(const std::string& text) {
    // Does nothing while there is no title, so callers such as failload() need no check of their
    // own.
    if (titleText_) titleText_->setText(text);
}

void Main::netDataDispatch(const std::string& event, int tag, int net, const std::vector<std::uint8_t>& body) {
    // Whatever the status, the body goes to the reply reader, which takes it only
    // when its own size field says it is one whole reply.
    if (net != AsyncInfo::kSucceeded) log::debug("idle road {} (tag {}) answered {}", event, tag, net);
    // Without a socket the reply is dropped. The body arrives by const reference and is copied
    // here, because the facade takes its own bytes to move on.
    if (socket_) socket_->netDataDispatch(body);
}

const std::string& Main::titleText() const {
    // Static, so the returned reference is valid even with no title. Otherwise it points into the
    // title's text field and must not be kept beyond it.
    static const std::string none;
    return titleText_ ? titleText_->text() : none;
}

void Main::failload() {
    setTitleText(GetLanguageText::gettext("VANTREL_KVRP_CODE_1"));
}

bool Main::isLoading() const {
    // False until loadLoading() has made the cover, so the title stages before it do not count as
    // loading.
    return cover_ && cover_->shown();
}

LoadingWin* Main::loadingWin() const {
    // Null before loadLoading() has run. The display tree owns the cover, so the caller must not
    // delete it.
    return cover_;
}

}  // namespace orl::game
