// Journeys of the tavern, the exchange, the handbook, the bag, the shop and the
// workshops: the real facade over TCP against the real local server on a free
// loopback port, the baked assets, touches through the real hit test, and the
// server's own records checked after every step.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <thread>

#include "LocalServerLink.h"
#include "foundation/date/SocketData.h"
#include "foundation/tools/AssetPaths.h"
#include "foundation/tools/DialogFactories.h"
#include "foundation/tools/GameConst.h"
#include "foundation/tools/InitAssetsManager.h"
#include "foundation/tools/MainWin.h"
#include "foundation/tools/MemoryPrefs.h"
#include "foundation/tools/Panels.h"
#include "foundation/tools/RoleDataer.h"
#include "foundation/tools/StandInRoot.h"
#include "foundation/tools/Xmlgeter.h"
#include "frame/GoodsGetWin.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Loop.h"
#include "platform/display/Fonts.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/io/Store.h"
#include "platform/io/Xml.h"
#include "platform/packs/AssetLibrary.h"
#include "protocol/Network/TcpTransport.h"
#include "protocol/socket/GameSocket.h"
#include "screens/items/baoshizuofang/BaoshiPanel.h"
#include "screens/items/functionpanels/GoodsShowWin.h"
#include "screens/items/functionpanels/OpenShow.h"
#include "screens/items/functionpanels/PackagePanel.h"
#include "screens/items/functionpanels/PackeageRoleShow.h"
#include "screens/items/functionpanels/ShopGoodsShow.h"
#include "screens/items/functionpanels/ShopPanel.h"
#include "screens/items/tuanduizhuang/TuanduiMainWin.h"
#include "screens/items/tujian/RoleShow.h"
#include "screens/items/tujian/TujianWin.h"
#include "screens/items/zhaomu/DuihuanPartner.h"
#include "screens/items/zhaomu/DuihuanWin.h"
#include "screens/items/zhaomu/ZhaomuPanel.h"
#include "screens/items/zhaomu/ZhaomuResultPanel.h"
#include "screens/items/zhaomu/ZhaomuRole.h"
#include "server/core/GameServer.h"
#include "server/core/World.h"
#include "server/features/Roles.h"
#include "uicontrol/GoodsImage.h"
#include "uicontrol/MyButton.h"
#include "uicontrol/UIButton.h"

namespace fs = std::filesystem;

namespace orl::game::test {

namespace {
// The world checks with this key and the client's writer signs with it, so both must be given the
// same constant.
constexpr const char* kKey = "journey-key";
// The SQL strings below spell this id as a literal 1, so a change here has to reach them too.
constexpr std::int64_t kAccount = 1;

// The game root as these screens ask it: one panel at a time, notices kept, the
// goods announcement of the app frame.
class JourneyRoot final : public StandInRoot {
public:
    // The screen opened last. open() tests the handle before disposing, which also covers the
    // first call, when nothing has been shown yet.
    Handle<Node> shown;

    JourneyRoot() { panel = Panels::MAIN; }
    // A bare Node is enough here, since the shop journey only needs something that takes the
    // shop's place.
    void LoadingBaozangAssets() override { open<Node>(Panels::YAOSAI); }
    void LoadingZhaomuAssets() override { open<ZhaomuPanel>(Panels::ZHAOMU); }
    void LoadingDuihuanAssets() override { open<DuihuanWin>(Panels::DUIHUAN); }
    void LoadingShopAssets() override { open<ShopPanel>(Panels::SHOP); }
    void LoadingTuanduiAssets() override { open<TuanduiMainWin>(Panels::TUANDUI); }
    void LoadingBaoshiAssets() override { open<BaoshiPanel>(Panels::BAOSHI); }
    void LoadingTujianAssets() override { open<TujianWin>(Panels::TUJIAN); }
    void showGoodsGet(const std::vector<std::string>& ids, const std::vector<std::string>& counts) override {
        add<GoodsGetWin>(ids, counts);
    }

