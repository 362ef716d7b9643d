// The aggregator and channel-0001 adapters against their stand-ins, and the
// channel-0003 user-info lookup.

#include <atomic>
#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

#include "game/sdkdate/AdapterSupport.h"
#include "platform/sdk/Aggregator.h"
#include "platform/sdk/KesoChannel.h"
#include "sdkdate/KesoSdk.h"
#include "sdkdate/NomalSDK.h"
#include "sdkdate/PayInfo.h"
#include "sdkdate/UserInfo.h"

using namespace orl;
using namespace orl::game;
using test::AdapterTest;

// The code keeps the last four digits of the id, padded with zeros: 7 gives A0007 and 12345 gives
// A2345. In the payment text the price appears times 100 and, in the goods code, times 10, so 6
// gives 600 and G60. A price of 25 has the code MOON instead.
TEST(PayInfoTest, ServerAndGoodsCodes) {
    for (const auto& [id, code] :
         std::vector<std::pair<int, std::string>>{{0, "A0000"}, {7, "A0007"}, {123, "A0123"}, {12345, "A2345"}})
        EXPECT_EQ(payinfo::serverCode(id), code);
    EXPECT_EQ(payinfo::text(7, "888", "0003", 6), "A0007,888,0003,600,G60");
    EXPECT_EQ(payinfo::text(7, "888", "0003", 25), "A0007,888,0003,2500,MOON");
}

// Login and payment each keep their own next step. The counters show that a payment does not run
// the login's step again, and that a login does not run the payment's.
TEST_F(AdapterTest, AggregatorLoginAndPaymentRunOnlyTheirOwnFunction) {
    NomalSDK adapter;
    int logins = 0, pays = 0;
    adapter.login([&] { ++logins; });
    EXPECT_EQ(logins, 0);  // never inside the call
    steps();
    EXPECT_EQ(logins, 1);
    EXPECT_EQ(pays, 0);
    EXPECT_EQ(GameConst::UID, sdk::Services::aggregator().userId());
    // A repeated answer does not run the login's next step again, nor take back
    // the passport id that the next step has put in the credential.
    GameConst::UID = "passport-1";
    sdk::Services::aggregator().raise({sdk::AggregatorAnswer::LoginSuccess, "again"});
    steps();
    EXPECT_EQ(logins, 1);
    EXPECT_EQ(GameConst::UID, "passport-1");

    adapter.pay(6, [&] { ++pays; });
    // The payment goes through real HTTP on another thread, so the test turns the loop until the
    // answer is in rather than for a fixed number of steps.
    ASSERT_TRUE(until([&] { return pays == 1; }));
    EXPECT_EQ(logins, 1);
    // Comparing the whole list also proves that just one notice was sent.
    EXPECT_EQ(pay.notices(), std::vector<std::string>{"/ A0007,888,0003,600,G60"});
    EXPECT_EQ(sdk::Services::aggregator().calls().back(),
              "pay|10|钻石|60|A0007,888,0003,600,G60|http://127.0.0.1:" + std::to_string(pay.port()) + "/");
}

TEST_F(AdapterTest, AggregatorPayNamesAndCounts) {
    EXPECT_EQ(NomalSDK::itemName(25, "0003"), "月卡");
    // Under 0013 the name carries the amount, 30 * 10 = 300, while under 0003 a price of 6 has the
    // plain name. The price 25 is a monthly card there.
    EXPECT_EQ(NomalSDK::itemName(30, "0013"), "300钻石");
    EXPECT_EQ(NomalSDK::itemName(6, "0003"), "钻石");
    GameConst::nowQudao = "0013";
    NomalSDK adapter;
    adapter.pay(30, [] {});
    // Looks for the start of the call only, as the notify address with its changing port follows
    // the last bar.
    EXPECT_NE(sdk::Services::aggregator().calls().back().find("pay|10|300钻石|300|A0007,888,0013,3000,G300|"),
              std::string::npos);
}

// The first adapter puts itself in GameConst::nomalSDK, and one built while it is there stays
// inactive. With both alive, a logout still restarts the game once.
TEST_F(AdapterTest, AggregatorLogoutRestartsAndALaterAdapterIsInert) {
    NomalSDK first;
    NomalSDK later;
    EXPECT_TRUE(first.active());
    EXPECT_FALSE(later.active());
    EXPECT_EQ(GameConst::nomalSDK.get(), &first);
    sdk::Services::aggregator().raise({sdk::AggregatorAnswer::Logout, {}});
    steps();
    EXPECT_EQ(root.restarts, 1);
    GameConst::userid = "u9";
    GameConst::username = "队伍";
    GameConst::serverName = "封测一服";
    later.sendUserDate();
    first.sendUserDate();
    // The 7 is the serverid set by the fixture; the names and the user id are the ones set just
    // above.
    EXPECT_EQ(sdk::Services::aggregator().calls().back(), "role|u9|队伍|1|7|封测一服");
}

