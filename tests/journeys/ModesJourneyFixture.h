#pragma once
// The mode hub's journeys and the tutorial's stretches in the side modes: the
// real facade over TCP against the real local server on a free loopback port, a
// game root that builds the real mode screens and the battle playback for its
// panel switches, the battle's tables and packs, and touches through the real hit
// test. The server's own records are checked. The modes' own journeys play the
// whole game instead (ModesGame.h). The tutorial's steps in the modes need this
// root: the whole game resumes a stored tutorial only before its second step (a
// player who left later finds it over), so it reaches them only by playing the
// tutorial from its start, which WholeTutorialJourney does.

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "LocalServerLink.h"
#include "foundation/tools/GameConst.h"
#include "foundation/tools/Panels.h"
#include "foundation/tools/RoleDataer.h"
#include "game/screens/battle/BattleFixture.h"
#include "platform/core/Text.h"
#include "platform/display/Stage.h"
#include "protocol/Network/TcpTransport.h"
#include "protocol/socket/GameSocket.h"
#include "screens/battle/ResultPanel.h"
#include "screens/battle/SocketBattleWin.h"
#include "screens/expedition/guide/GuideWin.h"
#include "screens/modes/heilonggu/HeilongMain.h"
#include "screens/modes/jingji/JingjiWin.h"
#include "screens/modes/school/SchoolWin.h"
#include "screens/modes/shilianta/ShiwlianMain.h"
#include "screens/modes/yaosai/YaoSaiPanel.h"
#include "server/core/GameServer.h"
#include "uicontrol/PartnerBaidi.h"

namespace orl::game::test {

// Shows one panel at a time as the game root does: each mode screen is built
// afresh and released on leaving, the playback is kept.
class RoutingMain : public FakeMain {
public:
    Node* shown = nullptr;
    Node* layer = nullptr;
    SocketBattleWin* battle = nullptr;
    Handle<GuideWin> tutorial;
    std::vector<int> panels;  // every panel shown, in order
    int marked = -1;

    template <class T>
    T& show(int number) {
        clear();
        panel = number;
        panels.push_back(number);
        auto& screen = layer->add<T>();
        shown = &screen;
        return screen;
    }
    void clear() {
        if (shown && shown == battle)
            battle->visible = false;
        else if (shown)
            shown->disPose();
        shown = nullptr;
    }
    void LoadingBaozangAssets() override {
        calls.emplace_back("LoadingBaozangAssets");
        show<YaoSaiPanel>(Panels::YAOSAI);
    }
    void initAssets() override {
        calls.emplace_back("initAssets");
        clear();
        panel = Panels::MAIN;
        panels.push_back(panel);
    }
    void LoadingBattleAssets(int kind) override {
        calls.emplace_back("LoadingBattleAssets");
        if (kind != 0) return;
        clear();
        panel = Panels::BATTLE;
        panels.push_back(panel);
        if (!battle) {
            battle = &layer->add<SocketBattleWin>();
        } else {
            battle->visible = true;
            battle->resetPanel();
        }
        shown = battle;
    }
    void LoadingJingjiAssets() override {
        calls.emplace_back("LoadingJingjiAssets");
        show<JingjiWin>(Panels::JINGJI);
    }
    void LoadingHeilongAssets() override {
        calls.emplace_back("LoadingHeilongAssets");
        show<HeilongMain>(Panels::HEILONG);
    }
    void LoadingShilianAssets() override {
        calls.emplace_back("LoadingShilianAssets");
        show<ShiwlianMain>(Panels::SHILIAN);
    }
    void LoadingXunbaoAssets() override {
        calls.emplace_back("LoadingXunbaoAssets");
        show<SchoolWin>(Panels::XUNBAO);
    }
    // The goods notice credits diamonds and gold as the root's does.
    void showGoodsGet(const std::vector<std::string>& ids, const std::vector<std::string>& counts) override {
        SocketData* m = GameConst::socketData.get();
        for (std::size_t i = 0; m && i < ids.size() && i < counts.size(); ++i) {
            const int id = text::toInt(ids[i]);
            const int n = text::toInt(counts[i]);
            if (id == 1605) m->addPlayerZuanhi(n);
            if (id == 1606 || (id > 1100 && id < 1200)) m->addPlayerGold(n);
        }
        goodsShown.push_back(text::join(ids, ","));
    }
    std::vector<std::string> goodsShown;
    void reSetBottomWin(int section) override { marked = section; }
    void record(const char* call, int number) {
        calls.emplace_back(call);
        clear();
        panel = number;
        panels.push_back(number);
    }
    void LoadingNongchangAssets() override { record("LoadingNongchangAssets", Panels::NONGCHANG); }
    void LoadingTiantiAssets() override { record("LoadingTiantiAssets", Panels::TIANTI); }
    void LoadingZhizunAssets() override { record("LoadingZhizunAssets", Panels::ZHIZUN); }
    void LoadingQianghuaAssets(const std::string&, bool, int) override {
        record("LoadingQianghuaAssets", Panels::QIANGHUA);
    }
    GuideHost* guidewin() override { return tutorial ? tutorial.get() : guide; }
    // The tutorial overlay above every panel, as the root lays it.
    GuideWin& startTutorial() {
        auto& g = add<GuideWin>();
        tutorial = g.handle<GuideWin>();
        return g;
    }
};

struct ModesJourney : BattleFixture {
    static constexpr const char* kKey = "journey-key";
    server::ManualServerClock serverClock;
    server::World world{":memory:", kKey, serverClock, server::WorldConfig{"127.0.0.1", 0, ORL_CONTENT_DIR "/xml"}};
    std::unique_ptr<server::GameServer> server;
    TcpTransport net;
    CNetWriter writer;
    CNetReader reader{writer};
    std::unique_ptr<GameSocket> facade;
    RoutingMain* root = nullptr;
    std::int64_t account = 0;

