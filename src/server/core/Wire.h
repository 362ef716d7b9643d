#pragma once
// The server's side of the wire: a request frame's payload checked against its
// signature and taken apart into keys and values, and a reply stream written
// field by field with counted records.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orl::server {

inline constexpr std::uint32_t kMaxRequestBytes = 64 * 1024;

struct Request {
    int msgId = 0;
    int action = 0;
    std::map<std::string, std::string> values;  // the action's own keys, decoded
    std::string get(const std::string& key) const;
    bool has(const std::string& key) const { return values.count(key) != 0; }
};

enum class ParseError { None, Malformed, BadSignature };

// Decodes one percent-encoded component; empty when an escape is broken.
std::optional<std::string> percentDecode(std::string_view in);
std::string md5Hex(std::string_view data);

// Takes a payload "?d=..." apart and checks its signature with the key.
ParseError parseRequest(std::string_view payload, const std::string& key, Request& out);

class ReplyWriter {
public:
    ReplyWriter& i32(std::int32_t v);
    ReplyWriter& i64(std::int64_t v);
    ReplyWriter& u8(std::uint8_t v);
    ReplyWriter& text(std::string_view s);
    // Opens a record; close it with end(). Records nest.
    ReplyWriter& begin();
    ReplyWriter& end();
    const std::vector<std::uint8_t>& body() const { return body_; }

private:
    std::vector<std::uint8_t> body_;
    std::vector<std::size_t> open_;
};

// A whole reply frame: the four-byte prefix, then the stream (header and body).
std::vector<std::uint8_t> replyFrame(std::int32_t result, std::int32_t action, const std::string& st,
                                     const std::vector<std::uint8_t>& body);

}  // namespace orl::server
