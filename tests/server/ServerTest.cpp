/*
 * Drives the game server from the outside: requests are built as signed text, given to
 * World::process or sent over loopback sockets, and the binary replies are decoded and compared
 * with what the database holds. payload() makes a request, parse() splits a reply into header and
 * body, and Parsed reads that body through a moving cursor, so a test must take the fields in the
 * order they were written. WorldFixture gives each test a new in-memory world and one session, and
 * PartnerFixture adds a role with four partners on top. Time stands still unless a test advances
 * the manual clock, which lets incomes and timestamps be checked exactly.
 */
#include <gtest/gtest.h>

#include <asio.hpp>
#include <set>

#include "server/core/GameServer.h"
#include "server/core/World.h"
#include "server/features/Catalog.h"
#include "server/features/Growth.h"
#include "server/features/Roles.h"
#include "server/features/Seed.h"

using namespace orl::server;

namespace {
// The worlds here and payload() share this key. A request signed with another key, as in
// RefusalsChangeNothing, gets no reply.
constexpr const char* kKey = "testkey";
using Bytes = std::vector<std::uint8_t>;

// The request side of the wire written out by hand, apart from both programs' code.
std::string encode(const std::string& s) {
    static const std::string keep = "-_.!~*'()";
    std::string out;
    // The byte must be unsigned: std::isalnum is undefined for negative values other than EOF, and
    // a negative char would print as more than two hex digits.
    for (unsigned char c : s) {
        if (std::isalnum(c) || keep.find(static_cast<char>(c)) != std::string::npos) {
            out += static_cast<char>(c);
        } else {
            // Room for the percent sign, two digits and the terminating zero.
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        }
    }
    return out;
}

// The signature covers the text before "&sign=" with the key appended, so it depends on the order
// of the keys. Values are escaped twice, once here and once with the whole text: a comma goes out
// as %252C.
std::string payload(int action, const std::vector<std::pair<std::string, std::string>>& keys,
                    const std::string& key = kKey) {
    std::string text = "MsgId=2&Sid=&Uid=0&St=&ActionId=" + std::to_string(action);
    for (const auto& [k, v] : keys) text += "&" + k + "=" + encode(v);
    text += "&sign=" + md5Hex(text + key);
    return "?d=" + encode(text);
}

// Reads a reply frame back: header fields and a cursor over the body.
struct Parsed {
    std::int32_t size = 0, result = 0, action = 0;
    std::string st;
    Bytes body;
    // Position of the next unread byte in body. i32() and text() both move it, and comparing it
    // with body.size() at the end shows that no field was left over.
    std::size_t at = 0;
    // Reads four bytes, lowest first. A body that is too short throws, which fails the test at
    // that read instead of reading past the end.
    std::int32_t i32() {
        if (at + 4 > body.size()) throw std::runtime_error("short body");
        // The top byte is widened to unsigned before the shift because a plain byte promotes to
        // int, where a value of 0x80 or more would be shifted into the sign bit.
        std::uint32_t v = body[at] | body[at + 1] << 8 | body[at + 2] << 16 | std::uint32_t(body[at + 3]) << 24;
        at += 4;
        return static_cast<std::int32_t>(v);
    }
    // A string is a four-byte length followed by that many bytes. The length counts bytes, not
    // characters, so four Chinese characters have length 12.
    std::string text() {
        const auto n = static_cast<std::size_t>(i32());
        if (at + n > body.size()) throw std::runtime_error("short text");
        std::string s(body.begin() + static_cast<std::ptrdiff_t>(at),
                      body.begin() + static_cast<std::ptrdiff_t>(at + n));
        at += n;
        return s;
    }
};

// The same little-endian read at a fixed offset, for the header. It makes no range check, so at +
// 4 must not exceed the size of b.
std::int32_t le(const Bytes& b, std::size_t at) {
    return static_cast<std::int32_t>(b[at] | b[at + 1] << 8 | b[at + 2] << 16 | std::uint32_t(b[at + 3]) << 24);
}

// The first two numbers both give the frame's length without its first four bytes. The fixed
// offsets from 20 onwards hold only while the error text at 16 has length zero, which is why that
// is expected here. The body begins after the text at 28, whose length is at 24.
Parsed parse(const Bytes& frame) {
    Parsed p;
    EXPECT_EQ(le(frame, 0), static_cast<std::int32_t>(frame.size() - 4));
    p.size = le(frame, 4);
    EXPECT_EQ(p.size, static_cast<std::int32_t>(frame.size() - 4));
    p.result = le(frame, 8);
    EXPECT_EQ(le(frame, 16), 0);  // no error text
    p.action = le(frame, 20);
    const auto stLen = static_cast<std::size_t>(le(frame, 24));
    p.st.assign(frame.begin() + 28, frame.begin() + 28 + static_cast<std::ptrdiff_t>(stLen));
    p.body.assign(frame.begin() + 28 + static_cast<std::ptrdiff_t>(stLen), frame.end());
    return p;
}

struct WorldFixture : ::testing::Test {
    // The clock stands before the world because members are built in declaration order and the
    // world's constructor takes the clock.
    ManualServerClock clock;
    World world{":memory:", kKey, clock, WorldConfig{"127.0.0.1", 6389}};
    Session session;

