#pragma once
// A world in memory and its players, for the tests of the server's rules: the
// requests are written out by hand and the replies read field by field, apart
// from both programs' code.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "server/core/World.h"

namespace orl::server::test {

inline constexpr const char* kTestKey = "testkey";
inline constexpr std::int64_t kTestStartMs = 1'700'000'000'000;

using Keys = std::vector<std::pair<std::string, std::string>>;
using Bytes = std::vector<std::uint8_t>;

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

inline std::string payload(int action, const Keys& keys, const std::string& key = kTestKey) {
    std::string text = "MsgId=2&Sid=&Uid=0&St=&ActionId=" + std::to_string(action);
    for (const auto& [k, v] : keys) text += "&" + k + "=" + encode(v);
    text += "&sign=" + md5Hex(text + key);
    return "?d=" + encode(text);
}

inline std::int32_t le(const Bytes& b, std::size_t at) {
    return static_cast<std::int32_t>(b[at] | b[at + 1] << 8 | b[at + 2] << 16 | std::uint32_t(b[at + 3]) << 24);
}

// A reply: the header's fields and a cursor over the body.
struct Parsed {
    std::int32_t size = 0, result = 0, action = 0;
    std::string st;
    Bytes body;
    std::size_t at = 0;

    // A little-endian number of n bytes; four bytes read signed.
    std::int64_t take(int n) {
        if (at + static_cast<std::size_t>(n) > body.size()) throw std::runtime_error("short body");
        std::uint64_t v = 0;
        for (int k = n - 1; k >= 0; --k) v = v << 8 | body[at + static_cast<std::size_t>(k)];
        at += static_cast<std::size_t>(n);
        return n == 4 ? static_cast<std::int32_t>(v) : static_cast<std::int64_t>(v);
    }
    std::int32_t i32() { return static_cast<std::int32_t>(take(4)); }
    std::int64_t i64() { return take(8); }
    std::uint8_t u8() { return static_cast<std::uint8_t>(take(1)); }
    std::string text() {
        const auto n = static_cast<std::size_t>(i32());
        if (at + n > body.size()) throw std::runtime_error("short text");
        std::string s(body.begin() + static_cast<std::ptrdiff_t>(at),
                      body.begin() + static_cast<std::ptrdiff_t>(at + n));
        at += n;
        return s;
    }
    bool done() const { return at == body.size(); }
    // Skips the battle block that the fight replies carry; gives its win flag.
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

// Splits a reply frame into its header's fields and its body.
inline Parsed unpack(const Bytes& frame) {
    Parsed p;
    p.size = le(frame, 4);
    p.result = le(frame, 8);
    p.action = le(frame, 20);
    const auto stLen = static_cast<std::ptrdiff_t>(le(frame, 24));
    p.st.assign(frame.begin() + 28, frame.begin() + 28 + stLen);
    p.body.assign(frame.begin() + 28 + stLen, frame.end());
    return p;
}

inline Parsed ask(World& world, Session& session, int action, const Keys& keys = {}) {
    auto reply = world.process(session, payload(action, keys));
    EXPECT_TRUE(reply) << action;
    return reply ? unpack(*reply) : Parsed{};
}

// Passport, game login and a new role with the first partner.
inline void logIn(World& world, Session& session, const std::string& device, const std::string& name) {
    Parsed p = ask(world, session, 1002, {{"DeviceID", device}});
    const std::string passport = p.text();
    p.text();
    const std::string secret = p.text();
    ASSERT_EQ(ask(world, session, 1004, {{"Pid", passport}, {"DeviceID", secret}}).result, 1005);
    ASSERT_EQ(ask(world, session, 1005, {{"UserName", name}, {"Role", "401"}}).result, 1008);
}

// A fresh world with the content's tables, and the connection of one player.
struct ServerFixture : ::testing::Test {
    ManualServerClock clock{kTestStartMs};
    World world{":memory:", kTestKey, clock, WorldConfig{"127.0.0.1", 6389, ORL_CONTENT_DIR "/xml"}};
    Session session;

    Parsed ask(int action, const Keys& keys = {}) { return test::ask(world, session, action, keys); }
    Parsed ask(Session& other, int action, const Keys& keys = {}) { return test::ask(world, other, action, keys); }
    // Logs the fixture's own connection in as a new player named 远行者.
    void logIn(const std::string& device = "778899") { test::logIn(world, session, device, "远行者"); }
};

}  // namespace orl::server::test
