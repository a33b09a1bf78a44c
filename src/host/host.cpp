#include "host/host.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <limits>
#include <set>

#include "host/host_parts.h"

namespace host {
namespace {

constexpr int64_t kRivalPlayMs = 30'000;
constexpr size_t kRequestsPerCommit = 50;
/// Contest entries read in one transaction, and cleared in one: so many that nobody waits long for either.
constexpr size_t kEntriesPerRead = 1000;
constexpr size_t kEntriesPerClear = 200;
const std::string kEntries = "users";
const std::set<std::string> kMemberKeys = {"points", "updatedAt", "name", "avatar"};

std::string Hex(const unsigned char* bytes, size_t count) {
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (size_t i = 0; i < count; ++i) {
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 15];
    }
    return text;
}

std::string RandomHex(size_t bytes) {
    std::vector<unsigned char> random(bytes);
    if (RAND_bytes(random.data(), int(bytes)) != 1) {
        throw std::runtime_error("no random numbers to be had");
    }
    return Hex(random.data(), bytes);
}

std::string Digest(const std::string& token) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(token.data(), token.size(), digest, &length, EVP_sha256(), nullptr);
    return Hex(digest, length);
}

bool IsQueue(const std::string& key) {
    return key == "newUsers" || key == "newJoin" || key == "removeUsers" || key == "removeTestUsers";
}

bool IsJoinQueue(const std::string& key) {
    return key == "newUsers" || key == "newJoin";
}

/// Binds the player id to the identity that first uses it; false when another identity has it.
bool Claim(Tree& tree, const std::string& player, const std::string& uid) {
    const Path path = {"identities", player};
    const Json owner = tree.Get(path);
    if (owner.is_null()) {
        tree.Set(path, uid);
        return true;
    }
    return owner == uid;
}

bool Owns(Tree& tree, const std::string& player, const std::string& uid) {
    return tree.Get({"identities", player}) == uid;
}

bool IsReadable(const Path& path, const LeagueSettings& settings) {
    if (path.empty()) {
        return false;
    }
    // The contest's leaderboard, one player's entry at a time, an ended tournament's leaderboard, and the server's
    // clock; never every entry at once.
    if ((path[0] == "top_users" || path[0] == "serverTimeCheck") ||
        ((path[0] == "users" || path[0] == "past_top_users") && path.size() >= 2)) {
        return true;
    }
    if (path.size() == 2 && (path[0] == "removeUsers" || path[0] == "removeTestUsers")) {
        return true;
    }
    if (path.size() < 4 || path[0] != "leagues" ||
        std::ranges::find(settings.leagues, path[1]) == settings.leagues.end()) {
        return false;
    }
    return path[2] == "groups" || path[2] == "playerGroupMap" || (path[2] == "Legends" && path[3] == "Top");
}

bool IsValidMemberUpdate(const Json& update) {
    if (!update.is_object() || update.empty()) {
        return false;
    }
    for (const auto& [key, value] : update.items()) {
        if (!kMemberKeys.contains(key)) {
            return false;
        }
        const bool valid = key == "name" ? IsValidName(value) : IsWholeNumber(value, 0);
        if (!valid) {
            return false;
        }
    }
    return true;
}

} // namespace

struct Host::Impl {
    std::unique_ptr<Storage> storage;
    /// The end of the tournament now running, as this host last saw it; the leading host moves it at each end.
    std::atomic<int64_t> contestEndMs = 0;
    int64_t lastContestRank = 0;
    std::mutex sessionLock;
    std::unordered_map<std::string, std::string> sessions;
    std::mutex workLock;
    int64_t lastRivalPlay = 0;
    /// The week that every league was last found closed up to. A closed week stays closed, so until the next one
    /// begins there is nothing to look at.
    std::optional<int64_t> closedUpTo;
    /// A request came in since the last turn; the first turn looks at what came in before the host started.
    std::atomic<bool> asked = true;
    /// Every contest entry is to be ranked anew: after a listed entry lost points, after a ranking that entries
    /// changed under, and at the first turn, since a host that stopped may have left a ranking undone.
    bool rankPending = true;
    /// The contest's transactions that write take turns in this host, since nearly each reads the board, which nearly
    /// each may write: on PostgreSQL, those that ran side by side would keep making each other run again.
    std::mutex contestLock;
    /// Requests to join or leave take turns in this host too: each reads, to find its key and its player id unused,
    /// where the others add theirs, so that on PostgreSQL those written side by side make each other run again, and
    /// under load some would run out of attempts and be refused.
    std::mutex requestLock;

