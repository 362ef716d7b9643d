/*
 * Lets a test drive the real game root from its title to the main screen without a network.
 * SetUp() lays out the files and globals, start() puts a Main on the stage with the services built
 * here, and Main then asks makeSocket for its link. That call creates a FakeLink, which records
 * requests and posts its answers to the loop, and gives Main a LinkProxy to it. Tests steer the
 * answers through the fields of link() and read back what was sent. TearDown() disposes the root
 * before the links, the host and the globals go.
 */
#pragma once
// The game root on a headless host: installed files with the title pictures, the
// login pictures and the tables, a stand-in protocol facade that answers as told,
// and a start-up loader whose asset loads finish at once.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "foundation/date/SocketData.h"
#include "foundation/tools/AssetPaths.h"
#include "foundation/tools/GameConst.h"
#include "foundation/tools/InitAssetsManager.h"
#include "frame/LoginLink.h"
#include "frame/Main.h"
#include "platform/host/Driver.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/SdlGl.h"
#include "platform/packs/TextureManager.h"
#include "platform/sdk/Services.h"

namespace orl::game::test {

// Answers the login road's requests on a later step, as the wire would.
struct FakeLink : LoginLink, SocketLink, Owner {
    // One entry per login road request, in order: the action number, and for 1005 also the name
    // and id, as in "1005 abc 2".
    std::vector<std::string> sent;
    std::vector<ServerData> servers;
    std::vector<std::string> connected;
    bool disposed = false;
    // With answerPassport false the request is recorded but nothing comes back; with grantPassport
    // false the answer signal fires without the completion.
    bool answerPassport = true;
    bool grantPassport = true;
    bool answerServers = true;
    // 1008 marks the player as having entered before, 1005 sets the current map to 1. Another
    // value does neither, yet afterLogin() still runs.
    int loginResult = 1005;
    std::string createResult = "right";
    bool answerCreate = true;

    // Carries the number of the action answered. 1002, 1001 and 1005 emit it; 1004 and 1008 do
    // not.
    Signal<int> answers;
    // Posting keeps an answer from running inside the request that caused it. The callbacks
    // capture this, so whileAlive ties them to the link's lifetime.
    void later(std::function<void()> fn) { Loop::current().post(whileAlive(std::move(fn))); }
    Subscription onAnswer(std::function<void(int)> fn) override { return answers.connect(std::move(fn)); }
    void send_Action1002(std::function<void()> done) override {
        sent.emplace_back("1002");
        if (answerPassport)
            later([this, done] {
                // A refused passport answers without its completion.
                if (grantPassport) done();
                answers.emit(1002);
            });
    }
    void send_Action1001(std::function<void()> done) override {
        sent.emplace_back("1001");
        if (answerServers)
            later([this, done] {
                // The list is stored before done() runs, so the completion can already read it
                // from socketData.
                GameConst::socketData->setServerData(servers);
                done();
                answers.emit(1001);
            });
    }
    void connetSever(const std::string& url, std::function<void()> done) override {
        connected.push_back(url);
        later(std::move(done));
    }
    void send_Action1004() override {
        sent.emplace_back("1004");
        later([this] {
            // The result is set in socketData first because afterLogin() takes no argument and has
            // to find it there.
            GameConst::socketData->isInites = loginResult == 1008;
            if (loginResult == 1005) GameConst::socketData->setNowMap(1);
            if (MainWin* m = GameConst::mainwin.get()) m->afterLogin();
        });
    }
    void send_Action1005(const std::string& name, int id, std::function<void(const std::string&)> done) override {
        sent.push_back("1005 " + name + " " + std::to_string(id));
        if (answerCreate)
            later([this, done] {
                // Set before the completion, so code that reacts to "right" already sees the flag.
                if (createResult == "right") GameConst::socketData->isInites = true;
                // A result code with no message answers without the completion.
                if (!createResult.empty()) done(createResult);
                answers.emit(1005);
            });
    }
    void disPose() override { disposed = true; }

