#include "Tour.h"

#include <fmt/format.h>

#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <thread>

#include "platform/core/Log.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/Host.h"
#include "platform/render/GlRenderer.h"

namespace tour {

namespace {
std::vector<Entry>& registry() {
    static std::vector<Entry> all;
    return all;
}
}  // namespace

Register::Register(std::string name, int rank, Step step) {
    registry().push_back({std::move(name), rank, std::move(step)});
}

const std::vector<Entry>& steps() {
    auto& all = registry();
    std::stable_sort(all.begin(), all.end(), [](const Entry& a, const Entry& b) {
        return a.rank != b.rank ? a.rank < b.rank : a.name < b.name;
    });
    return all;
}

namespace {
// Frames timed for each picture; the median is written.
constexpr int kTimedFrames = 7;

double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Writes "name,wall ms,this thread's CPU ms,draw calls", medians of the frames.
// With the software rasteriser on this thread alone (LP_NUM_THREADS=0) the CPU
// time is the whole frame's work, which a loaded machine does not stretch.
void timeFrames(orl::HeadlessHost& host, const std::string& name, std::FILE* out) {
    std::vector<double> wall, cpu;
    for (int i = 0; i < kTimedFrames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = threadCpuMs();
        if (!host.draw()) return;
        glFinish();
        cpu.push_back(threadCpuMs() - cpuStart);
        wall.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(wall.begin(), wall.end());
    std::sort(cpu.begin(), cpu.end());
    const orl::GlRenderer* r = host.renderer();
    std::fprintf(out, "%s,%.2f,%.2f,%d\n", name.c_str(), wall[wall.size() / 2], cpu[cpu.size() / 2],
                 r ? r->drawCalls() : 0);
    std::fflush(out);
}
// Draws the screen with every quad whole and as usual, and writes how the two
// pictures differ and what was left out or cut.
void checkHidden(orl::HeadlessHost& host, const std::string& name, std::FILE* out) {
    // The renderer is made with the first frame.
    if (!host.renderer() && !host.draw()) return;
    orl::GlRenderer* r = host.renderer();
    int w = 0, h = 0, w2 = 0, h2 = 0;
    if (!r) return;
    r->setSaveFill(false);
    const std::vector<std::uint8_t> whole = host.pixels(w, h);
    r->setSaveFill(true);
    const std::vector<std::uint8_t> usual = host.pixels(w2, h2);
    if (whole.empty() || whole.size() != usual.size()) return;
    long differ = 0;
    int most = 0;
    for (std::size_t i = 0; i < whole.size(); i += 4) {
        int d = 0;
        for (std::size_t k = 0; k < 4; ++k) d = std::max(d, std::abs(int(whole[i + k]) - int(usual[i + k])));
        differ += d > 0;
        most = std::max(most, d);
    }
    const int hidden = r->hiddenQuads(), cut = r->cutQuads();
    // Whole frames of this thread's CPU, the two ways by turns, so that both see the same load.
    std::vector<double> ms[2][2];  // [saved][wall]
    for (int i = 0; i < kTimedFrames; ++i)
        for (bool save : {false, true}) {
            r->setSaveFill(save);
            const auto wallStart = std::chrono::steady_clock::now();
            const double start = threadCpuMs();
            if (!host.draw()) return;
            glFinish();
            ms[save][0].push_back(threadCpuMs() - start);
            ms[save][1].push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count());
        }
    r->setSaveFill(true);
    auto median = [](std::vector<double>& v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    std::fprintf(out, "%s,%ld,%d,%d,%d,%.2f,%.2f,%.2f,%.2f\n", name.c_str(), differ, most, hidden, cut,
                 median(ms[0][0]), median(ms[1][0]), median(ms[0][1]), median(ms[1][1]));
    std::fflush(out);
}
// Frames as a window draws them, until one has every picture it asks for; the
// renderer waits for pictures again afterwards (the tour's pictures are whole).
void timeLatePictures(orl::HeadlessHost& host, const std::string& name, std::FILE* out) {
    orl::GlRenderer* r = host.renderer();
    if (!r) return;
    r->setWaitForPictures(false);
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const auto frame = std::chrono::microseconds(16'667);
    int frames = 0, first = 0;
    double ms = 0;
    for (;;) {
        const auto drawn = Clock::now();
        if (!host.draw()) break;
        glFinish();
        if (++frames == 1) first = r->picturesPending();
        // From the first frame's start to the start of the first whole one.
        ms = std::chrono::duration<double, std::milli>(drawn - start).count();
        if (r->picturesPending() == 0 || ms > 10'000) break;
        std::this_thread::sleep_until(drawn + frame);
    }
    r->setWaitForPictures(true);
    std::fprintf(out, "%s,%.1f,%d,%d\n", name.c_str(), ms, frames, first);
    std::fflush(out);
}
}  // namespace

void Context::shot(const std::string& name) {
    if (latePictures) timeLatePictures(host, name, latePictures);
    if (hiddenCheck) checkHidden(host, name, hiddenCheck);
    if (frameTimes) timeFrames(host, name, frameTimes);
    const auto file = out / (name + ".png");
    if (!driver.picture(file)) throw orl::DriverError(fmt::format("could not write {}", file.string()));
    shots->push_back(name);
    orl::log::info("tour: {}", file.filename().string());
}

}  // namespace tour
