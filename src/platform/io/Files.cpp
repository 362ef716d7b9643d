#include "platform/io/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>
#include <cerrno>
#include <cstring>

#include "platform/core/Log.h"
#include "platform/core/Loop.h"

namespace orl::files {

namespace {

std::atomic<unsigned> tempCounter{0};

bool fail(std::string* error, const fs::path& path, std::string_view what) {
    const std::string text = fmt::format("{}: {}", path.string(), what);
    if (error)
        *error = text;
    else
        log::warn("{}", text);
    return false;
}

std::string errnoText() {
    return std::strerror(errno);
}

// Writes all of data to fd, retrying short writes and interruptions.
bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

void syncDir(const fs::path& dir) {
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::optional<std::string> read(const fs::path& path, std::size_t maxBytes, std::string* error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        fail(error, path, errnoText());
        return std::nullopt;
    }
    std::string out;
    char buf[1 << 16];
    bool ok = true;
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof(buf));
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = fail(error, path, errnoText());
            break;
        }
        if (n == 0) break;
        if (out.size() + static_cast<std::size_t>(n) > maxBytes) {
            ok = fail(error, path, fmt::format("larger than the limit of {} bytes", maxBytes));
            break;
        }
        out.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    if (!ok) return std::nullopt;
    return out;
}

bool writeAtomic(const fs::path& path, std::string_view data, mode_t mode, std::string* error) {
    const fs::path dir = path.parent_path();
    const fs::path temp =
        path.string() + fmt::format(".tmp-{}-{}", static_cast<long>(::getpid()), tempCounter.fetch_add(1));
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) return fail(error, path, fmt::format("cannot create a temporary file: {}", errnoText()));
    bool ok = ::fchmod(fd, mode) == 0 && writeAll(fd, data) && ::fsync(fd) == 0;
    const std::string why = ok ? std::string() : errnoText();
    if (::close(fd) != 0 && ok) ok = false;
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) ok = false;
    if (!ok) {
        const std::string reason = why.empty() ? errnoText() : why;
        ::unlink(temp.c_str());
        return fail(error, path, fmt::format("cannot write: {}", reason));
    }
    syncDir(dir);
    return true;
}

bool ensureDir(const fs::path& dir, mode_t mode) {
    std::error_code ec;
    if (fs::is_directory(dir, ec)) return true;
    if (dir.has_parent_path() && dir.parent_path() != dir && !ensureDir(dir.parent_path(), mode)) return false;
    if (::mkdir(dir.c_str(), mode) != 0 && errno != EEXIST) return false;
    return fs::is_directory(dir, ec);
}

FolderCopy::FolderCopy(fs::path from, fs::path to, std::function<void(double)> progress, std::function<void(bool)> done)
    : from_(std::move(from)),
      to_(std::move(to)),
      progress_(std::move(progress)),
      done_(std::move(done)),
      self_(std::make_shared<FolderCopy*>(this)) {
    worker_ = std::thread([this, mailbox = Loop::current().mailbox()] { work(mailbox); });
}

FolderCopy::~FolderCopy() {
    cancelled_ = true;
    *self_ = nullptr;  // only the loop's thread reads this, and we are on it
    if (worker_.joinable()) worker_.join();
}

void FolderCopy::report(const std::shared_ptr<Mailbox>& mailbox, double progress) {
    mailbox->post([weak = std::weak_ptr<FolderCopy*>(self_), progress] {
        auto self = weak.lock();
        if (!self || !*self || !(*self)->progress_) return;
        (*self)->progress_(progress);
    });
}

void FolderCopy::work(const std::shared_ptr<Mailbox>& mailbox) {
    bool ok = true;
    std::error_code ec;
    // First the list and the total, so progress is by bytes.
    std::vector<fs::directory_entry> entries;
    std::uintmax_t total = 0;
    if (!fs::is_directory(from_, ec)) {
        log::warn("{}: no folder to copy", from_.string());
        ok = false;
    } else {
        for (auto it = fs::recursive_directory_iterator(from_, ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec)) {
            if (cancelled_) break;
            entries.push_back(*it);
            if (it->is_regular_file(ec)) total += it->file_size(ec);
        }
        if (ec) {
            log::warn("{}: cannot list: {}", from_.string(), ec.message());
            ok = false;
        }
    }
    std::uintmax_t copied = 0;
    int lastPercent = -1;
    if (ok && !ensureDir(to_, 0755)) {
        log::warn("{}: cannot create the folder", to_.string());
        ok = false;
    }
    for (const auto& entry : entries) {
        if (!ok || cancelled_) break;
        const fs::path target = to_ / fs::relative(entry.path(), from_, ec);
        if (entry.is_directory(ec)) {
            ok = ensureDir(target, 0755);
        } else if (entry.is_regular_file(ec)) {
            // Copy beside the target, then rename, so a stop halfway never leaves a cut file.
            const fs::path temp = target.string() + ".part";
            ok = fs::copy_file(entry.path(), temp, fs::copy_options::overwrite_existing, ec);
            if (ok) fs::rename(temp, target, ec);
            ok = ok && !ec;
            if (!ok) log::warn("{}: cannot copy to {}: {}", entry.path().string(), target.string(), ec.message());
            copied += entry.file_size(ec);
        }
        const int percent = total ? static_cast<int>(copied * 100 / total) : 100;
        if (percent != lastPercent) {
            lastPercent = percent;
            report(mailbox, total ? static_cast<double>(copied) / static_cast<double>(total) : 1.0);
        }
    }
    if (cancelled_) return;
    if (ok && lastPercent != 100) report(mailbox, 1.0);
    mailbox->post([weak = std::weak_ptr<FolderCopy*>(self_), ok] {
        auto self = weak.lock();
        if (!self || !*self) return;
        FolderCopy& copy = **self;
        copy.finished_ = true;
        if (copy.done_) copy.done_(ok);
    });
}

std::shared_ptr<FolderCopy> copyFolder(const fs::path& from, const fs::path& to, std::function<void(double)> progress,
                                       std::function<void(bool)> done) {
    return std::make_shared<FolderCopy>(from, to, std::move(progress), std::move(done));
}

namespace {

fs::path envPath(const char* name) {
    const char* v = std::getenv(name);
    return v && *v ? fs::path(v) : fs::path();
}

fs::path homeDir() {
    fs::path home = envPath("HOME");
    if (home.empty()) throw std::runtime_error("no home folder: set HOME or give a storage folder");
    return home;
}

}  // namespace

Places Places::resolve(const fs::path& installed, const std::optional<fs::path>& storageRoot) {
    Places p;
    p.installed = installed;
    if (storageRoot) {
        p.storage = *storageRoot;
        p.config = *storageRoot / "config";
        return p;
    }
    fs::path data = envPath("XDG_DATA_HOME");
    fs::path config = envPath("XDG_CONFIG_HOME");
    // XDG asks that relative values be ignored.
    if (data.empty() || data.is_relative()) data = homeDir() / ".local" / "share";
    if (config.empty() || config.is_relative()) config = homeDir() / ".config";
    p.storage = data / "orlendia";
    p.config = config / "orlendia";
    return p;
}

fs::path executableDir() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path() : exe.parent_path();
}

}  // namespace orl::files