    int summaries = 0;
    int summaryMap = 3;
    void send_Action1008(std::function<void()> done) override {
        // Counted when the request is made, so the number is right even before the reply arrives.
        ++summaries;
        later([this, done] {
            LoginSummary s;
            s.userName = "队伍";
            s.UserMapID = summaryMap;
            s.MapMax = summaryMap;
            GameConst::socketData->getRoleDateBack(s);
            done();
        });
    }
    void send_Action2120(std::function<void()>) override {}
    void addLiaotian(std::function<void(std::vector<TalkingInfoData>&)>) override {}
    bool needResend() const override { return false; }
};

// What the root owns: it forwards to a link that the test keeps.
struct LinkProxy : LoginLink {
    // Shared ownership lets the root destroy its proxy while the test can still read sent,
    // connected and disposed on the link.
    std::shared_ptr<FakeLink> to;
    void send_Action1002(std::function<void()> d) override { to->send_Action1002(std::move(d)); }
    void send_Action1001(std::function<void()> d) override { to->send_Action1001(std::move(d)); }
    void connetSever(const std::string& u, std::function<void()> d) override { to->connetSever(u, std::move(d)); }
    void send_Action1004() override { to->send_Action1004(); }
    void send_Action1005(const std::string& n, int id, std::function<void(const std::string&)> d) override {
        to->send_Action1005(n, id, std::move(d));
    }
    Subscription onAnswer(std::function<void(int)> fn) override { return to->onAnswer(std::move(fn)); }
    void disPose() override { to->disPose(); }
};

struct LocalAnnouncement : Xmlgeter {
    LocalAnnouncement(Done d, Failed f) : Xmlgeter("", std::move(d), std::move(f)) {
        // A relative path, so the announcement comes from the files that SetUp() installs and not
        // from a server.
        startLoad("assets/xml/gonggao.xml");
    }
};

struct InstantLoads : AssetLoads {
    bool ready() const override { return true; }
    void start(std::function<void()> loaded, std::function<void(const std::string&)>) override {
        // Reports all kCount loads before start() returns, so the loader must cope with
        // completions that arrive inside its own call. The failure callback is never used.
        for (int i = 0; i < kCount; ++i) loaded();
    }
};

struct FrameFixture : ::testing::Test {
    // Declared before driver, which is built from it and so must be destroyed first.
    std::unique_ptr<HeadlessHost> host = makeHeadlessHost();
    Driver driver{*host};
    std::filesystem::path dir;
    // Owned by the stage, not by the fixture. Stays null in a test that never calls start().
    Main* main = nullptr;
    std::vector<std::shared_ptr<FakeLink>> links;
    std::vector<ServerData> servers;
    // Read when makeSocket runs, so set it before start().
    bool connectFails = false;

    static void png(const std::filesystem::path& file, int w, int h, std::uint8_t shade) {
        std::filesystem::create_directories(file.parent_path());
        // The cast comes first so that the whole product is computed as size_t and not as int.
        std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 4, shade);
        // Every fourth byte, from index 3, is alpha: the picture is an opaque grey whatever the
        // shade.
        for (std::size_t i = 3; i < px.size(); i += 4) px[i] = 0xFF;
        sdlgl::savePng(file, px, w, h);
    }

