#include "protocol/Network/HttpRoad.h"

#include "platform/core/Log.h"
#include "platform/core/Loop.h"

namespace orl::game {

void CDataRequest::AsyncExecRequest(const std::string& eventName, const std::string& url, int tag) {
    const int id = nextId_++;
    RequestInfo& r = running_[id];
    r.eventName = eventName;
    r.tag = tag;
    r.info.Url = url;
    r.info.Mode = AsyncInfo::kGet;
    r.info.Status = AsyncInfo::kInProgress;
    if (loader_.has(url)) {
        loader_.reload(url);
    } else {
        HttpRequest get;
        get.url = url;
        get.headers["Connection"] = "Keep-Alive";
        loader_.add(url, std::move(get));
        loader_.start();
    }
    BulkLoader::Item* item = loader_.get(url);
    if (!item) return;
    r.done = item->complete.connect(whileAlive([this, id] { onCurrentComplete(id); }));
    // A network error is only logged: the request never finishes. The address
    // carries the signed request, so the log shows it without its query.
    listen(item->ioError, [eventName, address = addressForLog(url)](const std::string& why) {
        log::debug("http {} {}: {}", eventName, address, why);
    });
}

void CDataRequest::onCurrentComplete(int id) {
    auto it = running_.find(id);
    if (it == running_.end()) return;
    RequestInfo r = std::move(it->second);
    running_.erase(it);
    if (BulkLoader::Item* item = loader_.get(r.info.Url)) r.statusCode = item->httpStatus;
    r.body = loader_.takeContent(r.info.Url);  // a later request for the url adds it anew
    r.info.Status = r.statusCode == kHttpOk        ? AsyncInfo::kSucceeded
                    : r.statusCode == kHttpTimeout ? AsyncInfo::kTimedOut
                                                   : AsyncInfo::kFailed;
    r.done = {};
    finished_.push_back(std::move(r));
}

void CDataRequest::PeekData(const HttpReplyFun& fun) {
    auto done = std::move(finished_);
    finished_.clear();
    for (const RequestInfo& r : done) {
        // A success passes its record's status (2), anything else its HTTP status.
        const int net = r.statusCode == kHttpOk ? r.info.Status : r.statusCode;
        if (fun) fun(r.eventName, r.tag, net, r.body);
    }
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
    pumped_ = request.get();
    pump_ = loop.enterFrame().connect([request = std::move(request), reply = std::move(reply)] {
        if (CDataRequest* road = request.get()) road->PeekData(reply);
    });
}

void FrameManager::stop(const CDataRequest* request) {
    if (request != pumped_) return;
    pump_.reset();
    pumped_ = nullptr;
}

}  // namespace orl::game
