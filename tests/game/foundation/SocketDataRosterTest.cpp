/*
 * Checks the model's roster, recruiting, exchange and battle results, mostly by feeding it replies
 * and comparing the joined strings its getters return. Roster replies are sorted into a deployed
 * part, ordered by position, and a resting part, and the tier lists and sorted lists draw on both.
 * Later replies and local changes patch that state, so many tests depend on the order of their
 * calls. Battle records also need the skill and role tables, which their own fixture puts into the
 * registry.
 */
#include <set>

#include "ModelFixture.h"
#include "foundation/date/DeployCapTable.h"
#include "platform/core/Text.h"
#include "platform/io/Xml.h"

using namespace orl::game;
using namespace orl::game::testing;

namespace {
// templ decides the tier list a partner appears in, and position counts only for a deployed one.
SocketPartner partner(const std::string& id, int templ, bool deployed, int position, int power = 0, int breach = 0) {
    SocketPartner p;
    p.UserRoleID = id;
    p.RolID = templ;
    p.IsBattle = deployed;
    p.ReplacePostion = position;
    p.RoleZl = power;
    p.Breach = breach;
    return p;
}
}  // namespace

using RosterTest = ModelFixture;

TEST_F(RosterTest, FormationOrderThenRestingAndTierLists) {
    model.partnerArr({partner("A", 101, true, 3), partner("B", 102, true, 1), partner("C", 103, true, 2),
                      partner("D", 104, false, 0), partner("E", 105, false, 0)});
    // Positions 1, 2 and 3 belong to B, C and A, so the order of the reply does not matter.
    EXPECT_EQ(model.getBattlePartneridString(), "B,C,A");
    EXPECT_EQ(model.getTotalPartners(kDeployedFirst), "B,C,A,D,E");
    EXPECT_EQ(model.getTotalPartners(kRestingFirst), "D,E,B,C,A");
    EXPECT_EQ(model.getBaiPartners(kDeployedFirst), "B,C,A,D,E");
    // For a tier list, resting first is the exact reverse of deployed first; the total list
    // instead swaps its two parts and keeps the order inside each.
    EXPECT_EQ(model.getBaiPartners(kRestingFirst), "E,D,A,C,B");
    // An unknown mode gives an empty list.
    EXPECT_EQ(model.getTotalPartners(7), "");
    EXPECT_EQ(model.getLvPartners(kDeployedFirst), "");
}

TEST_F(RosterTest, BrokenPositionsLeaveAPartnerOutOfEveryList) {
    // Two at position 1: only the first is placed, and the other is in no list.
    model.partnerArr({partner("A", 201, true, 1), partner("B", 202, true, 1), partner("C", 301, false, 0),
                      partner("D", 401, true, 0), partner("E", 402, true, 99)});
    // D at position 0 and E at 99 are deployed without a usable place, so they drop out just as B
    // does.
    EXPECT_EQ(model.getBattlePartneridString(), "A");
    EXPECT_EQ(model.allids(), "A,C");
    EXPECT_EQ(model.getLvPartners(kDeployedFirst), "A");
    EXPECT_EQ(model.getZiPartners(kDeployedFirst), "");
    model.partnerArr({});
    // An empty reply clears the previous roster.
    EXPECT_EQ(model.allids(), "");
    EXPECT_EQ(model.getTotalPartners(kByPower), "");
}

TEST_F(RosterTest, SortsAreStableAndLargestFirst) {
    model.partnerArr({partner("R1", 301, false, 0, 500, 1), partner("D1", 302, true, 1, 500, 3),
                      partner("R2", 303, false, 0, 900, 3), partner("D2", 501, true, 2, 100, 0)});
    // Ties keep the deployed-first order, so D1 comes before R1 at 500 although R1 came first in
    // the reply.
    EXPECT_EQ(model.getTotalPartners(kByPower), "R2,D1,R1,D2");  // equal power: the deployed one first
    // D1 and R2 both have breach 3, and the deployed D1 leads despite its lower power.
    EXPECT_EQ(model.getTotalPartners(kByBreach), "D1,R2,R1,D2");
    EXPECT_EQ(model.getLanPartners(kByPower), "R2,D1,R1");
    EXPECT_EQ(model.getJinPartners(kByBreach), "D2");
}

