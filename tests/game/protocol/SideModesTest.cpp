// The arena, dragon valley, trial tower and ladder actions and the mission query:
// their request bytes, what their replies leave in the model and the reward
// lists, and fight replies cut short.

#include <gtest/gtest.h>

#include "foundation/tools/ServiceLinks.h"
#include "game/protocol/SocketFixture.h"

using namespace orl::game;
using namespace orl::game::test;

namespace {

// Records the reports of the side modes.
class FakeAnalytics final : public AnalyticsLink, public orl::Owner {
public:
    // Holds one string per report, in the order received. A bool passes through std::to_string as
    // an int, so a won fight at index 0 reads "jingjibattle 1 0". The overrides with empty bodies
    // leave no trace here, so a test of this list cannot notice them.
    std::vector<std::string> calls;
    void setAccountName(const std::string&) override {}
    void entermap(int) override {}
    void mapbattle(int, bool) override {}
    void jingjiprice(int t) override { calls.push_back("jingjiprice " + std::to_string(t)); }
    void jingjibattle(bool won, int k) override {
        calls.push_back("jingjibattle " + std::to_string(won) + " " + std::to_string(k));
    }
    void heilongbattle(bool won) override { calls.push_back("heilongbattle " + std::to_string(won)); }
    void shiliantabattle(int floor, bool won) override {
        calls.push_back("shiliantabattle " + std::to_string(floor) + " " + std::to_string(won));
    }
    void tiantibuy() override { calls.emplace_back("tiantibuy"); }
    void tiantibattle(const std::string& o, int p) override {
        calls.push_back("tiantibattle " + o + " " + std::to_string(p));
    }
    void talkingsend() override {}
    void qiandao(int) override {}
    void nongchangshouhuo(int) override {}
    void nongchangqiangduo(int, const std::string&, int) override {}
    void shangzhenpartner(int) override {}
    void xiuxipartner(int) override {}
    void jiegupartner(const std::string&) override {}
    void buzhenpartner() override {}
    void qianghuapartner(int) override {}
    void topopartner(int) override {}
};

// data, main, net, writer, analytics and done are fixture members. gtest builds them anew for each
// test, but a TearDown() and SetUp() inside a test replaces only the socket, so whatever one loop
// pass leaves in them is still there in the next.
struct SideModes : SocketFixture {
    FakeAnalytics analytics;
    int done = 0;
    // The base SetUp has to run first, because it creates the GameSocket that s() dereferences.
    void SetUp() override {
        SocketFixture::SetUp();
        GameConst::analyticsSend.set(analytics);
        s().send_Action2120([] {});  // raises the completion gate
        reply(ReplyBuilder(2120));
    }
    // analyticsSend is static state that outlives the test, so it is reset before the analytics
    // member it was set to goes away.
    void TearDown() override {
        GameConst::analyticsSend.reset();
        SocketFixture::TearDown();
    }
    // The counter is shared by all the requests of a test, so the expected value of done is a
    // running total. The callback captures this and must not outlive the fixture.
    GameSocket::Done count() {
        return [this] { ++done; };
    }
};

// The player's side of a battle block: team, power, life, four stats on the wire.
void playerSide(ReplyBuilder& b) {
    // The four stats keep their wire order here. The model joins them with the third before the
    // second, so 10, 20, 30, 40 is read back as "10#30#20#40".
    b.text("101,205,").i32(900).i32(5000).i32(10).i32(20).i32(30).i32(40);
}
// The numbers differ from the player's in every field, so a mix-up of the two sides shows in the
// assertions. The team is a parameter so that a test can also send one without the trailing comma.
void opponentSide(ReplyBuilder& b, const std::string& team = "301,302,") {
    b.text(team).i32(800).i32(4000).i32(11).i32(21).i32(31).i32(41);
}
// Two steps; steps = 1 cuts the list after its first record.
void steps(ReplyBuilder& b, int present = 2) {
    // The count stays 2 even when a single record follows, so a reader that trusts it runs out of
    // bytes in the second record. The records fit the two sides above: Role1 deals 300 and leaves
    // 4000 - 300 = 3700, RoleD deals 250 and leaves 5000 - 250 = 4750.
    b.i32(2);
    b.record([](ReplyBuilder& r) { r.text("Role1").i32(300).i32(0).i32(3700).i32(0).i32(1); });
    if (present > 1) b.record([](ReplyBuilder& r) { r.text("RoleD").i32(250).i32(0).i32(4750).i32(0).i32(1); });
}
// Ends before the win flag. The caller appends the flag and any rewards, which is also how the
// short-reply cases leave them out.
void block(ReplyBuilder& b, const std::string& team = "301,302,") {
    playerSide(b);
    opponentSide(b, team);
    steps(b);
}
// The ten guard fields of the dragon valley: guard 301, life 6000.
void guard(ReplyBuilder& b) {
    // Takes the place of opponentSide in a valley fight and comes before the player's side. The
    // first number, 3, is read back through getHeilongNowNum, 1800 through getHeilongRoleMiss and
    // the closing 50 through getHeilongRoleNeedGold.
    b.i32(3).text("301,").i32(700).i32(6000).i32(12).i32(22).i32(32).i32(42).i32(1800).i32(50);
}
// In order these are read back through getnowcell, getmaxcell, getnowcellzhanli and
// getFefreshTime. Each tower reply opens with these four, whether or not a fight follows.
void tower(ReplyBuilder& b) {
    b.i32(12).i32(15).i32(3300).i32(1);
}

}  // namespace