    void SetUp() override {
        dir =
            std::filesystem::temp_directory_path() / ("orl-frame-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run with the same name may have left behind.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "storage");
        // Needed before the copy below, which creates the xml folder but not its parent.
        std::filesystem::create_directories(dir / "assets");
        std::filesystem::copy(ORL_CONTENT_DIR "/xml", dir / "assets/xml", std::filesystem::copy_options::recursive);
        png(dir / "assets/title.png", 400, 200, 0xC0);
        png(dir / "assets/initbg.jpg", 360, 640, 0x60);
        png(dir / "assets/initbg1.jpg", 720, 1280, 0x80);
        png(dir / "assets/loginbg.png", 600, 500, 0xD0);
        png(dir / "assets/button.png", 200, 70, 0xA0);
        for (int p = 1; p <= 3; ++p) {
            png(dir / "assets/createwin" / ("herobg" + std::to_string(p) + ".jpg"), 720, 1280, 0x50);
            png(dir / "assets/createwin" / ("heroname" + std::to_string(p) + ".png"), 300, 80, 0xE0);
        }
        png(dir / "assets/createwin/namebg.png", 400, 80, 0xF0);
        png(dir / "assets/createwin/randBtn.png", 80, 80, 0x90);
        png(dir / "assets/startbtn.png", 240, 90, 0xA8);
        // The nested choices give severdi.png 300 by 80, severbg.png 680 by 820, and the two small
        // marks 40 by 40.
        for (const char* f : {"severbg.png", "severdi.png", "new.png", "old.png"})
            png(dir / "assets" / f,
                std::string(f) == "severdi.png"   ? 300
                : std::string(f) == "severbg.png" ? 680
                                                  : 40,
                std::string(f) == "severdi.png"   ? 80
                : std::string(f) == "severbg.png" ? 820
                                                  : 40,
                0xB0);
        GameConst::installedDir = dir;
        GameConst::storageDir = dir / "storage";
        // The channel and analytics stand-ins keep their files in this test's storage.
        sdk::Services::configure(dir / "storage");
        GameConst::isHotUpdate = false;
        AssetPaths::setInstalled(dir);
        AssetPaths::setStorage(dir / "storage");
        GameConst::roleassetsManager = std::make_shared<TextureManager>();
        for (const char* n : {"popwinbg", "allblackbg", "leftbtnnormal", "baidi"}) {
            std::vector<std::uint8_t> px(32 * 32 * 4, 0x80);
            GameConst::roleassetsManager->addTexture(
                n, TextureRegion::whole(std::make_shared<Texture>(32, 32, std::move(px), n)));
        }
        // Each FakeLink copies this list when it is created, so later changes reach new links and
        // not existing ones.
        for (int i = 1; i <= 3; ++i)
            servers.push_back({i, "服务器" + std::to_string(i), 0, "127.0.0.1:" + std::to_string(7000 + i)});
    }

    void TearDown() override {
        // The order matters: the root is disposed while host and links still exist, and one more
        // step runs before the links are dropped, so work it still carries out finds them alive.
        if (main) main->disPose();
        host->step();
        links.clear();
        host->close();
        GameConst::roleassetsManager.reset();
        GameConst::socketData.reset();
        sdk::Services::reset();
        // With an error code the clean-up cannot throw, so a file that will not go does not fail
        // the test.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    // Set before start(): the title's channel step that the game's adapters take.
    std::function<void(const std::string&, std::function<void()>)> channelStep;

    MainServices services() {
        MainServices s;
        s.channelStep = channelStep;
        s.host = host.get();
        s.fileSecrets = true;
        s.makeLoader = [] {
            return std::make_unique<InitAssetsManager>(false, std::make_unique<InstantLoads>(), [](auto d, auto f) {
                return std::make_unique<LocalAnnouncement>(std::move(d), std::move(f));
            });
        };
        s.makeSocket = [this](const LoginLink::Fail& fail, std::function<void()> connected) {
            auto link = std::make_shared<FakeLink>();
            link->servers = servers;
            // Each call adds a link, so a root that connects again leaves the earlier one here for
            // inspection.
            links.push_back(link);
            // The global points at the link itself, not at the proxy that Main owns.
            GameConst::socket.set(*link);
            if (connectFails)
                link->later([fail] { fail("连接服务器失败!"); });
            else
                link->later(std::move(connected));
            auto proxy = std::make_unique<LinkProxy>();
            proxy->to = link;
            return std::unique_ptr<LoginLink>(std::move(proxy));
        };
        return s;
    }

    // A root on the stage, started on the channel and waiting at its enter button.
    void start(const std::string& channel = "0003") {
        main = &host->stage().root().add<Main>(services());
        main->setClassicSprite(host->stage().classic(), 720, 1280);
        main->initMainWin(channel);
        // A failed connection is not waited for; such a test has to wait for the outcome it
        // expects.
        if (!connectFails) driver.waitFor("enterButton");
    }
    // The newest link. makeSocket must have run at least once, since back() on an empty list is
    // undefined.
    FakeLink& link() { return *links.back(); }
};

}  // namespace orl::game::test
