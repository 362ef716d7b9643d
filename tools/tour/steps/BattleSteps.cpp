// The battle screens: the prologue in mid-fight, a played-back fight small and
// full and during a skill's spotlight, and the two results, each fight over the
// expedition map's scenery as the game lends it.
// Each step loads the baked tables and packs as the start-up does.

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Tour.h"
#include "foundation/date/Records.h"
#include "foundation/date/SocketData.h"
#include "foundation/date/Summaries.h"
#include "foundation/date/TableIndex.h"
#include "foundation/tools/GameConst.h"
#include "platform/display/Stage.h"
#include "platform/host/HeadlessHost.h"
#include "platform/io/Xml.h"
#include "platform/packs/MovieClip.h"
#include "screens/battle/Battlewin.h"
#include "screens/battle/ResultPanel.h"
#include "screens/battle/SocketBattleWin.h"
#include "screens/expedition/mainpanel/Map.h"
#include "steps/KitStage.h"

namespace tour {
namespace {

using namespace orl;
using namespace orl::game;

// One step's game: the kit's stage with the battle's flags at their start.
struct BattleGame {
    Context& ctx;
    KitStage stage;
    SocketData& model;

    explicit BattleGame(Context& c) : ctx(c), stage(c), model(*GameConst::socketData.get()) {
        GameConst::battleType = 0;
        GameConst::beforeBattlePanel = 0;
        GameConst::isAfterBossBattle = false;
        GameConst::nowBoosBattleBossNameString = "森林史莱姆";
    }
    Node& root() { return stage.root(); }

    // The expedition backdrop of a map, as the walking scene keeps it: a fight borrows it.
    void walkingBackdrop(int map) {
        auto& backdrop = root().add<Node>().add<Map>(map - 1, 1, false);
        wait([&] { return backdrop.built(); }, 2000, "the map's pictures");
    }

    void wait(const std::function<bool()>& done, double ms, const char* what) {
        if (!ctx.host.runUntil(done, ms)) throw std::runtime_error(std::string("timed out waiting for ") + what);
    }

