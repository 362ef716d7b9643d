#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/Loop.h"
#include "protocol/Network/HttpRoad.h"

// The idle request road, over a loader whose answers the test gives.

using namespace orl;
using namespace orl::game;

namespace {
struct Delivered {
    std::string event;
    int tag;
    int net;
    std::string body;
};

struct RoadFixture : ::testing::Test {
    VirtualClock clock;
    Loop loop{clock};
    std::vector<std::pair<HttpRequest, std::function<void(const HttpResponse&)>>> asked;
    BulkLoader loader{"httpLoader", [this](HttpRequest r, std::function<void(const HttpResponse&)> done) {
                          asked.emplace_back(std::move(r), std::move(done));
                      }};
    CDataRequest road{loader};
    std::vector<Delivered> got;
    HttpReplyFun collect = [this](const std::string& e, int tag, int net, const std::vector<std::uint8_t>& b) {
        got.push_back({e, tag, net, std::string(b.begin(), b.end())});
    };
    void answer(std::size_t n, int status, const std::string& body) {
        HttpResponse r;
        r.status = status;
        r.body = body;
        asked.at(n).second(r);
    }
};
}  // namespace

TEST_F(RoadFixture, AnswersWaitForTheNextFrameInTheOrderTheyFinished) {
    FrameManager::Instance().init(loop, road.handle<CDataRequest>(), collect);
    road.AsyncExecRequest("Event_Get_2120", "http://h/?d=a", 2);
    road.AsyncExecRequest("Event_Get_2000", "http://h/?d=b", 3);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].first.method, "GET");
    EXPECT_EQ(asked[0].first.headers.at("Connection"), "Keep-Alive");
    answer(1, 404, "nope");
    answer(0, 200, "body-a");
    EXPECT_TRUE(got.empty());  // never inside the completion
    loop.step();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].event, "Event_Get_2000");
    EXPECT_EQ(got[0].net, 404);  // a failure passes its HTTP status
    EXPECT_EQ(got[1].event, "Event_Get_2120");
    EXPECT_EQ(got[1].tag, 2);
    EXPECT_EQ(got[1].net, AsyncInfo::kSucceeded);
    EXPECT_EQ(got[1].body, "body-a");
    loop.step();
    EXPECT_EQ(got.size(), 2u);  // each answer once
    FrameManager::Instance().stop(&road);
}

TEST(FrameManagerTest, APumpOutlivingItsRequestDoesNothing) {
    VirtualClock clock;
    Loop loop{clock};
    BulkLoader loader{"httpLoader", [](const HttpRequest&, const std::function<void(const HttpResponse&)>& done) {
                          HttpResponse r;
                          r.status = 200;
                          done(r);
                      }};
    int delivered = 0;
    const CDataRequest* gone = nullptr;
    {
        auto road = std::make_unique<CDataRequest>(loader);
        gone = road.get();
        FrameManager::Instance().init(
            loop, road->handle<CDataRequest>(),
            [&](const std::string&, int, int, const std::vector<std::uint8_t>&) { ++delivered; });
        road->AsyncExecRequest("E", "http://h/?d=a", 1);
    }
    loop.step();  // the request has gone; the pump must not reach it
    EXPECT_EQ(delivered, 0);
    FrameManager::Instance().stop(gone);
}

TEST_F(RoadFixture, AFinishedUrlIsFetchedAnewAndAnErrorNeverFinishes) {
    road.AsyncExecRequest("E", "http://h/?d=a", 2);
    answer(0, 200, "x");
    EXPECT_FALSE(loader.has("http://h/?d=a"));  // the item went with its content
    road.AsyncExecRequest("E", "http://h/?d=a", 3);
    ASSERT_EQ(asked.size(), 2u);
    answer(1, 0, "");  // a network error: logged, nothing delivered
    road.PeekData(collect);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].tag, 2);
    EXPECT_EQ(road.running(), 1u);
}

TEST_F(RoadFixture, AnEarlierOwnerStopsOnlyItsOwnPump) {
    CDataRequest earlier{loader};
    FrameManager::Instance().init(loop, earlier.handle<CDataRequest>(), collect);
    FrameManager::Instance().init(loop, road.handle<CDataRequest>(), collect);
    FrameManager::Instance().stop(&earlier);  // the earlier root goes after the new one began
    road.AsyncExecRequest("E", "http://h/?d=a", 7);
    answer(0, 200, "x");
    loop.step();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].tag, 7);
    FrameManager::Instance().stop(&road);
}

TEST_F(RoadFixture, AFailureIsLoggedWithoutTheSignedQuery) {
    std::vector<std::string> lines;
    log::setTap([&](log::Level, std::string_view text) { lines.emplace_back(text); });
    road.AsyncExecRequest("Event_Get_1004", "http://u:pw@h:81/gate?d=passport=P1&sign=S1#f", 4);
    HttpResponse r;
    r.error = "connection refused";
    asked.at(0).second(r);
    log::setTap({});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Event_Get_1004"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("h:81/gate"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("connection refused"), std::string::npos) << lines[0];
    for (const char* secret : {"P1", "S1", "pw", "d="}) EXPECT_EQ(lines[0].find(secret), std::string::npos) << secret;
}