    void SetUp() override {
        BattleFixture::SetUp();
        // The battle's stand-in root gives way to one that switches panels.
        main->disPose();
        root = &stage.root().add<RoutingMain>();
        root->layer = &root->add<Node>();
        main = root;
        GameConst::mainwin = Handle<MainWin>(root->life(), root);
        for (const char* n : {"whitebg", "infotishi", "toumingdi", "bg_yaosai", "xg", "hj", "sb", "bt", "zl", "sm",
                              "lifeicon", "wangzheicon"})
            picture(n, 60, 40);
        for (const char* n : {"jingjichang", "longchang", "xunbao", "heilonggu", "cangbaota", "tianti", "zhizunbang",
                              "zhuansheng", "haoyou", "qianghua", "shangren", "baoshizuofang", "tuanduizhuang"})
            picture(n, 96, 96);
        picture("yaosaidi", 150, 150);
        for (const char* n :
             {"bg_jingji",  "battleyimes", "freshtime",  "freshdown", "jingjirolebg", "battlewin",   "bar",
              "boxclose",   "boxopen",     "backimg",    "helpbtn",   "heilongbg",    "tiaozhanbtn", "freshbtn",
              "shilianbg",  "shilianstep", "freshbtnup", "battleup",  "battleall",    "schoolbg",    "headimg",
              "schoolbar",  "tips",        "choosewin",  "hand",      "handchoose",   "handnomal",   "handnomalchoose",
              "packagebtn", "bar_track",   "easybtn",    "easybtnup", "ribbon",       "1618",        "1602",
              "1210",       "1617",        "1601",       "1627"})
            picture(n, 80, 60);
        for (int d = 0; d <= 9; ++d) picture("yellow" + std::to_string(d), 30, 40);
        nlohmann::json school = clip(147, true, false);
        school["labels"] = {{"stop1", 1}, {"atk1", 11}, {"atk2", 21}, {"ko", 31}};
        GameConst::schoolpackassets = pack("school", {{"mc_fangxue", school}});
        GameConst::languageXml = XmlDocument::parse(
            readText(std::filesystem::path(ORL_CONTENT_DIR) / "xml" / "languagepack.xml"), "languagepack.xml");
        prefs->reSetGuideStep(100);
        // The hand-off fields live on between tests of one program.
        GameConst::beforeBattlePanel = 0;
        GameConst::battleType = 0;
        GameConst::nowBossGoodsIds.clear();
        GameConst::nowBossGoodsNums.clear();
        GameConst::isAfterShilainBattle = false;

        server = journey::startServer(world);
        writer.setSigningKey(kKey);
        GameConst::UID = "journey-device";
        const journey::Until wait = [this](const std::function<bool()>& done) { return until(done); };
        ASSERT_TRUE(journey::connectFacade(facade, ProtocolRuntime{net, writer, reader},
                                           Handle<MainWin>(root->life(), root), *server, wait));
        ASSERT_TRUE(journey::logIn(*facade, wait));
        ASSERT_TRUE(journey::createRole(*facade, wait));
        account = world.db().one("SELECT account_id FROM role WHERE name = ?", {std::string("远行者")})->i(0);
        summaryFromServer();
    }
    void TearDown() override {
        root->clear();
        loop.step();
        GameConst::socket.reset();
        facade.reset();
        server.reset();
        GameConst::languageXml.reset();
        GameConst::schoolpackassets.reset();
        BattleFixture::TearDown();
    }
    bool until(const std::function<bool()>& pred, int seconds = 10) { return journey::stepUntil(loop, pred, seconds); }
    // Steps until no request is out.
    bool settled() {
        loop.step();
        const bool over = until([&] { return facade->sendOver(); });
        steps(3);  // the completion runs on a later step
        return over;
    }
    void summaryFromServer() {
        bool in = false;
        facade->send_Action1008([&] { in = true; });
        ASSERT_TRUE(until([&] { return in; }));
    }
    // Game time and the server's clock move together.
    void play(double ms) {
        const int n = static_cast<int>(ms / Loop::kStepMs);
        for (int i = 0; i < n; ++i) {
            // Whole milliseconds for the server, with the fractions carried on.
            const auto due =
                static_cast<std::int64_t>((i + 1) * Loop::kStepMs) - static_cast<std::int64_t>(i * Loop::kStepMs);
            serverClock.advance(due);
            loop.step();
        }
    }
    std::int64_t serverValue(const char* column) {
        return world.db().one(std::string("SELECT ") + column + " FROM role WHERE account_id = ?", {account})->i(0);
    }
    void setRole(const std::string& assignments) {
        world.db().run("UPDATE role SET " + assignments + " WHERE account_id = ?", {account});
    }
    template <class T>
    T* shownAs() {
        return dynamic_cast<T*>(root->shown);
    }
    // Plays a fight to its result and closes it with a touch.
    void playFightThrough() {
        ASSERT_TRUE(until([&] { return root->battle && root->shown == root->battle; }));
        ASSERT_TRUE(until(
            [&] {
                ResultPanel* r = root->battle->result();
                return r && r->visible && r->touchable && !r->showRunning();
            },
            60));
        tap(root->battle->result()->dim());
        loop.step();
        ASSERT_NE(root->shown, root->battle);
    }
};

}  // namespace orl::game::test
