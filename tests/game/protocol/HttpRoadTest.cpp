/*
 * Checks how requests travel over HTTP and how their answers come back. CDataRequest passes a URL
 * to the loader, holds the finished answer, and FrameManager delivers it from the loop on a later
 * step. ExecRequestStarter sits above and picks the way out: a framed connection when a host is
 * given, the HTTP road otherwise. FrameManager and the registered road are shared between tests,
 * so a test that starts a pump also stops it.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/Loop.h"
#include "protocol/Network/ExecRequestStarter.h"
#include "protocol/Network/HttpRoad.h"

// The idle request road and the starter that chooses it, over a loader whose
// answers the test gives.

using namespace orl;
using namespace orl::game;

namespace {
// Owns copies of the event and body, because the callback receives both by reference.
struct Delivered {
    std::string event;
    int tag;
    int net;
    std::string body;
};

// Members are destroyed in reverse order, so the road goes before the loader it refers to, and the
// loop before its clock.
struct RoadFixture : ::testing::Test {
    VirtualClock clock;
    Loop loop{clock};
    std::vector<std::pair<HttpRequest, std::function<void(const HttpResponse&)>>> asked;
    // Stores each request with its completion and performs nothing, which lets a test answer late,
    // out of order or not at all.
    BulkLoader loader{"httpLoader", [this](HttpRequest r, std::function<void(const HttpResponse&)> done) {
                          asked.emplace_back(std::move(r), std::move(done));
                      }};
    CDataRequest road{loader};
    std::vector<Delivered> got;
    HttpReplyFun collect = [this](const std::string& e, int tag, int net, const std::vector<std::uint8_t>& b) {
        got.push_back({e, tag, net, std::string(b.begin(), b.end())});
    };
    // Uses at(), so answering a request that was never made throws at once.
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
    EXPECT_EQ(asked[0].first.url, "http://h/?d=a");
    EXPECT_TRUE(asked[0].first.headers.empty());  // the offered header is not kept
    // The second request is answered first. Delivery follows this finishing order, so
    // Event_Get_2000 comes out ahead of Event_Get_2120.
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
    // The manager outlives this fixture, so its pump is stopped while the road and loop still
    // exist.
    FrameManager::Instance().stop(&road);
}

TEST(FrameManagerTest, APumpOutlivingItsRequestDoesNothing) {
    VirtualClock clock;
    Loop loop{clock};
    // Answers inside the fetch call itself, so a finished answer is already waiting when the
    // request is destroyed below.
    BulkLoader loader{"httpLoader", [](const HttpRequest&, const std::function<void(const HttpResponse&)>& done) {
                          HttpResponse r;
                          r.status = 200;
                          done(r);
                      }};
    int delivered = 0;
    const CDataRequest* gone = nullptr;
    {
        auto road = std::make_unique<CDataRequest>(loader);
        // Kept as the owner's identity for stop(); the test does not read through it once the
        // object has gone.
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

// A finished item is removed from the loader, so the same URL causes a second fetch and is not
// served from the first. With status 0 the request stays in the running count and its tag 3 is
// never delivered.
TEST_F(RoadFixture, AFinishedUrlIsFetchedAnewAndAnErrorNeverFinishes) {
    road.AsyncExecRequest("E", "http://h/?d=a", 2);
    answer(0, 200, "x");
    EXPECT_FALSE(loader.has("http://h/?d=a"));  // the item went with its content
    road.AsyncExecRequest("E", "http://h/?d=a", 3);
    ASSERT_EQ(asked.size(), 2u);
    answer(1, 0, "");  // a network error: logged, nothing delivered
    // Collects directly from the road, without the manager or a loop step.
    road.PeekData(collect);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].tag, 2);
    EXPECT_EQ(road.running(), 1u);
}

// Two owners overlap when a new root starts before the old one is torn down. stop() has to compare
// owners; stopping whatever runs now would leave the new road without delivery.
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
    // The address carries user info, a query and a fragment, so each part that must stay out of
    // the log is present. Event, host with path, and cause must remain.
    road.AsyncExecRequest("Event_Get_1004", "http://u:pw@h:81/gate?d=passport=P1&sign=S1#f", 4);
    HttpResponse r;
    r.error = "connection refused";
    asked.at(0).second(r);
    // Removed before any check can end the test early, because the tap writes to a local list.
    log::setTap({});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Event_Get_1004"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("h:81/gate"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("connection refused"), std::string::npos) << lines[0];
    for (const char* secret : {"P1", "S1", "pw", "d="}) EXPECT_EQ(lines[0].find(secret), std::string::npos) << secret;
}

namespace {
// Adds a starter with both ways out. The connected flag is also the send function's return value,
// so a test can close the connection at will.
struct StarterFixture : RoadFixture {
    CNetWriter writer;
    std::vector<std::vector<std::uint8_t>> frames;
    bool connected = true;
    ExecRequestStarter starter{writer,
                               [this](const std::vector<std::uint8_t>& f) {
                                   if (connected) frames.push_back(f);
                                   return connected;
                               },
                               road.handle<CDataRequest>()};
    void write(const std::string& action) {
        writer.beginRequest();
        writer.writeString("ActionId", action);
    }
};
}  // namespace

TEST_F(StarterFixture, AHostTakesTheFramedConnectionAndNoHostTheIdleRoadFromTheBaseAddress) {
    write("2120");
    const std::string text = writer.userData();
    writer.setUrl("http://h:81/game");
    EXPECT_EQ(writer.userData(), text);  // setting the address does not restart the text
    ASSERT_TRUE(starter.request("Event_Get_2120"));
    ASSERT_EQ(asked.size(), 1u);
    const std::string url = asked[0].first.url;
    EXPECT_EQ(url, writer.postData());
    // rfind with position 0 matches only at the start, so this is a prefix check.
    EXPECT_EQ(url.rfind("http://h:81/game?d=MsgId%3D2%26", 0), 0u) << url;
    EXPECT_TRUE(frames.empty());

    write("2000");
    ASSERT_TRUE(starter.request("Event_Get_2000", "127.0.0.1:6389"));
    ASSERT_EQ(frames.size(), 1u);
    const std::string payload = writer.postData();
    const auto n = payload.size();
    EXPECT_EQ(frames[0], ExecRequestStarter::frame(payload));
    // The length is little-endian: a payload of 300 bytes would begin 2C 01 00 00. The two upper
    // bytes are zero for a payload below 65536 bytes.
    EXPECT_EQ(
        std::vector<std::uint8_t>(frames[0].begin(), frames[0].begin() + 4),
        (std::vector<std::uint8_t>{static_cast<std::uint8_t>(n & 0xFF), static_cast<std::uint8_t>(n >> 8), 0, 0}));
    EXPECT_EQ(std::string(frames[0].begin() + 4, frames[0].end()), payload);
    EXPECT_EQ(asked.size(), 1u);

    // The answer over HTTP comes on the next frame, tagged with the starter's count:
    // the first request took 2.
    FrameManager::Instance().init(loop, road.handle<CDataRequest>(), collect);
    answer(0, 200, "reply");
    loop.step();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].event, "Event_Get_2120");
    EXPECT_EQ(got[0].tag, 2);
    EXPECT_EQ(got[0].body, "reply");
    // Both ways out share one count: the HTTP request took 2 and the framed one 3.
    EXPECT_EQ(starter.counter(), 3);
    FrameManager::Instance().stop(&road);
}

// A resend must use the payload saved earlier, because the writer's text has since been restarted
// by the new server time. The host again decides the way: none gives the same URL, and "h:1" gives
// a frame around it.
TEST_F(StarterFixture, AResendGoesByTheSameRoadWithThePayloadSignedBefore) {
    write("9003");
    ASSERT_TRUE(starter.request("Event_Get_9003"));
    const std::string first = writer.postData();
    writer.setStime("1700000000");  // a reply's server time restarts the text
    EXPECT_TRUE(starter.resend("Event_Get_9003", first));
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1].first.url, first);
    EXPECT_TRUE(starter.resend("Event_Get_9003", first, "h:1"));
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0], ExecRequestStarter::frame(first));
    EXPECT_EQ(writer.postData(), first);  // nothing was signed again
}

TEST_F(StarterFixture, WhatCannotBeHandedOnIsReportedAsNotSent) {
    connected = false;
    write("2016");
    EXPECT_FALSE(starter.request("Event_Get_2016", "h:1"));     // the connection is closed
    EXPECT_FALSE(starter.resend("Event_Get_2016", "", "h:1"));  // an empty payload is never sent
    EXPECT_FALSE(starter.resend("Event_Get_2016", ""));
    // A closed connection is reported as false and does not fall back to HTTP.
    EXPECT_TRUE(asked.empty());
    {
        auto gone = std::make_unique<CDataRequest>(loader);
        // The starter does not keep its road alive, so a resend after reset() finds none and
        // returns false.
        ExecRequestStarter orphan{writer, {}, gone->handle<CDataRequest>()};
        gone.reset();
        EXPECT_FALSE(orphan.resend("Event_Get_2016", "?d=x"));  // its road has ended
    }
    EXPECT_TRUE(asked.empty());
}

// A starter built without a road looks up the registered one at each call, not at construction.
// The same starter therefore fails, succeeds and fails again as the road comes and goes.
TEST(ExecRequestStarterTest, WithoutARoadOfItsOwnARequestGivenNoHostTakesTheRegisteredOne) {
    VirtualClock clock;
    Loop loop{clock};
    std::vector<std::string> urls;
    BulkLoader loader{"httpLoader", [&](const HttpRequest& r, const std::function<void(const HttpResponse&)>&) {
                          urls.push_back(r.url);
                      }};
    CNetWriter writer;
    ExecRequestStarter starter{writer, {}};
    EXPECT_FALSE(starter.resend("E", "?d=a"));  // no road registered yet
    {
        CDataRequest road{loader};
        CDataRequest::setInstance(road.handle<CDataRequest>());
        EXPECT_TRUE(starter.resend("E", "?d=b"));
    }
    EXPECT_FALSE(starter.resend("E", "?d=c"));  // the registered road has gone
    // Only the middle call reached the loader; the two refused payloads were not queued for later.
    EXPECT_EQ(urls, (std::vector<std::string>{"?d=b"}));
}
