#include "Tour.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/host/Host.h"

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

void Context::shot(const std::string& name) {
    const auto file = out / (name + ".png");
    if (!driver.picture(file)) throw orl::DriverError(fmt::format("could not write {}", file.string()));
    shots->push_back(name);
    orl::log::info("tour: {}", file.filename().string());
}

}  // namespace tour
