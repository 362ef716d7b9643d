#include "platform/core/Text.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace orl::text {

std::vector<std::string> split(std::string_view s, std::string_view sep) {
    std::vector<std::string> out;
    // An empty separator is found at every position without moving start, so the loop below would
    // never end.
    if (sep.empty()) {
        out.emplace_back(s);
        return out;
    }
    std::size_t start = 0;
    while (true) {
        const std::size_t pos = s.find(sep, start);
        if (pos == std::string_view::npos) {
            out.emplace_back(s.substr(start));
            return out;
        }
        // With "," the text "a,,b" gives "a", "" and "b"; a trailing separator leaves an empty
        // last entry.
        out.emplace_back(s.substr(start, pos - start));
        start = pos + sep.size();
    }
}

std::string join(const std::vector<std::string>& parts, std::string_view sep) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i) out += sep;
        out += parts[i];
    }
    return out;
}

std::string trim(std::string_view s) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return std::string(s);
}

std::int64_t toInt64(std::string_view s) {
    const std::string t = trim(s);
    std::string_view v = t;
    if (!v.empty() && v.front() == '+') v.remove_prefix(1);
    std::int64_t out = 0;
    auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
    // No value is stored on overflow, so the sign picks the limit.
    if (ec == std::errc::result_out_of_range)
        return (!v.empty() && v.front() == '-') ? std::numeric_limits<std::int64_t>::min()
                                                : std::numeric_limits<std::int64_t>::max();
    if (ec != std::errc() || ptr != v.data() + v.size()) {
        // "12.5" reads as 12, as a number text with a fraction would.
        const double d = toDouble(v);
        // The range is checked before the cast because converting a double outside the 64-bit
        // range is undefined; 9.2e18 lies just below 2^63. "1e3" stops the integer parse at "e"
        // and arrives here as 1000.
        if (std::isfinite(d) && std::fabs(d) < 9.2e18) return static_cast<std::int64_t>(d);
        return 0;
    }
    return out;
}

int toInt(std::string_view s) {
    return saturate32(toInt64(s));
}

double toDouble(std::string_view s) {
    const std::string t = trim(s);
    std::string_view v = t;
    if (!v.empty() && v.front() == '+') v.remove_prefix(1);
    double out = 0;
    auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
    // The whole text must be consumed, so "12px" gives 0; from_chars also accepts "inf" and "nan",
    // which the last test turns into 0.
    if (ec != std::errc() || ptr != v.data() + v.size() || !std::isfinite(out)) return 0;
    return out;
}

std::string at(const std::vector<std::string>& v, std::size_t i) {
    return i < v.size() ? v[i] : std::string();
}
int intAt(const std::vector<std::string>& v, std::size_t i) {
    return i < v.size() ? toInt(v[i]) : 0;
}

std::u32string decodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        int extra = 0;
        char32_t cp = 0;
        if (c < 0x80) {
            cp = c;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07;
        } else {
            // A continuation byte without a lead, or a byte from 0xF8 up, starts no character;
            // decoding resumes at the next byte.
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        bool ok = true;
        int k = 1;
        for (; k <= extra; ++k) {
            if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            // Each continuation byte adds six bits: C3 A9 starts as 0x03 and becomes 0xE9.
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        }
        if (!ok) {
            // The lead byte and the continuation bytes that did fit make one bad character.
            out.push_back(U'\uFFFD');
            // The byte that broke the sequence is not skipped, as it may start a character: E4 BD
            // 41 gives U+FFFD, then "A".
            i += static_cast<std::size_t>(k);
            continue;
        }
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

std::string encodeUtf8(std::u32string_view s) {
    std::string out;
    for (char32_t cp : s) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            // Three bytes carry 4, 6 and 6 bits: U+4E2D becomes E4 B8 AD.
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

std::size_t charLength(std::string_view s) {
    return decodeUtf8(s).size();
}

std::size_t gbLength(std::string_view s) {
    std::size_t n = 0;
    for (char32_t cp : decodeUtf8(s)) n += cp < 0x80 ? 1 : 2;
    return n;
}

std::string leftChars(std::string_view s, std::size_t n) {
    const std::u32string u = decodeUtf8(s);
    // Cutting between code points never splits a multi-byte sequence; an n past the end returns
    // all characters.
    return encodeUtf8(std::u32string_view(u).substr(0, std::min(n, u.size())));
}

bool contains(std::string_view hay, std::string_view needle) {
    return hay.find(needle) != std::string_view::npos;
}
bool startsWith(std::string_view s, std::string_view prefix) {
    // substr() clamps to the text's length, so a longer prefix simply compares unequal.
    return s.substr(0, prefix.size()) == prefix;
}

std::string replaceAll(std::string s, std::string_view from, std::string_view to) {
    if (from.empty()) return s;
    std::size_t pos = 0;
    while ((pos = s.find(from, pos)) != std::string::npos) {
        s.replace(pos, from.size(), to);
        // Stepping over the inserted text keeps it from being matched again: "a" to "aa" turns
        // "aba" into "aabaa".
        pos += to.size();
    }
    return s;
}

std::int32_t saturate32(std::int64_t v) {
    if (v > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (v < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(v);
}

}  // namespace orl::text
