// The client's readers against the local server's replies: the seeded veteran
// logs in through the real facade over TCP, then every form that reads state,
// and every fight, goes out once. Each reply must be read to its last byte with
// no read error, its completion must run, and the model must hold what the
// server keeps.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>

#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "game/protocol/FakeSession.h"
#include "game/protocol/RealServerLink.h"
#include "platform/core/Loop.h"
#include "platform/core/Text.h"
#include "protocol/Network/TcpTransport.h"
#include "protocol/socket/GameSocket.h"
#include "server/core/GameServer.h"
#include "server/features/Seed.h"

using namespace orl::game;

namespace {
// Both ends need the same key: the world gets it from the fixture's constructor, and connect()
// sets it on the client's writer.
constexpr const char* kKey = "contract-key";
constexpr const char* kVeteranCredential = "veteran-device";
constexpr std::size_t kVeteranPartners = 45;  // 35 deployed and 10 resting
// 14,400,000 ms. The server's clock is moved by hand, so a test skips this time without waiting
// for it.
constexpr std::int64_t kTreeGrowsMs = 4 * 3600 * 1000;

// A test body starts after the passport, login and role replies, so data holds the role, while the
// roster, shop, mail and other lists are still to be asked for. The answered() signal fills
// unread, and exchange() checks it for the action it sent.
struct ServerContract : test::RealServerLink {
    // Bytes of each handled reply that its handler left unread, by action.
    std::map<int, std::size_t> unread;
    orl::Subscription watch;

    // ORL_CONTENT_DIR has to be a string literal, since it is joined to "/xml" at compile time.
    // The world gets this content directory because the veteran's state and the fights draw on it.
    ServerContract() : RealServerLink(kKey, orl::server::WorldConfig{"127.0.0.1", 0, ORL_CONTENT_DIR "/xml"}) {}

    void SetUp() override {
        // Seeding comes before connect(), which starts the server, and uses the same credential,
        // so the login finds the veteran instead of a new account.
        orl::server::seedWorld(world, kVeteranCredential);
        connect(kVeteranCredential);
        // A failed ASSERT inside connect() leaves only connect(). Without this check SetUp would
        // go on to send through a link that never came up.
        if (HasFatalFailure()) return;
        // Takes the distance from the reader's position to the end of the reply: of 40 bytes with
        // 36 read, 4 are noted. A later reply of the same action overwrites the number, so only
        // the latest one counts.
        watch = socket->answered().connect([this](int action) { unread[action] = reader.size() - reader.position(); });

        bool passport = false;
        socket->send_Action1002([&] { passport = true; });
        ASSERT_TRUE(until([&] { return passport; }));
        socket->send_Action1004();
        ASSERT_TRUE(until([&] { return main.afterLogins == 1; }));
        ASSERT_TRUE(data.isInites);  // a returning player
        bool role = false;
        socket->send_Action1008([&] { role = true; });
        ASSERT_TRUE(until([&] { return role; }));
        ASSERT_FALSE(socket->needResend());
    }
    void TearDown() override {
        // The subscription is dropped before the base class destroys the socket it came from, so
        // no signal can reach this fixture while it is being taken down.
        watch = {};
        RealServerLink::TearDown();
    }
    // Sends one request through send(done) and waits for its completion; the
    // reply must have been read whole, with nothing shown.
    void exchange(int action, const std::function<void(GameSocket::Done)>& send, const std::string& notice = "") {
        SCOPED_TRACE(action);
        // Forgets the result of an earlier exchange of the same action. Many forms share a number,
        // such as the guild query, notice and donation under 2103, and an old 0 would otherwise
        // pass for the new reply.
        unread.erase(action);
        main.notices.clear();
        bool done = false;
        send([&done] { done = true; });
        ASSERT_TRUE(until([&] { return done; })) << "no completion";
        EXPECT_FALSE(socket->needResend()) << "read error";
        // A missing entry means that the completion ran but no reply was announced under this
        // action number.
        ASSERT_TRUE(unread.count(action));
        EXPECT_EQ(unread[action], 0u) << "bytes left unread";
        // An empty notice means that none may be shown; otherwise exactly that one text must
        // appear, once.
        if (notice.empty())
            EXPECT_TRUE(main.notices.empty()) << main.notices.front();
        else
            EXPECT_EQ(main.notices, std::vector<std::string>{notice});
    }
    // The same for a completion that hears a text, which it returns.
    std::string exchangeText(int action, const std::function<void(GameSocket::DoneText)>& send) {
        // The text is stored before d() raises the flag that exchange() waits for, so it is
        // complete on return. If no completion comes, the result is an empty string.
        std::string heard;
        exchange(action, [&](GameSocket::Done d) {
            send([d, &heard](const std::string& t) {
                heard = t;
                d();
            });
        });
        return heard;
    }
    GameSocket& s() { return *socket; }
};
}  // namespace

