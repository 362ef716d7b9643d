// The launcher from first start to game module, against a local update host.

#include <gtest/gtest.h>

#include "platform/host/ModuleStart.h"
#include "shell/LauncherSupport.h"

using namespace orl;
using namespace orl::test;

namespace {

// Entries 2.2.7 (a.xml and the module), 2.3.0 (b.txt) and 2.3.1 (c.txt); target 2.3.0.
const char* kThreeVersions = R"(<root><newverson>2.3.0</newverson><testverson>9.9.9</testverson>
  <verson><nowverson>2.2.7</nowverson><updatesize>0.01</updatesize>
    <changename>assets/xml/a.xml</changename><changename>assets/quendrst.so</changename>
    <changename>assets/quendrst.so.sig</changename></verson>
  <verson><nowverson>2.3.0</nowverson><updatesize>0.001</updatesize><changename>assets/b.txt</changename></verson>
  <verson><nowverson>2.3.1</nowverson><updatesize>1</updatesize><changename>assets/c.txt</changename></verson>
</root>)";

// Each test gets a fresh fixture and with it a fresh bench, so nothing carries over from one test
// to the next. Within a test the bench outlives the runs, so calling bench.start() again stands
// for closing the launcher and opening it on the same storage.
struct LauncherTest : ::testing::Test {
    LauncherBench bench;

    // Called after a first start, so that storage already holds the installed 2.2.6 and there is
    // something to update. c.txt is served although its entry lies past the target: a launcher
    // that walked too far would fetch it without an error, and the request count would show it.
    void serveThreeVersions() {
        bench.server.setVersionFile(kThreeVersions);
        bench.server.setFile("assets/xml/a.xml", "<a>2.2.7</a>");
        bench.server.setFile("assets/b.txt", std::string(40000, 'b'));
        bench.server.setFile("assets/c.txt", "c 2.3.1");
        bench.serveModule(2);
    }
};

TEST_F(LauncherTest, FirstStartCopiesAndTheSecondCopiesAndFetchesNothing) {
    {
        // The inner block ends this run before the next start opens the same storage.
        auto run = bench.start();
        ASSERT_TRUE(run->started()) << run->status();
        // The name joins the number of the module that was loaded and the channel it was given, so
        // this one string tells which module really ran.
        EXPECT_EQ(run->gameRoot(), "fake-game-1-0003");
        EXPECT_EQ(fileText(bench.storage / "assets/xml/a.xml"), "<a>installed</a>");
        EXPECT_EQ(bench.record(shell::kCopiedKey), "seted");
        EXPECT_EQ(bench.record(shell::kVersionKey), "2.2.6");
        EXPECT_FALSE(run->linesWith("加载进度:100%。开始校验版本").empty());
        EXPECT_EQ(run->status(), "");  // the game root has taken over the screen
    }
    // A copy would put this back.
    files::writeAtomic(bench.storage / "assets/xml/a.xml", "<a>kept</a>");
    {
        auto run = bench.start();
        ASSERT_TRUE(run->started());
        EXPECT_TRUE(run->linesWith("首次登陆").empty());
        EXPECT_FALSE(run->linesWith("当前已经是最新版本，进入游戏").empty());
    }
    EXPECT_EQ(fileText(bench.storage / "assets/xml/a.xml"), "<a>kept</a>");
    // One request per start: an installation that is up to date still asks for the version file.
    // filesAsked() leaves those requests out, so its 0 means that no game file was fetched.
    EXPECT_EQ(bench.server.asked("androidverson.xml"), 2);
    EXPECT_EQ(bench.server.filesAsked(), 0);
}

