// The login side's lists: the servers that the list action offers.
#include <gtest/gtest.h>

#include "server/core/World.h"

using namespace orl::server;

namespace {
constexpr const char* kKey = "testkey";
using Bytes = std::vector<std::uint8_t>;

// The request text written out by hand, apart from both programs' code.
std::string encode(const std::string& s) {
    std::string out;
    for (unsigned char c : s) {
        if (std::isalnum(c)) {
            out += static_cast<char>(c);
        } else {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        }
    }
    return out;
}

std::string payload(int action, const std::vector<std::pair<std::string, std::string>>& keys) {
    std::string text = "MsgId=2&Sid=&Uid=0&St=&ActionId=" + std::to_string(action);
    for (const auto& [k, v] : keys) text += "&" + k + "=" + encode(v);
    text += "&sign=" + md5Hex(text + kKey);
    return "?d=" + encode(text);
}

std::int32_t le(const Bytes& b, std::size_t at) {
    return static_cast<std::int32_t>(b[at] | b[at + 1] << 8 | b[at + 2] << 16 | std::uint32_t(b[at + 3]) << 24);
}

struct Parsed {
    std::int32_t result = 0;
    Bytes body;
    std::size_t at = 0;
    std::int32_t i32() {
        if (at + 4 > body.size()) throw std::runtime_error("short body");
        const auto v = le(body, at);
        at += 4;
        return v;
    }
    std::string text() {
        const auto n = static_cast<std::size_t>(i32());
        if (at + n > body.size()) throw std::runtime_error("short text");
        std::string s(body.begin() + static_cast<std::ptrdiff_t>(at),
                      body.begin() + static_cast<std::ptrdiff_t>(at + n));
        at += n;
        return s;
    }
};

struct LoginRules : ::testing::Test {
    ManualServerClock clock{1'700'000'000'000};
    World world{":memory:", kKey, clock, WorldConfig{"10.1.2.3", 7100, ""}};
    Session session;

    Parsed ask(int action, const std::vector<std::pair<std::string, std::string>>& keys = {}) {
        auto reply = world.process(session, payload(action, keys));
        EXPECT_TRUE(reply) << action;
        Parsed p;
        if (!reply) return p;
        p.result = le(*reply, 8);
        const auto stLen = static_cast<std::size_t>(le(*reply, 24));
        p.body.assign(reply->begin() + 28 + static_cast<std::ptrdiff_t>(stLen), reply->end());
        return p;
    }
    struct Entry {
        std::int32_t id;
        std::string name;
        std::int32_t status;
        std::string address;
    };
    std::vector<Entry> servers() {
        Parsed p = ask(1001, {{"GameID", "1"}});
        EXPECT_EQ(p.result, 0);
        std::vector<Entry> out(static_cast<std::size_t>(p.i32()));
        for (auto& e : out) {
            p.i32();  // the record's length
            e.id = p.i32();
            e.name = p.text();
            e.status = p.i32();
            e.address = p.text();
        }
        EXPECT_EQ(p.at, p.body.size());
        return out;
    }
};
}  // namespace

TEST_F(LoginRules, TheListOffersThirteenServersFromItsStoreAllServedHere) {
    auto list = servers();
    ASSERT_EQ(list.size(), 13u);
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i].id, static_cast<std::int32_t>(i + 1));
        EXPECT_FALSE(list[i].name.empty());
        EXPECT_EQ(list[i].address, "10.1.2.3:7100");
    }
    EXPECT_EQ(list.front().name, "晨光平原");
    // The list is the store's: a renamed or closed server shows as it stands.
    world.db().run("UPDATE game_server SET name = '新的名字' WHERE id = 13");
    world.db().run("DELETE FROM game_server WHERE id = 2");
    list = servers();
    ASSERT_EQ(list.size(), 12u);
    EXPECT_EQ(list.back().name, "新的名字");
    EXPECT_EQ(list[1].id, 3);
}