    /// Runs a rule's transaction, turning a storage failure into an answer.
    Outcome Transact(const std::function<Outcome(Tree&)>& rule) {
        Outcome outcome = Outcome::Failed;
        try {
            storage->Transact([&](Transaction& transaction) {
                Tree tree(transaction, TreeLayout());
                outcome = rule(tree);
                if (outcome != Outcome::Ok) {
                    // Nothing of a refused request stays, such as a claimed player id.
                    throw Outcome(outcome);
                }
            });
        } catch (Outcome refused) {
            return refused;
        } catch (const std::exception&) {
            return Outcome::Failed;
        }
        return outcome;
    }

    /// Runs the work in a transaction of its own, or in one that only reads; false when the storage failed. Work that
    /// writes is the contest's, and waits for its turn.
    bool TransactPage(const std::function<void(Transaction&, Tree&)>& work, bool reads = false) {
        const auto run = [&](Transaction& transaction) {
            Tree tree(transaction, TreeLayout());
            work(transaction, tree);
        };
        try {
            if (reads) {
                storage->Read(run);
            } else {
                const std::lock_guard turn(contestLock);
                storage->Transact(run);
            }
        } catch (const std::exception&) {
            return false;
        }
        return true;
    }

    /// Reads every contest entry into the candidates, a page in each transaction, so that the others wait for a page
    /// at most; false when the storage failed.
    bool GatherEntries(ContestCandidates& found) {
        std::string after;
        for (;;) {
            std::vector<std::pair<std::string, std::string>> page;
            const auto read = [&](Transaction& transaction, Tree&) {
                page = transaction.BelowAfter(kEntries, after, kEntriesPerRead);
            };
            if (!TransactPage(read, true)) {
                return false;
            }
            // Outside the transaction: nobody waits while the page is read.
            for (const auto& [key, body] : page) {
                found.Consider(key.substr(kEntries.size() + 1), body);
            }
            if (page.size() < kEntriesPerRead) {
                return true;
            }
            after = page.back().first;
        }
    }

    /// Ranks every entry anew; false when the storage failed. The ranking stays due when entries changed under it.
    bool RankEntries(const ContestSettings& settings, const Contest& rules) {
        ContestCandidates found(size_t(settings.rows));
        bool complete = false;
        if (!GatherEntries(found) ||
            !TransactPage([&](Transaction&, Tree& tree) { complete = rules.Rank(tree, found); })) {
            return false;
        }
        rankPending = !complete;
        return true;
    }

    /// Ends the tournament and answers the next, which has started; nothing when the storage failed, and the next
    /// turn takes the close up again where it stopped.
    std::optional<ContestTerm> CloseContest(const ContestSettings& settings, const ContestTerm& term) {
        const Contest atEnd(settings, term.endMs, term);
        bool kept = false;
        if (!TransactPage([&](Transaction&, Tree& tree) { kept = atEnd.HasKeptBoard(tree); })) {
            return std::nullopt;
        }
        if (!kept) {
            ContestCandidates found(size_t(settings.rows));
            if (!GatherEntries(found) ||
                !TransactPage([&](Transaction&, Tree& tree) { atEnd.KeepBoard(tree, found); })) {
                return std::nullopt;
            }
        }
        std::string after;
        for (;;) {
            // What the work tells is set anew each time it runs, since it may run again.
            size_t cleared = 0;
            std::string last;
            if (!TransactPage([&](Transaction& transaction, Tree& tree) {
                    const auto page = transaction.BelowAfter(kEntries, after, kEntriesPerClear);
                    Contest::ClearScores(tree, page);
                    cleared = page.size();
                    last = page.empty() ? after : page.back().first;
                })) {
                return std::nullopt;
            }
            if (cleared < kEntriesPerClear) {
                break;
            }
            after = last;
        }
        ContestTerm next;
        if (!TransactPage([&](Transaction&, Tree& tree) { next = atEnd.StartNext(tree); })) {
            return std::nullopt;
        }
        return next;
    }
};

