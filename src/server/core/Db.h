#pragma once
// The server's SQLite database: prepared statements with bound values only, and
// one transaction to a request.

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace orl::server {

class DbError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using DbValue = std::variant<std::nullptr_t, std::int64_t, std::string>;

class Row {
public:
    explicit Row(std::vector<DbValue> v) : values_(std::move(v)) {}
    std::int64_t i(std::size_t col) const;
    std::string s(std::size_t col) const;
    std::size_t size() const { return values_.size(); }

private:
    std::vector<DbValue> values_;
};

class Db {
public:
    // ":memory:" or a file path.
    explicit Db(const std::string& path);
    ~Db();
    Db(const Db&) = delete;
    Db& operator=(const Db&) = delete;

    void exec(std::string_view sql);
    // Runs one statement with its values bound in order; gives every row.
    std::vector<Row> query(std::string_view sql, const std::vector<DbValue>& args = {});
    std::optional<Row> one(std::string_view sql, const std::vector<DbValue>& args = {});
    void run(std::string_view sql, const std::vector<DbValue>& args = {}) { query(sql, args); }
    std::int64_t lastId() const;
    int changes() const;

    // Serialises access from the server's threads.
    std::recursive_mutex& mutex() { return mutex_; }

private:
    sqlite3* db_ = nullptr;
    std::recursive_mutex mutex_;
};

// BEGIN IMMEDIATE on construction; commit() or a rollback when it goes out of scope.
class Transaction {
public:
    explicit Transaction(Db& db);
    ~Transaction();
    void commit();

private:
    Db& db_;
    std::lock_guard<std::recursive_mutex> lock_;
    bool done_ = false;
};

}  // namespace orl::server
