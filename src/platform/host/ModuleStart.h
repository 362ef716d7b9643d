#pragma once
// What a launcher hands to the code module it starts: the host, where to put the
// module's root, the folders, the channel code and the settings. The module
// exports one C entry point of type ModuleEntry under the name kModuleEntry.

#include <filesystem>
#include <map>
#include <string>

namespace orl {

class Host;
class Node;

struct ModuleStart {
    Host* host = nullptr;
    // The launcher's root: the module's root becomes its only child.
    Node* parent = nullptr;
    // The layer above the scene (movies play there) and the screen's full size.
    Node* classic = nullptr;
    double stageW = 0;
    double stageH = 0;
    std::string channel;
    std::filesystem::path storage;    // the app's writable storage
    std::filesystem::path installed;  // the installed app directory (read-only)
    // Every setting of the settings file and the command line, by its long name.
    std::map<std::string, std::string> settings;
};

// True when the module started; otherwise error says why.
using ModuleEntry = bool(ModuleStart& start, std::string& error);
inline constexpr const char* kModuleEntry = "orlendia_module_start";

}  // namespace orl
