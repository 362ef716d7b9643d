#pragma once
// Where the game's files are: the installed app directory, and the app's writable
// storage that takes over once the launcher has copied and updated the assets.

#include <filesystem>
#include <string>

namespace orl::game::AssetPaths {

// Set once by the launcher (or a test) before anything loads.
void setInstalled(const std::filesystem::path& dir);
void setStorage(const std::filesystem::path& dir);
const std::filesystem::path& installed();
const std::filesystem::path& storage();

// A relative path such as "assets/initbg1.jpg": under storage when the assets are
// hot (GameConst::isHotUpdate), else under the installed directory.
std::filesystem::path resolve(const std::string& relative);
// Music and effects always load from the installed files.
std::filesystem::path resolveInstalled(const std::string& relative);

}  // namespace orl::game::AssetPaths
