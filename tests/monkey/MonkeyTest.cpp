// The monkey: the whole game against the real local server, played by a seeded
// stream of random taps, drags, typing and back keys, as a new player and as a
// returning one, with a healthy server and with one that splits, merges, delays,
// cuts and drops its replies. Any crash or sanitizer report ends the process; an
// error in the log, a content problem, an exception or a screen stuck under the
// wait overlay fails the run. Every failure names the seed that repeats it.
//
// ORL_MONKEY_SEEDS (e.g. "1-200") and ORL_MONKEY_ACTIONS choose a longer run.

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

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

namespace orl::game::test {

namespace {

constexpr int kDefaultActions = 150;
constexpr double kStuckUnderWaitMs = 60'000;

struct Seeds {
    int first = 1, last = 2;
};

Seeds seedsFromEnvironment() {
    Seeds s;
    if (const char* env = std::getenv("ORL_MONKEY_SEEDS")) {
        const std::string text = env;
        const auto dash = text.find('-');
        s.first = std::atoi(text.substr(0, dash).c_str());
        s.last = dash == std::string::npos ? s.first : std::atoi(text.substr(dash + 1).c_str());
    }
    return s;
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

struct Monkey : GameFixture {
    // A long run plays many games in one process: each starts over the shared
    // pictures and packs, as a fresh process would.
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
    double underWaitMs = 0;
    bool faulty = false;

    int uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
    double real(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); }

    Point pointIn(const Rect& r) { return {real(r.x, r.x + r.w), real(r.y, r.y + r.h)}; }
    Point anywhere() { return {real(0, Stage::kWidth), real(0, Stage::kHeight)}; }

    void maybeFault() {
        if (!faulty || uniform(0, 99) >= 12) return;
        using K = server::Fault::Kind;
        switch (uniform(0, 5)) {
            case 0:
                server->faults().add({K::Split, uniform(1, 9)});
                break;
            case 1:
                server->faults().add({K::Merge, 0});
                break;
            case 2:
                server->faults().add({K::Delay, uniform(100, 4000)});
                break;
            case 3:
                server->faults().add({K::CutShort, uniform(0, 40)});
                break;
            case 4:
                server->faults().add({K::Drop, 0});
                break;
            default:
                server->faults().add({K::Refuse, 0});
                break;
        }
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
            lastAction = "type '" + w + "'";
            host->type(w);
        } else if (roll < 75 && !targets.empty()) {
            Node* n = targets[static_cast<std::size_t>(uniform(0, static_cast<int>(targets.size()) - 1))];
            const Point p = pointIn(n->boundsIn(nullptr).intersected({0, 0, Stage::kWidth, Stage::kHeight}));
            lastAction = fmt::format("tap '{}' at ({:.0f}, {:.0f})", n->name, p.x, p.y);
            host->tap(p);
        } else if (roll < 87) {
            const Point p = anywhere();
            lastAction = fmt::format("tap at ({:.0f}, {:.0f})", p.x, p.y);
            host->tap(p);
        } else if (roll < 97) {
            const Point a = anywhere(), b = anywhere();
            lastAction = fmt::format("drag ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", a.x, a.y, b.x, b.y);
            host->drag(a, b, uniform(2, 12));
        } else {
            lastAction = "back";
            host->pressBack();
        }
    }

    // Lets the game run a little, in game time and in wall time for the server.
    void settle() {
        const int frames = uniform(1, 40);
        for (int i = 0; i < frames; ++i) {
            host->step();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            const SockeLoadingWin* wait = main ? main->socketWait() : nullptr;
            underWaitMs = wait && wait->visible && wait->onStage() ? underWaitMs + Loop::kStepMs : 0;
        }
    }

    void play(int seed, bool returning, bool faultyServer) {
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
        if (returning) {
            createRole("老练远行团");
            storeGuideStep(RoleDataer::kGuideOver);
        }
        start();
        const int actions = actionsFromEnvironment();
        const std::string run = fmt::format("seed {} ({}, {} server)", seed, returning ? "returning" : "new player",
                                            faultyServer ? "faulty" : "healthy");
        for (int i = 0; i < actions; ++i) {
            maybeFault();
            try {
                act();
                history.push_back(
                    fmt::format("{}:{}@{} [{}]", i, lastAction, main ? main->nowPanel() : -9,
                                std::getenv("ORL_MONKEY_HISTORY") ? driver.describeScreen(25) : std::string()));
                settle();
            } catch (const std::exception& e) {
                ADD_FAILURE() << run << ", action " << i << " (" << lastAction << "): " << e.what();
                break;
            }
            // A faulty server may make the game log its failed reads; a healthy one may not.
            if (!faulty && !errors.empty()) {
                ADD_FAILURE() << run << ", action " << i << " (" << lastAction << ") logged: " << errors.front();
                break;
            }
            if (log::problemCount() > 0 && std::getenv("ORL_MONKEY_HISTORY"))
                for (const auto& h : history) std::fprintf(stderr, "%s\n", h.c_str());
            if (log::problemCount() > 0) {
                ADD_FAILURE() << run << ", action " << i << " (" << lastAction
                              << ") logged a content problem: " << lastWarning << "; panel "
                              << (main ? main->nowPanel() : -9) << ", map file "
                              << (GameConst::mapXml ? GameConst::mapXml->source() : std::string("none")) << ", map "
                              << (GameConst::socketData ? GameConst::socketData->getNowMap() : -1);
                break;
            }
            if (underWaitMs > kStuckUnderWaitMs) {
                ADD_FAILURE() << run << ", action " << i << " (" << lastAction << "): stuck under the wait overlay; "
                              << driver.describeScreen();
                break;
            }
        }
        log::setTap({});
    }
};

}  // namespace

// Each seed is a test of its own, in a fresh game and a fresh server.
class MonkeyRun : public Monkey, public ::testing::WithParamInterface<std::tuple<bool, bool, int>> {};

TEST_P(MonkeyRun, PlaysWithoutCrashErrorOrDeadEnd) {
    const auto [returning, faultyServer, seed] = GetParam();
    play(seed, returning, faultyServer);
}

INSTANTIATE_TEST_SUITE_P(Monkey, MonkeyRun,
                         ::testing::Combine(::testing::Bool(), ::testing::Bool(),
                                            ::testing::Range(seedsFromEnvironment().first,
                                                             seedsFromEnvironment().last + 1)),
                         [](const auto& param) {
                             return std::string(std::get<0>(param.param) ? "Returning" : "NewPlayer") +
                                    (std::get<1>(param.param) ? "FaultyServer" : "HealthyServer") + "Seed" +
                                    std::to_string(std::get<2>(param.param));
                         });

}  // namespace orl::game::test
