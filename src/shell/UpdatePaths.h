#pragma once
// Where a changed file named by the version file may go: a relative path that
// stays inside app storage. Anything else is refused before any fetch.

#include <filesystem>
#include <optional>
#include <string>

namespace orl::shell {

// The launcher's own folder in app storage for staged downloads; never a target.
inline constexpr const char* kStagingFolder = ".update";

// The file in storage that a path names, or empty with the reason in why: an empty
// or absolute path, a ".." or "." step, a backslash or control character, the
// staging folder, or a path that resolves (through links) outside storage.
std::optional<std::filesystem::path> updateTarget(const std::filesystem::path& storage, const std::string& path,
                                                  std::string& why);

// The path as it goes into a URL: every byte but letters, digits, "-._~/" escaped.
std::string urlPath(const std::string& path);

}  // namespace orl::shell
