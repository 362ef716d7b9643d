#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <mutex>

#include "platform/core/Log.h"
#include "platform/core/Loop.h"
#include "platform/io/Net.h"

namespace orl {

// One request on its own curl multi handle, pumped once per step by a task it
// posts again each time; the task holds the call, so it runs to its end even
// when nobody keeps the handle, and ends with the loop if the loop goes first.
class HttpCall : public std::enable_shared_from_this<HttpCall> {
public:
    HttpCall(HttpRequest request, std::function<void(const HttpResponse&)> done,
             std::function<void(std::size_t, std::size_t)> progress)
        : request_(std::move(request)), done_(std::move(done)), progress_(std::move(progress)) {}

    ~HttpCall() { release(); }

    void start() {
        static std::once_flag once;
        std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        multi_ = curl_multi_init();
        easy_ = curl_easy_init();
        if (!multi_ || !easy_) {
            startError_ = "cannot start an HTTP request";
            return schedule();
        }
        errorText_[0] = '\0';
        curl_easy_setopt(easy_, CURLOPT_URL, request_.url.c_str());
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorText_);
        curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(request_.timeoutMs));
        curl_easy_setopt(easy_, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request_.maxBytes));
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &HttpCall::onBytes);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
        if (request_.method == "POST") {
            curl_easy_setopt(easy_, CURLOPT_POST, 1L);
            curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
            curl_easy_setopt(easy_, CURLOPT_COPYPOSTFIELDS, request_.body.c_str());
        } else if (request_.method != "GET") {
            curl_easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, request_.method.c_str());
            if (!request_.body.empty()) {
                curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
                curl_easy_setopt(easy_, CURLOPT_COPYPOSTFIELDS, request_.body.c_str());
            }
        }
        for (const auto& [name, value] : request_.headers)
            headers_ = curl_slist_append(headers_, fmt::format("{}: {}", name, value).c_str());
        if (headers_) curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
        curl_multi_add_handle(multi_, easy_);
        schedule();
    }

    void cancel() {
        cancelled_ = true;
        release();
    }

private:
    static std::size_t onBytes(char* data, std::size_t size, std::size_t count, void* self) {
        auto& call = *static_cast<HttpCall*>(self);
        const std::size_t n = size * count;
        if (call.body_.size() + n > call.request_.maxBytes) {
            call.tooBig_ = true;
            return 0;  // makes curl stop with a write error
        }
        call.body_.append(data, n);
        return n;
    }

    void schedule() {
        Loop::current().post([self = shared_from_this()] { self->pump(); });
    }

    void pump() {
        if (cancelled_ || finished_) return;
        if (!startError_.empty()) return finishWith(0, startError_);
        int running = 0;
        curl_multi_perform(multi_, &running);
        reportProgress();
        if (cancelled_) return;  // the progress receiver cancelled
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            const CURLcode code = msg->data.result;
            long status = 0;
            curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
            if (code == CURLE_OK) {
                finishWith(static_cast<int>(status),
                           status >= 200 && status < 300 ? std::string() : fmt::format("HTTP {}", status));
            } else if (tooBig_ || code == CURLE_FILESIZE_EXCEEDED) {
                finishWith(0, fmt::format("answer larger than {} bytes", request_.maxBytes));
            } else {
                finishWith(0, errorText_[0] ? errorText_ : curl_easy_strerror(code));
            }
            return;
        }
        schedule();
    }

    void reportProgress() {
        if (!progress_ || body_.size() == reported_) return;
        reported_ = body_.size();
        curl_off_t total = -1;
        curl_easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        progress_(reported_, total > 0 ? static_cast<std::size_t>(total) : 0);
    }

    void finishWith(int status, std::string error) {
        finished_ = true;
        HttpResponse response;
        response.status = status;
        response.body = status ? std::move(body_) : std::string();
        if (!error.empty()) {
            response.error = fmt::format("{}: {}", addressForLog(request_.url), error);
            log::info("{}", response.error);
        }
        release();
        if (!done_) return;
        auto done = std::move(done_);
        done(response);
    }

    void release() {
        if (multi_ && easy_) curl_multi_remove_handle(multi_, easy_);
        if (easy_) curl_easy_cleanup(easy_);
        if (multi_) curl_multi_cleanup(multi_);
        if (headers_) curl_slist_free_all(headers_);
        easy_ = nullptr;
        multi_ = nullptr;
        headers_ = nullptr;
    }

    HttpRequest request_;
    std::function<void(const HttpResponse&)> done_;
    std::function<void(std::size_t, std::size_t)> progress_;
    CURLM* multi_ = nullptr;
    CURL* easy_ = nullptr;
    curl_slist* headers_ = nullptr;
    char errorText_[CURL_ERROR_SIZE];
    std::string body_;
    std::string startError_;
    std::size_t reported_ = 0;
    bool tooBig_ = false;
    bool cancelled_ = false;
    bool finished_ = false;
};

std::shared_ptr<HttpCall> httpRequest(HttpRequest request, std::function<void(const HttpResponse&)> done,
                                      std::function<void(std::size_t, std::size_t)> progress) {
    auto call = std::make_shared<HttpCall>(std::move(request), std::move(done), std::move(progress));
    call->start();
    return call;
}

void cancel(const std::shared_ptr<HttpCall>& call) {
    if (call) call->cancel();
}

std::string addressForLog(std::string_view url) {
    const std::size_t cut = url.find_first_of("?#");
    const std::string_view kept = url.substr(0, cut);
    const std::size_t scheme = kept.find("://");
    const std::size_t hostAt = scheme == std::string_view::npos ? 0 : scheme + 3;
    const std::size_t pathAt = std::min(kept.find('/', hostAt), kept.size());
    const std::size_t userEnd = kept.substr(0, pathAt).rfind('@');
    std::string out(kept.substr(0, hostAt));
    if (userEnd != std::string_view::npos && userEnd >= hostAt) {
        out += "...@";
        out += kept.substr(userEnd + 1);
    } else {
        out += kept.substr(hostAt);
    }
    if (cut != std::string_view::npos) {
        out += url[cut];
        out += "...";
    }
    return out;
}

}  // namespace orl
