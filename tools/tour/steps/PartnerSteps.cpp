// The tour's pictures of the partner screens: the roster, a partner's details
// and experience items, the formation with its picker, dismissal, the
// strengthening and break-through screen, inheritance with its chooser, and
// the template card, all filled by the real local server over loopback.

#include <chrono>
#include <thread>

#include "KitStage.h"
#include "Tour.h"
#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "platform/host/Driver.h"
#include "platform/host/HeadlessHost.h"
#include "protocol/Network/TcpTransport.h"
#include "protocol/socket/GameSocket.h"
#include "screens/partners/BsicRoleShow.h"
#include "screens/partners/partner/ChuzhanPartner.h"
#include "screens/partners/partner/JieguWin.h"
#include "screens/partners/partner/NewBuzhen.h"
#include "screens/partners/partner/PartnerPanels.h"
#include "screens/partners/partner/XiuxiPartner.h"
#include "screens/partners/quanghuatupo/QiangTuMainWin.h"
#include "screens/partners/zhuansheng/ZhuanshengWin.h"
#include "server/core/GameServer.h"
#include "server/features/Roles.h"

using namespace orl;
using namespace orl::game;

namespace {

// The server's World and the client's packet writer both take this constant, so the two ends of
// the loopback connection hold the same key. Pass it to both if it ever varies per step.
constexpr const char* kKey = "tour-key";
constexpr int kPurpleFrom = 400;  // the first template id the dismissal asks about

// A player with a roster of every tier, growth and a full bag, on a real server.
struct PartnerWorld {
    tour::Context& ctx;
    tour::KitStage kit;
    // Declaration order matters from here on. The server holds a reference to *world and the
    // facade is built on net, writer and reader, so each is declared after what it uses and is
    // destroyed before it. The reader's initialiser also needs writer to exist already.
    server::ManualServerClock clock;
    std::unique_ptr<server::World> world;
    std::unique_ptr<server::GameServer> server;
    TcpTransport net;
    CNetWriter writer;
    CNetReader reader{writer};
    std::unique_ptr<GameSocket> facade;
    std::int64_t account = 0;

