/*
 * Assembles the expedition screen from stacked layers and keeps its buttons in step with the
 * player model. The model's flags are copied by readFlags and turned into glows and badges by
 * applyIndicators, while evaluateStories derives the story buttons from the current map and the
 * open-task list. The chat window and the map chooser both hide the button rows, so setRowsShown
 * decides when they return. A repeating timer requests a fresh summary, which checkLvupPartner
 * takes in; resetPanel brings the screen up to date when it is shown again.
 */
#include "screens/expedition/mainpanel/MainPanel.h"

#include <algorithm>

#include "foundation/date/DeployCapTable.h"
#include "foundation/date/FeatureUnlockTable.h"
#include "foundation/date/SocketData.h"
#include "foundation/tools/ChatPieces.h"
#include "foundation/tools/DialogFactories.h"
#include "foundation/tools/GameConst.h"
#include "foundation/tools/GameSound.h"
#include "foundation/tools/GuideSteps.h"
#include "foundation/tools/Reach.h"
#include "foundation/tools/RoleDataer.h"
#include "foundation/tools/ServiceLinks.h"
#include "foundation/tools/SocketLink.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/core/Timer.h"
#include "platform/display/Image.h"
#include "platform/packs/MovieClip.h"
#include "screens/expedition/mainpanel/FireNumber.h"
#include "screens/expedition/mainpanel/GuankaPanel.h"
#include "screens/expedition/mainpanel/JuqingNewWin.h"
#include "screens/expedition/mainpanel/LixianShow.h"
#include "screens/expedition/mainpanel/NewFunOpen.h"
#include "screens/expedition/mainpanel/PartnerLvupPanel.h"
#include "screens/expedition/mainpanel/TitlePanel.h"
#include "screens/expedition/mainpanel/WalkingPanel.h"
#include "uicontrol/BottomBtn.h"
#include "uicontrol/ExpeditionArt.h"
#include "uicontrol/MyButton.h"
#include "uicontrol/SharedTextures.h"
#include "uicontrol/UIButton.h"

