/*
 * Drives PackManager's queue on a virtual clock and records each progress value and error it
 * reports, then compares those lists with what the load should have said. A load only moves while
 * the loop is stepped, so a test starts it, steps until a report arrives, and then lets more time
 * pass to catch reports that come late or twice. Success shows as a final progress of exactly 1,
 * while a failed load reports an error and never reaches 1. The last test covers how the asset
 * library holds on to its display root.
 */
#include <gtest/gtest.h>

#include "platform/packs/MovieClip.h"
#include "platform/packs/PackManager.h"
#include "platform/packs/PackSupport.h"

using namespace orl;
using namespace orl::test;

namespace {
// The callbacks given to the manager append to these two lists, so a test that starts a second
// load clears them first.
struct PackManagerFixture : ::testing::Test, PackStage {
    std::vector<double> progress;
    std::vector<std::string> reported;

    // A pack folder: one atlas (two files) and the layout: three files.
    std::filesystem::path makePack(const std::string& name, const json& layout) {
        auto folder = dir / name;
        std::filesystem::create_directories(folder);
        writeAtlas(folder, name + "_atlas", {"obj"});
        writeLayout(folder / (name + ".lay"), layout);
        return folder;
    }
    json clipLayout() { return {{"img", {{"obj", {0, 0}}}}, {"mc", {{"mc_a", simpleClip(3)}}}}; }

    // Expects progress to be empty on entry: the check after loadQueue would otherwise take an old
    // value for a report made inside the call.
    void start(PackManager& pm) {
        pm.loadQueue([this](double r) { progress.push_back(r); },
                     [this](const std::string& e) { reported.push_back(e); });
        EXPECT_TRUE(progress.empty()) << "completion inside the call that started it";
    }
    bool finished() const { return !progress.empty() && progress.back() == 1; }
    // Half a second of virtual time after the awaited report, enough for a stray second one to
    // show up in the lists.
    void settle() { loop.runFor(500); }
};
}  // namespace

