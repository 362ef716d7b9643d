/*
 * Pins down both directions of the wire: the text, signature and encoding the writer produces, and
 * how the reader and the framer take replies apart. Reader tests hand a built stream straight to
 * pushNetStream, while the framer tests put bytes in front of it as on the socket. A reader is
 * constructed on a writer because the server time of a reply is passed on to it. Apart from the
 * first test, which uses the process-wide writer and the environment, the request tests make their
 * own writer, so their numbering starts afresh.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "game/protocol/WireBytes.h"
#include "platform/io/Digest.h"
#include "protocol/DataLogic/CNetReader.h"
#include "protocol/DataLogic/CNetWriter.h"
#include "protocol/DataLogic/ReplyFramer.h"
#include "protocol/socket/ProtocolRuntime.h"

using namespace orl::game;
using orl::game::test::Bytes;
using orl::game::test::ReplyBuilder;

namespace {
constexpr const char* kKey = "0123456789ABCDEF0123456789ABCDEF";

CNetWriter keyed() {
    CNetWriter w;
    w.setSigningKey(kKey);
    return w;
}
}  // namespace

// The game's writer is one a process; a later game in the same process may have
// been given another key, and its requests must carry that one.
TEST(RequestText, TheGamesWriterSignsWithTheKeyOfTheSettingsAsTheyStandWhenAGameConnects) {
    const char* before = std::getenv("ORLENDIA_SIGNING_KEY");
    // The value is copied because setenv may invalidate the pointer getenv returned. An empty
    // optional means the variable was unset, which differs from set but empty.
    const std::optional<std::string> kept = before ? std::optional<std::string>(before) : std::nullopt;
    for (const char* key : {"the-first-games-key", "the-second-games-key"}) {
        ::setenv("ORLENDIA_SIGNING_KEY", key, 1);
        // Fetched after the variable has changed, so the second pass shows that the same process
        // takes up the new key.
        CNetWriter& w = ProtocolRuntime::shared().writer;
        w.beginRequest();
        w.writeString("ActionId", "1010");
        // Taken before signing, because generatePostData appends the sign field to this text. No
        // literal is compared, since the MsgId depends on earlier use of the shared writer.
        const std::string text = w.userData();
        w.generatePostData();
        EXPECT_EQ(w.userData(), text + "&sign=" + orl::digest::md5Hex(text + key)) << key;
    }
    // A failed EXPECT does not leave the test, so the environment is still put back for later
    // tests.
    if (kept)
        ::setenv("ORLENDIA_SIGNING_KEY", kept->c_str(), 1);
    else
        ::unsetenv("ORLENDIA_SIGNING_KEY");
}

TEST(RequestText, FirstRequestOfARunIsMsgIdTwoAndSignsTheTextWithTheKey) {
    CNetWriter w = keyed();
    w.beginRequest();
    w.writeString("ActionId", "1010");
    w.writeString("MapID", "3");
    const std::string text = "MsgId=2&Sid=&Uid=0&St=&ActionId=1010&MapID=3";
    EXPECT_EQ(w.userData(), text);
    // The digest covers the once-encoded text with the key directly behind it. The payload then
    // encodes that whole text again, turning = into %3D and & into %26, while the hex digits pass
    // unchanged.
    const std::string digest = orl::digest::md5Hex(text + kKey);
    const std::string payload = w.generatePostData();
    EXPECT_EQ(payload, "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D1010%26MapID%3D3%26sign%3D" + digest);
    EXPECT_EQ(w.userData(), text + "&sign=" + digest);
    for (char c : digest) EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')) << digest;

    w.beginRequest();
    EXPECT_EQ(w.userData(), "MsgId=3&Sid=&Uid=0&St=");
    EXPECT_EQ(w.postData(), payload);  // kept until the next signing
}

TEST(RequestText, ServerTimeRestartsTheTextAndTakesACounterNumber) {
    CNetWriter w = keyed();
    w.beginRequest();
    w.writeString("ActionId", "1008");
    const std::string first = w.generatePostData();
    w.setStime("");  // empty: nothing changes
    // The counter holds the number the next text will take. The request took 2, so it reads 3;
    // setting a real server time uses up 3, and the request after it is MsgId 4.
    EXPECT_EQ(w.counter(), 3);
    w.setStime("1700000000");
    EXPECT_EQ(w.postData(), first);
    w.beginRequest();
    EXPECT_EQ(w.userData(), "MsgId=4&Sid=&Uid=0&St=1700000000");
}

TEST(RequestText, ValuesAreEncodedTwiceAndOnlyTheNineMarksPass) {
    struct Case {
        const char* value;
        const char* inText;
    };
    // This is the first encoding, applied to the value alone. It works on bytes, so one three-byte
    // UTF-8 character becomes three escapes. The second encoding turns the % of %20 into %25,
    // giving %2520 in the payload.
    const Case cases[] = {
        {"a b&c", "a%20b%26c"},       {"-_.!~*'()", "-_.!~*'()"},    {"Az09", "Az09"},
        {"%=#,$", "%25%3D%23%2C%24"}, {"\xE4\xB8\xAD", "%E4%B8%AD"}, {"", ""},
    };
    for (const Case& c : cases) {
        CNetWriter w = keyed();
        w.beginRequest();
        w.writeString("Gift", c.value);
        EXPECT_EQ(w.userData(), std::string("MsgId=2&Sid=&Uid=0&St=&Gift=") + c.inText) << c.value;
        const std::string payload = w.generatePostData();
        // The fragment is encoded before the search because the payload holds its & and = in
        // escaped form too.
        EXPECT_NE(payload.find(CNetWriter::url_encode(std::string("&Gift=") + c.inText)), std::string::npos);
    }
    EXPECT_EQ(CNetWriter::url_encode("a%20b"), "a%2520b");
}

TEST(ReplyReader, AcceptsOnlyAStreamWhoseSizeIsItsLength) {
    CNetWriter w;
    CNetReader r(w);
    std::vector<std::string> events;
    auto sub = r.onError().connect([&](TcpEvent e) { events.emplace_back(eventType(e)); });

    auto ok = ReplyBuilder(1008).build();
    EXPECT_TRUE(r.pushNetStream(ok));
    EXPECT_EQ(r.getActionID(), 1008);
    // The 24 header bytes are all there is, so this read runs past the end: getInt answers -117
    // and raises the read error.
    EXPECT_EQ(r.getInt(), -117);  // empty body
    EXPECT_EQ(events, std::vector<std::string>{"readdataerror"});

    events.clear();
    // Now 25 bytes long, while the size field still says 24.
    auto longer = ok;
    longer.push_back(0);
    EXPECT_FALSE(r.pushNetStream(longer));
    EXPECT_EQ(events, std::vector<std::string>{"packagelengtherror"});

    events.clear();
    // Three bytes cannot hold the size field, so the read error comes first and the length error
    // follows.
    EXPECT_FALSE(r.pushNetStream({1, 2, 3}));
    EXPECT_EQ(events, (std::vector<std::string>{"readdataerror", "packagelengtherror"}));
}

TEST(ReplyReader, HeaderTextsAndServerTime) {
    CNetWriter w;
    CNetReader r(w);
    auto s = ReplyBuilder(2016).result(7).rmId(9).error("bad").st("1700000001").i32(42).build();
    ASSERT_TRUE(r.pushNetStream(s));
    EXPECT_EQ(r.getResult(), 7);
    EXPECT_EQ(r.getRmId(), 9);
    EXPECT_EQ(r.readErrorMsg(), "bad");
    EXPECT_EQ(r.getStrStime(), "1700000001");
    EXPECT_EQ(w.stime(), "1700000001");
    EXPECT_EQ(r.getInt(), 42);
    ASSERT_TRUE(r.pushNetStream(ReplyBuilder(2016).build()));
    EXPECT_EQ(r.getStrStime(), "1700000001");  // an empty St keeps the last one

    // A header text that runs past the end drops the reply.
    Bytes bad = {24, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 50, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // The size field matches the 24 bytes, so the length check passes. The error text then claims
    // 50 bytes where 8 are left.
    EXPECT_FALSE(r.pushNetStream(bad));
}

TEST(ReplyReader, FieldsAndFailValues) {
    CNetWriter w;
    CNetReader r(w);
    auto s = ReplyBuilder(1)
                 .raw({1, 0, 0, 0, 2, 0, 0, 0})
                 .raw({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF})
                 .raw({0, 0, 0, 0})  // an empty text
                 .u8(5)
                 .build();
    ASSERT_TRUE(r.pushNetStream(s));
    // The low word comes first: 1 in the low half and 2 in the high half.
    EXPECT_EQ(r.getInt64(), 2LL * 4294967296LL + 1);
    EXPECT_EQ(r.getInt64(), -1);
    // An empty text and a failed read both give "", so readFailed is what tells them apart.
    EXPECT_EQ(r.readString(), "");
    EXPECT_FALSE(r.readFailed());
    EXPECT_EQ(r.getBYTE(), 5);
    EXPECT_EQ(r.getBYTE(), 0);
    EXPECT_FALSE(r.readFailed());  // byte reads raise nothing
    EXPECT_EQ(r.getInt64(), 0);
    EXPECT_EQ(r.getInt(), -117);
    EXPECT_TRUE(r.readFailed());
}

TEST(ReplyReader, RecordsSkipTheirUnreadRestAndComeBackFromOverreads) {
    CNetWriter w;
    CNetReader r(w);
    ReplyBuilder b(1);
    b.i32(3);
    b.record([](ReplyBuilder& rec) { rec.i32(11).i32(12); });
    b.record([](ReplyBuilder& rec) { rec.i32(21).i32(22).i32(23).i32(24); });  // 20 bytes, handler reads 8
    b.record([](ReplyBuilder& rec) { rec.i32(31).text("long text here"); });
    ASSERT_TRUE(r.pushNetStream(b.build()));
    EXPECT_EQ(r.getInt(), 3);
    EXPECT_TRUE(r.recordBegin());
    EXPECT_EQ(r.getInt(), 11);
    EXPECT_EQ(r.getInt(), 12);
    // The value is the second record's size field: four bytes for itself and four for each of its
    // four numbers, 20 in all.
    EXPECT_EQ(r.getInt(), 4 + 4 * 4);  // over-read into the next record: the end brings it back
    r.recordEnd();
    EXPECT_TRUE(r.recordBegin());
    EXPECT_EQ(r.getInt(), 21);
    // Only 21 was read, so the end skips the remaining 12 bytes to reach the third record.
    r.recordEnd();
    EXPECT_TRUE(r.recordBegin());
    EXPECT_EQ(r.getInt(), 31);
    EXPECT_EQ(r.readString(), "long text here");
    r.recordEnd();
    // At the end of the stream no record is opened, so the recordEnd that follows has nothing to
    // close and throws.
    EXPECT_FALSE(r.recordBegin());
    EXPECT_THROW(r.recordEnd(), ReaderFault);
}

TEST(ReplyReader, NestedRecordsAndOverlongTexts) {
    CNetWriter w;
    CNetReader r(w);
    ReplyBuilder b(1);
    b.record([](ReplyBuilder& outer) {
        outer.i32(1);
        // The inner record is 13 bytes: its size, the number 2, the text's count and one
        // character. The outer one is 25.
        outer.record([](ReplyBuilder& inner) { inner.i32(2).raw({100, 0, 0, 0, 'x'}); });  // text says 100 bytes
        outer.i32(3);
    });
    b.i32(4);
    ASSERT_TRUE(r.pushNetStream(b.build()));
    EXPECT_TRUE(r.recordBegin());
    EXPECT_EQ(r.getInt(), 1);
    EXPECT_TRUE(r.recordBegin());
    EXPECT_EQ(r.getInt(), 2);
    EXPECT_EQ(r.readString(), "");
    EXPECT_EQ(r.getInt(), -117);  // everything after the overlong text fails
    // Ending the inner record lands just behind its 13 bytes and ends the run of failed reads, so
    // the 3 and the 4 come out intact.
    r.recordEnd();
    EXPECT_EQ(r.getInt(), 3);
    r.recordEnd();
    EXPECT_EQ(r.getInt(), 4);
}

TEST(ReplyReader, ARecordSizeBelowFourIsAFaultNotALoop) {
    CNetWriter w;
    CNetReader r(w);
    // The first number stands for a record count, the second for a record size. A size includes
    // its own four bytes, so 0 would never move the reader on, and a handler looping over the
    // count would turn a million times on the spot.
    ASSERT_TRUE(r.pushNetStream(ReplyBuilder(1).i32(1000000).i32(0).build()));
    EXPECT_EQ(r.getInt(), 1000000);
    EXPECT_THROW(r.recordBegin(), ReaderFault);
}

TEST(ReplyFramer, CutsByTheStreamSizeWhateverTheChunks) {
    const Bytes a = test::framed(ReplyBuilder(1001).i32(5).build());
    const Bytes b = test::framed(ReplyBuilder(1002).text("x").build());
    Bytes both = a;
    both.insert(both.end(), b.begin(), b.end());

    // The frames are 32 and 33 bytes. Chunks of 1 and 3 split even the prefix, chunks of 3 and 7
    // straddle the border between the frames, and the last size delivers both frames in one push.
    for (std::size_t chunk : {std::size_t(1), std::size_t(3), std::size_t(7), both.size()}) {
        ReplyFramer f;
        std::vector<Bytes> got;
        int errors = 0;
        for (std::size_t at = 0; at < both.size(); at += chunk) {
            // The final chunk may be shorter: 65 bytes in sevens leave 2.
            const std::size_t n = std::min(chunk, both.size() - at);
            f.push(
                both.data() + at, n, [&](Bytes s) { got.push_back(std::move(s)); }, [&] { ++errors; });
        }
        ASSERT_EQ(got.size(), 2u) << chunk;
        // Streams are handed over without their four-byte prefix.
        EXPECT_EQ(got[0], Bytes(a.begin() + 4, a.end()));
        EXPECT_EQ(got[1], Bytes(b.begin() + 4, b.end()));
        EXPECT_EQ(errors, 0);
        EXPECT_EQ(f.buffered(), 0u);
    }
}

TEST(ReplyFramer, ASizeOutOfRangeIsALengthErrorAndDropsTheBuffer) {
    // 23 is one below the smallest header, and the third value is one above the upper limit.
    for (std::int32_t size : {0, 23, ReplyFramer::kMaxStreamSize + 1, -5}) {
        ReplyFramer f;
        Bytes bytes = {9, 9, 9, 9};
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(std::uint32_t(size) >> (8 * i)));
        // With 40 bytes present, more than a smallest stream has arrived, so the outcome rests on
        // the size and not on waiting for data.
        bytes.resize(40, 0);
        int errors = 0, replies = 0;
        f.push(
            bytes.data(), bytes.size(), [&](const Bytes&) { ++replies; }, [&] { ++errors; });
        // One error for the whole push: the framer does not search the remaining bytes for another
        // start.
        EXPECT_EQ(errors, 1) << size;
        EXPECT_EQ(replies, 0);
        EXPECT_EQ(f.buffered(), 0u);
    }
}
