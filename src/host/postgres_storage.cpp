/*
 * Keeps documents as rows of key and text body in one PostgreSQL table and runs the caller's work
 * on them in transactions. Transact and Read each take a connection from a fixed pool, waiting if
 * none is idle, begin a transaction, pass the work a PostgresTransaction on that connection,
 * commit, and give the connection back whether or not the work succeeded. Statements other than
 * the rollback go through Run, which turns a lost race into Conflict; Transact answers that by
 * rolling back and calling the work again. Leads stands apart from the pool, with a lock held by a
 * connection of its own.
 */
#include <libpq-fe.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "host/storage.h"

namespace host {
namespace {

// At most this many transactions run at once in a process; a further caller waits in Take. The
// connection used by Leads comes on top.
constexpr int kConnections = 4;
// The pauses between attempts grow by 3 ms each, so the 19 of them add up to 570 ms before
// Transact gives up.
constexpr int kAttempts = 20;
/// Names the lock that the host processes of one database take to decide who closes the weeks.
constexpr const char* kLeaderLock = "SELECT pg_try_advisory_lock(7283461)";

using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

/// Ends a transaction that a failure left open; one that failed at its commit has ended already.
void RollBack(PGconn* connection) {
    // A broken connection does not count as idle either: the ROLLBACK then fails without notice,
    // and Take resets the connection before its next use.
    if (PQtransactionStatus(connection) != PQTRANS_IDLE) {
        PQclear(PQexec(connection, "ROLLBACK"));
    }
}

/// A transaction that another one made impossible, and that is run again.
class Conflict : public std::exception {};

// Sends the parameters as text, apart from the SQL, so their content needs no quoting. The strings
// are only pointed to and must live until the call returns.
Result Run(PGconn* connection, const char* sql, std::initializer_list<const std::string*> parameters = {}) {
    std::vector<const char*> values;
    for (const std::string* parameter : parameters) {
        values.push_back(parameter->c_str());
    }
    Result result(PQexecParams(connection, sql, int(values.size()), nullptr, values.data(), nullptr, nullptr, 0),
                  PQclear);
    const ExecStatusType status = PQresultStatus(result.get());
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) {
        return result;
    }
    const char* state = PQresultErrorField(result.get(), PG_DIAG_SQLSTATE);
    const std::string code = state ? state : "";
    // These are PostgreSQL's codes for a serialization failure and a deadlock, both of which can
    // succeed when the whole transaction is repeated. An error without a code, such as a lost
    // connection, becomes a StorageError.
    if (code == "40001" || code == "40P01") {
        throw Conflict();
    }
    throw StorageError("PostgreSQL: " + std::string(PQerrorMessage(connection)));
}

// Borrows the connection and neither begins nor ends the transaction, so it is of use only while
// the work it was passed to runs.
class PostgresTransaction : public Transaction {
public:
    explicit PostgresTransaction(PGconn* connection) : connection(connection) {}

    // A missing key gives nullopt, which keeps it apart from a document with an empty body. The
    // value is copied because its memory goes with the result.
    std::optional<std::string> Get(const std::string& key) override {
        const Result result = Run(connection, "SELECT body FROM documents WHERE key = $1", {&key});
        if (PQntuples(result.get()) == 0) {
            return std::nullopt;
        }
        return std::string(PQgetvalue(result.get(), 0, 0), size_t(PQgetlength(result.get(), 0, 0)));
    }
    std::vector<std::pair<std::string, std::string>> Below(const std::string& key) override {
        const std::string start = StartOfBelow(key);
        const std::string end = EndOfBelow(key);
        const Result result = Run(
            connection, "SELECT key, body FROM documents WHERE key >= $1 AND key < $2 ORDER BY key", {&start, &end});
        std::vector<std::pair<std::string, std::string>> found;
        for (int row = 0; row < PQntuples(result.get()); ++row) {
            found.emplace_back(PQgetvalue(result.get(), row, 0), PQgetvalue(result.get(), row, 1));
        }
        return found;
    }
    // Reads the range in pages: the caller passes the last key it got as the next after, which is
    // itself left out. With keys k1, k2 and k3 and a limit of 2, the first page is k1 and k2, and
    // after k2 comes k3.
    std::vector<std::pair<std::string, std::string>> BelowAfter(const std::string& key, const std::string& after,
                                                                size_t limit) override {
        const std::string start = StartOfBelow(key);
        const std::string end = EndOfBelow(key);
        const std::string most = std::to_string(limit);
        const Result result = Run(connection,
                                  "SELECT key, body FROM documents WHERE key >= $1 AND key < $2 AND key > $3 ORDER BY "
                                  "key LIMIT $4",
                                  {&start, &end, &after, &most});
        std::vector<std::pair<std::string, std::string>> found;
        for (int row = 0; row < PQntuples(result.get()); ++row) {
            found.emplace_back(PQgetvalue(result.get(), row, 0), PQgetvalue(result.get(), row, 1));
        }
        return found;
    }
    // One statement inserts or replaces, so the caller need not know whether the key exists.
    void Put(const std::string& key, const std::string& body) override {
        Run(connection,
            "INSERT INTO documents (key, body) VALUES ($1, $2) ON CONFLICT (key) DO UPDATE SET body = excluded.body",
            {&key, &body});
    }
    void Erase(const std::string& key) override { Run(connection, "DELETE FROM documents WHERE key = $1", {&key}); }
    void EraseBelow(const std::string& key) override {
        const std::string start = StartOfBelow(key);
        const std::string end = EndOfBelow(key);
        Run(connection, "DELETE FROM documents WHERE key >= $1 AND key < $2", {&start, &end});
    }

private:
    PGconn* connection;
};

PGconn* Connect(const std::string& address) {
    PGconn* connection = PQconnectdb(address.c_str());
    if (PQstatus(connection) != CONNECTION_OK) {
        // The message belongs to the connection, so it is copied before PQfinish frees it. A
        // failed connection must be finished too.
        const std::string why = PQerrorMessage(connection);
        PQfinish(connection);
        throw StorageError("PostgreSQL: cannot connect: " + why);
    }
    return connection;
}

/// A few connections shared by the host's threads. Transactions are serializable, so that two host processes can
/// serve one database; one that loses a race runs again.
class PostgresStorage : public Storage {
public:
    explicit PostgresStorage(const std::string& address) : address(address) {
        for (int i = 0; i < kConnections; ++i) {
            idle.push_back(Connect(address));
        }
        try {
            // The "C" collation orders keys by their bytes, whatever the database's locale; the
            // ranges in Below, BelowAfter and EraseBelow rely on that order.
            Run(idle.front(),
                "CREATE TABLE IF NOT EXISTS documents (key TEXT COLLATE \"C\" PRIMARY KEY, body TEXT "
                "NOT NULL)");
        } catch (const StorageError&) {
            // Another host made it at the same moment.
            Run(idle.front(), "SELECT 1 FROM documents LIMIT 1");
        }
    }
    // Closes only the connections that are back in the pool, so no transaction may still be
    // running. Closing the leader's connection also frees its lock for another host.
    ~PostgresStorage() override {
        for (PGconn* connection : idle) {
            PQfinish(connection);
        }
        if (leader) {
            PQfinish(leader);
        }
    }

