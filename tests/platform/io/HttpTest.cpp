/*
 * Sends requests with httpRequest() to a real server on the loopback address. Answers and progress
 * arrive on later steps of the Loop, so a test starts a call with run(), steps the loop until the
 * answer is stored, and then looks at it. The server has its own thread and lives as long as the
 * fixture of one test.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/io/IoSupport.h"
#include "platform/io/Net.h"

using namespace orl;

namespace {

// 3,145,728 bytes: three times the cap of 1,048,576 that the size test sets.
constexpr std::size_t kBigBody = 3u << 20;

// An update host on a free loopback port.
class UpdateHost {
public:
    UpdateHost() {
        server_.Get("/vantrel/gonggao.xml", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("<gonggao><item>开服</item></gonggao>", "text/xml");
        });
        // Gives back the header and the body in one text, so a single comparison shows that both
        // were sent.
        server_.Post("/cgi-bin/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_header_value("X-Sign") + "|" + req.body, "text/plain");
        });
        server_.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(kBigBody, 'b'), "application/octet-stream");
        });
        // Blocks its server thread until the destructor sets released_, so within a test this
        // address never answers.
        server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex_);
            cv_.wait(lock, [&] { return released_; });
            res.set_content("late", "text/plain");
        });
        // Binding here, before the thread starts, means the port is known by the time url() can be
        // called.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    ~UpdateHost() {
        {
            std::lock_guard lock(mutex_);
            // A /slow handler may still be waiting, as after the time-out test. It has to be let
            // go first: the listening thread ends only when its handlers have returned, and join()
            // would hang.
            released_ = true;
            cv_.notify_all();
        }
        server_.stop();
        thread_.join();
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    httplib::Server server_;
    int port_ = 0;
    std::mutex mutex_;
    std::condition_variable cv_;
    bool released_ = false;
    std::thread thread_;
};

struct HttpFixture : ::testing::Test {
    VirtualClock clock;
    Loop loop{clock};
    UpdateHost host;
    std::optional<HttpResponse> answer;

    // Clears the answer of the call before, so that waitForAnswer() cannot take it for the new
    // one, and checks that the callback did not run inside httpRequest() itself.
    std::shared_ptr<HttpCall> run(HttpRequest request, std::function<void(std::size_t, std::size_t)> progress = {}) {
        answer.reset();
        auto call = httpRequest(
            std::move(request), [this](const HttpResponse& r) { answer = r; }, std::move(progress));
        EXPECT_FALSE(answer) << "answered inside the call";
        return call;
    }
    // Tests assert on this result before using answer->, which is undefined on an empty optional.
    bool waitForAnswer() {
        return test::stepUntil(loop, [&] { return answer.has_value(); });
    }
};

}  // namespace

TEST_F(HttpFixture, GetAndPostAnswerOnALaterStep) {
    run({.url = host.url("/vantrel/gonggao.xml")});
    ASSERT_TRUE(waitForAnswer());
    EXPECT_EQ(answer->status, 200);
    EXPECT_TRUE(answer->ok());
    EXPECT_EQ(answer->body, "<gonggao><item>开服</item></gonggao>");

    // The handle need not be kept: the call goes on by itself.
    run({.url = host.url("/cgi-bin/echo"), .method = "POST", .body = "a=1&b=时", .headers = {{"X-Sign", "abc"}}});
    ASSERT_TRUE(waitForAnswer());
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(answer->body, "abc|a=1&b=时");
}

TEST_F(HttpFixture, MissingFileAndRefusedHostAreNotOk) {
    run({.url = host.url("/vantrel/none.xml")});
    ASSERT_TRUE(waitForAnswer());
    EXPECT_EQ(answer->status, 404);
    EXPECT_FALSE(answer->ok());
    EXPECT_NE(answer->error.find("404"), std::string::npos);

    // The query carries a mark, T9, to look for in the error text.
    run({.url = "http://127.0.0.1:1/x?token=T9"});
    ASSERT_TRUE(waitForAnswer());
    // Status 0 stands for a call without a usable reply: refused, wrong scheme, timed out or too
    // large. A server's own refusal keeps its status, like the 404 above.
    EXPECT_EQ(answer->status, 0);
    EXPECT_FALSE(answer->error.empty());
    EXPECT_EQ(answer->error.find("T9"), std::string::npos) << answer->error;  // the error text is logged

    run({.url = "file:///etc/passwd"});  // only http and https
    ASSERT_TRUE(waitForAnswer());
    EXPECT_EQ(answer->status, 0);
    EXPECT_TRUE(answer->body.empty());
}

TEST(AddressForLogTest, WithholdsTheUserPartQueryAndFragment) {
    // The mark "..." stays in place of what is withheld, so a log still shows that something was
    // there. The first ? or # ends the shown part: "?x=1#f" leaves one "?...", not two.
    const std::pair<const char*, const char*> cases[] = {
        {"http://h/p", "http://h/p"},
        {"http://h:81/?d=a&sign=s", "http://h:81/?..."},
        {"https://user:pw@h/a/b?x=1#f", "https://...@h/a/b?..."},
        {"http://h/p#k=v", "http://h/p#..."},
        {"http://h/p?next=u@v", "http://h/p?..."},  // an @ past the host part is no user
        {"h:81", "h:81"},
        {"", ""},
    };
    for (const auto& [url, shown] : cases) EXPECT_EQ(addressForLog(url), shown) << url;
}

TEST_F(HttpFixture, ProgressCountsUpToTheWholeBody) {
    std::vector<std::pair<std::size_t, std::size_t>> seen;
    run({.url = host.url("/big")}, [&](std::size_t got, std::size_t total) { seen.emplace_back(got, total); });
    ASSERT_TRUE(waitForAnswer());
    ASSERT_TRUE(answer->ok());
    EXPECT_EQ(answer->body.size(), kBigBody);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), std::make_pair(kBigBody, kBigBody));
    // Pairs compare by the bytes received first, so a sorted list means that count never went
    // back.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
}

TEST_F(HttpFixture, TimeOutAndSizeCapFail) {
    run({.url = host.url("/slow"), .timeoutMs = 300});
    ASSERT_TRUE(waitForAnswer());
    EXPECT_EQ(answer->status, 0);
    // Without its first letter the text matches both "Timed out" and "timed out".
    EXPECT_NE(answer->error.find("imed out"), std::string::npos) << answer->error;

    run({.url = host.url("/big"), .maxBytes = 1u << 20});
    ASSERT_TRUE(waitForAnswer());
    EXPECT_EQ(answer->status, 0);
    // Past the cap the body is dropped whole; a caller never gets the first part of it.
    EXPECT_TRUE(answer->body.empty());
    EXPECT_NE(answer->error.find("larger than"), std::string::npos) << answer->error;
}

TEST_F(HttpFixture, ACancelledCallNeverAnswers) {
    int progressCalls = 0;
    auto call = run({.url = host.url("/big")}, [&](std::size_t, std::size_t) { ++progressCalls; });
    cancel(call);
    // The call was cancelled before the loop took a step, so neither progress nor an answer may
    // come through now.
    loop.runFor(500);
    EXPECT_FALSE(answer);
    EXPECT_EQ(progressCalls, 0);

    // Cancelling from inside a progress report stops it too.
    auto second = std::make_shared<std::shared_ptr<HttpCall>>();
    *second = run({.url = host.url("/big")}, [&](std::size_t, std::size_t) {
        ++progressCalls;
        // *second is filled by now: reports come on later steps, after run() has returned the
        // handle. Inside run() it would still be empty.
        cancel(*second);
    });
    ASSERT_TRUE(test::stepUntil(loop, [&] { return progressCalls > 0; }));
    // Runs on past the cancel, since the rest of the body could otherwise bring a second report or
    // the answer.
    loop.runFor(500);
    EXPECT_EQ(progressCalls, 1);
    EXPECT_FALSE(answer);
    second->reset();
}
