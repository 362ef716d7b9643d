#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>

#include "game/protocol/SocketFixture.h"

using namespace orl::game;
using namespace orl::game::test;

namespace {

// Records what the farm and the treasure hunt report.
class FakeAnalytics final : public orl::Owner, public AnalyticsLink {
public:
    void setAccountName(const std::string&) override {}
    void entermap(int) override {}
    void mapbattle(int, bool) override {}
    void jingjiprice(int) override {}
    void jingjibattle(bool, int) override {}
    void heilongbattle(bool) override {}
    void shiliantabattle(int, bool) override {}
    void tiantibuy() override {}
    void tiantibattle(const std::string&, int) override {}
    void talkingsend() override {}
    void qiandao(int) override {}
    void nongchangzhongzhi(int t) override { events.push_back("plant " + std::to_string(t)); }
    void nongchangshouhuo(int t) override { events.push_back("harvest " + std::to_string(t)); }
    void nongchangqiangduo(int t, const std::string& plot, int amount) override {
        events.push_back("raid " + std::to_string(t) + " " + plot + " " + std::to_string(amount));
    }
    void shangzhenpartner(int) override {}
    void xiuxipartner(int) override {}
    void jiegupartner(const std::string&) override {}
    void buzhenpartner() override {}
    void qianghuapartner(int) override {}
    void topopartner(int) override {}
    void xunbao(bool steel) override { events.emplace_back(steel ? "xunbao true" : "xunbao false"); }
    std::vector<std::string> events;
};

struct SideFixture : SocketFixture {
    FakeAnalytics analytics;
    void SetUp() override {
        // Farm times are read in the device's zone; the expected values are UTC.
        setenv("TZ", "UTC", 1);
        tzset();
        SocketFixture::SetUp();
        GameConst::analyticsSend.set(analytics);
    }
    void TearDown() override {
        GameConst::analyticsSend.reset();
        SocketFixture::TearDown();
    }
    // Raises the completion gate, as the first request of a screen does.
    void openGate() {
        s().send_Action2120([] {});
        reply(ReplyBuilder(2120));
    }
};

// One plot record of a farm reply; the raider only where the plot was raided.
void plot(ReplyBuilder& b, std::int32_t id, std::int32_t level, std::int32_t tree, std::int32_t num,
          std::int32_t raided, std::int32_t over, const std::string& planted, bool withRaider) {
    b.record([&](ReplyBuilder& r) {
        r.i32(id).i32(level).i32(tree).i32(num).i32(raided).i32(over).text(planted).text("2026/12/30 0:0:0");
        if (withRaider && raided != 0) r.text("强盗");
    });
}
// A raid's battle block: both teams, the steps and, when given, the win flag.
ReplyBuilder raid(std::int32_t result, std::optional<bool> won) {
    ReplyBuilder b(3002);
    b.result(result);
    b.text("401,406,").i32(900).i32(5000).i32(1).i32(2).i32(3).i32(4);
    b.text("205,").i32(800).i32(4000).i32(5).i32(6).i32(7).i32(8);
    b.i32(1).record([](ReplyBuilder& r) { r.text("1-401").i32(120).i32(0).i32(3880).i32(1).i32(1); });
    if (won) b.u8(*won ? 1 : 0);
    return b;
}
}  // namespace

