/*
 * One process-wide State holds the storage path and the three service objects, each built by its
 * accessor on first use from the path set at that time. Configure therefore drops the old objects
 * before it sets a new path.
 */
#include "platform/sdk/Services.h"

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/io/Digest.h"
#include "platform/io/Store.h"
#include "platform/sdk/Aggregator.h"
#include "platform/sdk/AnalyticsLog.h"
#include "platform/sdk/KesoChannel.h"

namespace orl::sdk {

namespace fs = std::filesystem;

namespace {

constexpr const char* kSecretService = "orlendia-channels";
constexpr std::size_t kUserIdBytes = 8;

struct State {
    fs::path storage;
    std::unique_ptr<Aggregator> aggregator;
    std::unique_ptr<KesoChannel> keso;
    std::unique_ptr<AnalyticsLog> analytics;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

// A kept id wins unless it is empty; otherwise a new one is made and stored.
std::string Services::userId(const fs::path& storage, const std::string& name) {
    // With no storage configured nothing is kept, rather than written where the process stands.
    auto secrets = storage.empty() ? nullptr : SecretStore::open(storage, kSecretService);
    if (secrets) {
        if (auto kept = secrets->get(name); kept && !kept->empty()) return *kept;
    }
    std::string id;
    // Two digits a byte, zero-padded, so 8 bytes always give 16 characters: byte 10 becomes "0a".
    for (const auto b : digest::randomBytes(kUserIdBytes)) id += fmt::format("{:02x}", b);
    // Failing to keep the id is only a warning: the caller still gets a usable one.
    if (!storage.empty() && (!secrets || !secrets->set(name, id)))
        log::warn("channel stand-in: the user id cannot be kept");
    return id;
}

void Services::configure(const fs::path& storage) {
    reset();
    state().storage = storage;
}

Aggregator& Services::aggregator() {
    State& s = state();
    if (!s.aggregator) s.aggregator = std::make_unique<Aggregator>(userId(s.storage, "aggregator-user"));
    return *s.aggregator;
}

KesoChannel& Services::keso() {
    State& s = state();
    if (!s.keso) s.keso = std::make_unique<KesoChannel>(userId(s.storage, "keso-user"));
    return *s.keso;
}

AnalyticsLog& Services::analytics() {
    State& s = state();
    if (!s.analytics)
        s.analytics = std::make_unique<AnalyticsLog>(s.storage.empty() ? fs::path() : s.storage / "analytics");
    return *s.analytics;
}

// References handed out earlier dangle after this; ask the accessors again. The storage path
// stays.
void Services::reset() {
    State& s = state();
    s.aggregator.reset();
    s.keso.reset();
    s.analytics.reset();
}

}  // namespace orl::sdk