    // A request that gets no reply is recorded as a failure here. The empty Parsed returned then
    // has result 0, and the first read from its body throws.
    Parsed ask(int action, const std::vector<std::pair<std::string, std::string>>& keys = {}) {
        auto reply = world.process(session, payload(action, keys));
        EXPECT_TRUE(reply) << action;
        return reply ? parse(*reply) : Parsed{};
    }
    // The table name is joined into the statement because an SQL placeholder can stand for a value
    // but not for a table.
    std::int64_t count(const char* table) { return world.db().one(std::string("SELECT COUNT(*) FROM ") + table)->i(0); }
    // Passport and game login; gives the passport id that now unlocks the account.
    std::string login(const std::string& device) {
        // The 1002 reply holds the passport, a second text that is skipped, and a secret. Request
        // 1004 must present that secret, not the device id that was sent first.
        Parsed p = ask(1002, {{"DeviceID", device}, {"GameType", "1"}, {"RetailID", "0003"}});
        EXPECT_EQ(p.result, 0);
        const std::string passport = p.text();
        p.text();
        std::string secret = p.text();
        Parsed l = ask(1004, {{"Pid", passport}, {"DeviceID", secret}, {"RetailID", "0003"}});
        // Both codes mean a successful login: 1005 for an account that has no role yet, 1008 for
        // one that has.
        EXPECT_TRUE(l.result == 1005 || l.result == 1008);
        return secret;
    }
};
}  // namespace

TEST(ServerWire, ARequestOfLiteralBytesIsAnsweredWithLiteralBytes) {
    // The clock is in milliseconds and the reply states whole seconds, so this value appears in
    // the header as 1700000123.
    ManualServerClock clock(1'700'000'123'456);
    World world(":memory:", kKey, clock, WorldConfig{"127.0.0.1", 6389});
    Session s;
    const std::string literal =
        "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D1001%26GameID%3D0%26sign%3D"
        "1745e3cffc27b73951ae1dae342b2e61";
    // Pins the helper to literal bytes, so that a mistake in encode() or in the signing shows up
    // here and not as refusals in the other tests.
    EXPECT_EQ(payload(1001, {{"GameID", "0"}}), literal);
    // One server left in the list keeps the bytes short.
    world.db().run("DELETE FROM game_server WHERE id > 1");
    auto reply = world.process(s, literal);
    ASSERT_TRUE(reply);
    const std::string url = "127.0.0.1:6389";
    const std::string name = "晨光平原";
    Bytes expect;
    auto put = [&](std::int32_t v) {
        for (int k = 0; k < 4; ++k) expect.push_back(static_cast<std::uint8_t>(std::uint32_t(v) >> (8 * k)));
    };
    auto text = [&](const std::string& t) {
        put(static_cast<std::int32_t>(t.size()));
        expect.insert(expect.end(), t.begin(), t.end());
    };
    // The record's length includes its own four bytes. With a name of 12 bytes and an address of
    // 14 it comes to 4 + 4 + 16 + 4 + 18 = 46.
    const std::int32_t record =
        4 + 4 + 4 + static_cast<std::int32_t>(name.size()) + 4 + 4 + static_cast<std::int32_t>(url.size());
    // After the first length come six four-byte numbers (24), the ten digits of the time, the
    // record count (4) and the record (46). That makes 84, in a frame of 88 bytes.
    const std::int32_t size = 24 + 10 + 4 + record;
    put(size), put(size), put(0), put(0), put(0), put(1001), text("1700000123");
    put(1), put(record), put(1), text(name), put(1), text(url);
    EXPECT_EQ(*reply, expect);
}

