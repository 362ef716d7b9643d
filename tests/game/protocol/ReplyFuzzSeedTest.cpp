/*
 * Pushes a fixed set of damaged replies through the fuzzing entry as ordinary test input. Each
 * input is two control bytes, the index of a send and a chunk value, followed by the reply bytes.
 * Each body goes to every send, not just to the one whose action number it carries, so handlers
 * also meet replies shaped for another action.
 */
#include <gtest/gtest.h>

#include "fuzz/ProtocolEntries.h"
#include "game/protocol/WireBytes.h"

using namespace orl::game::test;

// A short run of the fuzzing entry on seeds: whole replies, broken sizes, counts
// that promise more records than there are, and plain noise, for every handler.
TEST(ReplyFuzzSeeds, EveryHandlerSurvivesBrokenReplies) {
    // Most bodies pass through framed(), so they reach a handler with damaged content. The two raw
    // byte lists skip it and put the framing itself to the test. Among the content cases are a
    // count of 1000000 with a single number behind it, a length of -8, a count of 1 << 30
    // (1073741824), which overflows 32 bits once multiplied by a record size of 4, a date with
    // month 13 and day 99, and \xFF, which is not valid UTF-8.
    std::vector<Bytes> bodies = {
        framed(ReplyBuilder(1008).i32(1).text("x").build()),
        framed(ReplyBuilder(1001).i32(1000000).i32(2).build()),
        framed(ReplyBuilder(1001).i32(3).i32(-8).build()),
        framed(ReplyBuilder(2120).result(0).i64(-1).build()),
        framed(ReplyBuilder(9102).text("\xFF\xFF").i32(-1).build()),
        // A battle block: teams, stats, a step list that promises more than it holds, no win flag.
        framed(ReplyBuilder(2012)
                   .text("101,")
                   .i32(1)
                   .i32(2)
                   .i32(3)
                   .i32(4)
                   .i32(5)
                   .i32(6)
                   .text("301")
                   .i32(1)
                   .i32(2)
                   .i32(3)
                   .i32(4)
                   .i32(5)
                   .i32(6)
                   .i32(3)
                   .record([](ReplyBuilder& r) { r.text("RoleD").i32(9).i32(0).i32(-5).i32(0).i32(1); })
                   .build()),
        // A dragon-valley guard, then a won fight whose rewards are cut.
        framed(ReplyBuilder(2013)
                   .i32(1)
                   .text("")
                   .i32(2)
                   .i32(3)
                   .i32(4)
                   .i32(5)
                   .i32(6)
                   .i32(7)
                   .i32(8)
                   .i32(9)
                   .text(",")
                   .i32(1)
                   .i32(2)
                   .i32(3)
                   .i32(4)
                   .i32(5)
                   .i32(6)
                   .i32(0)
                   .u8(1)
                   .i32(4)
                   .build()),
        // A ladder state naming a challenger, its name cut short.
        framed(ReplyBuilder(3003)
                   .text("1,2")
                   .text("")
                   .text(",,,,")
                   .text("x")
                   .text("y")
                   .i32(1)
                   .i32(2)
                   .i32(3)
                   .i32(9)
                   .i32(50)
                   .build()),
        framed(ReplyBuilder(3053).result(10000).build()),
        framed(ReplyBuilder(3053).text("").i32(-1).build()),
        framed(ReplyBuilder(2008).i32(1).i32(2).text(",,,").build()),
        framed(ReplyBuilder(2031).result(2032).i32(1).build()),
        {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F, 1, 2, 3},
        {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28},
        framed(ReplyBuilder(2011).text("1=2=").text("").text("").text("").text("x").i32(1 << 30).build()),
        framed(ReplyBuilder(2011).text("").text("").text("").text("").text("").i32(2).i32(40).i32(1).build()),
        framed(ReplyBuilder(3002).text("2026/13/99 99:99:99").i32(1).i32(8).i32(1).build()),
        framed(ReplyBuilder(3002).text("1,").i32(1).i32(2).i32(3).i32(4).i32(5).i32(6).i32(1 << 29).build()),
        framed(ReplyBuilder(2018).i32(1).text("=").i32(2).i32(3).build()),
        framed(ReplyBuilder(2020).i32(1).i32(0).build()),
        framed(ReplyBuilder(3051).i32(1).text("\xFF").build()),
        framed(ReplyBuilder(2101).result(2101).i32(5).build()),
        framed(ReplyBuilder(2101).i32(1).record([](ReplyBuilder& r) { r.i32(1).i32(2).text("g").text(",,"); }).build()),
        framed(ReplyBuilder(2102).i32(1).i32(2).text("A").build()),
        framed(ReplyBuilder(2103).text("g").i32(1).i64(-1).build()),
        framed(ReplyBuilder(2104).i32(1).i32(20).build()),
        framed(ReplyBuilder(2106).i32(0).i32(0).i32(-3).i32(7).build()),
    };
    // The count comes from the fuzzing entry, so a send added there is covered here without a
    // change. With 27 bodies and 3 chunk values, each send gets 81 inputs.
    for (std::size_t action = 0; action < orl::fuzz::protocolReplySendCount(); ++action) {
        for (std::uint8_t chunk : {0, 5, 63}) {
            for (const Bytes& body : bodies) {
                // The send index has to fit in one byte: 255 is the last that survives the cast,
                // and 256 would wrap to 0 and run the first send again.
                Bytes input = {static_cast<std::uint8_t>(action), chunk};
                input.insert(input.end(), body.begin(), body.end());
                // The return value says little, as 0 is the usual result of a libFuzzer entry. A
                // bad read shows as a crash or a sanitizer stop, and the model's content is not
                // checked.
                EXPECT_EQ(orl::fuzz::protocolReplyInput(input.data(), input.size()), 0);
            }
        }
    }
}