Host::Host(std::unique_ptr<Storage> storage, std::function<int64_t()> clock, LeagueSettings settings,
           ContestSettings contest)
    : impl(std::make_unique<Impl>()), clock(std::move(clock)), settings(std::move(settings)), contest(contest) {
    impl->storage = std::move(storage);
    // A host that starts for the first time begins with the week now running; one that was away catches up.
    impl->storage->Transact([&](Transaction& transaction) {
        Tree tree(transaction, TreeLayout());
        for (const std::string& league : this->settings.leagues) {
            if (tree.Get({"hostState", league, "closedWeek"}).is_null()) {
                tree.Set({"hostState", league, "closedWeek"}, Week());
            }
        }
        // The first tournament starts with the host's first start; an end given to the host moves the one now running.
        const std::optional<ContestTerm> kept = ReadContestTerm(tree);
        // In whole seconds, as the dates that name the tournaments are written.
        const int64_t start = this->clock() / 1000 * 1000;
        ContestTerm term =
            kept.value_or(ContestTerm{start, start + int64_t(this->contest.weeks) * kWeekSeconds * 1000});
        if (this->contest.endMs > term.startMs) {
            term.endMs = this->contest.endMs;
        }
        if (!kept || kept->endMs != term.endMs) {
            WriteContestTerm(tree, term);
        }
        impl->contestEndMs = term.endMs;
        // Earlier hosts kept every contest entry in one document, whose writes grew slower with the board.
        if (const std::optional<std::string> entries = transaction.Get("users")) {
            transaction.Erase("users");
            tree.Set({"users"}, ReadDocument(*entries));
        }
    });
}

Host::~Host() = default;

int64_t Host::WeekStart() const {
    // 1 January 1970 was a Thursday.
    const int64_t firstResult = ((settings.resultDay - 4 + 7) % 7) * 86400 + int64_t(settings.resultHour) * 3600;
    return firstResult + Week() * kWeekSeconds;
}

int64_t Host::Week() const {
    const int64_t firstResult = ((settings.resultDay - 4 + 7) % 7) * 86400 + int64_t(settings.resultHour) * 3600;
    const int64_t seconds = clock() / 1000 - firstResult;
    return seconds >= 0 ? seconds / kWeekSeconds : -((-seconds + kWeekSeconds - 1) / kWeekSeconds);
}

Session Host::SignInAnonymously() {
    Session session{RandomHex(10), RandomHex(32)};
    const std::string digest = Digest(session.token);
    impl->storage->Transact([&](Transaction& transaction) {
        Tree tree(transaction, TreeLayout());
        tree.Set({"sessions", digest}, Json{{"uid", session.uid}, {"since", clock()}});
    });
    const std::lock_guard hold(impl->sessionLock);
    impl->sessions[digest] = session.uid;
    return session;
}