// The whole payload is compared, so the order of the fields, their percent encoding (%3D for =,
// %26 for &) and the closing sign all count. Each case starts with a new writer through restart(),
// which is why every payload carries MsgId 2.
TEST_F(SideModes, EachRequestIsTheseBytes) {
    // The lambdas call s() only when they run, which matters because expectRequest replaces the
    // socket just before. Some arguments are changed or left out on the wire: arena index 0 is
    // sent as JJCNum=1, while the 40 of the one-key call and the last argument of the ladder fight
    // do not appear in the bytes at all.
    const RequestCase cases[] = {
        {2012, [&] { s().send_Action2012_enter([] {}); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D2012%26sign%3Dda53a7316ec6e2a81c63d29bbc425a35"},
        {2012, [&] { s().send_Action2012_enter([] {}, true); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D2012%26JJCRefresh%3D1%26sign%"
         "3D076eb5104ade6f93982447eef7282334"},
        {2012, [&] { s().send_Action2012_lingqu([] {}, 2); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D2012%26ScoreNum%3D2%26sign%"
         "3Dc9ab7035473e3b2493bb9913030772cf"},
        {2012, [&] { s().send_Action2012_battle([] {}, 0, 406); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D2012%26JJCNum%3D1%26RoleID%3D406%26sign%"
         "3Ddd14cb8797d2252794710589f0907cc2"},
        {2013, [&] { s().send_Action2013_enter([] {}); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D2013%26sign%3Dd1977b458f33a4bec41a85cd5467a66b"},
        {2013, [&] { s().send_Action2013_fresh([] {}); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D2013%26Refresh%3D1%26sign%"
         "3Dbd2003ef5686195c129768e32f94986c"},
        {2013, [&] { s().send_Action2013_battle([] {}); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D2013%26IsBattle%3Dtrue%26sign%"
         "3D8d9351bf827369fbb0f273c1924b109b"},
        {2015, [&] { s().send_Action2015_enter([] {}); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D2015%26sign%3Dd26fe46c9412f22c3b801f55bfc91c9d"},
        {2015, [&] { s().send_Action2015_fresh([] {}); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D2015%26UserRefresh%3Dtrue%26sign%"
         "3D67620850e33a527ee2b28978fc9e7994"},
        {2015, [&] { s().send_Action2015_yijian([] {}, 40); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D2015%26OneKey%3Dtrue%26sign%"
         "3D6b76e541f26fec0c66c17422a051dbf4"},
        {2015, [&] { s().send_Action2015_battle([] {}, 12); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D2015%26next%3D12%26sign%"
         "3D8102a37ce574a33953ef23ceb7c19932"},
        {3003, [&] { s().send_Action3003_enter([] {}); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D3003%26sign%3D46d19e100c404fc13f0784c9c455c71a"},
        {3003, [&] { s().send_Action3003_buy([] {}); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D3003%26TTnextup%3Dtrue%26sign%"
         "3D9a0e4bd37a4c9804f212818f55aa869b"},
        {3003, [&] { s().send_Action3003_battle([] {}, "88", 1); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D3003%26DRid%3D88%26IsBattle%3Dtrue%26sign%"
         "3D23bb637026ccf035cb5299eacf28400c"},
        {1010, [&] { s().send_Action1010(3, [] {}); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D1010%26MapID%3D3%26sign%"
         "3D61ae30d654c8895351b21c65b7321d8c"},
        {3001, [&] { s().send_Action3001(29, [](bool) {}); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D3001%26TaskID%3D29%26sign%"
         "3Dd3ce892c7f8a028da6dd2e9b270eb43d"},
        {2019, [&] { s().send_Action2019([](const std::string&) {}); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D2019%26sign%3Dba783a327fd916a19516c7c1760c6f0d"},
        {2019, [&] { s().send_Action2019([](const std::string&) {}, 7); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D2019%26TaskingID%3D7%26sign%"
         "3D344de93db237c10d028702e0ab02f2af"},
    };
    // restart() calls the base SetUp by its qualified name, so the 2120 request of this fixture is
    // not sent and exactly one frame is expected. An ASSERT that fails in expectRequest leaves
    // only that function, and the remaining cases still run.
    for (const RequestCase& c : cases) expectRequest(c.action, c.send, c.payload);
}

TEST_F(SideModes, TheArenaStateFillsTheModel) {
    // The model holds 7200 minus the passed value: 7000 gives 200, 0 gives the full 7200, and 8000
    // gives -800, which is not clamped to zero.
    struct Wait {
        std::int32_t passed, left;
    };
    for (const Wait w : {Wait{7000, 200}, Wait{0, 7200}, Wait{8000, -800}}) {
        // Cleared on each pass, so the check after the loop sees the report of the last claim
        // alone, while done goes on counting to 3.
        analytics.calls.clear();
        s().send_Action2012_lingqu(count(), 2);
        ReplyBuilder b(2012);
        // Wins 5 and losses 3 come first, and their sum 8 is what getCompetitiontimes returns. The
        // first text splits into eight positions: empty, blank, "1", empty, then four times "1".
        b.i32(5).i32(3).text(", ,1,,1,1,1,1").text("100,200,300,400,500,600,700,800");
        // The teams are separated by = because each may hold commas of its own. The last text
        // splits into blank, "x" and empty and is stored as "1,0,1": a blank or empty piece
        // becomes 1, other text 0.
        b.text("甲,乙,丙,丁,戊,己,庚,辛").i32(9).text("406,101=205=301,302=4=5=6=7=8").text(" ,x,");
        b.i32(77).i32(w.passed).i32(999).i32(1);
        reply(b);
        EXPECT_EQ(data.getCompetitiontime(), w.left);
    }
    EXPECT_EQ(done, 3);
    EXPECT_EQ(analytics.calls, std::vector<std::string>{"jingjiprice 2"});
    EXPECT_EQ(data.getCompetitionwin(), 5);
    EXPECT_EQ(data.getCompetitiontimes(), 8);
    EXPECT_EQ(data.getCompetitonprice(), "1,0,1");
    EXPECT_EQ(data.getPlayerXunzhang(), 77);
    EXPECT_EQ(data.getJingjiFresh(), 1);
    // Empty and single-blank positions are beaten opponents; "1" is not.
    EXPECT_EQ(data.getCompetitionIsWin(0), 1);
    EXPECT_EQ(data.getCompetitionIsWin(1), 1);
    EXPECT_EQ(data.getCompetitionIsWin(2), 0);
    EXPECT_EQ(data.getCompetitionname(1), "乙");
    EXPECT_EQ(data.getCompetitionbattle(7), 800);
    EXPECT_EQ(data.getCompetitionfight(0), 406);  // the first id of the team
    // The third piece between the = signs is "301,302", and its first id is kept.
    EXPECT_EQ(data.getCompetitionfight(2), 301);

    // A reply without its first field stores nothing and completes nothing.
    s().send_Action2012_enter(count());
    // With no field at all the completion is held back. A state reply that breaks off after some
    // fields does run it, as AShortStateReplyStoresNothingAndAsksAgain checks.
    reply(ReplyBuilder(2012));
    EXPECT_EQ(done, 3);
    EXPECT_TRUE(s().needResend());
    EXPECT_EQ(data.getCompetitionwin(), 5);
}

TEST_F(SideModes, AnArenaFightIsHandedOverAndReportedByItsIndex) {
    s().send_Action2012_battle(count(), 0, 301);
    ReplyBuilder b(2012);
    block(b);
    b.u8(2);  // any non-zero flag is a win
    reply(b);
    EXPECT_EQ(done, 1);
    // The flag byte 2 arrives as a plain true, printed as 1. The 0 is the index passed to the send
    // call, not the JJCNum of 1 on the wire.
    EXPECT_EQ(analytics.calls, std::vector<std::string>{"jingjibattle 1 0"});
    EXPECT_TRUE(data.getIsBattleWin());
    // "101,205," loses its trailing comma and the remaining separator becomes #.
    EXPECT_EQ(data.getMyNowbattleids(), "101#205");
    EXPECT_EQ(data.getEnNowbattleids(), "301#302");
    EXPECT_EQ(data.getMyUnits(), "10#30#20#40");  // armour before dodge
    // The value comes from the second number after the team, 4000, not from the 800 before it.
    EXPECT_EQ(data.getEnZhanli(), 4000);
    // Index 1 is the second step, so both records have been stored.
    EXPECT_NE(data.getNowTurnData(1), nullptr);
    EXPECT_FALSE(s().needResend());
}

TEST_F(SideModes, TheValleyFightsItsGuardFromTheSameReply) {
    s().send_Action2013_enter(count());
    ReplyBuilder enter(2013);
    // The same ten fields as guard(), with other values, so that a fight which kept the older
    // guard would be noticed. getHeilongRoleHP returns the second number after the team, here 2.
    enter.i32(4).text("205,").i32(1).i32(2).i32(3).i32(4).i32(5).i32(6).i32(7).i32(8);
    reply(enter);
    EXPECT_EQ(data.getHeilongRoleid(), 205);
    EXPECT_EQ(data.getHeilongRoleHP(), 2);

    struct Case {
        std::uint8_t win;
        std::int32_t soul, wood, gems;
        const char *ids, *nums;
    };
    // Only soul and gems reach the lists: soul 2 with wood 100 gives id 1602 with count 2, and the
    // wood is not listed. A loss writes "0" into both lists, where the tower leaves them empty.
    const Case cases[] = {{1, 2, 100, 0, "1602", "2"}, {1, 0, 0, 6, "1608", "6"}, {0, 0, 0, 0, "0", "0"}};
    for (const Case& c : cases) {
        s().send_Action2013_battle(count());
        ReplyBuilder b(2013);
        guard(b);
        playerSide(b);
        steps(b);
        b.u8(c.win);
        // A lost fight ends at its flag; the three reward numbers follow only after a win.
        if (c.win) b.i32(c.soul).i32(c.wood).i32(c.gems);
        reply(b);
        EXPECT_EQ(GameConst::nowBossGoodsIds, c.ids);
        EXPECT_EQ(GameConst::nowBossGoodsNums, c.nums);
    }
    // One enter reply and three fights.
    EXPECT_EQ(done, 4);
    // The fight reply also refreshes the valley state: the 4 from the enter reply has become 3.
    EXPECT_EQ(data.getHeilongNowNum(), 3);
    EXPECT_EQ(data.getHeilongRoleMiss(), 1800);
    EXPECT_EQ(data.getHeilongRoleNeedGold(), 50);
    // The opponent is the guard of this reply, not the one the enter reply stored.
    EXPECT_EQ(data.getEnNowbattleids(), "301");
    EXPECT_EQ(data.getEnUnits(), "12#32#22#42");
    EXPECT_EQ(data.getEnZhanli(), 6000);
    EXPECT_EQ(analytics.calls.back(), "heilongbattle 0");
}

TEST_F(SideModes, TheTowerRebuildsItsRewardListsFromGems) {
    // The lists are static and would otherwise hold whatever ran before. Filling them first proves
    // that a lost run empties them and does not merely leave them alone.
    GameConst::nowBossGoodsIds = "1605";
    GameConst::nowBossGoodsNums = "9";
    s().send_Action2015_yijian(count(), 20);
    ReplyBuilder lost(2015);
    tower(lost);
    lost.u8(0);
    reply(lost);
    EXPECT_EQ(GameConst::nowBossGoodsIds, "");
    EXPECT_EQ(GameConst::nowBossGoodsNums, "");
    EXPECT_EQ(data.getnowcell(), 12);
    EXPECT_EQ(data.getmaxcell(), 15);

    s().send_Action2015_yijian(count(), 20);
    ReplyBuilder won(2015);
    tower(won);
    // After the win flag come five gem counts and one more number. The first, third and fifth
    // counts, 4, 2 and 1, go with ids 1608, 1610 and 1612; a zero count adds no entry, and the
    // closing 5000 is not listed.
    won.u8(1).i32(4).i32(0).i32(2).i32(0).i32(1).i32(5000);
    reply(won);
    EXPECT_EQ(GameConst::nowBossGoodsIds, "1608,1610,1612");
    EXPECT_EQ(GameConst::nowBossGoodsNums, "4,2,1");

    // A floor's guard without a trailing comma keeps its last digit.
    s().send_Action2015_battle(count(), 13);
    ReplyBuilder fight(2015);
    tower(fight);
    block(fight, "301");
    // Only the third count is set, so the lists must shrink to 1610 and 2. Anything left of the
    // three entries from the previous win would show that they were extended and not rebuilt.
    fight.u8(1).i32(0).i32(0).i32(2).i32(0).i32(0).i32(100);
    reply(fight);
    EXPECT_EQ(data.getEnNowbattleids(), "301");
    EXPECT_EQ(GameConst::nowBossGoodsIds, "1610");
    EXPECT_EQ(GameConst::nowBossGoodsNums, "2");
    // The two one-key runs are not reported. The floor is the 13 given to the send call, not the
    // 12 in the reply.
    EXPECT_EQ(analytics.calls, std::vector<std::string>{"shiliantabattle 13 1"});

    // An enter reply replaces the whole state.
    s().send_Action2015_enter(count());
    reply(ReplyBuilder(2015).i32(1).i32(2).i32(3).i32(0));
    EXPECT_EQ(data.getnowcell(), 1);
    EXPECT_EQ(data.getnowcellzhanli(), 3);
    EXPECT_EQ(data.getFefreshTime(), 0);
    EXPECT_EQ(done, 4);
}

TEST_F(SideModes, TheLadderStateAndAWonFight) {
    s().send_Action3003_buy(count());
    ReplyBuilder state(3003);
    // Five parallel lists with one entry per opponent. The text fields come in the order user id,
    // 1000s, role id, small number, name, and the model regroups them into one row per opponent.
    state.text("88,89,90").text("1000,2000,3000").text("401,402,403").text("5,6,7").text("阿,贝,茨");
    // The fourth number is the id of a challenger. At 0 the reply ends here and the stored name
    // stays empty; a non-zero id, as in the next reply, is followed by a name and one more number.
    state.i32(12).i32(4).i32(2).i32(0);
    reply(state);
    EXPECT_EQ(analytics.calls, std::vector<std::string>{"tiantibuy"});
    ASSERT_NE(data.getTiantiArr(2), nullptr);
    // Rows are counted from 1, so row 2 takes the second entry of each list, in the order third,
    // fifth, fourth, second, first list. The user id ends up last.
    EXPECT_EQ(*data.getTiantiArr(2), (std::vector<std::string>{"402", "贝", "6", "2000", "89"}));
    EXPECT_EQ(data.getTiantiMySort(), 12);
    EXPECT_EQ(data.getTiantiCishu(), 4);
    EXPECT_EQ(data.getAttplayerid(), 0);
    EXPECT_EQ(data.getAttplayerName(), "");

    s().send_Action3003_enter(count());
    ReplyBuilder challenged(3003);
    challenged.text("1,2,3").text("1,2,3").text("1,2,3").text("1,2,3").text("a,b,c");
    challenged.i32(14).i32(3).i32(1).i32(77).text("对手").i32(12);
    reply(challenged);
    EXPECT_EQ(data.getAttplayerid(), 77);
    EXPECT_EQ(data.getAttplayerName(), "对手");
    EXPECT_EQ(data.getAttplayerScore(), 12);

    // Unlike the tower, the ladder appends its reward. The 8 won goes in as a new entry for 1605
    // and is not added to the 5 already listed under that id, so the two lists keep equal lengths.
    GameConst::nowBossGoodsIds = "1605,1627";
    GameConst::nowBossGoodsNums = "5,5";
    s().send_Action3003_battle(count(), "89", 1);
    ReplyBuilder fight(3003);
    block(fight);
    fight.u8(1).i32(8);
    reply(fight);
    EXPECT_EQ(GameConst::nowBossGoodsIds, "1605,1627,1605");
    EXPECT_EQ(GameConst::nowBossGoodsNums, "5,5,8");
    EXPECT_EQ(analytics.calls.back(), "tiantibattle win 1");
    EXPECT_TRUE(data.getIsBattleWin());
    // One purchase, one enter and one fight.
    EXPECT_EQ(done, 3);
}

// A fight reply cut short, or without its win flag, is no defeat: nothing is
// stored, needResend is raised and the screen's completion still runs.
TEST_F(SideModes, AShortFightReplyStoresNothingAndAsksAgain) {
    // send is given the socket at call time because each pass builds a new one, and body appends
    // its fields to a reply started for action. what names the case in a failure message.
    struct Case {
        const char* what;
        std::function<void(GameSocket&, GameSocket::Done)> send;
        std::function<void(ReplyBuilder&)> body;
        int action;
    };
    // The replies stop at three kinds of place: inside the step list, before the win flag, or
    // after a win flag with too few rewards. The valley then gets one of its three reward numbers,
    // the tower one of its six and the ladder none.
    const Case cases[] = {
        {"arena, cut in the steps", [](GameSocket& g, auto d) { g.send_Action2012_battle(d, 3, 301); },
         [](ReplyBuilder& b) {
             playerSide(b);
             opponentSide(b);
             steps(b, 1);
         },
         2012},
        {"arena, no win flag", [](GameSocket& g, auto d) { g.send_Action2012_battle(d, 3, 301); },
         [](ReplyBuilder& b) { block(b); }, 2012},
        {"valley, no win flag", [](GameSocket& g, auto d) { g.send_Action2013_battle(d); },
         [](ReplyBuilder& b) {
             guard(b);
             playerSide(b);
             steps(b);
         },
         2013},
        {"valley, a win without its rewards", [](GameSocket& g, auto d) { g.send_Action2013_battle(d); },
         [](ReplyBuilder& b) {
             guard(b);
             playerSide(b);
             steps(b);
             b.u8(1).i32(2);
         },
         2013},
        {"tower, no win flag", [](GameSocket& g, auto d) { g.send_Action2015_battle(d, 4); },
         [](ReplyBuilder& b) {
             tower(b);
             block(b);
         },
         2015},
        {"tower, a win without its gems", [](GameSocket& g, auto d) { g.send_Action2015_battle(d, 4); },
         [](ReplyBuilder& b) {
             tower(b);
             block(b);
             b.u8(1).i32(1);
         },
         2015},
        {"ladder, no win flag", [](GameSocket& g, auto d) { g.send_Action3003_battle(d, "9", 2); },
         [](ReplyBuilder& b) { block(b); }, 3003},
        {"ladder, a win without its diamonds", [](GameSocket& g, auto d) { g.send_Action3003_battle(d, "9", 2); },
         [](ReplyBuilder& b) {
             block(b);
             b.u8(1);
         },
         3003},
    };
    for (const Case& c : cases) {
        // A new GameSocket for each case, so that a needResend raised by one case cannot satisfy
        // the check of the next. These are this fixture's own overrides, so the 2120 exchange is
        // repeated too.
        TearDown();
        SetUp();
        // A stored result would change these lists in each mode, since the tower empties them, the
        // valley overwrites them and the ladder appends, so finding them untouched proves that the
        // rewards were not handled either.
        GameConst::nowBossGoodsIds = "1605";
        GameConst::nowBossGoodsNums = "5";
        int calls = 0;
        c.send(s(), [&] { ++calls; });
        ReplyBuilder b(c.action);
        c.body(b);
        reply(b);
        EXPECT_EQ(calls, 1) << c.what;
        EXPECT_TRUE(s().needResend()) << c.what;
        // The model is not renewed between cases, so a value stored by one case would fail the
        // later ones as well. The first failing case is the one to look at.
        EXPECT_EQ(data.getMyNowbattleids(), "") << c.what;
        EXPECT_EQ(data.getNowTurnData(0), nullptr) << c.what;
        EXPECT_EQ(data.getHeilongRoleid(), 0) << c.what;
        EXPECT_EQ(data.getnowcell(), 0) << c.what;
        EXPECT_EQ(GameConst::nowBossGoodsIds, "1605") << c.what;
        EXPECT_EQ(GameConst::nowBossGoodsNums, "5") << c.what;
        EXPECT_TRUE(analytics.calls.empty()) << c.what;
    }
}

// A state reply cut short is stored no more than a fight: the model keeps what
// it held, needResend is raised and the completion runs, so the screen asks again.
TEST_F(SideModes, AShortStateReplyStoresNothingAndAsksAgain) {
    struct Case {
        const char* what;
        std::function<void(GameSocket&, GameSocket::Done)> send;
        std::function<void(ReplyBuilder&)> body;
        int action;
    };
    // Each state is cut once early and once just before its last field. The late cut shows that
    // the fields must all be read before the first is stored: the arena renewal already holds 5
    // wins, yet getCompetitionwin has to stay 0.
    const Case cases[] = {
        {"arena, cut after the wins and losses", [](GameSocket& g, auto d) { g.send_Action2012_enter(d); },
         [](ReplyBuilder& b) { b.i32(5).i32(3).text(", ,1,,1,1,1,1"); }, 2012},
        {"arena renewal, cut before the allowance", [](GameSocket& g, auto d) { g.send_Action2012_enter(d, true); },
         [](ReplyBuilder& b) {
             b.i32(5).i32(3).text(",,,,,,,").text("1,2,3,4,5,6,7,8").text("a,b,c,d,e,f,g,h").i32(0);
             b.text("1=2=3=4=5=6=7=8").text(",,").i32(7).i32(100).i32(900);
         },
         2012},
        {"valley, cut after the attempts", [](GameSocket& g, auto d) { g.send_Action2013_enter(d); },
         [](ReplyBuilder& b) { b.i32(3).text("301,").i32(700); }, 2013},
        {"valley re-roll, cut before the cost", [](GameSocket& g, auto d) { g.send_Action2013_fresh(d); },
         [](ReplyBuilder& b) { b.i32(3).text("301,").i32(700).i32(6000).i32(12).i32(22).i32(32).i32(42).i32(1800); },
         2013},
        {"tower, cut after two floors", [](GameSocket& g, auto d) { g.send_Action2015_enter(d); },
         [](ReplyBuilder& b) { b.i32(12).i32(15); }, 2015},
        {"tower reset, cut before the resets", [](GameSocket& g, auto d) { g.send_Action2015_fresh(d); },
         [](ReplyBuilder& b) { b.i32(1).i32(15).i32(60); }, 2015},
        {"ladder, cut after two lists", [](GameSocket& g, auto d) { g.send_Action3003_enter(d); },
         [](ReplyBuilder& b) { b.text("88,89,90").text("1000,2000,3000"); }, 3003},
        {"ladder purchase, cut before the attempts", [](GameSocket& g, auto d) { g.send_Action3003_buy(d); },
         [](ReplyBuilder& b) {
             b.text("88,89,90").text("1000,2000,3000").text("401,402,403").text("5,6,7").text("a,b,c").i32(12);
         },
         3003},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        int calls = 0;
        c.send(s(), [&] { ++calls; });
        ReplyBuilder b(c.action);
        c.body(b);
        reply(b);
        EXPECT_EQ(calls, 1) << c.what;
        EXPECT_TRUE(s().needResend()) << c.what;
        // All four modes are checked after every case, which also catches a reply stored in the
        // wrong mode.
        EXPECT_EQ(data.getCompetitionwin(), 0) << c.what;
        EXPECT_EQ(data.getCompetitionname(0), "") << c.what;
        EXPECT_EQ(data.getHeilongNowNum(), 0) << c.what;
        EXPECT_EQ(data.getHeilongRoleid(), 0) << c.what;
        EXPECT_EQ(data.getnowcell(), 0) << c.what;
        EXPECT_EQ(data.getmaxcell(), 0) << c.what;
        EXPECT_EQ(data.getTiantiMySort(), 0) << c.what;
        // A null pointer, an empty row and a row whose last entry is empty all count as nothing
        // stored. The order matters, because back() may only be called on a row that has entries.
        const auto* first = data.getTiantiArr(1);
        EXPECT_TRUE(!first || first->empty() || first->back().empty()) << c.what;  // no user id
    }
}

// The expedition's map move and story fight follow the same rule: a reply cut
// short stores nothing, plays nothing and asks for the state again.
TEST_F(SideModes, AShortMapMoveOrStoryFightStoresNothing) {
    // Given a value beforehand, so that a reply which wiped the text would show.
    data.setJuqingFinish("28#29");
    int moved = 0;
    s().send_Action1010(3, [&] { ++moved; });
    reply(ReplyBuilder(1010));  // no body
    // Here the completion does not run, unlike the completions of the side modes after a cut
    // reply.
    EXPECT_EQ(moved, 0);
    EXPECT_TRUE(s().needResend());
    EXPECT_EQ(data.getJuqingFinish(), "28#29");

    // The move has raised needResend on the old socket; a new one is needed for the check after
    // the fight to mean anything.
    TearDown();
    SetUp();
    // Keeping every call and not just the last value lets one comparison check both that the
    // callback ran exactly once and that it was given true.
    std::vector<bool> closed;
    s().send_Action3001(29, [&](bool ok) { closed.push_back(ok); });
    ReplyBuilder b(3001);
    b.result(3001);
    block(b);  // no win flag
    reply(b);
    EXPECT_EQ(closed, std::vector<bool>{true});  // the dialog closes, nothing plays
    EXPECT_TRUE(s().needResend());
    EXPECT_EQ(data.getNowTurnData(0), nullptr);
    EXPECT_TRUE(analytics.calls.empty());
}

TEST_F(SideModes, TheMissionQueryHandsItsTextsOver) {
    // A marker the server does not send here, so an unchanged value means the callback was not
    // called, which an empty string could not tell apart from an empty answer.
    std::string got = "(none)";
    s().send_Action2019([&](const std::string& t) { got = t; });
    reply(ReplyBuilder(2019).text("7").text("1").text("5").text("0"));
    EXPECT_EQ(got, "7#1#5#0");
    got = "(none)";
    s().send_Action2019([&](const std::string& t) { got = t; });
    // A result equal to the action number shows the notice and skips the callback. The result 3
    // further down skips the callback as well, but without a notice.
    reply(ReplyBuilder(2019).result(2019));
    EXPECT_EQ(got, "(none)");
    EXPECT_EQ(main.notices.back(), "系统繁忙");
    // Emptied so that the last check speaks for the result 3 reply alone.
    main.notices.clear();
    s().send_Action2019([&](const std::string& t) { got = t; });
    reply(ReplyBuilder(2019).result(3));
    EXPECT_EQ(got, "(none)");
    EXPECT_TRUE(main.notices.empty());
}

// After a length error the server may already have acted: only the looks at a
// mode's state are sent again; refreshes, purchases, claims and fights give up.
TEST_F(SideModes, OnlyTheEnterFormsAreSentAgainAfterALengthError) {
    struct Case {
        const char* what;
        std::function<void(GameSocket&)> send;
        bool resent;
    };
    // The arena enter and its renewal go through the same send function, and the true argument
    // alone decides that the renewal is not repeated.
    const Case cases[] = {
        {"arena enter", [](GameSocket& g) { g.send_Action2012_enter([] {}); }, true},
        {"arena renewal", [](GameSocket& g) { g.send_Action2012_enter([] {}, true); }, false},
        {"arena claim", [](GameSocket& g) { g.send_Action2012_lingqu([] {}, 1); }, false},
        {"arena fight", [](GameSocket& g) { g.send_Action2012_battle([] {}, 0, 301); }, false},
        {"valley enter", [](GameSocket& g) { g.send_Action2013_enter([] {}); }, true},
        {"valley refresh", [](GameSocket& g) { g.send_Action2013_fresh([] {}); }, false},
        {"tower enter", [](GameSocket& g) { g.send_Action2015_enter([] {}); }, true},
        {"tower one-key", [](GameSocket& g) { g.send_Action2015_yijian([] {}, 9); }, false},
        {"ladder enter", [](GameSocket& g) { g.send_Action3003_enter([] {}); }, true},
        {"ladder purchase", [](GameSocket& g) { g.send_Action3003_buy([] {}); }, false},
        {"mission", [](GameSocket& g) { g.send_Action2019([](const std::string&) {}); }, true},
    };
    const Bytes broken = {0, 0, 0, 0, 5, 0, 0, 0};
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        // main outlives the reset of the socket, so notices from an earlier case have to be
        // removed by hand.
        main.notices.clear();
        c.send(s());
        // Taken after the send, so the request itself is at index sent - 1 and a repeat would be
        // the one frame beyond it.
        const auto sent = net.written.size();
        net.deliver(broken);
        EXPECT_EQ(net.written.size(), sent + (c.resent ? 1 : 0)) << c.what;
        // Exactly one of the two happens: the request is repeated silently, or it is given up with
        // a notice.
        EXPECT_EQ(main.notices.empty(), c.resent) << c.what;
        if (c.resent) {
            // The repeat must match byte for byte, so it carries the same message id and sign as
            // the first attempt and is not built anew.
            EXPECT_EQ(net.written.back(), net.written[sent - 1]) << c.what;
        }
    }
}
