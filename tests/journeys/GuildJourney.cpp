// Journeys of the guild: the real facade over TCP against the real local server
// on a free loopback port, the guild screens entered as the game root enters
// them, touches through the real hit test, and the server's own records checked.

#include <chrono>
#include <cstdlib>
#include <utility>

#include "LocalServerLink.h"
#include "foundation/date/Partener.h"
#include "foundation/tools/DialogFactories.h"
#include "game/screens/expedition/ExpeditionFixture.h"
#include "platform/display/TextInput.h"
#include "protocol/Network/TcpTransport.h"
#include "protocol/socket/GameSocket.h"
#include "screens/guild/Chengyuan.h"
#include "screens/guild/ChooseCard.h"
#include "screens/guild/ChooseRoleDialog.h"
#include "screens/guild/GonghuiMain.h"
#include "screens/guild/Gonghuishijian.h"
#include "screens/guild/GuildDialogs.h"
#include "screens/guild/GuildTitle.h"
#include "screens/guild/MemberPanel.h"
#include "screens/guild/Mygonghui.h"
#include "screens/guild/NoGonghuiPanel.h"
#include "screens/guild/ShenshouMain.h"
#include "screens/guild/ShopMain.h"
#include "screens/items/ItemsDialogs.h"
#include "screens/items/functionpanels/Goodsinfowin.h"
#include "screens/partners/PartnerDialogs.h"
#include "screens/partners/partner/SmallPartner.h"
#include "server/core/GameServer.h"
#include "server/features/Seed.h"
#include "uicontrol/MyButton.h"
#include "uicontrol/UIButton.h"

namespace orl::game::test {

namespace {
constexpr const char* kKey = "journey-key";

// The game root as far as the guild asks it: its three panels, one at a time.
// The guild keeps this root because the whole game never opens it: the bottom
// bar's guild button only gives a notice that it is not open in this build, and
// no other screen leads into the guild's panels.
class GuildRoot : public FakeMain {
public:
    Handle<Node> shown;
    int panels = 0;
    void LoadingGonghuiAssets() override { show(std::make_unique<GonghuiMain>(), 19); }
    void LoadingShenshouAssets() override { show(std::make_unique<ShenshouMain>(), 20); }
    void LoadingGonghuishopAssets() override { show(std::make_unique<ShopMain>(), 21); }

private:
    void show(std::unique_ptr<Node> screen, int number) {
        if (Node* old = shown.get()) old->disPose();
        panel = number;
        ++panels;
        shown = addChild(std::move(screen)).handle<Node>();
    }
};

struct GuildJourney : ExpeditionFixture {
    server::ManualServerClock serverClock{1'700'000'000'000};
    server::World world{":memory:", kKey, serverClock, server::WorldConfig{"127.0.0.1", 0, ORL_CONTENT_DIR "/xml"}};
    std::unique_ptr<server::GameServer> server;
    TcpTransport net;
    CNetWriter writer;
    CNetReader reader{writer};
    std::unique_ptr<GameSocket> facade;
    GuildRoot* root = nullptr;
    std::int64_t account = 0;