TEST_F(WorldFixture, RefusalsChangeNothing) {
    const auto accounts = count("account");
    // A bad signature, a malformed text and an unknown mark are not answered.
    EXPECT_FALSE(world.process(session, payload(1002, {{"DeviceID", "123"}}, "wrongkey")));
    EXPECT_FALSE(world.process(session, "?d=%ZZ"));
    // The text is refused without its leading question mark.
    EXPECT_FALSE(world.process(session, "d=MsgId%3D2"));
    EXPECT_FALSE(world.process(session, ""));
    std::string cut = payload(1002, {{"DeviceID", "123"}});
    // The signature comes last and its hex digits are not escaped, so cutting three characters
    // leaves 29 of its 32 digits.
    EXPECT_FALSE(world.process(session, cut.substr(0, cut.size() - 3)));
    EXPECT_EQ(count("account"), accounts);
    // Before a game login only the server list, the passport and the login are answered.
    for (int action : {1005, 1008, 2016, 9997}) {
        Parsed p = ask(action, {{"UserName", "abc"}, {"Role", "401"}, {"UserId", "1"}});
        // Unlike the broken requests above, these are well signed and do get a reply: code 10003,
        // the action echoed and no body.
        EXPECT_EQ(p.result, 10003) << action;
        EXPECT_EQ(p.action, action);
        EXPECT_TRUE(p.body.empty());
    }
    EXPECT_EQ(count("role"), 0);
}

