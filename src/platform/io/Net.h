#pragma once
// Network clients polled from the loop: a non-blocking TCP client and HTTP
// requests. Connects, data and completions are always delivered on a later
// step, never inside the call that starts them.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Signal.h"

namespace orl {

class TcpClient {
public:
    TcpClient();
    ~TcpClient();
    TcpClient(const TcpClient&) = delete;
    TcpClient& operator=(const TcpClient&) = delete;

    // Starts connecting; a previous connection is closed first. Needs a loop on
    // this thread: the client is pumped by it from then on.
    void connect(const std::string& host, int port);
    // How long a connect may take before it fails (default 10 s).
    void setConnectTimeout(double ms);
    // Queues bytes; partial writes are kept and finished later. False when not connected.
    bool write(const std::vector<std::uint8_t>& bytes);
    // Ends the connection at once; unsent bytes are dropped and no onClose follows.
    void close();
    bool connected() const;

    Signal<>& onConnect() { return connect_; }
    // A connect that failed, or an I/O failure of a connection (then onClose follows).
    Signal<const std::string&>& onError() { return error_; }
    // The connection ended (end of stream or failure): no longer connected.
    Signal<>& onClose() { return close_; }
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
    std::size_t maxBytes = 64u << 20;  // a longer answer fails with an error
};

// Runs one request (http or https only); progress (bytes received, total or 0)
// and the answer arrive on later steps of this thread's loop. The call keeps
// itself going until it ends, whether or not the handle is kept; after
// cancel() neither progress nor done is called.
class HttpCall;
std::shared_ptr<HttpCall> httpRequest(HttpRequest request, std::function<void(const HttpResponse&)> done,
                                      std::function<void(std::size_t, std::size_t)> progress = {});
void cancel(const std::shared_ptr<HttpCall>& call);

// The address of url as a log may show it: a user part, the query and the
// fragment are withheld ("..." marks where), since they can carry a login, a
// token or a request's signature.
std::string addressForLog(std::string_view url);

}  // namespace orl
