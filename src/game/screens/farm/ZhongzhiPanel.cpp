/*
 * Builds the planting dialog for one plot and sends the player's choice. The constructor lays out
 * a row per entry of kRows, and a tap on a row passes that entry's kind to choose, which sends it
 * with the plot number. When the planting is accepted, the reply looks the plot up through the
 * farm screen, starts its growth with zhongzhi and closes the dialog. The tutorial guide, if it
 * stands at step 19, plays as the dialog opens.
 */
#include "screens/farm/ZhongzhiPanel.h"

#include <array>

#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "platform/display/TextField.h"
#include "protocol/socket/GameSocket.h"
#include "screens/farm/FarmMain.h"
#include "screens/farm/guoshiPlace.h"
#include "uicontrol/DialogFrame.h"
#include "uicontrol/ModeArt.h"
#include "uicontrol/MyButton.h"
#include "uicontrol/PartnerBaidi.h"
#include "uicontrol/SharedTextures.h"

namespace orl::game {

namespace {
constexpr int kOpenStep = 19;
constexpr double kShrink = 0.98;
constexpr Rect kFrame{40, 250, 640, 620};
constexpr double kFirstRowY = 384, kRowStep = 148;
constexpr double kButtonScale = 2;
// A row answers a tap anywhere along it, texts included, not only on its picture:
// the tutorial's frame around the first row invites a tap on the words.
constexpr double kRowReach = 560;
constexpr std::int64_t kExpSeconds = 666;
struct Row {
    const char* picture;
    int kind;
    const char* yield;
};
constexpr std::array<Row, 3> kRows = {{
    {"zuanshibg", 1, "可收获钻石:16"},
    {"mucaibg", 2, "可收获木材:200"},
    {"jingyanbg", 3, "可收获经验:"},
}};
}  // namespace

// The row is an index from 0 to 2 and isn't checked. Kinds 1 and 2 have their amount in the text
// itself; kind 3 ends with a colon and gets a computed number, so a mapExp of 10 gives 6660.
// kExpSeconds is 64 bits wide, which keeps the product from overflowing a 32-bit int.
std::string ZhongzhiPanel::yieldText(int row, std::int32_t mapExp) {
    const Row& r = kRows[static_cast<std::size_t>(row)];
    if (r.kind != 3) return r.yield;
    return std::string(r.yield) + std::to_string(kExpSeconds * mapExp);
}

ZhongzhiPanel::ZhongzhiPanel(int plot, guoshiPlace& /*place*/) : plot_(plot) {
    name = "ZhongzhiPanel";
    if (GuideHost* guide = modeart::guideAt(kOpenStep)) guide->play();
    dialog::addDim(*this, 0.6 * PartnerBaidi::kPlainDim, dialog::DimTouches::Pass);
    dialog::addPanel(*this, kFrame);
    listen(touch(), [](TouchEvent& e) { e.stopPropagation(); });  // nothing beneath takes a touch
    auto& title =
        add<TextField>(kFrame.w, 60, "种植果树", modeart::textFormat(40, 0x5b3620, true, TextFormat::Align::Center));
    title.moveTo(kFrame.x, kFrame.y + 44);
    title.touchable = false;
    const std::int32_t mapExp = GameConst::socketData ? GameConst::socketData->getMapExp() : 0;
    // Row tops fall at 384, 532 and 680. Button names count from 1, while yieldText takes the
    // index from 0.
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        const double y = kFirstRowY + static_cast<double>(i) * kRowStep;
        const int kind = kRows[i].kind;
        auto& button = add<MyButton>(kRows[i].picture, whileAlive([this, kind] { choose(kind); }));
        button.name = "ZhongzhiPanel.row" + std::to_string(i + 1);
        button.setScale(kButtonScale);
        button.setScaleWhenDown(kShrink);
        button.moveTo(kFrame.x + 50, y);
        // The strip is a child of the button, so a tap on it counts as a tap on the button. It
        // also inherits the button's scale: the width is divided by it, 560 / 2 = 280, to span 560
        // on screen.
        auto& reach = button.add<Image>(sharedTexture("allblackbg"));
        reach.alpha = 0;  // never drawn, still hit
        reach.setWidth(kRowReach / kButtonScale);
        reach.setHeight(button.image().height());
        auto& growth = add<TextField>(360, 44, "种植时间:4小时", modeart::textFormat(30, 0x5b3620, true));
        growth.moveTo(kFrame.x + 210, y + 14);
        auto& yield =
            add<TextField>(360, 44, yieldText(static_cast<int>(i), mapExp), modeart::textFormat(30, 0x2f7a2a, true));
        yield.moveTo(kFrame.x + 210, y + 70);
        // Both texts lie over the strip; if they took touches, a tap on the words would not reach
        // the button.
        growth.touchable = yield.touchable = false;
    }
    auto& closeButton = dialog::addCloseButton(*this, whileAlive([this] { close(); }), "ZhongzhiPanel.close");
    closeButton.moveTo(kFrame.right() - 50, kFrame.y - 20);
}

// Without a socket nothing is sent, chosen() stays as it was and the panel stays open.
void ZhongzhiPanel::choose(int kind) {
    GameSocket* socket = GameConst::socket.get();
    if (!socket) return;
    kind_ = kind;
    const int plot = plot_;
    socket->send_Action2011_addTree(whileAlive([this, plot, kind] {
                                        // Mend: the plot is found by its number when the reply comes.
                                        if (FarmMain* farmScreen = GameConst::farm.get())
                                            if (guoshiPlace* place = farmScreen->plot(plot)) place->zhongzhi(kind);
                                        // Closing comes last and doesn't depend on the plot being
                                        // found: the panel also goes when the farm screen has
                                        // gone.
                                        close();
                                    }),
                                    plot, kind);
}

void ZhongzhiPanel::close() {
    disPose();
}

}  // namespace orl::game