    // Brings up both ends in one thread of control: start the server, connect the facade, log in,
    // create the role, seed the database and fetch the roster. Each request is followed by a wait
    // for its reply, because the next one builds on it. The body reads GameConst::installedDir and
    // GameConst::mainwin without setting them, so both must be in place before it starts.
    explicit PartnerWorld(tour::Context& c) : ctx(c), kit(c) {
        const std::string tables = (GameConst::installedDir / "assets" / "xml").string();
        // ":memory:" is SQLite's name for a database that lives in memory only, so each
        // PartnerWorld begins empty and leaves nothing on disk.
        world = std::make_unique<server::World>(":memory:", kKey, clock, server::WorldConfig{"127.0.0.1", 0, tables});
        server = std::make_unique<server::GameServer>(*world, "127.0.0.1", 0);
        server->start();
        writer.setSigningKey(kKey);
        GameConst::serverAdd = "127.0.0.1";
        // The server was given port 0, which lets the system pick a free one. The real number is
        // known only after start(), hence this order.
        GameConst::serverip = std::to_string(server->port());
        GameConst::UID = "tour-partners";
        bool connected = false;
        facade = std::make_unique<GameSocket>(
            ProtocolRuntime{net, writer, reader}, GameConst::mainwin, [](const std::string&) {},
            [&] { connected = true; });
        GameConst::socket.set(*facade);
        wait([&] { return connected; });
        bool passport = false;
        facade->send_Action1002([&] { passport = true; });
        wait([&] { return passport; });
        facade->send_Action1004();
        wait([&] { return !facade->sid.empty(); });
        std::string created;
        facade->send_Action1005("勇敢远行团", 401, [&](const std::string& t) { created = t; });
        wait([&] { return !created.empty(); });
        // The database is fresh and one role has just been created in it, so the query needs no
        // WHERE.
        account = world->db().one("SELECT account_id FROM role")->i(0);
        // Seeding writes straight to the database behind the client's back. It has to come before
        // Action2000, whose reply then carries the seeded partners.
        seed();
        bool in = false;
        facade->send_Action2000([&] { in = true; });
        wait([&] { return in; });
    }
    // The screens go first, while the socket they talk through still exists. Then the global stops
    // pointing at the facade, the facade goes, and the server it was connected to goes last. The
    // world outlives them all, as a member destroyed after this body.
    ~PartnerWorld() {
        kit.root().removeChildren();
        GameConst::socket.reset();
        facade.reset();
        server.reset();
    }
    void seed() {
        auto& db = world->db();
        db.run("UPDATE role SET max_map = 14, gold = 3280000, diamonds = 860 WHERE account_id = ?", {account});
        // Runs before the partners below are added, so that level 46 reaches only those present
        // since the role was created.
        db.run("UPDATE partner SET level = 46 WHERE account_id = ?", {account});
        const int deployed[] = {206, 312, 506, 104, 575};
        int slot = 1;
        // With slot going from 1 to 5 the fourth argument is 25, 30, 35, 40 and 45. The increment
        // stands after the comma operator, so both uses of slot in the call see the same value.
        for (int t : deployed) server::role::addPartner(db, account, t, 20 + 5 * slot, slot), ++slot;
        const int resting[] = {101, 102, 103, 105, 201, 205, 301, 310, 402, 410, 501, 512, 574, 106};
        int k = 0;
        // These get -1 in place of a slot. The fourth argument climbs by 3 from 8, reaching 8 + 3
        // * 13 = 47 for the fourteenth template.
        for (int t : resting) server::role::addPartner(db, account, t, 8 + 3 * k++, -1);
        // Partner ids are given out by the database, so the rows are found by template. Template
        // 312 comes from the deployed list above, which is why this insert follows both loops; 401
        // is the number passed at role creation.
        db.run(
            "INSERT INTO partner_growth(partner_id, breach, equipment) "
            "SELECT id, 2, 12 FROM partner WHERE template = 401 OR template = 312");
        // Only the first entry spells out std::pair. The list's element type is deduced from it,
        // and the other braces convert to that type.
        for (auto [goods, count] : {std::pair{1210, 12},
                                    {1211, 8},
                                    {1213, 3},
                                    {1217, 1},
                                    {1608, 6},
                                    {1609, 3},
                                    {1617, 40},
                                    {1618, 48},
                                    {1602, 5}})
            server::role::addGoods(db, account, goods, count);
    }
    // Real replies arrive in real time while the host's clock is virtual.
    void wait(const std::function<bool()>& pred, int seconds = 10) {
        // The condition is tested before the clock, so one that already holds returns without a
        // step. Running out of time throws, so callers may rely on the condition afterwards.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (!pred()) {
            if (std::chrono::steady_clock::now() > end) throw DriverError("the local server did not answer");
            ctx.host.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // Waits for the facade to have nothing left to send, then lets the driver run on so that what
    // the replies set off on screen can play out before a picture.
    void settle() {
        wait([&] { return facade->sendOver(); });
        ctx.driver.wait(400);
    }
    void tap(const std::string& name) {
        ctx.driver.tap(name);
        settle();
    }
    void backdrop() { kit.sharedBackdrop(); }
};

// A namespace-scope object, so the step registers itself during static initialisation. The lambda
// builds its own PartnerWorld, and no database or server carries over from one step to the next.
tour::Register roster("partners-roster", 60, [](tour::Context& ctx) {
    PartnerWorld w(ctx);
    w.backdrop();
    auto& panels = w.kit.root().add<PartnerPanels>();
    w.wait([&] { return panels.built(); });
    w.settle();
    ctx.shot("PartnerPanels");
    w.tap("PartnerPanels.filter4");
    ctx.shot("PartnerPanels-purple");
    w.tap("PartnerPanels.filter0");
    w.tap("PartnerPanels.order2");
    ctx.shot("PartnerPanels-power");
    // Filter and order are both back at 0 here, so the row tapped next comes from the same list as
    // in the first picture.
    w.tap("PartnerPanels.order0");
    // The portrait is reached by position, not by name: x 83, y 222 + 10 + 14 + 60 = 306. A change
    // to the panel's layout has to be followed here.
    ctx.driver.tapAt({83, 222 + 10 + 14 + 60});  // the first row's portrait
    w.settle();
    ctx.shot("ParternViewer");
    w.tap("ParternViewer.exp");
    w.tap("ExpGoods0");
    ctx.shot("ExpGoodsUseWin");
    w.tap("ExpGoodsUseWin.use");
    w.tap("ExpGoodsUseWin.close");
    w.tap("ParternViewer.close");

    w.tap("PartnerPanels.buzhen");
    ctx.shot("NewBuzhen");
    // A missing node and a node of another type both give null, and the check below turns either
    // into an error. Five partners were seeded into slots, so fewer than three means the formation
    // did not load.
    auto* screen = dynamic_cast<NewBuzhen*>(ctx.driver.find("NewBuzhen"));
    if (!screen || screen->deployed().size() < 3) throw DriverError("the formation shows too few partners");
    ctx.driver.dragFrom("ChuzhanPartner", 0, 0, 1);
    w.settle();
    ctx.shot("NewBuzhen-chosen");
    w.tap("ChuzhanPartner.open");
    ctx.driver.tap("SmallPartner.cell");
    w.settle();
    ctx.shot("AllXiuxiPartnerShow");
    w.tap("AllXiuxiPartnerShow.close");
    w.tap("NewBuzhen.back");

    w.tap("PartnerPanels.jiegu");
    ctx.shot("JieguWin");
    ctx.driver.tap("XiuxiPartner");
    w.settle();
    ctx.shot("JieguWin-chosen");
    // A purple partner or better in the selection asks first.
    auto& jiegu = dynamic_cast<JieguWin&>(ctx.driver.require("JieguWin"));
    // Takes the first cell that qualifies and stops. Template 402 passes the bound of 400 and 310
    // does not; havePartner skips a partner that the tap above already selected.
    for (XiuxiPartner* cell : jiegu.cells())
        if (cell->templateId() >= kPurpleFrom && !jiegu.havePartner(cell->getPartnerid())) {
            // tapAt works in stage coordinates, so the middle of the cell is converted from the
            // cell's own.
            ctx.driver.tapAt(cell->localToGlobal({XiuxiPartner::kCell / 2, XiuxiPartner::kCell / 2}));
            break;
        }
    w.tap("JieguWin.dismiss");
    ctx.shot("JieguWin-confirm");
    w.tap("JieguSureWin.close");
    w.tap("JieguWin.back");
});

tour::Register growth("partners-growth", 61, [](tour::Context& ctx) {
    PartnerWorld w(ctx);
    w.backdrop();
    // As the mode hub opens it: no partner named, the first of the formation shown.
    auto& win = w.kit.root().add<QiangTuMainWin>("", true, 1);
    w.wait([&] { return win.entryStep() == 0 && !win.strip().empty(); });
    w.settle();
    ctx.shot("QiangTuMainWin");
    // The action may not be available for the partner shown, and its picture is then left out
    // instead of failing the step.
    if (win.actionLive()) {
        // What the step costs, asked before anything is paid.
        w.tap("QiangTuMainWin.action");
        if (ctx.driver.shown("JieguSureWin")) {
            ctx.shot("QiangTuMainWin-confirm");
            w.tap("JieguSureWin.close");
        }
    }
    w.tap("QiangTuMainWin.toggle");
    ctx.shot("QiangTuMainWin-tupo");
    w.tap("QiangTuMainWin.figure");
    ctx.shot("BsicRoleShow");
    w.tap("BsicRoleShow.close");
    // The first screen is closed and two steps are run before the next one is added, so the two do
    // not share the stage. win must not be used after this line.
    win.disPose();
    ctx.driver.step(2);

    auto& z = w.kit.root().add<ZhuanshengWin>();
    w.settle();
    ctx.shot("ZhuanshengWin");
    // Giver first, then heir, each by the same round of open, pick a cell and confirm. Only then
    // is there a pair to picture.
    w.tap("ZhuanshengWin.chooseGiver");
    ctx.driver.tap("SmallPartner.cell");
    w.settle();
    ctx.shot("ZhuanshengRoleChooseDialog");
    w.tap("ZhuanshengRoleChooseDialog.confirm");
    w.tap("ZhuanshengWin.chooseHeir");
    ctx.driver.tap("SmallPartner.cell");
    w.settle();
    w.tap("ZhuanshengRoleChooseDialog.confirm");
    ctx.shot("ZhuanshengWin-pair");
    (void)z;
});

}  // namespace
