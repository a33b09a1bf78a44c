#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace host {

/// What the storage could not do: a lost connection, a full disk, a refused statement.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Documents by key, inside one transaction. A key is a path of the tree, such as "leagues/Earning/groups/3".
class Transaction {
public:
    virtual ~Transaction() = default;

    virtual std::optional<std::string> Get(const std::string& key) = 0;
    /// Every document whose key lies under this one ("a/b" holds "a/b/c"), in key order. Under "" lies everything.
    virtual std::vector<std::pair<std::string, std::string>> Below(const std::string& key) = 0;
    /// The first documents under the key whose keys come after `after`, at most `limit` of them, in key order. A long
    /// collection is read this way a page at a time, each in a transaction of its own, so that nobody waits for all.
    virtual std::vector<std::pair<std::string, std::string>> BelowAfter(const std::string& key,
                                                                        const std::string& after, size_t limit) = 0;
    virtual void Put(const std::string& key, const std::string& body) = 0;
    virtual void Erase(const std::string& key) = 0;
    virtual void EraseBelow(const std::string& key) = 0;
};

/// Where the tree is kept. Every change is a transaction: it happens whole or not at all.
class Storage {
public:
    virtual ~Storage() = default;

    /// Runs the work in one transaction and commits it when the work returns. The work may run again when another
    /// writer got in the way, so it must not act outside the transaction; what it throws rolls everything back.
    virtual void Transact(const std::function<void(Transaction&)>& work) = 0;
    /// Runs work that only reads, on what was committed when it began, holding up no writer and held up by none.
    virtual void Read(const std::function<void(Transaction&)>& work) = 0;
    /// Whether this process leads: of all processes on one database, only one does at a time, until it ends.
    virtual bool Leads() = 0;
};

/// "postgresql://..." or "postgres://..." opens a PostgreSQL database; anything else, optionally after "sqlite:", is
/// the path of a SQLite file, made when missing. Throws StorageError.
std::unique_ptr<Storage> OpenStorage(const std::string& address);
std::unique_ptr<Storage> OpenSqlite(const std::string& path);
std::unique_ptr<Storage> OpenPostgres(const std::string& address);

/// The upper bound of the keys under a prefix: '/' is followed by '0' in every byte order.
inline std::string EndOfBelow(const std::string& key) {
    return key.empty() ? std::string("\x7f\x7f\x7f\x7f") : key + "0";
}
inline std::string StartOfBelow(const std::string& key) {
    return key.empty() ? std::string() : key + "/";
}

} // namespace host
