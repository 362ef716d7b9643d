#pragma once
// Network clients polled from the loop: a non-blocking TCP client and HTTP
// requests. Connects, data and completions are always delivered on a later
// step, never inside the call that starts them.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Signal.h"

namespace orl {

class TcpClient {
public:
    TcpClient();
    ~TcpClient();
    TcpClient(const TcpClient&) = delete;
    TcpClient& operator=(const TcpClient&) = delete;

    // Starts connecting; a previous connection is closed first.
    void connect(const std::string& host, int port);
    // Queues bytes; partial writes are kept and finished later. False when not connected.
    bool write(const std::vector<std::uint8_t>& bytes);
    void close();
    bool connected() const;

    Signal<>& onConnect() { return connect_; }
    Signal<const std::string&>& onError() { return error_; }  // connect or I/O failure
    Signal<>& onClose() { return close_; }                    // end of stream: no longer connected
    Signal<const std::vector<std::uint8_t>&>& onData() { return data_; }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    Signal<> connect_;
    Signal<const std::string&> error_;
    Signal<> close_;
    Signal<const std::vector<std::uint8_t>&> data_;
};

struct HttpResponse {
    int status = 0;  // 0 when the request failed before an answer
    std::string body;
    std::string error;
    bool ok() const { return status >= 200 && status < 300; }
};

struct HttpRequest {
    std::string url;
    std::string method = "GET";
    std::string body;
    std::map<std::string, std::string> headers;
    double timeoutMs = 15000;
    std::size_t maxBytes = 64u << 20;
};

// Runs one request; progress (bytes received, total or 0) and the answer arrive on the loop.
class HttpCall;
std::shared_ptr<HttpCall> httpRequest(HttpRequest request, std::function<void(const HttpResponse&)> done,
                                      std::function<void(std::size_t, std::size_t)> progress = {});
void cancel(const std::shared_ptr<HttpCall>& call);

}  // namespace orl
