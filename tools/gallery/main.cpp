// orlendia-gallery ASSETS: a scrolling view of the baked art in a real window,
// until the game exists. --picture FILE draws it once (after the clips have
// played a while) and quits, for looking at it without a person at the window.

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "Gallery.h"
#include "platform/core/CommandLine.h"
#include "platform/core/Log.h"
#include "platform/display/Fonts.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/Host.h"
#include "platform/io/Compression.h"
#include "platform/packs/AssetLibrary.h"
#include "platform/packs/PackManager.h"
#include "platform/packs/TextureManager.h"

namespace fs = std::filesystem;

namespace {

constexpr double kClipsPerSecond = 24;
constexpr double kPictureAfterMs = 700;
constexpr double kLoadLimitMs = 60'000;

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Shows the baked art: heroes by tier, creatures, panels, buttons and icons."};
    std::string assets, picture;
    double scroll = 0;
    bool headless = false;
    app.add_option("ASSETS", assets, "the baked assets folder")->required()->check(CLI::ExistingDirectory);
    app.add_option("--picture", picture, "draw the gallery into this PNG and quit");
    app.add_option("--scroll", scroll, "start scrolled down this far");
    app.add_flag("--headless", headless, "no window (with --picture)");
    if (auto code = orl::parseCommandLine(app, argc, argv, "orlendia-gallery")) return *code;

    std::string error;
    std::unique_ptr<orl::Host> host;
    // A borrowed view of the object that host owns, taken before the move. It gives access to the
    // calls that HeadlessHost adds, and being non-null it later selects the headless path.
    orl::HeadlessHost* offscreen = nullptr;
    if (headless) {
        auto h = orl::makeHeadlessHost();
        offscreen = h.get();
        host = std::move(h);
    } else {
        host = orl::makeWindowHost("Orlendia gallery", error);
        if (!host) {
            fmt::print(stderr, "orlendia-gallery: no window ({}); try --headless --picture FILE\n", error);
            return 1;
        }
    }
    fs::path root = assets;
    orl::fonts::setPixelScale(host->pixelScale());
    if (!orl::fonts::registerFolder(root / "fonts")) {
        fmt::print(stderr, "orlendia-gallery: no fonts in {}\n", (root / "fonts").string());
        return 1;
    }
    orl::AssetLibrary::shared().init(host->stage().root());
    orl::TextureManager textures;
    orl::PackManager packs;
    textures.enqueue(root / "allrole");
    textures.enqueue(root / "bgs");
    packs.enqueue("juese", {root / "roles"}, kClipsPerSecond);
    // The effect packs, each in a manager of its own as the game keeps them.
    struct EffectPack {
        const char* name;
        const char* folder;
    };
    const EffectPack kEffectPacks[] = {
        {"walkinghit", "roles/main"}, {"battlestart", "roles/battle"}, {"battlestarted", "roles/battlestarted"},
        {"zhaomu", "roles/zhaomu"},   {"school", "roles/school"},      {"hecheng", "roles/hecheng"}};
    // The managers are held by pointer so that their addresses stay the same when this vector
    // grows; the Effects entries below keep those addresses.
    std::vector<std::unique_ptr<orl::PackManager>> effectManagers;
    std::vector<orl::Gallery::Effects> effects;
    int effectsIn = 0;
    bool texturesIn = false, packsIn = false, failed = false;
    // Shared by the layout check below and the three kinds of load queue. Besides printing, it
    // sets the flag that ends the headless wait and turns its exit code into 1.
    auto report = [&](const std::string& what) {
        fmt::print(stderr, "orlendia-gallery: {}\n", what);
        failed = true;
    };
    // Each layout is read here just to learn the names of its clips, which the gallery needs for
    // its list. The manager still loads the pack through its own queue.
    for (const auto& e : kEffectPacks) {
        fs::path lay = root / e.folder / (std::string(e.name) + ".lay");
        std::ifstream in(lay, std::ios::binary);
        // A file that cannot be opened simply yields an empty string, and the check on doc deals
        // with the result.
        std::string packed((std::istreambuf_iterator<char>(in)), {});
        auto text = orl::compression::inflate(packed, orl::PackManager::kMaxLayoutBytes);
        // With exceptions turned off, bad JSON gives a discarded value instead of throwing. That
        // value, and the null used when inflating fails, are both not objects, so one test below
        // covers them.
        auto doc = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
        if (!doc.is_object() || !doc["mc"].is_object()) {
            report("no effect pack " + lay.string());
            // A skipped pack adds nothing to effects, so build() does not wait for it.
            continue;
        }
        auto& manager = *effectManagers.emplace_back(std::make_unique<orl::PackManager>());
        orl::Gallery::Effects shown{&manager, {}};
        for (auto& [name, clip] : doc["mc"].items()) shown.clips.push_back(name);
        effects.push_back(std::move(shown));
        manager.enqueue(e.name, {root / e.folder}, kClipsPerSecond);
    }
    orl::Handle<orl::Gallery> gallery;
    // Called as each queue finishes, in whatever order that happens. Calls before the last one
    // return early, and once the gallery exists its handle stops a second from being added.
    auto build = [&] {
        if (!texturesIn || !packsIn || effectsIn < int(effects.size()) || gallery) return;
        auto& g = host->stage().root().add<orl::Gallery>(*host, textures, packs, effects);
        // Only after construction, because rebuild() resets the offset to 0 and the clamp needs
        // the finished list height.
        g.scrollTo(scroll);
        gallery = g.handle<orl::Gallery>();
        fmt::print("gallery: {} units\n", g.shownUnits().size());
    };
    textures.loadQueue(
        [&](double ratio) {
            // The comma joins both steps under the if: the flag is set first, so that build()
            // already sees it.
            if (ratio >= 1) texturesIn = true, build();
        },
        report);
    packs.loadQueue(
        [&](double ratio) {
            if (ratio >= 1) packsIn = true, build();
        },
        report);
    // Started after the loop above has filled effects, so build() compares effectsIn with the
    // final number of packs even if a callback comes at once.
    for (auto& manager : effectManagers) {
        manager->loadQueue(
            [&](double ratio) {
                if (ratio >= 1) ++effectsIn, build();
            },
            report);
    }

