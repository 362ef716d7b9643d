// The login side's lists: the servers that the list action offers.
#include <gtest/gtest.h>

#include "ServerFixture.h"

using namespace orl::server;
using namespace orl::server::test;

namespace {

// Needs neither seeded players nor a login: the server list is asked for with a fresh session. The
// host and port given to the world here are what each entry's address must show.
struct LoginRules : ::testing::Test {
    ManualServerClock clock{kTestStartMs};
    World world{":memory:", kTestKey, clock, WorldConfig{"10.1.2.3", 7100, ""}};
    Session session;

    Parsed ask(int action, const Keys& keys = {}) { return test::ask(world, session, action, keys); }
    struct Entry {
        std::int32_t id;
        std::string name;
        std::int32_t status;
        std::string address;
    };
    std::vector<Entry> servers() {
        Parsed p = ask(1001, {{"GameID", "1"}});
        EXPECT_EQ(p.result, 0);
        // The count comes first and sizes the vector; the loop then fills the entries in wire
        // order.
        std::vector<Entry> out(static_cast<std::size_t>(p.i32()));
        for (auto& e : out) {
            p.i32();  // the record's length
            e.id = p.i32();
            e.name = p.text();
            e.status = p.i32();
            e.address = p.text();
        }
        // A count that is too small, or a field left unread, would leave bytes over and show up
        // here.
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
    // The ids are not renumbered after a deletion: with 2 gone, index 1 holds id 3 and the list
    // has 12 entries.
    world.db().run("DELETE FROM game_server WHERE id = 2");
    list = servers();
    ASSERT_EQ(list.size(), 12u);
    EXPECT_EQ(list.back().name, "新的名字");
    EXPECT_EQ(list[1].id, 3);
}
