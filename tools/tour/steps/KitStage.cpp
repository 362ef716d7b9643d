/*
 * Sets up the global state that the game's screens read, so a tour step can show them without
 * running the real start-up. The constructor points GameConst at objects owned by Parts, steps the
 * host until the asset loader is over, and last fills the player model. The drawing helpers add
 * nodes straight to the host stage's root and take their textures from the role assets manager.
 * The destructor takes things down in a set order: nodes, loader, global handles, then textures.
 */
#include "steps/KitStage.h"

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <thread>

#include "foundation/date/SocketData.h"
#include "foundation/tools/AssetPaths.h"
#include "foundation/tools/GameConst.h"
#include "foundation/tools/InitAssetsManager.h"
#include "foundation/tools/MainWin.h"
#include "foundation/tools/MemoryPrefs.h"
#include "foundation/tools/RoleDataer.h"
#include "foundation/tools/StandInRoot.h"
#include "platform/core/Clock.h"
#include "platform/display/Fonts.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/host/HeadlessHost.h"
#include "platform/io/Xml.h"
#include "platform/packs/AssetLibrary.h"
#include "platform/packs/PackManager.h"
#include "platform/packs/TextureManager.h"
#include "uicontrol/PartnerBaidi.h"

namespace fs = std::filesystem;
using namespace orl;
using namespace orl::game;

