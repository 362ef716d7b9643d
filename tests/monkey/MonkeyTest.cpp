// The monkey: the whole game against the real local server, played by a seeded
// stream of random taps, drags, typing and back keys, as a new player and as the
// server's veteran (far on the maps, every mode open), with a healthy server and with one that splits, merges, delays,
// cuts and drops its replies. Any crash or sanitizer report ends the process; an
// error in the log, a content problem, an exception or a screen stuck under the
// wait overlay fails the run. Every so many actions the monkey must find its way
// back to the main screen by the visible back and close controls, the bottom
// bar and the back key; a screen it cannot leave fails the run and is named.
// Every failure names the seed that repeats it, and every run prints what it
// did: a touch is one pointer press (a tap, or the press that starts a drag).
//
// ORL_MONKEY_SEEDS (e.g. "1-200") and ORL_MONKEY_ACTIONS choose a longer run;
// one process plays its runs one after another, each in a game of its own;
// ORL_MONKEY_HISTORY prints every action with the screen it met.

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "foundation/tools/Panels.h"
#include "frame/SockeLoadingWin.h"
#include "journeys/GameFixture.h"
#include "platform/core/Log.h"
#include "platform/display/Focusable.h"
#include "platform/display/Fonts.h"
#include "platform/display/Stage.h"
#include "platform/io/Xml.h"
#include "platform/packs/PackManager.h"
#include "platform/packs/TextureManager.h"
#include "server/core/Faults.h"
#include "server/features/Seed.h"

namespace orl::game::test {

namespace {

constexpr int kDefaultActions = 150;
constexpr double kStuckUnderWaitMs = 60'000;
// Game frames between two actions: mostly quick taps, now and then a pause in
// which clips, battles and timers run on.
constexpr int kMostQuickFrames = 6;
constexpr int kPausePercent = 15;
constexpr int kFewestPauseFrames = 12, kMostPauseFrames = 48;
// How long a frame waits on a healthy server while a request is out.
constexpr auto kReplyWait = std::chrono::milliseconds(3);
// How often the monkey checks that it can get home, and how many taps and
// back keys it may spend on the way.
constexpr int kWayHomeEvery = 60;
constexpr int kWayHomeTries = 15;
// After each try on the way home: at least this long, and until the screen it
// opened has loaded (loading takes wall time; give up on it after a while).
constexpr double kWayHomeSettleMs = 700;
// With nothing to tap, a battle or a clip may still be playing: wait longer.
constexpr double kWayHomeWaitMs = 4000;
constexpr int kWayHomeLoadSeconds = 60;
// The longest the wait overlay stays without a reply: its delay, its count to
// 99 a frame at a time, and its give-up, with a second to spare.
constexpr double kOverlayGoesByItselfMs = SockeLoadingWin::kDelayMs +
                                          SockeLoadingWin::kCountTop / SockeLoadingWin::kCountStep * Loop::kStepMs +
                                          SockeLoadingWin::kGiveUpMs + 1000;

// The fixed seeds that CI plays; seed 5 found the veteran's partners missing from the tables.
constexpr const char* kFixedSeeds = "1-2,5";

// Seeds as "1-200" or "3,5,9-12".
std::vector<int> seedsFromEnvironment() {
    const char* env = std::getenv("ORL_MONKEY_SEEDS");
    std::vector<int> seeds;
    std::stringstream list(env ? env : kFixedSeeds);
    for (std::string item; std::getline(list, item, ',');) {
        const auto dash = item.find('-');
        const int first = std::atoi(item.substr(0, dash).c_str());
        const int last = dash == std::string::npos ? first : std::atoi(item.substr(dash + 1).c_str());
        for (int seed = first; seed <= last; ++seed) seeds.push_back(seed);
    }
    return seeds;
}

int actionsFromEnvironment() {
    const char* env = std::getenv("ORL_MONKEY_ACTIONS");
    return env ? std::max(1, std::atoi(env)) : kDefaultActions;
}

// Everything a finger could reach now: shown, touchable nodes with a touch listener.
void touchTargets(Node& node, std::vector<Node*>& out) {
    if (!node.visible || !node.touchable || node.disposed()) return;
    if (!node.touch().empty()) {
        const Rect b = node.boundsIn(nullptr).intersected({0, 0, Stage::kWidth, Stage::kHeight});
        if (!b.empty()) out.push_back(&node);
    }
    for (int i = 0; i < node.numChildren(); ++i)
        if (Node* child = node.childAt(i)) touchTargets(*child, out);
}

// A node and its parents, for naming what covers a control.
std::string chainOf(const Node& node) {
    std::string out;
    for (const Node* n = &node; n; n = n->parent()) out += (n->name.empty() ? "?" : n->name) + (n->parent() ? "<" : "");
    return out;
}

bool namedAsWayBack(const Node& node) {
    static const std::regex pattern(
        "(^|\\.)(close|back|cancel|fanhui|guanbi|quxiao)|close(btn|image)?$|^(TishiWin|GoodsGetWin|ResultPanel)$",
        std::regex::icase);
    return std::regex_search(node.name, pattern);
}

// What a finger would take for a way back: a close or back control, by its own
// name, the button it is the face of, or the picture it shows; or a notice or
// result that a tap dismisses.
bool looksLikeWayBack(const Node& node) {
    const Node* up = &node;
    for (int level = 0; up && level < 3; ++level, up = up->parent())
        if (namedAsWayBack(*up)) return true;
    for (int i = 0; i < node.numChildren(); ++i)
        if (const Node* child = node.childAt(i); child && child->visible && namedAsWayBack(*child)) return true;
    return false;
}

// What one run did, printed at its end so that a long run's total is a sum.
struct Tally {
    long actions = 0, taps = 0, drags = 0, typed = 0, backKeys = 0, homeTrips = 0;
    std::set<int> panels;  // the full-screen panels it met
    long touches() const { return taps + drags; }
};

struct Monkey : GameFixture {
    // The shared pictures and packs go with the game, as with a process's end.
    void TearDown() override {
        GameFixture::TearDown();
        GameConst::roleassetsManager.reset();
        for (auto* m : {&GameConst::packassets, &GameConst::mainpackassets, &GameConst::battlepackassets,
                        &GameConst::battlestartpackassets, &GameConst::zhaomupackassets, &GameConst::schoolpackassets,
                        &GameConst::hechengpackassets})
            m->reset();
    }