TEST_F(ServerContract, TheRoleReplyCarriesTheVeteransState) {
    // SetUp sent this request without exchange(), so its byte count is checked here.
    EXPECT_EQ(unread[1008], 0u);
    EXPECT_EQ(data.getRoleName(), "老兵");
    EXPECT_EQ(data.loginSummary().UserMapID, 56);
    EXPECT_EQ(data.loginSummary().VipLv, 6);
    // The seeded gold and diamonds, with the income of the time away added to the gold.
    EXPECT_GE(data.getPlayerGold(), 5'000'000);
    // Diamonds must match exactly, unlike the gold, because the time away adds none.
    EXPECT_EQ(data.getPlayerZuanshi(), 50'000);
}

TEST_F(ServerContract, EveryStateFormIsReadWhole) {
    const std::int32_t gold = data.getPlayerGold();
    exchange(2120, [&](auto d) { s().send_Action2120(d); });
    // The server's clock stands still during the test, so the refresh must bring back the same
    // gold as the role reply.
    EXPECT_EQ(data.getPlayerGold(), gold);

    exchange(2000, [&](auto d) { s().send_Action2000(d); });
    ASSERT_EQ(data.partnerArr().size(), kVeteranPartners);
    EXPECT_EQ(data.battlePartners().size(), 35u);
    const std::string partner = data.partnerArr().front().UserRoleID;
    exchange(2004, [&](auto d) { s().send_Action2004(d, partner); });

    exchange(2007, [&](auto d) { s().send_Action2007(d); });
    exchange(2008, [&](auto d) { s().send_Action2008(d); });
    EXPECT_EQ(orl::text::split(data.getLanids(), ",").size(), 3u);

    exchange(2012, [&](auto d) { s().send_Action2012_enter(d); });
    EXPECT_FALSE(data.getCompetitionname(7).empty());
    exchange(2013, [&](auto d) { s().send_Action2013_enter(d); });
    EXPECT_NE(data.getHeilongRoleid(), 0);
    exchange(2015, [&](auto d) { s().send_Action2015_enter(d); });
    EXPECT_GE(data.getnowcell(), 1);
    exchange(3003, [&](auto d) { s().send_Action3003_enter(d); });
    // The getter can return null, so this has to stop the test before the row is used. The last
    // field of the row is the id that a ladder fight takes as its rival.
    ASSERT_NE(data.getTiantiArr(1), nullptr);
    EXPECT_FALSE(data.getTiantiArr(1)->back().empty());

    exchange(2011, [&](auto d) { s().send_Action2011_enter(d); });
    ASSERT_GT(data.getQiangduoTotal(), 0);
    // The farm list has to be loaded first, as it supplies the player id that the visit below asks
    // for.
    const std::string neighbour = data.getTreeId(0);
    exchange(3002, [&](auto d) { s().send_Action3002_enter(d, neighbour); });
    // One entry per plot, parted by commas, so six plots give six entries.
    EXPECT_EQ(orl::text::split(data.getZhongzhitypes(), ",").size(), 6u);

    for (const char* board : {"ZL", "MP", "JJ", "TT", "XL", "HL"}) {
        SCOPED_TRACE(board);
        exchange(2018, [&](auto d) { s().send_Action2018(d, board); });
    }
    EXPECT_FALSE(data.getTiantiPaihangArr().empty());
    exchange(2020, [&](auto d) { s().send_Action2020(d); });
    exchange(3051, [&](auto d) { s().send_Action3051(d, 0); });

    exchange(2017, [&](auto d) { s().send_Action2017(d); });
    EXPECT_FALSE(data.goodsids().empty());
    exchange(2030, [&](auto d) { s().send_Action2030_enter(d); });
    exchange(2031, [&](auto d) { s().send_Action2031(d, "ZL"); });
    exchange(3053, [&](auto d) { s().send_Action3053_enter(d); });

    exchange(2101, [&](auto d) { s().send_Action2101(d); });
    EXPECT_FALSE(data.getLibiaoArr().empty());
    exchange(2103, [&](auto d) { s().send_Action2103(d); });
    // The veteran is seeded without a guild; the tests that need one create it themselves.
    EXPECT_FALSE(data.haveGonghui());

    exchange(2016, [&](auto d) { s().send_Action2016_enter(d); });
    exchange(2998, [&](auto d) { s().send_Action2998(d); });
    exchange(9005, [&](auto d) { s().send_Action9005(d); });
    ASSERT_FALSE(data.youxianarr().empty());
    const int mail = data.youxianarr().front().ID;
    exchange(9005, [&](auto d) { s().send_Action9005_open(d, mail); });
    EXPECT_FALSE(data.nowyouxiangContent().empty());
    exchange(9102, [&](auto d) { s().send_Action9102(d); });

    const int map = data.loginSummary().UserMapID;
    exchange(1010, [&](auto d) { s().send_Action1010(map, d); });
    // These two completions hear a text. Only the reading matters here, so the text is dropped and
    // d() is called.
    exchange(2019, [&](auto d) { s().send_Action2019([d](const std::string&) { d(); }); });
    exchange(9997, [&](auto d) { s().send_Action9997_search([d](const std::string&) { d(); }); });
}

TEST_F(ServerContract, EveryFightIsReadWholeAndHandedToThePlayback) {
    // Holds what the playback needs after any fight: both line-ups, a positive strength for each
    // side and a first turn.
    const auto fought = [&] {
        EXPECT_FALSE(data.getMyNowbattleids().empty());
        EXPECT_FALSE(data.getEnNowbattleids().empty());
        EXPECT_GT(data.getMyZhanli(), 0);
        EXPECT_GT(data.getEnZhanli(), 0);
        EXPECT_NE(data.getNowTurnData(0), nullptr);
    };
    exchange(2012, [&](auto d) { s().send_Action2012_enter(d); });
    // The fight request hands back a value from the opponent list, so the list has to be entered
    // first.
    const int foe = data.getCompetitionfight(0);
    exchange(2012, [&](auto d) { s().send_Action2012_battle(d, 0, foe); });
    fought();

    exchange(2013, [&](auto d) { s().send_Action2013_battle(d); });
    fought();
    // The guard stands alone, so the enemy line-up is a single id with no comma: a guard 301 gives
    // the text "301".
    EXPECT_EQ(data.getEnNowbattleids(), std::to_string(data.getHeilongRoleid()));

    exchange(2015, [&](auto d) { s().send_Action2015_enter(d); });
    const int floor = data.getnowcell();
    exchange(2015, [&](auto d) { s().send_Action2015_battle(d, floor); });
    fought();

    exchange(3003, [&](auto d) { s().send_Action3003_enter(d); });
    // Copied out of the row, so the id does not depend on the ladder data staying as it is while
    // the fight's reply is read.
    const std::string rival = data.getTiantiArr(1)->back();
    exchange(3003, [&](auto d) { s().send_Action3003_battle(d, rival, 0); });
    fought();

    // A story entry of the current map: a scene or a fight, both complete with true.
    const std::string open = data.getJuqingFinish();
    ASSERT_FALSE(open.empty());
    // Entries are parted by '#', and the first one is the number to play: "12#13" would give 12.
    const int task = orl::text::toInt(orl::text::split(open, "#").front());
    bool played = false;
    exchange(3001, [&](auto d) {
        s().send_Action3001(task, [d, &played](bool ok) {
            played = ok;
            d();
        });
    });
    EXPECT_TRUE(played);
}

TEST_F(ServerContract, EveryChangeIsReadWholeAndStays) {
    // Sign-in, then the state query finds it counted.
    exchange(2016, [&](auto d) { s().send_Action2016_qiandao(d); });
    exchange(2016, [&](auto d) { s().send_Action2016_enter(d); });
    EXPECT_TRUE(data.isQiandao());

    // The welcome mail's goods, claimed once.
    exchange(9005, [&](auto d) { s().send_Action9005(d); });
    int withGoods = 0;
    // Keeps the last mail that has goods. Zero stands for none found, which the assertion below
    // turns into a failure.
    for (const YouxiangData& m : data.youxianarr())
        if (m.ItemP != 0) withGoods = m.ID;
    ASSERT_NE(withGoods, 0);
    const std::string goods = exchangeText(9005, [&](auto d) { s().send_Action9005_get(d, withGoods); });
    // Two lists parted by '#' and matched by position: 1605 goes with 100, 1606 with 50000 and
    // 1608 with 5.
    EXPECT_EQ(goods, "1605,1606,1608#100,50000,5");
    exchange(9005, [&](auto d) { s().send_Action9005(d); });
    // The claimed mail may be gone or may stay without goods; both count as claimed, while one
    // that still offers them fails.
    for (const YouxiangData& m : data.youxianarr()) EXPECT_TRUE(m.ID != withGoods || m.ItemP == 0);

    // A draw for gold adds a partner to the roster.
    exchange(2007, [&](auto d) { s().send_Action2007(d); });
    const std::string drawn = exchangeText(2007, [&](auto d) { s().send_Action2007_zhaomu(d, 1, 0, 0); });
    EXPECT_EQ(orl::text::split(drawn, "#").size(), 4u);
    // The roster is asked for again so that the count of 46 comes from the server, not from what
    // the client adds on its own.
    exchange(2000, [&](auto d) { s().send_Action2000(d); });
    EXPECT_EQ(data.partnerArr().size(), kVeteranPartners + 1);

    // The VIP box of the day, the bag's five more cells, a grade-2 gem.
    exchange(9102, [&](auto d) { s().send_Action9102_lingqu(d, 1, "6"); });
    EXPECT_FALSE(data.getVipGoods().empty());
    exchange(3053, [&](auto d) { s().send_Action3053_enter(d); });
    const std::int32_t cells = data.getNowopens();
    exchange(3053, [&](auto d) { s().send_Action3053_open(d); });
    EXPECT_EQ(data.getNowopens(), cells + 5);
    exchange(2030, [&](auto d) { s().send_Action2030_enter(d); });
    // Read before the craft, since its reply updates the same fields. Five gems become one of the
    // next grade: 12 and 3 would turn into 7 and 4.
    const std::int32_t gems = data.getGam1(), higher = data.getGam2();
    exchange(2030, [&](auto d) { s().send_Action2030_hecheng(d, "B"); });
    EXPECT_TRUE(data.lastCraftMade());
    EXPECT_EQ(data.getGam1(), gems - 5);
    EXPECT_EQ(data.getGam2(), higher + 1);

    // The mode refreshes that the veteran's VIP level allows.
    exchange(2012, [&](auto d) { s().send_Action2012_enter(d, true); });
    exchange(2013, [&](auto d) { s().send_Action2013_fresh(d); });
    exchange(2015, [&](auto d) { s().send_Action2015_fresh(d); });
    exchange(3003, [&](auto d) { s().send_Action3003_buy(d); });
    exchange(3051, [&](auto d) { s().send_Action3051(d, 1); });

    // A guild of the veteran's own: its members, beasts, events and notice.
    exchange(2101, [&](auto d) { s().send_Action2101_create(d, "远征军"); });
    exchange(2103, [&](auto d) { s().send_Action2103(d); });
    ASSERT_TRUE(data.haveGonghui());
    EXPECT_EQ(data.getMygonghuiArr().GuildName, "远征军");
    exchange(2102, [&](auto d) { s().send_Action2102(d); });
    // The founder is the only member of a new guild.
    ASSERT_EQ(data.getGonghuiChenyuanArr().size(), 1u);
    EXPECT_EQ(data.getGonghuiChenyuanArr().front().nickname, "老兵");
    exchange(2103, [&](auto d) { s().send_Action2103_gonggao(d, "每日捐献"); });
    EXPECT_EQ(data.getMygonghuiArr().Notice, "每日捐献");
    exchange(2104, [&](auto d) { s().send_Action2104(d); });
    EXPECT_FALSE(data.getShenshouArr().empty());
    exchange(2106, [&](auto d) { s().send_Action2106_viewAll(d); });
    EXPECT_EQ(data.getAllEventArr().size(), 3u);

    // Chat: a line sent comes back to its sender.
    std::vector<std::string> heard;
    main.panel = 0;
    s().addLiaotian([&](std::vector<TalkingInfoData>& lines) {
        for (const auto& l : lines) heard.push_back(l.Content);
    });
    // The line goes out as action 9001 but comes back in a 9003 reply. exchange() waits for a
    // completion of the action it sent, so this waits for the listener instead and checks the read
    // state by hand.
    s().send_Action9001(1, "有人吗");
    ASSERT_TRUE(until([&] { return std::find(heard.begin(), heard.end(), "有人吗") != heard.end(); }));
    EXPECT_FALSE(s().needResend());
    EXPECT_EQ(unread[9003], 0u);
}

TEST_F(ServerContract, ThePartnerChangesAreReadWholeAndStay) {
    exchange(2000, [&](auto d) { s().send_Action2000(d); });
    // These are copies. The roster is loaded again several times below, and first, taken from
    // deployed, must stay valid through that.
    std::vector<SocketPartner> deployed, resting;
    for (const SocketPartner& p : data.partnerArr()) (p.IsBattle ? deployed : resting).push_back(p);
    ASSERT_EQ(deployed.size(), 35u);
    ASSERT_EQ(resting.size(), 10u);

    // Rest one and deploy it again; then save the team in the reverse order.
    const SocketPartner& first = deployed.front();
    exchange(2001, [&](auto d) { s().send_Action2001(d, first.UserRoleID, false, first.RolID); });
    exchange(2001, [&](auto d) { s().send_Action2001(d, first.UserRoleID, true, first.RolID); });
    std::vector<std::string> ids, positions;
    for (auto it = deployed.rbegin(); it != deployed.rend(); ++it) {
        ids.push_back(it->UserRoleID);
        // The size is taken before the push, so the positions run 1, 2, up to 35, while the ids
        // run from the last deployed partner to the first. The last one therefore lands on
        // position 1, which the reloaded roster has to show.
        positions.push_back(std::to_string(positions.size() + 1));
    }
    exchange(2003, [&](auto d) { s().send_Action2003(d, orl::text::join(ids, ","), orl::text::join(positions, ",")); });
    exchange(2000, [&](auto d) { s().send_Action2000(d); });
    for (const SocketPartner& p : data.partnerArr())
        if (p.UserRoleID == deployed.back().UserRoleID) {
            EXPECT_EQ(p.ReplacePostion, 1);
        }

    // An experience item on the first partner, then its growth information.
    exchange(2000, [&](auto d) { s().send_Action2000_useGoods(d, first.UserRoleID, 1210); });
    exchange(2004, [&](auto d) { s().send_Action2004(d, first.UserRoleID); });
    EXPECT_FALSE(data.getGoodsNumString().empty());

    // Strengthening with the veteran's own materials; an inheritance between equals is refused.
    exchange(2005, [&](auto d) { s().send_Action2005(d, "Equipment", first.UserRoleID, first.RolID, 0); });
    // Starts as true so that only a completion that hears the refusal can make it false.
    bool inherited = true;
    // A refusal is still a whole reply with a completion, so it goes through exchange() with its
    // notice as the expected text.
    exchange(
        2023,
        [&](auto d) {
            s().send_Action2023(
                [d, &inherited](bool ok) {
                    inherited = ok;
                    d();
                },
                resting[0].UserRoleID, resting[1].UserRoleID);
        },
        "转生失败，传承者不能弱于继承者");
    EXPECT_FALSE(inherited);

    // Dismissing a resting partner pays hero stones and takes it off the roster.
    const std::string stones = exchangeText(2002, [&](auto d) {
        // The refused inheritance has left this partner on the roster, so it can still be
        // dismissed. The roster then falls from 45 to 44.
        s().send_Action2002(d, resting.front().UserRoleID, std::to_string(resting.front().RolID));
    });
    ASSERT_EQ(orl::text::split(stones, ",").size(), 2u);
    EXPECT_GT(orl::text::toInt(orl::text::split(stones, ",").front()), 0);
    exchange(2000, [&](auto d) { s().send_Action2000(d); });
    EXPECT_EQ(data.partnerArr().size(), kVeteranPartners - 1);
}

TEST_F(ServerContract, TheShopWorkshopFarmAndExchangeChangesAreReadWhole) {
    exchange(2017, [&](auto d) { s().send_Action2017(d); });
    // Goods, prices and signs are parallel lists, so the first entry of each describes the same
    // offer, and the purchase sends all three back together.
    const auto goods = orl::text::split(data.goodsids(), ",");
    const auto prices = orl::text::split(data.goodsNeed(), ",");
    const auto signs = orl::text::split(data.goodsSign(), ",");
    ASSERT_FALSE(goods.empty());
    exchange(2017, [&](auto d) {
        s().send_Action2017(d, 0, goods.front(), orl::text::toInt(prices.front()), signs.front());
    });
    EXPECT_EQ(orl::text::split(data.goodsBuy(), ",").front(), "0");
    exchange(2017, [&](auto d) { s().send_Action2017(d, 1); });

    exchange(2031, [&](auto d) { s().send_Action2031(d, "ZL"); });
    // Copied first, as the upgrade's reply changes the level in the model.
    const std::int32_t level = data.ZLLV();
    // A successful upgrade also shows a notice, which has to be named here because exchange()
    // otherwise fails on any notice.
    exchange(
        2031, [&](auto d) { s().send_Action2031(d, "ZL", true); }, "升级成功");
    EXPECT_EQ(data.ZLLV(), level + 1);

    exchange(2011, [&](auto d) { s().send_Action2011_enter(d); });
    exchange(2011, [&](auto d) { s().send_Action2011_addTree(d, 1, 2); });
    // The first entry is plot 1, which now holds tree type 2; an empty plot reads "0".
    EXPECT_EQ(orl::text::split(data.getZhongzhitypes(), ",").front(), "2");
    // Four hours on, the wood tree is harvested and its plot is empty again.
    serverClock.advance(kTreeGrowsMs);
    exchange(2011, [&](auto d) { s().send_Action2011_get(d, 1, 2); });
    EXPECT_EQ(orl::text::split(data.getZhongzhitypes(), ",").front(), "0");

    exchange(2008, [&](auto d) { s().send_Action2008(d); });
    // The offer id comes from the list just loaded, and the same first position is checked after
    // the exchange.
    const int offer = orl::text::toInt(orl::text::split(data.getLanids(), ",").front());
    exchange(2008, [&](auto d) { s().send_Action2008_duihuan(d, offer, 1, 500); });
    EXPECT_EQ(orl::text::split(data.getLantypes(), ",").front(), "1");

    exchange(2015, [&](auto d) { s().send_Action2015_enter(d); });
    const int best = data.getmaxcell();
    exchange(2015, [&](auto d) { s().send_Action2015_yijian(d, best); });

    // All eight numbers are zero, so this tests the request and the reading of its reply without
    // asking for a deduction.
    exchange(10000, [&](auto d) { s().kouChugoods(0, 0, 0, 0, 0, 0, 0, 0, d); });
}

TEST_F(ServerContract, TheGuildChangesAreReadWhole) {
    exchange(2101, [&](auto d) { s().send_Action2101_create(d, "龙骑士"); });
    exchange(2103, [&](auto d) { s().send_Action2103(d); });
    const std::int32_t wood = data.getMygonghuiArr().wood;
    exchange(2103, [&](auto d) { s().send_Action2103_juanXian(d, "1"); });
    // The donation's own reply must bring the lower wood, as the guild is not queried again in
    // between.
    EXPECT_LT(data.getMygonghuiArr().wood, wood);
    EXPECT_NE(data.getMygonghuiArr().Useroffer, 1);  // today's donation is made
    exchange(2000, [&](auto d) { s().send_Action2000(d); });
    const SocketPartner* guard = nullptr;
    for (const SocketPartner& p : data.partnerArr())
        if (p.IsBattle) guard = &p;
    ASSERT_NE(guard, nullptr);
    // guard points into the model's roster, so the template id is copied before the request; the
    // comparison after the reply then needs nothing from the roster.
    const int guardTemplate = guard->RolID;
    exchange(2103, [&](auto d) { s().send_Action2103_changeRole(d, guard->UserRoleID); });
    // The guild keeps the partner's template id, not the UserRoleID that the request names.
    EXPECT_EQ(data.getMygonghuiArr().UserRole, guardTemplate);
    exchange(2104, [&](auto d) { s().send_Action2104_changAnimal(d, 2); });
    // The choice is made before the upgrade below, whose call names no beast.
    EXPECT_EQ(data.chooseAnimal(), 2);
    exchange(2104, [&](auto d) { s().send_Action2104_up(d); });
    exchange(2106, [&](auto d) { s().send_Action2106(d); });
}
