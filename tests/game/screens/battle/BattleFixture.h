/*
 * Prepares everything a battle screen looks up through GameConst: a main window, pictures, role
 * and skill tables, and three clip packs. The order in SetUp matters, because the unit pack gets
 * its clip names from the role tables loaded just before it. pack() writes a pack's files into the
 * test's folder and loads them through the real PackManager while stepping the loop. GameConst
 * outlives the fixture, so TearDown empties the stage first and then releases what was stored
 * there.
 */
#pragma once
// The kit's fixture with what a battle needs besides: the role and skill tables
// people write, every picture the battle screens ask for, and small packs of
// unit, effect and start clips written by the test.

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "foundation/date/TableIndex.h"
#include "game/uicontrol/KitFixture.h"
#include "platform/io/Compression.h"
#include "platform/io/Xml.h"
#include "platform/packs/AssetLibrary.h"
#include "platform/packs/PackManager.h"

namespace orl::game::test {

// Counts the calls of showCreate and does nothing else on them.
class BattleMain : public FakeMain {
public:
    int creates = 0;
    void showCreate() override { ++creates; }
};

struct BattleFixture : KitFixture {
    // Tests rely on this length: units idle on frames 1 to 17 and the victory jump loops 18 to 30,
    // which is also why clip() puts the label win at 18.
    static constexpr int kUnitFrames = 30;
    static constexpr int kEffectFrames = 12;
    static constexpr int kStartFrames = 10;
    AssetLibrary library;
    BattleMain* battleMain = nullptr;

