#pragma once
// The two HTTP services beside the game server: the update host, which serves
// the files of one folder under "/vantrel/", and the payment-notice listener,
// which records each payment order once, however often it is delivered.

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <thread>

namespace orl::server {

class Db;

// What one slow or silent client may hold of an HTTP service. A connection waits
// for its request's headers in one shared waiting room, not on a worker; only a
// whole head goes to the bounded pool of workers, and a request must be read
// within the read timeout.
struct HttpLimits {
    std::chrono::milliseconds readTimeout{5000};   // from the connection to the whole request
    std::chrono::milliseconds writeTimeout{5000};  // for each part of the reply to go out
    std::size_t workers = 8;                       // requests served at once
    std::size_t queued = 64;                       // whole requests waiting for a worker
    std::size_t waiting = 1024;                    // connections whose head is still coming
};

class HttpService {
public:
    ~HttpService();
    // port 0 takes a free one
    void start(const std::string& host, int port, const HttpLimits& limits = {});
    void stop();
    int port() const { return port_; }

    class Server;

protected:
    HttpService();
    Server& http() { return *http_; }

private:
    std::unique_ptr<Server> http_;
    std::thread thread_;
    int port_ = 0;
};

class UpdateHost : public HttpService {
public:
    explicit UpdateHost(std::string folder);

private:
    std::string folder_;
};

// The header of a payment notice that carries the payment service's order id.
inline constexpr const char* kOrderIdHeader = "Order-Id";

class PayNotices : public HttpService {
public:
    explicit PayNotices(Db& db);
};

}  // namespace orl::server
