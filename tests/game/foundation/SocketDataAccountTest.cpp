/*
 * Checks the account half of the player model: currencies, the login summary, flags and the map
 * income. Summaries built by the shared helper go in through getRoleDateBack, and the getters show
 * which fields were applied. Income is driven by the virtual clock and needs two things, a summary
 * to start the timer and setmapgold to set the rate.
 */
#include "ModelFixture.h"

using namespace orl::game;
using namespace orl::game::testing;

namespace {
// Only the 2120 request is counted; the rest are empty because the interface requires them.
struct Link : orl::Owner, SocketLink {
    int refreshes = 0;
    void send_Action1008(std::function<void()>) override {}
    void send_Action2120(std::function<void()>) override { ++refreshes; }
    void addLiaotian(std::function<void(std::vector<TalkingInfoData>&)>) override {}
    bool needResend() const override { return false; }
};
}  // namespace

using AccountTest = ModelFixture;

TEST_F(AccountTest, CurrencyRules) {
    model.setPlayerGold(30);
    // A gold cost above the balance is refused whole: 30 - 50 leaves 30, while spending exactly 30
    // leaves 0.
    model.addPlayerGold(-50);
    EXPECT_EQ(model.getPlayerGold(), 30);
    model.addPlayerGold(-30);
    EXPECT_EQ(model.getPlayerGold(), 0);
    model.setPlayerZuanshi(30);
    // Diamonds have no such check, so 30 - 50 gives -20.
    model.addPlayerZuanhi(-50);
    EXPECT_EQ(model.getPlayerZuanshi(), -20);
    // Counters saturate at the 32-bit bounds instead of wrapping.
    model.setPlayerGold(INT32_MAX - 5);
    model.addPlayerGold(100);
    EXPECT_EQ(model.getPlayerGold(), INT32_MAX);
    model.setPlayerZuanshi(INT32_MIN + 1);
    model.addPlayerZuanhi(-10);
    EXPECT_EQ(model.getPlayerZuanshi(), INT32_MIN);
    // The result tells whether the id is a currency: 1610 and 1628 each raise their own counter,
    // and 1210 is turned down.
    EXPECT_TRUE(model.addCurrencyGoods(1610, 7));
    EXPECT_EQ(model.getPlayerGam3(), 7);
    EXPECT_TRUE(model.addCurrencyGoods(1628, 2));
    EXPECT_EQ(model.getPlayerLuoyangchan(), 2);
    EXPECT_FALSE(model.addCurrencyGoods(1210, 1));
}

TEST_F(AccountTest, LoginSummaryAppliesItsCounters) {
    model.setPlayerGold(500);
    model.getRoleDateBack(summary(-1, -3, 900, 4, 0));
    EXPECT_EQ(model.getPlayerGold(), 500);  // a negative gold field is not applied
    // Unlike gold, a negative diamond count from the server is taken as it is.
    EXPECT_EQ(model.getPlayerZuanshi(), -3);
    EXPECT_EQ(model.getzhanli(), 900);
    EXPECT_EQ(model.nowMap, 4);
    model.getRoleDateBack(summary(10, 0, 100, 4, 0));
    EXPECT_EQ(model.getzhanli(), 100);  // lower power is applied too
    model.setNowMap(7);
    EXPECT_EQ(model.getNowMap(), 7);
    // setNowMap changes what getNowMap returns but not the nowMap field, which still holds the map
    // from the summary.
    EXPECT_EQ(model.nowMap, 4);
    model.nextMaxMap();
    EXPECT_EQ(model.getMaxMap(), 5);
}

TEST_F(AccountTest, FreeTextStaysApartFromTheCounters) {
    LoginSummary s = summary(700, 12, 50, 3, 0);
    // The name holds characters that also serve as separators, so any splitting of it would shift
    // the counters.
    s.userName = "a,b#c=d";
    s.RoleId = "401#406";
    model.getRoleDateBack(s);
    EXPECT_EQ(model.getRoleName(), "a,b#c=d");
    EXPECT_EQ(model.getPlayerGold(), 700);
    EXPECT_EQ(model.getNowMap(), 3);
    // The reply joins ids with "#", and the model hands them out joined with ",".
    EXPECT_EQ(model.getNowbattleids(), "401,406");
    EXPECT_EQ(model.getPartenerbattlenum(), 2);
}

TEST_F(AccountTest, FlagsAndPatches) {
    model.getRoleDateBack(summary(0, 0, 0, 1, 0));
    EXPECT_EQ(model.getNowbattleids(), "");
    // With no ids at all the count is still 1, not 0.
    EXPECT_EQ(model.getPartenerbattlenum(), 1);
    model.setViplv(0);
    // The setter ignores a negative level; only a summary can bring one in.
    model.setViplv(-3);
    EXPECT_EQ(model.getViplv(), 0);
    model.setViplv(5);
    EXPECT_EQ(model.getViplv(), 5);
    model.setShouchongOver();
    model.setShouchongLingquOver();
    // The two calls together take the state to 2.
    EXPECT_EQ(model.getShouchongOver(), 2);
    EXPECT_FALSE(model.getQiandao());
    model.setQiandao();
    EXPECT_TRUE(model.getQiandao());
}

TEST_F(AccountTest, NegativeVipLevelAsksForARefreshEachTime) {
    Link link;
    GameConst::socket.set(link);
    LoginSummary s = summary(0, 0, 0, 1, 0);
    s.VipLv = -2;
    model.getRoleDateBack(s);
    // Reading the level sends the request, so two reads make two refreshes, and the negative value
    // is still returned.
    EXPECT_EQ(model.getViplv(), -2);
    EXPECT_EQ(model.getViplv(), -2);
    EXPECT_EQ(link.refreshes, 2);
    // link is a local that dies before the fixture, so the registry must drop it here.
    GameConst::socket.reset();
}

TEST_F(AccountTest, IncomeTicksEverySecondOnceStarted) {
    model.setmapgold(25);
    advance(3000);
    EXPECT_EQ(model.getPlayerGold(), 0);  // no summary yet: the timer waits
    model.getRoleDateBack(summary(100, 0, 0, 2, 25));
    EXPECT_TRUE(model.incomeRunning());
    advance(3000);
    // Three ticks of 25 on top of the summary's 100 gold give 175.
    EXPECT_EQ(model.getPlayerGold(), 175);
}

TEST_F(AccountTest, IncomeFollowsTheMapOfEachSummaryOnceSet) {
    model.getRoleDateBack(summary(0, 0, 0, 2, 25));
    advance(2000);
    EXPECT_EQ(model.getPlayerGold(), 0);  // the rate stays 0 until a top bar sets it
    model.setmapgold(25);
    advance(1000);
    EXPECT_EQ(model.getPlayerGold(), 25);
    model.getRoleDateBack(summary(0, 0, 0, 3, 40));  // map changed
    advance(2000);
    // The new summary sets gold back to 0 and raises the rate to 40, so two ticks give 80.
    EXPECT_EQ(model.getPlayerGold(), 80);
}

TEST_F(AccountTest, IncomeSaturates) {
    // Only 10 below the limit, so the first tick of 1000 already passes it and the second must not
    // wrap.
    model.getRoleDateBack(summary(INT32_MAX - 10, 0, 0, 2, 0));
    model.setmapgold(1000);
    advance(2000);
    EXPECT_EQ(model.getPlayerGold(), INT32_MAX);
}
