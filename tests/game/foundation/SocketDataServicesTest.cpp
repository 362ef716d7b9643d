/*
 * Checks how server replies become the values that screens read, and how chat lines become
 * history, bar text and bullets. The tests hand replies straight to the model that ModelFixture
 * provides and read the result back through its getters. The chat tests also put a recording root,
 * a recording panel and two tiny name tables into GameConst, because the chat code reaches them
 * through those globals. ChatTest clears them again when it ends.
 */
#include "ModelFixture.h"
#include "foundation/date/GameVocabulary.h"
#include "foundation/tools/StandInRoot.h"
#include "platform/io/Xml.h"

using namespace orl::game;
using namespace orl::game::testing;

namespace {
// The rank travels in Score: the board test expects rows to be filtered and ordered by that field,
// so row("b", 2) is second place.
PaihangBangData row(const char* name, int rank) {
    PaihangBangData r;
    r.RankName = name;
    r.Score = rank;
    return r;
}

// Bar texts are appended, not replaced, so a test can check both their wording and how many were
// shown.
struct Root : StandInRoot {
    std::vector<std::string> bar;
    void showTishi(const std::string&, std::function<void()>) override {}
    void setTishiBar(const std::string& text, bool) override { bar.push_back(text); }
};

// setDanmuArr overwrites the three lists, so they hold the latest batch, while talks counts calls
// over the whole test.
struct Panel : orl::Owner, MainPanelHost {
    std::vector<std::string> texts;
    std::vector<int> colours, types;
    int talks = 0;
    void setDanmuArr(const std::vector<std::string>& t, const std::vector<int>& c,
                     const std::vector<int>& ty) override {
        texts = t, colours = c, types = ty;
    }
    void addTalk() override { ++talks; }
};

TalkingInfoData line(int type, const std::string& content, int vip = 0) {
    TalkingInfoData t;
    t.ChatType = type;
    t.Content = content;
    t.FromUserVip = vip;
    return t;
}

struct ChatTest : ModelFixture {
    Root root;
    Panel panel;
    ChatTest() {
        GameConst::mainwin = orl::Handle<MainWin>(root.life(), &root);
        GameConst::mainPanel.set(panel);
        // Id 1605 is in the goods table alone and 401 in the role table alone, so the name in an
        // expected text shows which table supplied it.
        GameConst::goodsXml = orl::XmlDocument::parse(
            "<allgoods><goods><goodsid>1605</goodsid><goodsname>钻石</goodsname></goods></allgoods>", "goods");
        GameConst::role400Xml = orl::XmlDocument::parse(
            "<roles><role><roleid>401</roleid><roleName>星语者</roleName></role></roles>", "roles");
    }
    // This body runs before root and panel are destroyed, so the globals let go of both while they
    // still exist and the next test does not inherit these tables.
    ~ChatTest() override {
        GameConst::mainwin.reset();
        GameConst::mainPanel.reset();
        GameConst::goodsXml.reset();
        GameConst::role400Xml.reset();
    }
};
}  // namespace

using BoardTest = ModelFixture;

TEST_F(BoardTest, KeepsTheFirstRowOfEachRankFromOneToFifty) {
    // Ranks 0, 51 and 60 fall outside 1 to 50, and a2 loses rank 1 to the earlier a1. The rest
    // come out by rank, not arrival, and without gaps: rank 50 ends up at index 3.
    model.getTiantiPaihangDataBack({row("c", 3), row("a1", 1), row("a2", 1), row("far", 60), row("b", 2),
                                    row("zero", 0), row("last", 50), row("late", 51)});
    std::vector<std::string> kept;
    for (const auto& r : model.getTiantiPaihangArr()) kept.push_back(r.RankName);
    EXPECT_EQ(kept, (std::vector<std::string>{"a1", "b", "c", "last"}));
    // An empty reply replaces the board; the old rows must not stay.
    model.getTiantiPaihangDataBack({});
    EXPECT_TRUE(model.getTiantiPaihangArr().empty());
}

TEST_F(BoardTest, ModeHubBeforeAndAfterItsReply) {
    EXPECT_EQ(model.getOpenArr(), std::vector<int>(10, 0));
    // Four numbers that start at 0, then two texts that start empty, which leaves the two commas
    // at the end.
    EXPECT_EQ(model.getShuxing(), "0,0,0,0,,");
    model.setPlayerGold(900);
    ModeHubSummary s;
    s.hints[0] = 1;
    s.hints[5] = 2;
    s.gold = 10;
    s.diamonds = 3;
    s.initiative = 4, s.armour = 5, s.dodge = 6, s.superArmour = 7;
    s.power = "8800";
    s.life = "1200";
    model.getYaosaiDateBackString(s);
    EXPECT_EQ(model.getPlayerGold(), 10);  // overwritten even when lower
    EXPECT_EQ(model.getPlayerZuanshi(), 3);
    EXPECT_EQ(model.getShuxing(), "4,5,6,7,8800,1200");
    EXPECT_EQ(model.getOpenArr(), (std::vector<int>{1, 0, 0, 0, 0, 2, 0, 0, 0, 0}));
}

