// The rules of the player services' screens that need no server: the hidden
// chat commands, chat lines, claim codes, announcement boxes, the VIP bar and
// pages, and the bullet comments' pool.
#include <gtest/gtest.h>

#include "game/uicontrol/KitFixture.h"
#include "platform/display/Image.h"
#include "screens/services/GonggaoPanel.h"
#include "screens/services/PictureLayer.h"
#include "screens/services/ServiceArt.h"
#include "screens/services/ShezhiWin.h"
#include "screens/services/activity/Activety.h"
#include "screens/services/activity/EventTiers.h"
#include "screens/services/chat/DanmuBar.h"
#include "screens/services/chat/DanmuWin.h"
#include "screens/services/chat/HiddenChatCommands.h"
#include "screens/services/chat/TalkingWin.h"
#include "screens/services/chat/TalkingtxtSprite.h"
#include "screens/services/chongzhi/ChongzhiMain.h"
#include "screens/services/chongzhi/RechargeTiers.h"
#include "screens/services/chongzhi/VipTequanWin.h"
#include "uicontrol/MyButton.h"
#include "uicontrol/SharedTextures.h"

namespace orl::game::test {

using Kind = HiddenChatCommands::Kind;

// The grant word counts anywhere in the line and is tried before the VIP word. The VIP word takes
// its level from what follows it, and a tail that is no number gives level 0. An empty word needs
// its own check, because every text contains the empty string and would match.
TEST(HiddenChatCommands, MatchTheirWordsAndAnEmptyWordIsOff) {
    struct Case {
        const char* grant;
        const char* vip;
        const char* text;
        Kind kind;
        // Stays 0 for every kind but VipLevel.
        int level;
    };
    const Case cases[] = {
        {"quipmarv", "", "我quipmarv了", Kind::Grant, 0},
        {"quipmarv", "", "quipmar", Kind::None, 0},
        {"", "", "quipmarv", Kind::None, 0},  // switched off
        {"quipmarv", "", "abc7", Kind::None, 0},
        {"quipmarv", "abc", "abc7", Kind::VipLevel, 7},
        {"quipmarv", "abc", "abc12", Kind::VipLevel, 12},
        {"quipmarv", "abc", "abc123", Kind::None, 0},  // six characters: an ordinary line
        {"quipmarv", "abc", "abcx", Kind::VipLevel, 0},
        {"quipmarv", "abc", "quipmarv abc1", Kind::Grant, 0},  // the grant first
    };
    for (const auto& c : cases) {
        const auto m = HiddenChatCommands(c.grant, c.vip).match(c.text);
        EXPECT_EQ(m.kind, c.kind) << c.text;
        EXPECT_EQ(m.level, c.level) << c.text;
    }
}

// The first list holds the codes that may be claimed, the second those already claimed, and the
// second wins: I10 stands in both and is claimed. A plain substring search would find G10 inside
// G100, which would unlock the first case and mark the third as claimed.
TEST(EventTiers, CodesMatchOnlyWhereNoDigitFollows) {
    EXPECT_EQ(EventTiers::state("G10", {"G100", ""}), EventTiers::kLocked);
    EXPECT_EQ(EventTiers::state("G100", {"G100", ""}), EventTiers::kClaimable);
    EXPECT_EQ(EventTiers::state("G10", {"G10", "G100"}), EventTiers::kClaimable);
    EXPECT_EQ(EventTiers::state("I10", {"I10,I50", "I10"}), EventTiers::kClaimed);
    EXPECT_EQ(EventTiers::state("I50", {"I10,I50", "I10"}), EventTiers::kClaimable);
    // The VIP gift codes follow the same rule: vip1 is found before a comma or at the end, but not
    // at the start of vip10.
    EXPECT_TRUE(services::hasCode("vip1,vip10", "vip1"));
    EXPECT_FALSE(services::hasCode("vip10", "vip1"));
    const auto& seven = EventTiers::codes(7);
    ASSERT_EQ(seven.size(), 7u);
    EXPECT_EQ(seven[3], "B28");
    EXPECT_EQ(seven[5], "C12");
    EXPECT_TRUE(EventTiers::codes(2).empty());
    // The sum over events 3 to 9 notices a code lost from or added to any of their lists, without
    // naming them all.
    std::size_t all = 0;
    for (int e = 3; e <= 9; ++e) all += EventTiers::codes(e).size();
    EXPECT_EQ(all, 53u);
}

// The prices decide how many tiers there are. A price without a partner keeps its tier with an
// empty count text, and a count left over is dropped.
TEST(EventTiers, TierIPairsTheIthPriceWithTheIthCountListWhereverTheyStand) {
    using G = std::vector<EventTiers::TierGoods>;
    struct Case {
        const char* what;
        const char* prices;
        G tiers;
    };
    const Case cases[] = {
        {"alternating", "<price>1,2</price><pricenum>5,6</pricenum><price>3</price><pricenum>7</pricenum>",
         G{{"1,2", "5,6"}, {"3", "7"}}},
        {"grouped",
         "<price>1,2</price><price>3</price><price>4</price><pricenum>5,6</pricenum><pricenum>7</pricenum>"
         "<pricenum>8</pricenum>",
         G{{"1,2", "5,6"}, {"3", "7"}, {"4", "8"}}},
        {"counts first", "<pricenum>5</pricenum><price>1</price><pricenum>6</pricenum><price>2</price>",
         G{{"1", "5"}, {"2", "6"}}},
        {"a count missing", "<price>1</price><price>2</price><pricenum>5</pricenum>", G{{"1", "5"}, {"2", ""}}},
        {"a count to spare", "<price>1</price><pricenum>5</pricenum><pricenum>6</pricenum>", G{{"1", "5"}}},
        {"none", "", G{}},
    };
    for (const auto& c : cases) {
        // Every case carries a second prices element with 9 in it, so reading past the first one
        // would show up as an extra tier {"9", "9"}.
        const std::string text = std::string("<act><id>4</id><prices>") + c.prices +
                                 "</prices><prices><price>9</price><pricenum>9</pricenum></prices></act>";
        const auto doc = orl::XmlDocument::parse(text, "act");
        // Stops the test on a failed parse, since the next line goes through doc.
        ASSERT_TRUE(doc) << c.what;
        EXPECT_EQ(EventTiers::tierGoods(doc->root()), c.tiers) << c.what;  // only the first prices counts
    }
    // A node without any prices element yields no tiers rather than an error.
    EXPECT_TRUE(EventTiers::tierGoods(orl::XmlNode{}).empty());
}

TEST(ServiceCounts, LinesAndBoxes) {
    // A line holds 40 bytes, with a Chinese character counted as two although it takes three in
    // UTF-8. Twenty of them fill one line at 65 px, and one more letter makes 41 bytes, a second
    // line and 90 px.
    EXPECT_EQ(TalkingtxtSprite::heightFor(std::string(20 * 3, 'x').substr(0, 40)), 65);
    EXPECT_EQ(TalkingtxtSprite::heightFor("一二三四五六七八九十一二三四五六七八九十"), 65);  // 40 bytes
    EXPECT_EQ(TalkingtxtSprite::heightFor("一二三四五六七八九十一二三四五六七八九十a"), 90);
    // The braces zero the other fields, so the two senders differ in their VIP level alone.
    TalkingInfoData vip10{};
    vip10.FromUserVip = 10;
    TalkingInfoData vip1{};
    vip1.FromUserVip = 1;
    EXPECT_EQ(TalkingtxtSprite::nameColour(vip10), TalkingtxtSprite::nameColour(vip1));
    // The line has both the system type and a VIP level, and the colours expected are those of a
    // system line.
    TalkingInfoData system{};
    system.ChatType = 4;
    system.FromUserVip = 7;
    EXPECT_EQ(TalkingtxtSprite::nameColour(system), 0xFF0000);
    EXPECT_EQ(TalkingtxtSprite::contentColour(system), 0xFF00FF);
    EXPECT_EQ(DanmuBar::colourOf(5), 0xFFFF00);  // VIP 10 flies in yellow

    // Each "#" becomes a line break, and every piece, the first included, gets a tab of its own.
    EXPECT_EQ(GonggaoPanel::formatInfo("甲#乙"), "\t甲\n\t乙");
    EXPECT_EQ(GonggaoPanel::formatInfo("甲"), "\t甲");
    // 36 bytes formatted: n = 40, one row of 600 px; 35 bytes: 585 px.
    const std::string b36 = "\t" + std::string(35, 'a');
    // The width is (bytes + 4) * 15: 36 bytes give 40 * 15 = 600, and 35 bytes, left when
    // substr(1) drops the tab, give 39 * 15 = 585.
    EXPECT_EQ(GonggaoPanel::bodyBox(b36).w, 600);
    EXPECT_EQ(GonggaoPanel::bodyBox(b36).h, 72);
    EXPECT_EQ(GonggaoPanel::bodyBox(b36.substr(1)).w, 585);
    // Every "#" piece keeps a row of its own, however short.
    EXPECT_EQ(GonggaoPanel::bodyBox(GonggaoPanel::formatInfo("a#b#c#d")).h, 4 * GonggaoPanel::kPieceHeight);
}

// Indexes outside the goal table give a goal of 0, and share() reads a goal of 0 as a full bar.
// Together they show a full bar past the last level instead of dividing by zero.
TEST(RechargeTiers, ClaimCodesGoalsAndAClampedBar) {
    EXPECT_EQ(RechargeTiers::RechargeClaimCode(0), "C1");
    EXPECT_EQ(RechargeTiers::RechargeClaimCode(1), "C60");
    EXPECT_EQ(RechargeTiers::RechargeClaimCode(7), "C6480");
    EXPECT_EQ(RechargeTiers::vipGoal(0), 10);
    EXPECT_EQ(RechargeTiers::vipGoal(14), 150000);
    EXPECT_EQ(RechargeTiers::vipGoal(15), 0);
    EXPECT_EQ(RechargeTiers::vipGoal(-1), 0);
    EXPECT_DOUBLE_EQ(RechargeTiers::share(5, 10), 0.5);
    EXPECT_DOUBLE_EQ(RechargeTiers::share(150000, 150000), 1);
    EXPECT_DOUBLE_EQ(RechargeTiers::share(900, 500), 1);  // never past the end
    EXPECT_DOUBLE_EQ(RechargeTiers::share(-5, 10), 0);
    EXPECT_DOUBLE_EQ(RechargeTiers::share(7, 0), 1);
    EXPECT_EQ(VipTequanWin::packagePicture(3), "1632");
    EXPECT_EQ(VipTequanWin::packagePicture(12), "1635");
    EXPECT_EQ(VipTequanWin::boxPicture(11), "1711");
    EXPECT_EQ(VipTequanWin::boxPicture(15), "1712");
    EXPECT_EQ(VipTequanWin::textNum(1), 9);
    EXPECT_EQ(VipTequanWin::textNum(10), 5);
}

struct ServiceScreens : KitFixture {
    void SetUp() override {
        // The override replaces the base set-up, so it has to be called by hand, and it comes
        // before the pictures are added.
        KitFixture::SetUp();
        for (const char* n : {"red", "lingqu", "yilingqu", "leftbtnnormal", "1632", "1701", "danmubar"})
            picture(n, 40, 40);
    }
};

// Level 40 lies past the table and must open the top page, from which nextPage() goes nowhere.
TEST_F(ServiceScreens, VipPagesOpenOnALevelInTheTable) {
    LoginSummary s;
    s.VipLv = 40;
    // The level is set before the screen is added, because the page it opens on is checked
    // straight away, without a loop step.
    data->getRoleDateBack(s);
    auto& pages = stage.root().add<VipTequanWin>();
    EXPECT_EQ(pages.page(), VipTequanWin::kTopPage);
    pages.nextPage();
    EXPECT_EQ(pages.page(), VipTequanWin::kTopPage);
    VipGiftState v;
    v.level = 1;
    // A claimed code that merely starts with vip1 shows that the claimed list is matched by whole
    // codes.
    v.claimedPackages = "vip10";
    data->vipdata(v);
    s.VipLv = 1;
    data->getRoleDateBack(s);
    auto& low = stage.root().add<VipTequanWin>();
    EXPECT_EQ(low.page(), 1);
    EXPECT_FALSE(low.packageClaimed());  // "vip10" is not "vip1"
    // The first call goes from page 1 to page 0 and the second must stay there. Page 0 has no
    // package to claim, so its button is hidden.
    low.previousPage();
    low.previousPage();
    EXPECT_EQ(low.page(), 0);
    EXPECT_FALSE(low.packageButton().visible);
}

// Rows are 170 high and the list rests against a height of 720. Twelve rows stop at 720 - 2040 =
// -1320 and five at 720 - 850 = -130. Four rows take 680, which fits, so that list stays at 0.
// Pulled down, a long list rests at 10.
TEST_F(ServiceScreens, TheEventsListShowsThroughItsWindowAndRestsWithTheLastRowAtItsFoot) {
    // Twelve tiers as the recharge total has, five, and four, which never drag.
    std::string acts = "<acts>";
    for (auto [event, tiers] : {std::pair{3, 12}, std::pair{6, 5}, std::pair{4, 4}}) {
        acts += "<act><id>" + std::to_string(event) + "</id><info>x</info><prices>";
        for (int i = 0; i < tiers; ++i) acts += "<price>1606</price><pricenum>1</pricenum>";
        acts += "</prices></act>";
    }
    // The activity document is global, so the test clears it at the end, after disposing of the
    // page, to leave nothing for later tests.
    GameConst::activityXml = orl::XmlDocument::parse(acts + "</acts>", "activity");
    ASSERT_TRUE(GameConst::activityXml);
    auto& page = stage.root().add<Activety>(3);
    // The window is the list's parent and is dereferenced next, so a missing one must end the test
    // here.
    ASSERT_NE(page.list().parent(), nullptr);
    const Node& window = *page.list().parent();
    ASSERT_TRUE(window.clipRect().has_value());
    EXPECT_EQ(window.clipRect()->w, 720);
    EXPECT_EQ(window.clipRect()->h, 780);
    // Starts 360 right and 300 down from the window's corner, inside its 720 x 780 clip, and lets
    // go where the move ended. The 5000 px pulls are longer than any list here, so the result is
    // the resting place and not the drag distance.
    auto drag = [&](double dy) {
        const Rect b = window.boundsIn(nullptr);
        const Point from{b.x + 360, b.y + 300};
        stage.touch(TouchEvent::Phase::Began, 1, from);
        stage.touch(TouchEvent::Phase::Moved, 1, {from.x, from.y + dy});
        release({from.x, from.y + dy});
    };
    struct Case {
        int event;
        double dy, offset;
    };
    for (const Case& c :
         {Case{3, -5000, -170 * 12 + 720}, Case{3, 5000, 10}, Case{6, -5000, -170 * 5 + 720}, Case{4, -5000, 0}}) {
        // One page serves all the cases, and setData() switches it to the event before each drag.
        page.setData(c.event);
        drag(c.dy);
        EXPECT_EQ(page.listOffset(), c.offset) << c.event << " " << c.dy;
    }
    page.disPose();
    GameConst::activityXml.reset();
}

TEST_F(ServiceScreens, TheRechargeDialogKeepsItsSizes) {
    picture("vipexpbar", 220, 36);
    LoginSummary s;
    s.VipLv = 3;
    data->getRoleDateBack(s);
    auto& dialog = stage.root().add<ChongzhiMain>();
    dialog.build();
    ASSERT_NE(dialog.closeButton(), nullptr);
    EXPECT_DOUBLE_EQ(dialog.closeButton()->scaleX, 1.5);
    // The bar is cut by its own picture, not by a rectangle.
    const Node* bar = dialog.barView();
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->clipRect().has_value());
    // The cast gives null for a mask that is not an Image, and the assertion after it catches
    // that.
    const auto* mask = dynamic_cast<const Image*>(bar->mask());
    ASSERT_NE(mask, nullptr);
    // Compares the texture object itself, so another picture of the same size would not pass.
    EXPECT_EQ(mask->texture().texture, sharedTexture("vipexpbar").texture);
    EXPECT_EQ(mask->drawWidth(), ChongzhiMain::kBarW);
    EXPECT_EQ(mask->drawHeight(), ChongzhiMain::kBarH);
    // The VIP page's two gift blocks are 440 x 160, their buttons inside them.
    VipTequanWin& pages = dialog.pages();
    for (const char* block : {"packageBlock", "boxBlock"}) {
        Node* base = pages.findByName(block);
        ASSERT_NE(base, nullptr) << block;
        // Block and button are both measured in the space of the VIP page, so their edges can be
        // compared directly.
        const Rect b = base->boundsIn(&pages);
        EXPECT_EQ(b.w, 440) << block;
        EXPECT_EQ(b.h, 160) << block;
        // The std::string makes this a comparison of characters; two const char pointers would be
        // compared by address.
        const Rect button =
            pages.findByName(block == std::string("packageBlock") ? "packageButton" : "boxButton")->boundsIn(&pages);
        EXPECT_GE(button.x, b.x) << block;
        EXPECT_LE(button.x + button.w, b.x + b.w) << block;
        EXPECT_LE(button.y + button.h, b.y + b.h) << block;
    }
    dialog.disPose();
}

