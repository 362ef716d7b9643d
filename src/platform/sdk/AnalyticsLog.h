#pragma once
// The local stand-in for the game-analytics SDK: every report becomes one JSON
// line in a file of app storage, and nothing leaves the machine. The file is
// bounded: past its limit it is moved aside (replacing the older one), so the
// two together never hold much more than twice the limit.

#include <cstddef>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace orl::sdk {

class AnalyticsLog {
public:
    static constexpr std::size_t kDefaultMaxBytes = 512u << 10;
    static constexpr std::size_t kMaxEntries = 10;
    using Entries = std::vector<std::pair<std::string, std::string>>;

    // An empty folder keeps nothing.
    explicit AnalyticsLog(std::filesystem::path folder, std::size_t maxBytes = kDefaultMaxBytes);

    void start(const std::string& appKey, const std::string& channel);
    void pause();
    void setAccount(const std::string& accountId);
    void setAccountType(int type);
    void setAccountName(const std::string& name);
    void setAccountLevel(int level);
    void setAccountServer(const std::string& server);
    void chargeRequest(const std::string& orderId, const std::string& itemId, double amount,
                       const std::string& currency, double virtualAmount, const std::string& payType);
    void chargeSuccess(const std::string& orderId);
    void reward(double amount, const std::string& reason);
    void purchase(const std::string& item, int count, double price);
    void use(const std::string& item, int count);
    void missionBegin(const std::string& mission);
    void missionCompleted(const std::string& mission);
    void missionFailed(const std::string& mission, const std::string& cause);
    // A custom event; entries past the tenth are dropped, as the SDK drops them.
    void event(const std::string& id, const Entries& entries);

    // The file being written, and the one moved aside.
    std::filesystem::path file() const { return folder_ / "events.jsonl"; }
    std::filesystem::path olderFile() const { return folder_ / "events.1.jsonl"; }

private:
    void write(const std::string& kind, const Entries& fields);

    std::filesystem::path folder_;
    std::size_t maxBytes_;
};

}  // namespace orl::sdk
