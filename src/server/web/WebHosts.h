#pragma once
// The two HTTP services beside the game server: the update host, which serves
// the files of one folder under "/vantrel/", and the payment-notice listener,
// which records each payment order once, however often it is delivered.

#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace orl::server {

class Db;

class HttpService {
public:
    ~HttpService();
    void start(const std::string& host, int port);  // port 0 takes a free one
    void stop();
    int port() const { return port_; }

protected:
    HttpService();
    httplib::Server& http() { return *http_; }

private:
    std::unique_ptr<httplib::Server> http_;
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
