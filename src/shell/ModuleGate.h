#pragma once
// The check between the game module's file and its code running: the module's
// bytes in app storage must carry a valid Ed25519 signature of the key built into
// the launcher, and exactly those bytes are loaded, from memory.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace orl {
class LoadedModule;
}

namespace orl::shell {

// The game module and its signature, relative to app storage.
inline constexpr const char* kModulePath = "assets/quendrst.so";
inline constexpr const char* kSignaturePath = "assets/quendrst.so.sig";

// The key built into this launcher.
std::vector<std::uint8_t> builtInPublicKey();

// True when signature is a valid Ed25519 signature of module under key.
bool moduleSigned(std::string_view module, std::string_view signature, const std::vector<std::uint8_t>& key);

// Reads the module and its signature once, checks them and loads those bytes.
// Empty, with the reason in error, when a file is missing, the signature does
// not match or the bytes do not load.
std::unique_ptr<LoadedModule> loadSignedModule(const std::filesystem::path& storage,
                                               const std::vector<std::uint8_t>& key, std::string& error);

}  // namespace orl::shell
