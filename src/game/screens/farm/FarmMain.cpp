/*
 * Runs the farm screen around socket replies: the constructor builds the fixed parts and sends the
 * enter request, and the plots and the drawer appear once a reply is accepted. isOther_,
 * othername_ and nowplayerid_ together say whose farm is on show; they are set before drawPlots
 * reads them, and refreshFarm chooses its request by them. Plots and drawer report back through
 * callbacks given to them here. These and the socket callbacks are wrapped in whileAlive, since a
 * reply can come after the screen has gone.
 */
#include "screens/farm/FarmMain.h"

#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "foundation/tools/Reach.h"
#include "foundation/tools/ScreenHosts.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "protocol/socket/GameSocket.h"
#include "screens/farm/BeQiangduo.h"
#include "screens/farm/FarmBg.h"
#include "screens/farm/FarmRules.h"
#include "screens/farm/QiangduoWin.h"
#include "screens/farm/ZhongzhiPanel.h"
#include "screens/farm/guoshiPlace.h"
#include "uicontrol/FunctionNomaTop.h"
#include "uicontrol/HelpButton.h"
#include "uicontrol/ModeArt.h"
#include "uicontrol/MyButton.h"
#include "uicontrol/SharedTextures.h"
#include "uicontrol/UIButton.h"

namespace orl::game {

namespace {
constexpr int kOpenStep = 16, kBackStep = 22;
constexpr int kHelpCode = 4;
constexpr int kDiamondTree = 1, kWoodTree = 2;
constexpr Point kPlotAt[farm::kShownPlots] = {{288, 320}, {398, 540}, {508, 760}};
constexpr Rect kName{150, 150, 420, 50};
constexpr Point kHelpAt{24, 136};
constexpr Point kRaidedByAt{24, 250};
// At x 640 over a 720 wide backdrop, 80 units of the drawer stay in view, all within the strip
// that opens it when tapped.
constexpr double kDrawerCollapsedX = 640, kDrawerY = 1036;

}  // namespace

using reach::model;

FarmMain::FarmMain() {
    name = "FarmMain";
    if (GuideHost* guide = modeart::guideAt(kOpenStep)) guide->play();
    GameConst::farm = handle<FarmMain>();
    // The heading shows the player's own name until an accepted reply draws a farm.
    if (SocketData* m = model()) othername_ = m->getRoleName();

    bg_ = &add<FarmBg>();
    name_ = &add<TextField>(kName.w, kName.h, othername_ + "的农场",
                            modeart::textFormat(34, 0xFFF4D8, true, TextFormat::Align::Center));
    name_->moveTo(kName.x, kName.y);
    name_->filters.push_back(Filter::glow(Color::rgb(0x3a2418), 4, 4));
    name_->touchable = false;
    modeart::backButton(*this, whileAlive([this] { back(); }), "FarmMain.back");
    raidedBy_ = &add<MyButton>("touqubtnlight", whileAlive([this] { openRaidedBy(); }));
    raidedBy_->name = "FarmMain.raidedBy";
    raidedBy_->moveTo(kRaidedByAt.x, kRaidedByAt.y);
    notice_ = &add<Image>(sharedTexture("tishiinfo"));
    notice_->moveTo(kRaidedByAt.x + raidedBy_->width() - 30, kRaidedByAt.y);
    notice_->touchable = false;
    notice_->visible = false;
    plots_ = &add<Node>();
    // Added after the plots so that the drawer, the planting panel and the raid list draw above
    // them.
    overlays_ = &add<Node>();
    // The rules open among the overlays; the button keeps its place under them, beside the name.
    auto& help =
        helpButton(*this, kHelpAt, kHelpCode, "FarmMain.help", {.popupsInto = overlays_, .lockWhileOpen = false});
    setChildIndex(help, childIndex(*name_) + 1);
    sendEnter();
    if (MainWin* main = GameConst::mainwin.get()) main->initOver(false);
}

void FarmMain::sendEnter() {
    if (GameSocket* socket = GameConst::socket.get()) socket->send_Action2011_enter(whileAlive([this] { entered(); }));
}

void FarmMain::entered() {
    // Mend: a reply that could not be read stores nothing; it is asked for three times at most.
    retry_.answered([this] { sendEnter(); }, [this] { showOwnFarm(); });
}

void FarmMain::showOwnFarm() {
    GameSocket* socket = GameConst::socket.get();
    // These fields go back to the own farm before drawPlots, which passes them to every plot and
    // writes the heading from them.
    isOther_ = false;
    if (SocketData* m = model()) othername_ = m->getRoleName();
    nowplayerid_ = GameConst::userid;
    drawPlots();
    // QiangduoWin picks its targets in its constructor, so it is built after the first accepted
    // reply; later replies keep the same drawer and the targets it shows.
    if (!drawer_) {
        drawer_ = &overlays_->add<QiangduoWin>(whileAlive(
            [this](bool other, const std::string& owner, const std::string& id) { qiangduoed(other, owner, id); }));
        drawer_->moveTo(kDrawerCollapsedX, kDrawerY);
    }
    // Mend: nothing else loads the wood after a login, so the farm asks for the wallet once.
    if (!walletAsked_ && socket) {
        // Set before sending, so a refresh that comes in while the reply is still on its way does
        // not ask again.
        walletAsked_ = true;
        socket->send_Action2120(whileAlive([this] { bg_->resetPanel(); }));
    }
}

void FarmMain::drawPlots() {
    // places_ holds plain pointers to nodes under plots_; it is emptied right after they are
    // disposed of so that plot() cannot hand out an old one.
    for (guoshiPlace* p : places_) p->disPose();
    places_.clear();
    SocketData* m = model();
    if (!m) return;
    const std::vector<FarmPlot>& plots = m->farm().plots;
    // One reading of the server time serves all three plots, so their growth is measured from the
    // same moment.
    const std::int64_t now = m->getNowSocketTime();
    // What a plot may ask of this screen: draw the farm again, open the planting panel for it, or
    // book a harvest.
    guoshiPlace::Farm farm{whileAlive([this] { refreshFarm(); }),
                           whileAlive([this](int plot, guoshiPlace& place) { addZhongzhiPanel(plot, place); }),
                           whileAlive([this](int kind, std::int64_t count) { harvested(kind, count); })};
    for (int k = 1; k <= farm::kShownPlots; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);  // entry k is plot k, counted from 1
        // A list shorter than three is filled up with default plots: with two entries, plot 3 gets
        // FarmPlot{}.
        const FarmPlot plot = i < plots.size() ? plots[i] : FarmPlot{};
        auto& place = plots_->add<guoshiPlace>(plot.treeType, plot.plantTime, now, k, std::to_string(plot.cropCount),
                                               isOther_, nowplayerid_, othername_, farm);
        place.moveTo(kPlotAt[k - 1].x, kPlotAt[k - 1].y);
        places_.push_back(&place);
    }
    name_->setText(othername_ + "的农场");
    // One flag drives both the notice picture and the button's reaction, so the button does
    // nothing on a visited farm or with an empty raid log.
    raidedByReacts_ = !isOther_ && !m->qiangduoData().empty();
    notice_->visible = raidedByReacts_;
}