// login() empties the credential at once, before any answer, and a failed login leaves it empty
// and runs no next step. The first adapter stays alive while the second logs in, so its counter
// shows that the answer went to the newer one alone.
TEST_F(AdapterTest, KesoLoginEmptiesTheCredentialAndANewAdapterTakesTheAnswers) {
    auto first = std::make_unique<KesoSdk>("s1");
    int firstRuns = 0, secondRuns = 0;
    sdk::Services::keso().script.loginSucceeds = false;
    first->login([&] { ++firstRuns; });
    EXPECT_EQ(GameConst::UID, "");
    steps();
    EXPECT_EQ(GameConst::UID, "");
    EXPECT_EQ(firstRuns, 0);

    sdk::Services::keso().script.loginSucceeds = true;
    KesoSdk second("s1");
    second.login([&] { ++secondRuns; });
    steps();
    EXPECT_EQ(secondRuns, 1);
    EXPECT_EQ(firstRuns, 0);
    EXPECT_EQ(GameConst::UID, sdk::Services::keso().currentLoginId());
    EXPECT_TRUE(second.loggedIn());
    GameConst::UID = "passport-1";
    // A second success must neither run the next step again nor overwrite the id that has been put
    // in the credential since.
    sdk::Services::keso().raise({sdk::KesoAnswerType::Login, sdk::KesoStatus::Success, {}});
    steps();
    EXPECT_EQ(secondRuns, 1);
    EXPECT_EQ(GameConst::UID, "passport-1");
    // Leaving the login screen once logged in shows the floating button.
    sdk::Services::keso().raise({sdk::KesoAnswerType::Login, sdk::KesoStatus::LeftScreen, {}});
    steps();
    EXPECT_TRUE(sdk::Services::keso().floatButtonShown());

    int pays = 0;
    // The channel is read from this global at payment time and ends up in the notice as 0001.
    GameConst::nowQudao = "0001";
    second.pay(6, [&] { ++pays; });
    ASSERT_TRUE(until([&] { return pays == 1; }));
    EXPECT_EQ(secondRuns, 1);
    EXPECT_EQ(pay.notices(), std::vector<std::string>{"/ A0007,888,0001,600,G60"});
}

TEST_F(AdapterTest, KesoRoleDataIsJsonInOrder) {
    // The quotes and the backslash would break the JSON if they were not escaped. A level of 0
    // must still be written, as a number.
    const std::string content = KesoSdk::roleContent("888", "名\"字\\", 0, 7, "服\"");
    // ordered_json keeps the keys as they were written. The default json type sorts them by name,
    // so the order could not be checked with it.
    const auto json = nlohmann::ordered_json::parse(content);
    EXPECT_EQ(json["roleName"], "名\"字\\");
    EXPECT_EQ(json["roleLevel"], 0);
    std::vector<std::string> keys;
    for (const auto& [k, v] : json.items()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"roleId", "roleName", "roleLevel", "zoneId", "zoneName"}));
}

TEST_F(AdapterTest, TheUserInfoLookupSendsItsTokenOnlyOverAnEncryptedConnection) {
    httplib::Server service;
    // Atomic because the handler counts on the server's thread while the test reads here.
    std::atomic<int> asked{0};
    service.Get("/user/me.json", [&](const httplib::Request&, httplib::Response& res) {
        ++asked;
        res.set_content(R"({"id":"u1","name":"n","avatar":"a"})", "application/json");
    });
    const int port = service.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { service.listen_after_bind(); });
    while (!service.is_running()) std::this_thread::yield();

    // Points the lookup at a plain http address, over which the token must not go out. A server
    // really listens there, so a request that was sent would be counted.
    GameLaunch::current().settings["user-info-url"] = "http://127.0.0.1:" + std::to_string(port);
    UserInfo info;
    info.accessToken = "secret-token";
    int answers = 0;
    getTovooUserInfo(info, [&](const UserInfo&) { ++answers; });
    // Waits up to 50 * 10 ms, half a second, for a request that should not come, and ends early if
    // one does.
    for (int i = 0; i < 50 && asked == 0; ++i) {
        steps(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(answers, 0);
    // Still the value from the fixture: without an answer the lookup leaves the credential alone.
    EXPECT_EQ(GameConst::UID, "device");
    service.stop();
    serving.join();
}
