/*
 * Loads or creates the database's hashing key, then turns secrets into hex HMACs with it. The same
 * secret always gives the same text under one key, so hashes can be compared or looked up
 * directly.
 */
#include "server/core/Credentials.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <stdexcept>
#include <vector>

#include "server/core/Db.h"

namespace orl::server {

namespace {
std::string hex(const unsigned char* p, std::size_t n) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (std::size_t k = 0; k < n; ++k) {
        // High half first: byte 0xAF becomes "af".
        out += kHex[p[k] >> 4];
        out += kHex[p[k] & 0xF];
    }
    return out;
}
}  // namespace

std::string Credentials::randomHex(std::size_t n) {
    std::vector<unsigned char> b(n);
    if (RAND_bytes(b.data(), static_cast<int>(n)) != 1) throw std::runtime_error("no random bytes");
    return hex(b.data(), n);
}

// Losing or changing this row makes every hash stored earlier unmatchable.
Credentials::Credentials(Db& db) {
    if (auto row = db.one("SELECT value FROM meta WHERE key = 'credential-key'")) {
        key_ = row->s(0);
    } else {
        // 32 bytes become 64 hex characters, and that text itself is the HMAC key, never decoded.
        key_ = randomHex(32);
        db.run("INSERT INTO meta(key, value) VALUES ('credential-key', ?)", {key_});
    }
}

std::string Credentials::hash(std::string_view secret) const {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    HMAC(EVP_sha256(), key_.data(), static_cast<int>(key_.size()),
         reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), out, &n);
    return hex(out, n);
}

}  // namespace orl::server