    if (offscreen) {
        // Pictures decode on a worker thread in real time, while this clock is virtual.
        auto start = std::chrono::steady_clock::now();
        while (!(texturesIn && packsIn && effectsIn == int(effects.size())) && !failed &&
               std::chrono::steady_clock::now() - start < std::chrono::milliseconds(int(kLoadLimitMs))) {
            // Each step moves the virtual clock and handles what has arrived; the short real sleep
            // gives the decoding thread time to work.
            offscreen->step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        if (!(texturesIn && packsIn)) {
            fmt::print(stderr, "orlendia-gallery: the assets did not load\n");
            return 1;
        }
        // Runs on the virtual clock, so the clips move on from their first frames without a real
        // wait of 700 ms.
        offscreen->runFor(kPictureAfterMs);
        // With no --picture the headless run only tests that the assets load, and counts as drawn.
        bool ok = picture.empty() || offscreen->picture(picture);
        if (!ok) fmt::print(stderr, "orlendia-gallery: could not draw {}: {}\n", picture, offscreen->glError());
        return ok && !failed ? 0 : 1;
    }
    if (!picture.empty()) {
        // A plain reference to capture, so the callback does not depend on the unique_ptr
        // variable. Capturing picture by reference works because main stays in runWindow() while
        // the callback can fire.
        auto& h = *host;
        orl::Node& stageRoot = h.stage().root();
        // The 2200 ms count from here, where loading has only been started, so the extra 1500
        // leave time for it before the clips play.
        stageRoot.after(kPictureAfterMs + 1500, [&h, &picture] {
            if (!h.picture(picture)) fmt::print(stderr, "orlendia-gallery: could not draw {}\n", picture);
            h.quit();
        });
    }
    return orl::runWindow(*host);
}
