// The tour's pictures of the guild: the list with the creation dialog, the own
// guild with its donation, notice, guard and red-packet popups, the members with
// the position, transfer and confirmation windows, the events with the
// applications, the beasts and the shop. The screens talk to the real local
// server, run in-process over the baked tables, as the game does.

#include <chrono>
#include <filesystem>
#include <thread>

#include <unistd.h>

#include "StepAssets.h"
#include "Tour.h"
#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "foundation/tools/MainWin.h"
#include "foundation/tools/MemoryPrefs.h"
#include "foundation/tools/RoleDataer.h"
#include "foundation/tools/StandInRoot.h"
#include "platform/core/Clock.h"
#include "platform/core/Text.h"
#include "platform/display/Fonts.h"
#include "platform/host/HeadlessHost.h"
#include "platform/io/Store.h"
#include "platform/io/Xml.h"
#include "platform/packs/AssetLibrary.h"
#include "platform/packs/PackManager.h"
#include "platform/packs/TextureManager.h"
#include "protocol/Network/TcpTransport.h"
#include "protocol/socket/GameSocket.h"
#include "screens/guild/ChooseRoleDialog.h"
#include "screens/guild/GonghuiMain.h"
#include "screens/guild/ShenshouMain.h"
#include "screens/guild/ShopMain.h"
#include "screens/partners/partner/SmallPartner.h"
#include "server/core/GameServer.h"
#include "server/features/Seed.h"
#include "uicontrol/SharedTextures.h"

namespace fs = std::filesystem;
using namespace orl;
using namespace orl::game;