// Where a touch ends decides what it does, not where it began. A touch begun on card 0 and let go
// on card 2 picks card 2, and one let go off the cards changes nothing.
TEST_F(ServiceScreens, TabsAndSwitchBoxesTakeTheTouchThatEndsOnThem) {
    auto centre = [](Node& n) {
        const Rect b = n.boundsIn(nullptr);
        return Point{b.x + b.w / 2, b.y + b.h / 2};
    };
    // Both hidden words are empty, so the commands are off in this window.
    auto& chat = stage.root().add<TalkingWin>([] {}, HiddenChatCommands("", ""));
    press(chat.tabCard(0));
    release(centre(chat.tabCard(2)));
    EXPECT_EQ(chat.tab(), 2);  // the card it ended on
    press(chat.tabCard(1));
    release(centre(chat.sendButton()));
    EXPECT_EQ(chat.tab(), 2);  // ended off every card
    ASSERT_NE(chat.list().parent(), nullptr);
    // Begins on the window around the lines, not on a card, and still picks the card under its
    // end.
    stage.touch(TouchEvent::Phase::Began, 1, centre(*chat.list().parent()));
    release(centre(chat.tabCard(1)));
    EXPECT_EQ(chat.tab(), 1);  // begun on the lines
    chat.disPose();

    auto& settings = stage.root().add<ShezhiWin>();
    // The box starts from whatever the settings hold, so the checks compare with this first value
    // instead of expecting on or off.
    const bool music = settings.musicTicked();
    // The sound flag is global, so it is kept here and put back at the end for the tests that
    // follow.
    const bool sound = GameConst::isSoundOpen;
    const Point box = centre(settings.musicBox()), below{box.x, box.y + 200};
    press(settings.musicBox());
    release(below);
    EXPECT_EQ(settings.musicTicked(), music);  // ended off the box
    stage.touch(TouchEvent::Phase::Began, 1, below);
    release(box);
    EXPECT_NE(settings.musicTicked(), music);  // ended on it
    GameConst::isSoundOpen = sound;
}

