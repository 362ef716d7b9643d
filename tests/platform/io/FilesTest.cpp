/*
 * Exercises the file helpers on real temporary folders, and the choice of storage and config
 * folders through the environment. Folder copies report through the Loop, so their tests step it
 * and expect no callback before that. Two tests change state of the whole process, one the
 * file-size limit and a signal, the other environment variables; both put it back, or later tests
 * would run under it.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <csignal>

#include "platform/io/Files.h"
#include "platform/io/IoSupport.h"

using namespace orl;
namespace fs = std::filesystem;

namespace {

// Sorted because directory_iterator promises no order. Comparing the whole list also catches a
// temporary file left beside the real one.
std::vector<std::string> namesIn(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Keeps the permission bits and drops the file type: 0100644 becomes 0644.
mode_t modeOf(const fs::path& p) {
    struct stat st {};
    ::stat(p.c_str(), &st);
    return st.st_mode & 0777;
}

// The loop refers to the clock, so the clock is declared first and destroyed after it.
struct CopyFixture : ::testing::Test {
    VirtualClock clock;
    Loop loop{clock};
    test::TempDir dir;
};

}  // namespace

TEST(Files, ReadIsBoundedAndNamesTheFile) {
    test::TempDir dir;
    ASSERT_TRUE(files::writeAtomic(dir / "a.txt", "0123456789"));
    EXPECT_EQ(files::read(dir / "a.txt"), "0123456789");
    // The bound is inclusive: ten bytes pass with 10, and with 9 the read fails instead of giving
    // a shortened text.
    EXPECT_EQ(files::read(dir / "a.txt", 10), "0123456789");
    std::string error;
    EXPECT_FALSE(files::read(dir / "a.txt", 9, &error));
    EXPECT_NE(error.find("a.txt"), std::string::npos);
    EXPECT_FALSE(files::read(dir / "none.txt", 100, &error));
    EXPECT_NE(error.find("none.txt"), std::string::npos);
    EXPECT_FALSE(files::read(dir.path(), 100, &error));  // a folder is not a file
}

TEST(Files, AtomicWriteReplacesWholeAndSetsTheMode) {
    test::TempDir dir;
    const auto file = dir / "store.json";
    ASSERT_TRUE(files::writeAtomic(file, "old", 0644));
    EXPECT_EQ(modeOf(file), 0644u);
    ASSERT_TRUE(files::writeAtomic(file, "new bytes"));
    EXPECT_EQ(files::read(file), "new bytes");
    // The mode comes from the call, here its default, and not from the file replaced, which had
    // 0644.
    EXPECT_EQ(modeOf(file), 0600u);
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"store.json"});
    std::string error;
    EXPECT_FALSE(files::writeAtomic(dir / "no/such/folder/x", "x", 0600, &error));
    EXPECT_NE(error.find('x'), std::string::npos);
}

TEST(Files, FailedWriteLeavesTheOldFileAndNoPartialOne) {
    test::TempDir dir;
    const auto file = dir / "prefs.json";
    ASSERT_TRUE(files::writeAtomic(file, "the old, whole content"));
    // A file-size limit makes the write fail halfway, as a full disk would.
    struct sigaction ignore {
    }, previous{};
    // Writing past the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored, the write returns an error that writeAtomic() can report.
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &previous);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    // Only the soft limit is lowered. An ordinary process cannot raise a lowered hard limit again,
    // so the old one could not be restored. The 64 KiB written below are well past 4096 bytes.
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);
    const bool wrote = files::writeAtomic(file, std::string(64 * 1024, 'n'));
    setrlimit(RLIMIT_FSIZE, &old);
    sigaction(SIGXFSZ, &previous, nullptr);

    EXPECT_FALSE(wrote);
    EXPECT_EQ(files::read(file), "the old, whole content");
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"prefs.json"});
}

TEST(Files, EnsureDirMakesPrivateParents) {
    test::TempDir dir;
    const auto deep = dir / "a/b/c";
    EXPECT_TRUE(files::ensureDir(deep));
    EXPECT_TRUE(fs::is_directory(deep));
    // Parents made on the way get the private mode too, not just the last folder.
    EXPECT_EQ(modeOf(dir / "a"), 0700u);
    EXPECT_TRUE(files::ensureDir(deep));
    ASSERT_TRUE(files::writeAtomic(dir / "plain", "x"));
    // A plain file at the path, or in place of one of its parents, makes the call fail; a folder
    // already there is a success.
    EXPECT_FALSE(files::ensureDir(dir / "plain"));
    EXPECT_FALSE(files::ensureDir(dir / "plain/sub"));
}

TEST_F(CopyFixture, CopiesATreeReportingProgressOnLaterSteps) {
    const auto from = dir / "installed";
    ASSERT_TRUE(files::ensureDir(from / "xml/maps"));
    ASSERT_TRUE(files::ensureDir(from / "empty"));
    std::map<std::string, std::string> tree;
    // Each file has its own length and letter, so a body that was cut or landed under another name
    // would show. The empty file and the empty folder are there because a copy that only moves
    // bytes could miss them.
    for (int i = 0; i < 6; ++i) tree[fmt::format("xml/maps/map{}.xml", i)] = std::string(50000 + i, 'a' + i);
    tree["top.txt"] = "top";
    tree["zero"] = "";
    for (const auto& [name, body] : tree) ASSERT_TRUE(files::writeAtomic(from / name, body));

    std::vector<double> progress;
    std::optional<bool> done;
    auto copy = files::copyFolder(
        from, dir / "storage/assets", [&](double p) { progress.push_back(p); }, [&](bool ok) { done = ok; });
    // No callback may run inside copyFolder(), where the caller does not have the handle yet.
    EXPECT_TRUE(progress.empty());
    EXPECT_FALSE(done);
    ASSERT_TRUE(test::stepUntil(loop, [&] { return done.has_value(); }));
    EXPECT_TRUE(*done);
    EXPECT_TRUE(copy->finished());
    ASSERT_FALSE(progress.empty());
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    // More than two reports, so progress is told along the way and not just at the start and the
    // end.
    EXPECT_GT(progress.size(), 2u);
    EXPECT_DOUBLE_EQ(progress.back(), 1.0);
    for (const auto& [name, body] : tree) EXPECT_EQ(files::read(dir / "storage/assets" / name), body) << name;
    EXPECT_TRUE(fs::is_directory(dir / "storage/assets/empty"));
}

TEST_F(CopyFixture, MissingSourceFailsLaterAndADroppedCopyStaysQuiet) {
    std::optional<bool> done;
    auto copy = files::copyFolder(dir / "nothing", dir / "to", {}, [&](bool ok) { done = ok; });
    EXPECT_FALSE(done);
    ASSERT_TRUE(test::stepUntil(loop, [&] { return done.has_value(); }));
    EXPECT_FALSE(*done);

    ASSERT_TRUE(files::ensureDir(dir / "src"));
    ASSERT_TRUE(files::writeAtomic(dir / "src/f", std::string(100000, 'x')));
    int calls = 0;
    auto dropped = files::copyFolder(
        dir / "src", dir / "dst", [&](double) { ++calls; }, [&](bool) { ++calls; });
    dropped.reset();  // cancels and waits for the worker
    // The loop runs on after the drop, so a report already on its way would have its chance to
    // arrive.
    loop.runFor(200);
    EXPECT_EQ(calls, 0);
}

TEST(Places, FollowXdgOrTheStorageRoot) {
    // saved stays empty for a variable that was not set, so the restore at the end can tell unset
    // from set to empty text.
    struct Env {
        const char* name;
        std::optional<std::string> saved;
    };
    std::vector<Env> env = {{"HOME", {}}, {"XDG_DATA_HOME", {}}, {"XDG_CONFIG_HOME", {}}};
    for (auto& e : env)
        if (const char* v = getenv(e.name)) e.saved = v;

    setenv("HOME", "/home/player", 1);
    unsetenv("XDG_DATA_HOME");
    // The XDG rules allow absolute paths only, so this value is passed over and the folder under
    // HOME is used.
    setenv("XDG_CONFIG_HOME", "relative/ignored", 1);
    auto p = files::Places::resolve("/opt/game/assets");
    EXPECT_EQ(p.installed, "/opt/game/assets");
    EXPECT_EQ(p.storage, "/home/player/.local/share/orlendia");
    EXPECT_EQ(p.config, "/home/player/.config/orlendia");

    setenv("XDG_DATA_HOME", "/data", 1);
    setenv("XDG_CONFIG_HOME", "/conf", 1);
    p = files::Places::resolve("/opt/game/assets");
    EXPECT_EQ(p.storage, "/data/orlendia");
    EXPECT_EQ(p.config, "/conf/orlendia");

    unsetenv("HOME");
    // A given storage root wins over XDG_DATA_HOME and XDG_CONFIG_HOME, which are still set here,
    // and needs no HOME. The config folder then lies inside it.
    p = files::Places::resolve("/a", fs::path("/tmp/run1"));
    EXPECT_EQ(p.storage, "/tmp/run1");
    EXPECT_EQ(p.config, "/tmp/run1/config");

    for (auto& e : env) {
        if (e.saved)
            setenv(e.name, e.saved->c_str(), 1);
        else
            unsetenv(e.name);
    }
}
