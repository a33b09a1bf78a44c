/*
 * Keeps documents as key and body rows of one SQLite table, and picks SQLite or PostgreSQL by the
 * address. Transact and Read take the storage's mutex, send BEGIN, hand the work a short-lived
 * transaction, then send COMMIT, or ROLLBACK when anything throws. That transaction's methods
 * borrow cached statements from Prepared through a Statement, which binds, steps and at its end
 * resets one. Failures to open, prepare or step surface as StorageError.
 */
#include <sqlite3.h>

#include <memory>
#include <mutex>
#include <unordered_map>

#include "host/storage.h"

namespace host {
namespace {

constexpr int kBusyMilliseconds = 5000;

/// The connection's statements, each prepared at its first use and kept: the host asks the same few all the time.
class Prepared {
public:
    explicit Prepared(sqlite3* db) : db(db) {}
    ~Prepared() {
        for (const auto& [sql, statement] : statements) {
            sqlite3_finalize(statement);
        }
    }
    Prepared(const Prepared&) = delete;
    Prepared& operator=(const Prepared&) = delete;

    sqlite3* Connection() const { return db; }

    sqlite3_stmt* Get(const char* sql) {
        const auto [at, isNew] = statements.try_emplace(sql, nullptr);
        // An entry whose preparation fails is taken out again: left in, the next call would find
        // it and return its null statement.
        if (isNew && sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &at->second, nullptr) != SQLITE_OK) {
            statements.erase(at);
            throw StorageError(std::string("SQLite: ") + sqlite3_errmsg(db));
        }
        return at->second;
    }

private:
    sqlite3* db;
    std::unordered_map<std::string, sqlite3_stmt*> statements;
};

/// One use of a prepared statement, which is ready for the next once this ends.
class Statement {
public:
    // Two live Statements with the same text would share one sqlite3_stmt and upset each other's
    // bindings and position, so each method below ends its own before it returns.
    Statement(Prepared& prepared, const char* sql) : db(prepared.Connection()), statement(prepared.Get(sql)) {}
    ~Statement() {
        // Runs after a throw too. A reset leaves the bindings in place, so they are cleared
        // separately, or a large body would stay in memory until the next use.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int index, const std::string& text) {
        // SQLITE_TRANSIENT makes SQLite copy the text, so a temporary such as StartOfBelow(key)
        // may be gone before Step runs. Parameters count from 1, columns from 0.
        sqlite3_bind_text(statement, index, text.data(), int(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Bind(int index, int64_t number) {
        sqlite3_bind_int64(statement, index, number);
        return *this;
    }
    /// Whether a row came.
    bool Step() {
        const int result = sqlite3_step(statement);
        if (result == SQLITE_ROW) {
            return true;
        }
        if (result != SQLITE_DONE) {
            throw StorageError(std::string("SQLite: ") + sqlite3_errmsg(db));
        }
        return false;
    }
    std::string Column(int index) {
        // The pointer lasts only until the next step or reset, hence the copy. NULL becomes an
        // empty string.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
        return text ? std::string(text, size_t(sqlite3_column_bytes(statement, index))) : std::string();
    }

private:
    sqlite3* db;
    sqlite3_stmt* statement = nullptr;
};

class SqliteTransaction : public Transaction {
public:
    explicit SqliteTransaction(Prepared& statements) : statements(statements) {}

    std::optional<std::string> Get(const std::string& key) override {
        Statement select(statements, "SELECT body FROM documents WHERE key = ?1");
        select.Bind(1, key);
        return select.Step() ? std::optional(select.Column(0)) : std::nullopt;
    }
    std::vector<std::pair<std::string, std::string>> Below(const std::string& key) override {
        // For "a/b" the range runs from "a/b/" up to, but without, "a/b0": it holds "a/b/c", but
        // neither "a/b" itself nor "a/bc".
        Statement select(statements, "SELECT key, body FROM documents WHERE key >= ?1 AND key < ?2 ORDER BY key");
        select.Bind(1, StartOfBelow(key)).Bind(2, EndOfBelow(key));
        std::vector<std::pair<std::string, std::string>> found;
        while (select.Step()) {
            found.emplace_back(select.Column(0), select.Column(1));
        }
        return found;
    }
    std::vector<std::pair<std::string, std::string>> BelowAfter(const std::string& key, const std::string& after,
                                                                size_t limit) override {
        // One lower bound, which the index starts from: of two, SQLite may start from the wrong one and go through
        // every page before this one again.
        const std::string start = StartOfBelow(key);
        // Under "a", an `after` of "" sorts before "a/", so the page begins at "a/" itself; an
        // `after` of "a/3" begins just past "a/3", the last key of the page before.
        const bool first = after < start;
        const char* fromStart = "SELECT key, body FROM documents WHERE key >= ?1 AND key < ?2 ORDER BY key LIMIT ?3";
        const char* fromAfter = "SELECT key, body FROM documents WHERE key > ?1 AND key < ?2 ORDER BY key LIMIT ?3";
        Statement select(statements, first ? fromStart : fromAfter);
        select.Bind(1, first ? start : after).Bind(2, EndOfBelow(key)).Bind(3, int64_t(limit));
        std::vector<std::pair<std::string, std::string>> found;
        while (select.Step()) {
            found.emplace_back(select.Column(0), select.Column(1));
        }
        return found;
    }
    void Put(const std::string& key, const std::string& body) override {
        Statement upsert(statements,
                         "INSERT INTO documents (key, body) VALUES (?1, ?2) "
                         "ON CONFLICT (key) DO UPDATE SET body = excluded.body");
        upsert.Bind(1, key).Bind(2, body).Step();
    }
    void Erase(const std::string& key) override {
        Statement(statements, "DELETE FROM documents WHERE key = ?1").Bind(1, key).Step();
    }
    // The document at the key itself stays, since the key sorts before its own range.
    void EraseBelow(const std::string& key) override {
        Statement(statements, "DELETE FROM documents WHERE key >= ?1 AND key < ?2")
            .Bind(1, StartOfBelow(key))
            .Bind(2, EndOfBelow(key))
            .Step();
    }

private:
    Prepared& statements;
};

/// One connection, taken in turn. SQLite's own file lock keeps a second process out of a transaction.
class SqliteStorage : public Storage {
public:
    explicit SqliteStorage(const std::string& path) {
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                            nullptr) != SQLITE_OK) {
            // A failed open usually still yields a connection. It holds the message, which is
            // copied before the close, and must be closed all the same.
            const std::string why = db ? sqlite3_errmsg(db) : "out of memory";
            sqlite3_close(db);
            throw StorageError("SQLite: cannot open " + path + ": " + why);
        }
        // Comes first, so that the statements below already wait for another process's lock
        // instead of failing at once.
        sqlite3_busy_timeout(db, kBusyMilliseconds);
        Execute("PRAGMA journal_mode = WAL");
        Execute("PRAGMA synchronous = NORMAL");
        Execute("CREATE TABLE IF NOT EXISTS documents (key TEXT PRIMARY KEY, body TEXT NOT NULL)");
        prepared = std::make_unique<Prepared>(db);
    }
    ~SqliteStorage() override {
        // sqlite3_close refuses while a statement is not finalized, so the statements go first.
        prepared.reset();
        sqlite3_close(db);
    }

    // Takes the write lock at the start. A deferred transaction that read first and wrote later
    // would fail, without waiting, if another process had committed in between.
    void Transact(const std::function<void(Transaction&)>& work) override { Run("BEGIN IMMEDIATE", work); }
    // Deferred, since it writes nothing: a host of another process on the file may write meanwhile.
    void Read(const std::function<void(Transaction&)>& work) override { Run("BEGIN", work); }

    // A SQLite file belongs to one machine, and the host that opened it leads; a second one waits at each write.
    bool Leads() override { return true; }

private:
    void Run(const char* begin, const std::function<void(Transaction&)>& work) {
        // The mutex is not recursive, so the work must not call Transact or Read on this storage.
        const std::lock_guard hold(lock);
        Execute(begin);
        try {
            SqliteTransaction transaction(*prepared);
            work(transaction);
            // Inside the try, so that a failed COMMIT is rolled back too and the next caller does
            // not find a transaction still open.
            Execute("COMMIT");
        } catch (...) {
            // The result is ignored: SQLite may have rolled back by itself, and the first error is
            // the one to pass on.
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }
    void Execute(const char* sql) {
        char* error = nullptr;
        if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
            const std::string why = error ? error : "unknown error";
            sqlite3_free(error);
            throw StorageError("SQLite: " + why);
        }
    }

    sqlite3* db = nullptr;
    std::unique_ptr<Prepared> prepared;
    std::mutex lock;
};

} // namespace

std::unique_ptr<Storage> OpenSqlite(const std::string& path) {
    return std::make_unique<SqliteStorage>(path);
}

std::unique_ptr<Storage> OpenStorage(const std::string& address) {
    if (address.starts_with("postgresql://") || address.starts_with("postgres://")) {
        return OpenPostgres(address);
    }
    return OpenSqlite(address.starts_with("sqlite:") ? address.substr(7) : address);
}

} // namespace host
