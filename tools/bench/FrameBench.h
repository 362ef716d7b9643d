#pragma once
// What the screen benchmarks share: one screen on the headless host over the
// kit's stage, and the timing of its frames with the counters they report.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Tour.h"
#include "platform/host/Driver.h"
#include "platform/host/HeadlessHost.h"
#include "steps/KitStage.h"

namespace bench {

// One screen on the headless host: the kit's stage (everything start-up loads).
struct Scene {
    std::unique_ptr<orl::HeadlessHost> host = orl::makeHeadlessHost();
    orl::Driver driver{*host};
    std::vector<std::string> shots;
    tour::Context ctx{*host, driver, std::filesystem::temp_directory_path(), &shots, nullptr};
    tour::KitStage stage{ctx};
};

// Heap allocations of the whole process so far.
std::uint64_t allocationsSoFar();

// Times frames of whatever the scene shows; warm-up frames first, so that the
// pictures are uploaded and the texts laid out. input, when given, runs at the
// start of each timed frame with the frame's number (touches, say).
void frames(benchmark::State& state, Scene& scene, int warmFrames, const std::function<void(int)>& input = {});

}  // namespace bench
