/*
 * Turns a signed request payload into a Request and builds the binary reply frames that go back.
 * parseRequest() decodes the whole text once, checks the MD5 signature over it, then splits it
 * into pairs and decodes most values a second time. A ReplyWriter gathers the body of a reply, and
 * replyFrame() puts the header before it. Numbers in a reply are written low byte first.
 */
#include "server/core/Wire.h"

#include <openssl/evp.h>

#include <cstdlib>

namespace orl::server {

namespace {
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void putI32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    for (int k = 0; k < 4; ++k) b.push_back(static_cast<std::uint8_t>(v >> (8 * k)));
}

// Nine digits at most, so the value fits an int and atoi cannot overflow. Signs and spaces are
// refused.
bool isNumber(std::string_view s) {
    if (s.empty() || s.size() > 9) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}
}  // namespace

std::string Request::get(const std::string& key) const {
    auto it = values.find(key);
    return it == values.end() ? std::string() : it->second;
}

std::optional<std::string> percentDecode(std::string_view in) {
    std::string out;
    out.reserve(in.size());
    for (std::size_t k = 0; k < in.size(); ++k) {
        if (in[k] != '%') {
            out += in[k];
            continue;
        }
        // An escape needs two characters after the '%': "%41" gives 4 * 16 + 1 = 65, 'A', while a
        // text ending in "%4" is refused. A '+' stays a '+'.
        if (k + 2 >= in.size()) return std::nullopt;
        const int hi = hexValue(in[k + 1]), lo = hexValue(in[k + 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out += static_cast<char>(hi * 16 + lo);
        k += 2;
    }
    return out;
}

std::string md5Hex(std::string_view data) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    EVP_Digest(data.data(), data.size(), digest, &n, EVP_md5(), nullptr);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (unsigned int k = 0; k < n; ++k) {
        out += kHex[digest[k] >> 4];
        out += kHex[digest[k] & 0xF];
    }
    return out;
}

// Writes to out only on success, so a refused payload leaves the caller's Request as it was.
ParseError parseRequest(std::string_view payload, const std::string& key, Request& out) {
    constexpr std::string_view kPrefix = "?d=";
    constexpr std::string_view kSign = "&sign=";
    constexpr std::size_t kDigestLength = 32;
    if (payload.substr(0, kPrefix.size()) != kPrefix) return ParseError::Malformed;
    auto text = percentDecode(payload.substr(kPrefix.size()));
    if (!text) return ParseError::Malformed;
    const std::size_t at = text->rfind(kSign);
    // The signature must be the last thing in the text: exactly 32 characters after the last
    // "&sign=". An earlier "&sign=" belongs to the signed part.
    if (at == std::string::npos || text->size() != at + kSign.size() + kDigestLength) return ParseError::Malformed;
    const std::string signedPart = text->substr(0, at);
    const std::string sign = text->substr(at + kSign.size());
    // The key is appended to the text as decoded once, up to "&sign=". The digest is compared in
    // lower case, as md5Hex() writes it, and an empty key refuses every request.
    if (key.empty() || md5Hex(signedPart + key) != sign) return ParseError::BadSignature;

    Request req;
    std::size_t pos = 0;
    bool sawAction = false;
    // The <= gives an empty last pair its turn, so an empty text or one ending in '&' is malformed
    // for want of a '='.
    while (pos <= signedPart.size()) {
        std::size_t next = signedPart.find('&', pos);
        if (next == std::string::npos) next = signedPart.size();
        const std::string_view pair(signedPart.data() + pos, next - pos);
        const std::size_t eq = pair.find('=');
        if (eq == std::string_view::npos) return ParseError::Malformed;
        const std::string k(pair.substr(0, eq));
        const std::string_view raw = pair.substr(eq + 1);
        if (k == "MsgId") {
            if (!isNumber(raw)) return ParseError::Malformed;
            req.msgId = std::atoi(std::string(raw).c_str());
        } else if (k == "Sid" || k == "Uid" || k == "St") {
            // header values travel encoded once; the server keeps none of them
        } else {
            // The second decoding lets a value hold a separator: "%2526" becomes "%26" in the
            // first, passes the split at '&', and becomes "&" here.
            auto value = percentDecode(raw);
            if (!value || k.empty()) return ParseError::Malformed;
            if (k == "ActionId") {
                if (!isNumber(*value)) return ParseError::Malformed;
                req.action = std::atoi(value->c_str());
                sawAction = true;
            } else {
                // A key given twice keeps its last value.
                req.values[k] = *value;
            }
        }
        pos = next + 1;
    }
    if (!sawAction) return ParseError::Malformed;
    out = std::move(req);
    return ParseError::None;
}

ReplyWriter& ReplyWriter::i32(std::int32_t v) {
    putI32(body_, static_cast<std::uint32_t>(v));
    return *this;
}

ReplyWriter& ReplyWriter::i64(std::int64_t v) {
    const auto u = static_cast<std::uint64_t>(v);
    putI32(body_, static_cast<std::uint32_t>(u & 0xFFFFFFFFu));
    putI32(body_, static_cast<std::uint32_t>(u >> 32));
    return *this;
}

ReplyWriter& ReplyWriter::u8(std::uint8_t v) {
    body_.push_back(v);
    return *this;
}

ReplyWriter& ReplyWriter::text(std::string_view s) {
    putI32(body_, static_cast<std::uint32_t>(s.size()));
    body_.insert(body_.end(), s.begin(), s.end());
    return *this;
}

// Leaves four bytes for the record's size and notes where they are; end() fills them in. The notes
// form a stack, so the innermost open record is closed first.
ReplyWriter& ReplyWriter::begin() {
    open_.push_back(body_.size());
    putI32(body_, 0);
    return *this;
}

ReplyWriter& ReplyWriter::end() {
    // Each end() needs an open begin(), as back() on an empty vector is undefined. The size counts
    // its own four bytes: a record with one i32 has size 8.
    const std::size_t at = open_.back();
    open_.pop_back();
    const auto size = static_cast<std::uint32_t>(body_.size() - at);
    for (int k = 0; k < 4; ++k) body_[at + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(size >> (8 * k));
    return *this;
}

std::vector<std::uint8_t> replyFrame(std::int32_t result, std::int32_t action, const std::string& st,
                                     const std::vector<std::uint8_t>& body) {
    // The 24 is six fields of four bytes: the size again, result, room id, error text length,
    // action and the length of st. With an st of 10 bytes and a body of 8, the stream has 42 bytes
    // and the frame 46. shortBody() in GameServer.cpp relies on this layout.
    const std::size_t streamSize = 24 + st.size() + body.size();
    std::vector<std::uint8_t> f;
    f.reserve(4 + streamSize);
    putI32(f, static_cast<std::uint32_t>(streamSize));
    putI32(f, static_cast<std::uint32_t>(streamSize));
    putI32(f, static_cast<std::uint32_t>(result));
    putI32(f, 0);  // room id
    putI32(f, 0);  // no error text
    putI32(f, static_cast<std::uint32_t>(action));
    putI32(f, static_cast<std::uint32_t>(st.size()));
    f.insert(f.end(), st.begin(), st.end());
    f.insert(f.end(), body.begin(), body.end());
    return f;
}

}  // namespace orl::server
