#pragma once
// File helpers of the bake: whole-file reads, and writes that land by rename so
// that an interrupted bake never leaves half a file behind.

#include <filesystem>
#include <string>
#include <string_view>

namespace orl::bake {

std::string readFile(const std::filesystem::path& path);
void writeFileAtomic(const std::filesystem::path& path, std::string_view bytes);
// zlib (RFC 1950) at the best compression; name is for the error message.
std::string compressZlib(const std::string& text, const std::string& name);
// Forward slashes, relative to base: the names used in stamps and messages.
std::string relativeName(const std::filesystem::path& path, const std::filesystem::path& base);

}  // namespace orl::bake
