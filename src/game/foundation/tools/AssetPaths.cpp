/*
 * Keeps the two base directories and joins relative asset paths onto one of them; both are the
 * working directory until set.
 */
#include "foundation/tools/AssetPaths.h"

#include "foundation/tools/GameConst.h"

namespace orl::game::AssetPaths {

namespace {
std::filesystem::path& installedDir() {
    static std::filesystem::path dir = ".";
    return dir;
}
std::filesystem::path& storageDir() {
    static std::filesystem::path dir = ".";
    return dir;
}
}  // namespace

void setInstalled(const std::filesystem::path& dir) {
    installedDir() = dir;
}
void setStorage(const std::filesystem::path& dir) {
    storageDir() = dir;
}
const std::filesystem::path& installed() {
    return installedDir();
}
const std::filesystem::path& storage() {
    return storageDir();
}

std::filesystem::path resolve(const std::string& relative) {
    // The flag is read on each call, so a path resolved before it changes still points into the
    // old directory.
    return (GameConst::isHotUpdate ? storageDir() : installedDir()) / relative;
}

std::filesystem::path resolveInstalled(const std::string& relative) {
    return installedDir() / relative;
}

}  // namespace orl::game::AssetPaths
