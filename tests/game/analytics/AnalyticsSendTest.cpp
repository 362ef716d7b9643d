// The analytics adapter's reports, read back from its stand-in's file.

#include <gtest/gtest.h>

#include <fstream>

#include "analytics/AnalyticsSend.h"
#include "foundation/tools/GameConst.h"
#include "foundation/tools/GameRoot.h"
#include "platform/core/Clock.h"
#include "platform/io/Files.h"
#include "platform/io/IoSupport.h"
#include "platform/io/Store.h"
#include "platform/io/Xml.h"
#include "platform/sdk/AnalyticsLog.h"
#include "platform/sdk/Services.h"

using namespace orl;
using namespace orl::game;

namespace {

// One temporary folder serves both as the services' folder and as the app storage, so the kept
// power and the report file belong to a single test.
struct AnalyticsTest : ::testing::Test {
    test::TempDir storage;
    std::unique_ptr<AnalyticsSend> send;

    // The order matters: the services and the storage path are set before the sender exists, so
    // whatever it reads or reports from its first moment on uses the temporary folder.
    AnalyticsTest() {
        sdk::Services::configure(storage.path());
        GameLaunch::current() = {};
        GameLaunch::current().storage = storage.path();
        send = std::make_unique<AnalyticsSend>("Zeq");
    }
    ~AnalyticsTest() override { sdk::Services::reset(); }

    // Each report as "kind key=value key=value".
    std::vector<std::string> reports() {
        // The file is read again from the start on each call, one JSON object per line. The values
        // are a list of key and value pairs, so the text keeps the file's order and the expected
        // strings have to follow it.
        std::vector<std::string> out;
        std::ifstream in(sdk::Services::analytics().file());
        for (std::string line; std::getline(in, line);) {
            const Json j = parseJson(line).value();
            std::string r = j["kind"];
            for (const auto& kv : j["values"]) r += " " + kv[0].get<std::string>() + "=" + kv[1].get<std::string>();
            out.push_back(r);
        }
        return out;
    }
    // The argument is a count of reports taken earlier. It is clamped to the present size, so a
    // count that is too large gives an empty list and not an iterator past the end.
    std::vector<std::string> eventsSince(std::size_t from) {
        auto all = reports();
        return {all.begin() + static_cast<long>(std::min(from, all.size())), all.end()};
    }
};

}  // namespace

// The powers mostly come as the last of one band and the first of the next: 1999 is still band 0
// and 2000 is band 1. From 110000 the steps are wider, with 129999 still in band 16 and 130000 in
// 17.
TEST(AnalyticsBandTest, Bands) {
    for (const auto& [power, band] : std::vector<std::pair<std::int64_t, int>>{{0, 0},
                                                                               {1999, 0},
                                                                               {2000, 1},
                                                                               {4999, 1},
                                                                               {5000, 2},
                                                                               {100000, 15},
                                                                               {109999, 15},
                                                                               {110000, 16},
                                                                               {129999, 16},
                                                                               {130000, 17},
                                                                               {150000, 18}})
        EXPECT_EQ(AnalyticsSend::band(power), band) << power;
    EXPECT_EQ(AnalyticsSend::labelOf("0006"), "Qb助手");
    EXPECT_EQ(AnalyticsSend::labelOf("0099"), "");
}

// An event goes out only when a power enters a higher band than the one kept: 1000 is band 0, 2000
// enters 1, 4000 stays there and 5000 enters 2, so four calls give two events.
TEST_F(AnalyticsTest, PowerBandsAreReportedOncePerRise) {
    const std::size_t start = reports().size();
    for (const std::int64_t p : {1000, 2000, 4000, 5000}) send->zhanliAriv(p);
    EXPECT_EQ(eventsSince(start), (std::vector<std::string>{"event event=zhanliNewQujian qujian=1",
                                                            "event event=zhanliNewQujian qujian=2"}));
    EXPECT_EQ(KeyValueStore::open(storage.path(), "lastZhanli")->getOr("zhanli", ""), "5000");
    // Changing the stored value from outside shows that the comparison reads storage each time.
    // Against 100000, which is band 15, 105000 is silent; against the earlier 5000 it would have
    // been reported.
    KeyValueStore::open(storage.path(), "lastZhanli")->set("zhanli", "100000");
    const std::size_t before = reports().size();
    for (const std::int64_t p : {105000, 110000, 130000}) send->zhanliAriv(p);
    EXPECT_EQ(eventsSince(before), (std::vector<std::string>{"event event=zhanliNewQujian qujian=16",
                                                             "event event=zhanliNewQujian qujian=17"}));
}

