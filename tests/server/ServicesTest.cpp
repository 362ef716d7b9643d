// The player services against the real rules: chat, sign-in, mail, gift codes,
// events, VIP gifts, recharge credits and stated changes, checked in what the
// replies say and in what the database keeps.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <pugixml.hpp>

#include "ServerFixture.h"
#include "server/features/Roles.h"
#include "server/features/Seed.h"

using namespace orl::server;
using namespace orl::server::test;

namespace {
// Twenty-four hours in milliseconds. Advancing by it moves the clock to the same time on the next
// day, which renews what is given daily.
constexpr std::int64_t kDayMs = 86'400'000;

// One line as poll() decodes it. The user text packs several values with commas, such as
// "1,远行者,0", which begins with the account and the name.
struct ChatLine {
    std::int32_t type;
    std::string user, content;
};

struct Services : ::testing::Test {
    ManualServerClock clock{kTestStartMs};
    // Called while the fixture's members are still being built, which works because it reads none
    // of them.
    WorldConfig config() const {
        WorldConfig c{"127.0.0.1", 6389, ORL_CONTENT_DIR "/xml"};
        c.giftCodesFile = ORL_CONTENT_DIR "/server/giftcodes.xml";
        return c;
    }
    // Held by pointer so that restartWith can put another world in its place, with the same clock.
    std::unique_ptr<World> world = std::make_unique<World>(":memory:", kTestKey, clock, config());
    Session me, other;

    // The qualifier is needed: a plain ask would find this class's own overloads and not the
    // helper in the test namespace.
    Parsed ask(Session& s, int action, const Keys& keys = {}) { return test::ask(*world, s, action, keys); }
    Parsed ask(int action, const Keys& keys = {}) { return ask(me, action, keys); }

    void join(Session& s, const std::string& device, const std::string& name) {
        // An ASSERT inside logIn only leaves logIn. This wrapper makes join stop as well, so no
        // role is asked for after a failed login.
        ASSERT_NO_FATAL_FAILURE(logIn(*world, s, device, name));
        ask(s, 1008);
    }
    // The order fixes the account numbers: on a fresh database me becomes account 1 and other
    // becomes account 2. The default arguments of col() and bag() and the SQL in the tests depend
    // on that.
    void SetUp() override {
        join(me, "778899", "远行者");
        join(other, "112233", "旁观者");
    }
    void restartWith(const WorldConfig& c) {
        // Same database rules, other settings: a fresh world for the one test.
        world = std::make_unique<World>(":memory:", kTestKey, clock, c);
        // The old sessions are bound to accounts of the discarded database, so both start anew
        // before joining. The clock is not set back.
        me = other = Session{};
        join(me, "778899", "远行者");
        join(other, "112233", "旁观者");
    }
    // The column name is joined into the text because a placeholder can carry only values; the
    // account goes in as one.
    std::int64_t col(const char* name, std::int64_t account = 1) {
        return world->db().one(std::string("SELECT ") + name + " FROM role WHERE account_id = ?", {account})->i(0);
    }
    std::int64_t bag(int goods, std::int64_t account = 1) { return role::bagCount(world->db(), account, goods); }
    // Asks for world chat unless told otherwise. Each call moves the session's cursor, so a line
    // is returned to a player once and a second poll gives only what came after it.
    std::vector<ChatLine> poll(Session& s, const Keys& keys = {{"Chattype", "1"}}) {
        Parsed p = ask(s, 9003, keys);
        std::vector<ChatLine> lines;
        const std::int32_t n = p.i32();
        for (std::int32_t k = 0; k < n; ++k) {
            p.i32();  // the record's length
            ChatLine l;
            l.type = p.i32();
            l.user = p.text();
            l.content = p.text();
            lines.push_back(l);
        }
        return lines;
    }
    // Writes a payment notice straight into the table, as if the payment side had delivered it.
    // paid(1, 6) stores "A0001,1,0003,600,G60": the price in hundredths and a code of ten times
    // the yuan, which the player then claims as C60.
    void paid(std::int64_t account, int yuan) {
        world->db().run("INSERT INTO pay_notice(received_ms, source, body) VALUES (0, '127.0.0.1', ?)",
                        {"A0001," + std::to_string(account) + ",0003," + std::to_string(yuan * 100) + ",G" +
                         std::to_string(yuan * 10)});
    }
    struct Credit {
        std::string success, record, gain;
    };
    // Returns the reply's three texts, where success is "1" or "0" and gain is the number of
    // diamonds. With no keys the request credits whatever is still owed to the account.
    Credit recharge(const Keys& keys) {
        Parsed p = ask(9997, keys);
        Credit c;
        c.success = p.text();
        c.record = p.text();
        c.gain = p.text();
        return c;
    }
};

// Compares whole lines, so a longer line that merely contains the text does not count.
bool hasContent(const std::vector<ChatLine>& lines, const std::string& text) {
    for (const auto& l : lines)
        if (l.content == text) return true;
    return false;
}
}  // namespace