std::optional<std::string> Host::Identify(const std::string& token) {
    if (token.empty()) {
        return std::nullopt;
    }
    const std::string digest = Digest(token);
    {
        const std::lock_guard hold(impl->sessionLock);
        if (const auto found = impl->sessions.find(digest); found != impl->sessions.end()) {
            return found->second;
        }
    }
    Json stored;
    try {
        impl->storage->Read([&](Transaction& transaction) {
            stored = Tree(transaction, TreeLayout()).Get({"sessions", digest, "uid"});
        });
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (!stored.is_string()) {
        return std::nullopt;
    }
    const std::lock_guard hold(impl->sessionLock);
    impl->sessions[digest] = stored.get<std::string>();
    return stored.get<std::string>();
}

Read Host::Get(const std::string& uid, const std::string& path) {
    const std::optional<Path> parsed = ParsePath(path);
    if (!parsed) {
        return {Outcome::Invalid};
    }
    if (uid.empty() || !IsReadable(*parsed, settings)) {
        return {Outcome::Denied};
    }
    Read read;
    try {
        impl->storage->Read([&](Transaction& transaction) {
            const Json value = Tree(transaction, TreeLayout()).Get(*parsed);
            read = {Outcome::Ok, !value.is_null(), value.dump()};
        });
    } catch (const std::exception&) {
        return {Outcome::Failed};
    }
    return read;
}

Outcome Host::Set(const std::string& uid, const std::string& path, const std::string& json) {
    const std::optional<Path> parsed = ParsePath(path);
    const std::optional<Json> value = ReadJson(json);
    if (!parsed || !value) {
        return Outcome::Invalid;
    }
    if (!uid.empty() && *parsed == Path{"serverTimeCheck"}) {
        // Only the server's own clock goes there.
        if (*value != Json{{".sv", "timestamp"}}) {
            return Outcome::Invalid;
        }
        return impl->Transact([&](Tree& tree) {
            tree.Set(*parsed, clock());
            return Outcome::Ok;
        });
    }
    if (uid.empty() || parsed->size() != 2 || !IsQueue((*parsed)[0])) {
        return Outcome::Denied;
    }
    const bool join = IsJoinQueue((*parsed)[0]);
    if (join ? !IsValidJoin(*value, settings) : !IsValidRemoval(*value, settings)) {
        return Outcome::Invalid;
    }
    impl->asked = true;
    const std::lock_guard turn(impl->requestLock);
    return impl->Transact([&](Tree& tree) {
        // A request is written once; its key is never reused.
        if (tree.Exists(*parsed) || !Claim(tree, (*value)["playerId"].get<std::string>(), uid)) {
            return Outcome::Denied;
        }
        tree.Set(*parsed, *value);
        return Outcome::Ok;
    });
}

Outcome Host::Update(const std::string& uid, const std::string& path, const std::string& json) {
    const std::optional<Path> parsed = ParsePath(path);
    const std::optional<Json> value = ReadJson(json);
    if (!parsed || !value) {
        return Outcome::Invalid;
    }
    const Path& keys = *parsed;
    if (!uid.empty() && keys.size() == 2 && keys[0] == "users") {
        // A contest entry: only its owner changes it, and only while the tournament runs, so that the leaderboard
        // that stands at its end is the one its players had.
        const Contest checks(contest, clock(), {});
        if (!checks.IsValidEntryUpdate(*value) || keys[1][0] == kRivalMark) {
            return Outcome::Invalid;
        }
        const std::lock_guard turn(impl->contestLock);
        return impl->Transact([&](Tree& tree) {
            // Another host on the same database may have started the next tournament.
            const std::optional<ContestTerm> term = ReadContestTerm(tree);
            const Contest rules(contest, clock(), term.value_or(ContestTerm{}));
            if (!term || !rules.IsRunning()) {
                return Outcome::Denied;
            }
            // An identity has one entry, its device's: the first it writes.
            const Path entryPath = {"entryOf", uid};
            const Json entry = tree.Get(entryPath);
            if (!entry.is_null() && entry != keys[1]) {
                return Outcome::Taken;
            }
            if (!Claim(tree, keys[1], uid)) {
                return Outcome::Denied;
            }
            if (entry.is_null()) {
                tree.Set(entryPath, keys[1]);
            }
            tree.Update(keys, *value);
            if (rules.OnEntryChanged(tree, keys[1], tree.Get(keys))) {
                // The host ranks everybody at its next turn.
                tree.Set({"hostState", "contestRank"}, true);
                impl->asked = true;
            }
            return Outcome::Ok;
        });
    }
    const bool memberPath = keys.size() == 6 && keys[0] == "leagues" && keys[2] == "groups" && keys[4] == "members" &&
                            std::ranges::find(settings.leagues, keys[1]) != settings.leagues.end();
    if (uid.empty() || !memberPath) {
        return Outcome::Denied;
    }
    if (!IsValidMemberUpdate(*value)) {
        return Outcome::Invalid;
    }
    return impl->Transact([&](Tree& tree) {
        if (!Owns(tree, keys[5], uid) || !tree.Exists(keys)) {
            return Outcome::Denied;
        }
        tree.Update(keys, *value);
        return Outcome::Ok;
    });
}

Outcome Host::Remove(const std::string& uid, const std::string& path) {
    return ParsePath(path) ? Outcome::Denied : Outcome::Invalid;
}

void Host::CloseDueWeeks() {
    const int64_t week = Week();
    if (impl->closedUpTo == week) {
        return;
    }
    bool allClosed = true;
    for (const std::string& league : settings.leagues) {
        const auto started = std::chrono::steady_clock::now();
        int64_t closedBefore = week;
        const Outcome outcome = impl->Transact([&](Tree& tree) {
            const Path closedPath = {"hostState", league, "closedWeek"};
            const Json closed = tree.Get(closedPath);
            int64_t done = closed.is_number_integer() ? closed.get<int64_t>() : week;
            closedBefore = done;
            Leagues leagues(settings, clock(), week);
            // Missed weeks are closed one by one, as if the host had been there.
            while (done < week) {
                ++done;
                leagues.CloseWeek(tree, league, done);
            }
            // Nothing is written while the week runs, which is almost always.
            if (!closed.is_number_integer() || done != closedBefore) {
                tree.Set(closedPath, done);
            }
            return Outcome::Ok;
        });
        allClosed = allClosed && outcome == Outcome::Ok;
        if (log && closedBefore < week) {
            log(league + ": closed the week, now " + std::to_string(week) + ", in " +
                std::to_string(
                    std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started)
                        .count()) +
                " ms");
        }
    }
    if (allClosed) {
        impl->closedUpTo = week;
    }
}

