/*
 * Drives the start-up loader through its stages with fakes in place of the asset library, the
 * socket and the game root. The fixture writes small XML tables to a temporary directory, and the
 * fakes keep the loader's callbacks so that a test decides when an asset or a server reply is
 * done. Tables load while the loop runs, assets follow once the fake library reports ready, and
 * the game starts last.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ModelFixture.h"
#include "foundation/tools/InitAssetsManager.h"
#include "foundation/tools/StandInRoot.h"
#include "platform/io/Xml.h"

using namespace orl::game;
using namespace orl::game::testing;
namespace fs = std::filesystem;

namespace {
// Each generated file holds its own path as its row text, so reading a slot back shows which file
// filled it.
const char* kTables[] = {"gonggao.xml",        "activity.xml",
                         "role/role_bai.xml",  "role/role_lv.xml",
                         "role/role_lan.xml",  "role/role_zi.xml",
                         "role/role_jin.xml",  "skill/skill.xml",
                         "goods/allgoods.xml", "guanzhanli/zhanlixianzhi.xml",
                         "juqing/juqing.xml",  "task/tasks.xml",
                         "map/mapnames.xml",   "name/randomname.xml",
                         "map/map3.xml"};

struct LocalAnnouncement : Xmlgeter {
    LocalAnnouncement(Done d, Failed f) : Xmlgeter("", std::move(d), std::move(f)) {
        startLoad("assets/xml/gonggao.xml");
    }
};

// The loader takes ownership of this object, so it holds pointers into the fixture: a test can
// still change readiness and fire completions after the move.
struct FakeLoads : AssetLoads {
    bool* isReady;
    std::function<void()>* loaded;
    bool ready() const override { return *isReady; }
    // Nothing is loaded here. One call of the kept callback counts as one finished asset.
    void start(std::function<void()> l, std::function<void(const std::string&)>) override { *loaded = std::move(l); }
};

// Start-up runs under the loading cover, before any panel is shown.
struct Root : StandInRoot {
    int started = 0, failed = 0;
    Root() { panel = -1; }
    void showTishi(const std::string&, std::function<void()>) override {}
    bool isLoading() const override { return true; }
    void startGame() override { ++started; }
    void failload() override { ++failed; }
};

// Requests are queued, not answered; a test replies by calling the newest callback.
struct Link : orl::Owner, SocketLink {
    std::vector<std::function<void()>> sent;
    void send_Action1008(std::function<void()> done) override { sent.push_back(std::move(done)); }
    void send_Action2120(std::function<void()>) override {}
    void addLiaotian(std::function<void(std::vector<TalkingInfoData>&)>) override {}
    bool needResend() const override { return false; }
};

struct StartUp : ModelFixture {
    fs::path dir = fs::temp_directory_path() / ("orl-startup-" + std::to_string(::getpid()));
    bool ready = false;
    std::function<void()> loaded;
    Root root;
    Link link;

    StartUp() {
        for (const char* t : kTables) {
            fs::path p = dir / "assets/xml" / t;
            fs::create_directories(p.parent_path());
            std::ofstream(p) << "<root><row>" << t << "</row></root>";
        }
        GameConst::installedDir = dir;
        GameConst::isHotUpdate = false;
        GameConst::mainwin = orl::Handle<MainWin>(root.life(), &root);
        GameConst::socket.set(link);
    }
    ~StartUp() override {
        fs::remove_all(dir);
        // The registry must let go of root and link here, because members are destroyed only after
        // this body ends.
        GameConst::mainwin.reset();
        GameConst::socket.reset();
    }
    std::unique_ptr<InitAssetsManager> make() {
        auto loads = std::make_unique<FakeLoads>();
        loads->isReady = &ready;
        loads->loaded = &loaded;
        return std::make_unique<InitAssetsManager>(false, std::move(loads), [](auto d, auto f) {
            return std::make_unique<LocalAnnouncement>(std::move(d), std::move(f));
        });
    }
    // An empty slot reads as "none", a text no generated file holds, so it cannot pass for a
    // loaded table.
    std::string rowOf(const XmlSlot& doc) { return doc ? doc->root().child("row").text().as_string() : "none"; }
};
}  // namespace

TEST_F(StartUp, TablesLoadInOrderThenAssetsOnceThePackRootExists) {
    auto loader = make();
    loop.runFor(500);
    EXPECT_EQ(rowOf(GameConst::gonggaoXml), "gonggao.xml");
    EXPECT_EQ(rowOf(GameConst::role500Xml), "role/role_jin.xml");
    EXPECT_EQ(rowOf(GameConst::tasksXml), "task/tasks.xml");
    EXPECT_EQ(rowOf(GameConst::mapNamesXml), "map/mapnames.xml");
    EXPECT_EQ(rowOf(GameConst::randomNameXml), "name/randomname.xml");
    EXPECT_FALSE(loaded);  // the library has no display root yet
    ready = true;
    loop.step();
    ASSERT_TRUE(loaded);
    // One completion short of kCount leaves the loader unfinished; the last one turns initOver
    // true.
    for (int i = 0; i < AssetLoads::kCount - 1; ++i) loaded();
    EXPECT_FALSE(loader->initOver());
    loaded();
    EXPECT_TRUE(loader->initOver());
    EXPECT_EQ(loader->loadCounter(), 0);
    EXPECT_EQ(root.failed, 0);
}

TEST_F(StartUp, AnUnreadableTableShowsTheNoticeAndStops) {
    // The file must be gone before the loader runs. The library is ready here, yet the asset stage
    // never begins, so loaded stays empty.
    fs::remove(dir / "assets/xml/skill/skill.xml");
    auto loader = make();
    ready = true;
    loop.runFor(500);
    EXPECT_EQ(root.failed, 1);
    EXPECT_TRUE(loader->failed());
    EXPECT_FALSE(loaded);
}

TEST_F(StartUp, EntryWaitsForTheLoadsThenRepeatsTheRoleReplyUntilComplete) {
    auto loader = make();
    ready = true;
    model.isInites = true;
    loader->starGame();
    loader->starGame();  // a second call does not start a second wait
    loop.runFor(500);
    ASSERT_TRUE(loaded);
    for (int i = 0; i < AssetLoads::kCount; ++i) loaded();
    loop.step();
    ASSERT_EQ(link.sent.size(), 1u);
    link.sent.back()();  // no team name yet: asked again
    ASSERT_EQ(link.sent.size(), 2u);
    // This summary carries a team name and map 3, so the next reply is accepted without another
    // request and map/map3.xml fills the map slot.
    model.getRoleDateBack(summary(0, 0, 0, 3, 0));
    link.sent.back()();
    EXPECT_EQ(link.sent.size(), 2u);
    loop.runFor(100);
    EXPECT_EQ(rowOf(GameConst::mapXml), "map/map3.xml");
    EXPECT_EQ(root.started, 1);
}

TEST_F(StartUp, NewPlayerStartsAtOnce) {
    auto loader = make();
    ready = true;
    loop.runFor(500);
    for (int i = 0; i < AssetLoads::kCount; ++i) loaded();
    // isInites is not set in this test, so the game starts inside the call and no role request is
    // sent.
    loader->starGame();
    EXPECT_EQ(root.started, 1);
    EXPECT_TRUE(link.sent.empty());
}
