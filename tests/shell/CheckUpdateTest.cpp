/*
 * Runs the language-pack check against a local server whose status and body the test changes for
 * each case, then compares the pack on disk with what was there before. The check reports through
 * a callback that arrives while the loop is stepped, so each case constructs a check, steps until
 * the callback has come, and then reads the file.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

#include "platform/core/Loop.h"
#include "platform/io/Files.h"
#include "platform/io/IoSupport.h"
#include "shell/CheckUpdate.h"

// The language-pack check against a web host on a free loopback port.

using namespace orl;
namespace fs = std::filesystem;

TEST(CheckUpdateTest, OnlyAWholeDocumentReplacesTheInstalledPackAndEveryOutcomeCompletes) {
    std::string served;
    int status = 200;
    httplib::Server web;
    web.Get("/qdr/newlanguagepack.xml", [&](const httplib::Request&, httplib::Response& res) {
        res.status = status;
        res.set_content(served, "text/xml");
    });
    const int port = web.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { web.listen_after_bind(); });
    while (!web.is_running()) std::this_thread::yield();

    test::TempDir dir;
    const fs::path pack = dir / shell::CheckUpdate::kPackPath;
    fs::create_directories(pack.parent_path());
    const std::string old = "<languages><language><code>1</code><text>旧</text></language></languages>";
    // An installed pack must exist first, or a failed check could not be seen to leave it alone.
    ASSERT_TRUE(files::writeAtomic(pack, old));

    struct Case {
        const char* what;
        int status;
        std::string body;
        bool replaces;
    };
    const std::string fresh = "<languages><language><code>1</code><text>新的</text></language></languages>";
    const Case cases[] = {
        {"a refusal", 404, fresh, false},
        {"a broken document", 200, "<languages><language>", false},
        {"an empty answer", 200, "", false},
        {"a new pack", 200, fresh, true},
    };
    VirtualClock clock;
    Loop loop{clock};
    for (const Case& c : cases) {
        // The handler captured both by reference, so they are set before the check that will ask
        // for them is made.
        status = c.status;
        served = c.body;
        const std::string before = files::read(pack).value_or("");
        int done = 0;
        shell::CheckUpdate check("127.0.0.1:" + std::to_string(port), dir.path(), [&] { ++done; });
        EXPECT_EQ(done, 0) << c.what;  // never inside the call
        EXPECT_TRUE(test::stepUntil(loop, [&] { return done > 0; })) << c.what;
        // One more step gives a second, unwanted callback the chance to show up.
        loop.step();
        EXPECT_EQ(done, 1) << c.what;
        EXPECT_EQ(files::read(pack).value_or(""), c.replaces ? c.body : before) << c.what;
    }
    web.stop();
    // stop() makes the listening call return; the thread must be joined before its destructor,
    // which would otherwise end the program.
    serving.join();
}
