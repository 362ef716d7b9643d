// Journeys of the farm, the ladder and the ranking boards: the real facade over
// TCP against the real local server and its seeded neighbours, the screens built
// over test pictures, touches through the real hit test, and the server's own
// records checked after each step.

#include <algorithm>
#include <chrono>

#include "LocalServerLink.h"
#include "foundation/tools/RoleDataer.h"
#include "game/screens/expedition/ExpeditionFixture.h"
#include "platform/display/TextField.h"
#include "protocol/Network/TcpTransport.h"
#include "protocol/socket/GameSocket.h"
#include "screens/farm/BeQiangduo.h"
#include "screens/farm/FarmMain.h"
#include "screens/farm/QiangduoWin.h"
#include "screens/farm/ZhongzhiPanel.h"
#include "screens/farm/guoshiPlace.h"
#include "screens/ladder/EnInfoPanel.h"
#include "screens/ladder/PaihangWin.h"
#include "screens/ladder/TiantiWin.h"
#include "screens/ladder/TintiPriceWin.h"
#include "screens/ladder/ZhizunMain.h"
#include "screens/ladder/ZhizunParts.h"
#include "screens/partners/PartnerDialogs.h"
#include "server/core/GameServer.h"
#include "server/features/Fights.h"
#include "server/features/Ranking.h"
#include "server/features/Roles.h"
#include "server/features/Seed.h"

namespace orl::game::test {

namespace {
constexpr const char* kKey = "journey-key";
constexpr std::int64_t kHourMs = 3'600'000;
constexpr std::int64_t kGrowMs = 14'400'000;

struct FarmLadderJourney : ExpeditionFixture {
    server::ManualServerClock serverClock;
    server::World world{":memory:", kKey, serverClock, server::WorldConfig{"127.0.0.1", 0, ORL_CONTENT_DIR "/xml"}};
    std::unique_ptr<server::GameServer> server;
    TcpTransport net;
    CNetWriter writer;
    CNetReader reader{writer};
    std::unique_ptr<GameSocket> facade;

