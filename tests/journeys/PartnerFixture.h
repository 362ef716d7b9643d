/*
 * Runs client and server together in one test: SetUp loads the pictures and tables, starts the
 * server on an in-memory world, connects the facade, logs in and creates a role. Tests then work
 * on both ends. The add and give helpers write straight into the server's database, and the
 * client's model learns of it only through a later request such as fetchRoster or
 * summaryFromServer. Answers are awaited by stepping the loop through until, and settled is the
 * usual wait after a tap that sends something.
 */
#pragma once
// The partner screens' journeys: the expedition's fixture with the real facade
// over TCP against the real local server, the real role, skill, goods and
// language tables, a picture for every name the partner screens ask for, and
// helpers that drag and wait.

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "LocalServerLink.h"
#include "foundation/date/SocketData.h"
#include "foundation/tools/RoleDataer.h"
#include "game/screens/expedition/ExpeditionFixture.h"
#include "protocol/Network/TcpTransport.h"
#include "protocol/socket/GameSocket.h"
#include "server/core/GameServer.h"
#include "server/features/Roles.h"
#include "uicontrol/MyButton.h"

namespace orl::game::test {

// Member order matters, because members are built from top to bottom: the world takes the clock
// and the reader takes the writer, so each must stand after what it refers to. The server and the
// facade are pointers because SetUp can only make them once the tables and the connection exist.
struct PartnerFixture : ExpeditionFixture {
    static constexpr const char* kKey = "journey-key";
    server::ManualServerClock serverClock;
    // The database lives in memory, so each test starts without roles and leaves nothing behind.
    // The key is the one the writer signs with.
    server::World world{":memory:", kKey, serverClock, server::WorldConfig{"127.0.0.1", 0, ORL_CONTENT_DIR "/xml"}};
    std::unique_ptr<server::GameServer> server;
    TcpTransport net;
    CNetWriter writer;
    CNetReader reader{writer};
    std::unique_ptr<GameSocket> facade;
    std::int64_t account = 0;
    std::string first;  // the partner the role was created with

    // Reads the whole file into a string before parsing. The path goes along as the second
    // argument, and is relative to the xml folder of the content directory.
    static std::shared_ptr<XmlDocument> table(const std::string& path) {
        std::ifstream in(std::string(ORL_CONTENT_DIR) + "/xml/" + path);
        std::stringstream s;
        s << in.rdbuf();
        return XmlDocument::parse(s.str(), path);
    }

