#pragma once
// The hot update: reads the version file, fetches every changed file into a
// staging folder, checks the game module, then moves the files into place and
// stores the version last. A failed fetch, a short answer, a failed write or a
// module that fails its check keeps the old files and version. A launcher that
// stops while moving files finishes the moves at its next start.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Lifetime.h"

namespace orl {
class KeyValueStore;
struct HttpResponse;
}  // namespace orl

namespace orl::shell {

// The launcher's record: the store "testdata" with the installed version and
// whether the first-run copy has completed.
inline constexpr const char* kRecordStore = "testdata";
inline constexpr const char* kVersionKey = "verson";
inline constexpr const char* kCopiedKey = "upseted";
inline constexpr const char* kFirstVersion = "2.2.6";
inline constexpr const char* kNotCopied = "not";
inline constexpr const char* kCopied = "seted";

class Updater : public Owner {
public:
    struct Config {
        std::filesystem::path storage;
        std::string updateHost;  // host:port
        std::vector<std::uint8_t> publicKey;
        // For tests: the moves stop after this many, as if the launcher were killed.
        std::optional<std::size_t> stopAfterMoves;
    };
    // ok: the stored version is now the target (with or without files).
    using Done = std::function<void(bool ok)>;
    using Status = std::function<void(const std::string&)>;

    Updater(Config config, std::shared_ptr<KeyValueStore> record, Status status, Done done);
    ~Updater() override;

    // Fetches the version file and runs the update; the answer comes on a later step.
    void run();

    // Finishes an update whose files were all fetched and checked when the launcher
    // stopped, and drops the leftovers of one that was still fetching. False, with
    // error set, when the moves cannot be finished now (they are tried again next time).
    static bool finishPending(const std::filesystem::path& storage, KeyValueStore& record, std::string& error);

private:
    struct File {
        std::string path;              // as the version file names it
        std::filesystem::path target;  // inside storage
        std::filesystem::path staged;  // in the staging folder
        std::string url;
    };
    void onVersionFile(const HttpResponse& answer);
    void fetchNext();
    void onFile(const HttpResponse& answer);
    void showProgress(std::size_t currentBytes);
    void commit();
    bool moduleStillSigned(std::string& why) const;
    void fail(const std::string& status, const std::string& why);

    Config config_;
    std::shared_ptr<KeyValueStore> record_;
    Status status_;
    Done done_;
    std::string target_;
    std::vector<File> files_;
    std::size_t next_ = 0;
    std::size_t finishedBytes_ = 0;
    std::size_t expectedBytes_ = 0;
    std::int64_t totalKb_ = 0;
};

}  // namespace orl::shell
