#pragma once
// Where the game finds the stand-ins of the channel and analytics services. Each
// is made on first use over app storage; the channel user ids are random, kept
// as secrets and the same on every run. Tests may replace or drop them.

#include <filesystem>
#include <memory>

namespace orl::sdk {

class Aggregator;
class KesoChannel;
class AnalyticsLog;

class Services {
public:
    // The storage the stand-ins keep their ids and files in; drops those made before.
    static void configure(const std::filesystem::path& storage);
    static Aggregator& aggregator();
    static KesoChannel& keso();
    static AnalyticsLog& analytics();
    // Drops every stand-in (their answers in flight end with them).
    static void reset();

    // The user id kept under name in the secret store of storage; made on first use.
    static std::string userId(const std::filesystem::path& storage, const std::string& name);
};

}  // namespace orl::sdk