    // The order is fixed: base fixture, pictures and tables, server, signing key and UID,
    // connection, login, role. The role can only be created over a logged-in connection, and the
    // ids read at the end exist only once the role does.
    void SetUp() override {
        ExpeditionFixture::SetUp();
        // Each name gets the same 90 by 60 picture, so sizes on the screens under test do not come
        // from the real art.
        for (const char* n : {"btnup",
                              "btndown",
                              "buzhenup",
                              "jieguup",
                              "toubg",
                              "zhanliicon",
                              "qianghuaicon",
                              "tupodark",
                              "expdi",
                              "expbar",
                              "Lv",
                              "lv",
                              "viewimg",
                              "chuzhanimg",
                              "xiuxiimg",
                              "jieguimg",
                              "tupobtn",
                              "zhanlibtn",
                              "getexp",
                              "usebtn",
                              "saveBtn1",
                              "backBtn1",
                              "chuzhanbtn",
                              "surebtn",
                              "zhuanshengbtn",
                              "lvup",
                              "zuanshilvup",
                              "lvupdark",
                              "tupo",
                              "zuanshitupo",
                              "tupodark1",
                              "choosezhanli",
                              "choosetupo",
                              "choosedPartner",
                              "add",
                              "closeimage",
                              "backimg",
                              "helpbtn",
                              "jiantou1",
                              "jiantou2",
                              "cost",
                              "mucaineed",
                              "gunjie",
                              "xunzhang",
                              "gam1",
                              "gam2",
                              "gam3",
                              "gam4",
                              "gam5",
                              "bbg",
                              "vbg",
                              "lbg",
                              "zbg",
                              "jbg",
                              "sbg",
                              "kuang_hui",
                              "kuang_lv",
                              "kuang_lan",
                              "kuang_zi",
                              "kuang_jin",
                              "baidi1",
                              "baidi2",
                              "whitebg",
                              "bgjianbian",
                              "leftbtnnormal",
                              "xiangongicon",
                              "deficon",
                              "missicon",
                              "wangzheicon",
                              "1602",
                              "1210",
                              "1211",
                              "1212",
                              "1213",
                              "1214",
                              "1215",
                              "1216"})
            picture(n, 90, 60);
        GameConst::role100Xml = table("role/role_bai.xml");
        GameConst::role200Xml = table("role/role_lv.xml");
        GameConst::role300Xml = table("role/role_lan.xml");
        GameConst::role400Xml = table("role/role_zi.xml");
        GameConst::role500Xml = table("role/role_jin.xml");
        GameConst::skillXml = table("skill/skill.xml");
        GameConst::goodsXml = table("goods/allgoods.xml");
        GameConst::languageXml = table("languagepack.xml");

        server = journey::startServer(world);
        // Must equal the key the world was built with, and must be set before login sends the
        // first request.
        writer.setSigningKey(kKey);
        GameConst::UID = "partner-journey";
        // Binds the fixture's loop into the shared journey helpers; calling until without seconds
        // keeps its default limit of ten.
        const journey::Until wait = [this](const std::function<bool()>& done) { return until(done); };
        ASSERT_TRUE(journey::connectFacade(facade, ProtocolRuntime{net, writer, reader},
                                           Handle<MainWin>(main->life(), main), *server, wait));
        login();
        ASSERT_TRUE(journey::createRole(*facade, wait));
        // The new database holds a single role, so the first row is the right one. add, give and
        // bag all need this account id.
        account = world.db().one("SELECT account_id FROM role")->i(0);
        first = std::to_string(world.db().one("SELECT id FROM partner")->i(0));
    }
    // Takes down the client side before the server. The tables are statics that outlive the
    // fixture, so they are emptied here or the next test would start with this one's.
    void TearDown() override {
        GameConst::socket.reset();
        facade.reset();
        server.reset();
        for (auto* slot :
             {&GameConst::role100Xml, &GameConst::role200Xml, &GameConst::role300Xml, &GameConst::role400Xml,
              &GameConst::role500Xml, &GameConst::skillXml, &GameConst::goodsXml, &GameConst::languageXml})
            slot->reset();
        ExpeditionFixture::TearDown();
    }
    // Two requests in order: 1002 for the passport, then 1004, which counts as answered once sid
    // is filled. sid is cleared in between because a second login in the same test would otherwise
    // find the old value and stop waiting at once.
    void login() {
        bool passport = false;
        facade->send_Action1002([&] { passport = true; });
        ASSERT_TRUE(until([&] { return passport; }));
        facade->sid.clear();
        facade->send_Action1004();
        ASSERT_TRUE(until([&] { return !facade->sid.empty(); }));
    }
    // Steps the loop until the predicate holds; false means the seconds ran out.
    bool until(const std::function<bool()>& pred, int seconds = 10) { return journey::stepUntil(loop, pred, seconds); }
    // Every request answered.
    // Every request answered, and none following for longer than a button
    // takes to take touches again after a click.
    bool settled() {
        // Counts quiet checks in a row; one pending request sets the count back to zero. If the
        // re-arm time came to 18 loop steps, frames would be 22 and the 23rd quiet check in a row
        // would end the wait.
        int quiet = 0;
        const int frames = static_cast<int>(MyButton::kRearmMs / Loop::kStepMs) + 4;
        return until([&] {
            quiet = facade->sendOver() ? quiet + 1 : 0;
            return quiet > frames;
        });
    }
    // The wallet as the server keeps it, through the login summary.
    void summaryFromServer() {
        bool in = false;
        facade->send_Action1008([&] { in = true; });
        ASSERT_TRUE(until([&] { return in; }));
    }
    void fetchRoster() {
        bool in = false;
        facade->send_Action2000([&] { in = true; });
        ASSERT_TRUE(until([&] { return in; }));
    }
    // Writes to the server's database only and returns the id as the text the client uses. The
    // default slot of -1 means resting; slots from 0 up are deployed.
    std::string add(int templateId, int level = 1, int slot = -1) {
        return std::to_string(server::role::addPartner(world.db(), account, templateId, level, slot));
    }
    // Sets the count instead of adding to it: with 50 in the bag, giving 45 leaves 45, and giving
    // 0 empties the entry. The client is not told.
    void give(int goods, std::int64_t count) {
        world.db().run(
            "INSERT INTO bag(account_id, goods_id, count) VALUES (?, ?, ?) "
            "ON CONFLICT(account_id, goods_id) DO UPDATE SET count = excluded.count",
            {account, std::int64_t{goods}, count});
    }
    std::int64_t bag(int goods) { return server::role::bagCount(world.db(), account, goods); }
    std::int64_t column(const std::string& sql) { return world.db().one(sql)->i(0); }
    std::int64_t serverGold() { return column("SELECT gold FROM role"); }
    std::int64_t serverDiamonds() { return column("SELECT diamonds FROM role"); }
    // A finger pressed on a node, moved by (dx, dy) in steps, and lifted.
    void drag(Node& on, double dx, double dy, int steps = 6) {
        // Bounds taken against no parent are in stage coordinates, which is what the touch events
        // need.
        const Rect b = on.boundsIn(nullptr);
        Point at{b.x + b.w / 2, b.y + b.h / 2};
        dragFrom(at, dx, dy, steps);
    }
    // Steps the loop after each event, so the screens see every move in a frame of its own. A drag
    // of -170 in 4 steps moves 42.5 up per frame, and the finger lifts where the last move ended.
    void dragFrom(Point at, double dx, double dy, int steps = 6) {
        stage.touch(TouchEvent::Phase::Began, 1, at);
        loop.step();
        for (int k = 0; k < steps; ++k) {
            at.x += dx / steps;
            at.y += dy / steps;
            stage.touch(TouchEvent::Phase::Moved, 1, at);
            loop.step();
        }
        stage.touch(TouchEvent::Phase::Ended, 1, at);
        loop.step();
    }
    template <class T>
    T* find(const std::string& name) {
        // Null both when no node has the name and when the node is of another type, so a test can
        // also use it to show that a screen has closed.
        return dynamic_cast<T*>(stage.root().findByName(name));
    }
};

}  // namespace orl::game::test
