/*
 * Advances a set of date fields from a one-second timer and turns such fields, or a farm time
 * text, into epoch milliseconds through mktime. The carry stops at the hours: after 23:59:59 the
 * clock runs on from 00:00:00 under the old date until the answer replaces all the fields.
 */
#include "foundation/date/GameDate.h"

#include <ctime>

#include "platform/core/Text.h"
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
    // Static because each clock keeps only a reference to its calendar, which therefore has to
    // outlive it.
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
    // Goes in unchanged, so the month field counts from 0 for January, while the year field is the
    // full year.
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
    // Set before the request, so that an answer given during the call itself can still clear it.
    asking_ = true;
    nowDate_->getNowDate(whileAlive([this](const DateParts& now) {
        parts_ = now;
        asking_ = false;
    }));
}

// "year/month/day hours:minutes:seconds" in the device's time zone, as
// milliseconds since the epoch; 0 for any other form.
std::int64_t farmTimeMs(const std::string& when) {
    const auto halves = text::split(when, " ");
    if (halves.size() != 2) return 0;
    const auto date = text::split(halves[0], "/");
    const auto time = text::split(halves[1], ":");
    if (date.size() != 3 || time.size() != 3) return 0;
    std::tm tm{};
    // The text counts months from 1 and tm from 0: "2024/3/5 08:00:00" gives year 124, month 2.
    // Out-of-range fields are not rejected, as mktime carries them over.
    tm.tm_year = text::toInt(date[0]) - 1900;
    tm.tm_mon = text::toInt(date[1]) - 1;
    tm.tm_mday = text::toInt(date[2]);
    tm.tm_hour = text::toInt(time[0]);
    tm.tm_min = text::toInt(time[1]);
    tm.tm_sec = text::toInt(time[2]);
    tm.tm_isdst = -1;
    const std::time_t t = std::mktime(&tm);
    if (t == static_cast<std::time_t>(-1)) return 0;
    return static_cast<std::int64_t>(t) * 1000;
}

}  // namespace orl::game
