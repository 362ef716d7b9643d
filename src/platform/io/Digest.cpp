#include "platform/io/Digest.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

namespace orl::digest {

namespace {

constexpr std::size_t kEdKeyBytes = 32;
constexpr std::size_t kEdSignatureBytes = 64;
constexpr std::size_t kAesKeyBytes = 32;
constexpr std::size_t kGcmNonceBytes = 12;
constexpr std::size_t kGcmTagBytes = 16;

struct MdCtxFree {
    void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};
struct PkeyFree {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct PkeyCtxFree {
    void operator()(EVP_PKEY_CTX* c) const { EVP_PKEY_CTX_free(c); }
};
struct CipherCtxFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using MdCtx = std::unique_ptr<EVP_MD_CTX, MdCtxFree>;
using Pkey = std::unique_ptr<EVP_PKEY, PkeyFree>;
using PkeyCtx = std::unique_ptr<EVP_PKEY_CTX, PkeyCtxFree>;
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree>;

const unsigned char* bytesOf(std::string_view s) {
    return reinterpret_cast<const unsigned char*>(s.data());
}

std::string hex(const unsigned char* p, std::size_t n) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(n * 2);
    for (std::size_t i = 0; i < n; ++i) {
        out.push_back(kDigits[p[i] >> 4]);
        out.push_back(kDigits[p[i] & 0xF]);
    }
    return out;
}

std::string digestHex(const EVP_MD* md, std::string_view data) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    if (EVP_Digest(data.data(), data.size(), out, &len, md, nullptr) != 1) throw std::runtime_error("digest failed");
    return hex(out, len);
}

}  // namespace

std::string md5Hex(std::string_view data) {
    return digestHex(EVP_md5(), data);
}

std::string sha256Hex(std::string_view data) {
    return digestHex(EVP_sha256(), data);
}

bool ed25519Verify(const std::vector<std::uint8_t>& publicKey, std::string_view message,
                   const std::vector<std::uint8_t>& signature) {
    if (publicKey.size() != kEdKeyBytes || signature.size() != kEdSignatureBytes) return false;
    Pkey key(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, publicKey.data(), publicKey.size()));
    MdCtx ctx(EVP_MD_CTX_new());
    if (!key || !ctx) return false;
    if (EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1) return false;
    return EVP_DigestVerify(ctx.get(), signature.data(), signature.size(), bytesOf(message), message.size()) == 1;
}

std::vector<std::uint8_t> ed25519Sign(const std::vector<std::uint8_t>& privateKey, std::string_view message) {
    if (privateKey.size() != kEdKeyBytes) return {};
    Pkey key(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, privateKey.data(), privateKey.size()));
    MdCtx ctx(EVP_MD_CTX_new());
    if (!key || !ctx) return {};
    if (EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1) return {};
    std::vector<std::uint8_t> sig(kEdSignatureBytes);
    std::size_t len = sig.size();
    if (EVP_DigestSign(ctx.get(), sig.data(), &len, bytesOf(message), message.size()) != 1) return {};
    sig.resize(len);
    return sig;
}

KeyPair ed25519Generate() {
    PkeyCtx ctx(EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr));
    EVP_PKEY* raw = nullptr;
    if (!ctx || EVP_PKEY_keygen_init(ctx.get()) != 1 || EVP_PKEY_keygen(ctx.get(), &raw) != 1)
        throw std::runtime_error("Ed25519 key generation failed");
    Pkey key(raw);
    KeyPair pair;
    pair.publicKey.resize(kEdKeyBytes);
    pair.privateKey.resize(kEdKeyBytes);
    std::size_t pubLen = kEdKeyBytes, privLen = kEdKeyBytes;
    if (EVP_PKEY_get_raw_public_key(key.get(), pair.publicKey.data(), &pubLen) != 1 ||
        EVP_PKEY_get_raw_private_key(key.get(), pair.privateKey.data(), &privLen) != 1)
        throw std::runtime_error("Ed25519 key export failed");
    return pair;
}

std::vector<std::uint8_t> seal(const std::vector<std::uint8_t>& key32, std::string_view plain) {
    if (key32.size() != kAesKeyBytes) throw std::invalid_argument("AES-256-GCM needs a 32-byte key");
    std::vector<std::uint8_t> out = randomBytes(kGcmNonceBytes);
    out.resize(kGcmNonceBytes + plain.size() + kGcmTagBytes);
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    int len = 0;
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key32.data(), out.data()) != 1 ||
        EVP_EncryptUpdate(ctx.get(), out.data() + kGcmNonceBytes, &len, bytesOf(plain),
                          static_cast<int>(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(ctx.get(), out.data() + kGcmNonceBytes + len, &len) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kGcmTagBytes,
                            out.data() + kGcmNonceBytes + plain.size()) != 1)
        throw std::runtime_error("AES-256-GCM encryption failed");
    return out;
}

std::optional<std::string> open(const std::vector<std::uint8_t>& key32, const std::vector<std::uint8_t>& sealed) {
    if (key32.size() != kAesKeyBytes || sealed.size() < kGcmNonceBytes + kGcmTagBytes) return std::nullopt;
    const std::size_t n = sealed.size() - kGcmNonceBytes - kGcmTagBytes;
    std::string plain(n, '\0');
    auto* out = reinterpret_cast<unsigned char*>(plain.data());
    std::vector<std::uint8_t> tag(sealed.end() - kGcmTagBytes, sealed.end());
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    int len = 0;
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key32.data(), sealed.data()) != 1 ||
        EVP_DecryptUpdate(ctx.get(), out, &len, sealed.data() + kGcmNonceBytes, static_cast<int>(n)) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kGcmTagBytes, tag.data()) != 1 ||
        EVP_DecryptFinal_ex(ctx.get(), out + len, &len) != 1)
        return std::nullopt;
    return plain;
}

std::vector<std::uint8_t> randomBytes(std::size_t n) {
    std::vector<std::uint8_t> out(n);
    if (n > 0 && RAND_bytes(out.data(), static_cast<int>(n)) != 1) throw std::runtime_error("no random bytes");
    return out;
}

}  // namespace orl::digest
