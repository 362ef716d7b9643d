/*
 * Feeds parseSettings a command line and a settings file and checks what it hands on. The result
 * is empty when the launch may go on, and otherwise holds the exit code, with the text to show in
 * message. The fixture keeps settings and message between calls, so a test that parses twice sees
 * what the first call left unless it is overwritten or cleared.
 */
#include <gtest/gtest.h>
#include <cstdlib>

#include <vector>

#include "platform/io/Files.h"
#include "platform/io/IoSupport.h"
#include "shell/LauncherSettings.h"

using namespace orl;
using namespace orl::shell;

namespace {

struct SettingsTest : ::testing::Test {
    test::TempDir dir;
    std::string file = (dir / "settings.ini").string();
    LauncherSettings settings;
    std::string message;

    // Writes ini to the settings file, even when empty, so no earlier text survives into this
    // call.
    std::optional<int> parse(std::vector<const char*> args, const std::string& ini = {}) {
        files::writeAtomic(file, ini);
        args.insert(args.begin(), "orlendia");
        // The arguments become the program name, --settings, the file, then the test's own. The
        // file name is a fixture member, so its pointer stays valid throughout the call.
        args.insert(args.begin() + 1, {"--settings", file.c_str()});
        return parseSettings(static_cast<int>(args.size()), args.data(), settings, message);
    }
};

}  // namespace

TEST_F(SettingsTest, FlagsWinOverTheFileAndEverySettingIsHandedOn) {
    const std::string storage = (dir / "store").string();
    // The gateway is given in both places to show which wins. The [server] section does not make
    // the parse fail, although an unknown key such as gatewy does.
    EXPECT_FALSE(parse({"--storage", storage.c_str(), "--gateway", "10.0.0.2:7000", "--veteran"},
                       "gateway = 10.0.0.1:6389\nupdate-host = updates.local:8080\nchannel = 0001\n"
                       "signing-key = 00ff\n[server]\nport = 1234\n"))
        << message;
    EXPECT_EQ(settings.gateway, "10.0.0.2:7000");
    EXPECT_EQ(settings.updateHost, "updates.local:8080");
    EXPECT_EQ(settings.channel, "0001");
    EXPECT_EQ(settings.storage, std::filesystem::path(storage));
    EXPECT_EQ(settings.all.at("signing-key"), "00ff");
    // A flag without a value is stored as the text "true".
    EXPECT_EQ(settings.all.at("veteran"), "true");
    EXPECT_EQ(settings.all.at("gateway"), "10.0.0.2:7000");
}

TEST_F(SettingsTest, AWrongFlagOrSettingGivesOneLineAndAFailure) {
    struct Case {
        std::vector<const char*> args;
        std::string ini;
        std::string says;
    } cases[] = {
        {{"--bogus"}, "", "--bogus"},
        {{"--gateway", "nohost"}, "", "HOST:PORT"},
        {{"--update-host", "h:70000"}, "", "HOST:PORT"},
        {{"--channel", "0014"}, "", "0000 to 0013"},
        {{}, "channel = 3\n", "0000 to 0013"},
        {{}, "gatewy = 1.2.3.4:5\n", "gatewy"},
        {{"--signing-key", "00ff"}, "", "not taken as a flag"},
        {{"--default-uid", "c0ffee"}, "", "default-uid is not taken as a flag"},
        {{"--veteran-credential=c0ffee"}, "", "veteran-credential is not taken as a flag"},
    };
    for (const auto& c : cases) {
        // Without this, the text of the case before could satisfy the search below.
        message.clear();
        // The port 70000 is over the 65535 limit, 0014 is one past the last channel, and a bare 3
        // lacks the four digits.
        const auto code = parse(c.args, c.ini);
        ASSERT_TRUE(code.has_value()) << c.says;
        EXPECT_NE(*code, 0);
        EXPECT_NE(message.find(c.says), std::string::npos) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }
}

TEST_F(SettingsTest, HelpListsTheSettings) {
    const auto code = parse({"--help"});
    ASSERT_TRUE(code.has_value());
    // Help also ends the launch, so a code is present, but it is 0 because nothing went wrong.
    EXPECT_EQ(*code, 0);
    for (const char* s : {"--storage", "--gateway", "--update-host", "--channel", "settings"})
        EXPECT_NE(message.find(s), std::string::npos) << s;
}

TEST_F(SettingsTest, DeviceCredentialsComeFromTheFileOrTheEnvironment) {
    EXPECT_FALSE(parse({}, "default-uid = 1234abcd\nveteran-credential = c0ffee12\n")) << message;
    EXPECT_EQ(settings.all.at("default-uid"), "1234abcd");
    EXPECT_EQ(settings.all.at("veteran-credential"), "c0ffee12");
    ::setenv("ORLENDIA_VETERAN_CREDENTIAL", "from-env", 1);
    // This call's file is empty, so the new value can have come only from the environment,
    // replacing the one left by the first parse.
    EXPECT_FALSE(parse({})) << message;
    ::unsetenv("ORLENDIA_VETERAN_CREDENTIAL");
    EXPECT_EQ(settings.all.at("veteran-credential"), "from-env");
}