    // The work may run up to kAttempts times, so anything it changes outside the transaction must
    // bear repeating. It must also let errors from the transaction pass: PostgreSQL answers COMMIT
    // on a failed transaction with a rollback and reports no error.
    void Transact(const std::function<void(Transaction&)>& work) override {
        PGconn* connection = Take();
        try {
            for (int attempt = 1;; ++attempt) {
                try {
                    Run(connection, "BEGIN ISOLATION LEVEL SERIALIZABLE");
                    PostgresTransaction transaction(connection);
                    work(transaction);
                    // The commit is inside the try because a serializable transaction can lose its
                    // race as late as here.
                    Run(connection, "COMMIT");
                    break;
                } catch (const Conflict&) {
                    RollBack(connection);
                    if (attempt == kAttempts) {
                        // Thrown from within a handler, this skips the catch below and reaches the
                        // outer one, which returns the connection.
                        throw StorageError("PostgreSQL: the transaction kept meeting others");
                    }
                    std::this_thread::sleep_for(std::chrono::milliseconds(attempt * 3));
                } catch (...) {
                    RollBack(connection);
                    throw;
                }
            }
        } catch (...) {
            Give(connection);
            throw;
        }
        Give(connection);
    }

    void Read(const std::function<void(Transaction&)>& work) override {
        PGconn* connection = Take();
        try {
            // A snapshot, which a reader needs no more of: it keeps no writer from committing, nor is ever run again.
            Run(connection, "BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY");
            PostgresTransaction transaction(connection);
            work(transaction);
            Run(connection, "COMMIT");
        } catch (...) {
            RollBack(connection);
            Give(connection);
            throw;
        }
        Give(connection);
    }

    // Asks for the lock without waiting, and once it is held answers from leads without a query.
    // Any failure counts as not leading, and the next call tries again.
    bool Leads() override {
        const std::lock_guard hold(leaderLock);
        if (leader && PQstatus(leader) != CONNECTION_OK) {
            // The lock went with the connection; another host may have it by now.
            PQfinish(std::exchange(leader, nullptr));
            leads = false;
        }
        if (leads) {
            return true;
        }
        try {
            // The connection is kept even when another host holds the lock, so later calls only
            // repeat the query.
            if (!leader) {
                leader = Connect(address);
            }
            const Result result = Run(leader, kLeaderLock);
            leads = std::string(PQgetvalue(result.get(), 0, 0)) == "t";
        } catch (const std::exception&) {
            leads = false;
        }
        return leads;
    }

private:
    PGconn* Take() {
        std::unique_lock hold(poolLock);
        available.wait(hold, [this] { return !idle.empty(); });
        PGconn* connection = idle.back();
        idle.pop_back();
        // Unlocked before a reset, which may take long; nobody else can reach the connection now
        // that it is out of the pool. If the reset fails, the caller's first statement reports it.
        hold.unlock();
        if (PQstatus(connection) != CONNECTION_OK) {
            PQreset(connection);
        }
        return connection;
    }
    // Every Take needs exactly one Give. The lock is released before the notification, so the
    // woken thread does not run straight into it.
    void Give(PGconn* connection) {
        {
            const std::lock_guard hold(poolLock);
            idle.push_back(connection);
        }
        available.notify_one();
    }

    const std::string address;
    std::mutex poolLock;
    std::condition_variable available;
    std::vector<PGconn*> idle;
    // Guards leader and leads, and is held during the queries, so two threads never use that
    // connection at once.
    std::mutex leaderLock;
    PGconn* leader = nullptr;
    bool leads = false;
};

} // namespace

std::unique_ptr<Storage> OpenPostgres(const std::string& address) {
    return std::make_unique<PostgresStorage>(address);
}

} // namespace host