    void SetUp() override {
        ExpeditionFixture::SetUp();
        // The guard choice and the shop show the partner cell and the goods description through makers.
        partners::registerDialogs();
        items::registerDialogs();
        for (const char* n : {"flagup",
                              "flagdown",
                              "expbar",
                              "Lv",
                              "gonghuicrest",
                              "shouwei",
                              "jbg",
                              "toubg",
                              "pen_role",
                              "gongxian",
                              "juanxian",
                              "pen_btn",
                              "hongbao",
                              "baidi2",
                              "bar_track",
                              "juanbaoshi",
                              "mucaij",
                              "zuanshij",
                              "1618",
                              "chuzhanbtn",
                              "kuangbg",
                              "kuang_jin",
                              "bbg",
                              "vbg",
                              "lbg",
                              "zbg",
                              "sbg",
                              "searchbtn",
                              "gflag",
                              "rflag",
                              "bflag",
                              "pflag",
                              "ribbon",
                              "title",
                              "backimg",
                              "di",
                              "mucai",
                              "gongfengbutton",
                              "button",
                              "bg",
                              "1119",
                              "zhiweichoose",
                              "zhiweiunchoose",
                              "fahongbao",
                              "hongbaobg",
                              "hongbaoClose",
                              "hongbaobtn",
                              "hongbaosendimg"})
            picture(n, 60, 60);
        for (const char* stem : {"zhan", "bt", "hp", "att"})
            for (int t = 1; t <= 3; ++t) picture(stem + std::to_string(t), 120, 120);
        seedWorld(world, "");
        root = &stage.root().add<GuildRoot>();
        GameConst::mainwin = Handle<MainWin>(root->life(), root);
        server = journey::startServer(world);
        writer.setSigningKey(kKey);
        GameConst::UID = "guild-journey";
        const journey::Until wait = [this](const std::function<bool()>& done) { return until(done); };
        ASSERT_TRUE(journey::connectFacade(facade, ProtocolRuntime{net, writer, reader},
                                           Handle<MainWin>(root->life(), root), *server, wait));
        ASSERT_TRUE(journey::logIn(*facade, wait));
        ASSERT_TRUE(journey::createRole(*facade, wait));
        account = world.db().one("SELECT account_id FROM role WHERE name = '远行者'")->i(0);
        // A VIP with diamonds, gold and wood for the guild's costs.
        world.db().run("UPDATE role SET vip = 1, diamonds = 150, gold = 100000 WHERE account_id = ?", {account});
        world.db().run("INSERT INTO bag(account_id, goods_id, count) VALUES (?, 1618, 500)", {account});
        refresh();
    }
    void TearDown() override {
        if (Node* s = root->shown.get()) s->disPose();
        GameConst::socket.reset();
        facade.reset();
        server.reset();
        ExpeditionFixture::TearDown();
    }
    bool until(const std::function<bool()>& pred, int seconds = 10) { return journey::stepUntil(loop, pred, seconds); }
    void refresh() {
        bool in = false;
        facade->send_Action1008([&] { in = true; });
        ASSERT_TRUE(until([&] { return in; }));
        in = false;
        facade->send_Action2120([&] { in = true; });
        ASSERT_TRUE(until([&] { return in; }));
    }
    // Waits for the requests out to be answered.
    void settle() {
        ASSERT_TRUE(until([&] { return facade->sendOver(); }));
        steps(2);
    }
    template <class T>
    T* find(const char* name) {
        return dynamic_cast<T*>(stage.root().findByName(name));
    }
    void tapNamed(const char* name) {
        Node* n = stage.root().findByName(name);
        ASSERT_NE(n, nullptr) << name;
        tap(*n);
    }
    GonghuiMain* guild() { return dynamic_cast<GonghuiMain*>(root->shown.get()); }
    GonghuiMain& openGuild() {
        root->LoadingGonghuiAssets();
        EXPECT_TRUE(until([&] { return guild() && guild()->built(); }));
        settle();
        return *guild();
    }
    std::int64_t db(const std::string& sql) { return world.db().one(sql, {account})->i(0); }
};
}  // namespace

TEST_F(GuildJourney, AGuildIsAppliedToCreatedWrittenGivenToAndGuardedAndItAllStays) {
    GonghuiMain& list = openGuild();
    // Without a guild only the list shows.
    EXPECT_FALSE(list.isHaveBanghui());
    EXPECT_EQ(list.nowTouchIndex(), 2);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(list.card(k)->visible, k == 2) << k;
    auto* tab = dynamic_cast<NoGonghuiPanel*>(list.midPanel());
    ASSERT_NE(tab, nullptr);
    ASSERT_GE(tab->rows().size(), 3u);
    EXPECT_EQ(tab->rows()[0]->columnText(3), "落叶归根");
    EXPECT_EQ(tab->createLabel(), "创建公会");

    // Apply to the first guild: the server keeps the application.
    tap(*tab->rows()[0]->applyButton());
    settle();
    EXPECT_EQ(db("SELECT COUNT(*) FROM guild_application WHERE account_id = ?"), 1);

    // Create: the untouched name is too long; a short one makes the guild.
    tapNamed("NoGonghuiPanel.create");
    auto* dialog = find<CreateDialog>("CreateDialog");
    ASSERT_NE(dialog, nullptr);
    tapNamed("CreateDialog.create");
    EXPECT_EQ(root->notices.back(), "公会名字最多6个字");
    dialog->nameInput().setText("晨曦之光");
    steps(40);  // the button takes presses again after half a second
    const std::int32_t before = data->getPlayerZuanshi();
    tapNamed("CreateDialog.create");
    settle();
    EXPECT_EQ(find<CreateDialog>("CreateDialog"), nullptr);
    EXPECT_EQ(db("SELECT diamonds FROM role WHERE account_id = ?"), 50);
    EXPECT_EQ(data->getPlayerZuanshi(), before - 100);
    EXPECT_EQ(db("SELECT COUNT(*) FROM guild_application WHERE account_id = ?"), 0);
    EXPECT_EQ(list.nowTouchIndex(), 0);
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(list.card(k)->visible) << k;
    auto* mine = dynamic_cast<Mygonghui*>(list.midPanel());
    ASSERT_NE(mine, nullptr);
    ASSERT_TRUE(until([&] { return mine->built(); }));
    EXPECT_EQ(mine->positionText(), "会长");
    EXPECT_TRUE(mine->editShown());
    EXPECT_EQ(list.titleText(0), "晨曦之光");
    EXPECT_EQ(list.titleText(2), "成员:1/30");

    // A notice of two lines.
    tap(*stage.root().findByName("Mygonghui.edit"));
    auto* edit = find<GonghuiEditDialog>("GonghuiEditDialog");
    ASSERT_NE(edit, nullptr);
    edit->input().setText("第一行\n第二行");
    tapNamed("GonghuiEditDialog.confirm");
    settle();
    EXPECT_EQ(find<GonghuiEditDialog>("GonghuiEditDialog"), nullptr);
    EXPECT_EQ(mine->noticeText(), "第一行\n第二行");

    // Donate wood once; the second time today is refused.
    tapNamed("Mygonghui.donate");
    ASSERT_NE(find<JuanxianDialog>("JuanxianDialog"), nullptr);
    tapNamed("JuanxianDialog.wood");
    settle();
    EXPECT_EQ(find<JuanxianDialog>("JuanxianDialog"), nullptr);
    EXPECT_EQ(mine->bonusText(), "10");
    EXPECT_EQ(db("SELECT count FROM bag WHERE account_id = ? AND goods_id = 1618"), 400);
    steps(40);  // the button takes presses again after half a second
    tapNamed("Mygonghui.donate");
    EXPECT_EQ(root->notices.back(), "今日已捐献");
    EXPECT_EQ(find<JuanxianDialog>("JuanxianDialog"), nullptr);

    // Change the guard to the partner of the formation.
    tapNamed("Mygonghui.guard");
    auto* choose = find<ChooseRoleDialog>("ChooseRoleDialog");
    ASSERT_NE(choose, nullptr);
    ASSERT_TRUE(until([&] { return choose->built(); }));
    ASSERT_EQ(choose->cells().size(), 1u);
    auto* cell = dynamic_cast<SmallPartner*>(choose->cells()[0]);
    ASSERT_NE(cell, nullptr);
    tap(*cell);
    EXPECT_TRUE(cell->chosen());
    EXPECT_TRUE(choose->deployButton().visible);
    EXPECT_EQ(choose->nameText().text(), Partener(cell->getPartnerid()).getPartnerName());
    tap(choose->deployButton());
    settle();
    EXPECT_EQ(find<ChooseRoleDialog>("ChooseRoleDialog"), nullptr);
    EXPECT_EQ(db("SELECT guard FROM guild_member WHERE account_id = ?"), 424);
    EXPECT_NE(mine->guardClip(), nullptr);

    // Everything survives reopening.
    GonghuiMain& again = openGuild();
    EXPECT_TRUE(again.isHaveBanghui());
    auto* reopened = dynamic_cast<Mygonghui*>(again.midPanel());
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->noticeText(), "第一行\n第二行");
    EXPECT_EQ(reopened->bonusText(), "10");
    EXPECT_EQ(again.titleText(0), "晨曦之光");
    EXPECT_EQ(data->getMygonghuiArr().UserRole, 424);
    EXPECT_EQ(data->getMygonghuiArr().Useroffer, 0);
    EXPECT_GT(again.expShown(), 0);
}

