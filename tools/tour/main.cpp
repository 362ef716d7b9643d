// orlendia-tour DIR: plays every screen by touches, headless, and writes a picture
// of each screen and dialog, and a contact sheet.

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <memory>

#include "Tour.h"
#include "frame/MapLending.h"
#include "platform/core/CommandLine.h"
#include "platform/core/LiveCounts.h"
#include "platform/core/Log.h"
#include "platform/host/HeadlessHost.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/Texture.h"
#include "screens/items/ItemsDialogs.h"
#include "screens/partners/PartnerDialogs.h"
#include "screens/services/ServiceDialogs.h"

namespace {
// A line of /proc/self/status in kB (VmRSS: now, VmHWM: the peak); 0 when unknown.
long memoryKb(const char* key) {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return 0;
    char line[256];
    long kb = 0;
    // The key is passed with its colon, so the number follows it directly. strtol skips the blanks
    // and stops at the unit: "VmRSS:   51200 kB" gives 51200.
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, key, std::strlen(key)) == 0) kb = std::strtol(line + std::strlen(key), nullptr, 10);
    std::fclose(f);
    return kb;
}
}  // namespace

// The try covers the whole body, so the handlers at the end also catch what escapes from the
// set-up and the contact sheet. The exit code is 0 when nothing failed, 1 for a failed step, sheet
// or escaped exception, and 2 when the folder or a report file cannot be made.
int main(int argc, char** argv) try {
    CLI::App app{"Plays every screen headless and writes a picture of each."};
    std::string outDir;
    std::string only;
    app.add_option("DIR", outDir, "Folder for the pictures")->required();
    app.add_option("--only", only, "Run only the steps whose name contains this text");
    std::string frameTimes;
    app.add_option("--frame-times", frameTimes,
                   "Time whole frames of each pictured screen: name,wall ms,CPU ms,draw calls lines to this file");
    std::string hiddenCheck;
    app.add_option("--hidden-check", hiddenCheck,
                   "Draw each pictured screen also with every quad whole and write name,pixels that differ,largest "
                   "channel difference,quads left out,quads cut,CPU ms drawn whole,CPU ms as usual,wall ms drawn whole,"
                   "wall ms as usual lines to this file");
    std::string latePictures;
    app.add_option("--late-pictures", latePictures,
                   "Draw each pictured screen first as a window does, leaving out pictures still decoding, until "
                   "a frame has them all; write name,ms until whole,frames,draws left out at first lines to this file");
    std::string memory;
    app.add_option("--memory", memory,
                   "After each step write step,RSS MB,peak MB,texture pixels MB,GPU MB,textures,nodes,timers,"
                   "listeners lines to this file (GPU MB while the step's host lived, the rest after it went)");
    // A value means that the run ends here with that exit code; without one the options are filled
    // and the tour goes on.
    if (auto code = orl::parseCommandLine(app, argc, argv, "orlendia-tour")) return *code;

    std::error_code ec;
    std::filesystem::create_directories(outDir, ec);
    // A folder that already exists is not an error, so a tour can be run again into the same
    // place.
    if (ec) {
        std::fprintf(stderr, "orlendia-tour: cannot make %s: %s\n", outDir.c_str(), ec.message().c_str());
        return 2;
    }

    // The report files are opened before the first step, so a bad path ends the run at once and
    // not after minutes of drawing. A pointer left null means that the option was not given, and
    // Context takes null as "do not measure". fclose is not called for a null pointer.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> times(nullptr, &std::fclose);
    if (!frameTimes.empty()) {
        times.reset(std::fopen(frameTimes.c_str(), "w"));
        if (!times) {
            std::fprintf(stderr, "orlendia-tour: cannot write %s\n", frameTimes.c_str());
            return 2;
        }
    }
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> hiddenLines(nullptr, &std::fclose);
    if (!hiddenCheck.empty()) {
        hiddenLines.reset(std::fopen(hiddenCheck.c_str(), "w"));
        if (!hiddenLines) {
            std::fprintf(stderr, "orlendia-tour: cannot write %s\n", hiddenCheck.c_str());
            return 2;
        }
    }
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> lateLines(nullptr, &std::fclose);
    if (!latePictures.empty()) {
        lateLines.reset(std::fopen(latePictures.c_str(), "w"));
        if (!lateLines) {
            std::fprintf(stderr, "orlendia-tour: cannot write %s\n", latePictures.c_str());
            return 2;
        }
    }
    // Unlike the other three, this file is not handed to the steps: the loop below writes it after
    // each step's host is gone.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> memoryLines(nullptr, &std::fclose);
    if (!memory.empty()) {
        memoryLines.reset(std::fopen(memory.c_str(), "w"));
        if (!memoryLines) {
            std::fprintf(stderr, "orlendia-tour: cannot write %s\n", memory.c_str());
            return 2;
        }
    }
    // The memory of a bare GL context with an empty stage drawn, to compare the end with.
    const long bareKb = [] {
        // The return value is read before the host is destroyed, so the figure includes the live
        // context. It has to be taken here, before dialogs are registered and steps load their
        // tables.
        auto host = orl::makeHeadlessHost();
        host->draw();
        return memoryKb("VmRSS:");
    }();

    // Screens open other features' dialogs through makers; fill them as the game does.
    orl::game::services::registerDialogs();
    orl::game::partners::registerDialogs();
    orl::game::items::registerDialogs();
    orl::game::MapLending::lendMapToBattles();

    int failed = 0;
    int ran = 0;
    std::vector<std::string> shots;
    for (const auto& entry : tour::steps()) {
        // A plain substring test: "Battle-result" runs the win, loss and story steps, and an empty
        // text runs every step.
        if (!only.empty() && entry.name.find(only) == std::string::npos) continue;
        // Declared outside the block because the renderer goes with the host, while the line that
        // reports this number is written afterwards.
        double gpuMb = 0;
        {
            // Each step gets its own host and stage, so what one leaves on the screen does not
            // reach the next. Static game state does carry over, so a step must set what it
            // depends on.
            auto host = orl::makeHeadlessHost();
            orl::Driver driver(*host);
            // The renderer is made by the first frame, before the step asks for any picture.
            if (lateLines) host->draw();
            // All steps add to the same list of shots, so pictures taken before a step failed
            // still reach the contact sheet.
            tour::Context ctx{*host, driver, outDir, &shots, times.get(), hiddenLines.get(), lateLines.get()};
            ++ran;
            // A failed step is counted and the tour goes on with the next. Only std::exception is
            // caught here; anything else thrown ends the whole run through the last handler.
            try {
                entry.step(ctx);
            } catch (const std::exception& e) {
                ++failed;
                std::fprintf(stderr, "orlendia-tour: step %s failed: %s\n", entry.name.c_str(), e.what());
            }
            // Must be read while the host lives. A step that failed before drawing may have no
            // renderer, and the number stays 0.
            if (const orl::GlRenderer* renderer = host->renderer())
                gpuMb = static_cast<double>(renderer->gpuBytes()) / (1 << 20);
        }
        // What outlives the step's host: the registry's managers, and any leak.
        if (memoryLines) {
            const orl::LiveCounts live = orl::LiveCounts::now();
            // The peak belongs to the whole process and does not fall between steps, so a step
            // shows in it only by exceeding the ones before. The kB figures are divided as
            // integers: 51712 kB is written as 50.
            std::fprintf(memoryLines.get(), "%s,%ld,%ld,%.1f,%.1f,%lld,%lld,%lld,%lld\n", entry.name.c_str(),
                         memoryKb("VmRSS:") / 1024, memoryKb("VmHWM:") / 1024,
                         static_cast<double>(orl::Texture::heldPixelBytes()) / (1 << 20), gpuMb,
                         static_cast<long long>(live.textures), static_cast<long long>(live.nodes),
                         static_cast<long long>(live.timers), static_cast<long long>(live.listeners));
            // Flushed after each step, so the lines so far are kept if a later step crashes the
            // process.
            std::fflush(memoryLines.get());
        }
    }
    // Runs after the steps because the sheet is made from their saved files, on a fresh host whose
    // stage it may clear. Without any picture there is no sheet, and that alone is no failure.
    if (!shots.empty()) {
        auto host = orl::makeHeadlessHost();
        if (!tour::writeContactSheet(*host, outDir, shots)) {
            std::fprintf(stderr, "orlendia-tour: could not write the contact sheet\n");
            ++failed;
        }
    }
    std::printf("tour: %d steps (%d failed), %zu pictures in %s\n", ran, failed, shots.size(), outDir.c_str());
    // The end figure is read with no host of this function alive, while the bare one was read with
    // its context still up.
    std::printf("tour: memory %ld MB with a bare GL context, %ld MB at the end, %ld MB at the peak\n", bareKb / 1024,
                memoryKb("VmRSS:") / 1024, memoryKb("VmHWM:") / 1024);
    return failed == 0 ? 0 : 1;
} catch (const std::exception& e) {
    // Whatever escapes the program ends it with its reason, not an abort.
    std::fprintf(stderr, "orlendia-tour: %s\n", e.what());
    return 1;
} catch (...) {
    // What was thrown is not a std::exception, so there is no reason text to print.
    std::fprintf(stderr, "orlendia-tour: stopped by an unknown error\n");
    return 1;
}
