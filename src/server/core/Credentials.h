#pragma once
// Credentials kept only as keyed hashes: HMAC-SHA-256 under a random key made
// once for each database, so a lookup finds its account and the table gives
// nothing away.

#include <string>
#include <string_view>

namespace orl::server {

class Db;

class Credentials {
public:
    // Takes the database's hashing key, making one on first use.
    explicit Credentials(Db& db);
    std::string hash(std::string_view secret) const;
    // A fresh random token of n bytes as lower-case hex.
    static std::string randomHex(std::size_t n);

private:
    std::string key_;
};

}  // namespace orl::server
