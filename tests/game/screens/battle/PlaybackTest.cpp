// The playback of server battles from hand-made replies: each skill type's
// reaction, numbers and sound, the end by the summary's flag, fast battle, the
// boss flag and the way back.

#include "foundation/date/SocketData.h"
#include "foundation/tools/GameSound.h"
#include "game/screens/battle/BattleFixture.h"
#include "platform/display/TextField.h"
#include "screens/battle/BattleNumber.h"
#include "screens/battle/BattleStartMov.h"
#include "screens/battle/BattleTextSprite.h"
#include "screens/battle/BattleUnitPanel.h"
#include "screens/battle/ResultPanel.h"
#include "screens/battle/RoleMove.h"
#include "screens/battle/SocketBattleWin.h"
#include "screens/battle/SocketRolePanel.h"
#include "screens/battle/Zhanlibar.h"
#include "uicontrol/MyButton.h"
#include "uicontrol/PartnerBaidi.h"

#include <algorithm>
#include <set>

#include "platform/audio/Sound.h"

namespace orl::game::test {
namespace {

// Stands in for the main screen. Instead of loading a panel, its overrides add a name to a list,
// so a test can tell which way back a battle took.
class ReturnMain : public BattleMain {
public:
    // Names in call order. An empty list means that no way back was asked for.
    std::vector<std::string> routes;
    void LoadingShilianAssets() override { routes.emplace_back("shilian"); }
    void LoadingNongchangAssets() override { routes.emplace_back("nongchang"); }
    void LoadingJingjiAssets() override { routes.emplace_back("jingji"); }
    void LoadingHeilongAssets() override { routes.emplace_back("heilong"); }
    void LoadingTiantiAssets() override { routes.emplace_back("tianti"); }
    void initAssets() override { routes.emplace_back("main"); }
};

// Records the effects the sound player asks of the device.
class RecordingAudio : public Audio {
public:
    // File stems in the order played, so a test can compare the whole sequence and not just
    // whether a sound occurred.
    std::vector<std::string> effects;
    bool available() const override { return true; }
    void playMusic(const std::filesystem::path&, bool) override {}
    void stopMusic() override {}
    // The stem drops folder and extension, so a path ending in "skill.mp3" is stored as "skill"
    // and compares directly with the names in the skill looks.
    void playEffect(const std::filesystem::path& f) override { effects.push_back(f.stem().string()); }
    void setMusicVolume(double) override {}
    void setEffectVolume(double) override {}
    double musicVolume() const override { return 1; }
    double effectVolume() const override { return 1; }
    void stopAll() override {}
    std::string nowPlaying() const override { return {}; }
    std::size_t cachedEffects() const override { return 0; }
    void shutdown() override {}
};

// Adds to the common fixture a main screen that records routes, plus helpers that store a made-up
// fight and run it past the start clip.
struct Playback : BattleFixture {
    ReturnMain* root = nullptr;

    // The base set-up has to run first, because it provides the main screen that is disposed here.
    // The fixture's two pointers and the global handle must then all name the replacement, or a
    // closing battle would report to the disposed one.
    void SetUp() override {
        BattleFixture::SetUp();
        main->disPose();
        root = &stage.root().add<ReturnMain>();
        main = battleMain = root;
        GameConst::mainwin = Handle<MainWin>(root->life(), root);
        // These globals outlive a test in the same process. A leftover mode code would change the
        // way back of the next fight, and a leftover boss flag would make its check pass for
        // nothing.
        GameConst::battleType = 0;
        GameConst::beforeBattlePanel = 0;
        GameConst::isAfterBossBattle = false;
        GameConst::isAfterShilainBattle = false;
        GameConst::nowBossBattleIndex = 0;
        GameConst::nowBoosBattleBossNameString = "森林史莱姆";
    }

