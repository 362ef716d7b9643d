/*
 * Runs the events screen. The constructor builds the tab strip and arrows and asks the server for
 * the claim states; the event page is created only when showStates runs after an answer. From then
 * on a tab or an arrow changes page_, and showPage brings the strip, the tab sizes and the event
 * page in line with it. Pages count from 0 while events count from 1, hence the page_ + 1 handed
 * to Activety.
 */
#include "screens/services/activity/ActiveMain.h"

#include <algorithm>

#include "foundation/tools/GameConst.h"
#include "platform/display/Image.h"
#include "protocol/socket/GameSocket.h"
#include "screens/services/ServiceArt.h"
#include "screens/services/activity/Activety.h"
#include "screens/services/activity/TitleBtn.h"
#include "uicontrol/DragList.h"
#include "uicontrol/FunctionNomaTop.h"
#include "uicontrol/MyButton.h"
#include "uicontrol/Paging.h"
#include "uicontrol/SharedTextures.h"
#include "uicontrol/UIButton.h"

namespace orl::game {

namespace {
constexpr int kBackSkin = 2;
constexpr double kHeaderScale = 2;
constexpr Point kHeaderAt{10, 86};
constexpr Point kMaskAt{62, 190};
constexpr double kTabTop = 10;
constexpr double kArrowScale = 0.7, kArrowPress = 0.98;
constexpr double kArrowY = 236;
constexpr double kBackTop = 96, kBackInset = 8;
constexpr double kBackIconScale = 1.4;
constexpr double kPageTop = 370;
constexpr double kStripEndSlack = 610, kStripEndRest = 600;
}  // namespace

ActiveMain::ActiveMain() {
    name = "ActiveMain";
    // Activety finds the screen through this handle when it opens the recharge dialog on top of
    // it.
    GameConst::ActiveMainWin = handle<ActiveMain>();
    add<Image>(sharedTexture("huodongbg")).setSize(services::kScreenW, services::kScreenH);
    top_ = &add<FunctionNomaTop>(FunctionNomaTop::HUODONG);
    auto& header = add<Image>(sharedTexture("huodongtitle"));
    header.setScale(kHeaderScale);
    header.moveTo(kHeaderAt.x, kHeaderAt.y);
    header.touchable = false;

    mask_ = &add<Node>();
    mask_->moveTo(kMaskAt.x, kMaskAt.y);
    mask_->setClipRect(Rect{0, 0, kStripW, kStripH});
    strip_ = &mask_->add<Node>();
    strip_->name = "tabStrip";
    // Spans 62 + 122 x 9 = 1160 px, giving the strip a surface behind and between the tabs as
    // well.
    strip_->add<ColorRect>(kTabLeft + kTabPitch * kPages, kStripH, Color::rgb(0, 0));
    for (int i = 0; i < kPages; ++i) {
        auto& t = strip_->add<TitleBtn>(i, whileAlive([this](int tab) { choose(tab); }), i == 0);
        // Tab 0 stands at 62 - 56 = 6 and tab 8 at 982. The last argument above makes tab 0 start
        // as the big one, matching the initial page_.
        t.moveTo(kTabLeft + kTabPitch * i - 56, kTabTop);
        tabs_[static_cast<std::size_t>(i)] = &t;
    }
    drag_ = std::make_unique<DragList>(
        *this, *strip_, *strip_,
        DragList::Options{.vertical = false, .bound = [this](double x) { return stripBound(x); }});

    next_ = &add<MyButton>("leftbtnnormal", whileAlive([this] { nextPage(); }));
    next_->name = "nextPage";
    next_->setScale(kArrowScale);
    next_->setScaleWhenDown(kArrowPress);
    next_->moveTo(services::kScreenW - next_->image().drawWidth() * kArrowScale, kArrowY);
    previous_ = &add<MyButton>("leftbtnnormal", whileAlive([this] { previousPage(); }));
    previous_->name = "previousPage";
    // The same picture mirrored. A negative scale draws to the left of the origin, so the arrow is
    // moved right by its drawn width to end up at the screen's left edge.
    previous_->scaleX = -kArrowScale;
    previous_->scaleY = kArrowScale;
    previous_->setScaleWhenDown(kArrowPress);
    previous_->moveTo(previous_->image().drawWidth() * kArrowScale, kArrowY);

    auto icon = std::make_unique<Image>(sharedTexture("backimg"));
    icon->setScale(kBackIconScale);
    icon->touchable = false;
    back_ = &add<UIButton>(kBackSkin, whileAlive([] {
                               if (MainWin* main = GameConst::mainwin.get()) main->initAssets();
                           }),
                           std::move(icon));
    back_->name = "backButton";
    back_->moveTo(services::kScreenW - back_->width() - kBackInset, kBackTop);

    holder_ = &add<Node>();
    holder_->moveTo(0, kPageTop);
    ask();
    if (MainWin* main = GameConst::mainwin.get()) main->initOver(false);
}

void ActiveMain::ask() {
    // The reply brings no data to the callback; Activety reads the claim lists from SocketData.
    // Without a socket nothing is asked and no page gets built.
    if (GameSocket* s = GameConst::socket.get()) s->send_Action2998(whileAlive([this] { statesBack(); }));
}

void ActiveMain::statesBack() {
    // A request lost on the wire is asked again, a few times; then what is held is drawn.
    retry_.answered([this] { ask(); }, [this] { showStates(); });
}

// Uses the page_ of this moment, so a tab chosen before the answer came is the one drawn.
void ActiveMain::showStates() {
    update();
    if (!page_view_)
        page_view_ = &holder_->add<Activety>(page_ + 1);
    else
        page_view_->setData(page_ + 1);
}

void ActiveMain::resetPanel() {
    // Clears the count of earlier attempts before the new request, so that it gets its own
    // retries.
    retry_.reset();
    ask();
    if (MainWin* main = GameConst::mainwin.get()) main->closeBottomBtn();
}

void ActiveMain::update() {
    top_->resetPanel();
}

ActiveMain::~ActiveMain() = default;

double ActiveMain::stripX() const {
    return strip_->x;
}

double ActiveMain::stripWidth() const {
    // 62 + 122 x 8 + 56 = 1094, the right end of the last tab's share of the strip.
    return kTabLeft + kTabPitch * (kPages - 1) + 56;
}

// The strip never rises above 0; past its end it rests a little inside it.
double ActiveMain::stripBound(double x) const {
    // With a width of 1094 the limit is -484 and the rest -494. Page 3 wants -366 and gets it;
    // page 4 wants -488 and is set to -494, as are the pages after it.
    const double lowest = -stripWidth() + kStripEndSlack;
    return x < lowest ? -stripWidth() + kStripEndRest : std::min(x, 0.0);
}

void ActiveMain::placeStrip(double x) {
    strip_->x = stripBound(x);
}

void ActiveMain::choose(int page) {
    // A tap on the current tab leaves the strip where the finger dragged it.
    if (page == page_) return;
    page_ = page;
    showPage();
}

void ActiveMain::nextPage() {
    page_ = turnPage(page_, 1, 0, kPages - 1, false);
    showPage();
}

void ActiveMain::previousPage() {
    page_ = turnPage(page_, -1, 0, kPages - 1, false);
    showPage();
}

void ActiveMain::showPage() {
    placeStrip(-kTabPitch * page_);
    for (int i = 0; i < kPages; ++i) {
        if (i == page_)
            tabs_[static_cast<std::size_t>(i)]->setBig();
        else
            tabs_[static_cast<std::size_t>(i)]->setSmall();
    }
    // Still null before the first answer; showStates then picks up the chosen page.
    if (page_view_) page_view_->setData(page_ + 1);
}

}  // namespace orl::game
