#include "server/web/WebHosts.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "server/core/Db.h"
#include "server/web/GuardedServer.h"

namespace orl::server {

namespace fs = std::filesystem;

namespace {
constexpr std::size_t kMaxNoticeBytes = 64 * 1024;
constexpr std::size_t kMaxOrderIdBytes = 128;

bool isLoopback(const std::string& address) {
    return address == "::1" || address.rfind("127.", 0) == 0 || address.rfind("::ffff:127.", 0) == 0;
}

// The file under root that a request path names, or nothing when the path
// leaves the folder (dot segments, links out of it) or names no regular file.
std::optional<fs::path> resolveInside(const fs::path& root, const std::string& rel) {
    if (rel.empty() || rel.find('\0') != std::string::npos || rel.find('\\') != std::string::npos) return std::nullopt;
    const fs::path p = fs::path(rel).lexically_normal();
    if (p.is_absolute() || p.empty() || *p.begin() == "..") return std::nullopt;
    std::error_code ec;
    const fs::path base = fs::weakly_canonical(root, ec);
    if (ec) return std::nullopt;
    const fs::path full = fs::weakly_canonical(base / p, ec);
    if (ec) return std::nullopt;
    auto [end, it] = std::mismatch(base.begin(), base.end(), full.begin(), full.end());
    if (end != base.end()) return std::nullopt;
    if (!fs::is_regular_file(full, ec)) return std::nullopt;
    return full;
}

std::string contentType(const fs::path& p) {
    const std::string ext = p.extension().string();
    if (ext == ".xml") return "text/xml; charset=utf-8";
    if (ext == ".json") return "application/json";
    if (ext == ".png") return "image/png";
    if (ext == ".jpg") return "image/jpeg";
    return "application/octet-stream";
}
}  // namespace

HttpService::HttpService() : http_(std::make_unique<Server>()) {}

HttpService::~HttpService() {
    stop();
}

void HttpService::start(const std::string& host, int port, const HttpLimits& limits) {
    http_->set_read_timeout(std::chrono::duration_cast<std::chrono::seconds>(limits.readTimeout).count());
    http_->set_write_timeout(std::chrono::duration_cast<std::chrono::seconds>(limits.writeTimeout).count());
    port_ = port == 0 ? http_->bind_to_any_port(host) : (http_->bind_to_port(host, port) ? port : -1);
    if (port_ < 0) throw std::runtime_error("cannot listen on port " + std::to_string(port));
    http_->startWorkers(limits);
    thread_ = std::thread([this] { http_->listen_after_bind(); });
}

void HttpService::stop() {
    if (http_) http_->stop();
    if (thread_.joinable()) thread_.join();
    if (http_) http_->stopWorkers();
}

UpdateHost::UpdateHost(std::string folder) : folder_(std::move(folder)) {
    http().Get(R"(/vantrel/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
        auto file = resolveInside(folder_, req.matches[1].str());
        if (!file) {
            res.status = 404;
            return;
        }
        std::ifstream in(*file, std::ios::binary);
        std::ostringstream body;
        body << in.rdbuf();
        res.set_content(body.str(), contentType(*file));
    });
}

PayNotices::PayNotices(Db& db) {
    http().set_payload_max_length(kMaxNoticeBytes);
    // A notice is a POST to the address's root: the pay info text as the body, the
    // service's own order id in a header. Services deliver again until they see
    // "success", so a known order is acknowledged and recorded no second time.
    http().Post("/", [&db](const httplib::Request& req, httplib::Response& res) {
        // Only a payment service on this machine may report a payment.
        if (!isLoopback(req.remote_addr)) {
            res.status = 403;
            return;
        }
        const std::string order = req.get_header_value(kOrderIdHeader);
        if (order.empty() || order.size() > kMaxOrderIdBytes || req.body.empty()) {
            res.status = 400;
            return;
        }
        const auto now =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        Transaction tx(db);
        if (!db.one("SELECT 1 FROM pay_order WHERE order_id = ?", {order})) {
            db.run("INSERT INTO pay_notice(received_ms, source, body) VALUES (?, ?, ?)",
                   {static_cast<std::int64_t>(now), req.remote_addr, req.body});
            db.run("INSERT INTO pay_order(order_id, notice_id) VALUES (?, ?)", {order, db.lastId()});
        }
        tx.commit();
        res.set_content("success", "text/plain");
    });
}

}  // namespace orl::server