TEST_F(PackManagerFixture, ProgressFollowsTheFormulaAndReportsOneOnceAfterTheLastPack) {
    library.init(stage.root());
    PackManager pm(1, false, library);
    pm.enqueue("first", {makePack("first", clipLayout())}, 24);
    pm.enqueue("second", {makePack("second", clipLayout())}, 24);
    start(pm);
    ASSERT_TRUE(stepUntil(loop, [&] { return finished(); }));
    settle();
    // Each pack: its three files at 1/3 and 2/3, then registered; the last one at 1.
    const std::vector<double> expected{1.0 / 6, 2.0 / 6, 0.5, 0.5 + 1.0 / 6, 0.5 + 2.0 / 6, 1};
    ASSERT_EQ(progress.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(progress[i], expected[i], 1e-9) << i;
    EXPECT_TRUE(pm.hasPack("first") && pm.hasPack("second"));
    EXPECT_TRUE(reported.empty());
    // Both packs define mc_a; the lookup still gives a clip.
    EXPECT_NE(pm.buildMovieClip("mc_a"), nullptr);
    EXPECT_EQ(pm.buildMovieClip("mc_none"), nullptr);
}

TEST_F(PackManagerFixture, QueueingRules) {
    library.init(stage.root());
    PackManager pm(1, false, library);
    const auto folder = makePack("a", clipLayout());
    pm.enqueue("a", {folder}, 24);
    pm.enqueue("a", {folder}, 24);  // queued twice: one load
    start(pm);
    pm.enqueue("b", {makePack("b", clipLayout())}, 24);  // during the load: ignored
    pm.loadQueue([](double) { ADD_FAILURE() << "a second load ran"; });
    ASSERT_TRUE(stepUntil(loop, [&] { return finished(); }));
    settle();
    // One pack of three files reports 1/3, 2/3 and 1. Loading "a" twice would have added more
    // values.
    EXPECT_EQ(progress.size(), 3u);
    EXPECT_EQ(std::count(progress.begin(), progress.end(), 1.0), 1);
    EXPECT_FALSE(pm.hasPack("b"));

    // A registered name is ignored too; the empty queue reports 1 on a later step.
    progress.clear();
    pm.enqueue("a", {folder}, 24);
    start(pm);
    loop.step();
    EXPECT_EQ(progress, (std::vector<double>{1}));

    // Purging takes away the pack and also the definitions that came with it, so a clip that could
    // be built before is now unknown.
    pm.purge();
    EXPECT_FALSE(pm.hasPack("a"));
    EXPECT_EQ(pm.buildMovieClip("mc_a"), nullptr);
}

TEST_F(PackManagerFixture, PackReachedBeforeInitialisationIsNotBuilt) {
    PackManager pm(1, false, library);
    pm.enqueue("a", {makePack("a", clipLayout())}, 24);
    start(pm);
    // Waits for the error and not for finished(), since progress never reaches 1 here and the
    // stepping would run to its limit.
    ASSERT_TRUE(stepUntil(loop, [&] { return !reported.empty(); }));
    settle();
    EXPECT_EQ(std::count(progress.begin(), progress.end(), 1.0), 0);
    EXPECT_FALSE(pm.hasPack("a"));
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NE(reported[0].find("display root"), std::string::npos);

    library.init(stage.root());
    Node other;
    library.init(other);  // later calls are ignored
    EXPECT_EQ(library.root().get(), &stage.root());
}

TEST_F(PackManagerFixture, BadLayoutIsNamedAndTheLoadNeverReportsOne) {
    library.init(stage.root());
    const std::string good = compression::deflate(clipLayout().dump());
    // Each case breaks a different stage of reading a layout: inflating it (cut short, or never
    // compressed), parsing it (incomplete, or nested 5000 deep), its top-level type, and finding
    // the file at all.
    const struct {
        const char* name;
        std::string bytes;
        const char* expect;
    } cases[] = {
        {"truncated", good.substr(0, good.size() / 2), "truncated.lay"},
        {"notzlib", "{\"img\": {}}", "notzlib.lay"},
        {"notjson", compression::deflate("{\"img\": "), "notjson.lay"},
        {"notobject", compression::deflate("[1, 2]"), "notobject.lay"},
        {"deep", compression::deflate(std::string(5000, '[')), "deep.lay"},
        {"nolayout", "", "no layout file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        progress.clear();
        reported.clear();
        const auto folder = dir / c.name;
        std::filesystem::create_directories(folder);
        writeAtlas(folder, "atlas", {"obj"});
        // The last case leaves the file out altogether; writing its empty bytes would test an
        // empty layout instead.
        if (std::string_view(c.name) != "nolayout") writeFile(folder / (std::string(c.name) + ".lay"), c.bytes);
        // A fresh manager for each case, so no queue or pack carries over from the one before.
        PackManager pm(1, false, library);
        pm.enqueue(c.name, {folder}, 24);
        start(pm);
        ASSERT_TRUE(stepUntil(loop, [&] { return !reported.empty(); }));
        settle();
        EXPECT_EQ(std::count(progress.begin(), progress.end(), 1.0), 0);
        EXPECT_NE(reported.back().find(c.expect), std::string::npos) << reported.back();
        // A failed load must still end, or the manager would go on ignoring what is queued during
        // a load.
        EXPECT_FALSE(pm.loading());
    }
}

TEST(AssetLibraryRoot, AStageThatIsGoneGivesWayToTheNext) {
    VirtualClock clock;
    Loop loop{clock};
    AssetLibrary library;
    auto first = std::make_unique<Stage>();
    library.init(first->root());
    Stage second;
    library.init(second.root());  // the first still lives: ignored
    EXPECT_EQ(library.root().get(), &first->root());
    first.reset();
    // The library does not keep the root alive: once the stage is gone its handle is empty, and
    // only then does init accept another root.
    EXPECT_FALSE(library.root());
    library.init(second.root());
    EXPECT_EQ(library.root().get(), &second.root());
}
