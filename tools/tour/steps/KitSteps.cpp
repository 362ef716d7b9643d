// Tour steps of the UI kit: buttons, frames, digits, title and top bars, mode
// logos, the bottom bar, the loading layer and the two common popups, each on the
// baked art.
#include <fmt/format.h>

#include "foundation/tools/GameConst.h"
#include "platform/display/Image.h"
#include "platform/host/HeadlessHost.h"
#include "platform/packs/TextureManager.h"
#include "steps/KitStage.h"
#include "uicontrol/BottomBtn.h"
#include "uicontrol/FunctionNomaTop.h"
#include "uicontrol/Infobgs.h"
#include "uicontrol/JieguSureWin.h"
#include "uicontrol/LoadingWin.h"
#include "uicontrol/MyButton.h"
#include "uicontrol/NumberShower.h"
#include "uicontrol/PartnerBaidi.h"
#include "uicontrol/UIButton.h"
#include "uicontrol/WanfaHelpWin.h"
#include "uicontrol/YaoSaiTop.h"
#include "uicontrol/YaosaiLogo.h"

using namespace orl;
using namespace orl::game;

namespace {
constexpr int kKitRank = 10;
constexpr double kSettleMs = 300;

// Runs the host for 300 ms of its virtual time before a shot, so the length does not depend on the
// machine's speed.
void settle(tour::Context& ctx) {
    ctx.host.runFor(kSettleMs);
}

// Nine textured buttons in three columns, then the eight UIButton skins below them. The click
// handlers are empty because the step only takes a picture.
const tour::Register buttons("kit-buttons", kKitRank, [](tour::Context& ctx) {
    tour::KitStage kit(ctx);
    kit.backdrop();
    const char* textures[] = {"btnbg",        "easybtn",   "fangbtnup", "lingxingbtnup", "lingxingbtndown",
                              "zhengfangbtn", "easybtnup", "closebtn",  "shopdown"};
    double y = 40;
    int column = 0;
    for (const char* name : textures) {
        auto& b = kit.root().add<MyButton>(name, [] {});
        const double x = 40 + column * 230;
        // Measured before the move, since the width is needed to centre the button in its 200-wide
        // cell. A button 120 wide in the first column lands at 40 + 40 = 80, and its caption is
        // centred at 140.
        const Rect size = b.boundsIn(nullptr);
        b.moveTo(x + (200 - size.w) / 2, y);
        kit.caption(name, x + 100, y + size.h + 4, 18);
        // y moves on only when a row is full. Nine names fill three rows, so y ends at 40 + 3 *
        // 150 = 490. With a part-filled last row it would stay on that row, and the skins below
        // would start too high.
        if (++column == 3) column = 0, y += 150;
    }
    y += 40;
    for (int skin = 0; skin < 8; ++skin) {
        auto& b = kit.root().add<UIButton>(skin, [] {});
        // Skin 7 falls in column 1 of row 2: x = 20 + 235 = 255 and y = 530 + 280 = 810.
        const double x = 20 + (skin % 3) * 235;
        const double row = y + (skin / 3) * 140;
        b.moveTo(x, row);
        kit.caption(fmt::format("UIButton {}", skin), x + 100, row + b.boundsIn(nullptr).h + 4, 18);
    }
    settle(ctx);
    ctx.shot("MyButton");
});

const tour::Register frames("kit-frames", kKitRank, [](tour::Context& ctx) {
    tour::KitStage kit(ctx);
    kit.backdrop();
    // Dark and see-through frames lie over the meadow, as they do in the game.
    kit.meadow();
    const char* textures[] = {"baidi",    "baidi1",  "baidi2",     "popwinbg",  "liaotianbg", "kuangbg",
                              "inputbg",  "bardi",   "timedi",     "toumingdi", "danmubar",   "flagup",
                              "flagdown", "whitebg", "allblackbg", "bbg",       "vbg",        "lbg",
                              "zbg",      "jbg",     "sbg",        "easybtnup"};
    int i = 0;
    for (const char* name : textures) {
        // Four columns, 177 apart. As the column count is even, the odd frames always fall in
        // columns 1 and 3, so the two shapes alternate across each row.
        const double x = 12 + (i % 4) * 177, y = 20 + (i / 4) * 150;
        // Odd ones wider than tall, even ones nearer square, to show the cut both ways.
        auto& frame = kit.root().add<PartnerBaidi>(i % 2 ? 164 : 120, i % 2 ? 96 : 110, name);
        // A 120-wide frame moves in by 22 to sit in the middle of the 164-wide cell, where the
        // caption's centre at x + 82 also lies.
        frame.moveTo(x + (i % 2 ? 0 : 22), y);
        kit.caption(name, x + 82, y + 114, 18);
        ++i;
    }
    // The 22 names take six rows, so the info strips start at 920, below the last one. The grid
    // holds up to 24 names before this row count must grow.
    double y = 20 + 6 * 150;
    for (double w : {168.0, 300.0, 520.0}) {
        kit.root().add<Infobgs>(w).moveTo(20, y);
        y += 56;
    }
    settle(ctx);
    ctx.shot("PartnerBaidi");
});

const tour::Register digits("kit-digits", kKitRank, [](tour::Context& ctx) {
    tour::KitStage kit(ctx);
    kit.backdrop();
    double y = 120;
    // Covers a number with ten different digits, a middling one, a single digit and the largest
    // signed 32-bit value. The casts give the list one element type.
    for (std::int64_t n : {std::int64_t(1234567890), std::int64_t(18420), std::int64_t(7), std::int64_t(2147483647)}) {
        auto& shower = kit.root().add<NumberShower>();
        shower.setNumber(n);
        shower.moveTo(60, y);
        y += 110;
    }
    settle(ctx);
    ctx.shot("NumberShower");
});

const tour::Register titleBars("kit-title-bars", kKitRank, [](tour::Context& ctx) {
    tour::KitStage kit(ctx);
    kit.backdrop();
    kit.meadow();
    const int types[] = {FunctionNomaTop::YONGQIZHICHENG, FunctionNomaTop::NONGCHANG, FunctionNomaTop::DUIHUAN,
                         FunctionNomaTop::SHOP,           FunctionNomaTop::TUJIAN,    FunctionNomaTop::HUODONG};
    // The bars are stacked 120 apart from the top edge, so the sixth starts at 600.
    double y = 0;
    for (int type : types) {
        kit.root().add<FunctionNomaTop>(type).moveTo(0, y);
        y += 120;
    }
    settle(ctx);
    ctx.shot("FunctionNomaTop");
});

const tour::Register topBar("kit-top-bar", kKitRank, [](tour::Context& ctx) {
    tour::KitStage kit(ctx);
    kit.backdrop();
    kit.meadow();
    kit.root().add<YaoSaiTop>();
    settle(ctx);
    ctx.shot("YaoSaiTop");
});

const tour::Register logos("kit-logos", kKitRank, [](tour::Context& ctx) {
    tour::KitStage kit(ctx);
    kit.backdrop();
    const int ids[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 101, 102, 103, 104, 201, 202, 203, 204, 205, 206, 207, 208};
    int i = 0;
    for (int id : ids) {
        auto& logo = kit.root().add<YaosaiLogo>(id);
        // Placed by position in the list, not by id. Id 101 is tenth (i = 9), so it goes to column
        // 4 of row 1, at (575, 270). The 21 ids fill four rows of five and leave one in a fifth.
        logo.moveTo(15 + (i % 5) * 140, 20 + (i / 5) * 250);
        ++i;
    }
    settle(ctx);
    ctx.shot("YaosaiLogo");
});

const tour::Register bottomBar("kit-bottom-bar", kKitRank, [](tour::Context& ctx) {
    tour::KitStage kit(ctx);
    kit.backdrop();
    kit.meadow();
    kit.root().add<BottomBtn>();
    settle(ctx);
    ctx.shot("BottomBtn");
});

const tour::Register loading("kit-loading", kKitRank, [](tour::Context& ctx) {
    tour::KitStage kit(ctx);
    auto& layer = kit.root().add<LoadingWin>();
    // The layer counts as ready once it has a tip or a child. The wait is capped at 2000 ms, and a
    // failure stops the step before an empty layer is shot.
    if (!ctx.host.runUntil([&] { return !layer.tip().empty() || layer.numChildren() > 0; }, 2000))
        throw DriverError("the loading picture never arrived");
    layer.playLoading({});  // the first showing has the title's picture
    settle(ctx);
    ctx.shot("LoadingWin-first");
    // The first showing must be ended before the next playLoading, as the two calls are meant to
    // show different pictures.
    layer.stopLoading(false);
    layer.playLoading({});  // later showings are black, with a partner dancing
    settle(ctx);
    ctx.shot("LoadingWin");
});

const tour::Register confirm("kit-confirm", kKitRank, [](tour::Context& ctx) {
    tour::KitStage kit(ctx);
    kit.backdrop();
    kit.meadow();
    kit.root().add<YaoSaiTop>();
    // Added after the backdrop, meadow and top bar, so the dialog is drawn over them. Its handler
    // is empty, so nothing is dismissed.
    kit.root().add<JieguSureWin>("确定要解雇选中的3名伙伴吗？解雇后将获得英雄之石。", [] {});
    settle(ctx);
    ctx.shot("JieguSureWin");
});

const tour::Register rules("kit-rules", kKitRank, [](tour::Context& ctx) {
    tour::KitStage kit(ctx);
    kit.backdrop();
    kit.meadow();
    kit.root().add<WanfaHelpWin>([] {}, 9);
    settle(ctx);
    ctx.shot("WanfaHelpWin");
});
}  // namespace
