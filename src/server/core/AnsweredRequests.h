#pragma once
// The requests one login has had answered on its connection, with their replies:
// a resend (the same bytes under the same MsgId) is given its reply again and is
// not applied a second time.

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string_view>
#include <vector>

namespace orl::server {

class AnsweredRequests {
public:
    // The last few replies are kept, and older ones only within this many bytes;
    // the newest is kept whatever its size, since that is the one a client resends.
    static constexpr std::size_t kKeptReplies = 8;
    static constexpr std::size_t kKeptBytes = 16 * 1024;

    enum class Seen {
        New,       // never answered: apply it
        Answered,  // answered before: give the reply again
        Forgotten  // older than every reply kept, so answered long ago: give nothing
    };
    struct Lookup {
        Seen seen = Seen::New;
        const std::vector<std::uint8_t>* reply = nullptr;  // for Answered
    };

    Lookup find(std::string_view payload) const;
    void remember(std::string_view payload, std::vector<std::uint8_t> reply);
    // A new login starts afresh: no reply of the one before may answer its requests.
    void clear();

private:
    using Digest = std::array<unsigned char, 32>;
    struct Entry {
        Digest digest{};
        std::int64_t msgId = 0;
        std::vector<std::uint8_t> reply;
    };
    std::deque<Entry> entries_;
    std::size_t bytes_ = 0;
    bool dropped_ = false;  // a reply of this login has been let go
};

// The MsgId of a request payload, read from its text before any other check; -1
// when the payload has none.
std::int64_t payloadMsgId(std::string_view payload);

}  // namespace orl::server