int64_t Host::ContestEndMs() const {
    return impl->contestEndMs;
}

std::string Host::ContestConfiguration() const {
    int64_t endMs = impl->contestEndMs;
    try {
        impl->storage->Read([&](Transaction& transaction) {
            Tree tree(transaction, TreeLayout());
            if (const std::optional<ContestTerm> term = ReadContestTerm(tree)) {
                endMs = term->endMs;
            }
        });
    } catch (const std::exception&) {
        // What this host saw last will do.
    }
    const bool running = clock() < endMs;
    // Once the next tournament runs, each player's result of the last one is on its own board: the running one
    // never gives prizes.
    return Json{{"tournamentEnabled", running},
                {"rewardDelivered", false},
                {"tournament_end_date", ContestDate(endMs)},
                {"rTDBRecordLimit", contest.rows}}
        .dump();
}

void Host::RunContest() {
    const int64_t now = clock();
    const bool rivalsDue = contest.rivals > 0 && now - impl->lastContestRank >= kRivalPlayMs;
    std::optional<ContestTerm> stored;
    std::unique_lock turn(impl->contestLock);
    const Outcome read = impl->Transact([&](Tree& tree) {
        stored = ReadContestTerm(tree);
        // Earlier hosts froze the first tournament for good.
        if (tree.Exists({"hostState", "contestFrozen"})) {
            tree.Remove({"hostState", "contestFrozen"});
        }
        // Taken off now, so that a listed entry that loses points while every entry is read asks again.
        if (tree.Get({"hostState", "contestRank"}) == true) {
            tree.Remove({"hostState", "contestRank"});
            impl->rankPending = true;
        }
        return Outcome::Ok;
    });
    turn.unlock();
    if (read != Outcome::Ok) {
        impl->asked = true;
        return;
    }
    // A host that was away closes each tournament it missed, the first with the points its players had.
    ContestTerm running = stored.value_or(ContestTerm{now, now});
    int closed = 0;
    while (now >= running.endMs) {
        const std::optional<ContestTerm> next = impl->CloseContest(contest, running);
        if (!next) {
            impl->asked = true;
            return;
        }
        running = *next;
        ++closed;
    }
    impl->contestEndMs = running.endMs;
    const Contest rules(contest, now, running);
    bool ranked = false;
    if (!impl->rankPending && (rivalsDue || closed > 0)) {
        bool enough = true;
        const std::lock_guard rivalsTurn(impl->contestLock);
        ranked = impl->Transact([&](Tree& tree) {
            enough = rules.PlayRivals(tree);
            return Outcome::Ok;
        }) == Outcome::Ok;
        impl->rankPending = !enough;
    }
    if (impl->rankPending) {
        ranked = impl->RankEntries(contest, rules);
    }
    if (ranked) {
        impl->lastContestRank = now;
    }
    // What could not be ranked, or was changed under the ranking, is ranked at the next turn.
    impl->asked = impl->asked || impl->rankPending || (!ranked && (rivalsDue || closed > 0));
    if (closed > 0 && log) {
        log("contest: " + std::to_string(closed) + " tournament(s) ended; their leaderboards are kept, and the next " +
            "one runs");
    }
}

