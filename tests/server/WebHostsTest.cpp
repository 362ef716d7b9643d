/*
 * Starts the two small web hosts on loopback and talks to them through a real HTTP client. The
 * update host maps paths under its prefix to files in one folder, and is asked for paths that
 * leave that folder or name no plain file. The payment host takes posted orders and stores them in
 * an in-memory database, where the test counts the rows after each delivery. Both must be started
 * before port() is used, since port 0 lets the system pick a free one.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "server/core/World.h"
#include "server/web/WebHosts.h"

using namespace orl::server;
namespace fs = std::filesystem;

TEST(WebHosts, TheUpdateHostServesItsFolderAndNothingOutsideIt) {
    // The process id in the name keeps test runs at the same time out of each other's folders.
    const fs::path root = fs::temp_directory_path() / ("orl-updates-" + std::to_string(::getpid()));
    fs::create_directories(root / "updates/assets");
    std::ofstream(root / "updates/androidverson.xml") << "<v>3</v>";
    std::ofstream(root / "updates/assets/a.png") << "PNG";
    std::ofstream(root / "secret.txt") << "no";
    // The link's own path lies inside the served folder, so checking the path text alone would let
    // it through; its target has to be considered.
    fs::create_symlink(root / "secret.txt", root / "updates/link.txt");

    UpdateHost host((root / "updates").string());
    host.start("127.0.0.1", 0);
    httplib::Client client("127.0.0.1", host.port());
    auto ok = client.Get("/vantrel/androidverson.xml");
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->status, 200);
    EXPECT_EQ(ok->body, "<v>3</v>");
    EXPECT_EQ(client.Get("/vantrel/assets/a.png")->body, "PNG");
    for (const char* path : {"/vantrel/../secret.txt", "/vantrel/%2e%2e/secret.txt", "/vantrel/assets/../../secret.txt",
                             "/vantrel/link.txt", "/vantrel/assets", "/vantrel/gonggao.xml", "/secret.txt"}) {
        auto res = client.Get(path);
        // No answer at all counts as a refusal too, so the body is looked at only when there is
        // one.
        EXPECT_TRUE(!res || res->status == 404 || res->status == 400) << path;
        if (res) {
            // "no" is the whole content of secret.txt, so an error page with those lowercase
            // letters would fail here as well.
            EXPECT_EQ(res->body.find("no"), std::string::npos) << path;
        }
    }
    host.stop();
    fs::remove_all(root);
}

TEST(WebHosts, EachPaymentOrderIsRecordedOnceAndOnlyAsANotice) {
    ManualServerClock clock;
    World world(":memory:", "k", clock, WorldConfig{});
    PayNotices pay(world.db());
    pay.start("127.0.0.1", 0);
    httplib::Client client("127.0.0.1", pay.port());
    const std::string info = "A0001,1,0003,600,G60";
    struct Delivery {
        const char* method;
        const char* path;
        const char* order;
        int status;
        int notices;  // recorded after it
    } deliveries[] = {
        {"GET", "/", "", 404, 0},
        {"GET", "/anything", "order-1", 404, 0},
        {"POST", "/notify", "order-1", 404, 0},
        {"POST", "/", "", 400, 0},
        {"POST", "/", "order-1", 200, 1},
        {"POST", "/", "order-1", 200, 1},  // a service's retry: acknowledged, not recorded
        {"POST", "/", "order-2", 200, 2},
    };
    // The rows share one database and depend on their order: notices is a running total, so
    // order-1 sent twice stays at 1 and order-2 makes it 2.
    for (const auto& d : deliveries) {
        SCOPED_TRACE(std::string(d.method) + " " + d.path + " " + d.order);
        httplib::Headers headers;
        // An empty order sends no header at all, which is the 400 case.
        if (*d.order) headers.emplace(kOrderIdHeader, d.order);
        auto res = std::string(d.method) == "GET" ? client.Get(d.path, headers)
                                                  : client.Post(d.path, headers, info, "text/plain");
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, d.status);
        if (d.status == 200) {
            EXPECT_EQ(res->body, "success");
        }
        EXPECT_EQ(world.db().one("SELECT COUNT(*) FROM pay_notice")->i(0), d.notices);
    }
    pay.stop();
    // Two rows exist by now, but both deliveries carried the same body, so either may come back.
    auto row = world.db().one("SELECT body FROM pay_notice");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->s(0), info);
}
