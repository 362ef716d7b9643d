#pragma once
// Files and folders: whole-file reads and writes, safe replacement, and a folder
// copy that runs off the main thread and reports on the loop.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orl::files {

namespace fs = std::filesystem;

// Empty when the file cannot be read or exceeds maxBytes.
std::optional<std::string> read(const fs::path& path, std::size_t maxBytes = 256u << 20);
// Writes to a temporary beside the file, syncs it, then renames over the target.
bool writeAtomic(const fs::path& path, std::string_view data);
bool ensureDir(const fs::path& dir);

// Copies a folder tree in the background; progress (0..1) and done (success)
// arrive on later steps of the loop, never inside the call.
class FolderCopy;
std::shared_ptr<FolderCopy> copyFolder(const fs::path& from, const fs::path& to, std::function<void(double)> progress,
                                       std::function<void(bool)> done);

// The user's folders (XDG), or a given storage root.
struct Places {
    fs::path installed;  // read-only assets shipped with the program
    fs::path storage;    // the app's writable storage
    fs::path config;     // the settings file lives here
};

}  // namespace orl::files