TEST_F(LauncherTest, AnUpdateOfSeveralFilesArrivesWithProgressAndTakesEffect) {
    // Brings storage to the installed 2.2.6 while no update is on offer. Without it the update
    // would meet an empty storage and the first copy would be mixed into what is tested.
    bench.start();
    serveThreeVersions();
    auto run = bench.start();
    ASSERT_TRUE(run->started()) << run->status();
    // The new module runs in the same start that fetched it; no further start is needed.
    EXPECT_EQ(run->gameRoot(), "fake-game-2-0003");
    EXPECT_EQ(bench.record(shell::kVersionKey), "2.3.0");
    EXPECT_EQ(fileText(bench.storage / "assets/xml/a.xml"), "<a>2.2.7</a>");
    EXPECT_EQ(fileText(bench.storage / "assets/b.txt"), std::string(40000, 'b'));
    EXPECT_FALSE(fs::exists(bench.storage / "assets/c.txt"));
    // The missing file alone could also mean a failed download; the count shows that c.txt was not
    // even asked for.
    EXPECT_EQ(bench.server.asked("assets/c.txt"), 0);
    EXPECT_FALSE(fs::exists(bench.storage / shell::kStagingFolder));

    EXPECT_FALSE(run->linesWith("校验结束，开始更新").empty());
    // The entries up to the target list four files: a.xml, the module, its signature and b.txt.
    // Their sizes add up to 0.01 + 0.001 = 0.011 MB, times 1024 is 11.264, shown as 11K. Had the 1
    // MB of 2.3.1 been counted, the total would read 1035K.
    const auto progress = run->linesWith("更新进度(");
    ASSERT_GE(progress.size(), 4u);  // one line at least per file, and the last
    // 0.011 MB make 11K; the module alone is far larger, so the share passes 100.
    EXPECT_NE(progress.front().find("K/11K)  "), std::string::npos) << progress.front();
    // b.txt alone has 40000 bytes, about 39K, yet the last line reads 11K of 11K: it reports the
    // announced total as reached, not the bytes counted.
    EXPECT_NE(progress.back().find("更新进度(11K/11K)  100%"), std::string::npos) << progress.back();
}

TEST_F(LauncherTest, ATamperedModuleDoesNotRun) {
    bench.start();
    // Through an update: the bent module is refused before anything moves.
    serveThreeVersions();
    // The bent module has to be set after serveThreeVersions(), which serves the good one. One
    // flipped bit leaves the length as it was, so a check of the size would not notice, and the
    // signature served beside it still belongs to the unbent bytes.
    std::string bent = files::read(fakeGame(2) / "quendrst.so").value();
    bent[bent.size() / 2] ^= 0x01;
    bench.server.setFile(shell::kModulePath, bent);
    {
        auto run = bench.start();
        EXPECT_FALSE(run->started());
        EXPECT_EQ(run->gameRoot(), "");
        EXPECT_EQ(run->status(), "游戏模块校验失败，已保留原有版本");
    }
    // The refusal covers the whole update: a.xml has nothing wrong with it and still keeps its
    // installed text, and the version stays, so the next start would try again.
    EXPECT_EQ(bench.record(shell::kVersionKey), "2.2.6");
    EXPECT_EQ(fileText(bench.storage / "assets/xml/a.xml"), "<a>installed</a>");
    EXPECT_EQ(files::read(bench.storage / shell::kModulePath), files::read(fakeGame(1) / "quendrst.so"));

    // In storage: a module changed on the disk does not load.
    bench.server.setVersionFile("<root><newverson>2.2.6</newverson></root>");
    // With 2.2.6 as the target the stored version is current and no update runs, so this start
    // goes straight to loading the module from storage. That separates the check at load time from
    // the one made on a download.
    std::string module = files::read(bench.storage / shell::kModulePath).value();
    module[module.size() / 3] ^= 0x20;
    files::writeAtomic(bench.storage / shell::kModulePath, module);
    auto run = bench.start();
    EXPECT_FALSE(run->started());
    EXPECT_EQ(run->gameRoot(), "");
    // This text differs from the one after a refused update: there the old module was kept, here
    // the stored module is itself the bad one and there is nothing to enter the game with.
    EXPECT_EQ(run->status(), "游戏模块校验失败，无法进入游戏");
}

