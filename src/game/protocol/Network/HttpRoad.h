#pragma once
// The idle request road: a request fetched over HTTP GET through the shared
// bulk loader, its answer handed to the reply dispatcher on the next frame by
// the per-frame pump. The request starter takes this road only for a request
// given no host, and the session engine always gives its server's address, so
// nothing travels it in play.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Lifetime.h"
#include "protocol/Network/BulkLoader.h"

namespace orl {
class Loop;
}

namespace orl::game {

class CHttpClient;

// What one request's answer is written into.
struct CHttpClientResponse {
    std::vector<std::uint8_t> Target;  // the body, as bytes
    int StatusCode = 200;
    std::string RequestUrl;
};

// The status record of one request.
struct AsyncInfo {
    static constexpr int kNone = 0, kInProgress = 1, kSucceeded = 2, kTimedOut = 3, kFailed = 4;
    static constexpr int kGet = 0, kPost = 1;
    CHttpClient* Sender = nullptr;
    CHttpClientResponse* Response = nullptr;
    std::string Url;
    int Mode = kGet;
    int Status = kNone;
    // Forgets sender and response and sets status and mode to none; the address stays.
    void Reset();
};

// Told when a request has finished.
class INetStatusNotify {
public:
    virtual ~INetStatusNotify() = default;
    virtual void OnNotify(const AsyncInfo& info) = 0;
};

// The session of one request: nothing is shared between requests.
struct CHttpSession {};

// The client of one request: a GET through the shared loader, its answer
// written into the response it was given, then its listener told.
class CHttpClient : public Owner {
public:
    static constexpr int kHttpOk = 200, kHttpTimeout = 408;

    CHttpClient(BulkLoader& loader, CHttpSession& session) : loader_(loader), session_(session) {}
    // Offered headers are not kept: every request goes without them.
    void AddHeader(const std::string& name, const std::string& value);
    void SetNetStautsNotify(INetStatusNotify* notify) { notify_ = notify; }
    // What the log calls this request when it fails.
    void setLogName(std::string name) { logName_ = std::move(name); }
    // Starts a GET of url; a network error is only logged and the request never finishes.
    void AsyncHttpGet(const std::string& url, CHttpClientResponse& response);
    const AsyncInfo& info() const { return info_; }
    const HttpRequest& urlRequest() const { return request_; }
    CHttpSession& session() const { return session_; }

private:
    void onCurrentComplete(BulkLoader::Item& item);

    BulkLoader& loader_;
    CHttpSession& session_;
    AsyncInfo info_;
    HttpRequest request_;
    INetStatusNotify* notify_ = nullptr;
    std::string logName_;
};

// Where a delivered answer goes: event name, handler tag, net status, body.
using HttpReplyFun = std::function<void(const std::string&, int, int, const std::vector<std::uint8_t>&)>;

class CDataRequest : public Owner, public INetStatusNotify {
public:
    explicit CDataRequest(BulkLoader& loader) : loader_(loader) {}
    ~CDataRequest() override;
    // Starts a GET of url; its answer waits for the next PeekData.
    void AsyncExecRequest(const std::string& eventName, const std::string& url, int tag);
    // A client's request has finished: it moves to the finished list (once).
    void OnNotify(const AsyncInfo& info) override;
    // Hands every finished request on, in the order they finished, and forgets them.
    void PeekData(const HttpReplyFun& fun);
    std::size_t running() const { return m_pMapRequestInfos.size(); }

    // The road of the game root, which a request given no host takes; null
    // before the root has made it and after it has gone.
    static CDataRequest* Instance();
    static void setInstance(Handle<CDataRequest> road);

private:
    struct RequestInfo {
        std::string EventName;
        int HandlerTag = 0;
        std::string Url;
        int Status = AsyncInfo::kNone;
        std::unique_ptr<CHttpSession> HttpSession;
        std::unique_ptr<CHttpClient> HttpClient;
        std::unique_ptr<CHttpClientResponse> HttpResponse;
    };

    BulkLoader& loader_;
    std::map<const CHttpClient*, RequestInfo> m_pMapRequestInfos;
    std::vector<RequestInfo> m_RequestInfos;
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
