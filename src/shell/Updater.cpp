/*
 * Runs one update as a chain of callbacks: run asks for the version file, onVersionFile plans and
 * checks, fetchNext and onFile alternate until each file is staged, and commit moves them into
 * place. A run ends with one call of done_, from onVersionFile, commit or fail. What survives a
 * stop is on disk: a staging folder without a journal means the fetch was cut short, one with a
 * journal means the moves may have begun. finishPending must therefore come before run, which
 * clears the staging folder once it finds a newer version.
 */
#include "shell/Updater.h"

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/io/Files.h"
#include "platform/io/Net.h"
#include "platform/io/Store.h"
#include "platform/io/Xml.h"
#include "shell/ModuleGate.h"
#include "shell/UpdatePaths.h"
#include "shell/VersionFile.h"

namespace orl::shell {

namespace fs = std::filesystem;

namespace {

constexpr const char* kVersionFile = "/vantrel/androidverson.xml";
constexpr const char* kUpdateBase = "/vantrel/";
constexpr const char* kJournal = "journal.json";
constexpr std::size_t kMaxFileBytes = 512u << 20;
constexpr std::size_t kMaxVersionFileBytes = 4u << 20;
constexpr double kFileTimeoutMs = 120'000;
constexpr mode_t kAssetMode = 0644;
constexpr mode_t kFolderMode = 0755;

constexpr const char* kUpToDate = "当前已经是最新版本，进入游戏";
constexpr const char* kUpdateBegins = "校验结束，开始更新";
constexpr const char* kNoVersionFile = "检查更新失败，请检查网络后重新启动游戏";
constexpr const char* kBadVersionFile = "更新信息有误，请稍后重新启动游戏";
constexpr const char* kRefusedPath = "更新文件路径有误，已停止更新";
constexpr const char* kDownloadFailed = "更新文件下载失败，请检查网络后重新启动游戏";
constexpr const char* kWriteFailed = "更新文件写入失败，请检查存储空间后重新启动游戏";
constexpr const char* kModuleRefused = "游戏模块校验失败，已保留原有版本";

fs::path stagingDir(const fs::path& storage) {
    return storage / kStagingFolder;
}

// Moves the staged files of a journal into place, then stores the version and
// drops the staging folder. Moves already made are skipped.
bool applyJournal(const fs::path& storage, KeyValueStore& record, const Json& journal,
                  std::optional<std::size_t> stopAfter, std::string& error) {
    const fs::path staging = stagingDir(storage);
    std::size_t moved = 0;
    for (const Json& move : journal.at("moves")) {
        if (stopAfter && moved == *stopAfter) {
            error = "stopped while moving files";
            return false;
        }
        const fs::path from = staging / move.at("from").get<std::string>();
        std::string why;
        const auto to = updateTarget(storage, move.at("to").get<std::string>(), why);
        if (!to) {
            error = why;
            return false;
        }
        std::error_code ec;
        if (!fs::exists(from, ec)) continue;  // moved before the stop
        if (!files::ensureDir(to->parent_path(), kFolderMode)) {
            error = fmt::format("cannot make the folder {}", to->parent_path().string());
            return false;
        }
        // The staging folder lies inside storage, so this is normally a rename within one file
        // system, which on POSIX replaces an old file in one step.
        fs::rename(from, *to, ec);
        if (ec) {
            error = fmt::format("cannot move {} into place: {}", to->string(), ec.message());
            return false;
        }
        ++moved;
    }
    // Stored after the last move and before the journal goes. A stop between the two is made good
    // at the next start, which finds no staged files left, skips each entry and stores the same
    // version again.
    if (!record.set(kVersionKey, journal.at("target").get<std::string>())) {
        error = "cannot store the version";
        return false;
    }
    std::error_code ec;
    fs::remove_all(staging, ec);
    return true;
}

}  // namespace

Updater::Updater(Config config, std::shared_ptr<KeyValueStore> record, Status status, Done done)
    : config_(std::move(config)), record_(std::move(record)), status_(std::move(status)), done_(std::move(done)) {}

Updater::~Updater() {
    // Ends the life here, while the members that pending callbacks use still exist; the base
    // destructor runs after they are gone.
    endLife();
}

// False comes only from applyJournal, and then the staging folder stays for another try. A journal
// that cannot be used is dropped with true, so the caller can go on to a normal update.
bool Updater::finishPending(const fs::path& storage, KeyValueStore& record, std::string& error) {
    const fs::path staging = stagingDir(storage);
    std::error_code ec;
    if (!fs::exists(staging, ec)) return true;
    const fs::path journalFile = staging / kJournal;
    if (!fs::exists(journalFile, ec)) {
        // Stopped while fetching: nothing was moved, the whole update runs again.
        fs::remove_all(staging, ec);
        return true;
    }
    std::string why;
    const auto journal = loadJson(journalFile.string(), &why);
    if (!journal || !journal->is_object() || !journal->contains("moves") || !journal->contains("target")) {
        log::warn("launcher: dropping an unreadable update journal: {}", why);
        fs::remove_all(staging, ec);
        return true;
    }
    // The checks above cover the outer shape; a move without from or to, or a value of the wrong
    // type, throws in here. Some files may have moved by then, but the version is stored last and
    // so is still the old one.
    try {
        if (!applyJournal(storage, record, *journal, std::nullopt, error)) return false;
    } catch (const Json::exception& e) {
        log::warn("launcher: dropping a damaged update journal: {}", e.what());
        fs::remove_all(staging, ec);
        return true;
    }
    log::info("launcher: finished the update to {} that was under way", record.getOr(kVersionKey, "?"));
    return true;
}

void Updater::run() {
    HttpRequest request{.url = fmt::format("http://{}{}", config_.updateHost, kVersionFile)};
    request.maxBytes = kMaxVersionFileBytes;
    httpRequest(std::move(request), whileAlive([this](const HttpResponse& answer) { onVersionFile(answer); }));
}

void Updater::onVersionFile(const HttpResponse& answer) {
    if (!answer.ok()) return fail(kNoVersionFile, fmt::format("the version file: {}", answer.error));
    std::string why;
    const auto doc = XmlDocument::parse(answer.body, "androidverson.xml", &why);
    if (!doc || !doc->root()) return fail(kBadVersionFile, why);

    const std::string stored = record_->getOr(kVersionKey, kFirstVersion);
    const UpdatePlan plan = planUpdate(*doc, stored);
    // A size that cannot be real means the file did not arrive as it was written.
    if (!plan.badSize.empty()) return fail(kNoVersionFile, plan.badSize);
    target_ = plan.target;
    if (!plan.newer) {
        status_(kUpToDate);
        return done_(true);
    }
    // Every path is checked before anything is fetched.
    files_.clear();
    for (const std::string& path : plan.files) {
        const auto target = updateTarget(config_.storage, path, why);
        if (!target) return fail(kRefusedPath, why);
        // Staged files are named 0, 1, 2 by position, so a path from the version file never shapes
        // a name in the staging folder, and a path listed twice gets two staged files.
        const fs::path staged = stagingDir(config_.storage) / std::to_string(files_.size());
        files_.push_back(
            {path, *target, staged, fmt::format("http://{}{}{}", config_.updateHost, kUpdateBase, urlPath(path))});
    }
    status_(kUpdateBegins);
    totalKb_ = totalKbOf(plan);
    std::error_code ec;
    fs::remove_all(stagingDir(config_.storage), ec);
    if (files_.empty()) {
        if (!record_->set(kVersionKey, target_)) return fail(kWriteFailed, "cannot store the version");
        return done_(true);
    }
    if (!files::ensureDir(stagingDir(config_.storage))) return fail(kWriteFailed, "cannot make the staging folder");
    next_ = 0;
    finishedBytes_ = 0;
    fetchNext();
}

void Updater::fetchNext() {
    if (next_ == files_.size()) return commit();
    HttpRequest request{.url = files_[next_].url, .timeoutMs = kFileTimeoutMs, .maxBytes = kMaxFileBytes};
    // Reset for each file: it stays 0 when no total is reported, and onFile then skips its length
    // check.
    expectedBytes_ = 0;
    httpRequest(std::move(request), whileAlive([this](const HttpResponse& answer) { onFile(answer); }),
                whileAlive([this](std::size_t got, std::size_t total) {
                    expectedBytes_ = total;
                    showProgress(got);
                }));
}

void Updater::showProgress(std::size_t currentBytes) {
    status_(progressLine(std::uint64_t{finishedBytes_} + currentBytes, totalKb_));
}

void Updater::onFile(const HttpResponse& answer) {
    const File& file = files_[next_];
    if (!answer.ok()) return fail(kDownloadFailed, fmt::format("{}: {}", file.path, answer.error));
    if (expectedBytes_ > 0 && answer.body.size() != expectedBytes_)
        return fail(kDownloadFailed,
                    fmt::format("{}: {} bytes of {} arrived", file.path, answer.body.size(), expectedBytes_));
    std::string why;
    if (!files::writeAtomic(file.staged, answer.body, kAssetMode, &why)) return fail(kWriteFailed, why);
    // Added before showProgress(0), so the finished file is counted once, as part of
    // finishedBytes_ and no longer as current bytes.
    finishedBytes_ += answer.body.size();
    showProgress(0);
    ++next_;
    fetchNext();
}

bool Updater::moduleStillSigned(std::string& why) const {
    // The module and signature that storage will hold once the files are in place.
    fs::path module = config_.storage / kModulePath, signature = config_.storage / kSignaturePath;
    bool touched = false;
    // Module and signature may come separately: a new module alone is checked against the
    // signature already in storage. When a path is listed twice the later staged file wins here,
    // as it does when commit moves the files in order.
    for (const File& f : files_) {
        // f.target is already resolved, so the configured path is resolved too; otherwise a link
        // in the storage path would keep the two from matching.
        if (f.target == fs::weakly_canonical(config_.storage / kModulePath)) {
            module = f.staged;
            touched = true;
        } else if (f.target == fs::weakly_canonical(config_.storage / kSignaturePath)) {
            signature = f.staged;
            touched = true;
        }
    }
    if (!touched) return true;
    const auto moduleBytes = files::read(module, kMaxFileBytes, &why);
    const auto signatureBytes = files::read(signature, kMaxFileBytes, &why);
    if (!moduleBytes || !signatureBytes) return false;
    if (!moduleSigned(*moduleBytes, *signatureBytes, config_.publicKey)) {
        why = "the new game module's signature does not match";
        return false;
    }
    return true;
}

void Updater::commit() {
    std::string why;
    // Must come before the journal is written, because finishPending moves whatever a journal
    // lists without checking the signature again.
    if (!moduleStillSigned(why)) return fail(kModuleRefused, why);
    Json journal{{"target", target_}, {"moves", Json::array()}};
    // Both ends are kept relative, for example from "0" to "img/a.png"; applyJournal joins them to
    // storage.
    for (const File& f : files_) journal["moves"].push_back({{"from", f.staged.filename().string()}, {"to", f.path}});
    if (!files::writeAtomic(stagingDir(config_.storage) / kJournal, journal.dump(), kAssetMode, &why))
        return fail(kWriteFailed, why);
    if (!applyJournal(config_.storage, *record_, journal, config_.stopAfterMoves, why)) {
        // The journal stays: the next start finishes the moves.
        log::warn("launcher: update to {} not finished: {}", target_, why);
        // Not fail() here: it would remove the journal and the remaining staged files when some
        // targets may already be replaced.
        status_(kWriteFailed);
        return done_(false);
    }
    status_(fmt::format("更新进度({}K/{}K)  100%", totalKb_, totalKb_));
    log::info("launcher: updated to {} ({} files)", target_, files_.size());
    done_(true);
}

// For stops before the journal exists: removing the staging folder leaves the old files and
// version in use. status goes to the status callback, why to the log.
void Updater::fail(const std::string& status, const std::string& why) {
    log::warn("launcher: update stopped: {}", why);
    std::error_code ec;
    fs::remove_all(stagingDir(config_.storage), ec);
    status_(status);
    done_(false);
}

}  // namespace orl::shell