TEST_F(Services, ChatReachesEveryoneOnceAndRefusesAHurriedSecondLine) {
    // Moves both cursors past whatever is already there, so that the checks below see new lines
    // only.
    poll(me), poll(other);
    ask(9001, {{"chatType", "1"}, {"content", "大家好，我是远行者"}});
    auto mine = poll(me);
    ASSERT_TRUE(hasContent(mine, "大家好，我是远行者"));  // own lines included
    EXPECT_EQ(mine.back().user, "1,远行者,0");
    EXPECT_TRUE(hasContent(poll(other), "大家好，我是远行者"));
    EXPECT_TRUE(poll(me).empty());  // the cursor moved past it

    clock.advance(4000);
    EXPECT_EQ(ask(9001, {{"chatType", "1"}, {"content", "太快了"}}).result, 9001);
    // Five seconds after the first line, but only one after the refused try. The refusal therefore
    // does not start the wait again.
    clock.advance(1000);
    EXPECT_EQ(ask(9001, {{"chatType", "1"}, {"content", "五秒后"}}).result, 0);
    // A poll without a type reads nothing and leaves the cursor where it was.
    EXPECT_TRUE(poll(other, {}).empty());
    EXPECT_TRUE(hasContent(poll(other), "五秒后"));
}

TEST_F(Services, QuietChatIsFilledByTheVoicesAndTheirRareDraws) {
    seedWorld(*world, "");
    std::vector<ChatLine> world1, system;
    // Four steps of thirty seconds must bring exactly four world lines in total. Type 4 is polled
    // separately because a poll returns the kind it names.
    for (int i = 0; i < 4; ++i) {
        clock.advance(30'000);
        for (auto& l : poll(me)) world1.push_back(l);
        for (auto& l : poll(me, {{"Chattype", "4"}})) system.push_back(l);
    }
    EXPECT_EQ(world1.size(), 4u);
    ASSERT_FALSE(system.empty());
    EXPECT_EQ(system[0].type, 4);
    // Looks for a fixed phrase inside the line, since the rest of it depends on what was drawn.
    EXPECT_NE(system[0].content.find("稀有伙伴"), std::string::npos);
}

TEST_F(Services, SignInCountsOnceADayAndCreditsTheDaysReward) {
    // Without SignI the request only asks. The first number tells whether this request counted a
    // day, the second how many days are counted so far.
    Parsed q = ask(2016);
    EXPECT_EQ(q.i32(), 0);
    EXPECT_EQ(q.i32(), 0);
    Parsed s = ask(2016, {{"SignI", "1"}});
    EXPECT_EQ(s.result, 0);
    EXPECT_EQ(s.i32(), 1);
    EXPECT_EQ(s.i32(), 1);
    EXPECT_EQ(bag(1629), 1);  // day one's card
    Parsed again = ask(2016, {{"SignI", "1"}});
    EXPECT_NE(again.result, 0);
    EXPECT_EQ(again.i32(), 0);  // nothing counted
    EXPECT_EQ(again.i32(), 1);
    EXPECT_EQ(bag(1629), 1);
    EXPECT_EQ(ask(1008).i32(), 1);  // the role reply's sign-in mark

    clock.advance(kDayMs);
    EXPECT_EQ(ask(1008).i32(), 0);
    // Read after the role request and with the clock standing still, so no income comes between
    // and the difference is the reward alone.
    const std::int64_t gold = col("gold");
    EXPECT_EQ(ask(2016, {{"SignI", "1"}}).result, 0);
    EXPECT_EQ(col("gold") - gold, 50000);  // day two's gold
}

TEST_F(Services, TheWelcomeMailOpensAndItsGoodsAreClaimedOnce) {
    Parsed list = ask(9005);
    ASSERT_EQ(list.i32(), 2);  // the welcome mail, then the guide
    list.i32();                // the record's length
    const std::int32_t id = list.i32();
    list.text();
    EXPECT_EQ(list.i32(), 1);  // goods attached
    // This is a mark and not a count: it is 1 with two unopened mails, still 1 after the first is
    // opened, and 0 once both are.
    EXPECT_EQ(world->db().one("SELECT unread_mail FROM role WHERE account_id = 1")->i(0), 1);

    Parsed open = ask(9005, {{"mailid", std::to_string(id)}});
    ASSERT_EQ(open.i32(), 1);
    open.i32();  // the record's length
    open.i32(), open.text(), open.i32(), open.text();
    EXPECT_FALSE(open.text().empty());
    // Goods and amounts are two parallel lists: 100 of 1605, 50000 of 1606 and 5 of 1608. The
    // claim below pays 1605 as diamonds into the role and puts 1608 in the bag.
    EXPECT_EQ(open.text(), "1605,1606,1608");
    EXPECT_EQ(open.text(), "100,50000,5");

    const std::int64_t diamonds = col("diamonds");
    Parsed take = ask(9005, {{"Receive", std::to_string(id)}});
    EXPECT_EQ(take.result, 0);
    EXPECT_EQ(take.text(), "1605,1606,1608");
    EXPECT_EQ(col("diamonds") - diamonds, 100);
    EXPECT_EQ(bag(1608), 5);
    EXPECT_NE(ask(9005, {{"Receive", std::to_string(id)}}).result, 0);
    EXPECT_EQ(col("diamonds") - diamonds, 100);
    EXPECT_EQ(world->db().one("SELECT unread_mail FROM role WHERE account_id = 1")->i(0), 1);  // the guide
    // The guide's id is one below that of the welcome mail, which the list shows first.
    ask(9005, {{"mailid", std::to_string(id - 1)}});
    EXPECT_EQ(world->db().one("SELECT unread_mail FROM role WHERE account_id = 1")->i(0), 0);
    // Another player's mail is not ours to open.
    Parsed foreign = ask(other, 9005, {{"mailid", std::to_string(id)}});
    // The reply is an empty list, the same as for a mail that matches nothing.
    EXPECT_EQ(foreign.i32(), 0);
}

TEST_F(Services, GiftCodesFollowTheirTable) {
    struct Case {
        Session* who;
        const char* code;
        std::int32_t result;
    };
    // The rows run in order against one world, and later ones depend on earlier ones. ORLEN888
    // works once for each player. The LUCKY codes form a batch: a player may use one of them (9103
    // for a second), and a used one is gone for others too (9104).
    const std::vector<Case> cases{
        {&me, "NOSUCH00", 9105},    {&me, "orlen888", 9105},  // case counts
        {&me, "SPRING15", 9101},                              // expired
        {&me, "ORLEN888", 0},       {&me, "ORLEN888", 9104}, {&other, "ORLEN888", 0},
        {&me, "LUCKY001", 0},       {&me, "LUCKY002", 9103},  // one of a kind
        {&other, "LUCKY001", 9104},                           // not shared
        {&other, "LUCKY002", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(ask(*c.who, 9101, {{"Gift", c.code}}).result, c.result) << c.code;
    // Each player got one ORLEN888 and one LUCKY code, which together bring 30. Equal totals also
    // show that the refused tries added nothing.
    EXPECT_EQ(bag(1627, 1), 30);
    EXPECT_EQ(bag(1627, 2), 30);
}

TEST_F(Services, EventTiersFollowProgressAndAreClaimedOnce) {
    Parsed s = ask(2998);
    const std::string award = s.text();
    EXPECT_NE(award.find("D1"), std::string::npos);
    EXPECT_EQ(award.find("D2"), std::string::npos);
    EXPECT_EQ(award.find("H1"), std::string::npos);

    const std::int64_t gold = col("gold");
    Parsed c = ask(2999, {{"RewID", "D1"}});
    ASSERT_EQ(c.result, 0);
    // Goods are joined as id,count pairs with '=' between them: 20000 of 1606 and 5 of 1608.
    EXPECT_EQ(c.text(), "1606,20000=1608,5");  // the event table's first tier of event 4
    EXPECT_GE(col("gold") - gold, 20000);
    EXPECT_NE(ask(2999, {{"RewID", "D1"}}).result, 0);
    EXPECT_NE(ask(2999, {{"RewID", "D2"}}).result, 0);  // not reached
    EXPECT_NE(ask(2999, {{"RewID", "Z9"}}).result, 0);
    Parsed after = ask(2998);
    // The reply's first text lists the tiers that can be claimed now and the second those already
    // claimed, so D1 moves from one to the other.
    EXPECT_EQ(after.text().find("D1"), std::string::npos);
    EXPECT_EQ(after.text(), "D1");

    clock.advance(kDayMs);
    ask(1008);
    EXPECT_NE(ask(2998).text().find("D2"), std::string::npos);
}

TEST_F(Services, ATierIsPaidTheGoodsOfItsOwnPlaceInTheEventTable) {
    // The same table with every event's prices first and their counts after them.
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("orl-grouped-" + std::to_string(::getpid()));
    // fs::copy without an overwrite option fails on files that exist, so a directory left under
    // the same process id must go first.
    fs::remove_all(dir);
    fs::copy(ORL_CONTENT_DIR "/xml", dir, fs::copy_options::recursive);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file((dir / "activity.xml").c_str()));
    for (auto act : doc.child("acts").children("act")) {
        auto prices = act.child("prices");
        // The nodes are collected before any is moved. append_move puts a node at the end of the
        // same list, and a loop still walking that list would keep meeting the moved ones.
        std::vector<pugi::xml_node> counts;
        for (auto num : prices.children("pricenum")) counts.push_back(num);
        for (auto num : counts) prices.append_move(num);
    }
    ASSERT_TRUE(doc.save_file((dir / "activity.xml").c_str()));
    WorldConfig c = config();
    c.tablesDir = dir.string();
    restartWith(c);

    ASSERT_EQ(ask(2999, {{"RewID", "D1"}}).result, 0);
    clock.advance(kDayMs);
    ask(1008);
    Parsed second = ask(2999, {{"RewID", "D2"}});
    ASSERT_EQ(second.result, 0);
    // The pairing of tier and goods must survive the new order: a reader that took goods by their
    // raw position among the children would pay another tier's here.
    EXPECT_EQ(second.text(), "1605,50=1211,5=1609,5");  // the second tier of event 4
    fs::remove_all(dir);
}

TEST_F(Services, ARechargeIsCreditedOnlyByAPaymentAndOnlyOnce) {
    EXPECT_EQ(recharge({{"Recharge", "C60"}}).success, "0");  // nothing paid
    paid(2, 6);                                               // someone else's payment
    EXPECT_EQ(recharge({{"Recharge", "C60"}}).success, "0");
    // This payment does not answer a claim for C60, but it is kept, and the query without a code
    // credits it further down.
    paid(1, 30);  // another price
    EXPECT_EQ(recharge({{"Recharge", "C60"}}).success, "0");

    const std::int64_t diamonds = col("diamonds");
    paid(1, 6);
    Credit first = recharge({{"Recharge", "C60"}});
    EXPECT_EQ(first.success, "1");
    EXPECT_EQ(first.gain, "120");  // the first purchase of a price is doubled
    EXPECT_EQ(col("diamonds") - diamonds, 120);
    // VIP experience counts the 60 that were bought, not the 120 credited.
    EXPECT_EQ(col("vip_exp"), 60);
    EXPECT_EQ(col("vip"), 1);
    EXPECT_EQ(col("first_recharge"), 1);
    EXPECT_EQ(recharge({{"Recharge", "C60"}}).success, "0");  // used up

    paid(1, 6);
    EXPECT_EQ(recharge({{"Recharge", "C60"}}).gain, "60");
    // The query without a code credits what is still owed: the 30-yuan payment.
    Credit owed = recharge({});
    EXPECT_EQ(owed.success, "1");
    // Thirty yuan are 300 diamonds, doubled because this price was not bought before; doubling
    // goes by price, not by account.
    EXPECT_EQ(owed.gain, "600");
    EXPECT_EQ(recharge({}).success, "0");
    // 60 + 60 + 300, again without the doubled parts.
    EXPECT_EQ(col("vip_exp"), 420);
    EXPECT_EQ(col("vip"), 3);

    Parsed e = ask(2998);
    EXPECT_NE(e.text().find("H1"), std::string::npos);
    ASSERT_EQ(ask(2999, {{"RewID", "H1"}}).result, 0);
    // The column runs from 0 to 1 at the first credit and to 2 when the gift H1 is claimed, which
    // is what refuses a second claim.
    EXPECT_EQ(col("first_recharge"), 2);
    EXPECT_NE(ask(2999, {{"RewID", "H1"}}).result, 0);
}

// Only the notices no credit has used are looked up: credited ones, however many,
// leave the player's list, and a notice of another account never enters it.
TEST_F(Services, ARechargeQueryLooksOnlyAtThePlayersUnusedNotices) {
    constexpr int kNotices = 3000;
    {
        Transaction tx(world->db());
        // Every third notice goes to account 2: 1000 of the 3000, which leaves 2000 for account 1.
        for (int k = 0; k < kNotices; ++k) paid(k % 3 == 0 ? 2 : 1, 6);
        tx.commit();
    }
    const auto owedRows = [&](std::int64_t account) {
        return world->db().one("SELECT COUNT(*) FROM pay_owed WHERE account_id = ?", {account})->i(0);
    };
    EXPECT_EQ(owedRows(1), kNotices - kNotices / 3);
    EXPECT_EQ(owedRows(2), kNotices / 3);
    const Credit all = recharge({});
    EXPECT_EQ(all.success, "1");
    // The first of the 2000 is doubled and the other 1999 bring 60 each: 120 + 60 * 1999 = 120060.
    EXPECT_EQ(std::stoll(all.gain), 120 + 60 * (kNotices - kNotices / 3 - 1));
    EXPECT_EQ(owedRows(1), 0);
    EXPECT_EQ(owedRows(2), kNotices / 3);  // someone else's stay theirs
    EXPECT_EQ(recharge({}).success, "0");
    paid(1, 30);
    EXPECT_EQ(owedRows(1), 1);
    EXPECT_EQ(recharge({{"Recharge", "C300"}}).gain, "600");
    EXPECT_EQ(owedRows(1), 0);
}

TEST_F(Services, AFirstRechargeGiftRefusedForAFullBagStaysToBeClaimed) {
    // Sets the state that a first payment leaves, so that the gift can be claimed without any
    // recharge.
    world->db().run("UPDATE role SET first_recharge = 1 WHERE account_id = 1");
    // Every place of the bag taken by goods the gift does not hold.
    for (int id = 2000; id < 2000 + role::kBagCapacity; ++id)
        world->db().run("INSERT INTO bag(account_id, goods_id, count) VALUES (1, ?, 1)", {std::int64_t{id}});
    const std::int64_t diamonds = col("diamonds");
    EXPECT_NE(ask(2999, {{"RewID", "H1"}}).result, 0);
    EXPECT_EQ(col("first_recharge"), 1);
    // Diamonds take no place in the bag, yet they are not paid either: the gift comes whole or not
    // at all, and the mark stays at 1 so that it can be tried again.
    EXPECT_EQ(col("diamonds"), diamonds);
    EXPECT_NE(ask(2998).text().find("H1"), std::string::npos);

    // One free place is enough for the claim to go through.
    world->db().run("DELETE FROM bag WHERE account_id = 1 AND goods_id = 2000");
    ASSERT_EQ(ask(2999, {{"RewID", "H1"}}).result, 0);
    EXPECT_EQ(col("first_recharge"), 2);
    EXPECT_GT(col("diamonds"), diamonds);
}

TEST_F(Services, ClaimsWithoutAPaymentAreCreditedOnlyUnderTheSetting) {
    WorldConfig c = config();
    c.creditUnpaidClaims = true;
    restartWith(c);
    EXPECT_EQ(recharge({{"Recharge", "C60"}}).gain, "120");
    EXPECT_EQ(recharge({{"Recharge", "C60"}}).gain, "60");
    // The setting waives the payment, not the check of the code: C99 is refused even now.
    EXPECT_EQ(recharge({{"Recharge", "C99"}}).success, "0");
}

TEST_F(Services, VipGiftsAskForTheLevelAndComeOnce) {
    struct Vip {
        std::int32_t level, exp;
        std::string packages;
        std::int32_t box;
        std::string goods, nums;
    };
    // Reads the six fields in the order they are sent. Level and experience must be taken first
    // although most checks look only at the later ones.
    auto read = [](Parsed p) {
        Vip v;
        v.level = p.i32();
        v.exp = p.i32();
        v.packages = p.text();
        v.box = p.i32();
        v.goods = p.text();
        v.nums = p.text();
        return v;
    };
    EXPECT_EQ(read(ask(9102)).box, 0);  // VIP 0 has no box
    // Get 2 claims the one-time gift of the level in GetLV, and Get 1 further down claims the
    // daily box. Here VIP 0 asks for the gift of level 1.
    EXPECT_NE(ask(9102, {{"Get", "2"}, {"GetLV", "1"}}).result, 0);
    world->db().run("UPDATE role SET vip = 2 WHERE account_id = 1");
    EXPECT_NE(ask(9102, {{"Get", "2"}, {"GetLV", "3"}}).result, 0);
    Vip got = read(ask(9102, {{"Get", "2"}, {"GetLV", "1"}}));
    EXPECT_EQ(got.goods, "1605,1606,1608");
    EXPECT_EQ(got.nums, "50,100000,6");  // as the VIP pages describe it
    Vip refused = read(ask(9102, {{"Get", "2"}, {"GetLV", "1"}}));
    EXPECT_EQ(refused.goods, "");
    // A refused claim still reports the packages already taken, with the goods left empty.
    EXPECT_EQ(refused.packages, "vip1");
    read(ask(9102, {{"Get", "2"}, {"GetLV", "2"}}));
    EXPECT_EQ(read(ask(9102)).packages, "vip1,vip2");

    EXPECT_EQ(read(ask(9102)).box, 1);
    EXPECT_EQ(read(ask(9102, {{"Get", "1"}})).goods, "1606,1601,1212");
    EXPECT_EQ(read(ask(9102)).box, 0);
    EXPECT_EQ(read(ask(9102, {{"Get", "1"}})).goods, "");
    clock.advance(kDayMs);
    // The box is back after a day, while the level gifts remain claimed.
    EXPECT_EQ(read(ask(9102)).box, 1);
}

TEST_F(Services, StatedChangesTakeCostsButGrantOnlyUnderTheSetting) {
    const std::int64_t diamonds = col("diamonds"), gold = col("gold");
    Keys grant{{"Userid", "1"}, {"usergold", "99999"}, {"gamecoin", "9999999"}};
    EXPECT_NE(ask(10000, grant).result, 0);
    // Raising the VIP level counts as a grant as well, so it is refused under the default
    // settings.
    EXPECT_NE(ask(10000, {{"Userid", "1"}, {"VipLv", "9"}}).result, 0);
    EXPECT_EQ(col("diamonds"), diamonds);
    EXPECT_EQ(col("vip"), 0);
    // Costs: taken when held, refused whole when not.
    world->db().run("INSERT INTO bag(account_id, goods_id, count) VALUES (1, 1608, 5)");
    EXPECT_EQ(ask(10000, {{"Userid", "1"}, {"gam1", "-3"}}).result, 0);
    EXPECT_EQ(bag(1608), 2);
    // Only two of goods 1608 are left, so the first cost cannot be met. The second is then not
    // taken either, which the unchanged diamonds show.
    EXPECT_NE(ask(10000, {{"Userid", "1"}, {"gam1", "-3"}, {"usergold", "-1"}}).result, 0);
    EXPECT_EQ(bag(1608), 2);
    EXPECT_EQ(col("diamonds"), diamonds);

    WorldConfig c = config();
    c.allowGrants = true;
    restartWith(c);
    // The setting allows grants to the session's own account only; naming account 2 from account 1
    // is still refused.
    EXPECT_NE(ask(10000, {{"Userid", "2"}, {"usergold", "5"}}).result, 0);  // another's account
    // Compared with the first player's starting diamonds, since both roles begin with the same
    // amount.
    EXPECT_EQ(col("diamonds", 2), diamonds);
    EXPECT_EQ(ask(10000, grant).result, 0);
    EXPECT_EQ(col("diamonds"), diamonds + 99999);
    EXPECT_GE(col("gold"), gold + 9999999);
    EXPECT_EQ(ask(10000, {{"Userid", "1"}, {"VipLv", "9"}}).result, 0);
    EXPECT_EQ(col("vip"), 9);
}
