/*
 * Builds the world an expedition screen expects before a test touches it, and takes it down again.
 * SetUp draws the pictures, points the shared GameConst and Map hooks at this fixture, writes and
 * loads the clip packs, fills the three XML tables and applies a first player summary. Screens
 * then read those globals, and their requests land in FakeSocket, where a test plays the server by
 * calling the stored completion. The globals outlive a single test, so TearDown has to undo them
 * before the base fixture goes.
 */
#pragma once
// The kit's fixture with what the expedition screens read: pictures for every
// name they ask for, a role pack and an effect pack written by the test, the map,
// power and story tables, a player summary, and a stand-in protocol facade that
// records each request and holds its completion until the test answers it.

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "foundation/tools/SocketLink.h"
#include "game/uicontrol/KitFixture.h"
#include "platform/io/Xml.h"
#include "platform/packs/PackManager.h"
#include "platform/packs/PackSupport.h"
#include "screens/expedition/mainpanel/Map.h"

namespace orl::game::test {

// Derives from Owner so that GameConst::socket can refer to it through set(). No request is ever
// answered by itself: a screen stays in its waiting state until the test calls the matching done
// function.
class FakeSocket : public Owner, public SocketLink {
public:
    std::vector<std::string> sent;
    // Each holds only the latest completion, as a second request of the same kind overwrites the
    // first. They are empty until the request was made, and calling an empty std::function throws,
    // so trigger the request first.
    std::function<void()> done1008, done1010;
    std::function<void(bool)> done3001;
    std::function<void(const std::string&)> done9997;
    int map1010 = 0;
    int task3001 = 0;

    void send_Action1008(std::function<void()> done) override {
        sent.emplace_back("1008");
        done1008 = std::move(done);
    }
    // Recorded by name only; its completion is dropped, so nothing that waits for this reply will
    // run.
    void send_Action2120(std::function<void()>) override { sent.emplace_back("2120"); }
    void addLiaotian(std::function<void(std::vector<TalkingInfoData>&)>) override {}
    bool needResend() const override { return false; }
    void send_Action1010(int map, std::function<void()> done) override {
        sent.emplace_back("1010");
        map1010 = map;
        done1010 = std::move(done);
    }
    void send_Action3001(int taskId, std::function<void(bool)> done) override {
        sent.emplace_back("3001");
        task3001 = taskId;
        done3001 = std::move(done);
    }
    void send_Action9997_search(std::function<void(const std::string&)> done) override {
        sent.emplace_back("9997");
        done9997 = std::move(done);
    }
    int count(const std::string& action) const {
        int n = 0;
        // The comparison yields 0 or 1, so the sum is the number of matching entries.
        for (const auto& s : sent) n += s == action;
        return n;
    }
};

struct ExpeditionFixture : KitFixture {
    FakeSocket socket;
    AssetLibrary library;
    orl::test::TempDir packDir;
    std::vector<std::string> mapPictures;  // the pictures the backdrop read, in order

    // One clip is written per id. The monster ids of the map and story tables, 1011 and 1021, are
    // among them, so add an id here as well when a table starts to name a new one.
    static inline const std::vector<int> kRoles{101, 102, 103, 104, 105, 106, 107, 424, 1011, 1021};

    void SetUp() override {
        KitFixture::SetUp();
        for (const char* n : {"partnermovbg", "1117",        "1213",         "1101",      "1102",       "1605",
                              "sha",          "exp",         "shopdown",     "activ",     "record",     "shouchong",
                              "packagebtn",   "youxiang",    "shezhi",       "juqingbtn", "bossbtn",    "infotishi",
                              "guankatitle2", "tagbg",       "guankazhanli", "total",     "scrollline", "saodang",
                              "mengban1",     "lixian",      "firezhanli",   "Levelup",   "zhezhao",    "btnshort",
                              "suretxt",      "tiaozhantxt", "shuye1",       "shuye2",    "guidenpc",   "guidebubble"})
            picture(n, 100, 80);
        for (int i = 1; i <= 4; ++i) picture("fubenmap" + std::to_string(i), 235, 85);
        for (int d = 0; d <= 9; ++d) picture("red" + std::to_string(d), 30, 30);

        // The hook is static but captures this, so it must be emptied in TearDown or a later test
        // would call into a destroyed fixture.
        Map::pictureSource = [this](const std::string& file) {
            mapPictures.push_back(file);
            std::vector<std::uint8_t> px(16 * 16 * 4, 0xFF);
            return std::make_shared<Texture>(16, 16, std::move(px), file);
        };
        GameConst::socket.set(socket);
        writePacks();
        GameConst::mapXml = xml("<map><mapid>1</mapid><monids>1011,1021</monids></map>");
        // Map m asks for 200 * m power, except map 1, which asks for 0. Map 2 thus needs 400 and
        // map 90 needs 18000; the chooser and guide tests count on these numbers and on 90 being
        // the last row.
        std::string power = "<guanqias>";
        for (int m = 1; m <= 90; ++m)
            power += "<guanqia><id>" + std::to_string(m) + "</id><zhanli>" + std::to_string(m == 1 ? 0 : 200 * m) +
                     "</zhanli></guanqia>";
        GameConst::guankazhanliXml = xml(power + "</guanqias>");
        std::string story = "<juqings>";
        // Nine entries make three stories for each of the first three maps. The first of each
        // three (0, 3, 6) has no fight, and entry 2 alone gives a single reward, 50 of item 1605,
        // where the others give two.
        for (int i = 0; i < 9; ++i) {
            const bool fight = i % 3 != 0;
            story += "<juqing><story>第" + std::to_string(i) + "段</story><goodsgive>" +
                     std::string(i == 2 ? "1605" : "1101,1102") + "</goodsgive><goodsnum>" +
                     std::string(i == 2 ? "50" : "3,1") + "</goodsnum><battleid>" + (fight ? "1011,1021" : "0") +
                     "</battleid><battlebossname>" + (fight ? "史莱姆王" : "0") + "</battlebossname></juqing>";
        }
        GameConst::juqingXml = xml(story + "</juqings>");
        summary(1, 1, "28#29#30");
        // These values are static and would otherwise carry over from the test before.
        GameConst::isFirstlogin = false;
        GameConst::oldNumer = 0;
        GameConst::isAfterBossBattle = false;
        // Step 100 is the finished tutorial, so no guide step plays unless a test sets a lower
        // one.
        prefs->reSetGuideStep(100);
    }

