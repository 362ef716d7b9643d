// The preferences across processes: what one run writes the next one reads, and a
// run killed in the middle of writing leaves a store that opens with the last
// value that was written whole.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "foundation/tools/RoleDataer.h"

using namespace orl::game;
namespace fs = std::filesystem;

namespace {
constexpr const char* kPassword = "Wood&Gold-7319";

// The directory name is fixed in the parent before any fork, so a child inherits it and opens the
// same store.
struct PrefsProcess : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("orl-prefs-process-" + std::to_string(::getpid()));
    orl::FixedCalendar calendar{1767225600};
    PrefsProcess() { fs::create_directories(dir); }
    ~PrefsProcess() override { fs::remove_all(dir); }

    std::unique_ptr<RoleDataer> open() { return RoleDataer::openDevice(dir, calendar, {}, true); }

    // Runs body in a child process that ends without running any of this one's exit code.
    pid_t child(const std::function<void()>& body) {
        const pid_t pid = fork();
        if (pid == 0) {
            body();
            // Returning instead would take the child on through the rest of the test and the
            // fixture's destructor, which deletes the directory the parent still has to read.
            _exit(0);
        }
        return pid;
    }
    // Gives the raw wait status, which must be read with macros such as WIFEXITED and WIFSIGNALED.
    static int waitFor(pid_t pid) {
        int status = 0;
        waitpid(pid, &status, 0);
        return status;
    }
    // File names are joined in with the contents, so a search also finds text that ended up in a
    // name.
    std::string everyFile() const {
        std::string all;
        for (const auto& e : fs::recursive_directory_iterator(dir)) {
            if (!e.is_regular_file()) continue;
            std::ifstream in(e.path(), std::ios::binary);
            std::stringstream s;
            s << in.rdbuf();
            all += e.path().filename().string() + "\n" + s.str();
        }
        return all;
    }
};
}  // namespace

TEST_F(PrefsProcess, ANewProcessReadsWhatTheLastOneWrote) {
    const int status = waitFor(child([&] {
        auto p = open();
        p->reSetGuideStep(41);
        p->setloginid("远行者");
        p->setloginPassword(kPassword);
        p->addServerid("3");
        p->addServerid("12");
        // This call toggles: sound is on at first, so a single call turns it off.
        p->setSoundOpen();
        p->addPartner(502);
    }));
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    auto p = open();
    EXPECT_EQ(p->getGuideStep(), 41);
    EXPECT_EQ(p->getloginid(), "远行者");
    EXPECT_EQ(p->getloginPassword(), kPassword);
    EXPECT_EQ(p->getServerid(), "3,12");
    EXPECT_FALSE(p->isSoundOpen());
    EXPECT_EQ(p->getColorString(0xA78600), "502");
    const std::string files = everyFile();
    // Without any files the password search below would pass without proving anything.
    EXPECT_FALSE(files.empty());
    EXPECT_EQ(files.find(kPassword), std::string::npos) << "the password is in a file in the clear";
}

TEST_F(PrefsProcess, AKillDuringAWriteLosesAtMostThatWrite) {
    {
        auto p = open();
        p->setloginid("守夜人");
        p->setloginPassword(kPassword);
    }
    int lastSeen = 0;
    // The pauses grow from 2000 to 6500 microseconds, so the kills land at different points of the
    // writing.
    for (int round = 0; round < 4; ++round) {
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        const pid_t pid = child([&] {
            close(pipeFds[0]);
            auto p = open();
            for (int step = 1;; ++step) {
                p->reSetGuideStep(lastSeen + step);
                // Tell the parent once a good number of writes are whole.
                if (step == 50 && write(pipeFds[1], "w", 1) != 1) _exit(3);
            }
        });
        // The parent must drop its own write end, or the read below would wait for ever if the
        // child died before sending its byte.
        close(pipeFds[1]);
        char c = 0;
        ASSERT_EQ(read(pipeFds[0], &c, 1), 1);
        close(pipeFds[0]);
        usleep(2000 + round * 1500);  // somewhere in the middle of a later write
        // SIGKILL cannot be caught, so no handler or destructor gets to finish the write.
        kill(pid, SIGKILL);
        const int status = waitFor(pid);
        // Shows that a signal ended the child, not the _exit(3) taken when the pipe write fails.
        ASSERT_TRUE(WIFSIGNALED(status));

        auto p = open();
        // The 50 writes announced through the pipe must have survived. If one round ends at 73,
        // the next must reach at least 123.
        EXPECT_GE(p->getGuideStep(), lastSeen + 50) << "round " << round;
        EXPECT_EQ(p->getloginid(), "守夜人");
        EXPECT_EQ(p->getloginPassword(), kPassword);
        lastSeen = p->getGuideStep();
        // No file set aside under a "damaged" name may appear, so the store must open without
        // giving up a file.
        for (const auto& e : fs::directory_iterator(dir))
            EXPECT_EQ(e.path().filename().string().find("damaged"), std::string::npos) << e.path();
    }
    EXPECT_EQ(everyFile().find(kPassword), std::string::npos);
}