TEST_F(GuildJourney, TheLeaderAcceptsFeedsTheBeastsAndShopsWithoutARestart) {
    bool made = false;
    facade->send_Action2101_create([&] { made = true; }, "兽之盟");
    ASSERT_TRUE(until([&] { return made; }));
    // A computer-run player has applied.
    const auto applicant = world.db().one("SELECT account_id FROM role WHERE name = '风语者'")->i(0);
    const auto guildId = db("SELECT guild_id FROM guild_member WHERE account_id = ?");
    world.db().run("DELETE FROM guild_application WHERE account_id = ?", {applicant});
    world.db().run("INSERT INTO guild_application(guild_id, account_id, created_ms) VALUES (?, ?, 0)",
                   {guildId, applicant});
    // And one the leader turns away.
    const auto refused = world.db().one("SELECT account_id FROM role WHERE name = '青禾'")->i(0);
    world.db().run("INSERT INTO guild_application(guild_id, account_id, created_ms) VALUES (?, ?, 0)",
                   {guildId, refused});
    refresh();

    GonghuiMain& screen = openGuild();
    tap(*screen.card(3));
    auto* events = dynamic_cast<Gonghuishijian*>(screen.midPanel());
    ASSERT_NE(events, nullptr);
    ASSERT_TRUE(until([&] { return events->built(); }));
    ASSERT_FALSE(events->rows().empty());
    GonghuiEvent& row = *events->rows()[0];
    EXPECT_EQ(row.message(), "风语者申请加入公会");
    ASSERT_TRUE(row.viewShown());
    tap(*row.viewButton());
    auto* window = find<Yanzhenwin>("Yanzhenwin");
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(until([&] { return window->built(); }));
    ASSERT_EQ(window->rows().size(), 2u);
    ShenqingBanner* second = window->rows()[1];
    EXPECT_EQ(second->record().Num, "青禾");
    tap(*second->findByName("ShenqingBanner.reject"));
    settle();
    EXPECT_FALSE(world.db().one("SELECT 1 FROM guild_application WHERE account_id = ?", {refused}));
    ASSERT_EQ(window->rows().size(), 1u);  // its row has gone; the other stays in its place
    EXPECT_EQ(window->rows()[0]->record().Num, "风语者");
    EXPECT_EQ(window->rows()[0]->y, 0);
    tap(*window->rows()[0]->findByName("ShenqingBanner.accept"));
    settle();
    EXPECT_EQ(world.db().one("SELECT position FROM guild_member WHERE account_id = ?", {applicant})->s(0), "D");
    EXPECT_EQ(window->rows().size(), 1u);  // the window stays as it was
    tap(*window->closeButton());
    steps(2);

    tap(*screen.card(1));
    auto* members = dynamic_cast<Chengyuan*>(screen.midPanel());
    ASSERT_NE(members, nullptr);
    ASSERT_TRUE(until([&] { return members->built(); }));
    ASSERT_EQ(members->rows().size(), 2u);
    EXPECT_EQ(members->buttonLabel(0), "转让公会");
    EXPECT_EQ(members->buttonLabel(1), "");
    ChengyuanBanner* newcomer = nullptr;
    for (auto* r : members->rows())
        if (r->columnText(0) == "风语者") newcomer = r;
    ASSERT_NE(newcomer, nullptr);
    EXPECT_EQ(newcomer->columnText(1), "成员");
    tap(*newcomer);
    EXPECT_EQ(members->buttonLabel(0), "变更职位");
    EXPECT_EQ(members->buttonLabel(1), "踢出公会");

    // The beasts, opened for the first time from the function button.
    tap(*screen.card(0));
    ASSERT_TRUE(until([&] { return dynamic_cast<Mygonghui*>(screen.midPanel())->built(); }));
    settle();
    tap(*dynamic_cast<Mygonghui*>(screen.midPanel())->function(1));
    auto* beasts = dynamic_cast<ShenshouMain*>(root->shown.get());
    ASSERT_NE(beasts, nullptr);
    ASSERT_TRUE(until([&] { return beasts->built(); }));
    ASSERT_TRUE(beasts->carouselShown());
    EXPECT_EQ(beasts->frontKind(), 0);
    EXPECT_EQ(ShenshouMain::placeOf(1, 0), 3);
    tap(*beasts->beast(1));  // the beast on the left comes to the front
    settle();
    EXPECT_EQ(beasts->frontKind(), 1);
    EXPECT_EQ(db("SELECT g.beast FROM guild g JOIN guild_member m ON m.guild_id = g.id WHERE m.account_id = ?"), 2);
    tapNamed("ShenshouMain.offer");
    settle();
    EXPECT_EQ(beasts->expText(), "100/1100");
    EXPECT_EQ(db("SELECT gold FROM role WHERE account_id = ?"), 70000);
    EXPECT_EQ(world.db().one("SELECT exp FROM guild_beast WHERE guild_id = ? AND kind = 1", {guildId})->i(0), 100);

    // Back to the guild, then the shop, its bag and back again.
    tap(beasts->title().backButton().button());
    ASSERT_TRUE(until([&] { return guild() && guild()->built(); }));
    settle();
    auto* tabAgain = dynamic_cast<Mygonghui*>(guild()->midPanel());
    ASSERT_TRUE(until([&] { return tabAgain->built(); }));
    tap(*tabAgain->function(0));
    auto* shop = dynamic_cast<ShopMain*>(root->shown.get());
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->slot(0).locked());
    EXPECT_EQ(shop->slot(0).buyButton(), nullptr);
    tap(*shop->slot(4).buyButton());
    EXPECT_EQ(root->notices.back(), "敬请期待");
    tap(*shop->slot(4).goodsButton());
    auto* tip = dynamic_cast<Goodsinfowin*>(shop->tip());
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->visible);
    EXPECT_EQ(tip->text().text(),
              "\t" + Goods(GonghuiGoodsShow::kGoods).getName() + "：\t" + Goods(GonghuiGoodsShow::kGoods).getInfo());
    steps(125);  // two seconds
    EXPECT_FALSE(tip->visible);
    // The bag opens over the shop through the one bag of the game.
    // The game's own opener comes back after it, for the journeys that follow in this process.
    Node* bagOver = nullptr;
    auto gameOpener = std::exchange(DialogFactories::openPackagePanel, [&](Node& over) { bagOver = &over; });
    tapNamed("ShopMain.bag");
    DialogFactories::openPackagePanel = std::move(gameOpener);
    EXPECT_EQ(bagOver, shop);
    tap(shop->title().backButton().button());
    ASSERT_TRUE(until([&] { return guild() && guild()->built(); }));
    for (const auto& call : root->calls) EXPECT_NE(call, "reStart");
}

}  // namespace orl::game::test