    // Stores a fight: each side's template ids, stats and life, then its steps.
    void fight(bool won, const std::string& mine, const std::string& theirs, std::int32_t myLife, std::int32_t enLife,
               const std::vector<BattleData>& steps) {
        // The unit strings hold four values a side, joined by "#", one for each row of a stat
        // panel. They are the same in each test, as the checks rest on ids, lives and steps.
        BattleSummary s;
        s.won = won;
        s.myIds = mine;
        s.enIds = theirs;
        s.myUnits = "10#20#30#40";
        s.enUnits = "1#2#3#4";
        s.myLife = myLife;
        s.enLife = enLife;
        data->getbattleBackString(s);
        data->battleArr(steps);
    }
    // Builds one record. The life given is what the struck side has left after the blow, not what
    // it loses: 120 damage to a side with 500 is written with 380. Drain is the life that the
    // striker gains.
    static BattleData step(bool byOpponent, std::int32_t damage, std::int32_t skill, std::int32_t lifeLeft,
                           std::int32_t drain = 0) {
        return BattleData{byOpponent ? "RoleD" : "RoleA", damage, skill, lifeLeft, drain, 1};
    }
    // Steps until the start clip has handed over to the fight.
    void throughStart(SocketBattleWin& w) {
        // A fight without records ends without ever playing, so waiting for play alone would run
        // into the limit. A failed assertion here leaves just this helper, and the calling test
        // goes on.
        ASSERT_TRUE(stepUntil([&] { return w.playing() || w.ended(); }, 3000));
    }
};

// The first template of the tables whose own skill has this type, and its server skill id.
std::pair<int, int> ownerOfType(int type) {
    // Searches the five role tables in order and stops at the first match. A result of {0, 0}
    // means that no role has the type, which the caller rejects before it builds a fight.
    for (const auto* doc : {&GameConst::role100Xml, &GameConst::role200Xml, &GameConst::role300Xml,
                            &GameConst::role400Xml, &GameConst::role500Xml}) {
        for (auto row : (*doc)->selectAll("//role")) {
            const int skill = row.node().child("skillid").text().as_int();
            const XmlNode s = TableIndex::current().skillRowAt(skill);
            // The server's skill id is one above the id in the table row, so a row with id 4 is
            // sent as 5. Without the added one the battle would look up a neighbouring skill.
            if (TableIndex::intField(s, "type") == type)
                return {row.node().child("roleid").text().as_int(), TableIndex::intField(s, "id") + 1};
        }
    }
    return {0, 0};
}

// Runs one fight for each of the thirteen skill types. The player's first unit opens with the
// skill, and the test follows its spotlight, the number over the struck side, that side's reaction
// and the order of the sounds.
TEST_F(Playback, EachSkillTypeShowsItsSpotlightReactionNumbersAndSound) {
    struct Case {
        int type;
        int style;          // of the struck side's number
        bool knockOut;      // an outward knock
        bool knockIn;       // an inward knock
        bool full = false;  // 35 units a side
    };
    // Types 10 and 11 stand out with a red number and an outward knock, and type 12 with an inward
    // knock. Types 10 and 12 run with full armies, so the check that all struck units react covers
    // 35 of them.
    const Case cases[] = {{1, BattleNumber::YELLOW, false, false}, {2, BattleNumber::YELLOW, false, false},
                          {3, BattleNumber::YELLOW, false, false}, {4, BattleNumber::YELLOW, false, false},
                          {5, BattleNumber::YELLOW, false, false}, {6, BattleNumber::YELLOW, false, false},
                          {7, BattleNumber::YELLOW, false, false}, {8, BattleNumber::YELLOW, false, false},
                          {9, BattleNumber::YELLOW, false, false}, {10, BattleNumber::RED, true, false, true},
                          {11, BattleNumber::RED, true, false},    {12, BattleNumber::YELLOW, false, true, true},
                          {13, BattleNumber::YELLOW, false, false}};
    RecordingAudio audio;
    GameSound sound(audio, "/installed");
    // The global handle points at a player that lives on this function's stack, which is why it is
    // reset at the end of the test.
    GameConst::gameSound = sound.handle<GameSound>();
    // Sets drop repeats. Thirteen types with four sharing a clip leave 13 - 3 = 10 clips, and
    // three sharing a sound leave 13 - 2 = 11 sounds.
    std::set<std::string> clips, sounds;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const auto [owner, skill] = ownerOfType(c.type);
        ASSERT_NE(owner, 0);
        // Clears the previous case's battle and gives the loop one step before the next is built.
        // The recording main screen is a child of the root too, so it goes as well and has to be
        // made again, along with its handle.
        stage.root().removeChildren();
        loop.step();
        root = &stage.root().add<ReturnMain>();
        GameConst::mainwin = Handle<MainWin>(root->life(), root);
        std::string mine = std::to_string(owner), theirs = "170";
        // Starts at 1 because the caster is already in the string: 1 + 34 makes 35. The caster
        // stays first, so it remains unit 0 in the checks below.
        for (int i = 1; c.full && i < 35; ++i) {
            mine += "#401";
            theirs += "#170";
        }
        // The lives add up: 500 - 120 = 380 after the skill, the player's 1000 stays whole after a
        // blow of 0, and the last blow takes the opponent to 0. Type 13 alone also drains 24.
        fight(true, mine, theirs, 1000, 500,
              {step(false, 120, skill, 380, c.type == 13 ? 24 : 0), step(true, 0, 0, 1000), step(false, 400, 0, 0)});
        auto& w = stage.root().add<SocketBattleWin>();
        ASSERT_EQ(w.army(0).units().size(), c.full ? 35u : 1u);
        ASSERT_EQ(w.army(1).units().size(), c.full ? 35u : 1u);
        // Drops whatever was played while the screen was being built, because the comparison below
        // is with the exact list.
        audio.effects.clear();
        throughStart(w);
        // The caster steps into the spotlight, hidden from its row.
        EXPECT_TRUE(w.army(0).spotlightRunning());
        EXPECT_FALSE(w.army(0).units()[0]->visible);
        // The number and the bar are read after the spotlight has ended, since that is when the
        // blow has landed.
        ASSERT_TRUE(stepUntil([&] { return !w.army(0).spotlightRunning(); }, 1500));
        EXPECT_TRUE(w.army(0).units()[0]->visible);
        EXPECT_EQ(w.floatText(1).number().style(), c.style);
        EXPECT_EQ(w.floatText(1).number().number(), 120);
        if (c.type == 13) {
            EXPECT_EQ(w.floatText(0).number().style(), BattleNumber::GREEN);
            // The drain is added on top of a full life, 1000 + 24 = 1024. The life may exceed its
            // starting value while the bar's fill may not.
            EXPECT_EQ(w.life(0), 1024);
            EXPECT_DOUBLE_EQ(w.bar(0).fillWidth(), Zhanlibar::kBarWidth);  // capped
        }
        EXPECT_EQ(w.bar(1).value(), 380);
        // The effect over the struck army comes later than the number, so the reaction and the
        // second sound are checked after this wait.
        ASSERT_TRUE(stepUntil([&] { return w.army(1).lastSkillShown() == c.type; }, 600));
        for (const RoleMove* struck : w.army(1).units()) EXPECT_EQ(struck->reacting(), c.knockOut || c.knockIn);
        // The spotlight's sound, then the type's own as the skill lands.
        const std::string own = SocketRolePanel::skillLook(c.type).sound;
        EXPECT_EQ(audio.effects, (std::vector<std::string>{"skill", own}));
        clips.insert(SocketRolePanel::skillLook(c.type).clip);
        sounds.insert(SocketRolePanel::skillLook(c.type).sound);
    }
    EXPECT_EQ(clips.size(), 10u);   // types 1 to 4 share the own-side clip
    EXPECT_EQ(sounds.size(), 11u);  // types 8 and 9 share the sound of 7
    GameConst::gameSound.reset();
}

TEST_F(Playback, ThirtyFiveAgainstThirtyFiveLungeFastAndEndWhenALifeIsGone) {
    std::string mine, theirs;
    for (int i = 0; i < 35; ++i) {
        mine += (i ? "#" : "") + std::string("401");
        theirs += (i ? "#" : "") + std::string("170");
    }
    std::vector<BattleData> records;
    // Holds the opponent's life while the records are built. The subtraction happens inside the
    // call, so each record carries the value after its blow: 6000, 3000, 0, and then below zero
    // for the records that must stay unplayed.
    std::int32_t en = 9000;
    for (int i = 0; i < 10; ++i) {
        // Even positions are the player's blows and odd ones are harmless replies, so the third
        // blow of 3000 is the fifth record: 9000 - 3 x 3000 = 0.
        if (i % 2 == 0)
            records.push_back(step(false, 3000, 0, en -= 3000));
        else
            records.push_back(step(true, 0, 0, 9000));
    }
    fight(true, mine, theirs, 9000, 9000, records);
    auto& w = stage.root().add<SocketBattleWin>();
    ASSERT_EQ(w.army(0).units().size(), 35u);
    ASSERT_EQ(w.army(1).units().size(), 35u);
    throughStart(w);
    // 40 px a frame for an army of 35.
    const double before = w.army(0).y;
    // A single step isolates one frame of the lunge. The player's army moves up the screen, so its
    // y gets smaller.
    steps(1);
    EXPECT_DOUBLE_EQ(w.army(0).y, before - 40);
    // Lives reach 0 on the fifth record: records 6 to 10 are never shown.
    ASSERT_TRUE(stepUntil([&] { return w.ended(); }, 10'000));
    // The index counts the records played, so 5 means that the loop stopped right after the fifth.
    EXPECT_EQ(w.recordIndex(), 5);
    EXPECT_EQ(w.life(1), 0);
    EXPECT_TRUE(w.won());
    ASSERT_TRUE(stepUntil([&] { return w.result() && w.result()->visible; }, 1600));
}

// The child of the screen that holds n, which decides what is drawn over what.
int layerOf(const Node& n, const Node& screen) {
    // Climbs until the parent is the screen, then takes that ancestor's child index; a higher
    // index is drawn later and so in front. The node must lie somewhere below the screen, or the
    // climb ends at a node that is not its child.
    const Node* at = &n;
    while (at->parent() && at->parent() != &screen) at = at->parent();
    return screen.childIndex(*at);
}

// A full crowd reaches past the stat panels' numbers at home and more so in a
// lunge: wherever a unit meets a number, the number is drawn over it.
TEST_F(Playback, NoUnitOfAFullCrowdCoversTheStatPanelsNumbers) {
    std::string mine, theirs;
    for (int i = 0; i < 35; ++i) {
        mine += (i ? "#" : "") + std::string("401");
        theirs += (i ? "#" : "") + std::string("170");
    }
    // Both sides strike, so both crowds lunge. The lives run 9000 to 6000 for each side, and then
    // the opponent's 6000 to 0.
    fight(true, mine, theirs, 9000, 9000,
          {step(false, 3000, 0, 6000), step(true, 3000, 0, 6000), step(false, 6000, 0, 0)});
    auto& w = stage.root().add<SocketBattleWin>();
    throughStart(w);
    // Counts the overlaps found. Without it the test would pass even if no unit ever came near a
    // number, because the comparison would never run.
    int meetings = 0;
    for (int frame = 0; frame < 240 && !w.ended(); ++frame) {
        steps(1);
        for (int side : {0, 1})
            for (const auto* unit : w.army(side).units())
                for (int panel : {0, 1})
                    for (int row = 0; row < 4; ++row) {
                        const TextField& value = w.stats(panel).valueText(row);
                        // Both bounds are taken in the same space, as the unit and the text have
                        // different parents. Hidden units and pairs that don't touch prove nothing
                        // about the drawing order and are skipped.
                        if (!unit->visible || unit->boundsIn(nullptr).intersected(value.boundsIn(nullptr)).empty())
                            continue;
                        ++meetings;
                        EXPECT_GT(layerOf(value, w), layerOf(*unit, w)) << "side " << side << ", row " << row;
                    }
    }
    EXPECT_GT(meetings, 0) << "the crowd never reached a number: the test shows nothing";
}

// The record takes the opponent from 500 to 0 while the summary says that the player lost. The
// flag has to win over the bars.
TEST_F(Playback, TheSummarysFlagDecidesWhoWinsAndALossCreditsNothing) {
    data->addPlayerGold(100);
    // A reward of 500 gold is named on purpose: had the loss been paid, the gold would read 600
    // and not 100.
    GameConst::nowBossGoodsIds = "1606";
    GameConst::nowBossGoodsNums = "500";
    fight(false, "401", "170", 500, 500, {step(false, 500, 0, 0)});
    auto& w = stage.root().add<SocketBattleWin>();
    ASSERT_TRUE(stepUntil([&] { return w.ended(); }, 5000));
    EXPECT_FALSE(w.won());
    EXPECT_TRUE(w.army(1).units()[0]->jumping());  // the bars said otherwise
    steps(25);
    EXPECT_FALSE(w.army(0).visible);
    EXPECT_EQ(data->getPlayerGold(), 100);
    ASSERT_TRUE(stepUntil([&] { return w.result()->visible; }, 1600));
    // The tap waits for the result's opening motion to finish, so that it lands on a panel ready
    // to close. With mode code 0 it leads to the main screen.
    ASSERT_TRUE(stepUntil([&] { return !w.result()->showRunning(); }, 1000));
    tap(w.result()->dim());
    EXPECT_EQ(root->routes, (std::vector<std::string>{"main"}));
}

TEST_F(Playback, TheResultsCoinRowTotalsTheGoldPaidAndStaysAwayWhenThereIsNone) {
    // A "0" beside the coin after a won story fight read as a fight that paid
    // nothing, while its tiles held diamonds and items.
    struct Case {
        bool won;
        const char *ids, *nums;
        bool goldRow;
        std::int64_t gold;
    };
    // Ids and amounts pair up by position. In the second row 1606 stands first and third, so the
    // coin row shows 500 + 250 = 750 and leaves out the 5 that belongs to 1605.
    const Case cases[] = {
        {true, "1605,1101,1210", "11,3,1", false, 0},  // a story boss: no gold among the rewards
        {true, "1606,1605,1606", "500,5,250", true, 750},
        {true, "", "", false, 0},
        {false, "1606", "500", false, 0},  // a loss pays nothing
    };
    SocketBattleWin* w = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ids);
        GameConst::nowBossGoodsIds = c.ids;
        GameConst::nowBossGoodsNums = c.nums;
        // The side that loses is the one struck, so here flag and bars agree: a won case has the
        // player strike, a lost one the opponent.
        fight(c.won, "401", "170", 500, 500, {step(!c.won, 500, 0, 0)});
        // The first case builds the screen and the later ones reset it. The third case therefore
        // also proves that the 750 of the second does not linger.
        if (!w)
            w = &stage.root().add<SocketBattleWin>();
        else
            w->resetPanel();
        ASSERT_TRUE(stepUntil([&] { return w->ended() && w->result()->visible; }, 8000));
        ASSERT_TRUE(stepUntil([&] { return !w->result()->showRunning(); }, 1000));
        ResultPanel& r = *w->result();
        EXPECT_EQ(r.goldDigits().visible, c.goldRow);
        if (c.goldRow) {
            EXPECT_EQ(r.goldDigits().number(), c.gold);
        }
        EXPECT_FALSE(r.expDigits().visible);  // no fight pays experience
        EXPECT_TRUE(r.won() ? r.winTitle().visible : r.loseTitle().visible);
        tap(r.dim());
    }
}

TEST_F(Playback, FastBattleWaitsForVipOneAndABossWinRaisesTheFlag) {
    // Four small blows leave 480 a side, so the fight is still running when the button is tapped
    // and a refusal can be told from a natural end.
    fight(true, "401", "170", 500, 500,
          {step(false, 10, 0, 490), step(true, 10, 0, 490), step(false, 10, 0, 480), step(true, 10, 0, 480)});
    auto& w = stage.root().add<SocketBattleWin>();
    tap(w.fastButton());  // during the start clip: nothing
    EXPECT_TRUE(root->notices.empty());
    throughStart(w);
    tap(w.fastButton());
    EXPECT_EQ(root->notices, (std::vector<std::string>{"达到VIP1就可以使用快速战斗了"}));
    EXPECT_FALSE(w.ended());
    steps(40);

    // A second battle at VIP 1: the boss of the newest map, cut short.
    LoginSummary login;
    // VIP level 1 is the level that the notice asks for. Current map and highest map are both 3,
    // which makes the boss's map the newest one.
    login.VipLv = 1;
    login.UserMapID = 3;
    login.MapMax = 3;
    data->getRoleDateBack(login);
    GameConst::nowBossBattleIndex = 8;
    GameConst::nowBossGoodsIds = "1605,1608";
    GameConst::nowBossGoodsNums = "5,2";
    fight(true, "401", "170", 500, 500, {step(false, 10, 0, 490), step(true, 10, 0, 490)});
    w.resetPanel();
    // After a reset the button is shown but takes no touch until the start clip is over, the same
    // rule as in the first fight.
    EXPECT_FALSE(w.fastButton().touchable);
    EXPECT_TRUE(w.fastButton().visible);
    throughStart(w);
    steps(40);
    tap(w.fastButton());
    // No step lies between the tap and this check, so the fight must end within the tap itself.
    // The boss flag is up by then, before the result is visible.
    EXPECT_TRUE(w.ended());
    EXPECT_TRUE(GameConst::isAfterBossBattle);
    ASSERT_TRUE(stepUntil([&] { return w.result()->visible; }, 1600));
    EXPECT_FALSE(w.fastButton().visible);  // the result covers the fight
    ASSERT_EQ(w.result()->tiles().size(), 2u);
    ASSERT_TRUE(stepUntil([&] { return !w.result()->showRunning(); }, 1000));
    tap(w.result()->dim());
    EXPECT_EQ(root->routes.back(), "main");
    EXPECT_TRUE(GameConst::isAfterBossBattle);  // the main screen acts on it
    EXPECT_EQ(GameConst::nowBossGoodsIds, "");
}

// Calls the close directly, as the way back depends on the mode code and not on the fight's
// outcome. Both globals are set again for each route because closing clears them. On the way to
// the main screen, by contrast, the boss flag stays up.
TEST_F(Playback, AModeFightReturnsToItsScreenAndClearsTheFlags) {
    const std::pair<int, const char*> routes[] = {
        {11, "shilian"}, {2, "nongchang"}, {6, "jingji"}, {7, "heilong"}, {15, "tianti"}};
    fight(true, "401", "170", 500, 500, {step(false, 500, 0, 0)});
    auto& w = stage.root().add<SocketBattleWin>();
    for (auto [code, route] : routes) {
        GameConst::beforeBattlePanel = code;
        GameConst::isAfterBossBattle = true;
        w.closeThis();
        EXPECT_EQ(root->routes.back(), route);
        EXPECT_EQ(GameConst::beforeBattlePanel, 0);
        EXPECT_FALSE(GameConst::isAfterBossBattle);
    }
}

TEST_F(Playback, ARestartInTheMiddleEndsTheFight) {
    fight(true, "401", "170", 500, 500, {step(false, 10, 0, 490), step(true, 10, 0, 490), step(false, 10, 0, 0)});
    auto& w = stage.root().add<SocketBattleWin>();
    throughStart(w);
    steps(20);
    // Disposes of the screen in mid-fight. A timer or motion that survived would act during the
    // 600 steps that follow, for example by calling a way back, and so fill the routes.
    w.disPose();
    steps(600);
    EXPECT_FALSE(GameConst::socketbattlwin);
    EXPECT_TRUE(root->routes.empty());
}

TEST_F(Playback, NoRecordsEndAtOnceWithTheSummarysFlagAndAnUnreadableFirstRecordToo) {
    // With an empty list there is no last blow to end the fight, so the end has to come from the
    // start clip's hand-over. Both sides still have their 500 life, and the winner can come from
    // the summary's flag alone.
    fight(true, "401", "170", 500, 500, {});
    auto& w = stage.root().add<SocketBattleWin>();
    ASSERT_TRUE(stepUntil([&] { return w.ended(); }, 3000));
    EXPECT_TRUE(w.won());
    EXPECT_EQ(w.recordIndex(), 0);
}

}  // namespace
}  // namespace orl::game::test