    // Stores a fight of the given template lists, each side's life, then its steps.
    void fight(bool won, const std::string& mine, const std::string& theirs, std::int32_t myLife, std::int32_t enLife,
               const std::vector<BattleData>& steps) {
        BattleSummary s;
        s.won = won;
        s.myIds = mine;
        s.enIds = theirs;
        s.myUnits = "1200#260#40#30";
        s.enUnits = "900#180#30#20";
        s.myLife = myLife;
        s.enLife = enLife;
        model.getbattleBackString(s);
        model.battleArr(steps);
    }
};

BattleData hit(bool byOpponent, std::int32_t damage, std::int32_t skill, std::int32_t lifeLeft) {
    return BattleData{byOpponent ? "RoleD" : "RoleA", damage, skill, lifeLeft, 0, 1};
}

// A list of n template ids taken round the tables.
std::string army(int n, int offset) {
    std::vector<int> ids;
    for (const auto* doc : {&GameConst::role100Xml, &GameConst::role200Xml, &GameConst::role300Xml,
                            &GameConst::role400Xml, &GameConst::role500Xml})
        for (auto row : (*doc)->selectAll("//role")) ids.push_back(row.node().child("roleid").text().as_int());
    std::string out;
    for (int i = 0; i < n && !ids.empty(); ++i) {
        if (i) out += "#";
        out += std::to_string(ids[static_cast<std::size_t>(i * 7 + offset) % ids.size()]);
    }
    return out;
}

// The first template whose own skill fires (a type above 3), with its server skill id.
std::pair<int, int> skilledUnit() {
    for (const auto* doc : {&GameConst::role500Xml, &GameConst::role400Xml}) {
        for (auto row : (*doc)->selectAll("//role")) {
            const XmlNode s = TableIndex::current().skillRowAt(row.node().child("skillid").text().as_int());
            if (TableIndex::intField(s, "type") >= 4)
                return {row.node().child("roleid").text().as_int(), TableIndex::intField(s, "id") + 1};
        }
    }
    throw std::runtime_error("no template with a fired skill");
}

void waitPlaying(BattleGame& g, SocketBattleWin& w) {
    g.wait([&] { return w.playing() || w.ended(); }, 4000, "the fight to start");
}

Register prologue("Battle-prologue", 50, [](Context& ctx) {
    BattleGame g(ctx);
    auto& scene = g.root().add<Battlewin>();
    g.wait([&] { return scene.lastTurn().number >= 2; }, 20'000, "the prologue's second turn");
    ctx.host.runFor(400);  // mid-lunge, with the number floating
    ctx.shot("Battlewin");
});

Register small("Battle-playback-small", 51, [](Context& ctx) {
    BattleGame g(ctx);
    g.fight(true, army(3, 0), army(2, 3), 6000, 4000,
            {hit(false, 1500, 0, 2500), hit(true, 900, 0, 5100), hit(false, 2500, 0, 0)});
    g.walkingBackdrop(1);
    auto& w = g.root().add<SocketBattleWin>();
    waitPlaying(g, w);
    ctx.host.runFor(500);
    ctx.shot("SocketBattleWin-small");
});

Register full("Battle-playback-full", 52, [](Context& ctx) {
    BattleGame g(ctx);
    g.fight(true, army(35, 0), army(35, 3), 900'000, 800'000,
            {hit(false, 120'000, 0, 680'000), hit(true, 90'000, 0, 810'000), hit(false, 680'000, 0, 0)});
    g.walkingBackdrop(13);
    auto& w = g.root().add<SocketBattleWin>();
    waitPlaying(g, w);
    ctx.host.runFor(500);
    ctx.shot("SocketBattleWin-full");
});

Register spotlight("Battle-playback-spotlight", 53, [](Context& ctx) {
    BattleGame g(ctx);
    const auto [unit, skill] = skilledUnit();
    g.fight(true, std::to_string(unit) + "#" + army(2, 0), army(3, 3), 8000, 6000,
            {hit(false, 3000, skill, 3000), hit(false, 3000, 0, 0)});
    g.walkingBackdrop(4);
    auto& w = g.root().add<SocketBattleWin>();
    waitPlaying(g, w);
    g.wait([&] { return w.spotlightLayer().visible && w.spotlightLayer().numChildren() > 0; }, 3000, "the spotlight");
    ctx.host.runFor(300);
    ctx.shot("SocketBattleWin-spotlight");
});

// A win paying gold shows the coin row; a story boss's rewards hold no gold.
void result(Context& ctx, bool won, const char* ids = "1606,1605,1608", const char* nums = "500,20,1",
            const char* picture = "ResultPanel-win") {
    BattleGame g(ctx);
    GameConst::nowBossGoodsIds = won ? ids : "";
    GameConst::nowBossGoodsNums = won ? nums : "";
    g.fight(won, army(3, 0), army(2, 3), 6000, 4000, {won ? hit(false, 4000, 0, 0) : hit(true, 6000, 0, 0)});
    g.walkingBackdrop(won ? 2 : 7);
    auto& w = g.root().add<SocketBattleWin>();
    g.wait([&] { return w.ended(); }, 8000, "the fight's end");
    g.wait([&] { return w.result() && w.result()->visible; }, 4000, "the result");
    g.wait([&] { return !w.result()->showRunning(); }, 4000, "the result's show");
    ctx.host.runFor(300);
    ctx.shot(won ? picture : "ResultPanel-loss");
}

Register resultWin("Battle-result-win", 54, [](Context& ctx) { result(ctx, true); });
Register resultLoss("Battle-result-loss", 55, [](Context& ctx) { result(ctx, false); });
Register resultStory("Battle-result-story", 56,
                     [](Context& ctx) { result(ctx, true, "1605,1101,1210", "11,3,1", "ResultPanel-story"); });

}  // namespace
}  // namespace tour
