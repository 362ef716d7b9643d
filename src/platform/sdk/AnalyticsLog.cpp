#include "platform/sdk/AnalyticsLog.h"

#include <chrono>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/io/Files.h"
#include "platform/io/Xml.h"

namespace orl::sdk {

namespace fs = std::filesystem;

namespace {
std::string number(double v) {
    return Json(v).dump();
}
}  // namespace

AnalyticsLog::AnalyticsLog(fs::path folder, std::size_t maxBytes) : folder_(std::move(folder)), maxBytes_(maxBytes) {}

void AnalyticsLog::write(const std::string& kind, const Entries& fields) {
    if (folder_.empty()) return;  // no app storage: the reports go nowhere
    Json line = Json::object();
    line["at"] =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    line["kind"] = kind;
    Json values = Json::array();
    for (const auto& [key, value] : fields) values.push_back({key, value});
    line["values"] = std::move(values);
    const std::string text = line.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";

    if (!files::ensureDir(folder_)) return;
    std::error_code ec;
    const auto size = fs::file_size(file(), ec);
    if (!ec && size + text.size() > maxBytes_) fs::rename(file(), olderFile(), ec);
    std::ofstream out(file(), std::ios::app | std::ios::binary);
    if (!out) {
        log::problemOnce("analytics-file", "analytics stand-in: cannot write " + file().string());
        return;
    }
    fs::permissions(file(), fs::perms::owner_read | fs::perms::owner_write, ec);
    out << text;
}

void AnalyticsLog::start(const std::string& appKey, const std::string& channel) {
    write("start", {{"appKey", appKey}, {"channel", channel}});
}
void AnalyticsLog::pause() {
    write("pause", {});
}
void AnalyticsLog::setAccount(const std::string& accountId) {
    write("account", {{"id", accountId}});
}
void AnalyticsLog::setAccountType(int type) {
    write("accountType", {{"type", std::to_string(type)}});
}
void AnalyticsLog::setAccountName(const std::string& name) {
    write("accountName", {{"name", name}});
}
void AnalyticsLog::setAccountLevel(int level) {
    write("accountLevel", {{"level", std::to_string(level)}});
}
void AnalyticsLog::setAccountServer(const std::string& server) {
    write("accountServer", {{"server", server}});
}
void AnalyticsLog::chargeRequest(const std::string& orderId, const std::string& itemId, double amount,
                                 const std::string& currency, double virtualAmount, const std::string& payType) {
    write("chargeRequest", {{"orderId", orderId},
                            {"itemId", itemId},
                            {"amount", number(amount)},
                            {"currency", currency},
                            {"virtualAmount", number(virtualAmount)},
                            {"payType", payType}});
}
void AnalyticsLog::chargeSuccess(const std::string& orderId) {
    write("chargeSuccess", {{"orderId", orderId}});
}
void AnalyticsLog::reward(double amount, const std::string& reason) {
    write("reward", {{"amount", number(amount)}, {"reason", reason}});
}
void AnalyticsLog::purchase(const std::string& item, int count, double price) {
    write("purchase", {{"item", item}, {"count", std::to_string(count)}, {"price", number(price)}});
}
void AnalyticsLog::use(const std::string& item, int count) {
    write("use", {{"item", item}, {"count", std::to_string(count)}});
}
void AnalyticsLog::missionBegin(const std::string& mission) {
    write("missionBegin", {{"mission", mission}});
}
void AnalyticsLog::missionCompleted(const std::string& mission) {
    write("missionCompleted", {{"mission", mission}});
}
void AnalyticsLog::missionFailed(const std::string& mission, const std::string& cause) {
    write("missionFailed", {{"mission", mission}, {"cause", cause}});
}
void AnalyticsLog::event(const std::string& id, const Entries& entries) {
    Entries fields{{"event", id}};
    for (std::size_t i = 0; i < entries.size() && i < kMaxEntries; ++i) fields.push_back(entries[i]);
    write("event", fields);
}

}  // namespace orl::sdk
