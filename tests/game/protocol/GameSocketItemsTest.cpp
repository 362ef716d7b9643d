#include <gtest/gtest.h>

#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "game/protocol/FakeSession.h"
#include "game/protocol/WireBytes.h"
#include "platform/core/Loop.h"
#include "protocol/socket/GameSocket.h"

// The tavern, the exchange, the shop, the two workshops and the bag: each request
// against its literal bytes, each reply against the model it leaves.

using namespace orl::game;
using namespace orl::game::test;

namespace {
constexpr const char* kKey = "K3Y";

struct ItemsFixture : ::testing::Test {
    orl::VirtualClock clock;
    orl::Loop loop{clock};
    FakeTransport net;
    FakeMain main;
    CNetWriter writer;
    CNetReader reader{writer};
    SocketData data;
    std::unique_ptr<GameSocket> socket;

    void SetUp() override {
        writer.setSigningKey(kKey);
        GameConst::serverAdd = "127.0.0.1";
        GameConst::serverip = "6389";
        GameConst::socketData = data.handle<SocketData>();
        GameConst::mainwin = main.handle();
        socket = std::make_unique<GameSocket>(
            ProtocolRuntime{net, writer, reader}, main.handle(), [](const std::string&) {}, [] {});
        net.accept();
    }
    void TearDown() override {
        socket.reset();
        GameConst::socketData.reset();
        GameConst::mainwin.reset();
    }
    GameSocket& s() { return *socket; }
    void reply(const ReplyBuilder& b) { net.deliver(framed(b.build())); }
};

struct RequestCase {
    int action;
    std::function<void()> send;
    const char* payload;
};
}  // namespace

