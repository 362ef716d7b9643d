#pragma once
// The one set of text helpers. Split keeps empty entries (an empty text gives one);
// text that is no number, or a missing position, reads 0; lengths are in
// characters or GB2312 bytes, never in UTF-8 bytes.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orl::text {

std::vector<std::string> split(std::string_view s, std::string_view sep);
std::string join(const std::vector<std::string>& parts, std::string_view sep);

// Leading/trailing blanks are allowed; anything else that is not a number gives 0.
std::int64_t toInt64(std::string_view s);
int toInt(std::string_view s);  // saturates to the 32-bit range
double toDouble(std::string_view s);

// Entry i of a list, or "" / 0 when it is missing.
std::string at(const std::vector<std::string>& v, std::size_t i);
int intAt(const std::vector<std::string>& v, std::size_t i);

// Code points of UTF-8 text; malformed bytes count as one U+FFFD each.
std::u32string decodeUtf8(std::string_view s);
std::string encodeUtf8(std::u32string_view s);
std::size_t charLength(std::string_view s);
// Bytes the text takes in GB2312: one per ASCII character, two per other character.
std::size_t gbLength(std::string_view s);
// The first n characters.
std::string leftChars(std::string_view s, std::size_t n);

bool contains(std::string_view hay, std::string_view needle);
bool startsWith(std::string_view s, std::string_view prefix);
std::string replaceAll(std::string s, std::string_view from, std::string_view to);
std::string trim(std::string_view s);

// Saturating arithmetic for game counters.
std::int32_t saturate32(std::int64_t v);
inline std::int32_t addSat(std::int32_t a, std::int64_t b) {
    return saturate32(static_cast<std::int64_t>(a) + b);
}

}  // namespace orl::text
