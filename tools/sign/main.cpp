// orlendia-sign: the build's Ed25519 steps for the game module.
//   orlendia-sign make-key KEY.pem             makes a private key unless KEY.pem exists
//   orlendia-sign public KEY.pem OUT.h         writes the public key as a C++ header
//   orlendia-sign sign KEY.pem MODULE OUT      copies MODULE to OUT and writes OUT.sig
// Files are written beside their target and renamed, so a stopped build leaves no
// half file; unchanged outputs are not touched, so nothing rebuilds for nothing.

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Raw Ed25519 sizes: 32 bytes for a public key and 64 for a signature. They size the stack buffers
// that OpenSSL fills in writePublic and sign.
constexpr std::size_t kPublicKeyBytes = 32;
constexpr std::size_t kSignatureBytes = 64;

// Lets unique_ptr free an OpenSSL key, so the early returns below release it without a call of
// their own.
struct KeyFree {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;

// Returns the exit code 1, so that callers can report and leave in one statement.
int fail(const std::string& text) {
    std::fprintf(stderr, "orlendia-sign: %s\n", text.c_str());
    return 1;
}

bool readFile(const fs::path& p, std::string& out) {
    // One read of the whole file: the module is tens of megabytes.
    std::ifstream in(p, std::ios::binary | std::ios::ate);
    if (!in) return false;
    // The stream was opened at its end, so the position is the file's size; a failed tellg gives
    // -1. An empty file is a success with an empty string, not an error.
    const std::streamoff size = in.tellg();
    if (size < 0) return false;
    out.resize(static_cast<std::size_t>(size));
    in.seekg(0);
    return static_cast<bool>(in.read(out.data(), size));
}

// Writes unless the file already holds these bytes.
bool writeFile(const fs::path& p, const std::string& bytes, bool privateFile = false) {
    std::string old;
    // A missing file makes readFile fail, so it is written even when the new bytes are empty.
    if (readFile(p, old) && old == bytes) return true;
    std::error_code ec;
    // An error here is not tested by itself: without the folder the open below fails and reports
    // it.
    if (p.has_parent_path()) fs::create_directories(p.parent_path(), ec);
    const fs::path temp = p.string() + ".part";
    {
        // The inner block closes the stream before the rename, so the target's name is only given
        // to a closed file.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        // The mode is narrowed while the file is still empty, before the key's text goes in.
        if (privateFile) fs::permissions(temp, fs::perms::owner_read | fs::perms::owner_write, ec);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Small writes may sit in the stream's buffer until now, so a full disk shows here and the
        // target keeps its old content.
        if (!out.flush()) return false;
    }
    // The rename replaces an existing target and clears ec when it succeeds, so an earlier error
    // left in ec does not count.
    fs::rename(temp, p, ec);
    return !ec;
}

// Gives a null Key for a file that cannot be opened, for text that is no private key and for a key
// of another type; callers report these with one message.
Key loadKey(const fs::path& p) {
    FILE* f = std::fopen(p.c_str(), "rb");
    if (!f) return nullptr;
    Key key(PEM_read_PrivateKey(f, nullptr, nullptr, nullptr));
    std::fclose(f);
    if (key && EVP_PKEY_get_id(key.get()) != EVP_PKEY_ED25519) return nullptr;
    return key;
}

// An existing path counts as success and is left alone, so repeated builds keep one key and the
// public header stays the same.
int makeKey(const fs::path& p) {
    if (fs::exists(p)) return 0;
    // Must start null: EVP_PKEY_keygen then allocates the key itself, and ownership passes to the
    // Key below.
    EVP_PKEY* raw = nullptr;
    std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> ctx(EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr),
                                                                    &EVP_PKEY_CTX_free);
    if (!ctx || EVP_PKEY_keygen_init(ctx.get()) <= 0 || EVP_PKEY_keygen(ctx.get(), &raw) <= 0)
        return fail("cannot make a key");
    Key key(raw);
    // The PEM text is built in memory so that it can go through writeFile, with its temporary file
    // and narrowed mode.
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), &BIO_free);
    // No cipher and no passphrase are given, so loadKey can read the file back during a build
    // without a prompt.
    if (!PEM_write_bio_PrivateKey(bio.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr))
        return fail("cannot write the key");
    char* data = nullptr;
    // The pointer leads into the BIO's own buffer, so the bytes are copied into a string while bio
    // is alive.
    const long n = BIO_get_mem_data(bio.get(), &data);
    if (!writeFile(p, std::string(data, static_cast<std::size_t>(n)), true)) return fail("cannot write " + p.string());
    return 0;
}

int writePublic(const fs::path& keyFile, const fs::path& header) {
    Key key = loadKey(keyFile);
    if (!key) return fail(keyFile.string() + ": not an Ed25519 private key in PEM form");
    unsigned char pub[kPublicKeyBytes];
    // Goes in as the buffer's capacity and comes back as the number of bytes written.
    std::size_t len = sizeof(pub);
    if (EVP_PKEY_get_raw_public_key(key.get(), pub, &len) <= 0 || len != kPublicKeyBytes)
        return fail("cannot take the public key");
    std::ostringstream out;
    out << "#pragma once\n// Made by the build: the public key that the game module's signature is checked with.\n"
        << "#include <array>\n#include <cstdint>\n\nnamespace orl::shell {\n"
        << "inline constexpr std::array<std::uint8_t, 32> kModulePublicKey = {";
    // The cast makes each byte print as a number; an unsigned char would go out as a character, so
    // 10 would become a line break instead of "10".
    for (std::size_t i = 0; i < len; ++i) out << (i ? ", " : "") << static_cast<int>(pub[i]);
    out << "};\n}  // namespace orl::shell\n";
    if (!writeFile(header, out.str())) return fail("cannot write " + header.string());
    return 0;
}

// Signs the bytes in memory and writes those same bytes to out, so the copy and its signature
// agree even if the module's file changes meanwhile.
int sign(const fs::path& keyFile, const fs::path& module, const fs::path& out) {
    Key key = loadKey(keyFile);
    if (!key) return fail(keyFile.string() + ": not an Ed25519 private key in PEM form");
    std::string bytes;
    if (!readFile(module, bytes)) return fail("cannot read " + module.string());
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    unsigned char sig[kSignatureBytes];
    std::size_t len = sizeof(sig);
    // The digest stays null because Ed25519 does its own hashing, and it takes the message in one
    // call rather than in pieces.
    if (!ctx || EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) <= 0 ||
        EVP_DigestSign(ctx.get(), sig, &len, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()) <= 0)
        return fail("cannot sign " + module.string());
    if (!writeFile(out, bytes)) return fail("cannot write " + out.string());
    // Ed25519 gives the same signature for the same key and bytes, so writeFile finds an unchanged
    // module's .sig equal and leaves it.
    if (!writeFile(out.string() + ".sig", std::string(reinterpret_cast<char*>(sig), len)))
        return fail("cannot write the signature");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // The count includes the command word, so sign with its three paths makes four. A wrong count
    // falls through to the usage text and exit code 1.
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == "make-key") return makeKey(args[1]);
    if (args.size() == 3 && args[0] == "public") return writePublic(args[1], args[2]);
    if (args.size() == 4 && args[0] == "sign") return sign(args[1], args[2], args[3]);
    return fail("usage: make-key KEY.pem | public KEY.pem OUT.h | sign KEY.pem MODULE OUT");
}
