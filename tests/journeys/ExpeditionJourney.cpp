// Journeys of the expedition: the real facade over TCP against the real local
// server on a free loopback port, the main screen built over test pictures,
// touches through the real hit test, and the server's own records checked.

#include <chrono>
#include <cstdlib>

#include "LocalServerLink.h"
#include "foundation/tools/RoleDataer.h"
#include "game/screens/expedition/ExpeditionFixture.h"
#include "protocol/Network/TcpTransport.h"
#include "protocol/socket/GameSocket.h"
#include "screens/expedition/mainpanel/GuankaPanel.h"
#include "screens/expedition/mainpanel/LixianShow.h"
#include "screens/expedition/mainpanel/MainPanel.h"
#include "screens/expedition/mainpanel/Nowmappanel.h"
#include "screens/expedition/mainpanel/TitlePanel.h"
#include "screens/expedition/mainpanel/WalkingPanel.h"
#include "server/core/GameServer.h"
#include "server/features/Roles.h"

namespace orl::game::test {

namespace {
constexpr const char* kKey = "journey-key";
constexpr std::int64_t kHourMs = 3'600'000;

struct ExpeditionJourney : ExpeditionFixture {
    server::ManualServerClock serverClock;
    server::World world{":memory:", kKey, serverClock, server::WorldConfig{"127.0.0.1", 0, ORL_CONTENT_DIR "/xml"}};
    std::unique_ptr<server::GameServer> server;
    TcpTransport net;
    CNetWriter writer;
    CNetReader reader{writer};
    std::unique_ptr<GameSocket> facade;

    void SetUp() override {
        ExpeditionFixture::SetUp();
        // The baked tables of this build (the map files the chooser loads).
        if (const char* build = std::getenv("ORL_BUILD_DIR")) GameConst::installedDir = build;
        server = journey::startServer(world);
        writer.setSigningKey(kKey);
        GameConst::UID = "journey-device";
        const journey::Until wait = [this](const std::function<bool()>& done) { return until(done); };
        ASSERT_TRUE(journey::connectFacade(facade, ProtocolRuntime{net, writer, reader},
                                           Handle<MainWin>(main->life(), main), *server, wait));
        // A player with a team: passport, login, role, then an hour away.
        ASSERT_TRUE(journey::logIn(*facade, wait));
        facade->send_Action2120([] {});
        ASSERT_TRUE(journey::createRole(*facade, wait));
    }
    void TearDown() override {
        GameConst::socket.reset();
        facade.reset();
        server.reset();
        GameConst::installedDir.clear();
        ExpeditionFixture::TearDown();
    }
    bool until(const std::function<bool()>& pred, int seconds = 10) { return journey::stepUntil(loop, pred, seconds); }
    // The gold as the summary left it: the income tick may add to it while the
    // loop waits on the wall clock, and the server's clock stands still meanwhile.
    std::int32_t goldAtSummary = 0;
    void summaryFromServer() {
        bool in = false;
        facade->send_Action1008([&] {
            in = true;
            goldAtSummary = data->getPlayerGold();
        });
        ASSERT_TRUE(until([&] { return in; }));
    }
    // Game time and the server's clock move together.
    void play(double ms) {
        const int steps = static_cast<int>(ms / Loop::kStepMs);
        for (int i = 0; i < steps; ++i) {
            serverClock.advance(static_cast<std::int64_t>(Loop::kStepMs));
            loop.step();
        }
    }
    std::int64_t serverGold() { return world.db().one("SELECT gold FROM role")->i(0); }
};
}  // namespace

TEST_F(ExpeditionJourney, AReturningPlayerTapsThroughTheGainsAndWatchesTheWalk) {
    serverClock.advance(kHourMs);
    summaryFromServer();
    EXPECT_EQ(data->getLixianGold(), 3600 * server::role::goldPerSecond(1));
    GameConst::isFirstlogin = true;
    auto& panel = stage.root().add<MainPanel>();
    auto* gains = static_cast<LixianShow*>(panel.overlays().getChildByName("LixianShow"));
    ASSERT_NE(gains, nullptr);
    EXPECT_EQ(gains->amountText(), "金钱:" + std::to_string(3600 * server::role::goldPerSecond(1)));
    auto handle = gains->handle<Node>();
    for (int i = 0; i < 8 && handle; ++i) tap(*gains);
    EXPECT_FALSE(handle);

    // The walk: the ground scrolls, a monster is struck, a coin flies into the bar.
    auto& walk = panel.walking();
    const double ground = walk.backdrop().tile(0).y;
    const std::int32_t goldBefore = data->getPlayerGold();
    play(1000);
    EXPECT_LT(walk.backdrop().tile(0).y, ground);
    play(7000);
    ASSERT_GE(walk.hitCount(), 1);
    // The model's gold rose each second at the map's rate.
    EXPECT_GE(data->getPlayerGold() - goldBefore, 7 * server::role::goldPerSecond(1));
    ASSERT_TRUE(until([&] { return panel.title().pulsing(); }));
    EXPECT_EQ(panel.title().goldText().text(), GameConst::getNumberString(data->getPlayerGold()));

    // The two-minute refresh, overlapping another request, leaves the server's figures.
    play(120'000 - 8000 - 50);
    facade->send_Action2120([] {});
    play(200);
    ASSERT_TRUE(until([&] { return socket.sent.empty() && facade->sendOver(); }));
    summaryFromServer();
    EXPECT_EQ(goldAtSummary, serverGold());
}

TEST_F(ExpeditionJourney, TheChooserRefusesVeilsAndWeaknessAndMovesTheStrong) {
    world.db().run("UPDATE role SET max_map = 3, tasks = '34,35,36,'");
    summaryFromServer();
    auto& panel = stage.root().add<MainPanel>();
    stage.root().setChildIndex(panel, stage.root().numChildren() - 1);
    panel.openGuankaPanel();
    auto& chooser = panel.chooser();
    const int before = static_cast<int>(main->notices.size());
    tap(*chooser.card(4));  // veiled: nothing
    EXPECT_EQ(static_cast<int>(main->notices.size()), before);
    const std::int32_t need = chooser.card(3)->required();
    ASSERT_LT(data->getzhanli(), need);  // too little power
    tap(*chooser.card(3));
    ASSERT_EQ(static_cast<int>(main->notices.size()), before + 1);
    EXPECT_EQ(main->notices.back(), Nowmappanel::refusal(need));

    world.db().run("UPDATE partner SET level = 300");
    summaryFromServer();
    ASSERT_GT(data->getzhanli(), need);
    tap(*chooser.card(3));
    ASSERT_TRUE(until([&] { return data->getNowMap() == 3; }));
    EXPECT_FALSE(panel.chooserOpen());
    EXPECT_EQ(world.db().one("SELECT map FROM role")->i(0), 3);
    // Story buttons of map 3 from the reply's open list; the backdrop follows.
    EXPECT_TRUE(panel.storyShown(0));
    EXPECT_EQ(panel.juqing(0), 34);
    ASSERT_TRUE(until([&] { return panel.walking().backdrop().shownBackground() == "assets/maps/mapbg3.jpg"; }));
    // The income follows with the next summary.
    summaryFromServer();
    EXPECT_EQ(data->getMapCoin(), server::role::goldPerSecond(3));
}

}  // namespace orl::game::test
