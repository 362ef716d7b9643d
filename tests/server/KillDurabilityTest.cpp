// The real server program killed with SIGKILL in the middle of play: started again
// on the same data folder, it holds everything it had answered.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>  // NOLINT(modernize-deprecated-headers): kill() is POSIX, not in <csignal>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "server/ServerFixture.h"
#include "server/ServerProcess.h"
#include "server/core/Db.h"

using namespace orl::server;
using namespace orl::server::test;

namespace {

namespace fs = std::filesystem;

// Every row of every table, as text: what a restart must give back.
using Snapshot = std::map<std::string, std::vector<std::string>>;

Snapshot snapshot(const fs::path& file) {
    Db db(file.string());
    Snapshot out;
    for (const auto& table : db.query("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")) {
        auto& rows = out[table.s(0)];
        for (const auto& row : db.query("SELECT * FROM \"" + table.s(0) + "\"")) {
            std::string text;
            for (std::size_t c = 0; c < row.size(); ++c) text += row.s(c) + '|';
            rows.push_back(std::move(text));
        }
        std::sort(rows.begin(), rows.end());
    }
    return out;
}

// The rows that only one of the two has, table by table.
std::string difference(const Snapshot& now, const Snapshot& before) {
    std::string out;
    auto only = [&](const Snapshot& a, const Snapshot& b, const char* mark) {
        for (const auto& [table, rows] : a) {
            const auto other = b.find(table);
            for (const auto& row : rows)
                if (other == b.end() || !std::binary_search(other->second.begin(), other->second.end(), row))
                    out += std::string(mark) + table + ": " + row + "\n";
        }
    };
    only(now, before, "+ ");
    only(before, now, "- ");
    return out;
}

std::string firstTask(const fs::path& file) {
    Db db(file.string());
    const auto row = db.one("SELECT tasks FROM role WHERE name = ?", {std::string("耐久行者")});
    const std::string tasks = row ? row->s(0) : "";
    return tasks.substr(0, tasks.find(','));
}

struct KillDurability : ::testing::Test {
    fs::path data = fs::temp_directory_path() / ("orl-kill-" + std::to_string(::getpid()));
    fs::path file = data / "orlendia.db";

    void SetUp() override {
        ASSERT_TRUE(fs::exists(serverProgram())) << serverProgram();
        fs::remove_all(data);
        fs::create_directories(data);
        std::ofstream(data / "settings.ini") << "# nothing but the defaults\n";
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(data, ec);
    }

    // Signs in with the device's secret; gives whether the role was there already.
    static bool login(Client& c, const std::string& device) {
        Parsed p = c.ask(1002, {{"DeviceID", device}});
        const std::string passport = p.text();
        p.text();
        const std::string secret = p.text();
        if (c.ask(1004, {{"Pid", passport}, {"DeviceID", secret}}).result != 1005) return true;
        EXPECT_EQ(c.ask(1005, {{"UserName", "耐久行者"}, {"Role", "401"}}).result, 1008);
        return false;
    }
    // What the server tells the player of the role: wallet, sign-in, gloves and tower,
    // as the replies carry them. Idle income keeps adding gold by the second, so the
    // gold is apart: it may only have grown.
    struct View {
        std::int64_t gold = 0;
        std::vector<Bytes> rest;
    };
    static View view(Client& c) {
        View v;
        Parsed wallet = c.ask(2120);
        v.gold = static_cast<std::uint32_t>(wallet.i32());
        v.gold |= static_cast<std::int64_t>(wallet.i32()) << 32;
        v.rest.emplace_back(wallet.body.begin() + 8, wallet.body.end());
        for (const auto& [action, keys] :
             std::vector<std::pair<int, Keys>>{{2016, {}}, {3051, {{"IsLottery", "0"}}}, {2015, {}}})
            v.rest.push_back(c.ask(action, keys).body);
        return v;
    }
};

}  // namespace

TEST_F(KillDurability, EveryAnsweredChangeOutlivesAKill) {
    constexpr int kKills = 3;
    std::mt19937 pick(20261229);
    int answered = 0, changed = 0;
    Snapshot last;
    View told;
    for (int life = 0; life <= kKills; ++life) {
        ServerProcess server(data);
        if (life > 0) {
            // Nothing answered before the kill is missing, and nothing half-done is there.
            EXPECT_EQ(difference(snapshot(file), last), "") << "after kill " << life;
        }
        if (life == kKills) break;
        Client client(server.port());
        EXPECT_EQ(login(client, "kill-durability-device"), life > 0);
        if (life > 0) {
            const View now = view(client);
            EXPECT_GE(now.gold, told.gold) << "after kill " << life;
            EXPECT_EQ(now.rest, told.rest) << "what the player was told, after kill " << life;
        }
        last = snapshot(file);
        // Recruitment, growth, farm, arena, valley, tower, story, sign-in, shop, mail and chat.
        const std::vector<std::pair<int, Keys>> stream = {
            {2016, {{"SignI", "1"}}},
            {2007, {{"coin", "0"}, {"gold", "1"}}},
            {3051, {{"IsLottery", "1"}}},
            {2011, {{"SoilID", "1"}, {"Treetype", "1"}}},
            {2012, {}},
            {2013, {{"IsBattle", "true"}}},
            {2015, {{"next", "1"}}},
            {2031, {{"Upgrade", "true"}, {"options", "XG"}}},
            {2017, {{"Refresh", "1"}}},
            {9001, {{"chatType", "1"}, {"content", "第" + std::to_string(answered) + "句"}}},
            {9102, {{"Get", "1"}}},
            {3001, {}},
        };
        const int steps = 20 + static_cast<int>(pick() % 30);
        for (int k = 0; k < steps; ++k) {
            auto [action, keys] = stream[pick() % stream.size()];
            if (action == 3001) keys = {{"TaskID", firstTask(file)}};
            client.ask(action, keys);
            ++answered;
            Snapshot now = snapshot(file);
            if (now != last) ++changed;
            last = std::move(now);
        }
        told = view(client);
        last = snapshot(file);
        // Killed with a request on its way: a look that changes nothing.
        client.send(2016, {});
        server.kill();
    }
    // The stream did change the world: most answers stored something.
    EXPECT_GT(changed, answered / 5) << changed << " of " << answered;
}
