// The mission query (2019): the story line of the highest map as id, progress,
// goal and status texts, from the role's own story record.
#include "server/ModesFixture.h"

using namespace orl::server;
using namespace orl::server::test;

namespace {
// Four length-prefixed texts, as the reply's body carries them.
Bytes texts(std::initializer_list<std::string> parts) {
    Bytes out;
    for (const std::string& s : parts) {
        const auto n = static_cast<std::uint32_t>(s.size());
        for (int k = 0; k < 4; ++k) out.push_back(static_cast<std::uint8_t>(n >> (8 * k)));
        out.insert(out.end(), s.begin(), s.end());
    }
    return out;
}

struct Mission : ModesFixture {};
}  // namespace

TEST_F(Mission, TheNextStoryEntryIsTheMissionAndItsMapCountsTheProgress) {
    Parsed fresh = ask(2019);
    EXPECT_EQ(fresh.result, 0);
    EXPECT_EQ(fresh.body, (Bytes{2, 0, 0, 0, '2', '8', 1, 0, 0, 0, '0', 1, 0, 0, 0, '3', 1, 0, 0, 0, '0'}));

    // Story 1 of map 1 is a scene without a fight: the mission moves on.
    ASSERT_EQ(ask(3001, {{"TaskID", "28"}}).result, 3000);
    EXPECT_EQ(ask(2019).body, texts({"29", "1", "3", "0"}));

    // A mission by its id: a map behind is complete, one ahead not begun.
    set("max_map = 3, tasks = '34,35,36,'");
    const struct {
        const char* id;
        Bytes body;
    } cases[] = {
        {"28", texts({"28", "3", "3", "1"})},
        {"34", texts({"34", "0", "3", "0"})},
        {"40", texts({"40", "0", "3", "0"})},
    };
    for (const auto& c : cases) {
        Parsed p = ask(2019, {{"TaskingID", c.id}});
        EXPECT_EQ(p.result, 0) << c.id;
        EXPECT_EQ(p.body, c.body) << c.id;
    }
    EXPECT_EQ(ask(2019).body, texts({"34", "0", "3", "0"}));

    // No such story task: refused, with no body.
    for (const char* id : {"-5", "27", "999999"}) {
        Parsed p = ask(2019, {{"TaskingID", id}});
        EXPECT_EQ(p.result, 10000) << id;
        EXPECT_TRUE(p.body.empty()) << id;
    }
}
