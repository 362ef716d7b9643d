/*
 * Runs each HTTP request as a record of client, response and tag, held under the client's address
 * while it is under way. The client loads through its loader, keyed by url, and on completion
 * fills the response and notifies the road, which moves the record to the finished list. The frame
 * pump empties that list through PeekData(), so replies reach the handler from the frame step and
 * not from inside the network callback. A network error leaves the record waiting in the map.
 */
#include "protocol/Network/HttpRoad.h"

#include "platform/core/Log.h"
#include "platform/core/Loop.h"

namespace orl::game {

namespace {
Handle<CDataRequest>& registeredRoad() {
    static Handle<CDataRequest> road;
    return road;
}
}  // namespace

void AsyncInfo::Reset() {
    Sender = nullptr;
    Response = nullptr;
    Mode = kGet;
    Status = kNone;
}

void CHttpClient::AddHeader(const std::string& name, const std::string& value) {
    (void)name;
    (void)value;
}

void CHttpClient::AsyncHttpGet(const std::string& url, CHttpClientResponse& response) {
    info_.Reset();
    info_.Url = url;
    info_.Response = &response;
    info_.Sender = this;
    info_.Mode = AsyncInfo::kGet;
    info_.Status = AsyncInfo::kInProgress;
    request_ = HttpRequest{};
    request_.url = url;
    request_.method = "GET";
    // An address is still held after a network error, since its content was not taken; the same
    // item is then loaded again.
    if (loader_.has(url)) {
        loader_.reload(url);
    } else {
        loader_.add(url, request_);
        loader_.start();
    }
    BulkLoader::Item* item = loader_.get(url);
    if (!item) return;
    // Raised by the item itself, which lives while it raises.
    listen(item->complete, [this, item] { onCurrentComplete(*item); });
    // A network error is only logged: the request never finishes. The address
    // carries the signed request, so the log shows it without its query.
    listen(item->ioError, [name = logName_, address = addressForLog(url)](const std::string& why) {
        log::debug("http {} {}: {}", name, address, why);
    });
}

void CHttpClient::onCurrentComplete(BulkLoader::Item& item) {
    // A client whose request is already finished ignores a further completion.
    if (info_.Status != AsyncInfo::kInProgress) return;
    const int status = item.httpStatus;
    const std::string url = item.url;
    // The item goes with its content: a later request for the url adds it anew.
    std::vector<std::uint8_t> body = loader_.takeContent(info_.Url);
    CHttpClientResponse* response = info_.Response;
    info_.Status = status == kHttpOk        ? AsyncInfo::kSucceeded
                   : status == kHttpTimeout ? AsyncInfo::kTimedOut
                                            : AsyncInfo::kFailed;
    if (response) {
        response->StatusCode = status;
        response->RequestUrl = url;
        response->Target = std::move(body);
    }
    // The response has to be filled by now, because OnNotify() puts the record among the finished
    // ones.
    if (notify_) notify_->OnNotify(info_);
}

CDataRequest::~CDataRequest() {
    // The clients go before the records they point into.
    m_pMapRequestInfos.clear();
    m_RequestInfos.clear();
}

void CDataRequest::AsyncExecRequest(const std::string& eventName, const std::string& url, int tag) {
    RequestInfo r;
    r.HttpSession = std::make_unique<CHttpSession>();
    r.HttpClient = std::make_unique<CHttpClient>(loader_, *r.HttpSession);
    r.HttpClient->AddHeader("Connection", "Keep-Alive");
    r.HttpClient->setLogName(eventName);
    r.EventName = eventName;
    r.HandlerTag = tag;
    r.HttpResponse = std::make_unique<CHttpClientResponse>();
    r.Url = url;
    // The references outlast the move below: it moves the owning pointers, while client and
    // response stay where they are.
    CHttpClient& client = *r.HttpClient;
    CHttpClientResponse& response = *r.HttpResponse;
    client.SetNetStautsNotify(this);
    // Stored before the request starts, since OnNotify() drops a client it cannot find.
    m_pMapRequestInfos.emplace(&client, std::move(r));
    client.AsyncHttpGet(url, response);
}

void CDataRequest::OnNotify(const AsyncInfo& info) {
    auto it = m_pMapRequestInfos.find(info.Sender);
    if (it == m_pMapRequestInfos.end()) return;
    it->second.Status = info.Status;
    // Moved, not destroyed: the client that raised this is still running and belongs to the
    // record.
    m_RequestInfos.push_back(std::move(it->second));
    m_pMapRequestInfos.erase(it);
}

void CDataRequest::PeekData(const HttpReplyFun& fun) {
    // The list is taken over first, so that a handler may start requests or call back in here
    // without disturbing the loop.
    auto done = std::move(m_RequestInfos);
    m_RequestInfos.clear();
    for (const RequestInfo& r : done) {
        // A success passes its record's status (2), anything else its HTTP status.
        const int code = r.HttpResponse->StatusCode;
        const int net = code == CHttpClient::kHttpOk ? r.Status : code;
        if (fun) fun(r.EventName, r.HandlerTag, net, r.HttpResponse->Target);
    }
}

CDataRequest* CDataRequest::Instance() {
    return registeredRoad().get();
}

void CDataRequest::setInstance(Handle<CDataRequest> road) {
    registeredRoad() = std::move(road);
}

BulkLoader& HttpManager::httpLoad() {
    static BulkLoader loader(kLoaderName);
    return loader;
}

FrameManager& FrameManager::Instance() {
    static FrameManager manager;
    return manager;
}

void FrameManager::init(Loop& loop, Handle<CDataRequest> request, HttpReplyFun reply) {
    // Read before the handle is moved into the pump; stop() only compares it.
    pumped_ = request.get();
    pump_ = loop.enterFrame().connect([request = std::move(request), reply = std::move(reply)] {
        if (CDataRequest* road = request.get()) road->PeekData(reply);
    });
}

void FrameManager::stop(const CDataRequest* request) {
    // A road that was replaced must not end the pump of its successor.
    if (request != pumped_) return;
    pump_.reset();
    pumped_ = nullptr;
}

}  // namespace orl::game
