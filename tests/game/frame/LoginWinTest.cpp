#include "FrameFixture.h"
#include "foundation/tools/GameRoot.h"
#include "frame/LoginWin.h"
#include "platform/display/TextInput.h"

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
    LoginWin& form() {
        return host->stage().root().add<LoginWin>([] {});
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
