#pragma once
// A fresh world with one new player logged in, for the side modes' rules: the
// requests are written out by hand and the replies read field by field, apart
// from both programs' code.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "server/core/World.h"
#include "server/features/Seed.h"

namespace orl::server::test {

inline constexpr const char* kModesKey = "testkey";
using Bytes = std::vector<std::uint8_t>;
using Keys = std::vector<std::pair<std::string, std::string>>;

inline std::string encode(const std::string& s) {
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

inline std::string payload(int action, const Keys& keys) {
    std::string text = "MsgId=2&Sid=&Uid=0&St=&ActionId=" + std::to_string(action);
    for (const auto& [k, v] : keys) text += "&" + k + "=" + encode(v);
    text += "&sign=" + md5Hex(text + kModesKey);
    return "?d=" + encode(text);
}

inline std::int32_t le(const Bytes& b, std::size_t at) {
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
    std::uint8_t u8() {
        if (at + 1 > body.size()) throw std::runtime_error("short body");
        return body[at++];
    }
    std::string text() {
        const auto n = static_cast<std::size_t>(i32());
        if (at + n > body.size()) throw std::runtime_error("short text");
        std::string s(body.begin() + static_cast<std::ptrdiff_t>(at),
                      body.begin() + static_cast<std::ptrdiff_t>(at + n));
        at += n;
        return s;
    }
    bool done() const { return at == body.size(); }
    // Skips a battle block; gives its win flag.
    bool battle() {
        for (int side = 0; side < 2; ++side) {
            text();
            for (int k = 0; k < 6; ++k) i32();
        }
        const std::int32_t steps = i32();
        for (std::int32_t s = 0; s < steps; ++s) {
            const std::size_t start = at;
            at = start + static_cast<std::size_t>(i32());  // the record's length counts itself
        }
        return u8() != 0;
    }
};

struct ModesFixture : ::testing::Test {
    ManualServerClock clock{1'700'000'000'000};
    World world{":memory:", kModesKey, clock, WorldConfig{"127.0.0.1", 6389, ORL_CONTENT_DIR "/xml"}};
    Session session;
    std::int64_t account = 0;

    Parsed ask(int action, const Keys& keys = {}) {
        auto reply = world.process(session, payload(action, keys));
        EXPECT_TRUE(reply) << action;
        Parsed p;
        if (!reply) return p;
        p.result = le(*reply, 8);
        const auto stLen = static_cast<std::size_t>(le(*reply, 24));
        p.body.assign(reply->begin() + 28 + static_cast<std::ptrdiff_t>(stLen), reply->end());
        return p;
    }
    void SetUp() override {
        seedWorld(world, "");
        Parsed p = ask(1002, {{"DeviceID", "778899"}});
        const std::string passport = p.text();
        p.text();
        const std::string secret = p.text();
        ASSERT_EQ(ask(1004, {{"Pid", passport}, {"DeviceID", secret}}).result, 1005);
        ASSERT_EQ(ask(1005, {{"UserName", "远行者"}, {"Role", "401"}}).result, 1008);
        account = session.account;
    }
    std::int64_t column(const char* name) {
        return world.db().one(std::string("SELECT ") + name + " FROM role WHERE account_id = ?", {account})->i(0);
    }
    void set(const std::string& assignments) {
        world.db().run("UPDATE role SET " + assignments + " WHERE account_id = ?", {account});
    }
    void strongTeam() { world.db().run("UPDATE partner SET level = 900 WHERE account_id = ?", {account}); }
};

}  // namespace orl::server::test