    void SetUp() override {
        ExpeditionFixture::SetUp();
        partners::registerDialogs();  // the ladder opens the formation through its maker
        for (const char* n : {"null", "small", "zuanshi", "mucai", "jingyan"}) picture(n, 144, 128);
        for (const char* n : {"zuanshibg", "mucaibg", "jingyanbg", "tishiinfo", "suojin", "qiangduo", "tongji"})
            picture(n, 64, 64);
        for (const char* n :
             {"helpbtn",  "backimg", "touqubtnlight", "backhome",          "fresh",  "buzhen",    "sort",   "boxclose",
              "addimg",   "change",  "battleimage",   "kuangbg",           "timedi", "partnerbg", "farmbg", "tiantibg",
              "zhizunbg", "title",   "leftbtnnormal", "biankuangxuanzhong"})
            picture(n, 110, 90);
        for (const char* n : {"zhanli", "guanqia", "jingji", "tianti1", "shilian", "heilong"}) picture(n, 112, 56);
        // Mornings: the ladder's nightly prize does not fall inside a journey.
        while (server::calendar::hour(serverClock.nowMs()) != 9) serverClock.advance(kHourMs);
        server::seedWorld(world, "");
        server = journey::startServer(world);
        writer.setSigningKey(kKey);
        GameConst::UID = "journey-device";
        const journey::Until wait = [this](const std::function<bool()>& done) { return until(done); };
        ASSERT_TRUE(journey::connectFacade(facade, ProtocolRuntime{net, writer, reader},
                                           Handle<MainWin>(main->life(), main), *server, wait));
        ASSERT_TRUE(journey::logIn(*facade, wait));
        ASSERT_TRUE(journey::createRole(*facade, wait));
        bool in = false;
        facade->send_Action1008([&] { in = true; });
        ASSERT_TRUE(until([&] { return in; }));
        ASSERT_TRUE(idle());  // the first role's follow-up request too
        GameConst::userid = std::to_string(me());
        GameConst::beforeBattlePanel = 0;
        GameConst::battleType = 0;
    }
    void TearDown() override {
        GameConst::socket.reset();
        facade.reset();
        server.reset();
        GameConst::beforeBattlePanel = 0;
        GameConst::battleType = 0;
        GameConst::nowBossGoodsIds.clear();
        GameConst::nowBossGoodsNums.clear();
        ExpeditionFixture::TearDown();
    }
    bool until(const std::function<bool()>& pred, int seconds = 10) { return journey::stepUntil(loop, pred, seconds); }
    bool idle() {
        return until([&] { return facade->engine().outstanding() == 0; });
    }
    std::int64_t me() { return world.db().one("SELECT account_id FROM role WHERE name = '远行者'")->i(0); }
    std::int64_t serverDiamonds() {
        return world.db().one("SELECT diamonds FROM role WHERE account_id = ?", {me()})->i(0);
    }
    void strongTeam() { world.db().run("UPDATE partner SET level = 5000 WHERE account_id = ?", {me()}); }
    int battles() const {
        return static_cast<int>(std::count(main->calls.begin(), main->calls.end(), "LoadingBattleAssets"));
    }
    bool noticed(const std::string& text) const {
        return std::find(main->notices.begin(), main->notices.end(), text) != main->notices.end();
    }
    // Half a second of game time: a button takes no new press sooner.
    void rest() {
        for (int i = 0; i < 40; ++i) loop.step();
    }
    void tapNamed(Node& root, const char* name) {
        Node* n = root.findByName(name);
        ASSERT_NE(n, nullptr) << name;
        tap(*n);
        rest();
    }
    void drag(Node& on, double dx, double dy) {
        const Rect b = on.boundsIn(nullptr);
        const Point from{b.x + b.w / 2, b.y + b.h / 2};
        stage.touch(TouchEvent::Phase::Began, 1, from);
        loop.step();
        stage.touch(TouchEvent::Phase::Moved, 1, {from.x + dx / 2, from.y + dy / 2});
        stage.touch(TouchEvent::Phase::Moved, 1, {from.x + dx, from.y + dy});
        stage.touch(TouchEvent::Phase::Ended, 1, {from.x + dx, from.y + dy});
        loop.step();
    }
};
}  // namespace

TEST_F(FarmLadderJourney, PlantGrowHarvestThenVisitRaidAndComeHome) {
    auto& farm = stage.root().add<FarmMain>();
    ASSERT_TRUE(until([&] { return farm.plot(1) != nullptr; }));
    ASSERT_TRUE(idle());
    EXPECT_EQ(farm.plot(1)->picture(), "null");
    EXPECT_EQ(farm.nameText(), "远行者的农场");

    // Plant a diamond tree on plot 1; the panel closes and the countdown starts.
    tap(*farm.plot(1));
    Node* panel = farm.findByName("ZhongzhiPanel");
    ASSERT_NE(panel, nullptr);
    tapNamed(*panel, "ZhongzhiPanel.row1");
    ASSERT_TRUE(until([&] { return farm.findByName("ZhongzhiPanel") == nullptr; }));
    EXPECT_EQ(farm.plot(1)->kind(), 1);
    EXPECT_EQ(farm.plot(1)->countdownText(), "04:00:00");
    loop.step();
    tap(*farm.plot(1));  // growing: nothing
    EXPECT_TRUE(idle());

    // Four hours of server time: the refreshed plot is ripe; the harvest pays 16.
    serverClock.advance(kGrowMs);
    farm.refreshFarm();
    ASSERT_TRUE(until([&] { return farm.plot(1)->ripe(); }));
    ASSERT_TRUE(idle());
    const std::int32_t before = data->getPlayerZuanshi();
    tap(*farm.plot(1));
    ASSERT_TRUE(until([&] { return noticed("获得钻石16"); }));
    ASSERT_TRUE(idle());
    EXPECT_EQ(farm.plot(1)->picture(), "null");
    EXPECT_EQ(data->getPlayerZuanshi(), before + 16);
    EXPECT_EQ(data->getPlayerZuanshi(), serverDiamonds());

    // The drawer opens from its strip; its first card visits a seeded neighbour.
    auto* drawer = static_cast<QiangduoWin*>(farm.findByName("QiangduoWin"));
    ASSERT_NE(drawer, nullptr);
    ASSERT_EQ(drawer->shown().size(), 3u);
    stage.touch(TouchEvent::Phase::Began, 1, {680, 1150});
    stage.touch(TouchEvent::Phase::Ended, 1, {680, 1150});
    loop.step();
    ASSERT_TRUE(drawer->opened());
    Node* card = drawer->findByName("FamrViewPanel." + data->getTreeId(drawer->shown()[0]));
    ASSERT_NE(card, nullptr);
    tap(*card);
    ASSERT_TRUE(until([&] { return farm.isOther(); }));
    EXPECT_EQ(farm.nameText(), data->getTreeName(drawer->shown()[0]) + "的农场");
    EXPECT_FALSE(farm.raidedByReacts());

    // Raid its ripe tree with a strong team: the fight is handed to the playback.
    strongTeam();
    guoshiPlace* ripe = nullptr;
    for (int k = 1; k <= 3; ++k)
        if (farm.plot(k)->ripe()) ripe = farm.plot(k);
    ASSERT_NE(ripe, nullptr);
    const int plot = ripe->plot();
    tap(*ripe);
    ASSERT_TRUE(until([&] { return battles() == 1; }));
    EXPECT_EQ(GameConst::beforeBattlePanel, 2);
    EXPECT_EQ(GameConst::battleType, 2);
    EXPECT_FALSE(GameConst::nowBossGoodsNums.empty());
    const std::string wonGoods = GameConst::nowBossGoodsIds, wonCount = GameConst::nowBossGoodsNums;

    // The same tree again is guarded: a notice, no fight, and no return code left
    // behind, so a later story fight ends on the main screen.
    GameConst::beforeBattlePanel = 0;
    GameConst::battleType = 0;
    farm.refreshFarm();
    ASSERT_TRUE(idle());
    tap(*farm.plot(plot));
    ASSERT_TRUE(until([&] { return noticed("抢夺资源超过保护上限"); }));
    EXPECT_EQ(battles(), 1);
    EXPECT_EQ(GameConst::beforeBattlePanel, 0);

    // Home through the drawer.
    tapNamed(*drawer, "QiangduoWin.home");
    ASSERT_TRUE(until([&] { return !farm.isOther(); }));
    EXPECT_EQ(farm.nameText(), "远行者的农场");

    // The fight's end opens a new farm, the player's own; the result screen has
    // credited the raid's diamonds, and the model agrees with the server.
    if (wonGoods == "1605") data->addPlayerZuanhi(std::stoll(wonCount));
    farm.disPose();
    loop.step();
    auto& back = stage.root().add<FarmMain>();
    ASSERT_TRUE(until([&] { return back.plot(1) != nullptr; }));
    ASSERT_TRUE(idle());
    EXPECT_FALSE(back.isOther());
    EXPECT_EQ(back.nameText(), "远行者的农场");
    EXPECT_EQ(data->getPlayerZuanshi(), serverDiamonds());
}

TEST_F(FarmLadderJourney, RepliesThatCannotBeReadStoreNothingPlayNothingAndStopAskingAfterThree) {
    // The farm's look is asked again three times, then no more.
    std::vector<int> looks;
    auto watch = facade->answered().connect([&](int action) {
        if (action == 2011) looks.push_back(action);
    });
    for (int k = 0; k < 6; ++k) server->faults().add({server::Fault::Kind::ShortBody, 0});
    auto& farm = stage.root().add<FarmMain>();
    ASSERT_TRUE(until([&] { return looks.size() >= 4 && facade->engine().outstanding() == 0; }));
    for (int i = 0; i < 60; ++i) loop.step();
    EXPECT_EQ(looks.size(), 4u);
    EXPECT_EQ(farm.plot(1), nullptr);
    farm.disPose();
    while (server->faults().take()) {
    }

    // A ladder fight whose reply is cut short plays nothing; the state is asked
    // again and shows the attempt that the server took.
    auto& ladder = stage.root().add<TiantiWin>();
    ASSERT_TRUE(until([&] { return ladder.rankText() == "第9名"; }));
    ASSERT_TRUE(idle());
    server->faults().add({server::Fault::Kind::ShortBody, 8});
    tapNamed(*ladder.card(0), "EnInfoPanel.fight0");
    ASSERT_TRUE(idle());
    for (int i = 0; i < 30; ++i) loop.step();
    ASSERT_TRUE(idle());
    EXPECT_EQ(battles(), 0);
    EXPECT_EQ(GameConst::beforeBattlePanel, 0);
    EXPECT_EQ(ladder.attemptsText(), "7/8");
    EXPECT_EQ(world.db().one("SELECT attempts FROM ladder WHERE account_id = ?", {me()})->i(0), 7);

    // A change of opponents cut short keeps the cards shown, asks three times more, then stops.
    std::vector<int> ladderLooks;
    auto ladderWatch = facade->answered().connect([&](int action) {
        if (action == 3003) ladderLooks.push_back(action);
    });
    const std::vector<std::string> shown = ladder.card(0)->opponent();
    for (int k = 0; k < 4; ++k) server->faults().add({server::Fault::Kind::ShortBody, 0});
    tapNamed(ladder, "TiantiWin.change");
    ASSERT_TRUE(until([&] { return ladderLooks.size() >= 4 && facade->engine().outstanding() == 0; }));
    for (int i = 0; i < 60; ++i) loop.step();
    EXPECT_EQ(ladderLooks.size(), 4u);
    EXPECT_EQ(ladder.card(0)->opponent(), shown);
    ladder.disPose();
    while (server->faults().take()) {
    }

    // A visit cut short leaves the own farm shown under its own name.
    std::vector<int> visits;
    auto visitWatch = facade->answered().connect([&](int action) {
        if (action == 3002) visits.push_back(action);
    });
    auto& home = stage.root().add<FarmMain>();
    ASSERT_TRUE(until([&] { return home.plot(1) != nullptr; }));
    ASSERT_TRUE(idle());
    ASSERT_GT(data->getQiangduoTotal(), 0);
    for (int k = 0; k < 4; ++k) server->faults().add({server::Fault::Kind::ShortBody, 0});
    home.qiangduoed(true, data->getTreeName(0), data->getTreeId(0));
    ASSERT_TRUE(until([&] { return visits.size() >= 4 && facade->engine().outstanding() == 0; }));
    for (int i = 0; i < 60; ++i) loop.step();
    EXPECT_EQ(visits.size(), 4u);
    EXPECT_FALSE(home.isOther());
    EXPECT_EQ(home.nameText(), "远行者的农场");
    EXPECT_EQ(data->getZhongzhitypes(), "0,0,0,0,0,0");  // the own farm, still empty
}

TEST_F(FarmLadderJourney, ATreeLeftRipeIsRaidedAndTheListShowsWho) {
    auto& farm = stage.root().add<FarmMain>();
    ASSERT_TRUE(until([&] { return farm.plot(1) != nullptr; }));
    ASSERT_TRUE(idle());
    tap(*farm.plot(2));
    tapNamed(*farm.findByName("ZhongzhiPanel"), "ZhongzhiPanel.row2");
    ASSERT_TRUE(until([&] { return farm.plot(2)->kind() == 2; }));
    tapNamed(farm, "FarmMain.raidedBy");  // nothing suffered yet: it does not react
    EXPECT_EQ(farm.findByName("BeQiangduo"), nullptr);
    serverClock.advance(kGrowMs + 2 * kHourMs);
    farm.refreshFarm();
    ASSERT_TRUE(until([&] { return farm.raidedByReacts(); }));
    tapNamed(farm, "FarmMain.raidedBy");
    auto* list = static_cast<BeQiangduo*>(farm.findByName("BeQiangduo"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->cards(), 1);
    tapNamed(*list, "BeQiangduo.close");
    loop.step();
    EXPECT_EQ(farm.findByName("BeQiangduo"), nullptr);
    // The harvest brings what is left after the raid, as the server credits it.
    tap(*farm.plot(2));
    ASSERT_TRUE(until([&] { return noticed("获得木材150"); }));
    ASSERT_TRUE(idle());
    EXPECT_EQ(server::role::bagCount(world.db(), me(), 1618), 150);
}

TEST_F(FarmLadderJourney, WinABetterRankBuyAnAttemptAndOpenTheBoardAndPrizes) {
    strongTeam();
    auto& ladder = stage.root().add<TiantiWin>();
    ASSERT_TRUE(until([&] { return ladder.rankText() == "第9名"; }));
    ASSERT_TRUE(idle());
    EXPECT_EQ(ladder.attemptsText(), "8/8");
    EXPECT_FALSE(ladder.addShown());
    // The cards stand with the lowest placed on the left.
    std::vector<std::pair<double, int>> slots;
    slots.reserve(3);
    for (int k = 0; k < 3; ++k) slots.emplace_back(ladder.cardX(k), ladder.card(k)->mySort());
    std::sort(slots.begin(), slots.end());
    EXPECT_GT(slots[0].second, slots[1].second);
    EXPECT_GT(slots[1].second, slots[2].second);

    // Fight the best placed: the attempt is taken at once, the fight goes to the playback.
    EnInfoPanel* best = nullptr;
    for (int k = 0; k < 3; ++k)
        if (ladder.card(k)->mySort() == slots[2].second) best = ladder.card(k);
    const int target = best->mySort();
    tapNamed(*best, ("EnInfoPanel.fight" + best->name.substr(std::string("EnInfoPanel").size())).c_str());
    EXPECT_EQ(data->getTiantiCishu(), 7);
    ASSERT_TRUE(until([&] { return battles() == 1; }));
    EXPECT_EQ(GameConst::beforeBattlePanel, 15);
    EXPECT_EQ(GameConst::battleType, 4);
    EXPECT_EQ(server::ranking::ladderRank(world.db(), me()), target);
    EXPECT_EQ(GameConst::nowBossGoodsIds.substr(0, 9), "1605,1627");

    // A new ladder screen after the fight; buy an attempt back for 5 diamonds.
    ladder.disPose();
    loop.step();
    auto& again = stage.root().add<TiantiWin>();
    ASSERT_TRUE(until([&] { return again.rankText() == "第" + std::to_string(target) + "名"; }));
    ASSERT_TRUE(idle());
    EXPECT_TRUE(again.addShown());
    // The playback would have credited the win's diamonds; the model takes the server's.
    data->addPlayerZuanhi(serverDiamonds() - data->getPlayerZuanshi());
    const std::int32_t diamonds = data->getPlayerZuanshi();
    tapNamed(again, "TiantiWin.add");
    tapNamed(again, "JieguSureWin.confirm");
    ASSERT_TRUE(until([&] { return again.attemptsText() == "8/8"; }));
    EXPECT_FALSE(again.addShown());
    EXPECT_EQ(data->getPlayerZuanshi(), diamonds - 5);
    EXPECT_EQ(data->getPlayerZuanshi(), serverDiamonds());

    // The board: every ranked player, dragged up and stopped inside its window.
    tapNamed(again, "TiantiWin.sort");
    auto* board = static_cast<PaihangWin*>(again.findByName("PaihangWin"));
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->rows(), 9);
    drag(*board->list().parent(), 0, -3000);
    EXPECT_LT(board->list().y, 0);
    EXPECT_GT(board->list().y, -board->list().height());
    drag(*board->list().parent(), 0, 5000);
    EXPECT_EQ(board->list().y, 0);
    tapNamed(*board, "PaihangWin.close");
    loop.step();

    // The prizes of the place now held.
    tapNamed(again, "TiantiWin.prize");
    auto* prize = static_cast<TintiPriceWin*>(again.findByName("TintiPriceWin"));
    ASSERT_NE(prize, nullptr);
    EXPECT_TRUE(prize->iconsShown());
    EXPECT_EQ(prize->countText(1), target <= 3 ? (target == 1 ? "200" : "150") : "100");
    tapNamed(*prize, "TintiPriceWin.close");
    loop.step();

    // The formation screen opens over the ladder once the partner list is in.
    tapNamed(again, "TiantiWin.buzhen");
    ASSERT_TRUE(until([&] { return again.findByName("NewBuzhen") != nullptr; }));
    ASSERT_TRUE(idle());
}

TEST_F(FarmLadderJourney, StepThroughTheSixBoards) {
    auto& boards = stage.root().add<ZhizunMain>();
    ASSERT_TRUE(until([&] { return boards.rows() > 0; }));
    ASSERT_TRUE(idle());
    EXPECT_EQ(boards.nowChoose(), 0);
    tapNamed(boards, "ZhizunMain.left");  // at the first tab: nothing
    EXPECT_TRUE(idle());
    EXPECT_EQ(boards.nowChoose(), 0);
    const char* codes[6] = {"ZL", "MP", "JJ", "TT", "XL", "HL"};
    for (int t = 1; t < 6; ++t) {
        tapNamed(boards, "ZhizunMain.right");
        ASSERT_TRUE(idle());
        EXPECT_EQ(boards.nowChoose(), t);
        EXPECT_EQ(boards.sendS(), codes[t]);
        EXPECT_GT(boards.rows(), 0) << codes[t];
        EXPECT_TRUE(boards.tab(t)->chosen());
        EXPECT_FALSE(boards.tab(t - 1)->chosen());
    }
    // The player has no arena points, tower floors or valley points: unranked there.
    EXPECT_EQ(boards.myRankText(), "1000名以外");
    EXPECT_EQ(boards.strip().x, ZhizunMain::kStripWindow - boards.strip().width() - 10);
    tapNamed(boards, "ZhizunMain.right");  // at the last tab: nothing
    EXPECT_TRUE(idle());
    EXPECT_EQ(boards.nowChoose(), 5);
    // The first tab lies outside the strip's window until the strip is dragged back.
    drag(*boards.strip().parent(), 300, 0);
    EXPECT_EQ(boards.strip().x, 0);
    EXPECT_EQ(boards.nowChoose(), 5);  // a drag chooses nothing
    tap(*boards.tab(0));
    ASSERT_TRUE(idle());
    EXPECT_EQ(boards.nowChoose(), 0);
    EXPECT_EQ(boards.strip().x, 0);
    EXPECT_NE(boards.myRankText(), "9999");
}

}  // namespace orl::game::test