using FarmTest = ModelFixture;

TEST_F(FarmTest, RaidTargetsByIndexAndRemoval) {
    EXPECT_EQ(model.getQiangduoTotal(), 0);
    EXPECT_EQ(model.getTreeId(0), "");
    model.getFarmQiangduo({{"7", "401", "900", "a,b#c"}, {"1234567890123", "502", "1500", "乙"}});
    EXPECT_EQ(model.getQiangduoTotal(), 2);
    EXPECT_EQ(model.getTreeId(0), "7");
    EXPECT_EQ(model.getTreeName(0), "a,b#c");  // free text stays whole
    EXPECT_EQ(model.getTreeRole(1), "502");
    EXPECT_EQ(model.getTreeZhanli(1), "1500");
    // An index past either end gives an empty string instead of failing.
    EXPECT_EQ(model.getTreeId(2), "");
    EXPECT_EQ(model.getTreeId(-1), "");
    // "123" is how the second id begins, so this also shows that removal matches the whole id and
    // not a prefix.
    model.initFarmQiangduo("123");  // not a target: nothing goes
    EXPECT_EQ(model.getQiangduoTotal(), 2);
    model.initFarmQiangduo("7");
    EXPECT_EQ(model.getQiangduoTotal(), 1);
    // Removal closes the gap: the second target moves from index 1 to index 0.
    EXPECT_EQ(model.getTreeId(0), "1234567890123");
    // The time arrives as text and is too large for 32 bits, so it has to be kept in a wider
    // number.
    model.setNowSocketTime("1767225600123");
    EXPECT_EQ(model.getNowSocketTime(), 1767225600123);
}

TEST(ChatColours, ByVipLevel) {
    // The pairs sit at the band edges: 1 to 3 gives 2, 4 to 6 gives 3, 7 to 9 gives 4, and 10
    // gives 5, as does 15.
    const std::pair<int, int> cases[] = {{0, 1}, {1, 2}, {3, 2}, {4, 3}, {6, 3}, {7, 4}, {9, 4}, {10, 5}, {15, 5}};
    for (const auto& [vip, colour] : cases) EXPECT_EQ(DanmuColourClass::of(vip), colour) << vip;
}

TEST_F(ChatTest, SystemLinesNameTheirGoodsOrPartner) {
    // The words and the looked-up name are each preceded by a space. Without a number the name is
    // empty but its space stays; with a number alone the words are empty, so two spaces meet.
    const std::pair<const char*, const char*> cases[] = {
        {"抽到了1605", "玩家 抽到了 钻石"},
        {"招募到x401", "玩家 招募到x 星语者"},
        {"大家好", "玩家 大家好 "},
        {"1605", "玩家  钻石"},
    };
    for (const auto& [content, want] : cases) EXPECT_EQ(SocketData::systemLineText(content), want) << content;
}

TEST_F(ChatTest, TheFeedFillsHistoryAndBulletsOnlyOnTheMainScreen) {
    std::vector<TalkingInfoData> lines = {line(TalkingInfoData::kPlayerLine, "你好", 3),
                                          line(TalkingInfoData::kSystemLine, "抽到了1605"),
                                          line(TalkingInfoData::kPlayerLine, "冲", 12)};
    model.getLiaotianString(lines);
    ASSERT_EQ(GameConst::talkingArr.size(), 3u);
    EXPECT_EQ(GameConst::talkingArr[1].Content, "玩家 抽到了 钻石");
    EXPECT_EQ(root.bar, (std::vector<std::string>{"玩家 抽到了 钻石"}));
    EXPECT_EQ(panel.texts, (std::vector<std::string>{"你好", "冲"}));
    EXPECT_EQ(panel.colours, (std::vector<int>{2, 5}));
    // One call for the batch of three lines, not one per line.
    EXPECT_EQ(panel.talks, 1);

    root.panel = 3;  // another screen: history and the bar, no bullets
    // Emptied by hand because the panel keeps its last batch; otherwise the old bullets would fail
    // the check below.
    panel.texts.clear();
    std::vector<TalkingInfoData> more = {line(TalkingInfoData::kPlayerLine, "嗨", 0),
                                         line(TalkingInfoData::kSystemLine, "大家好")};
    model.getLiaotianString(more);
    EXPECT_EQ(GameConst::talkingArr.size(), 5u);
    EXPECT_EQ(root.bar.size(), 2u);
    EXPECT_TRUE(panel.texts.empty());
    EXPECT_EQ(panel.talks, 1);
}