namespace {

// Five tour steps photograph the guild screens against a server that runs in this process. World
// loads the assets, starts the seeded server, logs a new player in and then enriches that player
// by writing to the database directly. GuildTourRoot swaps between the guild, beast and shop
// screens when they ask the game root to. A step that needs a guild calls joinSeededGuild() before
// openGuild(), since the screen shows what the server holds at the time it asks. After that,
// World::tap() pairs each touch with a settle(), so the next shot shows the answered state.
constexpr const char* kKey = "tour-key";

// The game root as far as the guild asks it: its three panels over the shared backdrop.
class GuildTourRoot : public orl::game::StandInRoot {
public:
    // get() gives null while no screen is up, and the users of this handle test for that.
    Handle<Node> shown;
    // These three overrides are how a screen changes to another: in the beasts step a tap on
    // FunctionBtn.1 is answered here with a ShenshouMain in place of the guild.
    void LoadingGonghuiAssets() override { show(std::make_unique<GonghuiMain>(), 19); }
    void LoadingShenshouAssets() override { show(std::make_unique<ShenshouMain>(), 20); }
    void LoadingGonghuishopAssets() override { show(std::make_unique<ShopMain>(), 21); }

private:
    void show(std::unique_ptr<Node> screen, int number) {
        // The old screen goes before the new one joins the stage, so two never stand there
        // together. panel is set in between, so the new screen already finds its own number when
        // it is added.
        if (Node* old = shown.get()) old->disPose();
        panel = number;
        shown = addChild(std::move(screen)).handle<Node>();
    }
};

fs::path assetsDir() {
    return fs::canonical("/proc/self/exe").parent_path() / ".." / "assets";
}

// Assets, server, connection and player for one step. Declaration order matters: the clock comes
// before the world built on it, and the writer before the reader that takes it.
struct World {
    tour::Context& ctx;
    FixedCalendar calendar{1'800'000'000};
    server::ManualServerClock serverClock{1'800'000'000'000};
    std::unique_ptr<server::World> world;
    std::unique_ptr<server::GameServer> server;
    TcpTransport net;
    CNetWriter writer;
    CNetReader reader{writer};
    std::unique_ptr<GameSocket> facade;
    GuildTourRoot* root;
    std::unique_ptr<SocketData> data;
    std::unique_ptr<RoleDataer> prefs;
    fs::path scratch;
    // Key for the direct database edits; it stays 0 until the role has been made and its row read
    // back.
    std::int64_t account = 0;

    explicit World(tour::Context& c) : ctx(c) {
        const fs::path assets = assetsDir();
        fonts::registerFolder(assets / "fonts");
        AssetLibrary::shared().init(c.host.stage().root());
        GameConst::roleassetsManager = std::make_shared<TextureManager>();
        GameConst::roleassetsManager->enqueue(assets / "allrole");
        GameConst::roleassetsManager->enqueue(assets / "bgs");
        bool textures = false, roles = false;
        GameConst::roleassetsManager->loadQueue([&](double r) { textures = r >= 1; });
        GameConst::packassets = std::make_shared<PackManager>();
        GameConst::packassets->enqueue("juese", {assets / "roles"}, 24);
        GameConst::packassets->loadQueue([&](double r) { roles = r >= 1; });
        // until() needs nothing but ctx, so it can be used this early, before the root, the server
        // and the connection exist.
        if (!until([&] { return textures && roles; }, 60)) throw DriverError("the baked assets did not load");
        GameConst::installedDir = assets.parent_path();
        GameConst::languageXml = XmlDocument::load((assets / "xml/languagepack.xml").string());
        GameConst::goodsXml = XmlDocument::load((assets / "xml/goods/allgoods.xml").string());
        // Pairs the address of each GameConst slot with its file, so one line loads all five role
        // tables; role_bai, for one, ends up in role100Xml.
        for (auto [slot, file] : {std::pair{&GameConst::role100Xml, "role_bai"},
                                  {&GameConst::role200Xml, "role_lv"},
                                  {&GameConst::role300Xml, "role_lan"},
                                  {&GameConst::role400Xml, "role_zi"},
                                  {&GameConst::role500Xml, "role_jin"}})
            *slot = XmlDocument::load((assets / "xml/role" / (std::string(file) + ".xml")).string());
        GameConst::skillXml = XmlDocument::load((assets / "xml/skill/skill.xml").string());

        // The shared backdrop that the game root keeps behind its panels.
        auto& backdrop = c.host.stage().root().add<Image>(sharedTexture("bg_dusk"));
        backdrop.setSize(720, 1280);
        root = &c.host.stage().root().add<GuildTourRoot>();
        GameConst::mainwin = Handle<MainWin>(root->life(), root);
        data = std::make_unique<SocketData>();
        GameConst::socketData = data->handle<SocketData>();
        scratch = fs::temp_directory_path() / ("orl-tour-guild-" + std::to_string(::getpid()));
        fs::create_directories(scratch);
        prefs = std::make_unique<RoleDataer>(std::make_shared<MemoryPrefs>(),
                                             SecretStore::open(scratch, "orlendia-tour", SecretBackend::File), calendar,
                                             [] {});
        GameConst::roledater = prefs->handle<RoleDataer>();

        world = std::make_unique<server::World>(":memory:", kKey, serverClock,
                                                server::WorldConfig{"127.0.0.1", 0, (assets / "xml").string()});
        server::seedWorld(*world, "");
        server = std::make_unique<server::GameServer>(*world, "127.0.0.1", 0);
        server->start();
        writer.setSigningKey(kKey);
        GameConst::serverAdd = "127.0.0.1";
        // Holds the port that the system picked for the server's port 0; the address is in
        // serverAdd.
        GameConst::serverip = std::to_string(server->port());
        GameConst::UID = "guild-tour";
        bool connected = false;
        // Needs the root's life for its handle, which is why the root is created well before the
        // connection.
        facade = std::make_unique<GameSocket>(
            ProtocolRuntime{net, writer, reader}, Handle<MainWin>(root->life(), root), [](const std::string&) {},
            [&] { connected = true; });
        GameConst::socket.set(*facade);
        bool passport = false;
        std::string created;
        if (!until([&] { return connected; })) throw DriverError("the local server did not answer");
        // Passport, session id and role are asked for one after another, each only when the reply
        // before it has come in.
        facade->send_Action1002([&] { passport = true; });
        until([&] { return passport; });
        facade->send_Action1004();
        until([&] { return !facade->sid.empty(); });
        facade->send_Action1005("勇敢远行团", 424, [&](const std::string& t) { created = t; });
        if (!until([&] { return !created.empty(); })) throw DriverError("no role was made");
        // Looks the role up by the name sent with Action1005, so the two literals have to stay
        // equal.
        account = world->db().one("SELECT account_id FROM role WHERE name = '勇敢远行团'")->i(0);
        // These edits go past the server's actions, so the client knows nothing of them until
        // refresh() asks again below.
        world->db().run("UPDATE role SET vip = 3, diamonds = 2860, gold = 128400 WHERE account_id = ?", {account});
        world->db().run("INSERT INTO bag(account_id, goods_id, count) VALUES (?, 1618, 900)", {account});
        for (int t : {206, 312, 506, 104}) {
            // The number of partners so far is the next slot when slots count from 0. It is read
            // anew on each pass: a player who starts with one partner gets slots 1, 2, 3 and 4.
            const auto slot = world->db().one("SELECT COUNT(*) FROM partner WHERE account_id = ?", {account})->i(0);
            // The id is one above the highest in the table, whoever owns that row, so it cannot
            // clash with the seeded partners.
            world->db().run(
                "INSERT INTO partner(id, account_id, template, level, slot) "
                "VALUES ((SELECT MAX(id) + 1 FROM partner), ?, ?, 12, ?)",
                {account, std::int64_t{t}, slot});
        }
        refresh();
    }
    ~World() {
        // The open screen is disposed of while the connection and the globals it may use are still
        // there. Next come the socket reference, the facade and the server; world is a member and
        // goes after this body, once the server built on it is gone.
        if (Node* s = root->shown.get()) s->disPose();
        GameConst::socket.reset();
        facade.reset();
        server.reset();
        GameConst::mainwin.reset();
        tour_steps::releaseAssetManagers();
        std::error_code ec;
        fs::remove_all(scratch, ec);
    }
    // The network is real: the bound is wall time.
    bool until(const std::function<bool()>& pred, int seconds = 10) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (!pred()) {
            // Reached only when pred has just failed, so the last step still gets its test before
            // the wait is given up.
            if (std::chrono::steady_clock::now() > end) return false;
            ctx.host.loop().step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    void refresh() {
        // One flag serves three requests in turn and is lowered before each; without that, the
        // second and third waits would end at once on the first reply.
        bool in = false;
        facade->send_Action1008([&] { in = true; });
        until([&] { return in; });
        in = false;
        facade->send_Action2000([&] { in = true; });
        until([&] { return in; });
        in = false;
        facade->send_Action2120([&] { in = true; });
        until([&] { return in; });
    }
    // Lets the requests out be answered, then the screen settle.
    void settle(double ms = 400) {
        // Waits twice on purpose: while the screen runs on for ms it may send further requests,
        // and those have to be answered too before the last 100 ms.
        until([&] { return facade->sendOver(); });
        ctx.driver.wait(ms);
        until([&] { return facade->sendOver(); });
        ctx.driver.wait(100);
    }
    // ms is how long the screen gets to move after the answers; steps pass more for slower
    // changes, such as 800 for the beasts.
    void tap(const char* name, double ms = 400) {
        ctx.driver.tap(name);
        settle(ms);
    }
    GonghuiMain& openGuild() {
        root->LoadingGonghuiAssets();
        // Showing the screen does not finish it: it counts as ready only once built() holds. A
        // null in shown passes through dynamic_cast as null and just keeps the wait going.
        until([&] {
            auto* g = dynamic_cast<GonghuiMain*>(root->shown.get());
            return g && g->built();
        });
        settle();
        return *dynamic_cast<GonghuiMain*>(root->shown.get());
    }
    // The player leads the seeded guild of the highest score, whose leader becomes vice leader.
    void joinSeededGuild() {
        auto& db = world->db();
        const auto guildId = db.one("SELECT id FROM guild ORDER BY score DESC LIMIT 1")->i(0);
        // Has to run before the insert below. Afterwards the player would hold position A as well
        // and be turned into a B along with the old leader.
        db.run("UPDATE guild_member SET position = 'B' WHERE guild_id = ? AND position = 'A'", {guildId});
        // Drops the player's own applications to any guild, as a member has none pending.
        db.run("DELETE FROM guild_application WHERE account_id = ?", {account});
        // The guard is 506, one of the partner templates that the constructor gave this player.
        db.run(
            "INSERT INTO guild_member(account_id, guild_id, position, contribution, guard, seen_ms) "
            "VALUES (?, ?, 'A', 520, 506, ?)",
            {account, guildId, serverClock.nowMs()});
    }
};

tour::Register guildList("guild-list", 60, [](tour::Context& ctx) {
    World w(ctx);
    // The player has not joined a guild here, so the guild screen opens on the list of guilds.
    w.openGuild();
    ctx.shot("NoGonghuiPanel");
    w.tap("NoGonghuiPanel.create");
    ctx.shot("CreateDialog");
    w.tap("closebtn");
});

tour::Register guildOwn("guild-own", 61, [](tour::Context& ctx) {
    World w(ctx);
    w.joinSeededGuild();
    // The inner query finds the guild through the player's membership, so joinSeededGuild() must
    // have run, and the update must come before openGuild() reads the notice.
    w.world->db().run("UPDATE guild SET notice = ? WHERE id = (SELECT guild_id FROM guild_member WHERE account_id = ?)",
                      {std::string("本周六晚八点公会战，全员集合！\n每日记得捐献木材。"), w.account});
    w.openGuild();
    ctx.shot("Mygonghui");
    w.tap("Mygonghui.donate");
    ctx.shot("JuanxianDialog");
    w.tap("closebtn");
    w.tap("Mygonghui.edit");
    ctx.shot("GonghuiEditDialog");
    w.tap("closebtn");
    w.tap("Mygonghui.guard", 800);
    // Picks the fourth cell, and the size test guards index 3: with three cells or fewer nothing
    // is tapped and the dialog is shown as it is.
    if (auto* choose = dynamic_cast<ChooseRoleDialog*>(ctx.driver.find("ChooseRoleDialog"));
        choose && choose->cells().size() > 3)
        ctx.host.tap(*choose->cells()[3]);
    w.settle(600);
    ctx.shot("ChooseRoleDialog");
    w.tap("closebtn");
    w.tap("Mygonghui.hongbao");
    ctx.shot("HongbaoDialog");
    // Sending comes before opening: the packet sent here gives its own picture, and Hongbao.1 is
    // tapped once that window has been closed.
    w.tap("HongbaoDialog.send");
    ctx.shot("HongbaoWin-send");
    w.tap("HongbaoWin.close");
    w.tap("Hongbao.1");
    ctx.shot("HongbaoWin");
});

tour::Register guildMembers("guild-members", 62, [](tour::Context& ctx) {
    World w(ctx);
    w.joinSeededGuild();
    GonghuiMain& screen = w.openGuild();
    // Changes the page by calling the screen's own handler, without a touch, so settle() has to be
    // called by hand.
    screen.titleTouched(1);
    w.settle(600);
    ctx.shot("Chengyuan");
    w.tap("Chengyuan.button1");
    ctx.shot("GonghuiZhuanrang");
    w.tap("GonghuiZhuanrang.confirm");
    // Works out to y 323. Rows are 70 apart, so the first member would be at 253 and the third at
    // 393.
    ctx.driver.tapAt({360, 177 + 48 + 70 * 1 + 28});  // the second member
    w.settle();
    ctx.shot("Chengyuan-member");
    // The same button as before, but with another member selected it now opens the position window
    // instead of the transfer.
    w.tap("Chengyuan.button1");
    ctx.shot("RenMingWin");
    w.tap("RenMingWin.choice2");
    ctx.shot("RenMingWin-chosen");
    w.tap("RenMingWin.confirm");
    // Follows the confirmed change of position, so the removal of the transfer and position
    // windows is behind it when the confirmation window opens.
    w.tap("Chengyuan.button2");
    ctx.shot("GonghuiSureWin");
    w.tap("GonghuiSureWin.confirm");
});

tour::Register guildEvents("guild-events", 63, [](tour::Context& ctx) {
    World w(ctx);
    w.joinSeededGuild();
    GonghuiMain& screen = w.openGuild();
    screen.titleTouched(3);
    w.settle(600);
    ctx.shot("Gonghuishijian");
    w.tap("GonghuiEvent.view", 600);
    ctx.shot("Yanzhenwin");
    // Turns an application down on the server for real; the second picture shows the list after
    // that answer.
    w.tap("ShenqingBanner.reject", 600);
    ctx.shot("Yanzhenwin-refused");
});

tour::Register guildBeasts("guild-beasts", 64, [](tour::Context& ctx) {
    World w(ctx);
    w.joinSeededGuild();
    w.openGuild();
    w.tap("FunctionBtn.1", 800);
    ctx.shot("ShenshouMain");
    w.tap("Shenshou.1", 600);
    ctx.shot("ShenshouMain-turned");
    // Returns to the guild before the shop is opened, because the FunctionBtn row tapped next
    // belongs to that screen.
    w.tap("GuildTitle.back", 600);
    w.tap("FunctionBtn.0", 600);
    ctx.shot("ShopMain");
    w.tap("GonghuiGoodsShow.goods", 200);
    ctx.shot("Goodsinfowin");
});

}  // namespace
