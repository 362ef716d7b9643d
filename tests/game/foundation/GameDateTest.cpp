/*
 * Runs the game clock on virtual loop time, a fixed calendar and a loopback time service, so
 * nothing waits for a real midnight. A date advances by itself within its day; at midnight the
 * time wraps, the day stays and a request goes to GameConst::timeHost. When that request ends, in
 * success or failure, the date comes from the calendar. Answers are delivered while the loop runs,
 * so the tests must step it.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <cstdlib>
#include <ctime>

#include <atomic>
#include <thread>

#include "foundation/date/GameDate.h"
#include "foundation/tools/GameConst.h"
#include "platform/core/Clock.h"
#include "platform/core/Loop.h"
#include "platform/io/IoSupport.h"

using namespace orl::game;

namespace {
constexpr std::int64_t kMorning = 1768552210;  // 2026-01-16 08:30:10 UTC

// A time service on a free loopback port that counts the posts it answers.
class TimeService {
public:
    TimeService() {
        server_.Post(NowDate::kPath, [this](const httplib::Request& req, httplib::Response& res) {
            // Only a post with an empty body is counted, so the check for one post also covers
            // what was sent.
            if (req.body.empty()) ++posts;
            // The reply says 0, yet the tests expect the calendar's date, so a date taken from the
            // reply would fail them.
            res.set_content("nowtime=0", "text/plain");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // A stop that comes before the listening starts would be lost.
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~TimeService() {
        server_.stop();
        thread_.join();
    }
    std::string host() const { return "127.0.0.1:" + std::to_string(port_); }
    // Atomic because the server's thread counts while the test's thread reads.
    std::atomic<int> posts{0};

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

struct Clocks : ::testing::Test {
    orl::VirtualClock clock;
    orl::Loop loop{clock};
    orl::FixedCalendar calendar{kMorning};
    std::string savedHost = GameConst::timeHost;

    Clocks() {
        // Date parts are local time. With the zone fixed to UTC, kMorning reads as 8:30:10 on
        // every machine; tzset() makes the C library take up the change.
        setenv("TZ", "UTC", 1);
        tzset();
    }
    ~Clocks() override { GameConst::timeHost = savedHost; }
    void oneTick() { loop.runFor(GameDate::kTickMs); }
};
}  // namespace

TEST_F(Clocks, OneTickCarriesSecondsMinutesAndHoursButNeverTheDay) {
    struct Case {
        DateParts start, after;
        bool asks;
    };
    // The parts are year, month counted from 0, day, hour, minute and second, so {2026, 11, 31} is
    // the last of December. Even there, one tick past 23:59:59 leaves year, month and day alone
    // and only raises the question.
    const Case cases[] = {
        {{2026, 0, 15, 10, 0, 5}, {2026, 0, 15, 10, 0, 6}, false},
        {{2026, 0, 15, 10, 58, 59}, {2026, 0, 15, 10, 59, 0}, false},
        {{2026, 0, 15, 10, 59, 59}, {2026, 0, 15, 11, 0, 0}, false},
        {{2026, 0, 15, 23, 59, 59}, {2026, 0, 15, 0, 0, 0}, true},
        {{2026, 11, 31, 23, 59, 59}, {2026, 11, 31, 0, 0, 0}, true},
    };
    GameConst::timeHost = "";  // nothing answers: the day stays as it was
    for (const auto& c : cases) {
        GameDate date(c.start, calendar);
        oneTick();
        EXPECT_EQ(date.parts(), c.after) << c.start[3] << ":" << c.start[4] << ":" << c.start[5];
        EXPECT_EQ(date.askingForDate(), c.asks);
    }
}

TEST_F(Clocks, TimeIsLocalMillisecondsWithAMonthIndex) {
    const GameDate date({2026, 0, 15, 10, 30, 45}, calendar);
    EXPECT_EQ(date.time(), 1768473045000.0);
    // The same moment cut down to the full hour: 30 minutes and 45 seconds are 1845000 ms less
    // than time().
    EXPECT_EQ(date.hourTime(), 1768471200000.0);
    EXPECT_EQ(date.getMonth(), 0);
    EXPECT_EQ(date.getDay(), 15);
    EXPECT_EQ(date.getSeconds(), 45);
    // Month 1 is February, so this is the last second of a leap day.
    EXPECT_EQ(GameDate({2024, 1, 29, 23, 59, 59}, calendar).time(), 1709251199000.0);
}

TEST_F(Clocks, MidnightAsksTheServiceAndTakesTheDeviceDate) {
    TimeService service;
    GameConst::timeHost = service.host();
    GameDate date({2026, 0, 15, 23, 59, 59}, calendar);
    oneTick();
    EXPECT_TRUE(date.askingForDate());
    EXPECT_EQ(date.getDay(), 15);  // unchanged until the answer
    ASSERT_TRUE(orl::test::stepUntil(loop, [&] { return !date.askingForDate(); }));
    EXPECT_EQ(service.posts, 1);
    const DateParts p = date.parts();
    EXPECT_EQ((DateParts{p[0], p[1], p[2], p[3], p[4], 0}), (DateParts{2026, 0, 16, 8, 30, 0}));
    EXPECT_GE(p[5], 10);  // the clock may have ticked on since the answer
}

TEST_F(Clocks, AFailedRequestStillGivesTheDeviceDate) {
    int port = 0;
    {
        // The service binds a free port and gives it up at the end of the scope, so the later
        // request should find nobody listening there.
        TimeService gone;  // a port that was free a moment ago
        port = std::stoi(gone.host().substr(gone.host().find(':') + 1));
    }
    GameConst::timeHost = "127.0.0.1:" + std::to_string(port);
    NowDate now(calendar);
    std::optional<DateParts> got;
    now.getNowDate([&](const DateParts& p) { got = p; });
    EXPECT_FALSE(got);  // never inside the call
    ASSERT_TRUE(orl::test::stepUntil(loop, [&] { return got.has_value(); }));
    EXPECT_EQ(*got, (DateParts{2026, 0, 16, 8, 30, 10}));
}

TEST_F(Clocks, WithoutAHostNothingIsCalled) {
    GameConst::timeHost = "";
    NowDate now(calendar);
    bool called = false;
    now.getNowDate([&](const DateParts&) { called = true; });
    // Two seconds of loop time pass, enough for a delayed callback to show up.
    loop.runFor(2000);
    EXPECT_FALSE(called);
}

TEST_F(Clocks, AClockReleasedWhileAskingTakesNoAnswer) {
    TimeService service;
    GameConst::timeHost = service.host();
    auto date = std::make_unique<GameDate>(DateParts{2026, 0, 15, 23, 59, 59}, calendar);
    oneTick();
    ASSERT_TRUE(date->askingForDate());
    date.reset();  // the request goes with it; a late answer would find nothing to write to
    // The condition never holds, so the loop simply runs for 300 ms. No expectation follows: the
    // test passes if a late answer does no harm.
    orl::test::stepUntil(
        loop, [] { return false; }, std::chrono::milliseconds(300));
}