TEST_F(LauncherTest, APathOutsideStorageWritesNothing) {
    bench.start();
    fs::create_directories(bench.dir / "outside");
    // A folder link inside storage that leads out of it. The path assets/elsewhere/evil.txt looks
    // harmless as text, so it can be refused only by looking at the disk.
    fs::create_symlink(bench.dir / "outside", bench.storage / "assets" / "elsewhere");
    // In order: a climb from the start, a climb behind a proper folder, an absolute path, a way
    // through the link, and a file in the launcher's own .update folder, which lies inside storage
    // but is not for updates to write.
    for (const std::string& bad : std::vector<std::string>{"../outside/evil.txt", "assets/../../outside/evil.txt",
                                                           (bench.dir / "outside/evil.txt").string(),
                                                           "assets/elsewhere/evil.txt", ".update/journal.json"}) {
        SCOPED_TRACE(bad);
        bench.server.setVersionFile(
            "<root><newverson>2.2.7</newverson><verson><nowverson>2.2.7</nowverson>"
            "<changename>assets/b.txt</changename><changename>" +
            bad + "</changename></verson></root>");
        // The good b.txt stands before the bad path in the list. That no file is asked for shows
        // that the whole list is checked before the first download, not each path as its turn
        // comes.
        bench.server.setFile("assets/b.txt", "b 2.2.7");
        // The server would deliver the bad path as well, so the refusal cannot come from a failed
        // download.
        bench.server.setFile(bad, "evil");
        auto run = bench.start();
        EXPECT_FALSE(run->started());
        EXPECT_EQ(run->status(), "更新文件路径有误，已停止更新");
        EXPECT_EQ(bench.server.filesAsked(), 0);
        EXPECT_TRUE(fs::is_empty(bench.dir / "outside"));
        EXPECT_EQ(fileText(bench.storage / "assets/b.txt"), "b installed");
        // The unchanged version also lets the loop share one bench: each pass finds the same 2.2.6
        // and is offered the update anew.
        EXPECT_EQ(bench.record(shell::kVersionKey), "2.2.6");
    }
}

TEST_F(LauncherTest, AnUpdateSizeThatCannotBeRealStopsAsAFailedCheck) {
    bench.start();
    bench.server.setFile("assets/b.txt", "b 2.2.7");
    // The first is 2 to the power of 44: as megabytes turned into bytes it gives 2 to the power of
    // 64, which wraps to 0 in 64 bits. The others are a negative size, a value that fails every
    // comparison, and one too large for a double, which reads as infinity.
    for (const char* size : {"17592186044416", "-3", "nan", "1e999"}) {
        SCOPED_TRACE(size);
        bench.server.setVersionFile(std::string("<root><newverson>2.2.7</newverson><verson><nowverson>2.2.7"
                                                "</nowverson><updatesize>") +
                                    size + "</updatesize><changename>assets/b.txt</changename></verson></root>");
        auto run = bench.start();
        EXPECT_FALSE(run->started());
        EXPECT_EQ(run->status(), "检查更新失败，请检查网络后重新启动游戏");
        // The size is judged while the plan is made, so the start stops before any file is
        // requested.
        EXPECT_EQ(bench.server.filesAsked(), 0);
        EXPECT_EQ(bench.record(shell::kVersionKey), "2.2.6");
    }
}

TEST_F(LauncherTest, AFailedDownloadKeepsTheOldFilesAndTheNextStartFinishes) {
    bench.start();
    for (const auto fault : {UpdateServer::Fault::Error, UpdateServer::Fault::ShortBody}) {
        SCOPED_TRACE(static_cast<int>(fault));
        serveThreeVersions();
        // b.txt is the last file up to the target, so a good a.xml and module come before it in
        // the list and must still not reach their places.
        bench.server.setFault("assets/b.txt", fault);
        {
            auto run = bench.start();
            EXPECT_FALSE(run->started());
            EXPECT_EQ(run->status(), "更新文件下载失败，请检查网络后重新启动游戏");
        }
        EXPECT_EQ(bench.record(shell::kVersionKey), "2.2.6");
        EXPECT_EQ(fileText(bench.storage / "assets/xml/a.xml"), "<a>installed</a>");
        EXPECT_EQ(files::read(bench.storage / shell::kModulePath), files::read(fakeGame(1) / "quendrst.so"));
        // Lifts the fault before the next pass or the final start; otherwise that start would fail
        // too.
        bench.server.setFault("assets/b.txt", UpdateServer::Fault::None);
    }
    // Nothing is cleaned up in between: whatever the two failed starts left behind must not stand
    // in the way of this one.
    auto run = bench.start();
    ASSERT_TRUE(run->started()) << run->status();
    EXPECT_EQ(run->gameRoot(), "fake-game-2-0003");
    EXPECT_EQ(bench.record(shell::kVersionKey), "2.3.0");
}

