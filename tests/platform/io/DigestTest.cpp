/*
 * Checks the digest functions against known vectors where the result is fixed, and by round trips
 * where it is random. Generated keys and sealed bytes differ on each run, so those tests verify or
 * open what was just made, then change one input at a time and expect a refusal.
 */
#include <gtest/gtest.h>

#include "platform/io/Digest.h"

using namespace orl;

namespace {

// Reads two digits at a time, so an odd last digit is dropped: "abc" gives the single byte 0xAB. A
// pair such as "zz" makes std::stoi throw.
std::vector<std::uint8_t> fromHex(std::string_view hex) {
    std::vector<std::uint8_t> out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return out;
}

}  // namespace

TEST(Digest, Md5MatchesTheRfcVectors) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [text, hex] : cases) EXPECT_EQ(digest::md5Hex(text), hex) << text;
}

TEST(Digest, Sha256MatchesKnownVectors) {
    EXPECT_EQ(digest::sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(digest::sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(digest::sha256Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
}

TEST(Digest, Ed25519MatchesTheRfcVectorAndRejectsTampering) {
    // RFC 8032, test 2 (one-byte message 0x72).
    const auto priv = fromHex("4ccd089b28ff96da9db6c346ec114e0f5b8a319f35aba624da8cf6ed4fb8a6fb");
    const auto pub = fromHex("3d4017c3e843895a92b70aa74d1b7ebc9c982ccf2ec4968cc0cd55f12af4660c");
    const auto sig = fromHex(
        "92a009a9f0d4cab8720e820b5f642540a2b27b5416503f8fb3762223ebdb69da"
        "085ac1e43e15996e458f3613d0f11d8c387b2eaeb4302aeeb00d291612bb0c00");
    const std::string message = "\x72";
    // Ed25519 signatures are deterministic: the same key and message give the same bytes, so the
    // signature can be compared whole.
    EXPECT_EQ(digest::ed25519Sign(priv, message), sig);
    EXPECT_TRUE(digest::ed25519Verify(pub, message, sig));
    EXPECT_FALSE(digest::ed25519Verify(pub, "\x73", sig));
    auto bent = sig;
    bent[10] ^= 1;
    EXPECT_FALSE(digest::ed25519Verify(pub, message, bent));
    // A key of the wrong length and an empty signature are plain refusals, like a signature that
    // does not match.
    EXPECT_FALSE(digest::ed25519Verify({1, 2, 3}, message, sig));
    EXPECT_FALSE(digest::ed25519Verify(pub, message, {}));

    const auto pair = digest::ed25519Generate();
    const auto own = digest::ed25519Sign(pair.privateKey, "module bytes");
    EXPECT_TRUE(digest::ed25519Verify(pair.publicKey, "module bytes", own));
    EXPECT_FALSE(digest::ed25519Verify(pub, "module bytes", own));
}

TEST(Digest, SealOpensOnlyWithTheSameKeyAndUntouchedBytes) {
    const auto key = digest::randomBytes(32);
    const std::string plain = "登录 password";
    const auto sealed = digest::seal(key, plain);
    EXPECT_EQ(sealed.size(), plain.size() + 28);
    EXPECT_NE(digest::seal(key, plain), sealed);  // a fresh nonce each time
    EXPECT_EQ(digest::open(key, sealed), plain);
    // Empty text is a valid result: it compares equal to "", while a refusal tests false. Callers
    // have to tell the two apart.
    EXPECT_EQ(digest::open(key, digest::seal(key, "")), "");

    EXPECT_FALSE(digest::open(digest::randomBytes(32), sealed));
    // The plain text has 15 bytes, so the sealed one has 43, and the flips hit bytes 0, 13 and 42.
    // A change at the front, inside or at the very end must each be noticed.
    for (std::size_t at : {std::size_t{0}, std::size_t{13}, sealed.size() - 1}) {
        auto bent = sealed;
        bent[at] ^= 0x40;
        EXPECT_FALSE(digest::open(key, bent)) << "flipped byte " << at;
    }
    // Twenty bytes are fewer than the 28 that sealing adds even to empty text, so this cannot be a
    // whole sealed value.
    EXPECT_FALSE(digest::open(key, std::vector<std::uint8_t>(sealed.begin(), sealed.begin() + 20)));
    // A key of the wrong length is met in two ways: open() refuses as it does for damaged bytes,
    // while seal() throws.
    EXPECT_FALSE(digest::open({1, 2}, sealed));
    EXPECT_THROW(digest::seal({1, 2}, plain), std::invalid_argument);
}
