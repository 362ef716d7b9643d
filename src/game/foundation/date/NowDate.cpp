/*
 * Answers a request for the date with the calendar's local time once a call to the time service
 * has ended, whether well or badly. getNowDate keeps the callback and starts the call, whose
 * handler runs answer; that reads the clock then, not when the request was made.
 */
#include "foundation/date/NowDate.h"

#include <ctime>

#include "foundation/tools/GameConst.h"
#include "platform/core/Log.h"
#include "platform/io/Net.h"

namespace orl::game {

namespace {
// tm_year counts from 1900, so 124 becomes 2024; the month keeps its count from 0.
constexpr int kFirstYear = 1900;
}

NowDate::NowDate(const Calendar& calendar) : calendar_(calendar) {}

NowDate::~NowDate() {
    if (call_) cancel(call_);
    endLife();
}

DateParts NowDate::localParts(const Calendar& calendar) {
    const auto t = static_cast<std::time_t>(calendar.epochSeconds());
    std::tm local{};
    localtime_r(&t, &local);
    return {local.tm_year + kFirstYear, local.tm_mon, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

void NowDate::getNowDate(std::function<void(const DateParts&)> done) {
    // Its handler would read done_ when it ran, and so call the new callback as well.
    if (call_) cancel(call_);
    call_.reset();
    done_ = std::move(done);
    if (GameConst::timeHost.empty()) {
        log::warn("time service: no host is set; the clock keeps its date");
        return;
    }
    HttpRequest request;
    request.url = "http://" + GameConst::timeHost + kPath;
    request.method = "POST";
    // Whether it answers or fails, the device's own date is what the clock takes.
    call_ = httpRequest(std::move(request), whileAlive([this](const HttpResponse& r) {
                            if (!r.ok()) log::debug("time service: {}", r.error.empty() ? "no answer" : r.error);
                            answer();
                        }));
}

void NowDate::answer() {
    call_.reset();
    if (done_) done_(localParts(calendar_));
}

}  // namespace orl::game