    std::mt19937 rng;
    std::vector<std::string> errors;
    std::string lastAction;
    std::vector<std::string> history;  // every action with the panel it met, for the report
    std::string lastWarning;
    Tally tally;
    double underWaitMs = 0;
    bool faulty = false;

    int uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
    double real(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); }

    Point pointIn(const Rect& r) { return {real(r.x, r.x + r.w), real(r.y, r.y + r.h)}; }
    Point anywhere() { return {real(0, Stage::kWidth), real(0, Stage::kHeight)}; }

    // One fault at a time: queued while nothing is asked, faults would pile up
    // and spoil every reply that follows.
    void maybeFault() {
        if (!faulty || uniform(0, 99) >= 12) return;
        using K = server::Fault::Kind;
        server::Fault f;
        switch (uniform(0, 5)) {
            case 0:
                f = {K::Split, uniform(1, 9)};
                break;
            case 1:
                f = {K::Merge, 0};
                break;
            case 2:
                f = {K::Delay, uniform(100, 4000)};
                break;
            case 3:
                f = {K::CutShort, uniform(0, 40)};
                break;
            case 4:
                f = {K::Drop, 0};
                break;
            default:
                f = {K::Refuse, 0};
                break;
        }
        // A fault on the login road stops the game on the title for good, as
        // designed (a new start is the way on): the faults wait for the entry.
        const bool entered = main && main->mainPanelBuilt();
        if (entered && server->faults().pending() == 0) server->faults().add(f);
    }