namespace orl::game::test {

TEST_F(GuildJourney, RefusalsLeaveTheStoredGuardAndBeastInFrontAndShortBeastListsShowOnlyTheTitle) {
    bool made = false;
    facade->send_Action2101_create([&] { made = true; }, "拒绝之盟");
    ASSERT_TRUE(until([&] { return made; }));
    GonghuiMain& screen = openGuild();
    auto* mine = dynamic_cast<Mygonghui*>(screen.midPanel());
    ASSERT_TRUE(until([&] { return mine->built(); }));

    // The guard: the partner leaves the formation before the change reaches the server.
    tapNamed("Mygonghui.guard");
    auto* choose = find<ChooseRoleDialog>("ChooseRoleDialog");
    ASSERT_TRUE(until([&] { return choose->built(); }));
    // The stored guard is 101; the change to the deployed 424 arrives after 424 left the formation.
    world.db().run("UPDATE guild_member SET guard = 101 WHERE account_id = ?", {account});
    bool read = false;
    facade->send_Action2103([&] { read = true; });
    ASSERT_TRUE(until([&] { return read; }));
    world.db().run("UPDATE partner SET slot = -1 WHERE account_id = ?", {account});
    auto* guardCell = dynamic_cast<SmallPartner*>(choose->cells()[0]);
    ASSERT_NE(guardCell, nullptr);
    tap(*guardCell);
    ASSERT_EQ(Partener(guardCell->getPartnerid()).getBasicId(), 424);
    tap(choose->deployButton());
    settle();
    EXPECT_EQ(find<ChooseRoleDialog>("ChooseRoleDialog"), nullptr);
    EXPECT_EQ(data->getMygonghuiArr().UserRole, 101);
    EXPECT_EQ(mine->guardShown(), 101);  // the stored guard, not the refused one
    world.db().run("UPDATE partner SET slot = 0 WHERE account_id = ?", {account});

    // The beast: the leader is no leader any more when the choice arrives.
    tap(*mine->function(1));
    auto* beasts = dynamic_cast<ShenshouMain*>(root->shown.get());
    ASSERT_TRUE(until([&] { return beasts && beasts->built(); }));
    world.db().run("UPDATE guild_member SET position = 'B' WHERE account_id = ?", {account});
    Shenshou& right = *beasts->beast(3);
    press(right);
    loop.step();
    const Rect b = right.boundsIn(nullptr);
    release({b.x + b.w / 2, b.y + b.h / 2});
    EXPECT_EQ(beasts->frontKind(), 3);  // it turns at once
    settle();
    EXPECT_EQ(beasts->frontKind(), 0);  // and back after the refusal
    EXPECT_EQ(db("SELECT g.beast FROM guild g JOIN guild_member m ON m.guild_id = g.id WHERE m.account_id = ?"), 1);

    // A guild that lacks a beast: only the title and its back button.
    world.db().run("DELETE FROM guild_beast WHERE kind = 3");
    root->LoadingShenshouAssets();
    auto* few = dynamic_cast<ShenshouMain*>(root->shown.get());
    ASSERT_TRUE(until([&] { return few && few->built(); }));
    EXPECT_FALSE(few->carouselShown());
    tap(few->title().backButton().button());
    EXPECT_TRUE(until([&] { return guild() && guild()->built(); }));
}

}  // namespace orl::game::test