namespace tour {

namespace {
constexpr double kLoadLimitMs = 60'000;

// The installed app folder of the tour: the one that holds the build's baked assets.
fs::path installedDir() {
    // The variable wins when it is set. Otherwise the folder two levels above the running program
    // is used, so /x/bin/tour gives /x. If the link cannot be read, the path is empty and the
    // constructor looks for an assets folder relative to the working directory.
    if (const char* env = std::getenv("ORLENDIA_INSTALLED")) return env;
    std::error_code ec;
    return fs::read_symlink("/proc/self/exe", ec).parent_path().parent_path();
}

// The announcement from the installed copy: the tour has no update host.
struct LocalAnnouncement final : Xmlgeter {
    LocalAnnouncement(Done d, Failed f) : Xmlgeter("", std::move(d), std::move(f)) {
        // The base already holds both callbacks here, so the load can report to them from its
        // start.
        startLoad("assets/xml/gonggao.xml");
    }
};
}  // namespace

// Members are destroyed in reverse order. The calendar is declared before prefs, which is built
// with it, and so outlives it.
struct KitStage::Parts {
    FixedCalendar calendar{1'767'225'600};
    SocketData model;
    StandInRoot root;
    std::unique_ptr<RoleDataer> prefs;
    std::unique_ptr<InitAssetsManager> loader;
};

KitStage::KitStage(Context& ctx) : parts_(std::make_unique<Parts>()), ctx_(ctx) {
    const fs::path installed = installedDir();
    const fs::path assets = installed / "assets";
    // Both checks come before the first GameConst assignment, so a missing bake or font folder
    // leaves those globals untouched.
    if (!fs::exists(assets / "roles/juese.lay"))
        throw DriverError("no baked assets in " + assets.string() + " (build the bake target)");
    if (!fonts::registerFolder(assets / "fonts")) throw DriverError("no fonts in " + (assets / "fonts").string());

    GameConst::installedDir = installed;
    AssetPaths::setInstalled(installed);
    GameConst::isHotUpdate = false;
    GameConst::socketData = parts_->model.handle<SocketData>();
    GameConst::mainwin = Handle<MainWin>(parts_->root.life(), &parts_->root);
    GameConst::languageXml = XmlDocument::load((assets / "xml/languagepack.xml").string());
    parts_->prefs = std::make_unique<RoleDataer>(std::make_shared<MemoryPrefs>(), nullptr, parts_->calendar, [] {});
    GameConst::roledater = parts_->prefs->handle<RoleDataer>();

    AssetLibrary::shared().init(ctx.host.stage().root());
    parts_->loader = std::make_unique<InitAssetsManager>(false, makePackLoads(), [](auto d, auto f) {
        return std::make_unique<LocalAnnouncement>(std::move(d), std::move(f));
    });
    // Pictures decode on worker threads in real time while the host's clock is virtual.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(int(kLoadLimitMs));
    // The loop ends when the assets are loaded, when the loader fails, or after 60 real seconds.
    // The last two cases end in the same error below.
    while (!parts_->loader->initOver() && !parts_->loader->failed() && std::chrono::steady_clock::now() < end) {
        ctx.host.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!parts_->loader->initOver()) throw DriverError("the baked assets did not load");

    LoginSummary s;
    s.userName = "勇敢远行团";
    s.GameCoin = 128400;
    s.usegold = 860;
    s.rolezhanli = 18420;
    s.UserMapID = 14;
    s.MapMax = 14;
    s.VipLv = 3;
    s.RoleId = "401,406,220";
    parts_->model.getRoleDateBack(s);
    parts_->model.setPlayerXunzhang(320);
    parts_->model.setPlayerMucai(45);
    parts_->model.setPlayerStone(12);
    parts_->model.setPlayerFlashStone(2);
}

KitStage::~KitStage() {
    // Nodes go first, while the loader, model and textures they were built on still exist.
    root().removeChildren();
    parts_->loader.reset();
    // These handles are cleared while the objects behind them are still alive, because Parts is
    // freed only after this body. The language pack and installed folder stay set until the next
    // KitStage assigns them again.
    GameConst::mainwin.reset();
    GameConst::socketData.reset();
    GameConst::roledater.reset();
    // Each step has a host of its own: its textures go with it.
    GameConst::roleassetsManager.reset();
    for (auto* m : {&GameConst::packassets, &GameConst::mainpackassets, &GameConst::battlepackassets,
                    &GameConst::battlestartpackassets, &GameConst::zhaomupackassets, &GameConst::schoolpackassets,
                    &GameConst::hechengpackassets})
        m->reset();
}

// This is the root of the host's stage, not the StandInRoot in Parts, which only serves as
// GameConst::mainwin.
Node& KitStage::root() {
    return ctx_.host.stage().root();
}

void KitStage::sharedBackdrop() {
    auto bg = GameConst::roleassetsManager->findTexture("bg_dusk");
    if (!bg) throw DriverError("no backdrop bg_dusk");
    auto& image = root().add<Image>(*bg);
    image.setSize(720, 1280);
}

void KitStage::meadow() {
    auto bg = GameConst::roleassetsManager->findTexture("bg_meadow");
    if (!bg) throw DriverError("no backdrop bg_meadow");
    constexpr double kRim = 12;
    auto& image = root().add<Image>(*bg);
    // With a rim of 12 the picture is 696 by 1256, placed at (12, 12), so the board shows evenly
    // on all four sides.
    image.setSize(720 - 2 * kRim, 1280 - 2 * kRim);
    image.moveTo(kRim, kRim);
}

void KitStage::backdrop() {
    // The kit is laid out on a walnut board, the wood of the game's own frames.
    if (!GameConst::roleassetsManager->findTexture("liaotianbg")) throw DriverError("no backdrop liaotianbg");
    root().add<PartnerBaidi>(720, 1280, "liaotianbg");
}

void KitStage::caption(const std::string& text, double x, double y, double size, std::uint32_t colour) {
    TextFormat f;
    f.size = size;
    f.bold = true;
    f.color = Color::rgb(colour);
    f.align = TextFormat::Align::Center;
    f.wrap = false;
    // The box is 240 wide and starts 120 left of x, so x = 140 gives a box from 20 to 260. y is
    // its top edge, and its height follows the size: 22 gives 33.
    auto& t = root().add<TextField>(240, size * 1.5, text, f);
    t.moveTo(x - 120, y);
    // A dark rim keeps the caption readable on light pictures as on dark ones.
    t.filters = {Filter::glow(Color::rgb(0x3a2418), 3, 3, 4)};
}

}  // namespace tour