    void act() {
        std::vector<Node*> targets;
        touchTargets(host->stage().root(), targets);
        touchTargets(host->stage().classic(), targets);
        const int roll = uniform(0, 99);
        Node* focus = host->stage().focus();
        if (focus && roll < 25) {
            static const std::vector<std::string> words = {"勇者", "abc", "  ", "龙谷之王", "x", "12345678901234567890",
                                                           "G10",  "😀",   "\t"};
            const std::string& w = words[static_cast<std::size_t>(uniform(0, static_cast<int>(words.size()) - 1))];
            lastAction = "type '" + w + "' into " + chainOf(*focus);
            host->type(w);
            ++tally.typed;
        } else if (roll < 75 && !targets.empty()) {
            Node* n = targets[static_cast<std::size_t>(uniform(0, static_cast<int>(targets.size()) - 1))];
            const Point p = pointIn(n->boundsIn(nullptr).intersected({0, 0, Stage::kWidth, Stage::kHeight}));
            lastAction = fmt::format("tap '{}' at ({:.0f}, {:.0f})", n->name, p.x, p.y);
            host->tap(p);
            ++tally.taps;
        } else if (roll < 87) {
            const Point p = anywhere();
            lastAction = fmt::format("tap at ({:.0f}, {:.0f})", p.x, p.y);
            host->tap(p);
            ++tally.taps;
        } else if (roll < 97) {
            const Point a = anywhere(), b = anywhere();
            lastAction = fmt::format("drag ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", a.x, a.y, b.x, b.y);
            host->drag(a, b, uniform(2, 12));
            ++tally.drags;
        } else {
            lastAction = "back";
            host->pressBack();
            ++tally.backKeys;
        }
    }

    void trackWait() {
        const SockeLoadingWin* wait = main ? main->socketWait() : nullptr;
        underWaitMs = wait && wait->onStage() && wait->blocking() ? underWaitMs + Loop::kStepMs : 0;
    }

    // Lets the game run a little, in game time and in wall time for the server.
    void settle() {
        const int frames = uniform(0, 99) < kPausePercent ? uniform(kFewestPauseFrames, kMostPauseFrames)
                                                          : uniform(1, kMostQuickFrames);
        for (int i = 0; i < frames; ++i) {
            host->step();
            // Under a loading cover the pictures decode in wall time: so does the game.
            const bool loading = main && main->isLoading();
            std::this_thread::sleep_for(loading ? std::chrono::microseconds(static_cast<int>(Loop::kStepMs * 1000))
                                                : std::chrono::microseconds(200));
            letTheServerAnswer();
            trackWait();
        }
    }

    // A healthy server's reply is in by the next frame or the one after, so that
    // a seed plays the same game again; a faulty one keeps to wall time.
    void letTheServerAnswer() {
        if (faulty) return;
        const GameSocket* socket = GameConst::socket.get();
        if (socket && socket->outstanding() > 0) std::this_thread::sleep_for(kReplyWait);
    }

    // A control a touch at its centre would reach now.
    bool reachable(Node& node) {
        const Rect b = node.boundsIn(nullptr).intersected({0, 0, Stage::kWidth, Stage::kHeight});
        Node* hit = host->stage().hitTest({b.x + b.w / 2, b.y + b.h / 2});
        return hit && node.contains(hit);
    }

    // Home is the main screen with one of its own controls in reach; before the
    // game is entered (the title, its stops, the role's creation) there is no
    // way back to take, and during the tutorial its pointer leads.
    bool atHomeOrExempt() {
        if (!main || main->nowPanel() == Panels::NONE || driver.shown("GuideWin")) return true;
        if (main->nowPanel() != Panels::MAIN || main->isLoading()) return false;
        Node* screen = main->panel();
        if (!screen) return false;
        std::vector<Node*> targets;
        touchTargets(*screen, targets);
        for (Node* n : targets)
            if (reachable(*n)) return true;
        return false;
    }

