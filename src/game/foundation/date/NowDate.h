#pragma once
// Fetches the current date and time for the calendar clock: it asks the time
// service by HTTP POST and, when that answers or fails, hands over the device's
// local date and time. Its answer's content is not used.

#include <array>
#include <functional>
#include <memory>

#include "platform/core/Clock.h"
#include "platform/core/Lifetime.h"

namespace orl {
class HttpCall;
}

namespace orl::game {

// Year, month index (0 = January), day of the month, hour, minute, second.
using DateParts = std::array<int, 6>;

class NowDate : public Owner {
public:
    static constexpr const char* kPath = "/cgi-bin/gts/time5a.pr";

    explicit NowDate(const Calendar& calendar);
    ~NowDate() override;

    // Keeps done (a later call replaces it) and asks the service on the time host
    // setting. done is called on a later step; never when the host is not set.
    void getNowDate(std::function<void(const DateParts&)> done);

    // The calendar's present moment as local date and time.
    static DateParts localParts(const Calendar& calendar);

private:
    void answer();

    const Calendar& calendar_;
    std::function<void(const DateParts&)> done_;
    std::shared_ptr<HttpCall> call_;
};

}  // namespace orl::game