TEST_F(RosterTest, TogglingTakesTheLowestFreePosition) {
    model.partnerArr({partner("A", 101, true, 1), partner("B", 102, true, 3), partner("C", 103, false, 0),
                      partner("D", 104, false, 0)});
    model.setPatenerisBattle("C");
    // Positions 1 and 3 are taken, so C fills the gap at 2 and D then gets 4.
    EXPECT_EQ(model.getPatenerplace("C"), 2);
    model.setPatenerisBattle("D");
    EXPECT_EQ(model.getPatenerplace("D"), 4);
    EXPECT_EQ(model.getBattlePartneridString(), "A,C,B,D");
    model.setPatenerisBattle("A");
    EXPECT_FALSE(model.getPatenerisBattle("A"));
    // Leaving the formation sets the place to 0, and the others keep their positions, so 1 is free
    // again.
    EXPECT_EQ(model.getPatenerplace("A"), 0);
    EXPECT_EQ(model.getBattlePartneridString(), "C,B,D");
    model.setPatenerisBattle("nobody");
    // The unknown id changed nothing, and A now stands at the end of the resting part.
    EXPECT_EQ(model.allids(), "C,B,D,A");
}

TEST_F(RosterTest, LocalPatchesAndUnknownIds) {
    model.getRoleDateBack(summary(0, 0, 1000, 1, 0));
    // Id 12 is also the start of 123, which shows whether ids are compared whole when partners are
    // removed.
    model.partnerArr({partner("12", 101, false, 0, 500), partner("45", 102, false, 0), partner("123", 103, true, 1)});
    model.shangzhenPartner("12");
    // The partner's own power of 500 is added to 1000, and taking the partner out subtracts it
    // again.
    EXPECT_EQ(model.getzhanli(), 1500);  // at once, before any reply
    model.xiazhenPartner("12");
    EXPECT_EQ(model.getzhanli(), 1000);
    model.addPatenerLv("45", 3);
    model.addPatenerLv("45", -1);
    EXPECT_EQ(model.getPartnerLv("45"), 2);
    model.updatePartner("123", 777, 2, 9);
    EXPECT_EQ(model.getPartnerZhanli("123"), 777);
    EXPECT_EQ(model.getPartnerTupoLv("123"), 2);
    EXPECT_EQ(model.getPartnerMinQianghuaLv("123"), 9);
    // The trailing comma must do no harm, and 123 must stay although it begins with 12.
    model.jieguPartner("12,45,");
    EXPECT_EQ(model.allids(), "123");
    // Two similar questions answer differently for an unknown id: this one says true, the next
    // says false.
    EXPECT_TRUE(model.getPartnerIsShangzhen("gone"));
    EXPECT_FALSE(model.getPatenerisBattle("gone"));
    EXPECT_EQ(model.getPartnerBasic("gone"), 0);
    // Replaces only the formation text. The ids are not checked against the roster, and the roster
    // itself stays as it was.
    model.updateChuzhan("x,y");
    EXPECT_EQ(model.getBattlePartneridString(), "x,y");
    EXPECT_EQ(model.allids(), "123");
}

