#pragma once
// zlib streams (with a zlib or gzip header): inflating is bounded, so a small
// file cannot claim unbounded memory.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace orl::compression {

// The decompressed bytes, or empty with *error set when the data is damaged,
// truncated or would decompress to more than maxBytes.
std::optional<std::string> inflate(std::string_view data, std::size_t maxBytes, std::string* error = nullptr);
// A zlib stream of data.
std::string deflate(std::string_view data, int level = 9);

}  // namespace orl::compression
