/*
 * Gives each adapter test the same global session values and sends its payment notices to a local
 * HTTP server, whose port goes into the pay-port setting. A test calls an adapter or raises an
 * answer, then turns the loop with steps() or until(), because the answers arrive on later steps.
 * Notices come in on the server's own thread, so a mutex guards the list that the test reads.
 */
#pragma once
// What the adapter tests share: a loop, fresh stand-ins over a temporary storage,
// a stand-in game root that counts restarts, and a payment endpoint.

#include <gtest/gtest.h>
#include <httplib.h>

#include <mutex>
#include <thread>

#include "foundation/tools/GameConst.h"
#include "foundation/tools/GameRoot.h"
#include "foundation/tools/MainWin.h"
#include "foundation/tools/StandInRoot.h"
#include "platform/core/Loop.h"
#include "platform/io/IoSupport.h"
#include "platform/sdk/Services.h"

namespace orl::test {

class RootStandIn : public game::StandInRoot {
public:
    int restarts = 0;
    RootStandIn() { panel = -1; }
    // Drops both the text and the callback, so nothing that waits on a closed message goes on.
    void showTishi(const std::string&, std::function<void()>) override {}
    void reStart() override { ++restarts; }
};

// Takes payment notices on a free loopback port.
class PayEndpoint {
public:
    PayEndpoint() {
        // Takes a POST on any path and keeps the path with the body, so a test can check both.
        server_.Post(".*", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            notices_.push_back(req.path + " " + req.body);
            res.set_content("success", "text/plain");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // A stop before the listening began would be missed, and the join would wait for ever.
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~PayEndpoint() {
        // The stop has to come before the join, since the thread ends only when listening does.
        server_.stop();
        thread_.join();
    }
    int port() const { return port_; }
    // Returns a copy made under the lock, which the caller can read while more notices arrive.
    std::vector<std::string> notices() {
        std::lock_guard lock(mutex_);
        return notices_;
    }

private:
    httplib::Server server_;
    int port_ = 0;
    std::mutex mutex_;
    std::vector<std::string> notices_;
    std::thread thread_;
};

struct AdapterTest : ::testing::Test {
    VirtualClock clock;
    Loop loop{clock};
    TempDir storage;
    RootStandIn root;
    PayEndpoint pay;

    AdapterTest() {
        sdk::Services::configure(storage.path());
        game::GameLaunch::current() = {};
        game::GameLaunch::current().storage = storage.path();
        game::GameLaunch::current().settings["pay-port"] = std::to_string(pay.port());
        game::GameConst::mainwin = Handle<game::MainWin>(root.life(), &root);
        game::GameConst::gatewayHost = "127.0.0.1";
        game::GameConst::UID = "device";
        game::GameConst::serverid = 7;
        game::GameConst::userid = "888";
        game::GameConst::username = "A";
        game::GameConst::nowQudao = "0003";
        game::GameConst::nomalSDK.reset();
        game::GameConst::kesoSDK.reset();
    }
    ~AdapterTest() override {
        sdk::Services::reset();
        // The handle points at root, a member that is destroyed after this body, so the global
        // must let go of it first.
        game::GameConst::mainwin.reset();
    }
    void steps(int n = 3) {
        for (int i = 0; i < n; ++i) loop.step();
    }
    bool until(const std::function<bool()>& pred) { return stepUntil(loop, pred); }
};

}  // namespace orl::test
