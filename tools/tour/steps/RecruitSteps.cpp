// The tour's pictures of the tavern and its reveal, the exchange, the handbook,
// the bag with its detail, opening and partner reveal, the shop and the two
// workshops: the real screens over the baked assets, talking to the local
// server in this process, driven by touches.

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <thread>

#include "Tour.h"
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
#include "platform/display/Fonts.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/host/HeadlessHost.h"
#include "platform/io/Store.h"
#include "platform/io/Xml.h"
#include "platform/packs/AssetLibrary.h"
#include "platform/packs/PackManager.h"
#include "platform/packs/TextureManager.h"
#include "protocol/Network/TcpTransport.h"
#include "protocol/socket/GameSocket.h"
#include "screens/items/baoshizuofang/BaoshiPanel.h"
#include "screens/items/functionpanels/PackagePanel.h"
#include "screens/items/functionpanels/ShopGoodsShow.h"
#include "screens/items/functionpanels/ShopPanel.h"
#include "screens/items/tuanduizhuang/TuanduiMainWin.h"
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

namespace fs = std::filesystem;
using namespace orl;
using namespace orl::game;

namespace {

constexpr const char* kKey = "tour-key";
// The role made in the constructor is the first in an empty database. The UPDATE there spells the
// same 1 inside its SQL, so the two have to change together.
constexpr std::int64_t kAccount = 1;

// The environment variable wins. Otherwise the program's own link is read and two levels are
// dropped: /opt/game/bin/tour gives /opt/game. If the link can't be read the result is an empty
// path, and the check for juese.lay in the constructor then looks below the working directory.
fs::path installedDir() {
    if (const char* env = std::getenv("ORLENDIA_INSTALLED")) return env;
    std::error_code ec;
    return fs::read_symlink("/proc/self/exe", ec).parent_path().parent_path();
}

// The game root as these screens ask it: one panel at a time and the goods notice.
class ItemsRoot final : public orl::game::StandInRoot {
public:
    ItemsRoot() { panel = Panels::MAIN; }
    // The screen opened last. open() tests it before closing the old one, since at first there is
    // none.
    Handle<Node> shown;

