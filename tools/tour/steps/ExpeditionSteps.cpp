// The tour's pictures of the main screen and its popups: the main screen on each
// of the eight landscapes, the offline gains, the level-up toast, the map
// chooser, the story dialog and the tutorial, built over the baked assets.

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
#include "platform/display/Fonts.h"
#include "platform/host/HeadlessHost.h"
#include "platform/io/Store.h"
#include "platform/io/Xml.h"
#include "platform/packs/AssetLibrary.h"
#include "platform/packs/PackManager.h"
#include "platform/packs/TextureManager.h"
#include "screens/expedition/guide/GuideWin.h"
#include "screens/expedition/mainpanel/MainPanel.h"
#include "screens/expedition/mainpanel/NewFunOpen.h"
#include "screens/expedition/mainpanel/PartnerLvupPanel.h"

namespace fs = std::filesystem;
using namespace orl;
using namespace orl::game;

namespace {

// Four tour steps photograph the main screen without any server. Each builds a World, which loads
// the assets, fills the GameConst globals and puts a StandInRoot on the stage. Then summary()
// hands SocketData a made-up login and loads the map, after which the step adds its panels, runs
// the loop for a while and takes its shots. summary() has to come before mainPanel(), because the
// panel is built over what it loaded. GameConst is shared by the whole process, so a flag set by
// one step lasts until the next World or step writes it again.
constexpr int kLandscapes = 8;

// Resolved from the running executable, so the working directory does not matter: a binary at
// /opt/tour/bin/tour gives /opt/tour/bin/../assets. The ".." stays in the path.
fs::path assetsDir() {
    return fs::canonical("/proc/self/exe").parent_path() / ".." / "assets";
}

// Everything the expedition screens read, loaded from the baked assets.
struct World {
    tour::Context& ctx;
    FixedCalendar calendar{1'800'000'000};
    // Lives on the stage; World keeps a plain pointer and its destructor does not delete it.
    orl::game::StandInRoot* root;
    std::unique_ptr<SocketData> data;
    std::unique_ptr<RoleDataer> prefs;
    fs::path scratch;

    explicit World(tour::Context& c) : ctx(c) {
        const fs::path assets = assetsDir();
        fonts::registerFolder(assets / "fonts");
        root = &c.host.stage().root().add<orl::game::StandInRoot>();
        GameConst::mainwin = Handle<MainWin>(root->life(), root);
        AssetLibrary::shared().init(c.host.stage().root());
        GameConst::roleassetsManager = std::make_shared<TextureManager>();
        GameConst::roleassetsManager->enqueue(assets / "allrole");
        GameConst::roleassetsManager->enqueue(assets / "bgs");
        // The callbacks below write to these locals by reference, so the constructor must not move
        // on before all three queues have reported a ratio of 1.
        bool textures = false, roles = false, effects = false;
        GameConst::roleassetsManager->loadQueue([&](double r) { textures = r >= 1; });
        GameConst::packassets = std::make_shared<PackManager>();
        GameConst::packassets->enqueue("juese", {assets / "roles"}, 24);
        GameConst::packassets->loadQueue([&](double r) { roles = r >= 1; });
        GameConst::mainpackassets = std::make_shared<PackManager>();
        GameConst::mainpackassets->enqueue("walkinghit", {assets / "roles" / "main"}, 24);
        GameConst::mainpackassets->loadQueue([&](double r) { effects = r >= 1; });
        // The pictures decode on worker threads: step until they are in.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        // Ends when all three flags are up or after 60 seconds of wall time; the test behind the
        // loop tells the two apart. The short sleep leaves the processor to the decoding threads.
        while (!(textures && roles && effects) && std::chrono::steady_clock::now() < until) {
            c.host.loop().step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (!(textures && roles && effects)) throw DriverError("the baked assets did not load");
        GameConst::installedDir = assets.parent_path();
        GameConst::languageXml = XmlDocument::load((assets / "xml/languagepack.xml").string());
        GameConst::goodsXml = XmlDocument::load((assets / "xml/goods/allgoods.xml").string());
        GameConst::guankazhanliXml = XmlDocument::load((assets / "xml/guanzhanli/zhanlixianzhi.xml").string());
        GameConst::juqingXml = XmlDocument::load((assets / "xml/juqing/juqing.xml").string());
        GameConst::mapNamesXml = XmlDocument::load((assets / "xml/map/mapnames.xml").string());

        data = std::make_unique<SocketData>();
        GameConst::socketData = data->handle<SocketData>();
        // The process id keeps runs side by side apart. Worlds built one after another in the same
        // process share the name, so the destructor has to remove the folder.
        scratch = fs::temp_directory_path() / ("orl-tour-expedition-" + std::to_string(::getpid()));
        fs::create_directories(scratch);
        // The MemoryPrefs is new for each World, so a guide step set by one tour step does not
        // reach the next.
        prefs = std::make_unique<RoleDataer>(std::make_shared<MemoryPrefs>(),
                                             SecretStore::open(scratch, "orlendia-tour", SecretBackend::File), calendar,
                                             [] {});
        GameConst::roledater = prefs->handle<RoleDataer>();
        prefs->reSetGuideStep(RoleDataer::kGuideOver);
        // The popups step sets this to true, and without the reset the value would carry over into
        // the next World.
        GameConst::isFirstlogin = false;
        GameConst::oldNumer = 0;
    }
    ~World() {
        GameConst::mainwin.reset();
        tour_steps::releaseAssetManagers();
        // With an error_code, remove_all reports a failed delete through ec instead of throwing;
        // an exception leaving a destructor would end the program.
        std::error_code ec;
        fs::remove_all(scratch, ec);
    }

    // Plays the login answer for a player on the given map. Without a list in open, three task ids
    // in a row follow from the map: map 1 gives 28#29#30, map 3 gives 34#35#36, map 8 gives
    // 49#50#51.
    void summary(int map, const std::string& open = "") {
        LoginSummary s;
        s.userName = "勇敢远行团";
        s.GameCoin = 128'400;
        s.usegold = 860;
        s.rolezhanli = 18'420;
        s.UserMapID = map;
        // One beyond the current map; the unlock step counts on this when it passes maxMap - 1.
        s.MapMax = map + 1;
        s.RoleId = "401#206#312#506#104";
        s.UserTaskID = open.empty() ? std::to_string(28 + 3 * (map - 1)) + "#" + std::to_string(29 + 3 * (map - 1)) +
                                          "#" + std::to_string(30 + 3 * (map - 1))
                                    : open;
        s.VipLv = 3;
        s.MapGameCoin = 25;
        s.MapExp = 240;
        s.SignIII = 0;
        s.Mailout = 1;
        data->getRoleDateBack(s);
        GameConst::mapXml = XmlDocument::load((assetsDir() / ("xml/map/map" + std::to_string(map) + ".xml")).string());
    }
    MainPanel& mainPanel() { return root->add<MainPanel>(); }
    // Turns milliseconds into whole loop steps, and the cast drops the remainder: with a 16 ms
    // step, 600 ms would make 37 steps, not 37.5.
    void run(double ms) { ctx.driver.step(static_cast<int>(ms / Loop::kStepMs)); }
};

tour::Register landscapes("expedition-landscapes", 40, [](tour::Context& ctx) {
    World w(ctx);
    for (int land = 1; land <= kLandscapes; ++land) {
        w.summary(land);
        auto& panel = w.mainPanel();
        w.run(6000);
        ctx.shot(land == 1 ? "MainPanel" : "MainPanel-landscape" + std::to_string(land));
        // The old panel goes and the loop runs on briefly before the next pass loads another map,
        // so two main screens do not stand on the stage together.
        panel.disPose();
        w.run(20);
    }
});

tour::Register popups("expedition-popups", 41, [](tour::Context& ctx) {
    World w(ctx);
    w.summary(3);
    // Both the gains and the first-login flag are in place before the main screen is built, since
    // the popup has to be up for the first shot.
    w.data->getPlayerGet(OfflineGains{52'300, 8'400, "[1101,1101,1213,1605]", "1608,3"});
    GameConst::isFirstlogin = true;
    w.mainPanel();
    w.run(600);
    ctx.shot("LixianShow");
    // Stops as soon as the popup is gone, and after six taps in any case, so a popup that stays
    // cannot hold the tour up for ever.
    for (int i = 0; i < 6 && ctx.driver.shown("LixianShow"); ++i) ctx.driver.tap("LixianShow");
    ctx.driver.tap("guankaButton");
    w.run(600);
    ctx.shot("GuankaPanel");
    ctx.driver.tapAt({60, 900});  // the strip left of the chooser, below the chat bubble, closes it
    w.run(600);
    ctx.driver.tap("juqingbtn1");
    w.run(600);
    ctx.shot("JuqingNewWin");
    ctx.driver.tap("juqingClose");
    w.run(600);
    ctx.driver.tap("bossbtn");
    w.run(600);
    ctx.shot("JuqingNewWin-boss");
    ctx.driver.tap("juqingClose");
    w.run(600);
    // Added straight to the root, so no partner has to gain a level first.
    w.root->add<PartnerLvupPanel>(401, 20);
    w.run(3000);
    ctx.shot("PartnerLvupPanel");
});

tour::Register guide("expedition-guide", 42, [](tour::Context& ctx) {
    World w(ctx);
    w.summary(1);
    w.mainPanel();
    auto& guideWin = w.root->add<GuideWin>();
    w.root->guide = &guideWin;
    // The main screen was built while the guide still counted as over. Only now does the step go
    // back to 0, before play() is called.
    w.prefs->reSetGuideStep(0);
    guideWin.play();
    w.run(1000);
    ctx.shot("GuideWin");
    // Step 2's tap hides the bubble and shows step 3, the pointer on story button 1.
    w.prefs->reSetGuideStep(2);
    guideWin.play();
    w.run(400);
    ctx.driver.tapAt({150, 600});
    w.run(600);
    ctx.shot("GuideWin-pointer");
    // guide is a bare pointer to a node on the stage, so it is cleared before the step ends.
    w.root->guide = nullptr;
});

// The unlock notice as the main screen opens it after a boss: map 2 raises the
// cap and opens the farm; map 6 opens the workshop alone.
tour::Register unlock("expedition-unlock", 43, [](tour::Context& ctx) {
    for (const int maxMap : {2, 6}) {
        World w(ctx);
        // summary() sets MapMax one above its argument: 1 gives 2 and 5 gives 6, the two maps of
        // this loop.
        w.summary(maxMap - 1);
        w.data->setMaxpartner(1);
        GameConst::isAfterBossBattle = true;
        auto& panel = w.mainPanel();
        // dynamic_cast yields null for a missing child as well as for one of another type, so one
        // test covers both.
        auto* notice = dynamic_cast<NewFunOpen*>(panel.overlays().getChildByName("NewFunOpen"));
        if (!notice) throw DriverError("the main screen opened no unlock notice");
        if (!ctx.host.runUntil([&] { return notice->takingTaps(); }, 3000))
            throw DriverError("the unlock's opening did not end");
        w.run(300);
        // Map 2 has two things to announce, the cap and then the farm, and the tap leads from one
        // to the other. Map 6 has one, so one shot is enough.
        if (maxMap == 2) {
            ctx.shot("NewFunOpen-limit");
            ctx.driver.tap("NewFunOpen");
            w.run(600);
            ctx.shot("NewFunOpen");
        } else {
            ctx.shot("NewFunOpen-mode");
        }
        panel.disPose();
        w.run(20);
    }
});

}  // namespace
