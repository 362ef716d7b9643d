/*
 * Plays a client against an in-memory world: requests are built as signed query texts, handed
 * straight to the world without a socket, and the replies are read back with a cursor. A request
 * goes through payload() and encode() into World::process(), and ask() strips the reply's header
 * into a Parsed. Its reads move one shared position, so a test must take the fields in wire order.
 * The fixture's SetUp() moves the clock, seeds the world and logs a new player in, and the account
 * helpers rely on the session this leaves behind.
 */
#pragma once
// A world with its seeded players and one new player logged in, for the tests of
// the side modes: requests written out by hand and replies read field by field.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "server/core/World.h"
#include "server/features/Fights.h"
#include "server/features/Seed.h"

namespace orl::server::testing {

using Keys = std::vector<std::pair<std::string, std::string>>;
using Bytes = std::vector<std::uint8_t>;
inline constexpr const char* kKey = "testkey";

// Escapes every byte that isn't a letter or digit, so a space becomes %20. The loop variable is
// unsigned because std::isalnum is undefined for the negative values that UTF-8 bytes can have as
// char.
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

// The signature covers the text with its values already escaped, followed by the key. The whole
// text is then escaped again, so a space in a value travels as %2520.
inline std::string payload(int action, const Keys& keys) {
    std::string text = "MsgId=2&Sid=&Uid=0&St=&ActionId=" + std::to_string(action);
    for (const auto& [k, v] : keys) text += "&" + k + "=" + encode(v);
    text += "&sign=" + md5Hex(text + kKey);
    return "?d=" + encode(text);
}

// Little-endian; the top byte is widened to unsigned before the shift so that it may reach the
// sign bit. It doesn't check the range itself.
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
};

// The battle block as the fight replies carry it; gives the win flag.
inline bool skipBattle(Parsed& p) {
    for (int side = 0; side < 2; ++side) {
        p.text();
        for (int k = 0; k < 6; ++k) p.i32();
    }
    const std::int32_t steps = p.i32();
    // A record's length counts its own four bytes, which i32() has already passed: a length of 20
    // moves on by 16.
    for (std::int32_t k = 0; k < steps; ++k) p.at += static_cast<std::size_t>(p.i32()) - 4;  // whole records
    return p.u8() != 0;
}

struct ModeServer : ::testing::Test {
    static constexpr int kMorning = 9;
    static constexpr std::int64_t kHourMs = 3'600'000;
    ManualServerClock clock{1'700'000'000'000};
    World world{":memory:", kKey, clock, WorldConfig{"127.0.0.1", 6389, ORL_CONTENT_DIR "/xml"}};
    Session session;

    Parsed ask(int action, const Keys& keys = {}) {
        auto reply = world.process(session, payload(action, keys));
        EXPECT_TRUE(reply) << action;
        Parsed p;
        if (!reply) return p;
        // The result sits at byte 8. A text of variable length, measured at byte 24, starts at 28,
        // and the body follows it: with 14 bytes of text the body begins at 42.
        p.result = le(*reply, 8);
        const auto stLen = static_cast<std::size_t>(le(*reply, 24));
        p.body.assign(reply->begin() + 28 + static_cast<std::ptrdiff_t>(stLen), reply->end());
        return p;
    }
    void SetUp() override {
        // Mornings: the ladder's nightly prize is no surprise in a test.
        while (calendar::hour(clock.nowMs()) != kMorning) clock.advance(kHourMs);
        seedWorld(world, "");
        // The reply gives the passport, a text not needed here, and the secret that the sign-in
        // must send as its DeviceID. Result 1005 means there is no role yet, so the next request
        // creates one.
        Parsed p = ask(1002, {{"DeviceID", "778899"}});
        const std::string passport = p.text();
        p.text();
        const std::string secret = p.text();
        ASSERT_EQ(ask(1004, {{"Pid", passport}, {"DeviceID", secret}}).result, 1005);
        ASSERT_EQ(ask(1005, {{"UserName", "远行者"}, {"Role", "401"}}).result, 1008);
    }
    std::int64_t me() const { return session.account; }
    // The name is pasted into the SQL because a placeholder can't stand for a column.
    std::int64_t column(const char* name) {
        return world.db().one(std::string("SELECT ") + name + " FROM role WHERE account_id = ?", {me()})->i(0);
    }
    // Makes the player's team win every fight against the seeded players.
    void strongTeam() { world.db().run("UPDATE partner SET level = 5000 WHERE account_id = ?", {me()}); }
    void weakTeam() { world.db().run("UPDATE partner SET level = 1, template = 101 WHERE account_id = ?", {me()}); }
};

}  // namespace orl::server::testing
