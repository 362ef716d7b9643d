#pragma once
// A calendar clock that counts the seconds itself, from a date and time it is
// given. It never moves the day on by itself: at midnight it asks a NowDate for
// the date and takes whatever that answers.

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/date/NowDate.h"
#include "platform/display/Node.h"

namespace orl::game {

class GameDate : public Node {
public:
    static constexpr double kTickMs = 1000;

    // parts as NowDate hands them over; starts counting at once.
    explicit GameDate(const DateParts& parts, const Calendar& calendar = systemCalendar());
    ~GameDate() override;

    // Milliseconds since the epoch of the local date and time the fields make.
    double time() const;
    // The same with minutes and seconds taken as 0.
    double hourTime() const;
    int getMonth() const { return parts_[kMonth]; }
    int getDay() const { return parts_[kDay]; }
    int getSeconds() const { return parts_[kSecond]; }
    const DateParts& parts() const { return parts_; }
    // True from midnight until the NowDate has answered.
    bool askingForDate() const { return asking_; }

    static const Calendar& systemCalendar();

private:
    enum Field { kYear, kMonth, kDay, kHour, kMinute, kSecond };
    void tick();
    static double epochMs(const DateParts& parts);

    DateParts parts_;
    const Calendar& calendar_;
    std::unique_ptr<NowDate> nowDate_;
    bool asking_ = false;
};

// A farm reply's time, "year/month/day hours:minutes:seconds" in the device's time
// zone, as milliseconds since the epoch; 0 for any other form.
std::int64_t farmTimeMs(const std::string& when);

}  // namespace orl::game
