#include <gtest/gtest.h>

#include "fuzz/ProtocolEntries.h"
#include "game/protocol/WireBytes.h"

using namespace orl::game::test;

// A short run of the fuzzing entry on seeds: whole replies, broken sizes, counts
// that promise more records than there are, and plain noise, for every handler.
TEST(ReplyFuzzSeeds, EveryHandlerSurvivesBrokenReplies) {
    std::vector<Bytes> bodies = {
        framed(ReplyBuilder(1008).i32(1).text("x").build()),
        framed(ReplyBuilder(1001).i32(1000000).i32(2).build()),
        framed(ReplyBuilder(1001).i32(3).i32(-8).build()),
        framed(ReplyBuilder(2120).result(0).i64(-1).build()),
        framed(ReplyBuilder(9102).text("\xFF\xFF").i32(-1).build()),
        {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F, 1, 2, 3},
        {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28},
    };
    for (std::uint8_t action = 0; action < 29; ++action) {
        for (std::uint8_t chunk : {0, 5, 63}) {
            for (const Bytes& body : bodies) {
                Bytes input = {action, chunk};
                input.insert(input.end(), body.begin(), body.end());
                EXPECT_EQ(orl::fuzz::protocolReplyInput(input.data(), input.size()), 0);
            }
        }
    }
}