TEST_F(RosterTest, ExperiencePastThirtyTwoBitsIsWhole) {
    SocketPartner p = partner("9", 101, false, 0);
    // The reply carries experience as a double, which holds whole numbers exactly up to 2^53.
    // 5,000,000,000 is past the 32-bit limit of 2,147,483,647, so the model has to keep a wider
    // integer.
    p.CurrExp = 5'000'000'000.0;
    p.MaxExp = 9'000'000'000.0;
    model.partnerArr({p});
    EXPECT_EQ(model.getPartnerExp("9"), 5'000'000'000);
    EXPECT_EQ(model.getLvupExp("9"), 9'000'000'000);
}

TEST_F(RosterTest, SummariesNeverLowerPowerAndLeaveDiamonds) {
    model.getRoleDateBack(summary(300, 40, 1000, 1, 0));
    RosterSummary s;
    s.maxDeployed = 7;
    s.power = 900;
    // Negative gold is not applied, so the 300 from the login stays.
    s.gold = -1;
    s.diamonds = 5;
    s.expItemCounts = "1,2,3,4,5,6,7,8";
    s.XGZ = 11, s.HJZ = 12, s.SBZ = 13, s.BTZ = 14;
    model.partnerstring(s);
    // The lower power of 900 is ignored here, whereas a login summary would lower it.
    EXPECT_EQ(model.getzhanli(), 1000);
    EXPECT_EQ(model.getPlayerGold(), 300);
    EXPECT_EQ(model.getPlayerZuanshi(), 40);
    EXPECT_EQ(model.getMaxpartner(), 7);
    EXPECT_EQ(model.exoGoodsString(), "1,2,3,4,5,6,7,8");
    EXPECT_EQ((std::vector<int>{model.getXiangong(), model.getFangyu(), model.getMiss(), model.getBati()}),
              (std::vector<int>{11, 12, 13, 14}));
    s.power = 1200;
    s.gold = 0;
    model.partnerstring(s);
    EXPECT_EQ(model.getzhanli(), 1200);
    // Zero gold is a real value and is applied; only a negative one is skipped.
    EXPECT_EQ(model.getPlayerGold(), 0);
    DeployToggleSummary t;
    t.maxDeployed = 10;
    t.power = 1100;
    model.updatePartnerString(t);
    EXPECT_EQ(model.getzhanli(), 1200);
    // The new cap is taken even though the same reply's lower power is not.
    EXPECT_EQ(model.getMaxpartner(), 10);
}

TEST_F(RosterTest, DeployCapByHighestMap) {
    // The pairs sit on both edges of each step: map 3 still allows 2 and map 4 allows 4. Maps from
    // 56 on stay at 35.
    const std::pair<int, int> cases[] = {
        {0, 1},   {1, 1},   {2, 2},   {3, 2},   {4, 4},   {7, 4},   {8, 7},   {12, 7},  {13, 10}, {17, 10}, {18, 13},
        {21, 13}, {22, 15}, {26, 15}, {27, 18}, {30, 18}, {31, 20}, {33, 20}, {34, 23}, {36, 23}, {37, 25}, {40, 25},
        {41, 28}, {44, 28}, {45, 30}, {47, 30}, {48, 32}, {51, 32}, {52, 34}, {55, 34}, {56, 35}, {126, 35}};
    for (const auto& [map, cap] : cases) EXPECT_EQ(DeployCapTable::capAt(map), cap) << map;
}

TEST_F(RosterTest, DerivedCapIsStoredOnce) {
    model.getRoleDateBack(summary(0, 0, 0, 13, 0));
    // The first read derives 10 from map 13 and keeps it.
    EXPECT_EQ(model.getMaxpartner(), 10);
    model.nextMaxMap();
    for (int i = 0; i < 10; ++i) model.nextMaxMap();
    // The highest map is now 13 + 11 = 24, for which the table would give 15, but the stored cap
    // is still 10.
    EXPECT_EQ(model.getMaxpartner(), 10);  // a later map does not change it
    model.setMaxpartner(13);
    // An explicit set does replace the stored cap.
    EXPECT_EQ(model.getMaxpartner(), 13);
}

using RecruitTest = ModelFixture;

TEST_F(RecruitTest, ATenDrawIsRotatedByEveryOffsetAndOtherResultsStayAsTheyCame) {
    const std::string ten = "A,B,C,D,E,F,G,H,I,J";
    // Any rotation of the ten appears inside the list written twice, so one text search covers
    // them all.
    const std::string doubled = ten + "," + ten;
    std::set<std::string> seen;
    // If the offsets are equally likely, a given one stays unseen in 400 draws with a chance of
    // 0.9^400, about 5e-19, so the count of ten below is steady.
    for (int i = 0; i < 400; ++i) {
        model.zhaomuResult(RecruitResult{1, 2, ten, 3});
        const std::string got = model.zhaomuResult();
        ASSERT_EQ(got.size(), ten.size());
        ASSERT_NE(doubled.find(got), std::string::npos) << got;  // a rotation of the ten
        seen.insert(got);
    }
    EXPECT_EQ(seen.size(), 10u);
    EXPECT_TRUE(seen.count("D,E,F,G,H,I,J,A,B,C"));
    EXPECT_TRUE(seen.count(ten));
    // One id, ten ids with a trailing comma and an empty text must all come back unrotated.
    for (const std::string& same : {std::string("A"), ten + ",", std::string()}) {
        model.zhaomuResult(RecruitResult{1, 2, same, 3});
        EXPECT_EQ(model.zhaomuResult(), same);
    }
}

TEST_F(RecruitTest, AResultReplacesPricesAndMedalsButNotTheStones) {
    model.zhaomuString(RecruitSummary{100, 20, 7, 50});
    EXPECT_EQ(model.getHeroStone(), 7);
    EXPECT_EQ(model.getPlayerXunzhang(), 50);
    model.zhaomuResult(RecruitResult{150, 25, "401", 30});
    EXPECT_EQ(model.coin(), 150);
    EXPECT_EQ(model.coin10(), 25);
    EXPECT_EQ(model.getPlayerXunzhang(), 30);
    // A recruit result carries no stones, so the 7 from the earlier summary remains.
    EXPECT_EQ(model.getHeroStone(), 7);
    model.addHeroStone(-10);
    // Stones are not held at zero: 7 - 10 gives -3.
    EXPECT_EQ(model.getHeroStone(), -3);
}

TEST_F(RecruitTest, MarkingAnExchangeOffer) {
    ExchangeSummary s;
    s.heroStones = 40;
    s.flashStones = 3;
    s.lanIds = "301,305,309";
    s.lanTypes.taken = {false, false, false};
    s.ziIds = "401,402,403";
    // An empty optional is kept apart from false and shows as an empty place in the joined text,
    // so this row starts as "0,0,".
    s.ziTypes.taken = {false, false, std::nullopt};  // the reply left the third place out
    s.jinIds = "501,569,511";
    s.jinTypes.taken = {false, false, false};
    s.shanJinIds = "575,580,590";
    s.shanJinTypes.taken = {true, false, false};
    // Puts in a value that the reply has to overwrite with 40.
    model.setPlayerStone(999);
    model.duihuanString(s);
    EXPECT_EQ(model.getPlayerStone(), 40);
    EXPECT_EQ(model.getPlayerFlashStone(), 3);

    struct Case {
        int tier, templ;
        // A member pointer lets each case name the row of flags it reads back.
        std::string (SocketData::*flags)() const;
        const char* want;
    };
    const Case cases[] = {
        {3, 305, &SocketData::getLantypes, "0,1,0"},     {5, 575, &SocketData::getShanJintypes, "1,0,0"},
        {5, 580, &SocketData::getShanJintypes, "1,1,0"}, {5, 569, &SocketData::getJintypes, "0,1,0"},
        {4, 403, &SocketData::getZitypes, "0,0,"},    // a missing flag stays empty
        {3, 999, &SocketData::getLantypes, "0,1,0"},  // an id the tier lacks changes nothing
        {2, 305, &SocketData::getLantypes, "0,1,0"},  // not an exchange tier
    };
    // The cases share one model and build on each other: 580 gives "1,1,0" because 575 in the same
    // row was taken already. Tier 5 covers two rows, and the template id decides which one is
    // marked.
    for (const auto& c : cases) {
        model.duihuan(c.tier, c.templ);
        EXPECT_EQ((model.*c.flags)(), c.want) << c.tier << "/" << c.templ;
    }
    EXPECT_EQ(model.getLanids(), "301,305,309");
    EXPECT_EQ(model.getShanJinids(), "575,580,590");
    EXPECT_EQ(model.getJintypes(), "0,1,0");

    // With a template twice in a row, the slot pressed is the one marked and reopened.
    s.lanIds = "305,302,305";
    s.lanTypes.taken = {false, false, false};
    // A new reply replaces the flags, so the marks made above are gone.
    model.duihuanString(s);
    // Slots count from 1, so slot 3 is the last of the row.
    model.duihuan(3, 305, 3);
    EXPECT_EQ(model.getLantypes(), "0,0,1");
    model.duihuan(3, 305, 1);
    // Both copies are marked at this point; reopening slot 3 leaves only the first.
    model.unduihuan(305, 3);
    EXPECT_EQ(model.getLantypes(), "1,0,0");
    model.unduihuan(305, 2);  // a slot holding another template falls back to the row's first copy
    EXPECT_EQ(model.getLantypes(), "0,0,0");
}

namespace {
// Role 101 owns skill 5 (type 10) and bond skill 700 (type 4), and role 102 owns skill 6 (type 2).
// The turn records below are worked out from these rows.
struct BattleTest : ModelFixture {
    BattleTest() {
        GameConst::role100Xml = orl::XmlDocument::parse(
            "<roles><role><roleid>101</roleid><skillid>5</skillid><yuanskillid>700</yuanskillid></role>"
            "<role><roleid>102</roleid><skillid>6</skillid><yuanskillid>0</yuanskillid></role></roles>",
            "roles");
        GameConst::skillXml = orl::XmlDocument::parse(
            "<skills><skill><id>5</id><type>10</type></skill><skill><id>6</id><type>2</type></skill>"
            "<skill><id>700</id><type>4</type></skill></skills>",
            "skills");
    }
    ~BattleTest() override {
        GameConst::role100Xml.reset();
        GameConst::skillXml.reset();
    }
};

BattleData step(const char* side, int damage, int skill, int life, int drain) {
    BattleData d;
    d.ID = side;
    d.DamageNum = damage;
    d.SkillID = skill;
    d.LiveNum = life;
    d.Liveturn = drain;
    return d;
}
}  // namespace

TEST_F(BattleTest, TurnRecords) {
    struct Case {
        // mine and theirs are the two teams' ids. The owner of a skill is looked for in the team
        // that acts, which is theirs when the step's side is "RoleD".
        BattleData step;
        const char *mine, *theirs, *want;
    };
    // The server's skill id is one more than the table's: 6 is row 5 (owner 101), 701 the bond 700.
    const Case cases[] = {
        {step("RoleD", 0, 0, 120, 0), "101", "102", "1#-1#-1#-1#true#0#120#0"},
        {step("Role", 50, 6, 70, 3), "101,102", "170", "0#6#101#10#false#50#70#3"},
        {step("", 40, 701, 10, 0), "101", "170", "0#701#101#4#false#40#10#0"},
        // The owner is not in the acting team: a normal attack that keeps its figures.
        {step("RoleD", 0, 6, 30, 2), "101", "170", "1#-1#-1#-1#true#0#30#2"},
        {step("me", 9, 6, 30, 0), "102", "101", "0#-1#-1#-1#false#9#30#0"},
        // The team is searched as text, so 101 is found in 1011.
        {step("me", 9, 6, 30, 0), "1011", "", "0#6#101#10#false#9#30#0"},
        {step("me", 9, 999, 30, 0), "101", "", "0#-1#-1#-1#false#9#30#0"},
        {step("RoleD", 8, 0, -15, 0), "101", "102", "1#-1#-1#-1#false#8#-15#0"},
    };
    // A record holds the side (1 for "RoleD", 0 for the other sides used here), the server's skill
    // id, its owner, its type, whether the damage was 0, the damage, the life and the drain.
    // Without a known owner in the acting team the three skill fields are -1. Life is passed on
    // even when negative, as with -15.
    for (const auto& c : cases) EXPECT_EQ(SocketData::turnRecord(c.step, c.mine, c.theirs), c.want) << c.want;
}

TEST_F(BattleTest, TheSummaryFirstThenOneRecordPerStep) {
    // Before any battle a turn gives a null pointer, not an empty record.
    EXPECT_EQ(model.getNowTurnData(0), nullptr);
    EXPECT_FALSE(model.getIsBattleWin());
    BattleSummary s;
    s.won = true;
    s.myIds = "101";
    s.enIds = "170";
    s.myLife = 900;
    s.enLife = 800;
    // The teams have to be known before the steps arrive, because each record looks up its skill's
    // owner in them.
    model.getbattleBackString(s);
    model.battleArr({step("me", 5, 6, 795, 0), step("RoleD", 7, 0, 893, 0)});
    ASSERT_NE(model.getNowTurnData(1), nullptr);
    // Skill 6 is row 5, owned by 101, who is in the team list that the summary set.
    EXPECT_EQ(*model.getNowTurnData(0), "0#6#101#10#false#5#795#0");
    EXPECT_EQ(*model.getNowTurnData(1), "1#-1#-1#-1#false#7#893#0");
    // Two steps make indexes 0 and 1 valid; anything past either end gives null.
    EXPECT_EQ(model.getNowTurnData(2), nullptr);
    EXPECT_EQ(model.getNowTurnData(-1), nullptr);
    EXPECT_TRUE(model.getIsBattleWin());
    EXPECT_EQ(model.getMyZhanli(), 900);
    model.battleArr({});
    // An empty list of steps drops the records of the battle before.
    EXPECT_EQ(model.getNowTurnData(0), nullptr);
}
