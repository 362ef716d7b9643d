/*
 * Wraps one SQLite connection behind a recursive mutex. Statements go through query, which copies
 * every row out before it returns, so a Row needs neither the lock nor the statement afterwards. A
 * Transaction holds the same mutex for its whole life, which keeps other threads' statements out
 * of it while its own thread can still lock again.
 */
#include "server/core/Db.h"

#include <fmt/format.h>

namespace orl::server {

// Never throws on a bad column or null: both read as 0. Text is parsed up to its first non-digit,
// so "12a" gives 12.
std::int64_t Row::i(std::size_t col) const {
    if (col >= values_.size()) return 0;
    if (auto* v = std::get_if<std::int64_t>(&values_[col])) return *v;
    if (auto* s = std::get_if<std::string>(&values_[col])) return std::strtoll(s->c_str(), nullptr, 10);
    return 0;
}

std::string Row::s(std::size_t col) const {
    if (col >= values_.size()) return {};
    if (auto* v = std::get_if<std::string>(&values_[col])) return *v;
    if (auto* n = std::get_if<std::int64_t>(&values_[col])) return std::to_string(*n);
    return {};
}

Db::Db(const std::string& path) {
    if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) {
        std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
        // SQLite may hand back a handle even when opening fails, and it must still be closed.
        sqlite3_close(db_);
        db_ = nullptr;
        throw DbError("cannot open the database: " + why);
    }
    // Waits up to five seconds for another connection's lock before a statement fails as busy.
    sqlite3_busy_timeout(db_, 5000);
    exec("PRAGMA foreign_keys = ON");
    if (path == ":memory:") return;
    // A commit is in the write-ahead log before the reply goes out, and each one is
    // synced, so that neither a killed server nor a lost machine undoes an answer.
    auto mode = one("PRAGMA journal_mode = WAL");
    // SQLite answers with the mode now in force rather than an error, so the text has to be
    // compared.
    if (!mode || mode->s(0) != "wal") throw DbError("the database cannot keep a write-ahead log");
    exec("PRAGMA synchronous = FULL");
}

Db::~Db() {
    sqlite3_close(db_);
}

void Db::exec(std::string_view sql) {
    std::lock_guard lock(mutex_);
    char* err = nullptr;
    // sqlite3_exec needs a terminating zero, which a string_view does not promise.
    const std::string text(sql);
    if (sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
        std::string why = err ? err : "unknown";
        sqlite3_free(err);
        throw DbError(why);
    }
}

// Only the first statement in sql runs; use exec for several.
std::vector<Row> Db::query(std::string_view sql, const std::vector<DbValue>& args) {
    std::lock_guard lock(mutex_);
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &st, nullptr) != SQLITE_OK)
        throw DbError(fmt::format("prepare: {}", sqlite3_errmsg(db_)));
    for (std::size_t k = 0; k < args.size(); ++k) {
        // SQLite numbers its parameters from 1, so args[0] binds to the first.
        const int at = static_cast<int>(k + 1);
        if (auto* n = std::get_if<std::int64_t>(&args[k]))
            sqlite3_bind_int64(st, at, *n);
        else if (auto* s = std::get_if<std::string>(&args[k]))
            sqlite3_bind_text(st, at, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
        else
            sqlite3_bind_null(st, at);
    }
    std::vector<Row> rows;
    for (;;) {
        const int rc = sqlite3_step(st);
        if (rc == SQLITE_DONE) break;
        if (rc != SQLITE_ROW) {
            // Copied before the finalize, which may change the connection's message.
            std::string why = sqlite3_errmsg(db_);
            sqlite3_finalize(st);
            throw DbError(why);
        }
        std::vector<DbValue> values;
        const int n = sqlite3_column_count(st);
        for (int c = 0; c < n; ++c) {
            switch (sqlite3_column_type(st, c)) {
                case SQLITE_INTEGER:
                    values.emplace_back(static_cast<std::int64_t>(sqlite3_column_int64(st, c)));
                    break;
                case SQLITE_NULL:
                    values.emplace_back(nullptr);
                    break;
                // Floating-point values and blobs land here too and are kept as strings; the byte
                // count preserves embedded zeros.
                default: {
                    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
                    values.emplace_back(std::string(p ? p : "", static_cast<std::size_t>(sqlite3_column_bytes(st, c))));
                }
            }
        }
        rows.emplace_back(std::move(values));
    }
    sqlite3_finalize(st);
    return rows;
}

std::optional<Row> Db::one(std::string_view sql, const std::vector<DbValue>& args) {
    auto rows = query(sql, args);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
}

std::int64_t Db::lastId() const {
    return sqlite3_last_insert_rowid(db_);
}
int Db::changes() const {
    return sqlite3_changes(db_);
}

Transaction::Transaction(Db& db) : db_(db), lock_(db.mutex()) {
    // Takes the write lock at once instead of at the first write. If this throws, as it does when
    // a transaction is already open, the destructor does not run but the mutex is still released.
    db_.exec("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    if (!done_) {
        // A destructor must not throw, so a failed rollback is swallowed. The mutex is released
        // only after this body.
        try {
            db_.exec("ROLLBACK");
        } catch (...) {
        }
    }
}

void Transaction::commit() {
    db_.exec("COMMIT");
    // Reached only if COMMIT succeeded; when it throws, the destructor still rolls back.
    done_ = true;
}

}  // namespace orl::server
