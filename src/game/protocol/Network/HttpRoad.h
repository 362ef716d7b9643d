#pragma once
// The idle request road: a request fetched over HTTP GET through the shared
// bulk loader, its answer handed to the reply dispatcher on the next frame by
// the per-frame pump. The session engine always writes to its TCP connection, so
// nothing travels this road unless a request is given no host.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Lifetime.h"
#include "protocol/Network/BulkLoader.h"

namespace orl {
class Loop;
}

namespace orl::game {

// The status record of one request.
struct AsyncInfo {
    static constexpr int kNone = 0, kInProgress = 1, kSucceeded = 2, kTimedOut = 3, kFailed = 4;
    static constexpr int kGet = 0, kPost = 1;
    std::string Url;
    int Mode = kGet;
    int Status = kNone;
};

// Where a delivered answer goes: event name, handler tag, net status, body.
using HttpReplyFun = std::function<void(const std::string&, int, int, const std::vector<std::uint8_t>&)>;

class CDataRequest : public Owner {
public:
    static constexpr int kHttpOk = 200, kHttpTimeout = 408;

    explicit CDataRequest(BulkLoader& loader) : loader_(loader) {}
    // Starts a GET of url; its answer waits for the next PeekData.
    void AsyncExecRequest(const std::string& eventName, const std::string& url, int tag);
    // Hands every finished request on, in the order they finished, and forgets them.
    void PeekData(const HttpReplyFun& fun);
    std::size_t running() const { return running_.size(); }

private:
    struct RequestInfo {
        std::string eventName;
        int tag = 0;
        int statusCode = kHttpOk;
        AsyncInfo info;
        std::vector<std::uint8_t> body;
        Subscription done;
    };
    void onCurrentComplete(int id);

    BulkLoader& loader_;
    int nextId_ = 0;
    std::map<int, RequestInfo> running_;
    std::vector<RequestInfo> finished_;
};

// The shared loader of the road, created on first use.
class HttpManager {
public:
    static BulkLoader& httpLoad();
    static constexpr const char* kLoaderName = "httpLoader";
};

// Calls PeekData on every frame, from init until the end of the run or until the
// pumped request is released (the pump then does nothing). A later init replaces
// the earlier one.
class FrameManager {
public:
    static FrameManager& Instance();
    void init(Loop& loop, Handle<CDataRequest> request, HttpReplyFun reply);
    // Ends the pump, when it pumps this request (a later init may have replaced it).
    void stop(const CDataRequest* request);

private:
    Subscription pump_;
    const CDataRequest* pumped_ = nullptr;
};

}  // namespace orl::game
