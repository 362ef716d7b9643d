// Every partner template the local server can put in a player's hands has its
// figure in the baked unit pack: the tavern's and the exchange's tiers, and the
// teams of the seeded world (the other players and the veteran).

#include <gtest/gtest.h>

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
#include "server/core/Db.h"
#include "server/core/ServerClock.h"
#include "server/core/World.h"
#include "server/features/Catalog.h"
#include "server/features/Seed.h"

namespace fs = std::filesystem;
using namespace orl;

// Collects template ids from two sources, the catalog tiers and the partner rows of a freshly
// seeded world, then loads the unit pack and tries to build a clip for each id. The set drops ids
// that occur in both. The world has to be seeded before its partner table is queried, and the pack
// has to be fully loaded before any clip is built.
TEST(GrantableFigures, EveryTemplateTheServerGivesHasItsClip) {
    const char* build = std::getenv("ORL_BUILD_DIR");
    ASSERT_NE(build, nullptr);
    const fs::path roles = fs::path(build) / "assets" / "roles";
    ASSERT_TRUE(fs::exists(roles / "juese.lay")) << "the bake has not run";

    const std::string tables = ORL_CONTENT_DIR "/xml";
    std::set<int> granted;
    for (int tier = 1; tier <= server::catalog::kFlashTier; ++tier)
        for (int id : server::catalog::templates(tables, tier)) granted.insert(id);
    // Guards the final loop: if the tables gave no ids, it would have little or nothing to check
    // and the test could pass.
    ASSERT_GT(granted.size(), 50u) << "the role tables were not read";
    server::ManualServerClock serverClock{1'700'000'000'000};
    // ":memory:" is SQLite's name for a database without a file, so each run starts from an empty
    // world.
    server::World world{":memory:", "figures-key", serverClock, server::WorldConfig{"127.0.0.1", 0, tables}};
    server::seedWorld(world, "veteran-credential");
    for (const auto& row : world.db().query("SELECT DISTINCT template FROM partner"))
        granted.insert(static_cast<int>(row.i(0)));

    VirtualClock clock;
    Loop loop{clock};
    Stage stage;
    AssetLibrary library;
    library.init(stage.root());
    PackManager units(1, false, library);
    units.enqueue("juese", {roles}, 24);
    bool in = false;
    std::string error;
    units.loadQueue([&](double r) { in |= r >= 1; }, [&](const std::string& e) { error = e; });
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // Ends on completion, on the first error or after 60 real seconds; the assertion below tells
    // success from the other two.
    while (!in && error.empty() && std::chrono::steady_clock::now() < end) {
        loop.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(in) << error;
    // An expectation rather than an assertion, so one run lists every template without a figure.
    for (int id : granted)
        EXPECT_NE(units.buildMovieClip("mc_juese_" + std::to_string(id)), nullptr) << "template " << id;
}
