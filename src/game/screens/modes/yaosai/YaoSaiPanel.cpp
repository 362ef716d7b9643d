/*
 * Builds the hub of mode and workshop buttons under a strip of six team values, and fills that
 * strip when the server's answer is in the model. The request leaves before the widgets are built,
 * so initOver_ and fillPending_ let an early answer wait for them. answered() passes each reply
 * through retry_, which either sends again or goes on to show(). Later refreshes go through
 * resetPanel(), which redraws from the model and sends no request.
 */
#include "screens/modes/yaosai/YaoSaiPanel.h"

#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "foundation/tools/GuideSteps.h"
#include "foundation/tools/MainWin.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "protocol/socket/GameSocket.h"
#include "screens/modes/yaosai/ShuxingTishiDialog.h"
#include "screens/modes/yaosai/YaosaiFunctionButton.h"
#include "uicontrol/BottomBtn.h"
#include "uicontrol/FitText.h"
#include "uicontrol/PartnerBaidi.h"
#include "uicontrol/SharedTextures.h"
#include "uicontrol/TextStyle.h"
#include "uicontrol/YaoSaiTop.h"

namespace orl::game {

namespace {
constexpr double kScreenW = 720, kScreenH = 1280;
constexpr double kFrameX = 20, kFrameW = 680, kFrameAlpha = 0.75;
constexpr double kStripY = 170, kStripH = 120;
constexpr double kGridY = 310, kGridH = 600;
constexpr double kShopY = 930, kShopH = 180;
constexpr double kButtonX = 40, kButtonPitchX = 160;
constexpr double kButtonY = 320, kButtonPitchY = 170;
constexpr double kShopButtonY = 935;
constexpr int kPerRow = 4;
constexpr double kCellH = 52;
constexpr double kValueSize = 22;
// The tutorial steps that play when the hub opens.
constexpr std::initializer_list<int> kHubSteps = {14, 23, 41, 60, 71};

// These values index values_ and icons_, and the fields array in fillStrip() lists its texts in
// the same order. Reordering one means reordering the other, and the order promised by statTexts()
// changes too.
enum Stat { kInitiative, kArmour, kDodge, kSuperArmour, kPower, kLife };
struct StatCell {
    Stat stat;
    const char* icon;
    const char* label;
    double x, y;
};
// First row power and life, second row the four team stats. A value has the
// room up to the next cell of its row, or to the strip's right edge.
constexpr StatCell kCells[] = {
    {kPower, "power", "zl", 50, 10},
    {kLife, "lifeicon", "sm", 380, 10},
    {kInitiative, "xiangongicon", "xg", 10, 64},
    {kArmour, "deficon", "hj", 177, 64},
    {kDodge, "missicon", "sb", 344, 64},
    {kSuperArmour, "wangzheicon", "bt", 511, 64},
};
constexpr double kValueGap = 8, kStripRight = kFrameW - 10;

// Gives the right edge for a value, measured inside the strip. Power at x 50 ends at 380 - 8 =
// 372, before life. Life is followed by a cell of another row, so it runs to 680 - 10 = 670, as
// does the last cell.
double valueEnd(std::size_t cell) {
    const std::size_t next = cell + 1;
    return next < std::size(kCells) && kCells[next].y == kCells[cell].y ? kCells[next].x - kValueGap : kStripRight;
}

Node& frame(Node& into, double y, double h) {
    auto& f = into.add<PartnerBaidi>(kFrameW, h, "whitebg");
    f.alpha = kFrameAlpha;
    f.moveTo(kFrameX, y);
    f.touchable = false;
    return f;
}
}  // namespace

YaoSaiPanel::YaoSaiPanel() {
    name = "YaoSaiPanel";
    GuideSteps::playIf(kHubSteps);
    // The root may be missing here, so both uses of it are guarded and the panel still builds
    // without it.
    MainWin* main = GameConst::mainwin.get();
    if (main) main->reSetBottomWin(BottomBtn::kModeHub);
    if (GameSocket* socket = GameConst::socket.get()) socket->send_Action2020(whileAlive([this] { answered(); }));
    build();
    // Set only after build() returns. From then on show() may write to the value fields directly.
    initOver_ = true;
    if (main) main->initOver(true);
}

void YaoSaiPanel::build() {
    if (MainWin* main = GameConst::mainwin.get()) main->showBottomBtn();
    auto& bg = add<Image>(sharedTexture("bg_yaosai"));
    bg.name = "bg_yaosai";
    bg.setSize(kScreenW, kScreenH);
    bg.touchable = false;

    frame(*this, kStripY, kStripH);
    frame(*this, kGridY, kGridH);
    frame(*this, kShopY, kShopH);

    strip_ = &add<Node>();
    strip_->name = "strip";
    strip_->moveTo(kFrameX, kStripY);
    // A plain hit area under the cells, so that a touch anywhere on the strip counts.
    auto& area = strip_->add<Image>(sharedTexture("toumingdi"));
    area.setSize(kFrameW, kStripH);
    area.alpha = 0;
    const TextFormat f = TextStyle(kValueSize, 0x3a2418).bold().middle();
    for (std::size_t i = 0; i < std::size(kCells); ++i) {
        const StatCell& c = kCells[i];
        auto& icon = strip_->add<Image>(sharedTexture(c.icon));
        icon.setSize(40, 40);
        icon.moveTo(c.x, c.y + (kCellH - 40) / 2 - 4);
        auto& label = strip_->add<Image>(sharedTexture(c.label));
        label.moveTo(c.x + 44, c.y + (kCellH - label.drawHeight()) / 2 - 4);
        // The value starts after the label picture, whose width varies, so the room left is worked
        // out per cell. The lower bound of 0 keeps a wide label from giving a negative width.
        const double valueX = label.x + label.drawWidth() + 6;
        auto& value = strip_->add<TextField>(std::max(0.0, valueEnd(i) - valueX), kCellH, "", f);
        value.moveTo(valueX, c.y - 4);
        // Stored by stat, not by place on the strip: the first cell is power, yet it goes to index
        // 4.
        values_[static_cast<std::size_t>(c.stat)] = &value;
        icons_[static_cast<std::size_t>(c.stat)] = &icon;
    }
    listen(strip_->touch(), [this](TouchEvent& e) {
        // Reacts when the touch ends, so one press opens one dialog rather than one for every
        // phase.
        if (e.phase == TouchEvent::Phase::Ended) showTips();
    });

    SocketData* m = GameConst::socketData.get();
    // Without a model ten zeros stand in, enough for the nine entries that the loop reads.
    openArr_ = m ? m->getOpenArr() : std::vector<int>(10, 0);
    for (int i = 0; i < kModes; ++i) {
        auto& b = add<YaosaiFunctionButton>(i, openArr_[static_cast<std::size_t>(i)]);
        // Four buttons to a row: i = 5 falls in column 1 of row 1, at x 40 + 160 = 200 and y 320 +
        // 170 = 490. The ninth starts a third row.
        b.moveTo(kButtonX + kButtonPitchX * (i % kPerRow), kButtonY + kButtonPitchY * (i / kPerRow));
        midArr_.push_back(&b);
    }
    for (int j = 0; j < kWorkshops; ++j) {
        // The workshops take the ids 101 to 104, clear of the modes' 0 to 8, so button() can
        // search both lists with one id.
        auto& b = add<YaosaiFunctionButton>(101 + j);
        b.moveTo(kButtonX + kButtonPitchX * j, kShopButtonY);
        bottomArr_.push_back(&b);
    }
    // Added last, so the top bar is drawn over the background and the frames.
    topPanel_ = &add<YaoSaiTop>();
}

void YaoSaiPanel::answered() {
    // Mend: a hub state that is never read whole is asked for three times at most, then the
    // strip shows what the model holds.
    retry_.answered(
        [this] {
            if (GameSocket* socket = GameConst::socket.get())
                socket->send_Action2020(whileAlive([this] { answered(); }));
        },
        [this] { show(); });
}

void YaoSaiPanel::show() {
    if (initOver_) {
        fillStrip();
        return;
    }
    // A reply ahead of the widgets waits for them, looked at on each frame.
    if (!fillPending_) {
        fillPending_ = true;
        everyFrame([this] {
            if (fillPending_ && initOver_) {
                // Cleared before filling, so that the callback fills the strip once and its test
                // fails on later frames.
                fillPending_ = false;
                fillStrip();
            }
        });
    }
}

void YaoSaiPanel::fillStrip() {
    SocketData* m = GameConst::socketData.get();
    // Without a model the strip keeps what it showed before.
    if (!m) return;
    const ModeHubSummary& hub = m->modeHub();
    // The first four stats are numbers and are converted here; power and life are already text in
    // the model.
    const std::string fields[] = {std::to_string(hub.initiative),
                                  std::to_string(hub.armour),
                                  std::to_string(hub.dodge),
                                  std::to_string(hub.superArmour),
                                  hub.power,
                                  hub.life};
    // A long-time player's figures shrink to their cells rather than run into the next one.
    for (std::size_t i = 0; i < values_.size(); ++i)
        setFittedText(*values_[i], i < std::size(fields) ? fields[i] : "", kValueSize);
    // Used without a null test, because the callers reach this point only after build() has made
    // the top bar.
    topPanel_->resetPanel();
}

void YaoSaiPanel::showTips() {
    add<ShuxingTishiDialog>();
}

// Despite its name, resend sends nothing here: when true it just leaves the bottom buttons alone.
// The strip and both groups of buttons are refreshed either way.
void YaoSaiPanel::resetPanel(bool resend) {
    GuideSteps::playIf(kHubSteps);
    if (!resend)
        if (MainWin* main = GameConst::mainwin.get()) main->showBottomBtn();
    fillStrip();
    for (auto* b : midArr_) b->resetPanel();
    for (auto* b : bottomArr_) b->resetPanel();
}

void YaoSaiPanel::redrawCounters() {
    // Tested because a counter redraw could come before build() has made the top bar.
    if (topPanel_) topPanel_->resetPanel();
}

YaosaiFunctionButton* YaoSaiPanel::button(int modeId) const {
    for (auto* b : midArr_)
        if (b->buttonType() == modeId) return b;
    for (auto* b : bottomArr_)
        if (b->buttonType() == modeId) return b;
    return nullptr;
}

std::vector<std::string> YaoSaiPanel::statTexts() const {
    std::vector<std::string> out;
    // values_ is indexed by Stat, so the texts come out with initiative first and life last,
    // unlike the order on screen.
    for (const auto* v : values_) out.push_back(v->text());
    return out;
}

}  // namespace orl::game
