// The channel and analytics stand-ins: ids kept as secrets, answers on a later
// step, and an analytics file that stays bounded.

#include <gtest/gtest.h>

#include <fstream>

#include "platform/io/Files.h"
#include "platform/io/IoSupport.h"
#include "platform/io/Xml.h"
#include "platform/sdk/Aggregator.h"
#include "platform/sdk/AnalyticsLog.h"
#include "platform/sdk/Services.h"

using namespace orl;
namespace fs = std::filesystem;

TEST(StandInsTest, TheUserIdIsRandomSecretAndTheSameOnEveryRun) {
    test::TempDir a, b;
    const std::string first = sdk::Services::userId(a.path(), "aggregator-user");
    EXPECT_EQ(first.size(), 16u);
    // A second call on the same directory must give the first id again, while the fresh directory
    // b must give another one.
    EXPECT_EQ(sdk::Services::userId(a.path(), "aggregator-user"), first);
    EXPECT_NE(sdk::Services::userId(b.path(), "aggregator-user"), first);
    for (const auto& entry : fs::recursive_directory_iterator(a.path()))
        if (entry.is_regular_file()) {
            EXPECT_EQ(files::read(entry.path()).value_or("").find(first), std::string::npos) << entry.path();
        }
}

TEST(StandInsTest, AnswersComeOnALaterStepAsScripted) {
    VirtualClock clock;
    Loop loop(clock);
    sdk::Aggregator aggregator("u1");
    std::vector<sdk::AggregatorAnswer> heard;
    // The lambda refers to heard, which is declared before sub and so outlives it.
    auto sub = aggregator.answers().connect([&](const sdk::AggregatorEvent& e) { heard.push_back(e.type); });
    aggregator.login("Login");
    // The script changes while the first login is still unanswered. That login must report success
    // all the same, so an answer is settled when the call is made, not when it is delivered.
    aggregator.script.loginSucceeds = false;
    aggregator.login("Login");
    aggregator.script.exitConfirmed = false;
    aggregator.exit();
    EXPECT_TRUE(heard.empty());
    // One step delivers all three waiting answers, in the order of the calls.
    loop.step();
    EXPECT_EQ(heard, (std::vector{sdk::AggregatorAnswer::LoginSuccess, sdk::AggregatorAnswer::LoginFailure,
                                  sdk::AggregatorAnswer::ExitCancelled}));
}

TEST(StandInsTest, TheAnalyticsFileStaysBounded) {
    test::TempDir dir;
    constexpr std::size_t kLimit = 4000;
    sdk::AnalyticsLog log(dir.path(), kLimit);
    // 500 lines of well over 16 bytes each exceed the 2 × 4000 bytes the two files may hold, so
    // early events have to go.
    for (int i = 0; i < 500; ++i) log.event("entermap", {{"mapid", std::to_string(i)}, {"名", "值"}});
    EXPECT_LE(fs::file_size(log.file()), kLimit);
    EXPECT_LE(fs::file_size(log.olderFile()), kLimit);
    std::ifstream in(log.file());
    std::string line, last;
    while (std::getline(in, line)) {
        // Parsing line by line catches an event cut in two by the size limit; last ends up as the
        // newest event, number 499.
        ASSERT_TRUE(parseJson(line)) << line;
        last = line;
    }
    const auto json = parseJson(last).value();
    EXPECT_EQ(json["kind"], "event");
    // Pair 0 of the values holds the event's name, and its parameters follow from pair 1.
    EXPECT_EQ(json["values"][0][1], "entermap");
    EXPECT_EQ(json["values"][1][1], "499");
}

// Before the module's entry gives them app storage, the stand-ins write nothing
// where the process happens to stand.
TEST(StandInsTest, WithoutStorageNothingIsWritten) {
    test::TempDir dir;
    const fs::path before = fs::current_path();
    fs::current_path(dir.path());
    sdk::Services::configure({});
    sdk::Services::analytics().start("key", "channel");
    const std::string id = sdk::Services::aggregator().userId();
    // The working directory belongs to the whole process, so it is put back before the checks.
    fs::current_path(before);
    EXPECT_FALSE(id.empty());
    EXPECT_TRUE(fs::is_empty(dir.path()));
    // The checks above are EXPECT_, so a failed one still reaches this reset and later tests do
    // not inherit the empty configuration.
    sdk::Services::reset();
}