    void TearDown() override {
        Map::pictureSource = {};
        GameConst::socket.reset();
        GameConst::packassets.reset();
        GameConst::mainpackassets.reset();
        GameConst::mapXml.reset();
        GameConst::guankazhanliXml.reset();
        GameConst::juqingXml.reset();
        KitFixture::TearDown();
    }

    static std::shared_ptr<XmlDocument> xml(const std::string& text) { return XmlDocument::parse(text, "test"); }

    // Replaces the player's state as a login reply would. The open list holds task ids joined by
    // '#', team holds role ids in the same form, and the gold and experience rates are fixed at 25
    // and 240.
    void summary(int map, int maxMap, const std::string& open, const std::string& team = "101#102#103",
                 int power = 5000) {
        LoginSummary s;
        s.userName = "勇敢远行团";
        s.GameCoin = 1234;
        s.usegold = 860;
        s.rolezhanli = power;
        s.UserMapID = map;
        s.MapMax = maxMap;
        s.RoleId = team;
        s.UserTaskID = open;
        s.VipLv = 3;
        s.MapGameCoin = 25;
        s.MapExp = 240;
        data->getRoleDateBack(s);
    }

    // Writes a role pack and an effect pack to the temporary folder and loads both through real
    // PackManagers, so the screens go through the same loading path as with shipped art.
    void writePacks() {
        using nlohmann::json;
        const auto& dir = packDir.path();
        std::filesystem::create_directories(dir / "juese");
        std::filesystem::create_directories(dir / "main");
        orl::test::writeAtlas(dir / "juese", "juese", {"obj"});
        json roles = json::object();
        json play = {{"play", 1}, {"win", 18}};
        for (int id : kRoles) roles["mc_juese_" + std::to_string(id)] = orl::test::simpleClip(30, play);
        orl::test::writeLayout(dir / "juese" / "juese.lay", json{{"img", {{"obj", {0, 0}}}}, {"mc", roles}});
        orl::test::writeAtlas(dir / "main", "walkinghit", {"obj"});
        json fx = json::object();
        for (const char* n : {"mc_daoguang", "mc_texiao_chupeng", "mc_jiantou", "mc_kuang", "mc_texiao_opennew",
                              "mc_fire", "mc_qiandao", "mc_guankatexiao1"})
            fx[n] = orl::test::simpleClip(8, {{"play", 1}});
        fx["mc_texiao_jinbi"] = orl::test::simpleClip(16, {{"play", 1}}, json::object(), false);
        orl::test::writeLayout(dir / "main" / "walkinghit.lay", json{{"img", {{"obj", {0, 0}}}}, {"mc", fx}});
        library.init(stage.root());
        GameConst::packassets = std::make_shared<PackManager>(1, false, library);
        GameConst::mainpackassets = std::make_shared<PackManager>(1, false, library);
        // Set by the load callbacks, which hold them by reference, once the reported progress
        // reaches 1.
        bool a = false, b = false;
        GameConst::packassets->enqueue("juese", {dir / "juese"}, 24);
        GameConst::packassets->loadQueue([&](double r) { a = r >= 1; });
        GameConst::mainpackassets->enqueue("walkinghit", {dir / "main"}, 24);
        GameConst::mainpackassets->loadQueue([&](double r) { b = r >= 1; });
        // The pictures decode on a worker thread: step until it has reported.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // The loop has to be stepped here for the workers' results to arrive. The 20 second limit
        // turns a stuck load into a failure instead of a hang.
        while (!(a && b) && std::chrono::steady_clock::now() < until) {
            loop.step();
            std::this_thread::yield();
        }
        // A failure returns from this function only; SetUp runs on, and the test body is then
        // skipped by the test framework.
        ASSERT_TRUE(a && b);
    }

    // Steps the loop n times (60 a second).
    void steps(int n) {
        for (int i = 0; i < n; ++i) loop.step();
    }
    // Panel 0 is the main screen; the widgets under test pause or wait while any other number is
    // set.
    void showOther() { main->panel = 7; }
    void showMain() { main->panel = 0; }
};

}  // namespace orl::game::test
