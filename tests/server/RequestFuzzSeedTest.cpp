#include <gtest/gtest.h>

#include <string>

#include "fuzz/ProtocolEntries.h"

// A short run of the server's fuzzing entry: raw payloads and signed texts that
// log in, create roles and ask for every action with odd values.
TEST(RequestFuzzSeeds, TheServerSurvivesOddRequests) {
    const std::string seeds[] = {
        std::string("\x00?d=", 4),
        std::string("\x00?d=%", 5),
        std::string("\x00?d=MsgId%3D2%26sign%3D", 23),
        "\x01"  // NOLINT(bugprone-suspicious-missing-comma): split so that the escape ends here
        "ActionId=1002&DeviceID=abc",
        "\x01"
        "ActionId=1001&GameID=9",
        "\x01"
        "ActionId=1004&Pid=P00000001&DeviceID=zzz",
        "\x01"
        "ActionId=1005&UserName=%E5%8B%87&Role=401",
        "\x01"
        "ActionId=1008&UserId=-1",
        "\x01"
        "ActionId=99999999",
        "\x01"
        "ActionId=1002&ActionId=1004",
        "\x01"
        "ActionId=&=&&",
        "\x03"
        "ActionId=1008",
    };
    for (const std::string& s : seeds)
        EXPECT_EQ(orl::fuzz::serverRequestInput(reinterpret_cast<const std::uint8_t*>(s.data()), s.size()), 0);
}