// A comment enters on addTick() and travels on moveStep(). The test calls both by hand, so the
// frame in which a comment leaves can be counted exactly.
TEST_F(ServiceScreens, BulletCommentsShowEachLineOnceAndLeaveOnTime) {
    auto& layer = stage.root().add<DanmuWin>();
    layer.setTakingArr({"一二三四五"}, {1}, {1});
    layer.addTick();
    ASSERT_EQ(layer.commentCount(), 1);
    // The bar is 20 px for each byte: five characters of two bytes make 10 * 20 = 200.
    EXPECT_EQ(layer.comment(0).barWidth(), 200);  // 10 GB2312 bytes
    layer.addTick();
    EXPECT_EQ(layer.commentCount(), 1);  // shown once
    for (int i = 0; i < 306; ++i) layer.moveStep();
    EXPECT_EQ(layer.commentCount(), 1);
    layer.moveStep();
    EXPECT_EQ(layer.commentCount(), 0);  // gone in the 307th frame
    // The 4 is the chat type of a system line. Twenty ticks give it ample chances to appear.
    layer.setTakingArr({"系统消息"}, {1}, {4});
    for (int i = 0; i < 20; ++i) layer.addTick();
    EXPECT_EQ(layer.commentCount(), 0);  // system lines never fly
    layer.setTakingArr({"甲"}, {2}, {1});
    // The first switch closes the layer. The second comes after the panel has changed, and the new
    // line must still not appear in 20 ticks.
    layer.setDanmuState();
    EXPECT_FALSE(layer.isopen());
    main->panel = 7;  // another panel: nothing moves, nothing is added
    layer.setDanmuState();
    for (int i = 0; i < 20; ++i) layer.addTick();
    EXPECT_EQ(layer.commentCount(), 0);
}

