// Journeys of the launcher through the real executable and the real, signed game
// module of this build: a fresh install, a second start, an update, a tampered
// module and a path that leaves storage. The update host and the game server are
// the local server's own, in this process; each start is a child process.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/io/Files.h"
#include "platform/io/Store.h"
#include "server/core/GameServer.h"
#include "server/web/WebHosts.h"

namespace orl::game::test {

namespace fs = std::filesystem;

namespace {
// Given to the world here and to the child through its environment; the two must match.
constexpr const char* kKey = "journey-key";

// A file that is missing gives an empty string, so a log can be searched before the child has
// written it.
std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Each test has its own folder, and its storage survives from one start() to the next. That is
// what makes a second start or an update possible within one test.
struct LauncherJourney : ::testing::Test {
    fs::path build = std::getenv("ORL_BUILD_DIR") ? std::getenv("ORL_BUILD_DIR") : ".";
    fs::path dir;
    fs::path storage, updates, installed;
    server::ManualServerClock clock{1'700'000'000'000};
    server::World world{":memory:", kKey, clock, server::WorldConfig{}};
    std::unique_ptr<server::GameServer> game;
    std::unique_ptr<server::UpdateHost> host;
    pid_t child = 0;
    fs::path log;

    void SetUp() override {
        // The process id and the test's name keep runs side by side out of each other's folders;
        // leftovers under the same name are removed first.
        dir = fs::temp_directory_path() / ("orl-launch-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        storage = dir / "storage";
        updates = dir / "updates";
        // The installed app: this build, its baked assets with its signed module.
        installed = fs::absolute(build);
        fs::create_directories(updates);
        std::ofstream(dir / "settings.ini") << "";
        // The manifest names the version a fresh install records, so the first start finds nothing
        // to update.
        version("<androidverson><newverson>2.2.6</newverson></androidverson>");
        game = std::make_unique<server::GameServer>(world, "127.0.0.1", 0);
        game->start();
        host = std::make_unique<server::UpdateHost>(updates.string());
        host->start("127.0.0.1", 0);
    }
    // The child goes first, while the hosts it talks to still stand. The error code keeps a failed
    // clean-up from throwing.
    void TearDown() override {
        stop();
        host->stop();
        game.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    void version(const std::string& xml) { std::ofstream(updates / "androidverson.xml") << xml; }

    // Starts the launcher as the player would, with this test's folders and hosts.
    void start() {
        stop();
        // Every run writes a log of its own, so a wait cannot be satisfied by a line from the run
        // before.
        log = dir / ("run-" + std::to_string(++runs_) + ".log");
        const std::string exe = (build / "bin" / "orlendia").string();
        std::vector<std::string> args = {exe,
                                         "--installed",
                                         installed.string(),
                                         "--storage",
                                         storage.string(),
                                         "--update-host",
                                         "127.0.0.1:" + std::to_string(host->port()),
                                         "--gateway",
                                         "127.0.0.1:" + std::to_string(game->port())};
        // The environment is built from nothing, with no screen or sound device needed. Only the
        // sanitizer settings, PATH and HOME are passed on, so the settings of the machine do not
        // leak into the test.
        std::vector<std::string> env = {
            "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", "ORLENDIA_SECRET_STORE=file",
            "ORLENDIA_SETTINGS=" + (dir / "settings.ini").string(), std::string("ORLENDIA_SIGNING_KEY=") + kKey};
        for (char** e = environ; *e; ++e)
            if (std::string_view(*e).starts_with("ASAN_") || std::string_view(*e).starts_with("UBSAN_") ||
                std::string_view(*e).starts_with("LSAN_") || std::string_view(*e).starts_with("PATH=") ||
                std::string_view(*e).starts_with("HOME="))
                env.emplace_back(*e);
        // These arrays point into the strings of args and env, so neither vector may change from
        // here until the spawn.
        std::vector<char*> argv, envp;
        for (auto& a : args) argv.push_back(a.data());
        for (auto& e : env) envp.push_back(e.data());
        argv.push_back(nullptr);
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // Standard error follows standard output into the log, so descriptor 1 has to be opened
        // first.
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        // posix_spawn returns its error number directly, and zero means the child was created.
        ASSERT_EQ(posix_spawn(&child, exe.c_str(), &actions, nullptr, argv.data(), envp.data()), 0);
        posix_spawn_file_actions_destroy(&actions);
    }
    void stop() {
        // Zero marks no child. The guard matters, because kill with 0 would signal this process's
        // whole group.
        if (child <= 0) return;
        ::kill(child, SIGTERM);
        int status = 0;
        // Allows about five seconds, 100 waits of 50 ms, for a normal exit.
        for (int i = 0; i < 100 && ::waitpid(child, &status, WNOHANG) == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // If the loop has already collected the child, this call returns -1 and the forced kill is
        // skipped; 0 means it is still running.
        if (::waitpid(child, &status, WNOHANG) == 0) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
        }
        child = 0;
    }
    std::string output() { return readAll(log); }
    bool logged(const std::string& text) { return output().find(text) != std::string::npos; }
    // Polls the whole log ten times a second. It finds a text wherever it stands, so several waits
    // in a row do not prove the order of the messages.
    bool waitFor(const std::string& text, int seconds = 90) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (!logged(text)) {
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return true;
    }
    // Reads the launcher's own records from storage. Tests call it after stop(), when the child no
    // longer writes them.
    std::string record(const std::string& key) {
        return KeyValueStore::open(storage, "testdata")->getOr(key, "<none>");
    }
    // The game module's title chain got as far as the gateway: the preferences are open.
    bool gameTitleUp(int seconds = 90) { return waitFor("game root: the gateway connection stands", seconds); }

private:
    int runs_ = 0;
};
}  // namespace

TEST_F(LauncherJourney, AFreshInstallCopiesChecksAndStartsTheGameAndASecondStartCopiesNothing) {
    start();
    ASSERT_TRUE(waitFor("launcher: 检查更新中......")) << output();
    ASSERT_TRUE(waitFor("加载进度:100%。开始校验版本")) << output();
    ASSERT_TRUE(waitFor("当前已经是最新版本，进入游戏")) << output();
    ASSERT_TRUE(waitFor("launcher: the game module has started")) << output();
    EXPECT_TRUE(gameTitleUp()) << output();
    stop();
    EXPECT_EQ(record("upseted"), "seted");
    EXPECT_EQ(record("verson"), "2.2.6");
    // The copy in storage must equal the built module byte for byte.
    EXPECT_EQ(files::read(storage / "assets/quendrst.so"), files::read(build / "assets/quendrst.so"));

    start();
    ASSERT_TRUE(waitFor("launcher: the game module has started")) << output();
    // Absence is checked only after the module has started, when the copying and updating steps
    // already lie behind.
    EXPECT_FALSE(logged("首次登陆"));
    EXPECT_FALSE(logged("开始更新"));
    EXPECT_TRUE(gameTitleUp()) << output();
}

TEST_F(LauncherJourney, AnUpdateWithTheModuleArrivesWithProgressAndATamperedOneDoesNotRun) {
    // The first run installs 2.2.6, which gives the update something to start from.
    start();
    ASSERT_TRUE(waitFor("launcher: the game module has started")) << output();
    stop();
    // Version 2.2.7 brings a table, the module and its signature.
    fs::create_directories(updates / "assets/xml");
    std::ofstream(updates / "assets/xml/extra.xml") << "<extra>2.2.7</extra>";
    fs::copy_file(build / "assets/quendrst.so", updates / "assets/quendrst.so");
    fs::copy_file(build / "assets/quendrst.so.sig", updates / "assets/quendrst.so.sig");
    version(
        "<androidverson><newverson>2.2.7</newverson><verson><nowverson>2.2.7</nowverson>"
        "<updatesize>1</updatesize><changename>assets/xml/extra.xml</changename>"
        "<changename>assets/quendrst.so</changename><changename>assets/quendrst.so.sig</changename>"
        "</verson></androidverson>");
    start();
    ASSERT_TRUE(waitFor("launcher: the game module has started")) << output();
    EXPECT_TRUE(logged("校验结束，开始更新"));
    // An update size of 1 in the manifest is shown as 1024K.
    EXPECT_TRUE(logged("更新进度(1024K/1024K)  100%"));
    EXPECT_TRUE(gameTitleUp()) << output();
    stop();
    EXPECT_EQ(record("verson"), "2.2.7");
    EXPECT_EQ(readAll(storage / "assets/xml/extra.xml"), "<extra>2.2.7</extra>");

    // 2.2.8 brings a bent module: nothing of it runs, and the old version stays.
    std::string bent = readAll(updates / "assets/quendrst.so");
    // Flipping one bit keeps the length and always changes the content. The manifest then lists
    // the module alone, so the signature from 2.2.7 no longer fits it.
    bent[bent.size() / 2] ^= 0x01;
    std::ofstream(updates / "assets/quendrst.so", std::ios::binary | std::ios::trunc) << bent;
    version(
        "<androidverson><newverson>2.2.8</newverson><verson><nowverson>2.2.8</nowverson>"
        "<updatesize>1</updatesize><changename>assets/quendrst.so</changename>"
        "</verson></androidverson>");
    start();
    ASSERT_TRUE(waitFor("游戏模块校验失败，已保留原有版本")) << output();
    // The launcher has stopped where it stands: from there nothing starts the game.
    ASSERT_TRUE(waitFor("launcher: stopped before the game")) << output();
    EXPECT_FALSE(logged("launcher: the game module has started"));
    stop();
    // The version is recorded only for an update that was accepted, so the next start still counts
    // from 2.2.7.
    EXPECT_EQ(record("verson"), "2.2.7");

    // A path with ".." writes nothing, before anything is fetched.
    version(
        "<androidverson><newverson>2.2.9</newverson><verson><nowverson>2.2.9</nowverson>"
        "<changename>assets/../../outside.txt</changename></verson></androidverson>");
    start();
    ASSERT_TRUE(waitFor("更新文件路径有误，已停止更新")) << output();
    ASSERT_TRUE(waitFor("launcher: stopped before the game")) << output();
    EXPECT_FALSE(logged("launcher: the game module has started"));
    stop();
    // From storage/assets the two steps up lead to the test's folder, so this is where the file
    // would have landed.
    EXPECT_FALSE(fs::exists(dir / "outside.txt"));
    EXPECT_EQ(record("verson"), "2.2.7");
}

}  // namespace orl::game::test
