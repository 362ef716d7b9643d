#pragma once
// The common header of every reply stream: its size, the result code, the room
// id, an error text, the action id it answers and the server time.

#include <cstdint>
#include <string>

namespace orl::game {

struct ReplyHeader {
    std::int32_t streamSize = 0;
    std::int32_t Result = 0;
    std::int32_t RmId = 0;
    std::string errorText;
    std::int32_t ActionId = 0;
    std::string St;

    // The header of a reply without error text and without server time.
    static constexpr std::int32_t kMinSize = 24;
};

}  // namespace orl::game
