#pragma once
// The launcher's root on the display list: shows the logos, copies the installed
// assets into app storage on a first run (or after a new build is installed),
// brings the files up to date from the update host, then checks and starts the
// game module, whose root becomes this node's only child.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Node.h"

namespace orl {
class Host;
class Image;
class KeyValueStore;
class LoadedModule;
class TextField;
namespace files {
class FolderCopy;
}
}  // namespace orl

namespace orl::shell {

class Updater;

struct LaunchConfig {
    std::filesystem::path installed;  // holds "assets"
    std::filesystem::path storage;
    std::string updateHost;
    std::string channel;
    std::map<std::string, std::string> settings;
    std::vector<std::uint8_t> publicKey;
    // For tests: the update's moves stop after this many, as if the launcher were killed.
    std::optional<std::size_t> stopAfterMoves;
};

// Holds the loaded game module. It must outlive the host, whose stage holds nodes
// made by the module's code.
struct ModuleHolder {
    std::unique_ptr<LoadedModule> module;
    ~ModuleHolder();
};

class OutMain : public Node {
public:
    enum class Phase { Logos, Copying, Checking, Started, Stopped };

    OutMain(Host& host, LaunchConfig config, ModuleHolder& holder);
    ~OutMain() override;

    Phase phase() const { return phase_; }
    // The status line's text.
    const std::string& status() const;

    // A stamp of the installed assets (names, sizes and times of their files):
    // a new build gives a new stamp, so its assets are copied again.
    static std::string installedStamp(const std::filesystem::path& assets);

private:
    // Entries directly in the folder; -1 when it cannot be listed.
    static int entriesIn(const std::filesystem::path& folder);
    void start();
    void readRecord();
    void showLogos(const std::filesystem::path& base);
    void showTitle();
    void firstRunCopy();
    void checkVersion();
    void startModule();
    void stop(const std::string& status);
    void setStatus(const std::string& text);

    Host& host_;
    LaunchConfig config_;
    ModuleHolder& holder_;
    Phase phase_ = Phase::Logos;
    std::shared_ptr<KeyValueStore> record_;
    std::string stamp_;
    Node* logos_ = nullptr;
    Handle<Node> title_;
    Handle<TextField> status_;
    std::shared_ptr<files::FolderCopy> copy_;
    std::unique_ptr<Updater> updater_;
};

}  // namespace orl::shell
