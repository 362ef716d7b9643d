/*
 * Checks ByteWriter and ByteReader against byte lists written by hand and against each other. The
 * fixed lists pin the layout, which a round trip alone cannot do: a writer and a reader that are
 * wrong in the same way would still agree. The last two tests go to the limits, where a read, a
 * seek, a patch or a text does not fit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/io/Bytes.h"

using namespace orl;

namespace {

using Bytes = std::vector<std::uint8_t>;

struct OrderCase {
    const char* what;
    ByteOrder order;
    std::function<void(ByteWriter&)> write;
    Bytes expected;
};

}  // namespace

TEST(Bytes, WritesEachWidthInTheChosenOrder) {
    // The utf rows pin a 16-bit length that counts bytes, not characters: one three-byte character
    // gives 3, 0 in little order. Only the length follows the byte order; the text bytes stay as
    // they are.
    const std::vector<OrderCase> cases = {
        {"i16 little", ByteOrder::Little, [](ByteWriter& w) { w.i16(0x1234); }, {0x34, 0x12}},
        {"i16 big", ByteOrder::Big, [](ByteWriter& w) { w.i16(0x1234); }, {0x12, 0x34}},
        {"i16 negative", ByteOrder::Little, [](ByteWriter& w) { w.i16(-2); }, {0xFE, 0xFF}},
        {"i32 little", ByteOrder::Little, [](ByteWriter& w) { w.i32(0x01020304); }, {4, 3, 2, 1}},
        {"i32 big", ByteOrder::Big, [](ByteWriter& w) { w.i32(0x01020304); }, {1, 2, 3, 4}},
        {"i32 minimum",
         ByteOrder::Big,
         [](ByteWriter& w) { w.i32(std::numeric_limits<std::int32_t>::min()); },
         {0x80, 0, 0, 0}},
        {"u32 little", ByteOrder::Little, [](ByteWriter& w) { w.u32(0xDEADBEEF); }, {0xEF, 0xBE, 0xAD, 0xDE}},
        {"i64 little", ByteOrder::Little, [](ByteWriter& w) { w.i64(0x0102030405060708); }, {8, 7, 6, 5, 4, 3, 2, 1}},
        {"i64 big", ByteOrder::Big, [](ByteWriter& w) { w.i64(-1); }, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"f32 big", ByteOrder::Big, [](ByteWriter& w) { w.f32(1.0f); }, {0x3F, 0x80, 0, 0}},
        {"f64 little", ByteOrder::Little, [](ByteWriter& w) { w.f64(-2.0); }, {0, 0, 0, 0, 0, 0, 0, 0xC0}},
        {"utf little", ByteOrder::Little, [](ByteWriter& w) { w.utf("好"); }, {3, 0, 0xE5, 0xA5, 0xBD}},
        {"utf big", ByteOrder::Big, [](ByteWriter& w) { w.utf("ab"); }, {0, 2, 'a', 'b'}},
    };
    for (const auto& c : cases) {
        ByteWriter w(c.order);
        c.write(w);
        EXPECT_EQ(w.bytes(), c.expected) << c.what;
    }
}

TEST(Bytes, ReadsBackWhatWasWrittenInBothOrders) {
    for (ByteOrder order : {ByteOrder::Little, ByteOrder::Big}) {
        ByteWriter w(order);
        w.u8(200);
        w.i16(-12345);
        w.u16(54321);
        w.i32(-123456789);
        w.i64(-1234567890123456789);
        w.f32(3.5f);
        w.f64(-0.125);
        w.utf("战力 power");
        w.raw("xyz");
        const Bytes bytes = w.bytes();
        ByteReader r(bytes, order);
        EXPECT_EQ(r.u8(), 200);
        EXPECT_EQ(r.i16(), -12345);
        EXPECT_EQ(r.u16(), 54321);
        EXPECT_EQ(r.i32(), -123456789);
        EXPECT_EQ(r.i64(), -1234567890123456789);
        EXPECT_EQ(r.f32(), 3.5f);
        EXPECT_EQ(r.f64(), -0.125);
        EXPECT_EQ(r.utf(), "战力 power");
        // raw() writes no length before its bytes, so the reader has to know the count itself,
        // unlike utf().
        EXPECT_EQ(r.raw(3), "xyz");
        EXPECT_EQ(r.remaining(), 0u);
        EXPECT_FALSE(r.failed());
    }
}

TEST(Bytes, ReadsPastTheEndGiveZeroAndSetTheFlag) {
    const Bytes bytes = {1, 2, 3};
    ByteReader r(bytes);
    // With no order given the reader is little-endian: the bytes 1, 2 make 0x0201.
    EXPECT_EQ(r.i16(), 0x0201);
    EXPECT_EQ(r.i32(), 0);  // only one byte left
    EXPECT_TRUE(r.failed());
    EXPECT_EQ(r.u8(), 0);  // stays failed; nothing half-read
    // The byte 3 was never handed out, yet a failed reader reports nothing left.
    EXPECT_EQ(r.remaining(), 0u);

    ByteReader s(bytes);
    EXPECT_EQ(s.raw(4), "");
    EXPECT_TRUE(s.failed());

    // A length prefix that claims more than is there.
    const Bytes truncated = {0xFF, 0x00, 'a'};
    // The prefix says 255 bytes and one follows. The result is empty text, not the part that is
    // there.
    ByteReader t(truncated);
    EXPECT_EQ(t.utf(), "");
    EXPECT_TRUE(t.failed());

    ByteReader u(bytes);
    // Seeking to 9 in three bytes sets the flag at once, before any read.
    u.seek(9);
    EXPECT_TRUE(u.failed());
    EXPECT_EQ(u.u8(), 0);
}

TEST(Bytes, PatchAndLongTextKeepTheStreamConsistent) {
    ByteWriter w(ByteOrder::Little);
    w.i32(0);
    w.raw("body");
    // The length is known only after the body is written, so a zero holds its place: 8 bytes in
    // all, less the 4 of the length itself, gives 4.
    w.patchI32(0, static_cast<std::int32_t>(w.size() - 4));
    w.patchI32(6, 7);  // would run past the end: ignored
    EXPECT_EQ(w.bytes(), (Bytes{4, 0, 0, 0, 'b', 'o', 'd', 'y'}));

    // 30,000 three-byte characters do not fit a 16-bit length: cut at a whole character.
    std::string longText;
    for (int i = 0; i < 30000; ++i) longText += "好";
    ByteWriter big;
    big.utf(longText);
    ByteReader r(big.bytes());
    const std::string back = r.utf();
    EXPECT_FALSE(r.failed());
    EXPECT_EQ(r.remaining(), 0u);
    // The text has 90,000 bytes; 65535 is the most a 16-bit length can say, and 21,845 characters
    // of three bytes fill it exactly.
    EXPECT_EQ(back.size(), 65535u);
    EXPECT_EQ(back, longText.substr(0, back.size()));
}
