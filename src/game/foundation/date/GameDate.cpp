#include "foundation/date/GameDate.h"

#include <ctime>

#include "platform/core/Timer.h"

namespace orl::game {

namespace {
constexpr int kFirstYear = 1900;
constexpr int kSecondsPerMinute = 60;
constexpr int kMinutesPerHour = 60;
constexpr int kHoursPerDay = 24;
constexpr double kMsPerSecond = 1000;
}  // namespace

const Calendar& GameDate::systemCalendar() {
    static const SystemCalendar calendar;
    return calendar;
}

GameDate::GameDate(const DateParts& parts, const Calendar& calendar) : parts_(parts), calendar_(calendar) {
    makeTimer(kTickMs, 0, [this] { tick(); }).start();
}

GameDate::~GameDate() {
    endLife();
}

double GameDate::epochMs(const DateParts& p) {
    std::tm local{};
    local.tm_year = p[kYear] - kFirstYear;
    local.tm_mon = p[kMonth];
    local.tm_mday = p[kDay];
    local.tm_hour = p[kHour];
    local.tm_min = p[kMinute];
    local.tm_sec = p[kSecond];
    local.tm_isdst = -1;  // let the zone say whether summer time applies
    return static_cast<double>(std::mktime(&local)) * kMsPerSecond;
}

double GameDate::time() const {
    return epochMs(parts_);
}

double GameDate::hourTime() const {
    DateParts p = parts_;
    p[kMinute] = 0;
    p[kSecond] = 0;
    return epochMs(p);
}

void GameDate::tick() {
    if (++parts_[kSecond] < kSecondsPerMinute) return;
    parts_[kSecond] = 0;
    if (++parts_[kMinute] < kMinutesPerHour) return;
    parts_[kMinute] = 0;
    if (++parts_[kHour] < kHoursPerDay) return;
    parts_[kHour] = 0;
    // The clock does not know the calendar: the day comes from outside.
    nowDate_ = std::make_unique<NowDate>(calendar_);
    asking_ = true;
    nowDate_->getNowDate(whileAlive([this](const DateParts& now) {
        parts_ = now;
        asking_ = false;
    }));
}

}  // namespace orl::game
