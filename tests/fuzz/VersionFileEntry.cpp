/*
 * Parses the bytes as XML, plans an update from each of three stored versions and traps when a
 * path the updater accepts resolves outside the storage folder. Bytes that do not parse end the
 * run early.
 */
#include "fuzz/VersionFileEntry.h"

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/io/Xml.h"
#include "shell/UpdatePaths.h"
#include "shell/VersionFile.h"

namespace orl::fuzz {

int versionFileInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto doc = XmlDocument::parse(text, "fuzz version file");
    if (!doc) return 0;
    // A storage folder that need not exist: the check resolves without touching it.
    const std::filesystem::path storage = std::filesystem::temp_directory_path() / "orlendia-fuzz-storage";
    for (const char* stored : {"", "1.0.0", "9.9.99"}) {
        const shell::UpdatePlan plan = shell::planUpdate(*doc, stored);
        for (const auto& path : plan.files) {
            std::string why;
            if (auto target = shell::updateTarget(storage, path, why)) {
                // A taken path stays inside storage.
                const auto rel = target->lexically_relative(storage);
                // The comparison is lexical: an accepted a/b stays a/b relative to storage, while
                // a leading .. means the target has left it.
                if (rel.empty() || *rel.begin() == "..") __builtin_trap();
            }
            (void)shell::urlPath(path);
        }
    }
    return 0;
}

}  // namespace orl::fuzz
