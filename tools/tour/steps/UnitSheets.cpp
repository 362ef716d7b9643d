// Tour steps that show every partner template by tier and every monster, each
// playing its clip from the juese pack, with its name.
#include <fmt/format.h>

#include "foundation/tools/GameConst.h"
#include "platform/host/HeadlessHost.h"
#include "platform/io/Xml.h"
#include "platform/packs/MovieClip.h"
#include "platform/packs/PackManager.h"
#include "steps/KitStage.h"

using namespace orl;
using namespace orl::game;

namespace {
constexpr int kSheetRank = 11;
constexpr double kTop = 48;

// How a sheet lays its units out.
struct Grid {
    int columns;
    // Cell height, clip scale, and the drop from a cell's top to the clip's origin; the name goes
    // 4 below that origin.
    double cellH, scale, feet;
};
constexpr Grid kPartnerGrid{8, 94, 0.6, 64};
constexpr Grid kMonsterGrid{5, 150, 1.3, 110};
// Name colours by tier, bright enough for the dark backdrop.
constexpr std::uint32_t kTierColours[] = {0xf2f0ea, 0xf2f0ea, 0x8fe07a, 0x7fc4ff, 0xd9a0ff, 0xffd24a, 0xff9a3c};
constexpr int kFirstCreature = 1000, kLastCreature = 1099;

struct Unit {
    int id;
    std::string name;
};

// Fills the grid row by row in the order of units. A unit without a clip throws, which ends the
// step before its shot.
void lay(tour::KitStage& kit, const std::vector<Unit>& units, const std::string& title, const Grid& grid) {
    const double cellW = 720.0 / grid.columns;
    kit.sharedBackdrop();
    kit.caption(title, 360, 8, 26);
    int i = 0;
    for (const auto& u : units) {
        // Integer division picks the row: with 8 columns, i = 9 gives column 1, row 1, so x = 90
        // and y = 48 + 94 = 142.
        const double x = (i % grid.columns) * cellW, y = kTop + (i / grid.columns) * grid.cellH;
        auto clip = GameConst::packassets->buildMovieClip("mc_juese_" + std::to_string(u.id));
        if (!clip) throw DriverError(fmt::format("no clip for unit {}", u.id));
        clip->setScale(grid.scale);
        clip->moveTo(x + cellW / 2, y + grid.feet);
        clip->play("play");
        // The move leaves clip empty, so scale, position and play must be set before it.
        kit.root().addChild(std::move(clip));
        // The 570 to 599 test must come first, or those ids would fall to tier 5: 575 gives 6, 345
        // gives 3, 1000 gives 0. The result stays within 0 to 6, the bounds of kTierColours.
        const int tier = u.id >= 570 && u.id < 600 ? 6 : (u.id >= 100 && u.id < 600 ? u.id / 100 : 0);
        kit.caption(u.name.empty() ? std::to_string(u.id) : u.name, x + cellW / 2, y + grid.feet + 4, 13,
                    kTierColours[tier]);
        ++i;
    }
}

const tour::Register partners("units-partners", kSheetRank, [](tour::Context& ctx) {
    tour::KitStage kit(ctx);
    std::vector<Unit> units;
    for (const auto* slot : {&GameConst::role100Xml, &GameConst::role200Xml, &GameConst::role300Xml,
                             &GameConst::role400Xml, &GameConst::role500Xml})
        for (XmlNode r : (*slot)->root().children("role"))
            units.push_back({r.child("roleid").text().as_int(), r.child("roleName").text().as_string()});
    lay(kit, units, fmt::format("伙伴一览（{}）", units.size()), kPartnerGrid);
    ctx.host.runFor(400);
    ctx.shot("Partners");
});

const tour::Register monsters("units-monsters", kSheetRank, [](tour::Context& ctx) {
    tour::KitStage kit(ctx);
    std::vector<Unit> units;
    // Ids may have gaps, so each is probed by building a clip that is dropped at once; lay builds
    // its own. The empty name makes lay caption the unit with its id.
    for (int id = kFirstCreature; id <= kLastCreature; ++id)
        if (GameConst::packassets->buildMovieClip("mc_juese_" + std::to_string(id))) units.push_back({id, ""});
    lay(kit, units, fmt::format("怪物一览（{}）", units.size()), kMonsterGrid);
    ctx.host.runFor(400);
    ctx.shot("Monsters");
});
}  // namespace