TEST_F(AnalyticsTest, WithoutAppStorageThePowerIsKeptForTheRunAndNoFileIsWritten) {
    test::TempDir standing;
    const auto was = std::filesystem::current_path();
    // A file opened by a bare relative name would land in the working directory, so an empty
    // folder takes its place and must still be empty at the end.
    std::filesystem::current_path(standing.path());
    // Only the launch setting is cleared. The services keep the folder they were configured with,
    // so the reports can still be read back.
    GameLaunch::current().storage.clear();
    const std::size_t start = reports().size();
    // The fall from 4000 to 2000 stays inside band 1 and reports nothing; 5000 then enters band 2.
    for (const std::int64_t p : {1000, 2000, 4000, 2000, 5000}) send->zhanliAriv(p);
    // The working directory belongs to the whole process, so it is put back before anything else
    // runs.
    std::filesystem::current_path(was);
    EXPECT_EQ(eventsSince(start), (std::vector<std::string>{"event event=zhanliNewQujian qujian=1",
                                                            "event event=zhanliNewQujian qujian=2"}));
    EXPECT_TRUE(std::filesystem::is_empty(standing.path()));
}

TEST_F(AnalyticsTest, ListsBecomeOneReportEach) {
    const std::size_t start = reports().size();
    // The two lists are paired by position: 1101 goes with 3 and 1605 with 20, one report for each
    // pair.
    send->OnUse("1101,1605", "3,20");
    send->jiegupartner("101,205");
    send->zhaomuget(3, "301,402");
    EXPECT_EQ(eventsSince(start),
              (std::vector<std::string>{
                  "use item=1101 count=3", "use item=1605 count=20", "event event=jiegupartner partnerid=101",
                  "event event=jiegupartner partnerid=205", "event event=zhaomu zhaomufangshi=钻石单抽 roleid=301",
                  "event event=zhaomu zhaomufangshi=钻石单抽 roleid=402"}));
}

TEST_F(AnalyticsTest, ChargesCarryTheOrderIdOfTheDay) {
    GameConst::username = "A";
    GameConst::serverid = 3;
    FixedCalendar calendar(1'700'000'000);  // a day in the middle of November
    std::time_t t = 1'700'000'000;
    std::tm local{};
    // The order id ends in the local day of the month, so the expected day is worked out in local
    // time too: this moment is the 14th in UTC and already the 15th at UTC+2.
    localtime_r(&t, &local);
    send->setCalendar(&calendar);
    const std::size_t start = reports().size();
    send->OnChargeRequest(25, "CNY", "0003");
    // The request leaves its id in GameConst::nowOrderid, and handing that to the success call is
    // what ties the two reports together.
    send->OnChargeSuccess(GameConst::nowOrderid);
    const std::string order = "A,3,25," + std::to_string(local.tm_mday);
    EXPECT_EQ(GameConst::nowOrderid, order);
    EXPECT_EQ(eventsSince(start),
              (std::vector<std::string>{"chargeRequest orderId=" + order +
                                            " itemId=月卡 amount=25.0 currency=CNY virtualAmount=250.0 payType=0003",
                                        "chargeSuccess orderId=" + order}));
}

TEST_F(AnalyticsTest, TheAccountIsADigestAndOnlyTheFirstNameCounts) {
    // A name given before there is an account is dropped. After the account is set the first name
    // is kept and the second ignored, which the searches below check.
    send->setAccountName("before any account");
    send->setAccountAccount("my-password-1");
    send->setAccountServer("封测一服");
    send->setAccountName("队伍甲");
    send->setAccountName("队伍乙");
    const auto all = reports();
    // The raw text is searched instead of the parsed reports, so the password would be found in
    // whatever field it turned up.
    const std::string text = files::read(sdk::Services::analytics().file()).value();
    EXPECT_EQ(text.find("my-password-1"), std::string::npos);
    EXPECT_NE(text.find(AnalyticsSend::accountIdOf("my-password-1")), std::string::npos);
    EXPECT_NE(text.find("队伍甲"), std::string::npos);
    EXPECT_EQ(text.find("队伍乙"), std::string::npos);
    EXPECT_EQ(text.find("before any account"), std::string::npos);
    EXPECT_EQ(all.front(), "start appKey=5D3485CFC915A9F111CEB1D3DE83DC96 channel=Zeq");
}
