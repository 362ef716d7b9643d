#include <set>

#include "FrameFixture.h"
#include "foundation/tools/GameRoot.h"
#include "foundation/tools/RoleDataer.h"
#include "frame/LoginWin.h"
#include "platform/display/TextInput.h"
#include "uicontrol/MyButton.h"

using namespace orl;
using namespace orl::game;
using namespace orl::game::test;

namespace {
struct LoginForm : FrameFixture {
    std::map<std::string, std::string> kept;
    void SetUp() override {
        FrameFixture::SetUp();
        kept = GameLaunch::current().settings;
    }
    void TearDown() override {
        GameLaunch::current().settings = kept;
        FrameFixture::TearDown();
    }
    LoginWin& form(std::function<void()> done = [] {}) { return host->stage().root().add<LoginWin>(std::move(done)); }
    LoginWin& built(std::function<void()> done = [] {}) {
        LoginWin& win = form(std::move(done));
        for (int frame = 0; frame < 600 && !win.built(); ++frame) host->step();
        return win;
    }
    void press(const char* button) {
        driver.wait(MyButton::kRearmMs);
        driver.tap(button);
    }
};
}  // namespace

// The veteran account comes filled in only when the launcher asked for it and
// knows its credential; otherwise the form shows what was stored (nothing here).
TEST_F(LoginForm, TheVeteranSettingFillsInTheSeededAccount) {
    struct Case {
        std::map<std::string, std::string> settings;
        std::string id, password;
    };
    const Case cases[] = {
        {{{"veteran", "true"}, {"veteran-credential", "c0ffee12"}}, "veteran", "c0ffee12"},
        {{{"veteran", "false"}, {"veteran-credential", "c0ffee12"}}, "", ""},
        {{{"veteran", "true"}}, "", ""},
    };
    for (const Case& c : cases) {
        GameLaunch::current().settings = c.settings;
        LoginWin& win = form();
        for (int frame = 0; frame < 600 && !win.built(); ++frame) host->step();
        ASSERT_TRUE(win.built());
        EXPECT_EQ(win.idField().text(), c.id);
        EXPECT_EQ(win.passwordField().text(), c.password);
        win.disPose();
    }
}

// Only an id and a password that are both filled and hold no blank log in; every
// other pair shows the refusal in both fields and stores and sends nothing.
TEST_F(LoginForm, LoginTakesTwoFilledFieldsWithoutBlanksAndStoresThem) {
    const SystemCalendar calendar;
    auto prefs = RoleDataer::openDevice(
        dir / "storage", calendar, [] {}, true);
    GameConst::roledater = prefs->handle<RoleDataer>();
    struct Case {
        std::string id, password;
        bool accepted;
    };
    const Case cases[] = {
        {"", "", false},        {"abc", "", false},
        {"", "pw1", false},     {"a bc", "pw1", false},
        {"abc", "pw 1", false}, {"不能出现空格", "pw1", false},  // the refusal left in a field counts as empty
        {"abc", "pw1", true},
    };
    for (const Case& c : cases) {
        int calls = 0;
        GameConst::UID = "before";
        LoginWin& win = built([&] { ++calls; });
        ASSERT_TRUE(win.built());
        win.idField().setText(c.id);
        win.passwordField().setText(c.password);
        press("loginButton");
        EXPECT_EQ(calls, c.accepted ? 1 : 0) << c.id << "/" << c.password;
        EXPECT_EQ(GameConst::UID, c.accepted ? c.password : "before");
        EXPECT_EQ(prefs->getloginid(), c.accepted ? c.id : "");
        EXPECT_EQ(prefs->getloginPassword(), c.accepted ? c.password : "");
        if (!c.accepted) {
            EXPECT_EQ(win.idField().text(), LoginWin::kRefused);
            EXPECT_EQ(win.passwordField().text(), LoginWin::kRefused);
        }
        win.disPose();
        host->step();
    }
    GameConst::roledater.reset();
}

// Register mode and back store nothing; the one-key register fills both fields
// from its alphabet alone and returns to login mode.
TEST_F(LoginForm, OneKeyRegisterDrawsFromItsAlphabetAndStoresNothingUntilLogin) {
    const SystemCalendar calendar;
    auto prefs = RoleDataer::openDevice(
        dir / "storage", calendar, [] {}, true);
    GameConst::roledater = prefs->handle<RoleDataer>();
    LoginWin& win = built();
    ASSERT_TRUE(win.built());
    EXPECT_FALSE(driver.shown("oneKeyButton"));
    press("registerButton");
    EXPECT_TRUE(win.registerMode());
    EXPECT_FALSE(driver.shown("loginButton"));
    press("registerButton");
    EXPECT_FALSE(win.registerMode());
    const std::string alphabet = LoginWin::kAlphabet;
    ASSERT_EQ(alphabet.size(), 41u);
    std::set<char> seen;
    for (int round = 0; round < 60; ++round) {
        press("registerButton");
        press("oneKeyButton");
        ASSERT_FALSE(win.registerMode());
        const std::string id = win.idField().text(), password = win.passwordField().text();
        ASSERT_EQ(id.size(), 8u);
        ASSERT_EQ(password.size(), 12u);
        for (char ch : id + password) {
            ASSERT_NE(alphabet.find(ch), std::string::npos) << ch;
            seen.insert(ch);
        }
    }
    // 1,200 draws reach every one of the 41 characters, the first and the last too.
    EXPECT_EQ(seen.size(), alphabet.size());
    EXPECT_EQ(prefs->getloginid(), "");
    EXPECT_EQ(prefs->getloginPassword(), "");
    press("loginButton");
    EXPECT_EQ(prefs->getloginid(), win.idField().text());
    GameConst::roledater.reset();
}