TEST_F(ItemsFixture, EachRequestIsTheseBytes) {
    const RequestCase cases[] = {
        {2007, [&] { s().send_Action2007([] {}); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D2007%26coin%3D0%26gold%3D0%26sign%"
         "3Da899e8f17273e38f68c3986332cc952b"},
        {2007, [&] { s().send_Action2007_zhaomu([](const std::string&) {}, 0, 10, 900); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D2007%26coin%3D0%26gold%3D10%26sign%"
         "3Da940babc8d6288a9b322169ee1d6cf22"},
        {2008, [&] { s().send_Action2008([] {}); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D2008%26sign%3D418e87357a7999a7733e1d24a9004e59"},
        {2008, [&] { s().send_Action2008_duihuan([] {}, 575, 11, 5000); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D2008%26ExchangeID%3D575%26RoleBlueNum%3D11%26sign%"
         "3D8686c1b3875833547a9d812576faf0b3"},
        {2017, [&] { s().send_Action2017([] {}); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D2017%26sign%3D9fb0f837b344eb30f0124ebfd3309622"},
        {2017, [&] { s().send_Action2017([] {}, 1); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D2017%26Refresh%3D1%26sign%"
         "3D8ddb971c888d679316fde056ee530270"},
        {2017, [&] { s().send_Action2017([] {}, 1, "1605", 120, "s-3"); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D2017%26Refresh%3D1%26BuyWare%3D1605%26ShopId%3Ds-3%"
         "26sign%3D20247d145633267f76e5b67bb538ccdd"},
        {2030, [&] { s().send_Action2030_enter([] {}); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D2030%26sign%3Dfa9ee4270e2f40962b8f101b5f74746c"},
        {2030, [&] { s().send_Action2030_hecheng([] {}, "C"); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D2030%26GamLevel%3DC%26sign%"
         "3Daaffa773eefcccc9166e5d01ad4ce79d"},
        {2031, [&] { s().send_Action2031([] {}); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D2031%26options%3D%26sign%"
         "3D8322759ecd309f5e18129395b24f582d"},
        {2031, [&] { s().send_Action2031([] {}, "HJ", true); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D2031%26Upgrade%3Dtrue%26options%3DHJ%26sign%"
         "3D59cf54784d416ff79ed4b47667a9ccdd"},
        {3053, [&] { s().send_Action3053_enter([] {}); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D3053%26sign%3D1c7e8fe7ea044fb68c3bc52d74215d43"},
        {3053, [&] { s().send_Action3053_open([] {}); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D3053%26Upgrade%3Dtrue%26sign%"
         "3Dc70d861b5d675fd3ee1b11a790b21d3a"},
        {3053, [&] { s().send_Action3053_use([] {}, 7, "1213", "1", "5"); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D3053%26PackagePostion%3D7%26ItemID%3D1213%26ALL%3D1%"
         "26sign%3Df42f7bc56d675cb46b7a12c3ead462b9"},
        {3053, [&] { s().send_Action3053_useAll([] {}, "1213,1605", "5,2"); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D3053%26ALL%3D2%26sign%"
         "3D792f801d9a6a8427cdf3ec6b5cb0f9ba"},
    };
    for (const RequestCase& c : cases) {
        TearDown();
        writer = CNetWriter();
        net.written.clear();
        SetUp();
        c.send();
        ASSERT_EQ(net.written.size(), 1u) << c.action;
        const std::string p = c.payload;
        Bytes expect;
        putI32(expect, static_cast<std::int32_t>(p.size()));
        expect.insert(expect.end(), p.begin(), p.end());
        EXPECT_EQ(net.written[0], expect) << c.action << "\n" << net.payload(0);
    }
}

TEST_F(ItemsFixture, TheTavernKeepsItsPricesAndHandsOnEachDraw) {
    int entered = 0;
    s().send_Action2007([&] { ++entered; });
    reply(ReplyBuilder(2007).result(5).i32(100).i32(20).i32(1).i32(10).text("").i32(640).i32(55));
    EXPECT_EQ(entered, 1);  // the enter reply's code is not looked at
    EXPECT_EQ(data.coin(), 100);
    EXPECT_EQ(data.coin10(), 20);
    EXPECT_EQ(data.getHeroStone(), 640);
    EXPECT_EQ(data.getPlayerXunzhang(), 55);

    // A short enter reply stores nothing, asks for a resend and still completes.
    s().send_Action2007([&] { ++entered; });
    reply(ReplyBuilder(2007).i32(7).i32(8));
    EXPECT_EQ(entered, 2);
    EXPECT_TRUE(s().needResend());
    EXPECT_EQ(data.coin(), 100);

    struct Draw {
        std::int32_t result;
        const char* got;
        const char* notice;
    };
    const Draw draws[] = {
        {0, "110#25#401,402,403#50", nullptr},
        {2007, "failed", "资源不足，不能招募"},
        {2006, "failed", "最多只能拥有70个伙伴哟"},
        {3, "failed", nullptr},  // an unknown refusal still gives the price back
    };
    for (const Draw& d : draws) {
        main.notices.clear();
        std::string got;
        int calls = 0;
        s().send_Action2007_zhaomu([&](const std::string& t) { got = t, ++calls; }, 0, 1, 100);
        ReplyBuilder b(2007);
        b.result(d.result);
        if (d.result == 0) b.i32(110).i32(25).i32(0).i32(0).text("401,402,403,").i32(999).i32(50);
        reply(b);
        EXPECT_EQ(calls, 1) << d.result;
        EXPECT_EQ(got, d.got) << d.result;
        EXPECT_EQ(main.notices, d.notice ? std::vector<std::string>{d.notice} : std::vector<std::string>{});
    }
    EXPECT_EQ(data.getHeroStone(), 640);  // a draw leaves the recruit hero stones
}

TEST_F(ItemsFixture, TheExchangeFlagsEmptySlotsAsTaken) {
    auto exchangeReply = [](std::int32_t result) {
        ReplyBuilder b(2008);
        b.result(result).i32(1200).i32(3).text("a,b,c,d,,f,g,h,i,j,k,l");
        b.text("301,305,309").text("402,404,408").text("501,502,503").text("571,572,573").i32(1).i32(0);
        return b;
    };
    int done = 0;
    s().send_Action2008_duihuan([&] { ++done; }, 404, 5, 2000);
    reply(exchangeReply(7));  // any code but 2006 is read
    EXPECT_EQ(done, 1);
    EXPECT_EQ(data.getLantypes(), "0,0,0");
    EXPECT_EQ(data.getZitypes(), "0,1,0");
    EXPECT_EQ(data.getJintypes(), "0,0,0");
    EXPECT_EQ(data.getShanJintypes(), "0,0,0");
    EXPECT_TRUE(data.exchangeOffers().ziTypes.isTaken(1));
    EXPECT_FALSE(data.exchangeOffers().ziTypes.isTaken(0));
    EXPECT_EQ(data.getZiids(), "402,404,408");
    EXPECT_EQ(data.getShanJinids(), "571,572,573");
    EXPECT_EQ(data.getPlayerStone(), 1200);
    EXPECT_EQ(data.commonTimes(), 1);

    struct Stop {
        std::int32_t result;
        bool body;
    };
    for (const Stop& c : {Stop{2006, true}, Stop{0, false}}) {
        main.notices.clear();
        s().send_Action2008([&] { ++done; });
        reply(c.body ? exchangeReply(c.result) : ReplyBuilder(2008).result(c.result));
        EXPECT_EQ(done, 1) << c.result;
        EXPECT_EQ(main.notices, std::vector<std::string>{"伙伴已满"});
    }

    // Cut after the slot text: nothing stored, asked again, completed.
    s().send_Action2008([&] { ++done; });
    reply(ReplyBuilder(2008).i32(5).i32(0).text(",,,,,,,,,,,"));
    EXPECT_EQ(done, 2);
    EXPECT_TRUE(s().needResend());
    EXPECT_EQ(data.getPlayerStone(), 1200);
    EXPECT_EQ(data.getZitypes(), "0,1,0");
}

TEST_F(ItemsFixture, ARefusedExchangeReopensThePressedSlot) {
    // A row holding one template twice: the second copy (slot 3) is taken, then refused.
    ExchangeSummary offers;
    offers.lanIds = "301,305,305";
    offers.lanTypes.taken = {false, true, false};
    data.duihuanString(offers);
    data.duihuan(3, 305, 3);
    ASSERT_EQ(data.getLantypes(), "0,1,1");
    s().send_Action2008_duihuan([] {}, 305, 3, 100);
    reply(ReplyBuilder(2008).result(2006));
    EXPECT_EQ(data.getLantypes(), "0,1,0");
    EXPECT_EQ(data.getPlayerStone(), 100);
}

TEST_F(ItemsFixture, ShopAndWorkshopCodes) {
    int done = 0;
    s().send_Action2017([&] { ++done; });
    reply(ReplyBuilder(2017)
              .i32(50)
              .i32(880)
              .text("1605,1213")
              .text("10,20")
              .text("1,0")
              .text("0,8")
              .text("s1,s2")
              .i32(3600));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(data.freshCost(), 50);
    EXPECT_EQ(data.myDiamond(), 880);
    EXPECT_EQ(data.goodsids(), "1605,1213");
    EXPECT_EQ(data.goodsNeed(), "10,20");
    EXPECT_EQ(data.goodsBuy(), "1,0");
    EXPECT_EQ(data.goodsDiscount(), "0,8");
    EXPECT_EQ(data.goodsSign(), "s1,s2");
    EXPECT_EQ(data.flashTime(), "3600");

    s().send_Action2017([&] { ++done; });
    reply(ReplyBuilder(2017).i32(60).i32(1));  // short: nothing stored, still completes
    EXPECT_EQ(done, 2);
    EXPECT_TRUE(s().needResend());
    EXPECT_EQ(data.freshCost(), 50);

    s().send_Action2030_hecheng([&] { ++done; }, "C");
    reply(ReplyBuilder(2030).result(3050).i32(1).i32(2).i32(3).i32(4).i32(5).i32(7000).u8(1));
    EXPECT_EQ(done, 3);
    EXPECT_EQ(data.getGam3(), 3);
    EXPECT_EQ(data.getPlayerGold(), 7000);
    s().send_Action2030_enter([&] { ++done; });
    reply(ReplyBuilder(2030).i32(9).i32(2).i32(3).i32(4).i32(5).i32(6000));  // no trailing byte
    EXPECT_EQ(done, 4);
    EXPECT_FALSE(s().needResend());
    EXPECT_EQ(data.getGam1(), 9);

    ReplyBuilder gear(2031);
    gear.result(2032);
    for (std::int32_t v = 1; v <= 31; ++v) gear.i32(v * 10);
    s().send_Action2031(
        [&] {
            ++done;
            EXPECT_TRUE(main.notices.empty());  // the notice follows the completion
        },
        "XG", true);
    reply(gear);
    EXPECT_EQ(done, 5);
    EXPECT_EQ(main.notices, std::vector<std::string>{"升级成功"});
    EXPECT_EQ(data.getPlayerGold(), 10);
    EXPECT_EQ(data.userSBZ(), 60);
    EXPECT_EQ(data.userBTZ(), 70);
    EXPECT_EQ(data.teamGear().BTLV, 170);
    EXPECT_EQ(data.currentInfo(), 180);
    EXPECT_EQ(data.teamGear().jewelneed, 210 + 220 + 230 + 240 + 250);
    EXPECT_EQ(data.teamGear().levelUpCost, 260);
    EXPECT_EQ(data.teamGear().BTZmax, 310);

    struct Refusal {
        int action;
        std::int32_t result;
        const char* notice;
    };
    const Refusal refusals[] = {
        {2017, 2017, "您的钻石不足，请充值后再来"},
        {2017, 2018, "背包已满"},
        {2017, 1, nullptr},
        {2030, 3051, "宝石不足"},
        {2030, 1, nullptr},
        {2031, 2031, "目前等级最高，无法继续升级"},
        {2031, 2033, "材料不足，不能升级"},
        {2031, 1, nullptr},
    };
    for (const Refusal& c : refusals) {
        main.notices.clear();
        if (c.action == 2017) s().send_Action2017([&] { ++done; });
        if (c.action == 2030) s().send_Action2030_enter([&] { ++done; });
        if (c.action == 2031) s().send_Action2031([&] { ++done; }, "ZL", true);
        reply(ReplyBuilder(c.action).result(c.result).i32(1).i32(2).i32(3).i32(4).i32(5).i32(6));
        EXPECT_EQ(done, 5) << c.action << " " << c.result;
        EXPECT_EQ(main.notices, c.notice ? std::vector<std::string>{c.notice} : std::vector<std::string>{});
        EXPECT_FALSE(main.waitUp);
    }
}

namespace {
ReplyBuilder bagReply(std::int32_t packageNum) {
    ReplyBuilder b(3053);
    b.text("401,").i32(packageNum).i32(20).text("0,1605").text("0,50").i32(2);
    b.record([](ReplyBuilder& r) { r.i32(1213).i32(5).i32(3); });
    b.record([](ReplyBuilder& r) { r.i32(1605).i32(9).i32(7).i32(99); });  // a longer record
    return b;
}
}  // namespace

TEST_F(ItemsFixture, TheBagKeepsItsSlotsAndTheGoodsAUseGave) {
    int done = 0;
    s().send_Action3053_use([&] { ++done; }, 3, "1213", "0", "1");
    reply(bagReply(4));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(data.getGoodsids(), "1213,1605");
    EXPECT_EQ(data.getGoodsnums(), "5,9");
    EXPECT_EQ(data.getPosions(), "3,7");
    ASSERT_EQ(data.bagInfo().slots.size(), 2u);  // the screen reads the places whole
    EXPECT_EQ(data.bagInfo().slots[1].ItemID, 1605);
    EXPECT_EQ(data.bagInfo().slots[1].Num, 9);
    EXPECT_EQ(data.bagInfo().slots[1].PackagePostion, 7);
    EXPECT_EQ(data.getNowopens(), 20);
    EXPECT_EQ(data.getPackageGoodsString(), "1605$50");
    EXPECT_EQ(data.getPackRoleGetIds(), "401,");

    s().send_Action3053_enter([&] { ++done; });
    reply(ReplyBuilder(3053).text("").i32(0).i32(25).text("").text("").i32(0));
    EXPECT_EQ(done, 2);
    EXPECT_EQ(data.getGoodsids(), "");
    EXPECT_EQ(data.getPosions(), "");
    EXPECT_EQ(data.getNowopens(), 25);

    main.notices.clear();
    s().send_Action3053_open([&] { ++done; });
    reply(ReplyBuilder(3053).result(2006));
    EXPECT_EQ(done, 2);
    EXPECT_EQ(main.notices, std::vector<std::string>{"伙伴已满！"});
}

TEST_F(ItemsFixture, ABusyBagRepeatsTheSameRequestAtMostThreeTimes) {
    int done = 0;
    net.written.clear();
    s().send_Action3053_use([&] { ++done; }, 3, "1213", "1", "5");
    for (int k = 0; k < 3; ++k) {
        reply(ReplyBuilder(3053).result(10000).st("2026-01-01 10:00:0" + std::to_string(k)));
        ASSERT_EQ(net.written.size(), static_cast<std::size_t>(k + 2));
        EXPECT_EQ(net.written.back(), net.written.front());  // unchanged, even after a new server time
        EXPECT_TRUE(main.waitUp);
    }
    reply(bagReply(1));  // the repeat's reply is read by the same handler
    EXPECT_EQ(done, 1);
    EXPECT_EQ(data.getGoodsnums(), "5,9");

    // A server that keeps answering 10000 gets three repeats, then the player a notice.
    main.notices.clear();
    net.written.clear();
    s().send_Action3053_open([&] { ++done; });
    for (int k = 0; k < 4; ++k) reply(ReplyBuilder(3053).result(10000));
    EXPECT_EQ(net.written.size(), 4u);
    EXPECT_EQ(main.notices, std::vector<std::string>{"网络错误！"});
    EXPECT_FALSE(main.waitUp);
    EXPECT_EQ(done, 1);
}

TEST_F(ItemsFixture, ABagReplyWithoutACountReadsTheBagAfresh) {
    int done = 0;
    net.written.clear();
    s().send_Action3053_use([&] { ++done; }, 3, "1213", "1", "5");
    reply(bagReply(-1));
    ASSERT_EQ(net.written.size(), 2u);
    // The fresh read is the enter request: it spends nothing.
    EXPECT_EQ(net.payload(1).find("PackagePostion"), std::string::npos);
    EXPECT_NE(net.payload(1).find("ActionId%3D3053%26sign"), std::string::npos);
    reply(ReplyBuilder(3053).result(1));  // no body at all: again
    ASSERT_EQ(net.written.size(), 3u);
    reply(bagReply(0));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(data.getGoodsids(), "1213,1605");

    main.notices.clear();
    net.written.clear();
    s().send_Action3053_enter([&] { ++done; });
    for (int k = 0; k < 4; ++k) reply(ReplyBuilder(3053));
    EXPECT_EQ(net.written.size(), 4u);
    EXPECT_EQ(main.notices, std::vector<std::string>{"网络错误！"});
    EXPECT_EQ(done, 1);
}

namespace {
// Records the reports of the tavern, the exchange and the item features.
class ItemReports final : public AnalyticsLink, public orl::Owner {
public:
    std::vector<std::string> calls;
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
    void nongchangshouhuo(int) override {}
    void nongchangqiangduo(int, const std::string&, int) override {}
    void shangzhenpartner(int) override {}
    void xiuxipartner(int) override {}
    void jiegupartner(const std::string&) override {}
    void buzhenpartner() override {}
    void qianghuapartner(int) override {}
    void topopartner(int) override {}
    void zhaomu(int way, int cost) override { add("zhaomu", std::to_string(way) + " " + std::to_string(cost)); }
    void zhaomuget(int way, const std::string& ids) override { add("zhaomuget", std::to_string(way) + " " + ids); }
    void duihuan(int id, int cost) override { add("duihuan", std::to_string(id) + " " + std::to_string(cost)); }
    void shopFresh() override { add("shopFresh", ""); }
    void OnPurchase(const std::string& item, int count, double price) override {
        add("OnPurchase", item + " " + std::to_string(count) + " " + std::to_string(static_cast<int>(price)));
    }
    void hechengbaoshi(const std::string& grade) override { add("hechengbaoshi", grade); }
    void tuandui(const std::string& option) override { add("tuandui", option); }
    void OnUse(const std::string& ids, const std::string& counts) override { add("OnUse", ids + " " + counts); }
    void packageopen() override { add("packageopen", ""); }

private:
    void add(const std::string& what, const std::string& args) {
        calls.push_back(what + (args.empty() ? "" : " ") + args);
    }
};

ReplyBuilder shopReply() {
    return ReplyBuilder(2017).i32(50).i32(880).text("1605").text("10").text("1").text("0").text("s1").i32(60);
}
}  // namespace

TEST_F(ItemsFixture, EachReplyReportsWhatItsOwnRequestDid) {
    ItemReports reports;
    GameConst::analyticsSend.set(reports);
    struct Case {
        std::function<void()> send;
        ReplyBuilder reply;
        std::vector<std::string> calls;
    };
    ReplyBuilder gear(2031);
    for (int k = 0; k < 31; ++k) gear.i32(k);
    ReplyBuilder upgraded = gear;
    upgraded.result(2032);
    const Case cases[] = {
        {[&] { s().send_Action2017([] {}); }, shopReply(), {}},
        {[&] { s().send_Action2017([] {}, 1); }, shopReply(), {"shopFresh"}},
        {[&] { s().send_Action2017([] {}, 1, "1605", 120, "s1"); }, shopReply(), {"OnPurchase 1605 1 120"}},
        {[&] { s().send_Action2017([] {}, 1, "1605", 120, "s1"); }, ReplyBuilder(2017).result(2017), {}},
        {[&] { s().send_Action2007_zhaomu([](const std::string&) {}, 0, 10, 900); },
         ReplyBuilder(2007).i32(1).i32(2).i32(0).i32(0).text("401,402,").i32(0).i32(3),
         {"zhaomu 4 900", "zhaomuget 4 401,402"}},
        {[&] { s().send_Action2007_zhaomu([](const std::string&) {}, 10, 0, 20); },
         ReplyBuilder(2007).result(2007),
         {}},
        {[&] { s().send_Action2008([] {}); },
         ReplyBuilder(2008).i32(1).i32(0).text(",").text("").text("").text("").text("").i32(1).i32(1),
         {}},
        {[&] { s().send_Action2008_duihuan([] {}, 404, 5, 2000); },
         ReplyBuilder(2008).i32(1).i32(0).text(",").text("").text("").text("").text("").i32(1).i32(1),
         {"duihuan 404 2000"}},
        {[&] { s().send_Action2008_duihuan([] {}, 404, 5, 2000); }, ReplyBuilder(2008).result(2006), {}},
        {[&] { s().send_Action2030_enter([] {}); }, ReplyBuilder(2030).i32(1).i32(1).i32(1).i32(1).i32(1).i32(1), {}},
        {[&] { s().send_Action2030_hecheng([] {}, "D"); },
         ReplyBuilder(2030).i32(1).i32(1).i32(1).i32(1).i32(1).i32(1).u8(0),
         {"hechengbaoshi D"}},
        {[&] { s().send_Action2031([] {}, "SB", true); }, gear, {"tuandui SB"}},
        {[&] { s().send_Action2031([] {}, "SB", true); }, upgraded, {}},
        {[&] { s().send_Action2031([] {}, "SB"); }, gear, {}},
        {[&] { s().send_Action3053_useAll([] {}, "1213,1605", "5,2"); }, bagReply(0), {"OnUse 1213,1605 5,2"}},
        {[&] { s().send_Action3053_use([] {}, 3, "1213", "0", "1"); }, bagReply(0), {"OnUse 1213 1"}},
        {[&] { s().send_Action3053_open([] {}); }, bagReply(0), {"packageopen"}},
        {[&] { s().send_Action3053_enter([] {}); }, bagReply(0), {}},
    };
    for (const Case& c : cases) {
        reports.calls.clear();
        c.send();
        reply(c.reply);
        EXPECT_EQ(reports.calls, c.calls) << net.payload(net.written.size() - 1);
    }
    GameConst::analyticsSend.reset();
}