    // T must be the type that the last Loading call opened, because the cast result is
    // dereferenced directly. The reference is good only until the next Loading call disposes the
    // screen.
    template <class T>
    T& screen() const {
        return *dynamic_cast<T*>(shown.get());
    }

private:
    template <class T>
    void open(int number) {
        // The old screen goes before the new one is built, so two never stand on the root
        // together. The panel number is also set first, so the new screen's constructor already
        // finds its own number.
        if (Node* old = shown.get()) old->disPose();
        panel = number;
        // Index 0 puts the screen beneath whatever the root already holds, such as a goods
        // announcement.
        auto& s = addAt<T>(0);
        shown = s.template handle<Node>();
    }
};

// Reads the announcement table from the baked assets. The constructor starts the load itself, so
// the factory passed to the loader has nothing to do but build the object.
struct LocalAnnouncement final : Xmlgeter {
    LocalAnnouncement(Done d, Failed f) : Xmlgeter("", std::move(d), std::move(f)) {
        startLoad("assets/xml/gonggao.xml");
    }
};

// Without the variable this is an empty path, and SetUp then looks for the bake relative to the
// working directory and stops at its first assertion.
fs::path buildDir() {
    const char* dir = std::getenv("ORL_BUILD_DIR");
    return dir ? fs::path(dir) : fs::path();
}

// Members are built from top to bottom and destroyed in reverse, and several take an earlier one:
// the loop its clock, the world the server clock, the reader the writer. Keep that order when
// adding fields.
struct ItemsJourney : ::testing::Test {
    VirtualClock clock;
    Loop loop{clock};
    FixedCalendar calendar{1'800'000'000};
    Stage stage;
    JourneyRoot* root = nullptr;
    SocketData data;
    std::unique_ptr<RoleDataer> prefs;
    std::unique_ptr<InitAssetsManager> loader;
    server::ManualServerClock serverClock;
    // The database lives in memory, so each test starts with no accounts or partners. Port 0 lets
    // the system choose a free one.
    server::World world{":memory:", kKey, serverClock, server::WorldConfig{"127.0.0.1", 0, ORL_CONTENT_DIR "/xml"}};
    std::unique_ptr<server::GameServer> server;
    TcpTransport net;
    CNetWriter writer;
    CNetReader reader{writer};
    std::unique_ptr<GameSocket> facade;
    // Template ids in the order their cards were opened, filled by the card factory set in SetUp;
    // tests compare the last entry.
    std::vector<int> cardsOpened;
    // The result panel of the previous draw. revealAll waits for this handle to run empty, which
    // tells a new panel from the one it replaces.
    Handle<Node> lastPanel;

    // Brings the client up in the order its parts depend on each other: assets and globals, the
    // pack loader, then the server, the login and the role. Any failed assertion ends it early, so
    // TearDown has to cope with a half-built fixture.
    void SetUp() override {
        const fs::path installed = buildDir();
        ASSERT_TRUE(fs::exists(installed / "assets/roles/juese.lay")) << "the bake has not run";
        ASSERT_TRUE(fonts::registerFolder(installed / "assets/fonts"));
        // The problem count is shared by the whole process. Clearing it here makes the check at
        // the end of TearDown speak for this test alone.
        log::resetProblems();
        GameConst::installedDir = installed;
        AssetPaths::setInstalled(installed);
        root = &stage.root().add<JourneyRoot>();
        GameConst::mainwin = Handle<MainWin>(root->life(), root);
        GameConst::socketData = data.handle<SocketData>();
        GameConst::languageXml = XmlDocument::load((installed / "assets/xml/languagepack.xml").string());
        prefs = std::make_unique<RoleDataer>(std::make_shared<MemoryPrefs>(), nullptr, calendar, [] {});
        prefs->reSetGuideStep(100);
        GameConst::roledater = prefs->handle<RoleDataer>();
        AssetLibrary::shared().init(stage.root());
        loader = std::make_unique<InitAssetsManager>(false, makePackLoads(), [](auto d, auto f) {
            return std::make_unique<LocalAnnouncement>(std::move(d), std::move(f));
        });
        // The loop runs on a virtual clock, so the limit is taken from the steady clock: a load
        // that stalls ends after 60 real seconds.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!loader->initOver() && !loader->failed() && std::chrono::steady_clock::now() < end) {
            loop.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(loader->initOver());
        // The partner card belongs to the partner screens; here it only says which template it shows.
        DialogFactories::makeBsicRoleShow = [this](int id) {
            // The bare node carries the name of the real card, and the id is noted, so a test can
            // tell which template a tap asked for.
            cardsOpened.push_back(id);
            auto card = std::make_unique<Node>();
            card->name = "BsicRoleShow";
            return card;
        };

        server = journey::startServer(world);
        // This has to come before connecting, as the requests that follow are signed with it.
        writer.setSigningKey(kKey);
        GameConst::UID = "journey-device";
        const journey::Until wait = [this](const std::function<bool()>& done) { return until(done); };
        ASSERT_TRUE(journey::connectFacade(facade, ProtocolRuntime{net, writer, reader},
                                           Handle<MainWin>(root->life(), root), *server, wait));
        ASSERT_TRUE(journey::logIn(*facade, wait));
        std::string created;
        facade->send_Action2120([] {});
        // The reply's text doubles as the signal that the role exists; the wait below ends when it
        // is no longer empty.
        facade->send_Action1005("酒馆常客", 424, [&](const std::string& t) { created = t; });
        ASSERT_TRUE(until([&] { return !created.empty(); }));
        // Brings the new role's figures into the client, so that every test starts with both sides
        // in agreement.
        summaryFromServer();
    }
    // Takes things down from the outside in: the nodes first, while the facade, the data and the
    // packs they use still stand, then the connection, the server and the loader. The root is null
    // if SetUp stopped before making it.
    void TearDown() override {
        if (root) root->removeChildren();
        // The factory captured this fixture and is a global, so it must not outlive the test.
        DialogFactories::makeBsicRoleShow = {};
        GameConst::socket.reset();
        facade.reset();
        server.reset();
        loader.reset();
        GameConst::packagePanel.reset();
        GameConst::mainwin.reset();
        GameConst::socketData.reset();
        GameConst::roledater.reset();
        GameConst::roleassetsManager.reset();
        // These handles are globals and outlast the fixture. Emptying them keeps the next test
        // from starting with packs that belonged to this one's loader.
        for (auto* m : {&GameConst::packassets, &GameConst::mainpackassets, &GameConst::battlepackassets,
                        &GameConst::battlestartpackassets, &GameConst::zhaomupackassets, &GameConst::schoolpackassets,
                        &GameConst::hechengpackassets})
            m->reset();
        GameConst::installedDir.clear();
        // Nothing the content or the server sent named a picture, clip or row that is missing.
        EXPECT_EQ(log::problemCount(), 0);
    }

    // Steps the loop until the condition holds or the time runs out, and returns false in the
    // second case, so callers wrap it in an assertion.
    bool until(const std::function<bool()>& pred, int seconds = 20) { return journey::stepUntil(loop, pred, seconds); }
    bool idle() {
        return until([&] { return facade->sendOver(); });
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) loop.step();
    }
    // Asks for the role summary and waits for its reply. Tests need it after writing straight to
    // the database, because the client does not hear of such a change by itself.
    void summaryFromServer() {
        bool in = false;
        facade->send_Action1008([&] { in = true; });
        ASSERT_TRUE(until([&] { return in; }));
    }
    void tap(Node& n) {
        // The centre is worked out in stage coordinates before the touch: x 100 and width 60 give
        // 130. The node is not used again afterwards, so a tap may dispose the very node it hits.
        const Rect b = n.boundsIn(nullptr);
        const Point at{b.x + b.w / 2, b.y + b.h / 2};
        stage.touch(TouchEvent::Phase::Began, 1, at);
        // A step between the two phases lets the press be handled before the release arrives.
        loop.step();
        stage.touch(TouchEvent::Phase::Ended, 1, at);
        loop.step();
        // Buttons take no new press for half a second.
        steps(40);
    }
    void confirm() {
        // The dialog is found by name anywhere on the stage, so it must already be open when this
        // is called.
        Node* ok = stage.root().findByName("JieguSureWin.confirm");
        ASSERT_NE(ok, nullptr);
        tap(*ok);
    }
    server::Db& db() { return world.db(); }
    // A column name cannot be bound as a parameter, so it is joined into the SQL; callers pass
    // literals. The row must exist, which holds once SetUp has created the role.
    std::int64_t serverColumn(const char* name) {
        return db().one(std::string("SELECT ") + name + " FROM role WHERE account_id = 1")->i(0);
    }
    std::int64_t partners() { return db().one("SELECT COUNT(*) FROM partner WHERE account_id = 1")->i(0); }
    // Adds to the server's bag alone. The client learns the new count with a later reply, which is
    // why tests open a screen or ask for the summary next.
    void give(int goods, std::int64_t n) { server::role::addGoods(db(), kAccount, goods, n); }
    // Changes the server's record and leaves the client's copy stale until summaryFromServer() is
    // called.
    void setServer(const char* column, std::int64_t v) {
        db().run(std::string("UPDATE role SET ") + column + " = ? WHERE account_id = 1", {v});
    }
    // Compares the client's gold and diamonds with the server's row. Call it once the reply of the
    // last action has been handled, or the two sides may rightly differ.
    void moneyAgrees() {
        EXPECT_EQ(data.getPlayerGold(), serverColumn("gold"));
        EXPECT_EQ(data.getPlayerZuanshi(), serverColumn("diamonds"));
    }
    // Plays the reveal until every card of the panel shows its partner.
    // The draw's request is out: its panel replaces the one before.
    void revealAll(ZhaomuPanel& tavern, int expected) {
        // A result alone is not enough, since the panel of the draw before would satisfy it at
        // once. On the first draw the handle is still empty and the second half holds from the
        // start.
        ASSERT_TRUE(until([&] { return tavern.result() != nullptr && !lastPanel; }));
        lastPanel = tavern.result()->handle<Node>();
        ZhaomuResultPanel& panel = *tavern.result();
        ASSERT_EQ(panel.cardCount(), expected);
        ASSERT_TRUE(until([&] {
            for (int i = 0; i < panel.cardCount(); ++i)
                if (!panel.card(i).revealed()) return false;
            return true;
        }));
        EXPECT_FALSE(panel.dimShown());
    }
};
}  // namespace

// The draws build on each other: partner totals and balances carry over from one to the next, so a
// step added or moved changes the numbers expected further down.
TEST_F(ItemsJourney, EachDrawRevealsItsPartnersAndTheHandbookCountsThemAfterTheRoster) {
    root->LoadingZhaomuAssets();
    auto& tavern = root->screen<ZhaomuPanel>();
    // The price label stays empty until the tavern's figures have arrived, so its first text marks
    // the screen as ready.
    ASSERT_TRUE(until([&] { return !tavern.costText(ZhaomuPanel::GOLD_ONE).text().empty(); }));
    EXPECT_EQ(tavern.costText(ZhaomuPanel::GOLD_ONE).text(), std::to_string(data.coin()));

    // Gold: a new player affords the first draw and gets one resting partner.
    const std::int64_t gold = serverColumn("gold");
    tap(tavern.drawButton(ZhaomuPanel::GOLD_ONE));
    revealAll(tavern, 1);
    EXPECT_FALSE(tavern.pedestal().visible);
    // One partner came with the role and one from the draw.
    EXPECT_EQ(partners(), 2);
    EXPECT_LT(serverColumn("gold"), gold);
    EXPECT_EQ(tavern.costText(ZhaomuPanel::GOLD_ONE).text(), std::to_string(data.coin()));
    moneyAgrees();
    // A tap on the card opens its template.
    const int drawn = tavern.result()->card(0).roleid();
    tap(tavern.result()->card(0));
    ASSERT_FALSE(cardsOpened.empty());
    EXPECT_EQ(cardsOpened.back(), drawn);
    // The card is removed by hand so that it does not lie over the buttons tapped next.
    tavern.card()->disPose();

    // Medals: the server's ten-draw price, paid from the medals it counts.
    give(1617, 1000);
    root->LoadingZhaomuAssets();
    // Loading the tavern again disposed the first panel, so the old reference is dead and the rest
    // of the test uses this one.
    auto& again = root->screen<ZhaomuPanel>();
    ASSERT_TRUE(until([&] { return data.getPlayerXunzhang() == 1000; }));
    // Read before the draw, so the checks below use the price that stood when the button was
    // pressed.
    const int medalPrice = data.coin10();
    tap(again.drawButton(ZhaomuPanel::MEDAL_TEN));
    revealAll(again, 10);
    EXPECT_EQ(server::role::bagCount(db(), kAccount, 1617), 1000 - medalPrice);
    EXPECT_EQ(data.getPlayerXunzhang(), 1000 - medalPrice);

    // Diamonds, one and then ten with every reply byte sent on its own.
    setServer("diamonds", 1000);
    summaryFromServer();
    tap(again.drawButton(ZhaomuPanel::DIAMOND_ONE));
    revealAll(again, 1);
    // A single draw costs 100, which leaves 900, exactly what the ten-draw below takes.
    EXPECT_EQ(serverColumn("diamonds"), 900);
    // Replies now arrive in one-byte pieces, so the reader has to put every packet together from
    // fragments. The setting is lifted again right after the reveal.
    server->faults().splitAll(1);
    tap(again.drawButton(ZhaomuPanel::DIAMOND_TEN));
    revealAll(again, 10);
    server->faults().splitAll(0);
    EXPECT_EQ(serverColumn("diamonds"), 0);
    // Two after the gold draw, ten for medals, then one and ten for diamonds: 23.
    EXPECT_EQ(partners(), 2 + 10 + 1 + 10);
    moneyAgrees();
    // Not enough left: refused on the client, nothing sent.
    tap(again.drawButton(ZhaomuPanel::DIAMOND_ONE));
    // The notice must end in the missing price: in a text of 20 bytes the last "100" has to start
    // at 17. A text without it gives npos and fails.
    EXPECT_EQ(root->notices.back().rfind("100"), root->notices.back().size() - 3);
    EXPECT_EQ(partners(), 23);

    // The roster's summary files every partner in the collection lists; the handbook counts them.
    bool roster = false;
    // The handbook counts from the lists this reply fills, so it has to be handled before the book
    // is opened.
    facade->send_Action2000([&] { roster = true; });
    ASSERT_TRUE(until([&] { return roster; }));
    root->LoadingTujianAssets();
    auto& book = root->screen<TujianWin>();
    // Sets, because several of the 23 partners may share a template and the handbook counts a
    // template once.
    std::map<int, std::set<int>> owned;
    for (const server::Row& r : db().query("SELECT template FROM partner WHERE account_id = 1")) {
        const int id = static_cast<int>(r.i(0));
        // The hundreds digit less one gives the tab: 215 goes to 1, 424 to 3 and 569 to 4. From
        // 570 on, templates go to tab 5.
        const int tab = id >= 570 ? 5 : id / 100 - 1;
        owned[tab].insert(id);
    }
    for (int tab = 0; tab < TujianWin::kTabs; ++tab) {
        tap(book.tab(tab));
        // On tab 3 the handbook counts template 401 even when no partner has it: a player holding
        // only 424 there is shown 2. If 401 is really owned, nothing is added.
        const std::size_t have = owned[tab].size() + (tab == 3 && !owned[3].count(401) ? 1 : 0);
        EXPECT_EQ(book.progress().text(),
                  "当前搜集进度：" + std::to_string(have) + "/" + std::to_string(TujianWin::tabTotal(tab)))
            << tab;
        int shownOwned = 0;
        for (RoleShow* cell : book.cells()) shownOwned += cell->owned();
        // The cells are those of the page in view, so their sum equals the tab's count only where
        // one page holds it all.
        if (book.pageCount() == 1) {
            EXPECT_EQ(static_cast<std::size_t>(shownOwned), have) << tab;
        }
    }
    // Green holds more than a page: the arrows turn it and stop at its ends.
    tap(book.tab(1));
    ASSERT_EQ(book.pageCount(), 2);
    tap(book.leftArrow());
    EXPECT_EQ(book.nowPage(), 0);
    tap(book.rightArrow());
    EXPECT_EQ(book.nowPage(), 1);
    // With exactly two pages, the second holds whatever the full first page leaves over.
    EXPECT_EQ(static_cast<int>(book.cells().size()), TujianWin::tabTotal(1) - TujianWin::kPerPage);
    tap(book.rightArrow());
    EXPECT_EQ(book.nowPage(), 1);
    tap(*book.cells().front());
    EXPECT_EQ(cardsOpened.back(), book.cells().front()->templateId());
    moneyAgrees();
}

TEST_F(ItemsJourney, AnExchangeStampsItsOfferLowersTheStonesAndRefusesASecond) {
    // Given before the screen opens, so the stones are already in the figures it fetches.
    give(1601, 5000);
    root->LoadingDuihuanAssets();
    auto& win = root->screen<DuihuanWin>();
    ASSERT_TRUE(until([&] { return win.cardCount() == 12; }));
    EXPECT_EQ(data.getPlayerStone(), 5000);
    EXPECT_EQ(win.commonText().text(), "今日英雄兑换次数：1");
    const int purple = win.card(4).templateId();
    // Counts partners of the offered template. The role may own one already, so the test compares
    // with the count before and does not expect exactly one.
    const auto owning = [&] {
        return db().one("SELECT COUNT(*) FROM partner WHERE template = ?", {std::int64_t{purple}})->i(0);
    };
    const std::int64_t before = owning();
    ASSERT_NE(win.card(4).exchangeButton(), nullptr);
    tap(*win.card(4).exchangeButton());
    // The count is tested first, so card 4 is looked at only while the full set of twelve stands.
    ASSERT_TRUE(until([&] { return win.cardCount() == 12 && win.card(4).taken(); }));
    EXPECT_EQ(win.card(4).exchangeButton(), nullptr);
    // The offer costs 2000 of the 5000 stones; the client's figure and the server's bag must both
    // show the rest.
    EXPECT_EQ(data.getPlayerStone(), 3000);
    EXPECT_EQ(server::role::bagCount(db(), kAccount, 1601), 3000);
    EXPECT_EQ(win.commonText().text(), "今日英雄兑换次数：0");
    EXPECT_EQ(owning(), before + 1);
    // The day's exchange is used: the next is refused before anything is sent.
    tap(*win.card(1).exchangeButton());
    EXPECT_EQ(root->notices.back(), "兑换次数不足");
    EXPECT_EQ(data.getPlayerStone(), 3000);
    // A taken offer still opens its template.
    tap(win.card(4).figureArea());
    EXPECT_EQ(cardsOpened.back(), purple);
    moneyAgrees();
}

TEST_F(ItemsJourney, TheShopSellsTheBagUsesAndOpensAndTheOfferTurnsOverUnderTheBag) {
    // Both columns are written before the summary, so a single request brings them to the client.
    setServer("diamonds", 2000);
    setServer("vip", 1);
    summaryFromServer();
    root->LoadingShopAssets();
    auto& shop = root->screen<ShopPanel>();
    // Waits for a later build whose first card has a ware; cards of the first build are not enough
    // to tap on.
    ASSERT_TRUE(until([&] { return shop.builds() >= 2 && shop.card(0).goodsId() > 0; }));
    EXPECT_EQ(shop.countdown().text(), "刷新时间:2:00:00");
    // The two glossy buttons of the shop's foot stand side by side, equally tall.
    const Rect fresh = shop.freshButton().boundsIn(&shop), recharge = shop.rechargeButton().boundsIn(&shop);
    // Half a unit of tolerance allows for rounding in the layout.
    EXPECT_NEAR(recharge.h, fresh.h, 0.5);
    EXPECT_NEAR(recharge.y, fresh.y, 0.5);
    EXPECT_LE(fresh.x + fresh.w, recharge.x);
    // Buy the first diamond ware.
    ASSERT_NE(shop.card(0).buyButton(), nullptr);
    tap(*shop.card(0).buyButton());
    confirm();
    ASSERT_TRUE(until([&] { return shop.card(0).sold(); }));
    moneyAgrees();

    // The bag over the shop: a partner pack and a bag of gold, used one by one.
    give(1629, 1);
    give(1101, 2);
    tap(shop.bagButton());
    // The shop's button publishes the bag through this global handle. The raw pointer is kept for
    // the rest of the test.
    PackagePanel* bag = GameConst::packagePanel.get();
    ASSERT_NE(bag, nullptr);
    ASSERT_TRUE(until([&] { return bag->cellCount() == 15 && facade->sendOver(); }));
    EXPECT_TRUE(bag->isOpened());
    // Searches afresh on each call and returns null once the goods are used up, which the test
    // also uses as its sign that a use went through.
    auto cellOf = [&](int goods) -> GoodsImage* {
        for (int i = 0; i < bag->cellCount(); ++i)
            if (bag->cell(i).goodsId() == goods) return &bag->cell(i);
        return nullptr;
    };
    ASSERT_NE(cellOf(1629), nullptr);
    tap(*cellOf(1629)->findByName("goods1629"));
    ASSERT_TRUE(bag->detail().visible);
    const std::int64_t before = partners();
    tap(bag->detail().useButton());
    ASSERT_TRUE(until([&] { return stage.root().findByName("PackeageRoleShow") != nullptr; }));
    EXPECT_EQ(partners(), before + 1);
    auto* reveal = static_cast<PackeageRoleShow*>(stage.root().findByName("PackeageRoleShow"));
    // Dividing by 100 gives the template's group: the pack must yield one from 200 to 299.
    EXPECT_EQ(reveal->shownId() / 100, 2);
    tap(*reveal);
    EXPECT_EQ(stage.root().findByName("PackeageRoleShow"), nullptr);
    EXPECT_EQ(cellOf(1629), nullptr);
    const std::int64_t gold = serverColumn("gold");
    tap(*cellOf(1101)->findByName("goods1101"));
    tap(bag->detail().useStackButton());
    ASSERT_TRUE(until([&] { return cellOf(1101) == nullptr; }));
    // Both bags of gold are opened by one press, 1000 each.
    EXPECT_EQ(serverColumn("gold"), gold + 2000);
    moneyAgrees();

    // Five more cells for 100 diamonds.
    tap(bag->expandButton());
    tap(bag->opener().confirmButton());
    ASSERT_TRUE(until([&] { return bag->cellCount() == 20; }));
    moneyAgrees();

    // The deadline passes with the bag open: the shop turns over and the bag stays on top.
    const int builds = shop.builds();
    // The server's clock goes one second past the two hours before the client's countdown ends, so
    // the offer is already due when the client asks for it.
    serverClock.advance(7201 * 1000);
    // The time left is read once, and each round plays one second of 60 steps, down to and
    // including zero: 7190 seconds left make 7191 rounds.
    for (int s = shop.leftTime(); s >= 0; --s) steps(60);
    ASSERT_TRUE(until([&] { return shop.builds() > builds && facade->sendOver(); }));
    EXPECT_EQ(bag->parent(), &shop);
    // The last child is drawn on top, so the rebuilt shop must not have been laid over the bag.
    EXPECT_EQ(shop.childIndex(*bag), shop.numChildren() - 1);
    EXPECT_TRUE(bag->isOpened());
    EXPECT_FALSE(shop.card(0).sold());
    EXPECT_GT(shop.leftTime(), 7000);
    // Leaving the shop closes the bag.
    root->LoadingBaozangAssets();
    steps(2);
    // The bag is still read here, after its shop has gone, so the bag object must outlive the
    // panel that showed it.
    EXPECT_FALSE(bag->isOpened());
    // The two hours also earned the idle income, which the server counted when
    // the offer turned over; the game learns it with its next summary.
    summaryFromServer();
    moneyAgrees();
}

TEST_F(ItemsJourney, AGemIsCraftedThenATeamStatIsLevelled) {
    // Six gems are one more than a craft takes, and the one left over pays for the team stat later
    // in the test.
    give(1608, 6);
    setServer("gold", 50000);
    summaryFromServer();
    root->LoadingBaoshiAssets();
    auto& shop = root->screen<BaoshiPanel>();
    ASSERT_TRUE(until([&] { return shop.counter(1).text() == "6"; }));
    tap(shop.target(1));
    EXPECT_TRUE(shop.craftLive());
    EXPECT_EQ(shop.costText().text(), "1000");
    tap(shop.craftButton());
    // Five gems of the first kind became one of the second, so both counters now read 1.
    ASSERT_TRUE(until([&] { return shop.counter(2).text() == "1"; }));
    EXPECT_EQ(shop.counter(1).text(), "1");
    // The pick is drawn again: one gem left is not enough.
    EXPECT_FALSE(shop.craftLive());
    EXPECT_EQ(shop.gemImages(), 1);
    EXPECT_TRUE(shop.clipPlaying());
    // The clip must end and the button return before the screen is left.
    ASSERT_TRUE(until([&] { return !shop.clipPlaying() && shop.craftButton().visible; }));
    moneyAgrees();

    root->LoadingTuanduiAssets();
    auto& gear = root->screen<TuanduiMainWin>();
    ASSERT_TRUE(until([&] { return !gear.goldCost().text().empty() && facade->sendOver(); }));
    EXPECT_EQ(gear.leftLevel().text(), "0 / 50");
    tap(gear.levelUpButton());
    confirm();
    ASSERT_TRUE(until([&] { return gear.leftLevel().text() == "1 / 50"; }));
    EXPECT_EQ(root->notices.back(), "升级成功");
    EXPECT_EQ(db().one("SELECT zl FROM team_gear")->i(0), 1);
    // The level took the last gem that the craft had left.
    EXPECT_EQ(gear.gemCount(1).text(), "0");
    // A turn asks for the next stat's figures.
    tap(*gear.findByName("turnLeft"));
    // The new figures come with a reply, so the turn and the text are awaited together.
    ASSERT_TRUE(until([&] { return gear.front() == 1 && gear.leftBonus().text() == "先攻+0"; }));
    moneyAgrees();
}

}  // namespace orl::game::test
