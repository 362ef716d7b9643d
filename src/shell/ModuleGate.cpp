/*
 * Reads the game module and its signature from app storage, verifies the one against the other and
 * only then hands the module's bytes to the loader. A failed step ends in an empty pointer with
 * its reason in error.
 */
#include "shell/ModuleGate.h"

#include <fmt/format.h>

#include "ModulePublicKey.h"
#include "platform/io/Digest.h"
#include "platform/io/Files.h"
#include "platform/io/Module.h"

namespace orl::shell {

namespace {
constexpr std::size_t kSignatureBytes = 64;
constexpr std::size_t kMaxModuleBytes = 512u << 20;
}  // namespace

std::vector<std::uint8_t> builtInPublicKey() {
    return {kModulePublicKey.begin(), kModulePublicKey.end()};
}

// Ed25519 signatures have one fixed length, so any other size is turned down before the key is
// used.
bool moduleSigned(std::string_view module, std::string_view signature, const std::vector<std::uint8_t>& key) {
    if (signature.size() != kSignatureBytes) return false;
    const std::vector<std::uint8_t> sig(signature.begin(), signature.end());
    return digest::ed25519Verify(key, module, sig);
}

std::unique_ptr<LoadedModule> loadSignedModule(const std::filesystem::path& storage,
                                               const std::vector<std::uint8_t>& key, std::string& error) {
    std::string why;
    const auto module = files::read(storage / kModulePath, kMaxModuleBytes, &why);
    if (!module) {
        error = fmt::format("the game module cannot be read: {}", why);
        return nullptr;
    }
    // The limit is 65 bytes, one more than a signature has, so a file that is too long cannot be
    // cut to 64 and pass the length test.
    const auto signature = files::read(storage / kSignaturePath, kSignatureBytes + 1, &why);
    if (!signature) {
        error = fmt::format("the game module's signature cannot be read: {}", why);
        return nullptr;
    }
    if (!moduleSigned(*module, *signature, key)) {
        error = "the game module's signature does not match";
        return nullptr;
    }
    // The bytes checked are the bytes loaded: the file is not read a second time.
    const std::vector<std::uint8_t> bytes(module->begin(), module->end());
    return LoadedModule::fromBytes(bytes, "quendrst", error);
}

}  // namespace orl::shell