void FarmMain::refreshFarm() {
    GameSocket* socket = GameConst::socket.get();
    if (!socket) return;
    // The own farm goes through the full enter path, which sets the owner fields again; a visited
    // farm keeps them and is only redrawn.
    if (!isOther_) {
        sendEnter();
        return;
    }
    socket->send_Action3002_enter(whileAlive([this] {
                                      // Mend: a visit cut short draws nothing; it is asked for three times at most.
                                      retry_.answered([this] { refreshFarm(); }, [this] { drawPlots(); });
                                  }),
                                  nowplayerid_);
}

void FarmMain::addZhongzhiPanel(int plot, guoshiPlace& place) {
    overlays_->add<ZhongzhiPanel>(plot, place);
}

// The drawer's home button comes this way too, with isOther false and the own id. Name and id are
// copied into the callbacks because the references may be gone by the time the reply arrives, and
// a repeat needs them again.
void FarmMain::qiangduoed(bool isOther, const std::string& ownerName, const std::string& ownerId) {
    GameSocket* socket = GameConst::socket.get();
    if (!socket) return;
    // Mend: the visited owner is stored only once the visit is answered.
    socket->send_Action3002_enter(
        whileAlive([this, isOther, ownerName, ownerId] {
            // Mend: a visit cut short leaves the farm shown as it was.
            retry_.answered([this, isOther, ownerName, ownerId] { qiangduoed(isOther, ownerName, ownerId); },
                            [this, isOther, ownerName, ownerId] {
                                // The three owner fields change together, and only for an accepted
                                // reply, so a refresh in the meantime still asks for the farm on
                                // show.
                                isOther_ = isOther;
                                othername_ = ownerName;
                                nowplayerid_ = ownerId;
                                drawPlots();
                            });
        }),
        ownerId);
}

void FarmMain::resetPanel() {
    if (GuideHost* guide = modeart::guideAt(kOpenStep)) guide->play();
    bg_->resetPanel();
    if (MainWin* main = GameConst::mainwin.get()) main->closeBottomBtn();
}

guoshiPlace* FarmMain::plot(int number) const {
    // Finds nothing before the first accepted reply or when the player data was absent at drawing,
    // so callers must expect null.
    for (guoshiPlace* p : places_)
        if (p->plot() == number) return p;
    return nullptr;
}

const std::string& FarmMain::nameText() const {
    return name_->text();
}

void FarmMain::openRaidedBy() {
    if (!raidedByReacts_) return;
    overlays_->add<BeQiangduo>();
}

void FarmMain::back() {
    if (GuideHost* guide = modeart::guideAt(kBackStep)) guide->finishNowStep();
    if (MainWin* main = GameConst::mainwin.get()) main->LoadingBaozangAssets();
}

void FarmMain::harvested(int kind, std::int64_t count) {
    // Mend: the harvest credits what its notice announces, and the bar shows it.
    if (SocketData* m = model()) {
        // Only kinds 1 and 2 change a balance here; kind 3, experience, leaves both as they are.
        if (kind == kDiamondTree) m->addPlayerZuanhi(count);
        if (kind == kWoodTree) m->addPlayerMucai(count);
    }
    bg_->resetPanel();
}

}  // namespace orl::game
