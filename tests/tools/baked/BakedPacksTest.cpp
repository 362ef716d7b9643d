// The baked assets through the game's own loaders: the two texture folders and
// the seven packs load as start-up loads them, with no error, and every clip the
// screens ask for can be built, with the labels they play.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Loop.h"
#include "platform/display/Stage.h"
#include "platform/packs/AssetLibrary.h"
#include "platform/packs/MovieClip.h"
#include "platform/packs/PackManager.h"
#include "platform/packs/TextureManager.h"

namespace fs = std::filesystem;
using namespace orl;

namespace {

// Loads the texture folders and packs into one shared library by stepping a loop until all have
// reported completion, then builds the named clips and probes a few textures. PackSpec ties a pack
// to its folder and to the clips it must hold. One manager is made per table entry, in the same
// order, so managers[i] belongs to kPacks[i]. The loop runs on a virtual clock, while the waiting
// limit is measured in real time.
struct PackSpec {
    const char* pack;
    const char* folder;
    std::vector<const char*> clips;
};

// The order matters: the label checks below take the unit pack as managers[0] and the school pack
// as managers[5].
const PackSpec kPacks[] = {
    {"juese", "roles", {"mc_juese_101", "mc_juese_170", "mc_juese_571"}},
    {"walkinghit",
     "roles/main",
     {"mc_daoguang", "mc_texiao_jinbi", "mc_qiandao", "mc_guankatexiao1", "mc_guankatexiao2", "mc_guankatexiao4",
      "mc_texiao_opennew", "mc_texiao_new", "mc_texiao_chupeng", "mc_fire", "mc_jiantou", "mc_kuang"}},
    {"battlestart",
     "roles/battle",
     {"mc_skill_start", "mc_skill_cuncui", "mc_skill_bizhong", "mc_skill_ewai", "mc_skill_xixue",
      "mc_skill_jifang_zong", "mc_skill_jifang_sheng", "mc_skill_jifang_sun", "mc_skill_duifang_zong",
      "mc_skill_duifang_sheng", "mc_skill_duifang_sun"}},
    {"battlestarted", "roles/battlestarted", {"mc_battleStart"}},
    {"zhaomu", "roles/zhaomu", {"mc_zhaomutexiao1", "mc_zhaomutexiao2", "mc_zhaomutexiaozi", "mc_zhaomutexiaojin"}},
    {"school", "roles/school", {"mc_fangxue"}},
    {"hecheng", "roles/hecheng", {"mc_hecheng"}},
};

// Steps the loop until done() holds and returns false after 60 real seconds, so a load that never
// ends fails the test instead of hanging it. done() is tested before the first step.
bool stepUntil(Loop& loop, const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        loop.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Without ORL_BUILD_DIR the path is empty, and the file check at the start of the test then looks
// relative to the working directory.
fs::path assets() {
    const char* build = std::getenv("ORL_BUILD_DIR");
    return build ? fs::path(build) / "assets" : fs::path();
}

}  // namespace

TEST(BakedAssets, LoadLikeStartUpAndHoldEveryClipTheScreensAskFor) {
    ASSERT_TRUE(fs::exists(assets() / "roles" / "juese.lay")) << "the bake has not run";
    VirtualClock clock;
    Loop loop{clock};
    Stage stage;
    AssetLibrary library;
    library.init(stage.root());
    std::vector<std::string> errors;
    // The problem count is not tied to this test's objects, so it is cleared before loading and
    // compared with zero afterwards.
    log::resetProblems();

    TextureManager textures;
    textures.enqueue(assets() / "allrole");
    textures.enqueue(assets() / "bgs");
    bool texturesIn = false;
    // The callback receives progress as a ratio; once it reaches 1 the flag stays set, whatever is
    // reported later.
    textures.loadQueue([&](double r) { texturesIn |= r >= 1; }, [&](const std::string& e) { errors.push_back(e); });

    // Held by pointer, so a manager keeps its address while the vector grows, and all stay alive
    // until their clips are built.
    std::vector<std::unique_ptr<PackManager>> managers;
    int packsIn = 0;
    for (const auto& spec : kPacks) {
        managers.push_back(std::make_unique<PackManager>(1, false, library));
        managers.back()->enqueue(spec.pack, {assets() / spec.folder}, 24);
        // Adds one for each report of 1 or more. The wait compares for equality, so it relies on
        // every manager reporting completion exactly once.
        managers.back()->loadQueue([&](double r) { packsIn += r >= 1; },
                                   [&](const std::string& e) { errors.push_back(e); });
    }
    ASSERT_TRUE(stepUntil(loop, [&] { return texturesIn && packsIn == int(std::size(kPacks)); }))
        << packsIn << " packs in";
    // Load errors do not end the wait; they are gathered and reported together here.
    for (const auto& e : errors) ADD_FAILURE() << e;
    EXPECT_EQ(log::problemCount(), 0) << "duplicate or missing names were logged";

    for (std::size_t i = 0; i < std::size(kPacks); ++i) {
        for (const char* name : kPacks[i].clips) {
            auto clip = managers[i]->buildMovieClip(name);
            // A missing clip ends the test here, before the pointer is used.
            ASSERT_NE(clip, nullptr) << name << ": " << managers[i]->lastError();
            EXPECT_GT(clip->totalFrames(), 1) << name;
        }
    }
    auto school = managers[5]->buildMovieClip("mc_fangxue");
    // Frames count from 1, so a label that exists gives a value above 0.
    for (const char* label : {"stop1", "atk1", "atk2"}) EXPECT_GT(school->labelFrame(label), 0) << label;
    auto unit = managers[0]->buildMovieClip("mc_juese_101");
    EXPECT_EQ(unit->labelFrame("play"), 1);
    EXPECT_EQ(unit->labelFrame("win"), 18);
    // The common textures the controls name.
    for (const char* name : {"baidi", "popwinbg", "allblackbg", "infobgs", "topbg1", "coin", "diamond", "0", "9",
                             "maoxianup", "yaosaidi", "bbg", "sbg", "kuang_jin", "bg_dusk"}) {
        EXPECT_TRUE(textures.findTexture(name).has_value()) << name;
    }
    // The dim picture is opaque black, so that the opacity a dim is given is the
    // darkness it lays over the screen.
    const auto dim = textures.findTexture("allblackbg");
    ASSERT_TRUE(dim.has_value());
    ASSERT_TRUE(dim->texture->loadPixels());
    const auto& texels = dim->texture->pixels();
    // Samples the middle of the frame, well away from its edges and from whatever lies next to it
    // on the page.
    const auto x = static_cast<std::size_t>(dim->frame.x + dim->frame.w / 2);
    const auto y = static_cast<std::size_t>(dim->frame.y + dim->frame.h / 2);
    // Four bytes per texel, row by row: with a width of 256, the texel at x = 10, y = 2 starts at
    // (2 * 256 + 10) * 4 = 2088.
    const std::size_t at = (y * static_cast<std::size_t>(dim->texture->width()) + x) * 4;
    // Covers the alpha byte at + 3 too, the last one read below.
    ASSERT_LT(at + 3, texels.size());
    EXPECT_EQ(texels[at], 0);
    EXPECT_EQ(texels[at + 1], 0);
    EXPECT_EQ(texels[at + 2], 0);
    EXPECT_EQ(texels[at + 3], 255);
}
