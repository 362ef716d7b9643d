#pragma once
// The launcher's test bench: an installed folder with the stand-in game module, a
// storage folder, an update host on a free loopback port, and launcher runs that
// each stand for one start of the program.

#include <httplib.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "platform/host/HeadlessHost.h"
#include "platform/io/Files.h"
#include "platform/io/IoSupport.h"
#include "platform/io/Module.h"
#include "platform/io/Store.h"
#include "shell/ModuleGate.h"
#include "shell/OutMain.h"
#include "shell/UpdatePaths.h"
#include "shell/Updater.h"

namespace orl::test {

namespace fs = std::filesystem;

inline fs::path fakeGame(int build) {
    const char* dir = std::getenv("ORL_BUILD_DIR");
    return fs::path(dir ? dir : ".") / "tests" / "shell" / ("fake-game-" + std::to_string(build));
}

inline std::string fileText(const fs::path& p) {
    return files::read(p).value_or("<missing>");
}

// Serves the version file and the changed files; counts what was asked for.
class UpdateServer {
public:
    enum class Fault { None, Error, ShortBody };

    UpdateServer() {
        server_.Get("/vantrel/(.*)", [this](const httplib::Request& req, httplib::Response& res) {
            const std::string path = req.matches[1];
            std::lock_guard lock(mutex_);
            ++asked_[path];
            if (path == "androidverson.xml") return res.set_content(versionFile_, "text/xml");
            const auto fault = faults_.find(path);
            const auto file = files_.find(path);
            if (file == files_.end() || (fault != faults_.end() && fault->second == Fault::Error)) {
                res.status = file == files_.end() ? 404 : 500;
                return;
            }
            if (fault != faults_.end() && fault->second == Fault::ShortBody) {
                // Promises the whole file, sends half, and hangs up.
                const std::string half = file->second.substr(0, file->second.size() / 2);
                res.set_content_provider(file->second.size(), "application/octet-stream",
                                         [half](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                             if (offset < half.size()) sink.write(half.data(), half.size());
                                             return offset < half.size();
                                         });
                return;
            }
            res.set_content(file->second, "application/octet-stream");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // A stop before the listening began would be missed, and the join would wait for ever.
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~UpdateServer() {
        server_.stop();
        thread_.join();
    }

    std::string host() const { return "127.0.0.1:" + std::to_string(port_); }
    void setVersionFile(std::string xml) {
        std::lock_guard lock(mutex_);
        versionFile_ = std::move(xml);
    }
    void setFile(const std::string& path, std::string bytes) {
        std::lock_guard lock(mutex_);
        files_[path] = std::move(bytes);
    }
    void setFault(const std::string& path, Fault fault) {
        std::lock_guard lock(mutex_);
        faults_[path] = fault;
    }
    int asked(const std::string& path) {
        std::lock_guard lock(mutex_);
        return asked_[path];
    }
    // Requests for anything but the version file.
    int filesAsked() {
        std::lock_guard lock(mutex_);
        int n = 0;
        for (const auto& [path, count] : asked_)
            if (path != "androidverson.xml") n += count;
        return n;
    }

private:
    httplib::Server server_;
    int port_ = 0;
    std::mutex mutex_;
    std::string versionFile_ = "<root><newverson>2.2.6</newverson></root>";
    std::map<std::string, std::string> files_;
    std::map<std::string, Fault> faults_;
    std::map<std::string, int> asked_;
    std::thread thread_;
};

// One start of the launcher, from its first step until it has started the game
// module or stopped. Dropping it is the program's end.
class LauncherRun {
public:
    LauncherRun(shell::LaunchConfig config) : host_(makeHeadlessHost()) {
        log::setTap([this](log::Level, std::string_view line) {
            std::lock_guard lock(linesMutex_);
            lines_.emplace_back(line);
        });
        out_ = &host_->stage().root().add<shell::OutMain>(*host_, std::move(config), holder_);
    }
    ~LauncherRun() {
        host_.reset();
        log::setTap({});
    }

    // Steps until the launcher has started the module or stopped; real time passes
    // between steps for the update host and the copy's worker.
    bool finish(std::chrono::milliseconds limit = std::chrono::seconds(20)) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (out_->phase() != shell::OutMain::Phase::Started && out_->phase() != shell::OutMain::Phase::Stopped) {
            if (std::chrono::steady_clock::now() > end) return false;
            host_->step();
            std::this_thread::yield();
        }
        return true;
    }
    bool started() const { return out_->phase() == shell::OutMain::Phase::Started; }
    const std::string& status() const { return out_->status(); }
    // The name of the game module's root, or "" when none was made.
    std::string gameRoot() const {
        for (int i = 0; i < out_->numChildren(); ++i)
            if (out_->childAt(i)->name.rfind("fake-game-", 0) == 0) return out_->childAt(i)->name;
        return {};
    }
    // Log lines of the launcher that contain the text.
    std::vector<std::string> linesWith(const std::string& text) {
        std::lock_guard lock(linesMutex_);
        std::vector<std::string> found;
        for (const auto& l : lines_)
            if (l.find(text) != std::string::npos) found.push_back(l);
        return found;
    }

private:
    shell::ModuleHolder holder_;  // outlives the host
    std::unique_ptr<HeadlessHost> host_;
    shell::OutMain* out_ = nullptr;
    std::mutex linesMutex_;
    std::vector<std::string> lines_;
};

// An installed folder holding build 1 of the stand-in module and two data files.
struct LauncherBench {
    TempDir dir;
    UpdateServer server;
    fs::path installed = dir / "installed";
    fs::path storage = dir / "storage";

    LauncherBench() {
        fs::create_directories(installed / "assets" / "xml");
        installModule(1);
        files::writeAtomic(installed / "assets" / "xml" / "a.xml", "<a>installed</a>");
        files::writeAtomic(installed / "assets" / "b.txt", "b installed");
    }
    void installModule(int build) {
        fs::copy_file(fakeGame(build) / "quendrst.so", installed / shell::kModulePath,
                      fs::copy_options::overwrite_existing);
        fs::copy_file(fakeGame(build) / "quendrst.so.sig", installed / shell::kSignaturePath,
                      fs::copy_options::overwrite_existing);
    }
    shell::LaunchConfig config(std::optional<std::size_t> stopAfterMoves = std::nullopt) const {
        return {.installed = installed,
                .storage = storage,
                .updateHost = server.host(),
                .channel = "0003",
                .settings = {},
                .publicKey = shell::builtInPublicKey(),
                .stopAfterMoves = stopAfterMoves};
    }
    std::unique_ptr<LauncherRun> start(std::optional<std::size_t> stopAfterMoves = std::nullopt) {
        auto run = std::make_unique<LauncherRun>(config(stopAfterMoves));
        EXPECT_TRUE(run->finish()) << "the launcher neither started the game nor stopped";
        return run;
    }
    std::string record(const std::string& key) {
        return KeyValueStore::open(storage, shell::kRecordStore)->getOr(key, "<none>");
    }
    // Serves build 2 of the module (or a given body) under its asset paths.
    void serveModule(int build) {
        server.setFile(shell::kModulePath, files::read(fakeGame(build) / "quendrst.so").value());
        server.setFile(shell::kSignaturePath, files::read(fakeGame(build) / "quendrst.so.sig").value());
    }
};

}  // namespace orl::test