    // Lets a tap on the way home take effect: the rearm time, then any loading.
    void settleOnTheWay(double atLeastMs) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(kWayHomeLoadSeconds);
        for (double t = 0; t < atLeastMs || (main && main->isLoading()); t += Loop::kStepMs) {
            if (std::chrono::steady_clock::now() > end) return;
            host->step();
            // Loads and a server's delayed replies take wall time: while the game
            // waits on them, its time keeps to the wall clock.
            const SockeLoadingWin* wait = main ? main->socketWait() : nullptr;
            const bool waiting = (main && main->isLoading()) || (wait && wait->onStage() && wait->blocking());
            std::this_thread::sleep_for(waiting ? std::chrono::microseconds(static_cast<int>(Loop::kStepMs * 1000))
                                                : std::chrono::microseconds(200));
            letTheServerAnswer();
            trackWait();
        }
    }

    bool underTheWaitOverlay() {
        const SockeLoadingWin* wait = main ? main->socketWait() : nullptr;
        return wait && wait->onStage() && wait->blocking();
    }

    // The server-wait overlay goes with its reply or by itself: a try spent
    // under it proves nothing. One that never goes fails as stuck under it.
    void waitOutTheWaitOverlay() {
        for (double t = 0; t < kOverlayGoesByItselfMs && underTheWaitOverlay(); t += kWayHomeSettleMs)
            settleOnTheWay(kWayHomeSettleMs);
    }

    // Tries to get home from wherever the monkey is; empty when it got there,
    // else what it saw on the screen it could not leave.
    std::string wayHome() {
        ++tally.homeTrips;
        std::string tried;
        for (int attempt = 0; attempt < kWayHomeTries; ++attempt) {
            if (atHomeOrExempt()) return {};
            waitOutTheWaitOverlay();
            if (atHomeOrExempt()) return {};
            std::vector<Node*> targets;
            touchTargets(host->stage().root(), targets);
            touchTargets(host->stage().classic(), targets);
            Node* way = nullptr;
            // The frontmost way back first; the bar's expedition button after.
            for (auto it = targets.rbegin(); it != targets.rend() && !way; ++it)
                if (looksLikeWayBack(**it) && reachable(**it)) way = *it;
            for (Node* n : targets)
                if (!way && n->name == "bottom.expedition" && reachable(*n)) way = n;
            if (way) {
                tried += way->name + " ";
                lastAction = "on the way home, tap '" + way->name + "'";
                host->tap(HeadlessHost::centreOf(*way));
                ++tally.taps;
            } else {
                tried += "(back key) ";
                lastAction = "on the way home, back";
                host->pressBack();
                ++tally.backKeys;
            }
            settleOnTheWay(way ? kWayHomeSettleMs : kWayHomeWaitMs);
        }
        if (atHomeOrExempt()) return {};
        // Say what covers the ways back that are there but out of reach.
        std::vector<Node*> targets;
        touchTargets(host->stage().root(), targets);
        std::string covered;
        for (Node* n : targets)
            if (looksLikeWayBack(*n) || (main && main->panel() && main->panel()->contains(n) && covered.empty())) {
                const Point c = HeadlessHost::centreOf(*n);
                const Node* hit = host->stage().hitTest(c);
                covered += fmt::format("{} under {}; ", n->name, hit ? chainOf(*hit) : std::string("nothing"));
            }
        return fmt::format("no way out of panel {} (shown: {}); tried {}; {}", main ? main->nowPanel() : -9,
                           driver.describeScreen(30), tried, covered);
    }