TEST_F(SideFixture, EachFarmModeAndGuildRequestIsTheseBytes) {
    const RequestCase cases[] = {
        {2011, [&] { s().send_Action2011_enter([] {}); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D2011%26SoilID%3D0%26sign%3D5ab1d9546ee3d10742ce5cfb"
         "ebc1a673"},
        {2011, [&] { s().send_Action2011_addTree([] {}, 3, 2); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D2011%26SoilID%3D3%26Treetype%3D2%26sign%3D2f6c7ecaf"
         "0e086c667d482142aff2f97"},
        {2011, [&] { s().send_Action2011_get([] {}, 3, 2); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D2011%26SoilID%3D3%26Over%3Dtrue%26sign%3D81552a40cf"
         "4bc9d7cd3631ab8a3d3ff4"},
        {3002, [&] { s().send_Action3002_enter([] {}, "4294967297"); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D3002%26DrUserID%3D4294967297%26sign%3Db56e29173a91a"
         "efdeaa5dd826047a738"},
        {3002, [&] { s().send_Action3002_battle([] {}, "77", "2", 3); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D3002%26DrUserID%3D77%26SoilID%3D2%26sign%3Ddbad1b31"
         "7c8d0e1824d51dc0c8455489"},
        {2018, [&] { s().send_Action2018([] {}, "ZL"); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D2018%26ranking%3DZL%26sign%3Ddaea06dd3b0854428a0e47"
         "e3c1e782f6"},
        {2018, [&] { s().send_Action2018_lingqu([] {}, "GH", 12); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D2018%26ranking%3DGH%26score%3D12%26sign%3D3a5ba7e4e"
         "45f34c52bb351bb4c003553"},
        {2020, [&] { s().send_Action2020([] {}); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D2020%26sign%3D10209d49ad5468b8e926822e264ec47a"},
        {3051, [&] { s().send_Action3051([] {}, 2); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D3051%26IsLottery%3D2%26sign%3De42bfd4d5047920c839a7"
         "951c4d56cf9"},
        {2101, [&] { s().send_Action2101([] {}); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D2101%26sign%3D5386a229109d2bae9af0ceb8b8824909"},
        {2101, [&] { s().send_Action2101_shenqing([] {}, "15"); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D2101%26CJ%3D2%26GuildId%3D15%26sign%3D070785e776a64"
         "924b13c249602f07821"},
        {2101, [&] { s().send_Action2101_create([] {}, "龙门 #1"); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D2101%26CJ%3D1%26GName%3D%25E9%25BE%2599%25E9%2597%2"
         "5A8%2520%25231%26sign%3Da29f0449b32f1708b53536a9e28446d2"},
        {2102, [&] { s().send_Action2102([] {}); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D2102%26sign%3D766bffa82ca8d1955230cb5fb250fb27"},
        {2103, [&] { s().send_Action2103([] {}); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D2103%26sign%3D26160dab069816e8b41d3d70d339e5b7"},
        {2103, [&] { s().send_Action2103_gonggao([] {}, "今晚8点&集合"); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D2103%26guildID%3D1%26Notice%3D%25E4%25BB%258A%25E6%"
         "2599%259A8%25E7%2582%25B9%2526%25E9%259B%2586%25E5%2590%2588%26sign%3D9115f503c44384fb918a3c17267a4a1c"},
        {2103, [&] { s().send_Action2103_juanXian([] {}, "2"); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D2103%26guildID%3D2%26Notice%3D2%26sign%3Db7f6eb2a22"
         "258adfbfd9551309ab220f"},
        {2103, [&] { s().send_Action2103_changeRole([] {}, "4294967297"); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D2103%26guildID%3D3%26userroleid%3D4294967297%26sign"
         "%3Df959ac54496f884baddffc3eac119514"},
        {2104, [&] { s().send_Action2104([] {}); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D2104%26sign%3D17fb382fbe00e9ecae45c2c785f7a23e"},
        {2104, [&] { s().send_Action2104_changAnimal([] {}, 3); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D2104%26ganimals%3D3%26sign%3D72f05f7231e6fb2e874936"
         "2a16af03a7"},
        {2104, [&] { s().send_Action2104_up([] {}); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D2104%26UP%3D1%26sign%3Da7e4789114e3a71b08251e3d9b12"
         "3dd3"},
        {2106, [&] { s().send_Action2106([] {}); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D2106%26sign%3Df29546b617c86049ab82296865714a34"},
        {2106, [&] { s().send_Action2106_viewAll([] {}); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D2106%26getrole%3D1%26sign%3D1b94c261d32e55596736d24"
         "1e749c9ad"},
        {2106, [&] { s().send_Action2106_tongyi([] {}, "908"); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D2106%26getrole%3D2%26Projectid%3D908%26sign%3Dbe256"
         "0d71759977c32693d14fc2c4bed"},
        {2106, [&] { s().send_Action2106_refuse([] {}, "908"); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D2106%26getrole%3D3%26Projectid%3D908%26sign%3D31cf8"
         "8c666669f8f5bc75a114235d0fe"},
    };
    for (const RequestCase& c : cases) expectRequest(c.action, c.send, c.payload);
}

TEST_F(SideFixture, TheOwnFarmKeepsTargetsLogAndSixPlots) {
    openGate();
    s().userid = "77";
    LoginSummary login;
    login.userName = "勇者";
    data.getRoleDateBack(login);
    int done = 0;
    s().send_Action2011_get([&] { ++done; }, 2, 3);
    ReplyBuilder b(2011);
    // Targets: the player's own id and, under another id, the player's own name are dropped.
    b.text("77=12=13=14=").text("401=402=403=404=").text("900=800=700=600=").text("我=乙=勇者=丁=");
    b.text("甲,401,1,30,900,2026/12/28 1:2:3=乙,402,2,5,800,2026/12/28 4:5:6=$");
    b.i32(2);
    plot(b, 1, 3, 2, 9, 1, 40, "2026/12/29 04:05:06", true);
    plot(b, 2, 1, 0, 0, 0, 0, "", true);
    b.text("2026/12/29 10:00:00");
    reply(b);
    EXPECT_EQ(done, 1);
    ASSERT_EQ(data.getQiangduoTotal(), 2);
    EXPECT_EQ(data.getTreeId(0), "12");
    EXPECT_EQ(data.getTreeName(1), "丁");
    EXPECT_EQ(data.getTreeRole(1), "404");
    EXPECT_EQ(data.getTreeZhanli(0), "800");
    ASSERT_EQ(data.qiangduoData().size(), 2u);
    EXPECT_EQ(data.qiangduoData()[1].name, "乙");
    EXPECT_EQ(data.qiangduoData()[1].amount, "5");
    EXPECT_EQ(data.qiangduoData()[1].time, "2026/12/28 4:5:6");  // the last character was cut off
    EXPECT_EQ(data.getTuditypes(), "3,1,0,0,0,0");
    EXPECT_EQ(data.getZhongzhitimes(), "1798517106000,0,0,0,0,0");
    EXPECT_EQ(data.getZhongzhitypes(), "2,0,0,0,0,0");
    EXPECT_EQ(data.getTudiGets(), "40,0,0,0,0,0");  // the own farm counts OverTreeNum
    EXPECT_EQ(data.getHaveQiangduo(), 0);           // only an earlier plot was raided
    EXPECT_EQ(data.getNowSocketTime(), 1798538400000);
    EXPECT_EQ(analytics.events, std::vector<std::string>{"harvest 3"});

    // An empty log stays empty; an enter reports nothing; a refusal stores nothing and does not complete.
    s().send_Action2011_enter([&] { ++done; });
    reply(ReplyBuilder(2011).text("").text("").text("").text("").text("").i32(0).text(""));
    EXPECT_EQ(done, 2);
    EXPECT_TRUE(data.qiangduoData().empty());
    EXPECT_EQ(data.getQiangduoTotal(), 0);
    EXPECT_EQ(data.getTuditypes(), "0,0,0,0,0,0");
    EXPECT_EQ(analytics.events.size(), 1u);
    s().send_Action2011_addTree([&] { ++done; }, 1, 2);
    reply(ReplyBuilder(2011).result(10000));
    EXPECT_EQ(done, 2);
    EXPECT_EQ(analytics.events.size(), 1u);

    // A farm cut short after its targets stores none of them; the screen asks again.
    s().send_Action2011_enter([&] { ++done; });
    reply(ReplyBuilder(2011).text("12=13").text("401=402"));
    EXPECT_EQ(done, 3);
    EXPECT_TRUE(s().needResend());
    EXPECT_EQ(data.getQiangduoTotal(), 0);
    EXPECT_EQ(data.getTuditypes(), "0,0,0,0,0,0");

    // A plot list that ends before its count: nothing is stored, and the screen hears of it to ask again.
    s().send_Action2011_enter([&] { ++done; });
    ReplyBuilder shortList(2011);
    shortList.text("12=").text("401=").text("900=").text("乙=").text("");
    shortList.i32(2);
    plot(shortList, 1, 3, 2, 9, 0, 40, "2026/12/29 04:05:06", true);
    reply(shortList);
    EXPECT_EQ(done, 4);
    EXPECT_TRUE(s().needResend());
    EXPECT_EQ(data.getQiangduoTotal(), 0);
    EXPECT_EQ(data.getTuditypes(), "0,0,0,0,0,0");
}

TEST_F(SideFixture, TheRaidLogLosesItsLastCharacterWhateverItsWidth) {
    openGate();
    struct Case {
        const char* log;
        std::size_t entries;
        const char* lastTime;
    };
    const Case cases[] = {
        {"甲,401,1,30,900,2026/12/28 1:2:3=$", 1, "2026/12/28 1:2:3"},
        {"甲,401,1,30,900,2026/12/28 1:2:3=乙,402,2,5,800,2026/12/28 4:5:6=末", 2, "2026/12/28 4:5:6"},
        {"甲,401,1,30,900,2026/12/28 1:2:3=乙,402,2,5,800,2026/12/28 4:5:6末", 2, "2026/12/28 4:5:6"},
        {"末", 0, nullptr},
    };
    for (const Case& c : cases) {
        s().send_Action2011_enter([] {});
        reply(ReplyBuilder(2011).text("").text("").text("").text("").text(c.log).i32(0).text(""));
        const RaidLog& log = data.qiangduoData();
        ASSERT_EQ(log.size(), c.entries) << c.log;
        if (c.lastTime) {
            EXPECT_EQ(log.back().time, c.lastTime) << c.log;
        }
    }
}

TEST_F(SideFixture, AVisitShowsTheFirstSixPlotsAndKnownRefusalsAreShown) {
    openGate();
    data.getFarmQiangduo({RaidTarget{"12", "401", "900", "乙"}});
    int done = 0;
    s().send_Action3002_enter([&] { ++done; }, "12");
    ReplyBuilder b(3002);
    b.result(39982).text("2026/1/2 3:4:5").i32(7);
    for (int k = 1; k <= 7; ++k) plot(b, k, k, 1, 10 * k, k == 7 ? 1 : 0, 99, "2026/1/2 3:4:5", false);
    reply(b);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(data.getTuditypes(), "1,2,3,4,5,6");
    EXPECT_EQ(data.getTudiGets(), "10,20,30,40,50,60");  // a visit counts TreeNum
    EXPECT_EQ(data.getZhongzhitimes(),
              "1767323045000,1767323045000,1767323045000,1767323045000,1767323045000,"
              "1767323045000");
    EXPECT_EQ(data.getHaveQiangduo(), 1);   // the last record that arrived, the seventh
    EXPECT_EQ(data.getQiangduoTotal(), 1);  // a visit leaves the targets alone

    struct Refusal {
        std::int32_t result;
        const char* notice;
    };
    // A visit cut short after its first plot leaves the farm shown before.
    s().send_Action3002_enter([&] { ++done; }, "12");
    ReplyBuilder cut(3002);
    cut.text("2026/1/2 3:4:5").i32(3);
    plot(cut, 1, 3, 0, 0, 0, 0, "", false);
    reply(cut);
    // The second record is missing: the screen still hears of the reply, and asks again.
    EXPECT_EQ(done, 2);
    EXPECT_TRUE(s().needResend());
    EXPECT_EQ(data.getTuditypes(), "1,2,3,4,5,6");
    s().send_Action3002_enter([&] { ++done; }, "12");
    reply(ReplyBuilder(3002).text("2026/1/2 3:4:5"));
    EXPECT_EQ(done, 3);
    EXPECT_TRUE(s().needResend());
    EXPECT_EQ(data.getTuditypes(), "1,2,3,4,5,6");
    EXPECT_EQ(data.getTudiGets(), "10,20,30,40,50,60");
    done = 1;

    const Refusal refusals[] = {{39981, "抢夺资源超过保护上限"}, {2011, "抢夺出错，该玩家没种树"}, {5, nullptr}};
    for (const Refusal& c : refusals) {
        main.notices.clear();
        s().send_Action3002_enter([&] { ++done; }, "12");
        reply(ReplyBuilder(3002).result(c.result));
        EXPECT_EQ(done, 1) << c.result;
        EXPECT_EQ(main.notices, c.notice ? std::vector<std::string>{c.notice} : std::vector<std::string>{});
    }
}

TEST_F(SideFixture, RankingBoardsKeepTheFirstRowOfEachRankAndAClaimOnlyItsReward) {
    openGate();
    int done = 0;
    s().send_Action2018([&] { ++done; }, "ZL");
    ReplyBuilder b(2018);
    b.i32(2).text("1605,1606=100,5000").i32(5);
    const std::pair<const char*, std::int32_t> rows[] = {{"c", 3}, {"a", 1}, {"a2", 1}, {"x", 60}, {"b", 2}};
    for (const auto& row : rows)
        b.record([&](ReplyBuilder& r) { r.text(row.first).i32(406).i32(12345).i32(7).i32(row.second); });
    reply(b);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(data.myPaihang(), 2);
    EXPECT_EQ(data.myJiangli(), "1605,1606=100,5000");
    const auto& kept = data.getTiantiPaihangArr();
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(kept[0].RankName, "a");
    EXPECT_EQ(kept[0].VipLv, 7);  // the VIP level comes before the rank on the wire
    EXPECT_EQ(kept[2].RankName, "c");
    EXPECT_EQ(kept[2].UserZL, 12345);

    s().send_Action2018_lingqu([&] { ++done; }, "ZL", 2);
    reply(ReplyBuilder(2018).i32(9).text("="));
    EXPECT_EQ(done, 2);
    EXPECT_EQ(data.myJiangli(), "=");
    EXPECT_EQ(data.myPaihang(), 2);
    EXPECT_EQ(data.getTiantiPaihangArr().size(), 3u);

    s().send_Action2018_lingqu([&] { ++done; }, "ZL", 2);
    reply(ReplyBuilder(2018).result(10002));
    EXPECT_EQ(done, 2);
    EXPECT_EQ(main.notices.back(), "奖励已领取");
    // A board cut short before its rows stores nothing, yet answers so that the screen asks again.
    s().send_Action2018([&] { ++done; }, "TT");
    reply(ReplyBuilder(2018).i32(40).text("1606,1605,1627=2000,10,1"));
    EXPECT_EQ(done, 3);
    EXPECT_TRUE(s().needResend());
    EXPECT_EQ(data.myPaihang(), 2);
    EXPECT_EQ(data.myJiangli(), "=");
    ASSERT_EQ(data.getTiantiPaihangArr().size(), 3u);
    EXPECT_EQ(data.getTiantiPaihangArr()[2].UserZL, 12345);

    s().send_Action2018([&] { ++done; }, "MP");
    reply(ReplyBuilder(2018).i32(0).text("=").i32(0));
    EXPECT_TRUE(data.getTiantiPaihangArr().empty());
    EXPECT_FALSE(s().needResend());
}

TEST_F(SideFixture, TheModeHubStoresWhateverItsResultAndAShortReplyNothing) {
    openGate();
    data.setPlayerGold(5000);
    data.setPlayerZuanshi(900);
    int done = 0;
    s().send_Action2020([&] { ++done; });
    ReplyBuilder b(2020);
    b.result(17);  // not tested
    for (std::int32_t v : {10, 11, 13, 15, 14, 12, 300, 40, 21, 22, 23, 24, 5000, 7000}) b.i32(v);
    reply(b);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(data.getOpenArr(), (std::vector<int>{10, 11, 12, 13, 14, 15, 0, 0, 0, 0}));
    EXPECT_EQ(data.getPlayerGold(), 300);  // overwritten, also when lower
    EXPECT_EQ(data.getPlayerZuanshi(), 40);
    EXPECT_EQ(data.getShuxing(), "21,22,23,24,5000,7000");
    EXPECT_FALSE(s().needResend());

    s().send_Action2020([&] { ++done; });
    reply(ReplyBuilder(2020).i32(1).i32(1).i32(1));
    EXPECT_EQ(done, 2);  // still answered, so that the hub asks again
    EXPECT_TRUE(s().needResend());
    EXPECT_EQ(data.getPlayerGold(), 300);
    EXPECT_EQ(data.getOpenArr()[0], 10);
}

TEST_F(SideFixture, TheTreasureHuntReportsSwipesAndShowsItsRefusals) {
    openGate();
    int done = 0;
    s().send_Action3051([&] { ++done; }, 0);
    reply(ReplyBuilder(3051).i32(3).i32(1).text("").text("").i32(800));
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(analytics.events.empty());
    EXPECT_EQ(data.FreeTime(), 3);
    EXPECT_EQ(data.XunbaoAwardID(), "");
    EXPECT_EQ(data.XunbaoBlood(), 800);
    s().send_Action3051([&] { ++done; }, 1);
    reply(ReplyBuilder(3051).i32(2).i32(1).text("1606").text("5000").i32(650));
    s().send_Action3051([&] { ++done; }, 2);
    reply(ReplyBuilder(3051).i32(2).i32(0).text("1605").text("20").i32(400));
    EXPECT_EQ(done, 3);
    EXPECT_EQ(analytics.events, (std::vector<std::string>{"xunbao false", "xunbao true"}));
    EXPECT_EQ(data.CostTime(), 0);
    EXPECT_EQ(data.XunbaoAwardNum(), "20");

    const std::pair<std::int32_t, const char*> refusals[] = {
        {3051, "钢铁手套不足"}, {3052, "背包已满，不能打策划了"}, {9, nullptr}};
    for (const auto& [code, notice] : refusals) {
        main.notices.clear();
        s().send_Action3051([&] { ++done; }, 2);
        reply(ReplyBuilder(3051).result(code));
        EXPECT_EQ(done, 3) << code;
        EXPECT_EQ(main.notices, notice ? std::vector<std::string>{notice} : std::vector<std::string>{});
    }
    // A short hunt reply does not ask for the request again.
    s().send_Action3051([&] { ++done; }, 0);
    reply(ReplyBuilder(3051).i32(1));
    EXPECT_FALSE(s().needResend());
    // A hit cut short pays nothing: no award stored, no completion.
    const int before = done;
    s().send_Action3051([&] { ++done; }, 1);
    reply(ReplyBuilder(3051).i32(0).i32(0));
    EXPECT_EQ(done, before);
    EXPECT_EQ(data.XunbaoAwardNum(), "20");
}

TEST_F(SideFixture, GuildListCreationAndApplication) {
    openGate();
    data.setPlayerZuanshi(500);
    data.setLibiaoArr({GonghuiLiebiaoData{}});
    struct Case {
        std::int32_t result;
        bool create;
        int completions;
        std::int32_t diamonds;
        std::size_t guilds;
        const char* notice;
    };
    const Case cases[] = {
        {0, true, 1, 400, 1, nullptr},     // created: no list read
        {2101, true, 1, 300, 0, nullptr},  // created, no list
        {2100, true, 0, 300, 0, "公会创建失败，你已经加入了公会或者钻石不足"},
        {2102, true, 0, 300, 0, "公会创建失败，公会名字重复或者有包含**字"},
        {8, false, 0, 300, 0, nullptr},
    };
    for (const Case& c : cases) {
        main.notices.clear();
        int done = 0;
        if (c.create)
            s().send_Action2101_create([&] { ++done; }, "龙门");
        else
            s().send_Action2101_shenqing([&] { ++done; }, "15");
        reply(ReplyBuilder(2101).result(c.result));
        EXPECT_EQ(done, c.completions) << c.result;
        EXPECT_EQ(data.getPlayerZuanshi(), c.diamonds) << c.result;
        EXPECT_EQ(data.getLibiaoArr().size(), c.guilds) << c.result;
        EXPECT_EQ(main.notices, c.notice ? std::vector<std::string>{c.notice} : std::vector<std::string>{});
    }
    int done = 0;
    s().send_Action2101_shenqing([&] { ++done; }, "15");
    ReplyBuilder b(2101);
    b.i32(2);
    b.record([](ReplyBuilder& r) { r.i32(15).i32(20).i32(3).i32(1).text("龙门").text("88,老大"); });
    b.record([](ReplyBuilder& r) { r.i32(16).i32(2).i32(1).i32(2).text("虎穴").text("99"); });
    reply(b);
    EXPECT_EQ(done, 1);
    ASSERT_EQ(data.getLibiaoArr().size(), 2u);
    EXPECT_EQ(data.getLibiaoArr()[0].ownerId, "88");
    EXPECT_EQ(data.getLibiaoArr()[0].ownerName, "老大");
    EXPECT_EQ(data.getLibiaoArr()[1].GuildScore, 2);
    EXPECT_EQ(data.getLibiaoArr()[1].ownerId, "99");
    EXPECT_EQ(data.getLibiaoArr()[1].ownerName, "");
}

TEST_F(SideFixture, MembersAndTheOwnGuild) {
    openGate();
    int done = 0;
    s().send_Action2102([&] { ++done; });
    ReplyBuilder members(2102);
    members.i32(1).record([](ReplyBuilder& r) {
        r.text("A").i32(57).i32(300).i32(4).i32(406).text("阿明").i32(9000).text("2026-12-28 08:00");
    });
    reply(members);
    ASSERT_EQ(data.getGonghuiChenyuanArr().size(), 1u);
    EXPECT_EQ(data.getGonghuiChenyuanArr()[0].userid, "57");
    EXPECT_EQ(data.getGonghuiChenyuanArr()[0].GuildRoleID, 406);
    EXPECT_EQ(data.getGonghuiChenyuanArr()[0].CreateDate, "2026-12-28 08:00");
    s().send_Action2102([&] { ++done; });
    reply(ReplyBuilder(2102).result(1));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(data.getGonghuiChenyuanArr().size(), 1u);

    // Guild experience beyond the 32-bit range saturates instead of wrapping.
    const std::pair<std::int64_t, std::int32_t> exps[] = {
        {4294967297LL, 2147483647}, {2147483648LL, 2147483647}, {-5000000000LL, -2147483647 - 1}, {1234, 1234}};
    for (const auto& [wire, held] : exps) {
        s().send_Action2103_juanXian([&] { ++done; }, "1");
        ReplyBuilder g(2103);
        g.text("龙门").i32(50000).i32(20).i32(3).i32(4).i64(wire).text("公告").i32(11).i32(900).i32(406);
        g.text("B").i32(1).i32(150);
        reply(g);
        const MyGonghuiData& mine = data.getMygonghuiArr();
        EXPECT_EQ(mine.GuildExp, held) << wire;
        EXPECT_EQ(mine.Notice, "公告");
        EXPECT_EQ(mine.UserPosition, "B");
        EXPECT_EQ(mine.UserRole, 406);
        EXPECT_EQ(mine.wood, 150);
        EXPECT_EQ(mine.Bonus, 0);
    }
    EXPECT_TRUE(data.haveGonghui());
    EXPECT_EQ(done, 5);
    s().send_Action2103([&] { ++done; });
    reply(ReplyBuilder(2103).result(2103));
    EXPECT_FALSE(data.haveGonghui());
    EXPECT_EQ(data.getMygonghuiArr().GuildName, "龙门");  // the last record stays
    s().send_Action2103([&] { ++done; });
    reply(ReplyBuilder(2103).result(6));
    EXPECT_EQ(done, 7);  // every result completes
}

TEST_F(SideFixture, BeastsApplicationsAndEvents) {
    openGate();
    int done = 0;
    s().send_Action2104_up([&] { ++done; });
    ReplyBuilder beasts(2104);
    beasts.i32(2);
    beasts.record([](ReplyBuilder& r) { r.i32(1).i32(3).i32(40).i32(5); });
    beasts.record([](ReplyBuilder& r) { r.i32(2).i32(1).i32(0).i32(2); });
    beasts.i32(2);
    reply(beasts);
    ASSERT_EQ(data.getShenshouArr().size(), 2u);
    EXPECT_EQ(data.getShenshouArr()[0].Num, 5);
    EXPECT_EQ(data.chooseAnimal(), 2);
    s().send_Action2104_changAnimal([&] { ++done; }, 3);
    reply(ReplyBuilder(2104).result(4));
    EXPECT_EQ(done, 2);
    EXPECT_EQ(data.getShenshouArr().size(), 2u);

    s().send_Action2106_viewAll([&] { ++done; });
    ReplyBuilder ev(2106);
    ev.i32(1).record([](ReplyBuilder& r) { r.i32(908).i32(1).text("新人").text("3500"); });
    ev.i32(1).record([](ReplyBuilder& r) { r.i32(1).i32(0).i32(0).text("甲").text("12-28"); });
    ev.i32(5);
    for (int k = 0; k < 5; ++k)
        ev.record([k](ReplyBuilder& r) { r.i32(10 + k).i32(2).i32(k).text("乙").text("12-29"); });
    ev.i32(0);
    reply(ev);
    EXPECT_EQ(done, 3);
    ASSERT_EQ(data.getShenqingArr().size(), 1u);
    EXPECT_EQ(data.getShenqingArr()[0].Project, 908);
    EXPECT_EQ(data.getShenqingArr()[0].GTime, "3500");
    EXPECT_EQ(data.getShenqingArr()[0].Gtype1, 0);
    const auto& events = data.getAllEventArr();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].size(), 1u);
    ASSERT_EQ(events[1].size(), 5u);
    EXPECT_EQ(events[1][4].Gtype1, 4);
    EXPECT_TRUE(events[2].empty());
    s().send_Action2106_tongyi([&] { ++done; }, "908");
    reply(ReplyBuilder(2106).result(3));
    EXPECT_EQ(done, 4);
    EXPECT_EQ(data.getShenqingArr().size(), 1u);
}

TEST_F(SideFixture, AGuildReplyThatDoesNotCompleteKeepsTheResendCount) {
    openGate();
    const Bytes broken = {0, 0, 0, 0, 5, 0, 0, 0};
    s().send_Action2102([] {});
    net.deliver(broken);
    EXPECT_EQ(s().engine().packageTime(), 1);
    EXPECT_EQ(net.written.size(), 3u);  // the member list is sent again
    reply(ReplyBuilder(2102).result(1));
    EXPECT_EQ(s().engine().packageTime(), 1);
    // Another action's reply resets it.
    s().send_Action2020([] {});
    net.deliver(broken);
    EXPECT_EQ(s().engine().packageTime(), 2);
    reply(ReplyBuilder(2020).result(1));
    EXPECT_EQ(s().engine().packageTime(), 0);
}

TEST_F(SideFixture, ARaidStoresItsBattleAndAShortFightPlaysNothing) {
    openGate();
    GameConst::nowBossGoodsIds = "1213";
    GameConst::nowBossGoodsNums = "1";
    int done = 0;
    s().send_Action3002_battle([&] { ++done; }, "12", "2", 3);
    reply(raid(0, true).i32(500));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(analytics.events, std::vector<std::string>{"raid 3 2 500"});
    EXPECT_EQ(GameConst::nowBossGoodsNums, "500");
    EXPECT_TRUE(data.getIsBattleWin());
    EXPECT_EQ(data.getMyNowbattleids(), "401#406");
    EXPECT_EQ(data.getEnZhanli(), 4000);

    // A loss keeps the earlier reward count; 39982 plays with empty rewards.
    s().send_Action3002_battle([&] { ++done; }, "12", "2", 3);
    reply(raid(0, false));
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(data.getIsBattleWin());
    EXPECT_EQ(GameConst::nowBossGoodsNums, "500");
    EXPECT_EQ(analytics.events.size(), 1u);
    s().send_Action3002_battle([&] { ++done; }, "12", "2", 3);
    reply(raid(39982, true).i32(70));
    EXPECT_EQ(done, 3);
    EXPECT_EQ(GameConst::nowBossGoodsIds, "");
    EXPECT_EQ(GameConst::nowBossGoodsNums, "");

    // No win flag, or a win without its amount: nothing stored, asked again, not completed.
    data.getbattleBackString(BattleSummary{});
    for (const ReplyBuilder& shortFight : {raid(0, std::nullopt), raid(0, true)}) {
        s().send_Action3002_battle([&] { ++done; }, "12", "2", 3);
        reply(shortFight);
        EXPECT_EQ(done, 3);
        EXPECT_TRUE(s().needResend());
        EXPECT_EQ(data.getMyNowbattleids(), "");
    }
    EXPECT_EQ(analytics.events.size(), 2u);
    EXPECT_EQ(main.notices.size(), 0u);
}
