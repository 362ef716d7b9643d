// Frames of the game's own screens over the baked assets: the main screen with its
// walk, and a played-back fight of 35 against 35 (the roster is in RosterBench).
// Each iteration times one step of the loop plus the drawing of the stage (the
// building and sending of its batches; with the argument 1 also the GPU's work),
// and reports per frame the draw calls, texture uploads, text layouts and heap
// allocations, those of the drawing alone among them.

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include "FrameBench.h"
#include "foundation/date/Records.h"
#include "foundation/date/SocketData.h"
#include "foundation/date/Summaries.h"
#include "foundation/tools/GameConst.h"
#include "foundation/tools/RoleDataer.h"
#include "frame/MapLending.h"
#include "platform/display/TextField.h"
#include "platform/host/Driver.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/Host.h"
#include "platform/io/Xml.h"
#include "platform/render/GlRenderer.h"
#include "screens/battle/SocketBattleWin.h"
#include "screens/expedition/mainpanel/MainPanel.h"
#include "screens/expedition/mainpanel/Map.h"
#include "steps/KitStage.h"

// Every heap allocation of the process, counted (the loop's and the workers').
namespace {
std::atomic<std::uint64_t> g_allocations{0};
}

void* operator new(std::size_t n) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    return operator new(n);
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept {
    return operator new(n, t);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace bench {

namespace {
double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}
}  // namespace

std::uint64_t allocationsSoFar() {
    return g_allocations.load(std::memory_order_relaxed);
}

void frames(benchmark::State& state, Scene& scene, int warmFrames, const std::function<void(int)>& input) {
    const bool wholeFrame = state.range(0) != 0;
    for (int i = 0; i < warmFrames; ++i) {
        scene.host->step();
        if (!scene.host->draw()) return state.SkipWithError(scene.host->glError().c_str());
    }
    orl::GlRenderer& renderer = *scene.host->renderer();
    double draws = 0, uploads = 0, layouts = 0, allocations = 0, drawAllocations = 0;
    double stepCpu = 0, drawCpu = 0;
    int frame = 0;
    for (auto _ : state) {
        const std::uint64_t layoutsBefore = orl::TextField::allLayoutPasses();
        const std::uint64_t allocBefore = allocationsSoFar();
        const double cpu0 = threadCpuMs();
        if (input) input(frame++);
        scene.host->step();
        const double cpu1 = threadCpuMs();
        const std::uint64_t drawBefore = allocationsSoFar();
        scene.host->draw();
        if (wholeFrame) glFinish();
        const double cpu2 = threadCpuMs();
        stepCpu += cpu1 - cpu0;
        drawCpu += cpu2 - cpu1;
        const std::uint64_t after = allocationsSoFar();
        allocations += static_cast<double>(after - allocBefore);
        drawAllocations += static_cast<double>(after - drawBefore);
        layouts += static_cast<double>(orl::TextField::allLayoutPasses() - layoutsBefore);
        draws += renderer.drawCalls();
        uploads += renderer.textureUploads();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["draw_calls"] = draws / n;
    state.counters["texture_uploads"] = uploads / n;
    state.counters["text_layouts"] = layouts / n;
    state.counters["allocations"] = allocations / n;
    state.counters["draw_allocations"] = drawAllocations / n;
    state.counters["texture_slots"] = renderer.textureSlots();
    // This thread's own CPU time, which the other programs on the machine do not stretch.
    state.counters["step_cpu_ms"] = stepCpu / n;
    state.counters["draw_cpu_ms"] = drawCpu / n;
}

}  // namespace bench

namespace {

using namespace orl;
using namespace orl::game;
using bench::frames;
using bench::Scene;

void mainScreen(benchmark::State& state) {
    Scene scene;
    GameConst::roledater->reSetGuideStep(RoleDataer::kGuideOver);
    GameConst::isFirstlogin = false;
    LoginSummary s;
    s.userName = "勇敢远行团";
    s.GameCoin = 128'400;
    s.usegold = 860;
    s.rolezhanli = 18'420;
    s.UserMapID = 3;
    s.MapMax = 4;
    s.RoleId = "401#206#312#506#104";
    s.UserTaskID = "34#35#36";
    s.VipLv = 3;
    s.MapGameCoin = 25;
    s.MapExp = 240;
    GameConst::socketData->getRoleDateBack(s);
    GameConst::mapXml = XmlDocument::load((GameConst::installedDir / "assets/xml/map/map3.xml").string());
    scene.stage.root().add<MainPanel>();
    frames(state, scene, 600);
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

void battle35(benchmark::State& state) {
    Scene scene;
    GameConst::battleType = 0;
    GameConst::beforeBattlePanel = 0;
    BattleSummary s;
    s.won = true;
    s.myIds = army(35, 0);
    s.enIds = army(35, 3);
    s.myUnits = "1200#260#40#30";
    s.enUnits = "900#180#30#20";
    s.myLife = 900'000'000;
    s.enLife = 800'000'000;
    GameConst::socketData->getbattleBackString(s);
    // A long exchange of blows, so that the fight goes on for the whole run.
    std::vector<BattleData> steps;
    std::int32_t mine = s.myLife, theirs = s.enLife;
    for (int i = 0; i < 400; ++i) {
        const bool byOpponent = i % 2 == 1;
        std::int32_t& struck = byOpponent ? mine : theirs;
        struck -= 1'000'000;
        steps.push_back(BattleData{byOpponent ? "RoleD" : "RoleA", 1'000'000, 0, struck, 0, 1});
    }
    GameConst::socketData->battleArr(steps);
    // The fight stands on the walking scene's backdrop, as in the game.
    MapLending::lendMapToBattles();
    auto& backdrop = scene.stage.root().add<Node>().add<Map>(2, 1, false);
    for (int i = 0; i < 600 && !backdrop.built(); ++i) scene.host->step();
    if (!backdrop.built()) return state.SkipWithError("the map's pictures did not come");
    auto& win = scene.stage.root().add<SocketBattleWin>();
    for (int i = 0; i < 1200 && !win.playing(); ++i) scene.host->step();
    if (!win.playing()) return state.SkipWithError("the fight did not start");
    frames(state, scene, 120);
}

}  // namespace

// Argument 0: the step and the batches; 1: the whole frame, until the GPU is done.
BENCHMARK(mainScreen)->Name("Frame/main")->Unit(benchmark::kMillisecond)->Iterations(600)->Arg(0)->Arg(1);
BENCHMARK(battle35)->Name("Frame/battle35")->Unit(benchmark::kMillisecond)->Iterations(600)->Arg(0)->Arg(1);
