// The members tab's windows as a player touches them: the position marks and
// the transfer's candidate cards.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "game/screens/battle/BattleFixture.h"
#include "screens/guild/GonghuiPositions.h"
#include "screens/guild/GuildArt.h"
#include "screens/guild/GuildTitle.h"

namespace orl::game::test {

struct GuildWindows : BattleFixture {
    void SetUp() override {
        BattleFixture::SetUp();
        for (const char* n : {"zhiweichoose", "zhiweiunchoose", "jbg", "toubg", "shouwei", "gongxian"})
            picture(n, 50, 50);
    }
    static Point centre(Node& n) {
        const Rect b = n.boundsIn(nullptr);
        return {b.x + b.w / 2, b.y + b.h / 2};
    }
};

TEST_F(GuildWindows, APositionIsChosenByTheMarkTheTouchEndsOn) {
    auto& win = stage.root().add<RenMingWin>("");
    auto mark = [&](int i) -> Node& { return *win.findByName(fmt::format("RenMingWin.choice{}", i)); };
    EXPECT_EQ(win.chosen(), 0);
    struct Case {
        const char* what;
        int from;  // -1: begun beside the marks
        int to;    // -1: ended beside the marks
        int chosen;
    };
    const Case cases[] = {
        {"begun on one mark, ended on another", 0, 2, 2},
        {"begun beside the marks", -1, 1, 1},
        {"ended beside the marks", 2, -1, 1},
        {"on one mark", 0, 0, 0},
    };
    for (const Case& c : cases) {
        // On the position row's frame, just above the marks.
        const Point beside{centre(mark(1)).x, centre(mark(1)).y - 45};
        stage.touch(TouchEvent::Phase::Began, 1, c.from < 0 ? beside : centre(mark(c.from)));
        loop.step();
        release(c.to < 0 ? beside : centre(mark(c.to)));
        loop.step();
        EXPECT_EQ(win.chosen(), c.chosen) << c.what;
    }
}

TEST_F(GuildWindows, AGuildListFollowsTheFingerAndStopsTenPixelsInsideItsEnd) {
    // A window of 698 over a list of 1387: the drag is bounded as the guild's lists are.
    auto& list = stage.root().add<ColorRect>(720, 1387, Color::rgb(0, 0));
    double length = 1387;
    auto drag = guild::verticalDrag(stage.root(), list, 698, [&] { return length; });
    struct Case {
        double toY, offset;
    };
    stage.touch(TouchEvent::Phase::Began, 1, {100, 1000});
    for (const Case& c : {Case{700, -300}, Case{1100, 0}, Case{100, 698 - 1387 - 10}, Case{150, -649}}) {
        stage.touch(TouchEvent::Phase::Moved, 1, {100, c.toY});
        EXPECT_DOUBLE_EQ(list.y, c.offset) << c.toY;
    }
    stage.touch(TouchEvent::Phase::Ended, 1, {100, 150});
    length = 197;  // the rows left fit the window: the list goes back to the top
    drag->settle();
    EXPECT_DOUBLE_EQ(list.y, 0);
}

TEST_F(GuildWindows, ACandidateShowsItsPartnerAtFourFifths) {
    auto& card = stage.root().add<Bangzong>("", 501, [](const std::string&) {});
    Node* holder = card.childAt(1);
    ASSERT_NE(holder, nullptr);
    ASSERT_EQ(holder->numChildren(), 1);
    EXPECT_DOUBLE_EQ(holder->childAt(0)->scaleX, 0.8);
    EXPECT_DOUBLE_EQ(holder->childAt(0)->scaleY, 0.8);
}

TEST_F(GuildWindows, TheBeastAndShopTitlesCountInTheShortFormOfEveryTitleBar) {
    auto& title = stage.root().add<GuildTitle>(
        std::array<GuildTitle::Counter, 3>{{{"coin", 128400}, {"diamond", 860}, {"mucai", 2500000}}}, [] {});
    EXPECT_EQ(title.counterText(0), "128.40K");
    EXPECT_EQ(title.counterText(1), "860");
    EXPECT_EQ(title.counterText(2), "2.50M");
}

}  // namespace orl::game::test
