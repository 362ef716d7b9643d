/*
 * Turns a path named by the update into a place on disk and into URL text. updateTarget judges the
 * spelling first and asks the file system only afterwards, so a badly spelled path is refused
 * without touching the disk. A path it accepts comes back resolved, which lets callers compare it
 * with other resolved paths; a refusal leaves its reason in why.
 */
#include "shell/UpdatePaths.h"

#include <fmt/format.h>

namespace orl::shell {

namespace fs = std::filesystem;

namespace {

// Compares whole steps, not characters: /data/app2 is not inside /data/app, because app2 differs
// from app. A path counts as inside itself, so updateTarget tests for the root separately.
bool isInside(const fs::path& inner, const fs::path& outer) {
    auto i = inner.begin();
    for (auto o = outer.begin(); o != outer.end(); ++o, ++i) {
        if (o->empty()) continue;  // a trailing separator
        if (i == inner.end() || *i != *o) return false;
    }
    return true;
}

}  // namespace

std::optional<fs::path> updateTarget(const fs::path& storage, const std::string& path, std::string& why) {
    if (path.empty()) {
        why = "an empty path";
        return std::nullopt;
    }
    // Unsigned, or UTF-8 bytes from 0x80 up could turn negative and be refused as control
    // characters.
    for (const unsigned char c : path) {
        if (c < 0x20 || c == 0x7F || c == '\\') {
            why = fmt::format("'{}' holds a control character or a backslash", path);
            return std::nullopt;
        }
    }
    const fs::path relative(path);
    if (relative.is_absolute() || path.front() == '/') {
        why = fmt::format("'{}' is an absolute path", path);
        return std::nullopt;
    }
    for (const fs::path& step : relative) {
        if (step == ".." || step == ".") {
            why = fmt::format("'{}' steps with '{}'", path, step.string());
            return std::nullopt;
        }
    }
    if (path.back() == '/') {
        why = fmt::format("'{}' names a folder", path);
        return std::nullopt;
    }
    // Links inside storage may point anywhere: compare where the path really lands.
    std::error_code ec;
    // weakly_canonical resolves the part that exists and keeps the rest, so a file that is new to
    // storage still gets a target.
    const fs::path root = fs::weakly_canonical(storage, ec);
    if (ec) {
        why = fmt::format("storage {} cannot be resolved: {}", storage.string(), ec.message());
        return std::nullopt;
    }
    // A link as the file itself could be followed by a later reader: refused too.
    if (fs::is_symlink(root / relative, ec)) {
        why = fmt::format("'{}' is a link", path);
        return std::nullopt;
    }
    const fs::path target = fs::weakly_canonical(root / relative, ec);
    if (ec || !isInside(target, root) || target == root) {
        why = fmt::format("'{}' resolves outside app storage", path);
        return std::nullopt;
    }
    if (isInside(target, root / kStagingFolder)) {
        why = fmt::format("'{}' is inside the launcher's own folder", path);
        return std::nullopt;
    }
    if (fs::is_directory(target, ec)) {
        why = fmt::format("'{}' names a folder", path);
        return std::nullopt;
    }
    return target;
}

std::string urlPath(const std::string& path) {
    std::string out;
    // A space becomes %20 and the UTF-8 byte 0xE6 becomes %E6; a % is escaped too, as %25.
    for (const unsigned char c : path) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '.' || c == '_' || c == '~' || c == '/';
        if (plain)
            out.push_back(static_cast<char>(c));
        else
            out += fmt::format("%{:02X}", c);
    }
    return out;
}

}  // namespace orl::shell