    // An empty Node stands here: the previous screen is closed and the panel number changes, but
    // nothing is drawn.
    void LoadingBaozangAssets() override { open<Node>(Panels::YAOSAI); }
    void LoadingZhaomuAssets() override { open<ZhaomuPanel>(Panels::ZHAOMU); }
    void LoadingDuihuanAssets() override { open<DuihuanWin>(Panels::DUIHUAN); }
    void LoadingShopAssets() override { open<ShopPanel>(Panels::SHOP); }
    void LoadingTuanduiAssets() override { open<TuanduiMainWin>(Panels::TUANDUI); }
    void LoadingBaoshiAssets() override { open<BaoshiPanel>(Panels::BAOSHI); }
    void LoadingTujianAssets() override { open<TujianWin>(Panels::TUJIAN); }
    // Added beside the current screen without going through open(), so the screen stays and the
    // panel number is kept.
    void showGoodsGet(const std::vector<std::string>& ids, const std::vector<std::string>& counts) override {
        add<GoodsGetWin>(ids, counts);
    }
    template <class T>
    T& screen() const {
        // Precondition: T is the type that the last Loading call opened, because the result of the
        // cast is dereferenced at once.
        return *dynamic_cast<T*>(shown.get());
    }

private:
    template <class T>
    void open(int number) {
        // The old screen is closed before the new one is built, which keeps to one panel at a
        // time. References obtained from screen() before this point are dead afterwards.
        if (Node* old = shown.get()) old->disPose();
        // Set before the screen is constructed, so code that reads the number while the screen is
        // being built sees the new one.
        panel = number;
        // The word template is required by the language, because the type returned by addAt<T>
        // depends on T.
        shown = addAt<T>(0).template handle<Node>();
    }
};

// Starts loading in its constructor, so the loader receives a request that is already under way.
// The callbacks are moved into the base first, so they are in place before the load can finish.
struct LocalAnnouncement final : Xmlgeter {
    LocalAnnouncement(Done d, Failed f) : Xmlgeter("", std::move(d), std::move(f)) {
        startLoad("assets/xml/gonggao.xml");
    }
};

// The baked assets, a player on the local server and the facade between them.
struct Items {
    tour::Context& ctx;
    // A fixed time keeps whatever the preferences derive from the date the same on each run.
    FixedCalendar calendar{1'767'225'600};
    SocketData data;
    // Owned by the stage, which created it. This is only a pointer to it.
    ItemsRoot* root = nullptr;
    std::unique_ptr<RoleDataer> prefs;
    std::unique_ptr<InitAssetsManager> loader;
    server::ManualServerClock serverClock;
    // The server refers to *world and the facade to net, writer and reader, so this order of
    // members lets each be destroyed before what it depends on.
    std::unique_ptr<server::World> world;
    std::unique_ptr<server::GameServer> server;
    TcpTransport net;
    CNetWriter writer;
    CNetReader reader{writer};
    std::unique_ptr<GameSocket> facade;

    // Works in three stages that can't be swapped: paths and globals, then the asset packs, then
    // the server and the login. The screens opened by the steps read all of these through
    // GameConst. Each failure that would leave the pictures empty is thrown here, with its cause.
    explicit Items(tour::Context& c) : ctx(c) {
        const fs::path installed = installedDir();
        const fs::path assets = installed / "assets";
        // One known file stands for the whole set, so a missing bake is reported with its folder
        // at once and not after a long load.
        if (!fs::exists(assets / "roles/juese.lay")) throw DriverError("no baked assets in " + assets.string());
        fonts::registerFolder(assets / "fonts");
        GameConst::installedDir = installed;
        AssetPaths::setInstalled(installed);
        GameConst::isHotUpdate = false;
        // The shared background that screens borrow, with a home of its own as in the game.
        auto& bgHome = c.host.stage().root().add<Node>();
        // Hidden, so the background is seen only while a screen has borrowed it.
        bgHome.visible = false;
        root = &c.host.stage().root().add<ItemsRoot>();
        // Screens reach the root through this global, so it must be set before any of them is
        // opened.
        GameConst::mainwin = Handle<MainWin>(root->life(), root);
        GameConst::socketData = data.handle<SocketData>();
        GameConst::languageXml = XmlDocument::load((assets / "xml/languagepack.xml").string());
        prefs = std::make_unique<RoleDataer>(std::make_shared<MemoryPrefs>(), nullptr, calendar, [] {});
        // Puts the player past the guide, so the screens open as they do for someone who has
        // finished it.
        prefs->reSetGuideStep(RoleDataer::kGuideOver);
        GameConst::roledater = prefs->handle<RoleDataer>();
        AssetLibrary::shared().init(c.host.stage().root());
        loader = std::make_unique<InitAssetsManager>(false, makePackLoads(), [](auto d, auto f) {
            return std::make_unique<LocalAnnouncement>(std::move(d), std::move(f));
        });
        // The wait ends on success or on failure, so a failed load doesn't use up the 60 seconds.
        // The second test then tells the two apart: after a failure until() returns true and
        // initOver() is false.
        if (!until([&] { return loader->initOver() || loader->failed(); }, 60) || !loader->initOver())
            throw DriverError("the baked assets did not load");
        // Without this texture the shared background is left as it was, and the setup goes on.
        if (auto dusk = GameConst::roleassetsManager->findTexture("bg_dusk")) {
            auto& bg = bgHome.add<Image>(*dusk);
            bg.setSize(720, 1280);
            // Names the hidden node as the image's home, the place it belongs when no screen has
            // it.
            bg.setHome(&bgHome);
            GameConst::publicBg = bg.handle<Node>();
        }

        // A database in memory: nothing from an earlier step is found in it, and nothing is left
        // on disk.
        world = std::make_unique<server::World>(":memory:", kKey, serverClock,
                                                server::WorldConfig{"127.0.0.1", 0, (assets / "xml").string()});
        server = std::make_unique<server::GameServer>(*world, "127.0.0.1", 0);
        server->start();
        writer.setSigningKey(kKey);
        GameConst::serverAdd = "127.0.0.1";
        // Port 0 above asks the system for a free port, so the number has to be read back once the
        // server has started.
        GameConst::serverip = std::to_string(server->port());
        GameConst::UID = "tour-device";
        bool connected = false;
        facade = std::make_unique<GameSocket>(
            ProtocolRuntime{net, writer, reader}, Handle<MainWin>(root->life(), root), [](const std::string&) {},
            [&] { connected = true; });
        // Published before the first request, so code that goes through the global during the
        // login finds the facade.
        GameConst::socket.set(*facade);
        if (!until([&] { return connected; })) throw DriverError("the local server did not answer");
        bool passport = false;
        facade->send_Action1002([&] { passport = true; });
        until([&] { return passport; });
        facade->send_Action1004();
        until([&] { return !facade->sid.empty(); });
        std::string created;
        facade->send_Action1005("酒馆常客", 424, [&](const std::string& t) { created = t; });
        if (!until([&] { return !created.empty(); })) throw DriverError("no role on the local server");
        // A player some way into the game: money, stones, gems, items.
        world->db().run("UPDATE role SET gold = 186000, diamonds = 3200, vip = 3 WHERE account_id = 1");
        // The element type is written out, so plain braces do for each entry. The bag step looks
        // for goods 1630 and throws if it isn't there, so keep that one.
        for (auto [goods, n] : std::initializer_list<std::pair<int, int>>{{1601, 4200},
                                                                          {1627, 5000},
                                                                          {1617, 600},
                                                                          {1608, 12},
                                                                          {1609, 6},
                                                                          {1610, 3},
                                                                          {1101, 3},
                                                                          {1302, 2},
                                                                          {1629, 1},
                                                                          {1630, 1},
                                                                          {1212, 4},
                                                                          {1632, 1}})
            server::role::addGoods(world->db(), kAccount, goods, n);
        // Money and VIP were changed in the database directly. The client learns of them only by
        // asking again.
        summary();
    }
    // Undoes the constructor from the outside in: screens, connection, server, then loader and
    // globals. The globals are cleared in the body, while data and prefs are still alive, so no
    // global is left referring to a destroyed member.
    ~Items() {
        root->removeChildren();
        GameConst::socket.reset();
        facade.reset();
        server.reset();
        loader.reset();
        GameConst::packagePanel.reset();
        GameConst::mainwin.reset();
        GameConst::socketData.reset();
        GameConst::roledater.reset();
        GameConst::roleassetsManager.reset();
        // These globals outlast the step. Clearing them drops this step's hold on the packs, and
        // the next Items loads its own.
        for (auto* m : {&GameConst::packassets, &GameConst::mainpackassets, &GameConst::battlepackassets,
                        &GameConst::battlestartpackassets, &GameConst::zhaomupackassets, &GameConst::schoolpackassets,
                        &GameConst::hechengpackassets})
            m->reset();
    }

    // The network is real: the bound is wall time.
    bool until(const std::function<bool()>& pred, int seconds = 20) {
        // Returns false when the time is up and leaves the decision to the caller; require() is
        // the form that throws. The condition is tested first, so one that already holds costs no
        // step.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (!pred()) {
            if (std::chrono::steady_clock::now() > end) return false;
            // The host has to be stepped while waiting, or the program would stand still. The
            // short sleep keeps the loop from taking a whole core while the server answers.
            ctx.host.step();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }
    void require(const std::function<bool()>& pred, const std::string& what) {
        if (!until(pred)) throw DriverError("the tour waited in vain for " + what);
    }
    // Zero outstanding means that each request sent so far has been answered. It says nothing
    // about animations, so most pictures add a run() after it.
    void settle() {
        require([&] { return facade->outstanding() == 0; }, "the server's replies");
    }
    void summary() {
        bool in = false;
        facade->send_Action1008([&] { in = true; });
        require([&] { return in; }, "the player's summary");
    }
    // Turns milliseconds into whole steps and drops the remainder, so a time shorter than one step
    // runs nothing.
    void run(double ms) { ctx.driver.step(static_cast<int>(ms / Loop::kStepMs)); }
    void tap(Node& n) {
        // A tap that doesn't reach its control stops the step here with the control's name, rather
        // than giving a wrong picture later. The 600 ms afterwards let the screen react and let
        // the button take a second press.
        if (!ctx.host.tap(n)) throw DriverError("a control is covered or off the stage: " + n.name);
        run(600);
    }
};

tour::Register tavern("recruit-tavern", 60, [](tour::Context& ctx) {
    Items w(ctx);
    w.root->LoadingZhaomuAssets();
    auto& tavern = w.root->screen<ZhaomuPanel>();
    w.settle();
    w.run(800);
    ctx.shot("ZhaomuPanel");
    // One partner: the flash, the figure in its light.
    w.tap(tavern.drawButton(ZhaomuPanel::DIAMOND_ONE));
    // result() is null until the reply has opened the panel, so it is tested before the cards are
    // counted.
    w.require([&] { return tavern.result() && tavern.result()->cardCount() == 1; }, "the draw");
    // A timed picture: it is meant to catch the effects before the card is revealed, so a longer
    // run here would miss them.
    w.run(450);
    ctx.shot("ZhaomuResultPanel-effects");
    w.require([&] { return tavern.result()->card(0).revealed(); }, "the reveal");
    w.run(700);
    ctx.shot("ZhaomuResultPanel-one");
    // Ten partners in two rows.
    w.tap(tavern.drawButton(ZhaomuPanel::DIAMOND_TEN));
    // The panel of the single draw can still be the current result at first. Its count is 1, so
    // waiting for 10 also waits for the new one.
    w.require([&] { return tavern.result() && tavern.result()->cardCount() == 10; }, "the ten draw");
    w.require(
        [&] {
            // Cards are revealed one by one. The scan stops at the first that is still covered and
            // is repeated on the next pass.
            for (int i = 0; i < 10; ++i)
                if (!tavern.result()->card(i).revealed()) return false;
            return true;
        },
        "the ten reveals");
    w.run(500);
    ctx.shot("ZhaomuResultPanel");
    // Nothing is touched between the two pictures; the extra 2500 ms alone bring out the glow.
    w.run(2500);
    ctx.shot("ZhaomuResultPanel-glow");
});

tour::Register exchange("recruit-exchange", 61, [](tour::Context& ctx) {
    Items w(ctx);
    w.root->LoadingDuihuanAssets();
    auto& win = w.root->screen<DuihuanWin>();
    w.require([&] { return win.cardCount() == 12; }, "the offers");
    w.run(800);
    ctx.shot("DuihuanWin");
    w.tap(*win.card(5).exchangeButton());
    // The count is checked again before card 5 is read, in case the reply rebuilds the list. Index
    // 5 is the sixth card, the one tapped above.
    w.require([&] { return win.cardCount() == 12 && win.card(5).taken(); }, "the exchange");
    w.run(600);
    ctx.shot("DuihuanWin-taken");
});

tour::Register handbook("recruit-handbook", 62, [](tour::Context& ctx) {
    Items w(ctx);
    bool roster = false;
    // Fetched and awaited before the handbook opens, so the client already has the player's roster
    // when the pages are built.
    w.facade->send_Action2000([&] { roster = true; });
    w.require([&] { return roster; }, "the roster");
    w.root->LoadingTujianAssets();
    auto& book = w.root->screen<TujianWin>();
    w.run(800);
    ctx.shot("TujianWin");
    w.tap(book.tab(1));
    w.tap(book.rightArrow());
    ctx.shot("TujianWin-green2");
    w.tap(book.tab(5));
    ctx.shot("TujianWin-flashgold");
});

tour::Register bag("recruit-bag", 63, [](tour::Context& ctx) {
    Items w(ctx);
    w.root->LoadingShopAssets();
    auto& shop = w.root->screen<ShopPanel>();
    // One build is not enough: the screen must have been built again after opening, which is taken
    // as the sign that the offer has arrived.
    w.require([&] { return shop.builds() >= 2; }, "the offer");
    w.run(800);
    ctx.shot("ShopPanel");
    w.tap(shop.card(1).picture());
    ctx.shot("Goodsinfowin");
    // Nothing here taps the detail away. The time is given for it to go, because the next tap
    // throws if its button is still covered.
    w.run(2200);
    // A card without a buy button gives null, and the purchase is then skipped while the rest of
    // the step goes on.
    if (MyButton* buy = shop.card(0).buyButton()) {
        w.tap(*buy);
        ctx.shot("ShopPanel-confirm");
        w.tap(ctx.driver.require("JieguSureWin.confirm"));
        w.settle();
    }
    w.tap(shop.bagButton());
    // Opening the bag is what fills this global, so it can be read only after the tap above.
    PackagePanel* bagPanel = GameConst::packagePanel.get();
    if (!bagPanel) throw DriverError("no bag");
    w.require([&] { return bagPanel->cellCount() > 0 && w.facade->outstanding() == 0; }, "the bag");
    w.run(300);
    ctx.shot("PackagePanel");
    // Finds the first cell holding the goods and returns the child named after them, "goods1630"
    // for 1630. The result is null when no cell matches, and it should be used at once, since the
    // cells may be rebuilt.
    auto cellOf = [&](int goods) -> Node* {
        for (int i = 0; i < bagPanel->cellCount(); ++i)
            if (bagPanel->cell(i).goodsId() == goods)
                return bagPanel->cell(i).findByName("goods" + std::to_string(goods));
        return nullptr;
    };
    Node* card = cellOf(1630);
    if (!card) throw DriverError("no partner card in the bag");
    w.tap(*card);
    ctx.shot("GoodsShowWin");
    w.tap(ctx.driver.require("GoodsShowWin.use"));
    w.require([&] { return ctx.driver.shown("PackeageRoleShow"); }, "the partner reveal");
    w.run(900);
    ctx.shot("PackeageRoleShow");
    w.tap(ctx.driver.require("PackeageRoleShow"));
    // Leaves time for the reveal to close after the tap, so that it doesn't cover the expand
    // button.
    w.run(2500);
    w.tap(ctx.driver.require("PackagePanel.expand"));
    ctx.shot("OpenShow");
    w.tap(ctx.driver.require("OpenShow.confirm"));
    w.settle();
    w.run(300);
    ctx.shot("PackagePanel-opened");
});

tour::Register workshops("recruit-workshops", 64, [](tour::Context& ctx) {
    Items w(ctx);
    w.root->LoadingBaoshiAssets();
    auto& gems = w.root->screen<BaoshiPanel>();
    w.settle();
    w.run(600);
    ctx.shot("BaoshiPanel");
    w.tap(gems.target(1));
    ctx.shot("BaoshiPanel-picked");
    w.tap(gems.craftButton());
    w.settle();
    w.run(300);
    ctx.shot("BaoshiPanel-crafting");
    // open() closes the gem workshop first, so gems must not be used from here on.
    w.root->LoadingTuanduiAssets();
    auto& gear = w.root->screen<TuanduiMainWin>();
    w.settle();
    w.run(600);
    ctx.shot("TuanduiMainWin");
    w.tap(ctx.driver.require("turnLeft"));
    w.settle();
    w.run(300);
    ctx.shot("TuanduiMainWin-initiative");
    // The step ends at the question. It is never confirmed, so no level is bought.
    w.tap(gear.levelUpButton());
    ctx.shot("TuanduiMainWin-confirm");
});

}  // namespace