TEST_F(LauncherTest, ALauncherStoppedWhileMovingFilesFinishesAtTheNextStart) {
    bench.start();
    serveThreeVersions();
    {
        // Stops after one move, which leaves the mixed state checked below: a.xml is new, while
        // the module and the version record are old.
        auto run = bench.start(/*stopAfterMoves=*/1);
        EXPECT_FALSE(run->started());
    }
    // The record still names the old version although a file has moved. It may be written only
    // when the moves are done; written earlier, the next start would take the half-moved files for
    // a finished update.
    EXPECT_EQ(bench.record(shell::kVersionKey), "2.2.6");
    EXPECT_EQ(fileText(bench.storage / "assets/xml/a.xml"), "<a>2.2.7</a>");
    EXPECT_EQ(files::read(bench.storage / shell::kModulePath), files::read(fakeGame(1) / "quendrst.so"));
    // Taken after the stopped start, so the comparison at the end counts just what the second
    // start asks for.
    const int fetched = bench.server.filesAsked();

    auto run = bench.start();
    ASSERT_TRUE(run->started()) << run->status();
    EXPECT_EQ(run->gameRoot(), "fake-game-2-0003");
    EXPECT_EQ(bench.record(shell::kVersionKey), "2.3.0");
    EXPECT_EQ(fileText(bench.storage / "assets/b.txt"), std::string(40000, 'b'));
    EXPECT_EQ(bench.server.filesAsked(), fetched);  // finished from what was staged
}

TEST_F(LauncherTest, ANewBuildIsCopiedAgainAndKeepsTheProgress) {
    bench.start();
    // Progress lives in a store inside the same storage folder that the new build is copied into,
    // so a copy that emptied the folder first would lose it.
    KeyValueStore::open(bench.storage, "kavo_qdr_guide")->set("guide", "12");
    // The build installs another module and changes a file.
    bench.installModule(2);
    files::writeAtomic(bench.installed / "assets/xml/a.xml", "<a>rebuilt</a>");
    // The first start has recorded its copy already, so that record alone cannot decide whether to
    // copy: the changed build has to be noticed as well.
    auto run = bench.start();
    ASSERT_TRUE(run->started()) << run->status();
    EXPECT_EQ(run->gameRoot(), "fake-game-2-0003");
    EXPECT_EQ(fileText(bench.storage / "assets/xml/a.xml"), "<a>rebuilt</a>");
    EXPECT_EQ(KeyValueStore::open(bench.storage, "kavo_qdr_guide")->getOr("guide", ""), "12");
}

TEST_F(LauncherTest, TheChannelGoesToTheModule) {
    auto config = bench.config();
    config.channel = "0001";
    // Builds the run from a changed config in place of bench.start(), and finish() then carries it
    // through to the end. The other tests show 0003 in the same position of the game root's name.
    LauncherRun run(config);
    ASSERT_TRUE(run.finish());
    EXPECT_EQ(run.gameRoot(), "fake-game-1-0001");
}

}  // namespace

// Needs no bench or server: it loads the module from the build folder and checks it against the
// key built into the launcher. It fails if the module was signed with a key that does not match.
TEST(GameModuleTest, TheBuiltGameModuleIsSignedAndItsEntryStarts) {
    // The variable is tested before use because a path cannot be built from a null pointer.
    // Without it the module is looked for in the working directory.
    const fs::path build = std::getenv("ORL_BUILD_DIR") ? std::getenv("ORL_BUILD_DIR") : ".";
    std::string why;
    auto module = shell::loadSignedModule(build, shell::builtInPublicKey(), why);
    ASSERT_TRUE(module) << why;
    // entry points into the loaded module, so module has to stay in scope through the call. The
    // clock, loop and parent are declared after it and are therefore destroyed first, while the
    // module still exists.
    auto* entry = reinterpret_cast<ModuleEntry*>(module->symbol(kModuleEntry));
    ASSERT_NE(entry, nullptr);
    VirtualClock clock;
    Loop loop(clock);
    Node parent;
    ModuleStart start{.parent = &parent, .channel = "0003", .settings = {{"gateway", "127.0.0.1:7001"}}};
    EXPECT_TRUE(entry(start, why)) << why;
}
