// What the login actions tell the channel: the game id of the server-list
// request for each channel code, and the user-data report that follows the
// first role reply of a facade (and only the first).
#include <fmt/format.h>

#include "game/protocol/SocketFixture.h"

using namespace orl::game;
using namespace orl::game::test;

namespace {
// Records every report that reaches an adapter.
struct ChannelSpy final : orl::Owner, KesoSdkLink, QbSdkLink, NomalSdkLink {
    void submitExtendData(const std::string& roleId, const std::string& roleName, int roleLevel, int zoneId,
                          const std::string& zoneName) override {
        reports.push_back(fmt::format("keso {} {} {} {} {}", roleId, roleName, roleLevel, zoneId, zoneName));
    }
    void submitUserInfo(int diamonds, int vipLevel) override {
        reports.push_back(fmt::format("qb {} {}", diamonds, vipLevel));
    }
    void sendUserDate() override { reports.emplace_back("nomal"); }
    std::vector<std::string> reports;
};

// A whole role reply: team name 勇者, 120 diamonds, VIP level 2.
ReplyBuilder roleReply() {
    ReplyBuilder role(1008);
    role.i32(1).text("勇者").i32(2500).i32(120).i32(0).text("401,").i32(3).i32(2).i32(40).i32(11).i32(7);
    role.text("").text("").text("").i32(4).i32(980).i32(0).i32(0).i32(0).i32(0).i32(0);
    role.text("").text("").i32(0).i32(0).i32(0);
    return role;
}

struct LoginReports : SocketFixture {
    ChannelSpy spy;
    void TearDown() override {
        GameConst::kesoSDK.reset();
        GameConst::qbSDK.reset();
        GameConst::nomalSDK.reset();
        SocketFixture::TearDown();
    }
};
}  // namespace

TEST_F(LoginReports, TheServerListAsksForTheGameOfTheChannel) {
    const std::pair<const char*, const char*> cases[] = {
        {"0000", "0"}, {"0001", "1"}, {"0002", "1"}, {"0003", "1"}, {"0004", "1"}, {"0005", "2"}, {"0006", "3"},
        {"0007", "3"}, {"0008", "0"}, {"0009", "0"}, {"0010", "0"}, {"0011", "0"}, {"0012", "0"}, {"0013", "0"},
    };
    for (const auto& [channel, game] : cases) {
        SCOPED_TRACE(channel);
        GameConst::nowQudao = channel;
        const auto before = net.written.size();
        s().send_Action1001([] {});
        ASSERT_EQ(net.written.size(), before + 1);
        EXPECT_NE(net.payload(before).find(std::string("ActionId%3D1001%26GameID%3D") + game + "%26"),
                  std::string::npos)
            << net.payload(before);
    }
}

TEST_F(LoginReports, TheFirstRoleReplyReportsToTheChannelOnce) {
    GameConst::serverid = 9;
    GameConst::serverName = "九区";
    struct Case {
        const char* channel;
        bool keso;
        const char* report;  // null: none
    };
    const Case cases[] = {
        // The keso adapter carries the VIP level where the role level would stand.
        {"0001", true, "keso 77 勇者 2 9 九区"},
        {"0006", false, "qb 120 2"},
        {"0007", false, "qb 120 2"},
        {"0002", false, "nomal"},
        {"0003", false, "nomal"},
        {"0004", false, "nomal"},
        {"0005", false, nullptr},
        {"0000", false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        restart();
        GameConst::nowQudao = c.channel;
        spy.reports.clear();
        if (c.keso) GameConst::kesoSDK.set(spy);
        GameConst::qbSDK.set(spy);
        GameConst::nomalSDK.set(spy);
        s().send_Action1004();
        reply(ReplyBuilder(1004).result(1008).text("sid-1").text("77"));
        s().send_Action1008([] {});
        reply(roleReply());
        EXPECT_EQ(spy.reports, c.report ? std::vector<std::string>{c.report} : std::vector<std::string>{});
        EXPECT_EQ(GameConst::userid, "77");
        EXPECT_EQ(GameConst::username, "勇者");

        // A later role reply reports nothing more and asks for the chat instead.
        const auto before = net.written.size();
        s().send_Action1008([] {});
        reply(roleReply());
        EXPECT_EQ(spy.reports.size(), c.report ? 1u : 0u);
        ASSERT_EQ(net.written.size(), before + 2);
        EXPECT_NE(net.payload(before + 1).find("ActionId%3D9003%26sign"), std::string::npos) << net.payload(before + 1);
        GameConst::kesoSDK.reset();
    }
}