namespace orl::game {

namespace {
constexpr double kScreenW = 720;
constexpr Point kRechargeAt{10, 8};
constexpr Point kRowTop{24, 150};
constexpr Point kRowBottom{24, 1010};
constexpr double kRowPitch = 104;
constexpr Point kChooserButtonAt{582, 398};
// The story buttons stand over the tutorial's holes (centres at y 736, 832, 928).
constexpr Point kStoryOneAt{610, 692};
constexpr Point kStoryTwoAt{610, 788};
constexpr Point kBossAt{610, 884};
constexpr double kStoryButtonScale = 0.8;
constexpr Point kPowerAt{500, 150};
constexpr Point kBadgeAt{62, -4};
constexpr Point kQipaoAt{0, 560};
constexpr int kEventsOn = 1;
constexpr int kFirstRechargeClaimed = 2;
constexpr int kRechargeSuccess = 1;

using reach::model;
using reach::root;

Node* addBadge(MyButton& button) {
    auto& badge = button.add<Image>(sharedTexture("infotishi"));
    badge.moveTo(kBadgeAt.x, kBadgeAt.y);
    badge.touchable = false;
    return &badge;
}

// A missing clip yields an empty node instead of null, so callers can switch visible without a
// test. The clip goes in at index 0, beneath the button's other children.
Node* addGlow(MyButton& button) {
    auto clip = expedition::effectClip("mc_qiandao");
    if (!clip) return &button.add<Node>();
    clip->moveTo(button.image().drawWidth() / 2, button.image().drawHeight() / 2);
    clip->touchable = false;
    clip->play(1);
    return &button.addChild(std::move(clip), 0);
}
}  // namespace

MainPanel::MainPanel() {
    name = "MainPanel";
    // Registered before the children are built, so whatever runs during their construction can
    // already find this panel.
    GameConst::mainPanel.set(*this);
    base_ = &add<Node>();
    // The tutorial resumes first; its overlay lies above every screen.
    if (GuideSteps::storedIs({0, 5, 8, 34, 61, 73}) && root() && root()->guidewin()) {
        // With the tutorial resuming, this also keeps the offline-gains popup at the end of the
        // constructor from opening.
        GameConst::isFirstlogin = false;
        root()->guidewin()->play();
    }
    if (MainWin* main = root()) main->reSetBottomWin(BottomBtn::kExpedition);
    if (GameSound* sound = GameConst::gameSound.get()) sound->play("bg1");

    walking_ = &base_->add<WalkingPanel>();
    title_ = &base_->add<TitlePanel>();
    title_->initAssets();
    chooser_ = &base_->add<GuankaPanel>(whileAlive([this] { closeGuankanPanel(); }));
    chooser_->closeNowPage();
    chooser_->initAssets();
    // Parked at the right edge and hidden, the same resting state that closeGuankanPanel restores.
    chooser_->x = kScreenW;
    chooser_->visible = false;
    // The chat window lies under the bullet comments, which lie under the buttons.
    chatLayer_ = &add<Node>();
    if (DialogFactories::makeDanmuWin) {
        danmuNode_ = &addChild(DialogFactories::makeDanmuWin());
        // danmu_ stays null if the node is no DanmuLayer; danmuNode_ still serves to show and hide
        // it.
        danmu_ = dynamic_cast<DanmuLayer*>(danmuNode_);
    }
    controls_ = &add<Node>();
    overlays_ = &add<Node>();
    buildButtons();
    // buildButtons has to come first, since the following calls use the pointers it sets. The
    // flags are read before applyIndicators turns them into visibility.
    readFlags();
    applyIndicators();
    setChooserGlow();
    evaluateStories();
    registerGuideChecks();
    if (AnalyticsLink* analytics = GameConst::analyticsSend.host())
        if (SocketData* data = model()) analytics->zhanliAriv(data->getzhanli());

    // The timer must exist before checkLvupPartner, which calls start() on it.
    refresh_ = &makeTimer(kRefreshMs, 0, [this] { refreshTick(); });
    checkOpenNew();
    checkLvupPartner();
    checkChongzhi();
    if (GameConst::isFirstlogin) {
        GameConst::isFirstlogin = false;
        overlays_->add<LixianShow>(whileAlive([this] { showGonggao(); }));
    }
    if (SocketData* data = model()) data->addLiaotian();
    listen(touch(), [this](TouchEvent& e) { onScreenTouch(e); });
}

void MainPanel::buildButtons() {
    recharge_ = &controls_->add<MyButton>("shopdown", whileAlive([this] {
                                              if (DialogFactories::makeChongzhiMain)
                                                  lay(DialogFactories::makeChongzhiMain());
                                          }));
    recharge_->moveTo(kRechargeAt.x, kRechargeAt.y);

    // Places button i of a row 104 px after its neighbour, at x 24, 128 and 232.
    auto row = [this](const char* art, Point at, int i, std::function<void()> click) {
        auto& b = controls_->add<MyButton>(art, whileAlive(std::move(click)));
        b.setScaleWhenDown(kRowScale);
        b.moveTo(at.x + kRowPitch * i, at.y);
        return &b;
    };
    auto toEvents = [] {
        if (MainWin* main = root()) main->LoadingHuodongAssets();
    };
    events_ = row("activ", kRowTop, 0, toEvents);
    signIn_ = row("record", kRowTop, 1, [this] {
        if (DialogFactories::makeQiandaoWin) lay(DialogFactories::makeQiandaoWin());
    });
    firstRecharge_ = row("shouchong", kRowTop, 2, toEvents);
    bag_ = row("packagebtn", kRowBottom, 0, [this] { openBag(); });
    mail_ = row("youxiang", kRowBottom, 1, [this] {
        if (DialogFactories::makeYouxiangMain) lay(DialogFactories::makeYouxiangMain());
    });
    settings_ = row("shezhi", kRowBottom, 2, [this] {
        if (DialogFactories::makeShezhiWin) lay(DialogFactories::makeShezhiWin());
    });
    // Glows and badges are children of their buttons, so they disappear with a hidden row without
    // being switched off themselves.
    signInGlow_ = addGlow(*signIn_);
    firstRechargeGlow_ = addGlow(*firstRecharge_);
    eventsBadge_ = addBadge(*events_);
    bagBadge_ = addBadge(*bag_);
    mailBadge_ = addBadge(*mail_);

    if (DialogFactories::makeQipao) {
        qipao_ = &controls_->addChild(DialogFactories::makeQipao(whileAlive([this] { openTalk(); })));
        qipao_->moveTo(kQipaoAt.x, kQipaoAt.y);
    }

    power_ = &controls_->add<FireNumber>();
    power_->moveTo(kPowerAt.x, kPowerAt.y);

    auto title = std::make_unique<Image>(sharedTexture("guankatitle2"));
    chooserButton_ = &controls_->add<UIButton>(1, whileAlive([this] { openGuankaPanel(); }), std::move(title));
    chooserButton_->name = "guankaButton";
    chooserButton_->setImageLeft();
    chooserButton_->moveTo(kChooserButtonAt.x, kChooserButtonAt.y);

    // The arrays are indexed by story slot, so their order must match kStoryOne, kStoryTwo and
    // kBoss (0, 1, 2).
    const std::array<Point, 3> at{kStoryOneAt, kStoryTwoAt, kBossAt};
    const std::array<const char*, 3> art{"juqingbtn", "juqingbtn", "bossbtn"};
    const std::array<const char*, 3> names{"juqingbtn1", "juqingbtn2", "bossbtn"};
    for (int slot = 0; slot < 3; ++slot) {
        auto& b = controls_->add<MyButton>(art[static_cast<std::size_t>(slot)],
                                           whileAlive([this, slot] { storyTapped(slot); }));
        b.name = names[static_cast<std::size_t>(slot)];
        b.setScaleWhenDown(kStoryScale);
        b.setScale(kStoryButtonScale);
        b.moveTo(at[static_cast<std::size_t>(slot)].x, at[static_cast<std::size_t>(slot)].y);
        stories_[static_cast<std::size_t>(slot)] = &b;
    }
}

// The checks are kept by GuideSteps and may be called after this panel is gone, so they hold a
// handle instead of this. A vanished panel answers true.
void MainPanel::registerGuideChecks() {
    auto self = handle<MainPanel>();
    for (auto [step, slot] :
         {std::pair{GuideSteps::kStoryOne, 0}, std::pair{GuideSteps::kStoryTwo, 1}, std::pair{GuideSteps::kBoss, 2}}) {
        GuideSteps::setControlCheck(step, [self, slot = slot] {
            MainPanel* panel = self.get();
            return !panel || panel->storyShown(slot);
        });
    }
}

// The layer counts too: hiding controls_ leaves the button's own flag true.
bool MainPanel::storyShown(int slot) const {
    const MyButton* b = stories_[static_cast<std::size_t>(slot)];
    return b->visible && controls_->visible;
}

bool MainPanel::refreshRunning() const {
    return refresh_->running();
}

bool MainPanel::signInGlow() const {
    return signInGlow_->visible && signIn_->visible;
}

// The first-recharge button has a glow and no badge, so its own visibility is the answer; an
// unknown name gives false.
bool MainPanel::badgeShown(const std::string& button) const {
    if (button == "bag") return bagBadge_->visible && bag_->visible;
    if (button == "mail") return mailBadge_->visible && mail_->visible;
    if (button == "events") return eventsBadge_->visible && events_->visible;
    if (button == "firstRecharge") return firstRecharge_->visible;
    return false;
}

// Recomputes the task ids for the current map and shows the buttons whose id is in the open list.
// On map 2 the ids are 31, 32 and 33, so the list "31,33" shows the first story and the boss.
// While the chooser is open the ids are still updated but the buttons stay hidden. Without a model
// the list is empty and none shows.
void MainPanel::evaluateStories() {
    SocketData* data = model();
    const int map = data ? data->getNowMap() : 1;
    const std::string open = data ? data->getJuqingFinish() : "";
    for (int slot = 0; slot < 3; ++slot) {
        juqing_[static_cast<std::size_t>(slot)] = JuqingNewWin::taskOf(map, slot);
        // A plain text search, whatever separators the list came with.
        stories_[static_cast<std::size_t>(slot)]->visible =
            !chooserOpen_ && text::contains(open, std::to_string(juqing_[static_cast<std::size_t>(slot)]));
    }
}

void MainPanel::readFlags() {
    SocketData* data = model();
    // Without a model the last known flags stay in force.
    if (!data) return;
    isFull_ = data->getPackageIsFull();
    isUnread_ = data->getMessUnread();
    isHuodong_ = data->getHuodong();
    signedToday_ = data->getQiandao();
    firstRechargeState_ = data->getShouchongOver();
}

void MainPanel::applyIndicators() {
    // While a row is hidden its indicators stay hidden with it; only the flags are kept.
    signInGlow_->visible = !signedToday_;
    // events_ stands for both rows here, as setRowsShown gives all six buttons the same value.
    // Without this test a refresh could bring up the first-recharge button alone on a hidden row.
    firstRecharge_->visible = events_->visible && firstRechargeState_ != kFirstRechargeClaimed;
    // Set after the button, because it copies the button's new visibility.
    firstRechargeGlow_->visible = firstRecharge_->visible;
    bagBadge_->visible = isFull_;
    mailBadge_->visible = isUnread_;
    eventsBadge_->visible = isHuodong_ == kEventsOn;
}

// Hiding takes effect at once, but showing is only a request. A caller that closes the chat or the
// chooser must therefore clear its own state before calling this.
void MainPanel::setRowsShown(bool shown) {
    // The chat window and the map chooser each hide the rows: they come back once neither is open.
    shown = shown && !talking_ && !chooserOpen_;
    for (MyButton* b : {events_, signIn_, firstRecharge_, bag_, mail_, settings_}) b->visible = shown;
    // The loop also shows the first-recharge button, so the indicators must follow to hide it
    // again once its reward is claimed.
    if (shown) applyIndicators();
}

void MainPanel::setChooserGlow() {
    SocketData* data = model();
    // Lit while the current map is below the highest: map 4 of 6 glows, map 6 of 6 doesn't, and
    // neither does a panel without a model.
    chooserGlow_ = data && data->getNowMap() < data->getMaxMap();
    if (chooserGlow_)
        chooserButton_->setGuankaLight();
    else
        chooserButton_->setGuankaNomal();
}

void MainPanel::storyTapped(int slot) {
    // The first call that returns true ends the chain, so a tap advances at most one tutorial
    // step.
    GuideSteps::finishAndPlay(GuideSteps::kStoryOne) || GuideSteps::finishAndPlay(GuideSteps::kStoryTwo) ||
        GuideSteps::finishAndPlay(GuideSteps::kBoss);
    MyButton* from = stories_[static_cast<std::size_t>(slot)];
    // The dialog receives the id worked out by the last evaluateStories, and a handle to the
    // button, which it hides once the server confirms.
    overlays_->add<JuqingNewWin>(slot, juqing_[static_cast<std::size_t>(slot)], from->handle<Node>());
}

// Clears the screen for the chooser; closeGuankanPanel is its counterpart, and a control hidden
// here has to be brought back there.
void MainPanel::openGuankaPanel() {
    chooserButton_->visible = false;
    for (auto* s : stories_) s->visible = false;
    power_->visible = false;
    setRowsShown(false);
    if (danmuNode_) danmuNode_->visible = false;
    chooser_->x = kChooserLeft;
    chooserButton_->touchable = false;
    // From here on evaluateStories and setRowsShown keep their buttons hidden, even if a reply or
    // the closing of the chat calls them.
    chooserOpen_ = true;
    GuideSteps::finishAndPlay(GuideSteps::kChooserButton);
    chooser_->showNowPage();
    chooser_->visible = true;
    listeningToScreen_ = true;
}

void MainPanel::closeGuankanPanel() {
    chooserButton_->visible = true;
    chooserButton_->touchable = true;
    // Must be cleared before setRowsShown and evaluateStories below; both read it and would
    // otherwise leave their buttons hidden.
    chooserOpen_ = false;
    power_->visible = true;
    setRowsShown(true);
    if (danmuNode_) danmuNode_->visible = true;
    chooser_->x = kScreenW;
    chooser_->closeNowPage();
    chooser_->visible = false;
    // The current map may have changed in the chooser, so the story buttons and the glow are
    // worked out again.
    evaluateStories();
    setChooserGlow();
    listeningToScreen_ = false;
}

void MainPanel::onScreenTouch(TouchEvent& e) {
    // A touch that begins in the strip left of the open chooser closes it.
    if (!listeningToScreen_ || e.phase != TouchEvent::Phase::Began) return;
    if (e.global.x < kChooserLeft) closeGuankanPanel();
}

void MainPanel::openBag() {
    if (DialogFactories::openPackagePanel)
        DialogFactories::openPackagePanel(*overlays_);
    else if (MainWin* main = root())
        main->showTishi("本次测试暂不开启");  // no bag in this build: a notice, as the guild button gives
}

// Hands the dialog to the overlay layer, which owns it from then on. A factory that returns null
// lays nothing.
void MainPanel::lay(std::unique_ptr<Node> dialog) {
    if (dialog) overlays_->addChild(std::move(dialog));
}

void MainPanel::showGonggao() {
    if (DialogFactories::makeGonggaoPanel) lay(DialogFactories::makeGonggaoPanel());
}

void MainPanel::setDanmuArr(const std::vector<std::string>& texts, const std::vector<int>& colours,
                            const std::vector<int>& types) {
    if (danmu_) danmu_->setTakingArr(texts, colours, types);
}

void MainPanel::addTalk() {
    // The cast gives null both when no chat is open and when the node is no ChatWindow, and the
    // message update is then skipped.
    if (auto* talking = dynamic_cast<ChatWindow*>(talking_.get())) talking->update();
}

void MainPanel::openTalk() {
    // A window that is already open makes a second call do nothing, so there is one chat at a
    // time.
    if (talking_ || !DialogFactories::makeTalkingWin) return;
    // The map-chooser button, the story and boss buttons, the power badge and the
    // bullet comments stay, so that a story fight can start with the chat open.
    if (qipao_) qipao_->visible = false;
    recharge_->visible = false;
    setRowsShown(false);
    if (MainWin* main = root()) main->closeBottomBtn();
    // The layer owns the window; talking_ is only a handle, and its being set is what marks the
    // chat as open.
    talking_ =
        chatLayer_->addChild(DialogFactories::makeTalkingWin(whileAlive([this] { closeTalk(); }))).handle<Node>();
}

void MainPanel::closeTalk() {
    if (Node* talking = talking_.get()) talking->disPose();
    // The handle has to be empty before setRowsShown, which would take the chat as still open. If
    // the chooser is open, the rows stay hidden until that closes too.
    talking_.reset();
    recharge_->visible = true;
    setRowsShown(true);
    if (MainWin* main = root()) main->showBottomBtn();
    if (qipao_) qipao_->visible = true;
}

void MainPanel::resetTitle() {
    title_->resetPanel();
}

void MainPanel::updateGoldAndZuanshi() {
    title_->updateGoldAndZuanshi();
}

void MainPanel::qiandaoOver() {
    // The model and the local copy are both updated, so the next readFlags doesn't light the glow
    // again.
    if (SocketData* data = model()) data->setQiandao();
    signedToday_ = true;
    signInGlow_->visible = false;
}

void MainPanel::checkOpenNew() {
    if (!GameConst::isAfterBossBattle) return;
    // The flag is used up at the first call, so one boss fight is announced once.
    GameConst::isAfterBossBattle = false;
    SocketData* data = model();
    if (!data) return;
    const int maxMap = data->getMaxMap();
    const int cap = DeployCapTable::stepAt(maxMap);
    // A step of 0 leaves the stored partner limit alone; the popup may still open for a newly
    // unlocked mode.
    if (cap > 0) data->setMaxpartner(cap);
    if (cap > 0 || FeatureUnlockTable::modeOpenedAt(maxMap)) overlays_->add<NewFunOpen>(maxMap, cap > 0);
}

// Takes in the model after a summary: shows a level-up if there is one, updates the power badge
// and restarts the flags' cycle. The constructor calls it as well as the timer's reply.
void MainPanel::checkLvupPartner() {
    SocketData* data = model();
    if (data) {
        // Partner 0 means that nobody has levelled up.
        if (const auto& up = data->levelUp(); up.partner != 0) overlays_->add<PartnerLvupPanel>(up.partner, up.level);
        power_->setNumber(data->getzhanli());
    }
    refresh_->start();
    readFlags();
    // With the rows hidden the new flags are only kept; setRowsShown applies them when the rows
    // return.
    if (!chooserOpen_ && events_->visible) applyIndicators();
}

void MainPanel::checkChongzhi() {
    RoleDataer* prefs = GameConst::roledater.get();
    SocketLink* link = reach::link();
    // The server is asked only while an earlier recharge is still marked for resending.
    if (!prefs || !link || !prefs->getNeedResend()) return;
    link->send_Action9997_search(whileAlive([this](const std::string& reply) {
        // The settings are fetched again, since the answer comes later and the pointer taken above
        // may no longer hold.
        RoleDataer* p = GameConst::roledater.get();
        const auto fields = text::split(reply, ",");
        // Field 0 is the result and field 2 the gain: "1,x,60" credits 60. Any other result keeps
        // the resend flag up, so the question is asked again when a panel is next built.
        if (text::intAt(fields, 0) != kRechargeSuccess) {
            if (p) p->setNeedResend(true);
            return;
        }
        // Another claim of this run still out, or refused, keeps the flag up.
        const bool mayLower = !DialogFactories::rechargeMayLowerFlag || DialogFactories::rechargeMayLowerFlag();
        if (p && mayLower) p->setNeedResend(false);
        const std::string gain = text::at(fields, 2);
        if (SocketData* data = model()) data->addPlayerZuanhi(text::toInt64(gain));
        if (MainWin* main = root()) main->showTishi("充值成功,获得：" + gain);
        if (SocketLink* again = reach::link()) again->send_Action1008(whileAlive([this] { resetTitle(); }));
    }));
}

void MainPanel::refreshTick() {
    // The timer keeps running behind other screens, but its ticks send nothing there.
    if (!expedition::mainScreenShown()) return;
    if (SocketLink* link = reach::link()) link->send_Action1008(whileAlive([this] { checkLvupPartner(); }));
}

void MainPanel::resetPanel() {
    // The scenery shows again at once, even while a fresh summary is awaited.
    walking_->reclaimBackdrop();
    if (needReset_) {
        // Cleared before the request, so that the reply's second pass through this method goes on
        // to showAgain instead of asking again. Without a link the screen is shown at once from
        // the data at hand.
        needReset_ = false;
        if (SocketLink* link = reach::link()) {
            link->send_Action1008(whileAlive([this] { resetPanel(); }));
            return;
        }
    }
    showAgain();
}

// Brings each part up to date from the model. The order matters for the boss result: checkOpenNew
// comes last among the parts, so its popup is added once they have been reset.
void MainPanel::showAgain() {
    if (GuideSteps::storedIs({0, 5, 8, 11, 34, 61, 73}) && root() && root()->guidewin()) {
        GameConst::isFirstlogin = false;
        root()->guidewin()->play();
    }
    if (GameSound* sound = GameConst::gameSound.get()) sound->play("bg1");
    title_->resetPanel();
    if (expedition::mainScreenShown()) root()->showBottomBtn();
    evaluateStories();
    chooser_->resetPanel();
    power_->resetPanel();
    walking_->resetPanel();
    checkOpenNew();
    SocketData* data = model();
    if (data && data->getShouchongOver() == kFirstRechargeClaimed) {
        // The copy is changed along with the visibility, so a later applyIndicators keeps the
        // button hidden.
        firstRechargeState_ = kFirstRechargeClaimed;
        firstRecharge_->visible = false;
        firstRechargeGlow_->visible = false;
    }
}

}  // namespace orl::game
