#pragma once
// Message digests and signatures: MD5 and SHA-256 as lower-case hex, Ed25519.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orl::digest {

std::string md5Hex(std::string_view data);
std::string sha256Hex(std::string_view data);

// Ed25519 over raw 32-byte keys and 64-byte signatures.
bool ed25519Verify(const std::vector<std::uint8_t>& publicKey, std::string_view message,
                   const std::vector<std::uint8_t>& signature);
std::vector<std::uint8_t> ed25519Sign(const std::vector<std::uint8_t>& privateKey, std::string_view message);
struct KeyPair {
    std::vector<std::uint8_t> publicKey, privateKey;
};
KeyPair ed25519Generate();

// AES-256-GCM; the output carries its nonce and tag. open() is empty on any mismatch.
std::vector<std::uint8_t> seal(const std::vector<std::uint8_t>& key32, std::string_view plain);
std::optional<std::string> open(const std::vector<std::uint8_t>& key32, const std::vector<std::uint8_t>& sealed);

std::vector<std::uint8_t> randomBytes(std::size_t n);

}  // namespace orl::digest
