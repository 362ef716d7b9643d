#pragma once
// Files and folders: bounded whole-file reads, safe replacement, a folder copy
// that runs off the main thread and reports on the loop, and the user's places.

#include <sys/types.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace orl {
class Mailbox;
}

namespace orl::files {

namespace fs = std::filesystem;

constexpr std::size_t kDefaultMaxRead = 256u << 20;
constexpr mode_t kPrivateFile = 0600;
constexpr mode_t kPrivateDir = 0700;

// Empty when the file cannot be read or exceeds maxBytes; the reason, naming
// the file, goes to *error when given.
std::optional<std::string> read(const fs::path& path, std::size_t maxBytes = kDefaultMaxRead,
                                std::string* error = nullptr);
// Writes to a temporary beside the file, syncs it, renames it over the target and
// syncs the folder: after a crash the file holds either the old or the new bytes.
// The file gets the given mode whatever the umask.
bool writeAtomic(const fs::path& path, std::string_view data, mode_t mode = kPrivateFile, std::string* error = nullptr);
// Creates the folder and its parents (new ones get the given mode); true when it exists.
bool ensureDir(const fs::path& dir, mode_t mode = kPrivateDir);

// A folder copy in the background. Progress (0..1) and done (success) arrive on
// later steps of the loop that started it, never inside the call. Dropping the
// handle cancels the copy and waits for the worker; no callback comes after that.
class FolderCopy {
public:
    FolderCopy(fs::path from, fs::path to, std::function<void(double)> progress, std::function<void(bool)> done);
    ~FolderCopy();
    FolderCopy(const FolderCopy&) = delete;
    FolderCopy& operator=(const FolderCopy&) = delete;

    void cancel() { cancelled_ = true; }
    // True once done has been called.
    bool finished() const { return finished_; }

private:
    void work(const std::shared_ptr<Mailbox>& mailbox);
    void report(const std::shared_ptr<Mailbox>& mailbox, double progress);

    fs::path from_, to_;
    std::function<void(double)> progress_;
    std::function<void(bool)> done_;
    std::atomic<bool> cancelled_{false};
    bool finished_ = false;
    // Cleared when the handle goes, so reports already in the mailbox do nothing.
    std::shared_ptr<FolderCopy*> self_;
    std::thread worker_;
};

std::shared_ptr<FolderCopy> copyFolder(const fs::path& from, const fs::path& to, std::function<void(double)> progress,
                                       std::function<void(bool)> done);

// The user's folders (XDG), or a given storage root.
struct Places {
    fs::path installed;  // read-only assets shipped with the program
    fs::path storage;    // the app's writable storage
    fs::path config;     // the settings file lives here

    // installed as given; storage in $XDG_DATA_HOME/orlendia and config in
    // $XDG_CONFIG_HOME/orlendia (each defaulting under the home folder). With a
    // storage root, storage is that root and config its "config" folder, and
    // nothing of the home folder is used.
    static Places resolve(const fs::path& installed, const std::optional<fs::path>& storageRoot = std::nullopt);
};

// The folder that holds the running program.
fs::path executableDir();

}  // namespace orl::files
