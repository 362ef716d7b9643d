// The two opening movies as the game loads them: the first fills the portrait
// design space, the second holds the inner clip that stops at fifteen pauses,
// and every pause brings something on the screen that the pause before lacked.

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <thread>

#include "platform/core/Clock.h"
#include "platform/core/Loop.h"
#include "platform/display/Stage.h"
#include "platform/packs/AssetLibrary.h"
#include "platform/packs/MovieClip.h"
#include "platform/packs/PackManager.h"

namespace fs = std::filesystem;
using namespace orl;

namespace {
constexpr std::array<int, 15> kPauses = {20, 29, 50, 68, 87, 91, 100, 104, 130, 139, 165, 175, 196, 215, 219};

fs::path assets() {
    const char* build = std::getenv("ORL_BUILD_DIR");
    return build ? fs::path(build) / "assets" : fs::path();
}

std::set<std::string> shownAt(MovieClip& clip, int frame) {
    clip.stop(frame);
    std::set<std::string> names;
    for (int i = 0; i < clip.numChildren(); ++i)
        if (Node* child = clip.childAt(i); child->visible && child->alpha > 0) names.insert(child->name);
    return names;
}
}  // namespace

TEST(BakedMovies, TheSecondStopsAtFifteenPausesEachShowingSomethingNew) {
    ASSERT_TRUE(fs::exists(assets() / "02" / "02.lay")) << "the bake has not run";
    VirtualClock clock;
    Loop loop{clock};
    Stage stage;
    AssetLibrary library;
    library.init(stage.root());
    PackManager packs(1, false, library);
    packs.enqueue("01", {assets() / "01"}, 24);
    packs.enqueue("02", {assets() / "02"}, 24);
    bool in = false;
    std::vector<std::string> errors;
    packs.loadQueue([&](double r) { in |= r >= 1; }, [&](const std::string& e) { errors.push_back(e); });
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!in && std::chrono::steady_clock::now() < end) {
        loop.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(in);
    for (const auto& e : errors) ADD_FAILURE() << e;

    auto first = packs.buildMovieClip("01");
    ASSERT_NE(first, nullptr) << packs.lastError();
    EXPECT_GT(first->totalFrames(), 48);
    // Its last frame, where it waits for the tap, still shows its picture.
    EXPECT_FALSE(shownAt(*first, first->totalFrames()).empty());

    auto second = packs.buildMovieClip("02");
    ASSERT_NE(second, nullptr) << packs.lastError();
    auto* playing = dynamic_cast<MovieClip*>(second->findByName("playing"));
    ASSERT_NE(playing, nullptr);
    EXPECT_GE(playing->totalFrames(), kPauses.back());
    std::set<std::string> before = shownAt(*playing, 1);
    for (int pause : kPauses) {
        const std::set<std::string> now = shownAt(*playing, pause);
        bool fresh = false;
        for (const auto& n : now) fresh |= !before.count(n);
        EXPECT_TRUE(fresh) << "nothing new at the pause of frame " << pause;
        before = now;
    }
}