TEST_F(WorldFixture, TheLoginRoadWithRealState) {
    Parsed p = ask(1002, {{"DeviceID", "555000111"}, {"GameType", "1"}, {"RetailID", "0003"}});
    ASSERT_EQ(p.result, 0);
    const std::string passport = p.text();
    EXPECT_EQ(p.text(), "");
    const std::string secret = p.text();
    EXPECT_FALSE(passport.empty());
    EXPECT_EQ(secret.size(), 32u);
    // Only hashes are stored.
    for (const auto& row : world.db().query("SELECT hash FROM credential")) {
        EXPECT_NE(row.s(0), secret);
        EXPECT_NE(row.s(0), "555000111");
    }
    // A wrong secret does not bind the account.
    EXPECT_EQ(ask(1004, {{"Pid", passport}, {"DeviceID", "555000111"}}).result, 10000);
    EXPECT_FALSE(session.loggedIn());

    Parsed l = ask(1004, {{"Pid", passport}, {"DeviceID", secret}, {"RetailID", "0003"}});
    EXPECT_EQ(l.result, 1005);
    const std::string sid = l.text(), userId = l.text();
    EXPECT_EQ(l.i32(), 0);
    EXPECT_EQ(l.text(), std::to_string(clock.nowSeconds()));
    EXPECT_TRUE(session.loggedIn());

    struct NameCase {
        std::string name;
        std::string role;
        int result;
    };
    // The order matters, as the last row creates the role and any later creation is refused. The
    // third row of pairs uses an ordinary space and the ideographic space U+3000; one character is
    // too short and eight are too long, both with 1011. Role 999 fails although its name is good.
    const NameCase names[] = {
        {"a,b", "401", 1013},   {"a#b", "401", 1013},
        {"a=b", "401", 1013},   {"a$b", "401", 1013},
        {"a b", "401", 1013},   {"甲\xE3\x80\x80乙", "401", 1013},
        {"x", "401", 1011},     {"一二三四五六七八", "401", 1011},
        {"勇者", "999", 10000}, {"勇者", "406", 1008},
    };
    for (const NameCase& c : names)
        EXPECT_EQ(ask(1005, {{"Pid", passport}, {"UserName", c.name}, {"Role", c.role}}).result, c.result) << c.name;
    // The name is new and role 401 exists, so the refusal can only come from the role already
    // made.
    EXPECT_EQ(ask(1005, {{"UserName", "勇者二"}, {"Role", "401"}}).result, 10000);  // one role to an account

    Parsed r = ask(1008, {{"UserId", "999999"}, {"SID", "forged"}});  // ids sent are not trusted
    ASSERT_EQ(r.result, 0);
    EXPECT_EQ(r.i32(), 0);        // SignIII
    EXPECT_EQ(r.text(), "勇者");  // userName
    EXPECT_EQ(r.i32(), 2000);     // GameCoin
    EXPECT_EQ(r.i32(), 100);      // usegold
    r.i32();                      // Gamecoin
    EXPECT_EQ(r.text(), "406,");  // RoleId
    EXPECT_EQ(r.i32(), 1);        // UserMapID
    r.i32(), r.i32();             // VipLv, VipExp
    // Kept for the income check below. The clock has not moved since the role was made, so the
    // coins above are still exactly 2000.
    const int goldPerSecond = r.i32();
    EXPECT_GT(goldPerSecond, 0);
    r.i32();
    EXPECT_EQ(r.text(), "");
    EXPECT_EQ(r.text(), "28,29,30,");  // UserTaskID
    r.text();
    EXPECT_EQ(r.i32(), 1);  // MapMax
    EXPECT_GT(r.i32(), 0);  // power
    for (int k = 0; k < 5; ++k) r.i32();
    r.text(), r.text();
    for (int k = 0; k < 3; ++k) r.i32();
    // The cursor must stand at the end: a field added to or dropped from the reply fails here even
    // if the values before it still match.
    EXPECT_EQ(r.at, r.body.size());

    // Income runs on the server's clock.
    clock.advance(10'000);
    Parsed again = ask(1008);
    again.i32(), again.text();
    // Ten seconds have passed, so a rate of 7 a second would give 2070.
    EXPECT_EQ(again.i32(), 2000 + 10 * goldPerSecond);

    // The passport id, sent back as the device credential, finds the same account.
    Session other;
    // The swap leaves session as a fresh one that has not logged in, while the logged-in state
    // moves to other.
    std::swap(session, other);
    Parsed back = ask(1002, {{"DeviceID", secret}});
    EXPECT_EQ(back.text(), passport);
    back.text();
    // The third text is a new secret. Each 1002 replaces the one before, so the next line finds
    // the old one refused, while this login gives 1008 because the role exists now.
    Parsed relog = ask(1004, {{"Pid", passport}, {"DeviceID", back.text()}});
    EXPECT_EQ(relog.result, 1008);
    EXPECT_EQ(ask(1004, {{"Pid", passport}, {"DeviceID", secret}}).result, 10000);  // the old one is spent
}

TEST_F(WorldFixture, SeedingGivesPlayersAndAVeteranOnce) {
    seedWorld(world, "veteran-secret");
    // The second run meets a world that is already filled, as happens when a server starts again
    // on the same database.
    seedWorld(world, "veteran-secret");
    EXPECT_GE(count("role"), 9);
    login("veteran-secret");
    Parsed r = ask(1008);
    ASSERT_EQ(r.result, 0);
    r.i32();
    EXPECT_EQ(r.text(), "老兵");
    r.i32(), r.i32(), r.i32();
    const std::string team = r.text();
    // Each id in the team is followed by a comma, the last one too, so 35 commas mean 35 partners.
    EXPECT_EQ(std::count(team.begin(), team.end(), ','), 35);
}

TEST_F(WorldFixture, AWorldWithPartnersPastTheLevelCapBringsThemBackWhenItStarts) {
    seedWorld(world, "veteran-secret");
    // Puts every partner above the cap, as if saved under other limits; the seeding that follows
    // must lower both level and experience.
    world.db().run("UPDATE partner SET level = 194, exp = 50000");
    seedWorld(world, "veteran-secret");
    EXPECT_EQ(world.db().one("SELECT MAX(level) FROM partner")->i(0), growth::kMaxLevel);
    EXPECT_EQ(world.db().one("SELECT MAX(exp) FROM partner")->i(0), role::levelExp(growth::kMaxLevel));
}

// A partner whose template the tables lack can be neither drawn nor levelled.
TEST(Seeding, EverySeededPartnerAndRoleIsATemplateOfTheTables) {
    ManualServerClock clock;
    const WorldConfig config{"127.0.0.1", 6389, ORL_CONTENT_DIR "/xml"};
    World world(":memory:", kKey, clock, config);
    seedWorld(world, "veteran-secret");
    std::set<std::int64_t> known;
    for (int tier = 1; tier <= catalog::kFlashTier; ++tier)
        for (int id : catalog::templates(config.tablesDir, tier)) known.insert(id);
    // UNION ALL keeps repeated templates, so the number of rows below counts partners and roles
    // rather than distinct templates.
    const auto rows = world.db().query("SELECT template FROM partner UNION ALL SELECT template FROM role");
    ASSERT_GT(rows.size(), 45u);  // the veteran's 45 and the players' teams
    for (const auto& row : rows) EXPECT_TRUE(known.count(row.i(0))) << row.i(0);
}

TEST(ServerSockets, BrokenFramesCloseOnlyTheirConnectionAndRepliesComeInOrder) {
    ManualServerClock clock;
    World world(":memory:", kKey, clock, WorldConfig{"127.0.0.1", 0});
    // Port 0 lets the system pick a free port, and server.port() tells which one, so parallel test
    // runs do not collide.
    GameServer server(world, "127.0.0.1", 0);
    server.start();
    asio::io_context io;
    auto connect = [&] {
        asio::ip::tcp::socket s(io);
        s.connect({asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(server.port())});
        return s;
    };
    auto frameOf = [](const std::string& p) {
        Bytes b;
        // A request goes out behind a four-byte length, lowest byte first, that does not count
        // itself.
        for (int k = 0; k < 4; ++k) b.push_back(static_cast<std::uint8_t>(p.size() >> (8 * k)));
        b.insert(b.end(), p.begin(), p.end());
        return b;
    };
    auto readReply = [](asio::ip::tcp::socket& s) {
        Bytes head(8);
        asio::read(s, asio::buffer(head));
        // The second number counts everything after the first four bytes, itself included, and it
        // has been read already. For a size of 84, 80 bytes remain.
        Bytes rest(static_cast<std::size_t>(le(head, 4)) - 4);
        asio::read(s, asio::buffer(rest));
        head.insert(head.end(), rest.begin(), rest.end());
        return parse(head);
    };

    auto oversized = connect();
    // Announces a frame of 2147483647 bytes and sends none of it. The server must close on the
    // length alone.
    Bytes huge = {0xFF, 0xFF, 0xFF, 0x7F};
    asio::write(oversized, asio::buffer(huge));
    asio::error_code ec;
    Bytes one(1);
    // The overload with an error code returns the closing as a value where the plain one would
    // throw.
    asio::read(oversized, asio::buffer(one), ec);
    EXPECT_TRUE(ec);  // closed by the server

    // Two clients at once; one sends two requests in one write and gets both
    // replies in order, each echoing its action.
    auto a = connect();
    auto b = connect();
    Bytes two = frameOf(payload(1002, {{"DeviceID", "1"}}));
    Bytes list = frameOf(payload(1001, {{"GameID", "0"}}));
    two.insert(two.end(), list.begin(), list.end());
    asio::write(a, asio::buffer(two));
    asio::write(b, asio::buffer(frameOf(payload(1001, {{"GameID", "1"}}))));
    EXPECT_EQ(readReply(a).action, 1002);
    EXPECT_EQ(readReply(a).action, 1001);
    EXPECT_EQ(readReply(b).action, 1001);

    // Split and merged replies arrive whole when read by their sizes.
    server.faults().add({Fault::Kind::Merge, 0});
    server.faults().add({Fault::Kind::Split, 3});
    // asio::read waits until its buffer is full, so readReply sees the same two frames however the
    // bytes were cut or joined on the way.
    asio::write(a, asio::buffer(two));
    EXPECT_EQ(readReply(a).action, 1002);
    EXPECT_EQ(readReply(a).action, 1001);
    server.stop();
}

namespace {
struct PartnerFixture : WorldFixture {
    std::vector<std::int64_t> ids;
    // If login or creation fails here, googletest skips the test body, so the tests can rely on
    // ids having four entries.
    void SetUp() override {
        login("device-7");
        ASSERT_EQ(ask(1005, {{"UserName", "队长"}, {"Role", "401"}}).result, 1008);
        const std::int64_t acc = session.account;
        world.db().run("UPDATE role SET max_map = 4 WHERE account_id = ?", {acc});  // four may be deployed
        world.db().run("INSERT INTO bag(account_id, goods_id, count) VALUES (?, 1211, 2)", {acc});
        // These join the partner 401 that came with the role. MAX(id) + 1 puts each behind the
        // last, so ids[0] is 401 and ids[1] to ids[3] are 101, 230 and 575, resting in slot -1.
        for (int t : {101, 230, 575})
            world.db().run(
                "INSERT INTO partner(id, account_id, template, slot) VALUES ((SELECT MAX(id) + 1 FROM partner), ?, ?, "
                "-1)",
                {acc, std::int64_t{t}});
        for (const auto& r : world.db().query("SELECT id FROM partner WHERE account_id = ? ORDER BY id", {acc}))
            ids.push_back(r.i(0));
    }
    std::string id(std::size_t k) { return std::to_string(ids.at(k)); }
};
}  // namespace

TEST_F(PartnerFixture, RosterDeployFormationAndDismissal) {
    Parsed r = ask(2000);
    EXPECT_EQ(r.i32(), 1);  // deployed
    EXPECT_EQ(r.i32(), 4);  // cap for map 4
    r.i32(), r.i32(), r.i32();
    EXPECT_EQ(r.text(), "0,2,0,0,0,0,0,0");
    ASSERT_EQ(r.i32(), 4);
    EXPECT_EQ(r.i32(), 53);  // record size: ten fields
    EXPECT_EQ(r.i32(), 401);
    // The id travels as two halves, low first. The low half goes through an unsigned type so that
    // a set top bit does not make it negative.
    const std::int64_t low = static_cast<std::uint32_t>(r.i32()), high = r.i32();
    EXPECT_EQ(high * 4294967296LL + low, ids[0]);
    // Ids start above 32 bits, so the high half is not zero and a reply that dropped it would fail
    // the line above.
    EXPECT_GT(ids[0], 4294967296LL);

    // Deploy two, rest one; the team never empties.
    EXPECT_EQ(ask(2001, {{"UserRoleID", id(1)}}).result, 0);
    EXPECT_EQ(ask(2001, {{"UserRoleID", id(2)}}).result, 0);
    // The same request toggles: it deploys a resting partner and rests a deployed one. The count
    // goes 1, 2, 3 and back to 2, leaving ids[0] and ids[2] in the team.
    Parsed t = ask(2001, {{"UserRoleID", id(1)}});
    EXPECT_EQ(t.i32(), 2);
    EXPECT_EQ(ask(2001, {{"UserRoleID", "12345"}}).result, 10000);  // not this player's

    // The formation must name exactly the deployed partners.
    EXPECT_EQ(ask(2003, {{"UserRoleID", id(2) + "," + id(0)}, {"ReplacePostion", "1,2"}}).result, 100);
    // Two names for two places, but one partner twice: the count alone is not enough to pass.
    EXPECT_EQ(ask(2003, {{"UserRoleID", id(2) + "," + id(2)}, {"ReplacePostion", "1,2"}}).result, 10000);
    EXPECT_EQ(ask(2003, {{"UserRoleID", id(1)}, {"ReplacePostion", "1"}}).result, 10000);

    // Dismissal gives hero stones for rested partners only; naming a deployed one
    // refuses the whole request, with no body.
    Parsed refused = ask(2002, {{"UserRoleID", id(1) + "," + id(2) + "," + id(3)}});
    EXPECT_EQ(refused.result, 10000);
    EXPECT_TRUE(refused.body.empty());
    Parsed d = ask(2002, {{"UserRoleID", id(1) + "," + id(3)}});
    d.i32();
    EXPECT_EQ(d.i32(), 1);  // a white partner
    EXPECT_EQ(d.i32(), 1);  // a flash-gold partner
    // Four partners less the two dismissed. The refused request removed none, or the second could
    // not have named the same two.
    EXPECT_EQ(world.db().one("SELECT COUNT(*) FROM partner WHERE account_id = ?", {session.account})->i(0), 2);

    // An experience item is spent once and raises the level.
    ask(2000, {{"UserroleID", id(0)}, {"ItemID", "1211"}});
    ask(2000, {{"UserroleID", id(0)}, {"ItemID", "1211"}});
    // The third use finds the bag empty: the count stays at 0 and the level stops at 3.
    ask(2000, {{"UserroleID", id(0)}, {"ItemID", "1211"}});
    EXPECT_EQ(world.db().one("SELECT count FROM bag WHERE goods_id = 1211")->i(0), 0);
    EXPECT_EQ(world.db().one("SELECT level FROM partner WHERE id = ?", {ids[0]})->i(0), 3);
}

TEST_F(PartnerFixture, TheAccountRefreshReadsTheWalletAndTheBag) {
    world.db().run("UPDATE role SET gold = 5000000000, diamonds = 77 WHERE account_id = ?", {session.account});
    world.db().run("INSERT INTO bag(account_id, goods_id, count) VALUES (?, 1610, 9), (?, 1627, 4)",
                   {session.account, session.account});
    Parsed r = ask(2120);
    ASSERT_EQ(r.result, 0);
    // Gold is sent in two halves like a partner id, so 5000000000 would fit; it is still cut to
    // 2147483647, which leaves the high half zero.
    const std::int64_t low = static_cast<std::uint32_t>(r.i32()), high = r.i32();
    EXPECT_EQ(high * 4294967296LL + low, 2147483647LL);  // gold saturates at the client's counter range
    EXPECT_EQ(r.i32(), 77);
    for (int k = 0; k < 6; ++k) r.i32();  // VIP, VIP experience, medals, wood, soul rings, hero stones
    EXPECT_EQ(r.i32(), 4);                // flash-gold hero stones
    r.i32(), r.i32();
    EXPECT_EQ(r.i32(), 9);  // gems of grade 3
    r.i32(), r.i32(), r.i32();
    EXPECT_EQ(r.i32(), 4);  // deploy cap of map 4
    EXPECT_EQ(r.at, r.body.size());
}
