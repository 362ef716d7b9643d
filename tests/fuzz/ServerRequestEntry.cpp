#include <string>

#include "fuzz/ProtocolEntries.h"
#include "server/core/World.h"

namespace orl::fuzz {

namespace {
constexpr const char* kKey = "fuzz-key";

std::string encode(std::string_view s) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : s) {
        if (std::isalnum(c)) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}
}  // namespace

int serverRequestInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    // One world for the whole run, so that state built by earlier inputs
    // (accounts, a bound login) meets later ones.
    static server::ManualServerClock clock;
    static server::World world(":memory:", kKey, clock, server::WorldConfig{"127.0.0.1", 6389});
    static server::Session session;
    const std::string_view body(reinterpret_cast<const char*>(data + 1), size - 1);
    clock.advance(1000);
    if (data[0] & 1) {
        // Signed: the bytes are the request text after the header.
        const std::string text = "MsgId=2&Sid=&Uid=0&St=&" + std::string(body);
        const std::string signedText = text + "&sign=" + server::md5Hex(text + kKey);
        world.process(session, "?d=" + encode(signedText));
    } else {
        world.process(session, body);
    }
    if (data[0] & 2) session = server::Session{};
    return 0;
}

}  // namespace orl::fuzz
