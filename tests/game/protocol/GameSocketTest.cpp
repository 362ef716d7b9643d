/*
 * Drives the game's socket through a scripted network. A send call writes one framed request,
 * reply() hands back an answer whose fields are laid out in the order they are read, and the
 * checks look at what was written and what the answer changed. Results land in the data model, in
 * the notices and counters of main, and in the global fields of GameConst. Order matters
 * throughout: a request goes out before its reply is given, and several tests first have a 2120
 * answered to raise the completion gate.
 */
#include <gtest/gtest.h>

#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "game/protocol/SocketFixture.h"
#include "game/protocol/WireBytes.h"
#include "platform/core/Loop.h"
#include "protocol/socket/GameSocket.h"

using namespace orl::game;
using namespace orl::game::test;

// Compares whole requests byte for byte, so a changed field name, field order or encoding fails
// here. Values are percent-encoded twice, once alone and once with the whole text: the comma in
// "12,11" becomes %2C and then %252C, and the space in the role name ends as %2520. The = and &
// between fields are encoded once, as %3D and %26.
TEST_F(SocketFixture, EachRequestIsTheseBytes) {
    // Some arguments decide whether a field is sent at all. For 9102, a first number of 2 adds
    // GetLV and 1 leaves it out; for 2005, a gold of 50 adds usergold and 0 leaves it out. The
    // last arguments of 2001 and the second list of 2002 do not reach the wire. The id 4294967297
    // is one more than 32 bits can hold plus one step, so it has to travel as text.
    const RequestCase cases[] = {
        {1001, [&] { s().send_Action1001([] {}); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D1001%26GameID%3D1%26sign%"
         "3D9f49e9ec28684e0c4beae12462bbc3d1"},
        {1002, [&] { s().send_Action1002([] {}); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D1002%26DeviceID%3D123456789%26GameType%3D1%26RetailID%"
         "3D0003%26sign%3D9cfb65163dd1d5fef7fb763dd4fcf7a8"},
        {1004, [&] { s().send_Action1004(); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D1004%26Pid%3DP00000007%26DeviceID%3D123456789%"
         "26RetailID%3D0003%26sign%3D0983584e407e196be164121148c75146"},
        {1005, [&] { s().send_Action1005("勇者 a", 406, [](const std::string&) {}); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D1005%26Pid%3D%26UserName%3D%25E5%258B%2587%25E8%2580%"
         "2585%2520a%26Role%3D406%26sign%3D0bf9dad48a7f11cb580a8da1633b391a"},
        {1008, [&] { s().send_Action1008([] {}); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D1008%26UserId%3D%26SID%3D%26sign%"
         "3D78a32154a6eff805b8972158f479af98"},
        {2120, [&] { s().send_Action2120([] {}); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D2120%26sign%3Dafd951c1a730be9e22871aac9b00ca5e"},
        {9102, [&] { s().send_Action9102_lingqu([] {}, 2, "5"); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D9102%26Get%3D2%26GetLV%3D5%26sign%"
         "3D6f4efae5da5440755fa03d0640ba3b13"},
        {9102, [&] { s().send_Action9102_lingqu([] {}, 1, "5"); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D9102%26Get%3D1%26sign%"
         "3D4d4f8d7be716fb069ff7907c7c06fb9f"},
        {9997, [&] { s().send_Action9997("C60", [](const std::string&) {}); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D9997%26Recharge%3DC60%26sign%"
         "3D7a9df8f106f9f092c3a2b9f8b23e9105"},
        {9997, [&] { s().send_Action9997_search([](const std::string&) {}); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D9997%26sign%3D9804d0b56434725594c5ab7d01c394c3"},
        {10000, [&] { s().kouChugoods(0, -2, 0, 0, 0, -10, 0, -1, [] {}); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D10000%26Userid%3D%26gam1%3D0%26gam2%3D-2%26gam3%3D0%"
         "26gam4%3D0%26gam5%3D0%26wood%3D-10%26ScoreNum%3D0%26soul%3D-1%26sign%3D8f4776dafde63eee19d8a702e3d84de8"},
        {10000, [&] { s().send_Action10000(); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D10000%26Userid%3D%26usergold%3D99999%26gamecoin%"
         "3D9999999%26sign%3D8de54bd951126079a2dc322b04acf0c1"},
        {10000, [&] { s().send_Action_setVipLv(7); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D10000%26Userid%3D%26VipLv%3D7%26sign%"
         "3D81e807f7223767021d0307feba9aa9af"},
        {2000, [&] { s().send_Action2000([] {}); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D2000%26sign%3D1bbe638283253d4130750c83af772ab9"},
        {2000, [&] { s().send_Action2000_useGoods([] {}, "4294967297", 1213); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D2000%26UserroleID%3D4294967297%26ItemID%3D1213%26sign%"
         "3D83f92eae1de4fdf7c72c015db6b3bad0"},
        {2001, [&] { s().send_Action2001([] {}, "4294967297", true, 401); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D2001%26UserRoleID%3D4294967297%26sign%"
         "3D7e2bf571a49987cbfa37b05ea7d8430e"},
        {2002, [&] { s().send_Action2002([](const std::string&) {}, "11,12", "101,102"); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D2002%26UserRoleID%3D11%252C12%26sign%"
         "3D86443fc658dd1c752e4009da8d16796b"},
        {2003, [&] { s().send_Action2003([] {}, "12,11", "1,2"); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D2003%26UserRoleID%3D12%252C11%26ReplacePostion%3D1%"
         "252C2%26sign%3D8e60b853f222a8aad51d484a2be40f6b"},
        {2004, [&] { s().send_Action2004([] {}, "11"); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D2004%26UserRoleID%3D11%26sign%"
         "3D4f750bd4006fef095fe95c1a06210fc9"},
        {2005, [&] { s().send_Action2005([] {}, "Breach", "11", 401, 0); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D2005%26Equipinfo%3DBreach%26UserRoleID%3D11%26sign%"
         "3D4a98128a5cc11f5044f5576f375c648a"},
        {2005, [&] { s().send_Action2005([] {}, "Equipment", "11", 401, 50); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D2005%26Equipinfo%3DEquipment%26UserRoleID%3D11%"
         "26usergold%3D50%26sign%3D8a1bb8e2c13fd01efc8c164168d3305f"},
        {2023, [&] { s().send_Action2023([](bool) {}, "11", "12"); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D2023%26UserRoleID%3D11%26UserRoleID1%3D12%26sign%"
         "3D846023d7518aa6120a718e2c314b8d2d"},
        {9001, [&] { s().send_Action9001(1, "你好 #1"); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D9001%26chatType%3D1%26content%3D%25E4%25BD%25A0%25E5%"
         "25A5%25BD%2520%25231%26sign%3Dcc3450a19637776913424a875c63aa7c"},
        {9003, [&] { s().send_Action9003(4); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D9003%26Chattype%3D4%26sign%"
         "3D398e0c9a9b6dcbd08a9927e75550c577"},
        {9003, [&] { s().reSend9003(); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D9003%26sign%3D052a6c661d7bfc9631db53035460d8a4"},
        {9005, [&] { s().send_Action9005([] {}); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D9005%26sign%3D185853781e58d40fb140d0bbb461decf"},
        {9005, [&] { s().send_Action9005_open([] {}, 31); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D9005%26mailid%3D31%26sign%"
         "3D70cacf38512b3e802c27fc2402550a21"},
        {9005, [&] { s().send_Action9005_get([](const std::string&) {}, 31); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D9005%26Receive%3D31%26sign%"
         "3D8c57c1c8030f649e1d2541995b641508"},
        {2016, [&] { s().send_Action2016_enter([] {}); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D2016%26sign%3D94da84005f50bc43935441cccd16b63c"},
        {2016, [&] { s().send_Action2016_qiandao([] {}); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D2016%26SignI%3D1%26sign%"
         "3Dfebd579c8a29c498d84e0773b7803149"},
        {2998, [&] { s().send_Action2998([] {}); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D2998%26sign%3D2ee4b649404b85babf7aa0d2dadab6a8"},
        {2999, [&] { s().send_Action2999([](const std::string&) {}, "I10000"); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D2999%26RewID%3DI10000%26sign%"
         "3D6b76b365a606ebd239e7dccd00b308f7"},
        {9101, [&] { s().send_Action9101([](const std::string&) {}, "AB-12"); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D9101%26Gift%3DAB-12%26sign%"
         "3Dbc5a0af1fe282c27b444ec609c0e2e95"},
        {9101, [&] { s().send_Action9101([](const std::string&) {}); },
         "?d=MsgId%3D2%26Sid%3D%26Uid%3D0%26St%3D%26ActionId%3D9101%26Gift%3D%26sign%"
         "3D8b5159cf13b5d6dc1d7600dd6a11121f"},
    };
    for (const RequestCase& c : cases) {
        // Each row expects MsgId 2, Uid 0 and an empty Sid, the state of a first request, so the
        // fixture is rebuilt and the writer replaced for every row. The framework calls SetUp
        // before this body and TearDown after it, so this order keeps the calls paired.
        TearDown();
        writer = CNetWriter();
        // The new writer has lost the key the old one was given, and the expected sign values hold
        // for this key only.
        writer.setSigningKey(kKey);
        // Cleared before SetUp, so the count of one below would also catch a request written by
        // SetUp itself.
        net.written.clear();
        SetUp();
        c.send();
        // Stops the test on a wrong count, because the next check indexes the first element.
        ASSERT_EQ(net.written.size(), 1u) << c.action;
        const std::string p = c.payload;
        std::vector<std::uint8_t> expect;
        // The frame is a four-byte length followed by the payload, and the length counts the
        // payload alone, without its own four bytes.
        putI32(expect, static_cast<std::int32_t>(p.size()));
        expect.insert(expect.end(), p.begin(), p.end());
        EXPECT_EQ(net.written[0], expect) << c.action << "\n" << net.payload(0);
    }
}

// Walks the login in the order 1002, 1001, 1004, 1008. Later steps depend on earlier ones: the
// user id arrives with 1004 and is checked in the registry only after 1008.
TEST_F(SocketFixture, TheLoginRoadFillsTheRegistryAndTheModel) {
    int lists = 0, passports = 0;
    s().send_Action1002([&] { ++passports; });
    // Fields are told apart by position. The first text becomes both PID and myPassPort, and the
    // third becomes UID.
    reply(ReplyBuilder(1002).text("P00000042").text("").text("secret-passport-id"));
    EXPECT_EQ(passports, 1);
    EXPECT_EQ(GameConst::PID, "P00000042");
    EXPECT_EQ(GameConst::UID, "secret-passport-id");
    EXPECT_EQ(s().myPassPort, "P00000042");

    s().send_Action1001([&] { ++lists; });
    ReplyBuilder list(1001);
    // The count comes first, and that many records must follow it.
    list.i32(2);
    list.record([](ReplyBuilder& r) { r.i32(1).text("一区").i32(1).text("127.0.0.1:6389"); });
    list.record([](ReplyBuilder& r) { r.i32(2).text("二区").i32(0).text("127.0.0.1:7000"); });
    reply(list);
    EXPECT_EQ(lists, 1);
    ASSERT_EQ(data.getServerData().size(), 2u);
    EXPECT_EQ(data.getServerData()[1].ServerName, "二区");
    EXPECT_EQ(data.getServerData()[1].ServerUrl, "127.0.0.1:7000");

    s().send_Action1004();
    // Result 1008 on this action means a login with a role already there: it sets isInites,
    // whereas 1005 in GameLoginBranches leaves it false. The number is also an action id, but the
    // two uses are separate.
    reply(ReplyBuilder(1004).result(1008).text("sid-1").text("77"));
    EXPECT_EQ(main.afterLogins, 1);
    EXPECT_TRUE(data.isInites);
    EXPECT_EQ(s().userid, "77");

    // The role reply a byte at a time.
    int roles = 0;
    s().send_Action1008([&] { ++roles; });
    ReplyBuilder role(1008);
    // The values are mostly distinct, so a field read one place too early or too late shows up in
    // the checks below. 2500 is the gold and 3 the map id.
    role.i32(1).text("勇者").i32(2500).i32(120).i32(0).text("401,406,").i32(3).i32(2).i32(40).i32(11).i32(7);
    role.text("").text("301,302,").text("").i32(4).i32(980).i32(0).i32(406).i32(5).i32(300).i32(90);
    role.text("").text("1605,10").i32(1).i32(0).i32(2);
    // Delivery in single bytes splits both the length and the body, so the reader has to hold
    // partial input until the frame is whole. The completion count of one proves that it neither
    // fires early nor repeats.
    net.deliverByteByByte(framed(role.build()));
    EXPECT_EQ(roles, 1);
    const LoginSummary& sum = data.loginSummary();
    EXPECT_EQ(sum.userName, "勇者");
    // The server sends "401,406," with a trailing comma. The stored form joins the items with #
    // and has no empty item at the end.
    EXPECT_EQ(sum.RoleId, "401#406");
    EXPECT_EQ(sum.UserTaskID, "301#302");
    EXPECT_EQ(sum.UserMapID, 3);
    EXPECT_EQ(sum.VipLv, 2);
    EXPECT_EQ(sum.MapMax, 4);
    EXPECT_EQ(sum.First, 2);
    EXPECT_EQ(data.getPlayerGold(), 2500);
    // Joined from two separate numbers in the reply, 406 and 5.
    EXPECT_EQ(data.lvupRoleDate(), "406,5");
    EXPECT_EQ(data.getLixianGold(), 300);
    EXPECT_EQ(data.get60Goods(), "1605,10");
    // The role reply carries no 77; the id was kept from the 1004 reply.
    EXPECT_EQ(GameConst::userid, "77");
    EXPECT_EQ(GameConst::username, "勇者");
    // Lowered by a complete role reply. After a short one it stays true, as the next test shows.
    EXPECT_FALSE(s().isFirst1008);
}

// A role reply is stored as a whole or not at all. This one ends after the name, so even the name,
// which could be read in full, must not reach the model. The completion still runs, and
// needResend() tells the caller that the data is missing.
TEST_F(SocketFixture, AShortRoleReplyStoresNothingAndAsksAgain) {
    s().send_Action2120([] {});  // raises the completion gate
    reply(ReplyBuilder(2120));
    int roles = 0;
    s().send_Action1008([&] { ++roles; });
    reply(ReplyBuilder(1008).i32(1).text("半截"));
    EXPECT_EQ(roles, 1);
    EXPECT_TRUE(s().needResend());
    EXPECT_EQ(data.getRoleName(), "");
    EXPECT_TRUE(s().isFirst1008);
    // Results 10001 and 2007 send the request again with the same completion.
    s().send_Action1008([&] { ++roles; });
    // Counted after the send, so the one extra request can only be the repeat caused by the reply.
    const auto before = net.written.size();
    reply(ReplyBuilder(1008).result(2007));
    EXPECT_EQ(net.written.size(), before + 1);
    // Still the one call from the short reply: the repeated request holds its completion back
    // until a later answer.
    EXPECT_EQ(roles, 1);
}

// Maps each result code to the text given to the completion and to the notice shown. A null
// completion means the callback must not run, and a null notice means nothing is shown. Success
// passes "right" silently, the known refusals pass their message and show it, and the unlisted
// code 5 does neither.
TEST_F(SocketFixture, RoleCreationCodes) {
    struct Case {
        std::int32_t result;
        const char* completion;
        const char* notice;
    };
    const Case cases[] = {{1008, "right", nullptr},
                          {1011, "名字长度错误", "名字长度错误"},
                          {1012, "名字已存在", "名字已存在"},
                          {1013, "名字中有不合适的字哟", "名字中有不合适的字哟"},
                          {10000, "角色创建失败", "角色创建失败"},
                          {5, nullptr, nullptr}};
    // The gate is raised before the loop, so a row without a completion is explained by its result
    // code and not by a closed gate.
    s().send_Action2120([] {});
    reply(ReplyBuilder(2120));
    for (const Case& c : cases) {
        main.notices.clear();
        // The marker is set again for each row. Without that, the text from the row before would
        // hide a callback that never ran.
        std::string got = "(none)";
        s().send_Action1005("甲乙", 401, [&](const std::string& t) { got = t; });
        reply(ReplyBuilder(1005).result(c.result));
        EXPECT_EQ(got, c.completion ? c.completion : "(none)") << c.result;
        EXPECT_EQ(main.notices.size(), c.notice ? 1u : 0u) << c.result;
    }
    EXPECT_TRUE(s().isCreateRole);
}

// Result 1005 continues without an existing role: isInites stays false, the map starts at 1 and
// the last text is kept as the login time. Result 10000 leaves an error text in connectError.
TEST_F(SocketFixture, GameLoginBranches) {
    s().send_Action1004();
    reply(ReplyBuilder(1004).result(1005).text("s").text("9").i32(0).text("1700000000"));
    EXPECT_FALSE(data.isInites);
    EXPECT_EQ(data.nowMap, 1);
    EXPECT_EQ(GameConst::loginTimeString, "1700000000");
    s().send_Action1004();
    reply(ReplyBuilder(1004).result(10000));
    EXPECT_EQ(connectError, "无用户记录： 没有正确参数");
    s().send_Action1004();
    reply(ReplyBuilder(1004).result(0));
    // Three replies were handled, but the step after login ran once, so a refusal must not trigger
    // it.
    EXPECT_EQ(main.afterLogins, 1);
}

// Covers two rules of the 2120 reply. Gold arrives as 64 bits but is held as 32, so it is capped
// at the largest value, and a VIP level of 0 does not overwrite the level already known.
TEST_F(SocketFixture, AccountRefreshSaturatesGoldAndKeepsAZeroVipLevel) {
    data.setViplv(4);
    int done = 0;
    s().send_Action2120([&] { ++done; });
    ReplyBuilder b(2120);
    // 5000000000 is above 2147483647. Plain narrowing would keep the low 32 bits and give
    // 705032704, a believable but wrong amount, which is why the exact cap is checked below.
    b.i64(5'000'000'000LL).i32(300).i32(0).i32(55).i32(7).i32(8).i32(9).i32(10).i32(11);
    b.i32(1).i32(2).i32(3).i32(4).i32(5).i32(0).i32(12);
    reply(b);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(data.getPlayerGold(), 2147483647);
    EXPECT_EQ(data.getPlayerZuanshi(), 300);
    // Still the 4 set before the request.
    EXPECT_EQ(data.getViplv(), 4);
    EXPECT_EQ(data.getPlayerGam5(), 5);
    EXPECT_EQ(data.getPlayerFlashStone(), 11);
    s().send_Action2120([&] { ++done; });
    reply(ReplyBuilder(2120).result(3));
    EXPECT_EQ(done, 2);  // a refusal still completes
}

// The three texts of a 9997 reply reach the completion joined by commas. A 9102 reply with result
// 2000 shows the full-bag notice and skips the completion, so the caller cannot treat the gift as
// taken.
TEST_F(SocketFixture, CreditAndVipGifts) {
    std::string credit;
    s().send_Action2120([] {});
    reply(ReplyBuilder(2120));
    s().send_Action9997("C60", [&](const std::string& t) { credit = t; });
    reply(ReplyBuilder(9997).text("1").text("r").text("60"));
    EXPECT_EQ(credit, "1,r,60");
    int gifts = 0;
    s().send_Action9102([&] { ++gifts; });
    reply(ReplyBuilder(9102).result(2000));
    EXPECT_EQ(main.notices.back(), "背包已满，请清理后再领取");
    EXPECT_EQ(gifts, 0);
    s().send_Action9102([&] { ++gifts; });
    reply(ReplyBuilder(9102).i32(3).i32(40).text("vip1vip2").i32(1).text("1605").text("50"));
    EXPECT_EQ(gifts, 1);
    EXPECT_EQ(data.getLiangquVipPackage(), "vip1vip2");
}

TEST_F(SocketFixture, ReleaseRestoresTheConfiguredGateway) {
    GameConst::gatewayHost = "10.0.0.9";
    GameConst::gatewayPort = "7100";
    // The address is split at the colon. GameConst::serverip receives the port as text, while
    // serverAdd holds the host.
    s().connetSever("127.0.0.1:7000", [] {});
    EXPECT_EQ(GameConst::serverip, "7000");
    EXPECT_EQ(net.lastPort, 7000);
    // The configured port 7100 differs from the 7000 in use, so the checks can tell a restored
    // value from one left over.
    s().disPose();
    EXPECT_EQ(GameConst::serverAdd, "10.0.0.9");
    EXPECT_EQ(GameConst::serverip, "7100");
    // These fields are global and outlive the test, so they are put back for the tests that run
    // after it.
    GameConst::gatewayHost = "127.0.0.1";
    GameConst::gatewayPort = "6389";
}

// 9007199254740993 is 2 to the power 53 plus 1, the first whole number a double cannot hold;
// passing through one would end in 992. The id is therefore compared as text.
TEST_F(SocketFixture, TheRosterKeepsPartnerIdsExactAndSkipsLongRecords) {
    s().send_Action2120([] {});
    reply(ReplyBuilder(2120));
    int done = 0;
    s().send_Action2000([&] { ++done; });
    ReplyBuilder b(2000);
    // The final 2 is the number of partner records. 1234 is the gold.
    b.i32(1).i32(5).i32(900).i32(1234).i32(56).text("1,2,3,4,5,6,7,8").i32(2);
    b.record([](ReplyBuilder& r) {
        r.i32(401).i64(9007199254740993LL).i64(10).i64(100).i32(500).i32(1).i32(2).u8(1).i32(7).i32(1);
        // The next record has to be found by this record's own length and not by the fields known
        // here. Otherwise 99 and 98 would be taken as the start of the second partner.
        r.i32(99).i32(98);  // a longer record: the rest is skipped
    });
    b.record([](ReplyBuilder& r) { r.i32(205).i64(12).i64(0).i64(50).i32(80).i32(0).i32(0).u8(0).i32(3).i32(0); });
    // Read after the records. The 40 found as getBati() shows that the reader ended the list at
    // the right place.
    b.i32(10).i32(20).i32(30).i32(40);
    reply(b);
    EXPECT_EQ(done, 1);
    ASSERT_EQ(data.partnerArr().size(), 2u);
    EXPECT_EQ(data.partnerArr()[0].UserRoleID, "9007199254740993");
    EXPECT_TRUE(data.partnerArr()[0].IsBattle);
    EXPECT_EQ(data.partnerArr()[1].RolID, 205);
    EXPECT_EQ(data.partnerArr()[1].UserRoleLV, 3);
    EXPECT_EQ(data.getPlayerGold(), 1234);
    EXPECT_EQ(data.getBati(), 40);
}

// The code that counts as success differs by action: 2003 completes on 100 and 2005 on 2004, while
// 0, which is success for 2023, completes neither of them.
TEST_F(SocketFixture, PartnerResultCodes) {
    s().send_Action2120([] {});
    reply(ReplyBuilder(2120));
    std::string dismissed;
    s().send_Action2002([&](const std::string& t) { dismissed = t; }, "11", "101");
    // The completion gets the second and third numbers only; the 300 is not part of its text.
    reply(ReplyBuilder(2002).i32(300).i32(20).i32(5));
    EXPECT_EQ(dismissed, "20,5");  // the hero stones the screen announces

    struct Case {
        int action;
        std::int32_t result;
        int completions;
    };
    const Case cases[] = {{2003, 100, 1}, {2003, 0, 0}, {2005, 2004, 1}, {2005, 0, 0}};
    for (const Case& c : cases) {
        int n = 0;
        if (c.action == 2003)
            s().send_Action2003([&] { ++n; }, "1", "1");
        else
            s().send_Action2005([&] { ++n; }, "Breach", "1", 401, 0);
        reply(ReplyBuilder(c.action).result(c.result));
        EXPECT_EQ(n, c.completions) << c.action << " " << c.result;
    }

    // Unlike the actions above, 2023 calls its completion for every code listed and passes the
    // outcome as a flag. Code 10000 fails without a notice.
    struct Inherit {
        std::int32_t result;
        bool ok;
        const char* notice;
    };
    const Inherit inherits[] = {
        {2023, false, "转生失败，传承者不能弱于继承者"}, {10000, false, nullptr}, {0, true, "转生成功"}};
    for (const Inherit& c : inherits) {
        main.notices.clear();
        int calls = 0;
        // Starts as the opposite of the expected flag, so a callback that never sets it fails the
        // check.
        bool got = !c.ok;
        s().send_Action2023([&](bool f) { got = f, ++calls; }, "1", "2");
        reply(ReplyBuilder(2023).result(c.result));
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(got, c.ok) << c.result;
        EXPECT_EQ(main.notices.empty(), c.notice == nullptr) << c.result;
    }
}

// The poll alternates: a player request, then a system request as soon as the player lines arrive,
// then a pause of kChatPollMs. It needs the main screen, panel 0.
TEST_F(SocketFixture, TheChatPollFetchesPlayerThenSystemLinesOnTheIdleMainScreen) {
    main.panel = 0;
    std::vector<std::vector<TalkingInfoData>> fed;
    // The feed receives a reference to the lines, so a copy is kept for the checks.
    s().addLiaotian([&](std::vector<TalkingInfoData>& lines) { fed.push_back(lines); });
    // The first feed stays registered; the second call neither replaces it nor sends another
    // request, as the count below shows.
    s().addLiaotian([&](std::vector<TalkingInfoData>&) { FAIL() << "a second feed"; });
    ASSERT_EQ(net.written.size(), 1u);
    ReplyBuilder players(9003);
    // The sender text is split at its commas into id, name and VIP level: "88,小白,3" gives 88, 小白
    // and 3.
    players.i32(1).record([](ReplyBuilder& r) { r.i32(1).text("88,小白,3").text("大家好"); });
    reply(players);
    ASSERT_EQ(fed.size(), 1u);
    EXPECT_EQ(fed[0][0].FromUserID, 88);
    EXPECT_EQ(fed[0][0].FromUserName, "小白");
    EXPECT_EQ(fed[0][0].FromUserVip, 3);
    ASSERT_EQ(net.written.size(), 2u);  // the system lines follow at once
    ReplyBuilder system(9003);
    // For a line of type 4 the sender's name in the reply is ignored, and the fixed system name is
    // shown in place of "x".
    system.i32(1).record([](ReplyBuilder& r) { r.i32(4).text("0,x").text("公告 12"); });
    reply(system);
    ASSERT_EQ(fed.size(), 2u);
    EXPECT_EQ(fed[1][0].FromUserName, "系统");
    EXPECT_EQ(net.written.size(), 2u);  // nothing after the system lines
    // The extra 20 ms carries the loop past the timer.
    loop.runFor(GameSocket::kChatPollMs + 20);
    EXPECT_EQ(net.written.size(), 3u);
    // Changed while the third request is still unanswered, so its reply arrives on the other
    // screen: no system request follows, and the timer sends nothing either.
    main.panel = 3;  // another screen: the poll waits
    reply(ReplyBuilder(9003).i32(0));
    loop.runFor(GameSocket::kChatPollMs + 20);
    EXPECT_EQ(net.written.size(), 3u);
    EXPECT_EQ(fed.size(), 2u);  // a count of 0 feeds nothing
    // A line that cannot be read empties the list.
    main.panel = 0;
    s().send_Action9003(1);
    ReplyBuilder broken(9003);
    // Two lines are announced, but the second is only the number 1000 where a record should begin.
    // The first line is readable and is dropped all the same, and the feed is called with an empty
    // list.
    broken.i32(2).record([](ReplyBuilder& r) { r.i32(1).text("1,a,0").text("ok"); }).i32(1000);
    reply(broken);
    ASSERT_EQ(fed.size(), 3u);
    EXPECT_TRUE(fed[2].empty());
}

// Runs the smaller actions one after another. Their result codes are local to the action: 10001
// means a full bag for mail, yet makes a role request repeat.
TEST_F(SocketFixture, MailSignInEventsAndGiftCodes) {
    s().send_Action2120([] {});
    reply(ReplyBuilder(2120));

    s().send_Action9005_open([] {}, 31);
    ReplyBuilder open(9005);
    open.i32(2);
    open.record([](ReplyBuilder& r) {
        r.i32(31).text("奖励").i32(1).text("2024-01-01").text("内容一").text("1605").text("50");
    });
    open.record(
        [](ReplyBuilder& r) { r.i32(32).text("通知").i32(0).text("2024-01-02").text("内容二").text("").text(""); });
    reply(open);
    EXPECT_EQ(data.youxianarr().size(), 2u);
    // The contents of all mails are joined with nothing between them.
    EXPECT_EQ(data.nowyouxiangContent(), "内容一内容二");
    EXPECT_EQ(data.nowyouxiangItem(), "1605");

    std::string items;
    s().send_Action9005_get([&](const std::string& t) { items = t; }, 31);
    // The item list and the count list are joined by #, each keeping its own commas. Gift codes
    // below use the same form, "1605#88".
    reply(ReplyBuilder(9005).text("1605,1606").text("50,100"));
    EXPECT_EQ(items, "1605,1606#50,100");
    // Collecting clears the whole mail list held in the model, not just the one entry.
    EXPECT_TRUE(data.youxianarr().empty());
    s().send_Action9005_get([&](const std::string& t) { items = t; }, 31);
    reply(ReplyBuilder(9005).result(10001));
    EXPECT_EQ(main.notices.back(), "背包已满，请清理后再领取");

    s().send_Action2016_qiandao([] {});
    reply(ReplyBuilder(2016).i32(1).i32(6));
    EXPECT_TRUE(data.isQiandao());
    EXPECT_EQ(data.getRecords(), 6);

    s().send_Action2998([] {});
    reply(ReplyBuilder(2998).text("A8").text("H1"));
    EXPECT_EQ(data.activyAward(), "A8");
    EXPECT_EQ(data.activyAwardOver(), "H1");

    std::string reward = "(none)";
    s().send_Action2999([&](const std::string& t) { reward = t; }, "A8");
    reply(ReplyBuilder(2999).result(1));
    // A refused reward leaves the marker untouched: the notice is the only sign of it.
    EXPECT_EQ(reward, "(none)");
    EXPECT_EQ(main.notices.back(), "背包已满，请先清理背包再领取奖励");
    s().send_Action2999([&](const std::string& t) { reward = t; }, "A8");
    reply(ReplyBuilder(2999).text("1605,10=1606,500").i32(0));
    EXPECT_EQ(reward, "1605,10=1606,500");

    // A refused gift code never reaches the completion. The five known codes show a notice, and
    // the unlisted 7 shows nothing.
    struct Gift {
        std::int32_t result;
        const char* notice;
    };
    const Gift gifts[] = {{9101, "兑换码已过期"},           {9102, "背包空间不足，请整理背包后重试"},
                          {9103, "已使用过相同类型兑换码"}, {9104, "该兑换码已被使用"},
                          {9105, "输入兑换码错误"},         {7, nullptr}};
    for (const Gift& g : gifts) {
        main.notices.clear();
        bool called = false;
        s().send_Action9101([&](const std::string&) { called = true; }, "X");
        reply(ReplyBuilder(9101).result(g.result));
        EXPECT_FALSE(called);
        EXPECT_EQ(main.notices.empty(), g.notice == nullptr);
        // A row without a notice leaves the list empty, so there is no first element to read.
        if (g.notice) {
            EXPECT_EQ(main.notices[0], g.notice);
        }
    }
    s().send_Action9101([&](const std::string& t) { reward = t; }, "X");
    reply(ReplyBuilder(9101).text("1605").text("88"));
    EXPECT_EQ(reward, "1605#88");
}

// The reply to 2010 triggers a 2012 request even on result 5. The absence of JJCRefresh is what
// makes it a plain look.
TEST_F(SocketFixture, TheFarmSetUpIsFollowedByAPlainLookAtTheArena) {
    s().send_Action2010();
    reply(ReplyBuilder(2010).result(5));  // whatever the result
    ASSERT_EQ(net.written.size(), 2u);
    // The payload is searched in its encoded form, where = appears as %3D.
    EXPECT_NE(net.payload(1).find("ActionId%3D2012"), std::string::npos);
    EXPECT_EQ(net.payload(1).find("JJCRefresh"), std::string::npos);
}

// Panel 7 would hold back the timed poll, but a reply to a sent line asks for player lines, type
// 1, regardless of the screen.
TEST_F(SocketFixture, AChatSendFetchesPlayerLinesOnAnyScreen) {
    main.panel = 7;
    s().send_Action9001(1, "hi");
    reply(ReplyBuilder(9001));
    ASSERT_EQ(net.written.size(), 2u);
    EXPECT_NE(net.payload(1).find("ActionId%3D9003%26Chattype%3D1"), std::string::npos);
}