TEST(PictureLayer, BatchesPicturesByTextureAndDropsNone) {
    // Two pictures of one atlas share a batch; a picture of another texture, which
    // a single batch would refuse, gets its own and is drawn as well.
    const auto pixels = [](int w, int h) {
        // Four bytes a pixel, all 255, make an opaque white picture of the size the texture
        // states.
        return std::vector<std::uint8_t>(static_cast<std::size_t>(w * h * 4), 255);
    };
    const TextureRegion atlas = TextureRegion::whole(std::make_shared<Texture>(64, 64, pixels(64, 64)));
    const TextureRegion single = TextureRegion::whole(std::make_shared<Texture>(8, 8, pixels(8, 8)));
    services::PictureLayer layer;
    // A Rect stretches the 32 px picture to 100 x 100, while the Point below keeps its own size.
    // That one spans x 200 to 232, so 216 hits and 240 misses.
    layer.addPicture(atlas.sub({0, 0, 32, 32}), Rect{0, 0, 100, 100});
    layer.addPicture(atlas.sub({32, 0, 32, 32}), Point{200, 0});
    layer.addPicture(single, Rect{0, 300, 50, 50});
    // A region without a texture adds no batch and leaves nothing to hit at (405, 405).
    layer.addPicture(TextureRegion{}, Rect{400, 400, 10, 10});
    EXPECT_EQ(layer.batches(), 2);
    for (Point p : {Point{50, 50}, Point{216, 16}, Point{25, 325}}) EXPECT_NE(layer.hitTest(p), nullptr) << p.x;
    EXPECT_EQ(layer.hitTest({405, 405}), nullptr);
    EXPECT_EQ(layer.hitTest({240, 16}), nullptr);  // the atlas picture at its own 32 px
}

}  // namespace orl::game::test