    void play(int seed, bool veteran, bool faultyServer) {
        rng.seed(static_cast<std::mt19937::result_type>(seed));
        faulty = faultyServer;
        errors.clear();
        log::resetProblems();
        log::setTap([this](log::Level level, std::string_view text) {
            if (level == log::Level::error) errors.emplace_back(text);
            if (level >= log::Level::warn) lastWarning = text;
        });
        // The launcher registers the fonts before the game module starts.
        fonts::registerFolder(journey::buildDir() / "assets/fonts");
        if (veteran) {
            // This device is the veteran's credential; the other players and the guilds come along.
            server::seedWorld(world, kDevice);
            storeGuideStep(RoleDataer::kGuideOver);
        }
        start();
        const int actions = actionsFromEnvironment();
        const std::string run = fmt::format("seed {} ({}, {} server)", seed, veteran ? "veteran" : "new player",
                                            faultyServer ? "faulty" : "healthy");
        const std::string repeat =
            fmt::format("; repeat with ORL_MONKEY_SEEDS={} --gtest_filter='*{}{}Seed{}'", seed,
                        veteran ? "Veteran" : "NewPlayer", faultyServer ? "FaultyServer" : "HealthyServer", seed);
        tally = {};
        for (int i = 0; i < actions; ++i) {
            tally.actions = i;
            maybeFault();
            try {
                act();
                history.push_back(
                    fmt::format("{}:{}@{} [{}]", i, lastAction, main ? main->nowPanel() : -9,
                                std::getenv("ORL_MONKEY_HISTORY")
                                    ? (main ? main->titleText() + "; " : std::string()) + driver.describeScreen(25)
                                    : std::string()));
                settle();
                tally.panels.insert(main ? main->nowPanel() : Panels::NONE);
                if ((i + 1) % kWayHomeEvery == 0) {
                    const std::string stuck = wayHome();
                    if (!stuck.empty()) {
                        ADD_FAILURE() << run << ", action " << i << ": " << stuck << repeat;
                        break;
                    }
                }
            } catch (const std::exception& e) {
                ADD_FAILURE() << run << ", action " << i << " (" << lastAction << "): " << e.what() << repeat;
                break;
            }
            // A faulty server may make the game log its failed reads; a healthy one may not.
            if (!faulty && !errors.empty()) {
                ADD_FAILURE() << run << ", action " << i << " (" << lastAction << ") logged: " << errors.front()
                              << repeat;
                break;
            }
            if (log::problemCount() > 0) {
                ADD_FAILURE() << run << ", action " << i << " (" << lastAction
                              << ") logged a content problem: " << lastWarning << "; panel "
                              << (main ? main->nowPanel() : -9) << ", map file "
                              << (GameConst::mapXml ? GameConst::mapXml->source() : std::string("none")) << ", map "
                              << (GameConst::socketData ? GameConst::socketData->getNowMap() : -1) << repeat;
                break;
            }
            if (underWaitMs > kStuckUnderWaitMs) {
                ADD_FAILURE() << run << ", action " << i << " (" << lastAction << "): stuck under the wait overlay; "
                              << driver.describeScreen() << repeat;
                break;
            }
            tally.actions = i + 1;
        }
        log::setTap({});
        if (std::getenv("ORL_MONKEY_HISTORY"))
            for (const auto& h : history) std::fprintf(stderr, "%s\n", h.c_str());
        fmt::print(
            "monkey {}: {} actions, {} touches ({} taps, {} drags), {} typed, {} back keys, {} trips home; "
            "panels {}\n",
            run, tally.actions, tally.touches(), tally.taps, tally.drags, tally.typed, tally.backKeys, tally.homeTrips,
            fmt::join(tally.panels, " "));
        std::fflush(stdout);
    }
};

}  // namespace

// Each seed is a test of its own, in a fresh game and a fresh server.
class MonkeyRun : public Monkey, public ::testing::WithParamInterface<std::tuple<bool, bool, int>> {};

TEST_P(MonkeyRun, PlaysWithoutCrashErrorOrDeadEnd) {
    const auto [veteran, faultyServer, seed] = GetParam();
    play(seed, veteran, faultyServer);
}

INSTANTIATE_TEST_SUITE_P(Monkey, MonkeyRun,
                         ::testing::Combine(::testing::Bool(), ::testing::Bool(),
                                            ::testing::ValuesIn(seedsFromEnvironment())),
                         [](const auto& param) {
                             return std::string(std::get<0>(param.param) ? "Veteran" : "NewPlayer") +
                                    (std::get<1>(param.param) ? "FaultyServer" : "HealthyServer") + "Seed" +
                                    std::to_string(std::get<2>(param.param));
                         });

}  // namespace orl::game::test
