// The real server program on its own data folder: the files it keeps, and its
// payment port, asked as a payment service and a player would ask them.

#include <gtest/gtest.h>
#include <httplib.h>

#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <memory>
#include <string_view>
#include <thread>
#include <vector>

#include <filesystem>
#include <fstream>
#include <string>

#include "server/ServerFixture.h"
#include "server/ServerProcess.h"
#include "server/core/Db.h"

using namespace orl::server::test;

namespace {

namespace fs = std::filesystem;

struct ServerProgram : ::testing::Test {
    fs::path data = fs::temp_directory_path() / ("orl-program-" + std::to_string(::getpid()));

    void SetUp() override {
        ASSERT_TRUE(fs::exists(serverProgram())) << serverProgram();
        fs::remove_all(data);
        fs::create_directories(data);
        std::ofstream(data / "settings.ini") << "veteran-credential = c0ffee12\n";
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(data, ec);
    }
    static unsigned mode(const fs::path& p) {
        struct stat st {};
        return ::stat(p.c_str(), &st) == 0 ? st.st_mode & 0777u : 0u;
    }
    // Passport, game login and a new role; gives the user id.
    static std::int64_t join(Client& c, const std::string& device) {
        Parsed p = c.ask(1002, {{"DeviceID", device}});
        const std::string passport = p.text();
        p.text();
        const std::string secret = p.text();
        Parsed login = c.ask(1004, {{"Pid", passport}, {"DeviceID", secret}});
        EXPECT_EQ(login.result, 1005);
        login.text();  // the session id
        const std::string uid = login.text();
        EXPECT_EQ(c.ask(1005, {{"UserName", "付款行者"}, {"Role", "401"}}).result, 1008);
        return std::stoll(uid);
    }
};

}  // namespace

TEST_F(ServerProgram, TheDataFolderAndItsSecretsAreTheOwnersAloneOnEveryStart) {
    const mode_t old = ::umask(022);
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        if (start > 0) {
            // Whatever the folder was given since, the next start makes it private again.
            fs::permissions(data, fs::perms::all);
            for (const char* f : {"orlendia.db", "orlendia.db-wal"})
                if (fs::exists(data / f)) fs::permissions(data / f, fs::perms(0644));
            std::ofstream(data / "veteran-credential") << "c0ffee12\n";
            fs::permissions(data / "veteran-credential", fs::perms(0644));
        }
        ServerProcess server(data);
        EXPECT_EQ(mode(data), 0700u);
        for (const char* f : {"orlendia.db", "orlendia.db-wal", "orlendia.db-shm", "veteran-credential"}) {
            if (fs::exists(data / f)) {
                EXPECT_EQ(mode(data / f), 0600u) << f;
            }
        }
        EXPECT_TRUE(fs::exists(data / "orlendia.db"));
    }
    ::umask(old);
}