void Host::Work() {
    const std::lock_guard hold(impl->workLock);
    // Of several hosts on one database, the one that leads does the server's work; the others answer the players.
    if (!impl->storage->Leads()) {
        return;
    }
    impl->asked = false;
    CloseDueWeeks();
    const int64_t now = clock();
    const int64_t week = Week();
    for (const std::string queue : {"newUsers", "newJoin", "removeUsers", "removeTestUsers"}) {
        std::vector<std::string> keys;
        const bool read = impl->TransactPage([&](Transaction&, Tree& tree) { keys = tree.Keys({queue}); }, true);
        // What could not be read or placed is looked at again at the next turn.
        impl->asked = impl->asked || !read;
        // New groups get their rivals' points at once.
        if (!keys.empty() && IsJoinQueue(queue)) {
            impl->lastRivalPlay = 0;
        }
        // A few requests to a transaction: each commit waits for the disk.
        for (size_t first = 0; first < keys.size(); first += kRequestsPerCommit) {
            const size_t last = std::min(keys.size(), first + kRequestsPerCommit);
            const Outcome placed = impl->Transact([&](Tree& tree) {
                Leagues working(settings, now, week);
                for (size_t i = first; i < last; ++i) {
                    const Json request = tree.Get({queue, keys[i]});
                    tree.Remove({queue, keys[i]});
                    if (IsJoinQueue(queue) && IsValidJoin(request, settings)) {
                        working.Place(tree, request["leagueId"].get<std::string>(),
                                      request["playerId"].get<std::string>(), request["groupRank"].get<int>(),
                                      request["userData"]);
                    } else if (!IsJoinQueue(queue) && IsValidRemoval(request, settings)) {
                        working.RemovePlayer(tree, request["leagueId"].get<std::string>(),
                                             request["playerId"].get<std::string>());
                    }
                }
                return Outcome::Ok;
            });
            impl->asked = impl->asked || placed != Outcome::Ok;
        }
    }
    RunContest();
    if (settings.rivals > 0 && now - impl->lastRivalPlay >= kRivalPlayMs) {
        impl->lastRivalPlay = now;
        const double fraction = double(now / 1000 - WeekStart()) / double(kWeekSeconds);
        for (const std::string& league : settings.leagues) {
            impl->Transact([&](Tree& tree) {
                Leagues(settings, now, week).PlayRivals(tree, league, week, fraction);
                return Outcome::Ok;
            });
        }
    }
}

bool Host::HasWorkDue() const {
    if (impl->asked) {
        return true;
    }
    const std::lock_guard hold(impl->workLock);
    if (impl->closedUpTo != Week()) {
        return true;
    }
    const int64_t now = clock();
    int64_t due = std::numeric_limits<int64_t>::max();
    if (settings.rivals > 0) {
        due = impl->lastRivalPlay + kRivalPlayMs;
    }
    due = std::min(due, impl->contestEndMs.load());
    if (contest.rivals > 0) {
        due = std::min(due, impl->lastContestRank + kRivalPlayMs);
    }
    return now >= due;
}

} // namespace host