namespace orl::game::test {

// Each position of the player against the members it looks at: the my-guild tab's
// position and edit button, the members tab's two buttons, the events' view button.
TEST_F(GuildJourney, ThePlayersPositionDecidesWhatEachTabOffers) {
    bool made = false;
    facade->send_Action2101_create([&] { made = true; }, "职位之盟");
    ASSERT_TRUE(until([&] { return made; }));
    const auto guildId = db("SELECT guild_id FROM guild_member WHERE account_id = ?");
    const auto accountOf = [&](const char* name) {
        return world.db().one("SELECT account_id FROM role WHERE name = ?", {std::string(name)})->i(0);
    };
    // Two other members, a leader and an elite, and one applicant.
    const std::int64_t leader = accountOf("月下独酌"), elite = accountOf("风语者"), applicant = accountOf("青禾");
    world.db().run("DELETE FROM guild_member WHERE account_id IN (?, ?)", {leader, elite});
    world.db().run("DELETE FROM guild_application WHERE account_id IN (?, ?)", {leader, elite});
    for (const auto& [acc, pos] : {std::pair{leader, "A"}, std::pair{elite, "C"}})
        world.db().run(
            "INSERT INTO guild_member(account_id, guild_id, position, guard, seen_ms) VALUES (?, ?, ?, 0, 0)",
            {acc, guildId, std::string(pos)});
    world.db().run("INSERT INTO guild_application(guild_id, account_id, created_ms) VALUES (?, ?, 0)",
                   {guildId, applicant});

    struct Case {
        const char* mine;
        const char* shown;
        bool edits;
        const char* ownButton;
        // The own row's position column and the panel's position text.
        const char* ownRow;
        const char* ownPanel;
        // The two buttons over the leader and over the elite.
        std::array<const char*, 2> overLeader, overElite;
    };
    const Case cases[] = {
        {"A", "会长", true, "转让公会", "会长", "会长", {"变更职位", "踢出公会"}, {"变更职位", "踢出公会"}},
        {"B", "副会长", true, "退出公会", "副会长", "副会长", {"", ""}, {"变更职位", "踢出公会"}},
        {"C", "精英", false, "退出公会", "精英", "精英", {"", ""}, {"", ""}},
        {"D", "成员", false, "退出公会", "成员", "成员", {"", ""}, {"", ""}},
        // A letter the table lacks: the row shows it, the panel shows nothing.
        {"E", "成员", false, "退出公会", "E", "", {"", ""}, {"", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mine);
        world.db().run("UPDATE guild_member SET position = ? WHERE account_id = ?", {std::string(c.mine), account});
        GonghuiMain& screen = openGuild();
        auto* mine = dynamic_cast<Mygonghui*>(screen.midPanel());
        ASSERT_NE(mine, nullptr);
        ASSERT_TRUE(until([&] { return mine->built(); }));
        EXPECT_EQ(mine->positionText(), c.shown);
        EXPECT_EQ(mine->editShown(), c.edits);
        // The card of the shown tab does nothing; another builds its tab afresh.
        tap(*screen.card(0));
        EXPECT_EQ(screen.midPanel(), mine);

        tap(*screen.card(1));
        auto* members = dynamic_cast<Chengyuan*>(screen.midPanel());
        ASSERT_NE(members, nullptr);
        ASSERT_TRUE(until([&] { return members->built(); }));
        settle();
        ASSERT_EQ(members->rows().size(), 3u);
        EXPECT_EQ(members->buttonLabel(0), c.ownButton);
        EXPECT_EQ(members->buttonLabel(1), "");
        EXPECT_EQ(members->panel().text(2), c.ownPanel);
        const auto rowOf = [&](const std::string& who) -> ChengyuanBanner* {
            for (auto* r : members->rows())
                if (r->columnText(0) == who) return r;
            return nullptr;
        };
        ASSERT_NE(rowOf("远行者"), nullptr);
        EXPECT_EQ(rowOf("远行者")->columnText(1), c.ownRow);
        for (const auto& [who, expected] : {std::pair{"月下独酌", c.overLeader}, std::pair{"风语者", c.overElite}}) {
            SCOPED_TRACE(who);
            ChengyuanBanner* row = rowOf(who);
            ASSERT_NE(row, nullptr);
            tap(*row);
            EXPECT_EQ(members->buttonLabel(0), expected[0]);
            EXPECT_EQ(members->buttonLabel(1), expected[1]);
        }

        tap(*screen.card(3));
        auto* events = dynamic_cast<Gonghuishijian*>(screen.midPanel());
        ASSERT_NE(events, nullptr);
        ASSERT_TRUE(until([&] { return events->built(); }));
        settle();
        ASSERT_FALSE(events->rows().empty());
        EXPECT_EQ(events->rows()[0]->message(), "青禾申请加入公会");
        EXPECT_EQ(events->rows()[0]->viewShown(), c.edits);
    }
}

// The local tests of the creation and the donation, each at its limit.
TEST_F(GuildJourney, CreationAndDonationsAreTestedAtTheirLimits) {
    world.db().run("UPDATE role SET diamonds = 99 WHERE account_id = ?", {account});
    refresh();
    GonghuiMain& list = openGuild();
    tapNamed("NoGonghuiPanel.create");
    auto* dialog = find<CreateDialog>("CreateDialog");
    ASSERT_NE(dialog, nullptr);
    dialog->nameInput().setText("abcdefghijkl");
    tapNamed("CreateDialog.create");
    EXPECT_EQ(root->notices.back(), "钻石不足100");
    EXPECT_EQ(db("SELECT COUNT(*) FROM guild_member WHERE account_id = ?"), 0);
    world.db().run("UPDATE role SET diamonds = 100 WHERE account_id = ?", {account});
    refresh();
    dialog->nameInput().setText("abcdefghijklm");
    steps(40);
    tapNamed("CreateDialog.create");
    EXPECT_EQ(root->notices.back(), "公会名字最多6个字");
    dialog->nameInput().setText("abcdefghijkl");
    steps(40);
    tapNamed("CreateDialog.create");
    settle();
    EXPECT_EQ(find<CreateDialog>("CreateDialog"), nullptr);
    EXPECT_EQ(db("SELECT diamonds FROM role WHERE account_id = ?"), 0);
    auto* mine = dynamic_cast<Mygonghui*>(list.midPanel());
    ASSERT_NE(mine, nullptr);
    ASSERT_TRUE(until([&] { return mine->built(); }));

    // Wood 99 and diamonds 9 are refused here; the dialog stays open.
    world.db().run("UPDATE bag SET count = 99 WHERE account_id = ? AND goods_id = 1618", {account});
    world.db().run("UPDATE role SET diamonds = 9 WHERE account_id = ?", {account});
    refresh();
    bool read = false;
    facade->send_Action2103([&] { read = true; });
    ASSERT_TRUE(until([&] { return read; }));
    ASSERT_EQ(data->getMygonghuiArr().wood, 99);
    ASSERT_EQ(data->getPlayerZuanshi(), 9);
    steps(40);
    tapNamed("Mygonghui.donate");
    ASSERT_NE(find<JuanxianDialog>("JuanxianDialog"), nullptr);
    tapNamed("JuanxianDialog.wood");
    EXPECT_EQ(root->notices.back(), "木材不足");
    steps(40);
    tapNamed("JuanxianDialog.diamond");
    EXPECT_EQ(root->notices.back(), "钻石不足");
    settle();
    ASSERT_NE(find<JuanxianDialog>("JuanxianDialog"), nullptr);
    EXPECT_EQ(db("SELECT donated_day FROM guild_member WHERE account_id = ?"), -1);

    // Ten diamonds go: the server takes them, the model keeps its count until a later reply.
    world.db().run("UPDATE role SET diamonds = 10 WHERE account_id = ?", {account});
    refresh();
    steps(40);
    tapNamed("JuanxianDialog.diamond");
    settle();
    EXPECT_EQ(find<JuanxianDialog>("JuanxianDialog"), nullptr);
    EXPECT_EQ(db("SELECT diamonds FROM role WHERE account_id = ?"), 0);
    EXPECT_EQ(data->getPlayerZuanshi(), 10);
    EXPECT_EQ(mine->bonusText(), "20");
}

}  // namespace orl::game::test