    // A file that cannot be opened gives an empty string here, without an error of its own.
    static std::string readText(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static std::shared_ptr<XmlDocument> table(const std::string& rel) {
        // These are the content folder's own tables, so the set of units follows whatever roles
        // they list.
        const auto path = std::filesystem::path(ORL_CONTENT_DIR) / "xml" / rel;
        return XmlDocument::parse(readText(path), rel);
    }

    // A clip of n frames over one picture.
    static nlohmann::json clip(int frames, bool loop, bool unitLabels) {
        // The explicit array calls matter: the json library turns a braced list into an object
        // when each item is a pair starting with a string. The labels and the returned value below
        // use exactly that.
        nlohmann::json list = nlohmann::json::array();
        for (int f = 0; f < frames; ++f)
            list.push_back(nlohmann::json::array({nlohmann::json::array({"dot", 0, 1, 0, 0, 1, 0, 0, 1})}));
        nlohmann::json labels = nlohmann::json::object();
        if (unitLabels) labels = {{"play", 1}, {"win", 18}};
        return {{"objCount", {{"dot", {"img", 1}}}},
                {"frames", list},
                {"labels", labels},
                {"frameEvents", nlohmann::json::object()},
                {"loop", loop}};
    }

    std::shared_ptr<PackManager> pack(const std::string& packName, const nlohmann::json& clips) {
        const auto folder = dir / packName;
        std::filesystem::create_directories(folder);
        // One 8×8 picture in an atlas.
        {
            // The temporary stream closes at the end of its statement, so the file is complete
            // before loading starts. The layout file below depends on the same thing.
            std::ofstream(folder / (packName + ".atlas"))
                << nlohmann::json{{"image", packName + ".png"},
                                  {"scale", 1},
                                  {"frames", {{"dot", {{"x", 0}, {"y", 0}, {"w", 8}, {"h", 8}}}}}}
                       .dump();
        }
        writePng(folder / (packName + ".png"));
        // The layout is deflated JSON, hence the binary mode when it is written.
        const std::string layout =
            compression::deflate(nlohmann::json{{"img", {{"dot", {0, 0}}}}, {"mc", clips}}.dump());
        std::ofstream(folder / (packName + ".lay"), std::ios::binary) << layout;
        auto manager = std::make_shared<PackManager>(1, false, library);
        // Shared with the callback by value, so a late call after a timeout still writes to live
        // memory. Once progress has reached 1 the flag stays set.
        auto done = std::make_shared<bool>(false);
        manager->enqueue(packName, {folder}, 24);
        manager->loadQueue([done](double r) { *done |= r >= 1; });
        // The pictures load on worker threads: wait in real time, stepping the loop.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // The limit is wall-clock time, since the loop's own clock moves only by steps and says
        // nothing about the worker threads.
        while (!*done && std::chrono::steady_clock::now() < end) {
            loop.step();
            std::this_thread::yield();
        }
        // ASSERT_TRUE cannot be used in a function that returns a value, so a timeout is recorded
        // and the manager is returned all the same.
        EXPECT_TRUE(*done) << packName;
        return manager;
    }
    static void writePng(const std::filesystem::path& path) {
        // The size has to agree with the 8 by 8 rectangle in the atlas that pack() writes.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 120, 40, 255));
        IMG_SavePNG(surface, path.c_str());
        SDL_FreeSurface(surface);
    }

    void SetUp() override {
        KitFixture::SetUp();
        // The kit's stand-in root, with the prologue's way out recorded.
        main->disPose();
        battleMain = &stage.root().add<BattleMain>();
        // The kit's pointer and the game's handle must both name the new root; battleMain keeps
        // the derived type so that tests can read creates.
        main = battleMain;
        GameConst::mainwin = Handle<MainWin>(battleMain->life(), battleMain);
        // Comes before the pack() calls, which hand this library to their managers.
        library.init(stage.root());
        for (const char* n :
             {"zhanlibar", "bgjianbian", "xiangongicon", "deficon",   "missicon",  "wangzheicon",    "nameandzhanlibg",
              "shanbi",    "sha",        "skillbg",      "jiesuanbg", "zhandoubg", "zhandoushengli", "zhandoushibai",
              "goods",     "mestxt",     "partnermovbg", "kuang_hui", "fast",      "partneradd",     "1608",
              "1609",      "1605",       "1606",         "exp"})
            picture(n, 60, 40);
        // Numbers are composed of one picture for each digit, so 50 in the result style asks for
        // result5 and result0, and a plus sign is the stem with "add".
        for (const char* stem : {"red", "yellow", "green", "result"}) {
            picture(std::string(stem) + "add", 30, 40);
            for (int d = 0; d <= 9; ++d) picture(stem + std::to_string(d), 30, 40);
        }
        GameConst::role100Xml = table("role/role_bai.xml");
        GameConst::role200Xml = table("role/role_lv.xml");
        GameConst::role300Xml = table("role/role_lan.xml");
        GameConst::role400Xml = table("role/role_zi.xml");
        GameConst::role500Xml = table("role/role_jin.xml");
        GameConst::skillXml = table("skill/skill.xml");

        nlohmann::json units = nlohmann::json::object();
        // One clip for each role row: roleid 401 becomes mc_juese_401. The tables must already be
        // loaded here.
        for (const auto* doc : {&GameConst::role100Xml, &GameConst::role200Xml, &GameConst::role300Xml,
                                &GameConst::role400Xml, &GameConst::role500Xml})
            for (auto row : (*doc)->selectAll("//role"))
                units["mc_juese_" + std::string(row.node().child("roleid").text().as_string())] =
                    clip(kUnitFrames, true, true);
        GameConst::packassets = pack("juese", units);
        // Effects play once and carry no labels, unlike the looping unit clips.
        nlohmann::json effects = nlohmann::json::object();
        for (const char* n :
             {"mc_skill_jifang_zong", "mc_skill_jifang_sheng", "mc_skill_jifang_sun", "mc_skill_duifang_zong",
              "mc_skill_duifang_sheng", "mc_skill_duifang_sun", "mc_skill_ewai", "mc_skill_bizhong", "mc_skill_cuncui",
              "mc_skill_xixue", "mc_skill_start"})
            effects[n] = clip(kEffectFrames, false, false);
        GameConst::battlepackassets = pack("battlestart", effects);
        GameConst::battlestartpackassets =
            pack("battlestarted", {{"mc_battleStart", clip(kStartFrames, false, false)}});
    }

    void TearDown() override {
        stage.root().removeChildren();
        // This step runs while packs and tables still exist, so work left over from the removal
        // can still find them.
        loop.step();
        GameConst::packassets.reset();
        GameConst::battlepackassets.reset();
        GameConst::battlestartpackassets.reset();
        // The list holds addresses, so the reset clears the GameConst members themselves and not
        // copies.
        for (auto* t : {&GameConst::role100Xml, &GameConst::role200Xml, &GameConst::role300Xml, &GameConst::role400Xml,
                        &GameConst::role500Xml, &GameConst::skillXml})
            t->reset();
        KitFixture::TearDown();
    }

    void steps(int n) {
        for (int i = 0; i < n; ++i) loop.step();
    }
    // Steps until the condition holds or the time runs out; false when it ran out.
    template <class F>
    bool stepUntil(F done, double ms) {
        // The cast rounds down and the added step makes up for it, so the wait is never shorter
        // than asked. With a step of 20 ms, 500 ms gives 26 steps.
        const int n = static_cast<int>(ms / Loop::kStepMs) + 1;
        for (int i = 0; i < n; ++i) {
            if (done()) return true;
            loop.step();
        }
        // One more look, because the last step may have met the condition.
        return done();
    }
};

}  // namespace orl::game::test
