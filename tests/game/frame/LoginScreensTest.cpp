// The server chooser and role creation on their own, before any game root.

#include "FrameFixture.h"
#include "foundation/tools/MemoryPrefs.h"
#include "foundation/tools/RoleDataer.h"
#include "frame/CreateRoleWin.h"
#include "frame/SeverBanner.h"
#include "frame/SeverChooseWin.h"
#include "platform/display/TextInput.h"
#include "platform/io/Xml.h"
#include "uicontrol/MyButton.h"

using namespace orl;
using namespace orl::game;
using namespace orl::game::test;

namespace {
// Puts a model, a preference store and the text files behind the GameConst globals, which is all
// the server chooser and role creation need besides a stage. Both helpers add their screen to the
// stage root and step the host until it is built, so a test gets a screen whose entries and fields
// exist.
struct LoginScreens : FrameFixture {
    std::unique_ptr<SocketData> model = std::make_unique<SocketData>();
    FixedCalendar calendar{1'800'000'000};
    std::unique_ptr<RoleDataer> prefs;

    void SetUp() override {
        FrameFixture::SetUp();
        GameConst::socketData = model->handle<SocketData>();
        // Each test gets a fresh MemoryPrefs, so no server id stored by one test shows up in
        // another.
        prefs = std::make_unique<RoleDataer>(std::make_shared<MemoryPrefs>(), nullptr, calendar, [] {});
        GameConst::roledater = prefs->handle<RoleDataer>();
        GameConst::languageXml = XmlDocument::load((dir / "assets/xml/languagepack.xml").string());
        GameConst::randomNameXml = XmlDocument::load((dir / "assets/xml/name/randomname.xml").string());
    }
    void TearDown() override {
        GameConst::languageXml.reset();
        GameConst::randomNameXml.reset();
        // The handle is dropped while prefs is still alive; prefs is a member and goes only after
        // TearDown.
        GameConst::roledater.reset();
        FrameFixture::TearDown();
    }
    // Fills the model with ids 1 to n in that order, on ports 7001 upwards. Call it before
    // chooser(), which passes the window a callback and no list.
    void serversUpTo(int n) {
        std::vector<ServerData> list;
        for (int i = 1; i <= n; ++i)
            list.push_back({i, "服务器" + std::to_string(i), 0, "127.0.0.1:" + std::to_string(7000 + i)});
        model->setServerData(std::move(list));
    }
    // The callback keeps a reference to chosen, so the vector must outlive the window. The wait
    // uses EXPECT because a fatal gtest assertion cannot stand in a function that returns a value.
    SeverChooseWin& chooser(std::vector<int>& chosen) {
        auto& win =
            host->stage().root().add<SeverChooseWin>([&chosen](const ServerData& s) { chosen.push_back(s.ID); });
        EXPECT_TRUE(driver.waitUntil([&] { return win.built(); }));
        return win;
    }
    struct Creation {
        std::string name;
        int templateId;
    };
    // The answer is given inside the request itself, so the result can be checked as soon as
    // start() returns. "right" accepts the name; the tests pass another text to play a refusal.
    CreateRoleWin& creation(std::vector<Creation>& sent, std::string answer = "right") {
        auto& win = host->stage().root().add<CreateRoleWin>(
            [&sent, answer](const std::string& name, int templateId, const CreateRoleWin::Done& done) {
                sent.push_back({name, templateId});
                done(answer);
            });
        EXPECT_TRUE(driver.waitUntil([&] { return win.built(); }));
        return win;
    }
};
}  // namespace

TEST_F(LoginScreens, TheRecentStripFollowsTheStoredOrderAndTheGridHasTwoColumns) {
    serversUpTo(10);
    // New ids go to the end of the stored text, so the order of these two calls decides the slots:
    // 7 on the left, 3 on the right.
    prefs->addServerid("7");
    prefs->addServerid("3");
    ASSERT_EQ(prefs->getServerid(), "7,3");
    std::vector<int> chosen;
    SeverChooseWin& win = chooser(chosen);
    // The text "7" names the server whose number is 7, in the left slot.
    ASSERT_EQ(win.recent().size(), 2u);
    EXPECT_EQ(win.recent()[0]->server().ID, 7);
    EXPECT_EQ(win.recent()[1]->server().ID, 3);
    EXPECT_DOUBLE_EQ(win.recent()[0]->x, 0);
    EXPECT_DOUBLE_EQ(win.recent()[1]->x, SeverChooseWin::kColumnPitch);
    ASSERT_EQ(win.all().size(), 10u);
    // Entries run left to right, then down: index 5 is server 6, in column 5 % 2 = 1 and row 5 / 2
    // = 2.
    for (std::size_t i = 0; i < win.all().size(); ++i) {
        EXPECT_EQ(win.all()[i]->server().ID, static_cast<int>(i) + 1);
        EXPECT_DOUBLE_EQ(win.all()[i]->x, static_cast<double>(i % 2) * SeverChooseWin::kColumnPitch);
        EXPECT_DOUBLE_EQ(win.all()[i]->y, static_cast<double>(i / 2) * SeverChooseWin::kRowPitch);
    }
    win.disPose();
    host->step();

    // One stored id fills only the left slot; an id of no listed server gives nothing.
    prefs = std::make_unique<RoleDataer>(std::make_shared<MemoryPrefs>(), nullptr, calendar, [] {});
    GameConst::roledater = prefs->handle<RoleDataer>();
    prefs->addServerid("99");
    prefs->addServerid("4");
    SeverChooseWin& again = chooser(chosen);
    ASSERT_EQ(again.recent().size(), 1u);
    EXPECT_EQ(again.recent()[0]->server().ID, 4);
    EXPECT_DOUBLE_EQ(again.recent()[0]->x, SeverChooseWin::kColumnPitch);  // the slot of the second id
    EXPECT_TRUE(chosen.empty());
}

TEST_F(LoginScreens, ATouchChoosesOnlyWhenItEndsWithinNinePixelsOfWhereItBegan) {
    serversUpTo(10);  // five rows: shorter than the window, so the list never moves
    std::vector<int> chosen;
    SeverChooseWin& win = chooser(chosen);
    // Entry 2 is server 3. Moves of ten pixels down and up choose nothing, while nine pixels
    // either way still count as a touch, so the limit itself is included and 3 is chosen twice.
    const Point at = HeadlessHost::centreOf(*win.all()[2]);
    host->drag(at, {at.x, at.y + 10});
    host->drag(at, {at.x, at.y - 10});
    EXPECT_TRUE(chosen.empty());
    EXPECT_DOUBLE_EQ(win.list().y, 0);
    host->drag(at, {at.x, at.y + 9});
    host->drag(at, {at.x, at.y - 9});
    EXPECT_EQ(chosen, (std::vector<int>{3, 3}));
}

TEST_F(LoginScreens, ALongListDragsBetweenItsFirstRowAtTheTopAndItsLastTenPixelsAboveTheFoot) {
    serversUpTo(20);
    std::vector<int> chosen;
    SeverChooseWin& win = chooser(chosen);
    // The height is taken in the list's own coordinates, so it stays the same while the list
    // moves.
    const double height = win.list().localBounds().bottom();
    ASSERT_GT(height, SeverChooseWin::kWindowHeight);
    const Point at = HeadlessHost::centreOf(*win.all()[2]);
    host->drag(at, {at.x, at.y - 200});
    EXPECT_DOUBLE_EQ(win.list().y, -200);
    // The list already stands at -200, so this drag asks for -600 and is stopped where the foot of
    // the list lies kBottomGap above the foot of the window. The 700 pixels back exceed all the
    // upward travel and are cut off at 0.
    host->drag(at, {at.x, at.y - 400});
    EXPECT_DOUBLE_EQ(win.list().y + height, SeverChooseWin::kWindowHeight - SeverChooseWin::kBottomGap);
    host->drag(at, {at.x, at.y + 700});
    EXPECT_DOUBLE_EQ(win.list().y, 0);
    EXPECT_TRUE(chosen.empty());
}

TEST_F(LoginScreens, TheNameIsMeasuredInGbBytesAndSentAsTyped) {
    const std::string tooLong = "名字过长，最多6个汉字或者12个英文字符";
    const std::string empty = "请输入冒险团名字";
    struct Case {
        std::string name;
        bool sent;
        std::string error;
    };
    // A Chinese character counts two bytes in GB and a Latin letter one, with a limit of 12. Six
    // characters make 12, five and "ab" make 10 + 2 = 12, seven make 14 and thirteen letters 13.
    // In UTF-8 the six characters would already take 18. Three blanks are a name like any other
    // and are not trimmed.
    const std::vector<Case> cases = {
        {"六个汉字名字", true, ""}, {"abcdefghijkl", true, ""},         {"五个汉字名ab", true, ""},
        {"   ", true, ""},          {"七个汉字的名字", false, tooLong}, {"abcdefghijklm", false, tooLong},
        {"", false, empty},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Creation> sent;
        // A refusing answer keeps the screen open, so its field and error line can still be read
        // after start().
        CreateRoleWin& win = creation(sent, "名字已存在");
        win.nameField().setText(c.name);
        win.start();
        ASSERT_EQ(sent.size(), c.sent ? 1u : 0u);
        if (c.sent) {
            EXPECT_EQ(sent[0].name, c.name);
            // A refused name is told on the error line and stays in the field.
            EXPECT_EQ(win.errorText(), "名字已存在");
            EXPECT_EQ(win.nameField().text(), c.name);
        } else {
            EXPECT_EQ(win.errorText(), c.error);
        }
        win.disPose();
        host->step();
    }
}

TEST_F(LoginScreens, TheArrowsWrapAroundAndStartSendsTheShownPagesTemplate) {
    std::vector<Creation> sent;
    // The refusal keeps the screen in place, so one screen can send a request from each page in
    // turn.
    CreateRoleWin& win = creation(sent, "名字已存在");
    EXPECT_EQ(win.page(), 1);
    EXPECT_FALSE(win.nameField().text().empty());  // a random name from the start
    struct Turn {
        const char* arrow;
        int page;
        int templateId;
    };
    // Left from page 1 wraps to 3 and right from page 3 wraps to 1; the two turns between them are
    // plain steps.
    for (const Turn t : {Turn{"leftArrow", 3, 424}, Turn{"leftArrow", 2, 406}, Turn{"rightArrow", 3, 424},
                         Turn{"rightArrow", 1, 401}}) {
        SCOPED_TRACE(t.arrow);
        // The same arrow is tapped twice running, so its rearm time is waited out before each tap.
        driver.wait(MyButton::kRearmMs);
        driver.tap(t.arrow);
        ASSERT_EQ(win.page(), t.page);
        for (int p = 1; p <= 3; ++p) EXPECT_EQ(win.findByName("herobg" + std::to_string(p))->visible, p == t.page);
        win.start();
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent.back().templateId, t.templateId);
    }
    // The right answer releases the screen.
    std::vector<Creation> accepted;
    CreateRoleWin& next = creation(accepted);
    // The handle is taken before start() because the reference may no longer be used once the
    // screen is released; the handle then tests false.
    const Handle<CreateRoleWin> held = next.handle<CreateRoleWin>();
    next.start();
    host->step();
    EXPECT_FALSE(held);
    EXPECT_EQ(accepted.size(), 1u);
}
