/*
 * Plays a contest through the host's own calls on every storage under test, with a clock that the
 * tests move by hand. Players write entries under users, a write updates the board in top_users,
 * and Work() ranks everybody, closes a tournament that has ended and starts the next. Reopen()
 * starts the host again on the same storage, which makes changed contest settings count and shows
 * what survives a stop. Some tests write to the storage underneath the host, to set up large or
 * half-finished states that its calls would reach slowly or not at all.
 */
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <limits>
#include <set>
#include <thread>

#include "host/host_parts.h"
#include "host_fixture.h"

namespace {

using host::Outcome;

constexpr int64_t kDayMs = 86'400'000;

// Adds the contest's shorthand to the host fixture. The uid of each device's sign-in is kept in
// uids, so that later writes come from the entry's owner; the host denies them to anybody else.
class ContestHostTest : public HostTest {
protected:
    /// Signs a device in and writes its entry.
    std::string Enter(const std::string& device, const Json& entry) {
        // Every call makes a new sign-in, so a device is entered once per test: a second call
        // would write as a stranger to the first one's entry.
        const std::string uid = Host().SignInAnonymously().uid;
        EXPECT_EQ(Host().Update(uid, "users/" + device, entry.dump()), Outcome::Ok) << device;
        uids[device] = uid;
        return uid;
    }

    // Sends the score alone, which leaves the entry's other keys as they are. The device must have
    // been entered before, or the uid is empty and the write is denied as signed out.
    Outcome Score(const std::string& device, int score) {
        return Host().Update(uids[device], "users/" + device, Json{{"score", score}}.dump());
    }

    /// The leaderboard's ids, best first.
    std::vector<std::string> Board() { return Board(uids.begin()->second); }
    std::vector<std::string> Board(const std::string& reader) { return Ids(Read(reader, "top_users")); }

    // Turns a board into its ids by rank. The score is negated so that a plain ascending sort puts
    // the highest first and settles equal scores by id: 50 for dev2 and 40 for dev5 become (-50,
    // dev2) and (-40, dev5).
    static std::vector<std::string> Ids(const Json& board) {
        std::vector<std::pair<int64_t, std::string>> rows;
        for (const auto& [id, row] : board.items()) {
            rows.emplace_back(-row["score"].get<int64_t>(), id);
        }
        std::ranges::sort(rows);
        std::vector<std::string> ids;
        for (const auto& row : rows) {
            ids.push_back(row.second);
        }
        return ids;
    }

    // Asked anew each time, because the answer changes with the clock.
    Json Configuration() { return Json::parse(Host().ContestConfiguration()); }
};

INSTANTIATE_TEST_SUITE_P(Storages, ContestHostTest, testing::ValuesIn(TestStorages()));

// The entry belongs to the sign-in that first wrote it. Others may read it by its path, but
// neither change it nor read the whole of users.
TEST_P(ContestHostTest, OnlyTheOwnerWritesTheKeysOfItsEntryAndNobodyReadsThemAll) {
    const std::string owner = Enter("dev1", {{"name", "Mesa Motel"}, {"profileIndex", 3}, {"OS", "A"}});
    const std::string other = Host().SignInAnonymously().uid;
    EXPECT_EQ(Read(other, "users/dev1"), (Json{{"name", "Mesa Motel"}, {"profileIndex", 3}, {"OS", "A"}}));
    EXPECT_EQ(Host().Update(owner, "users/dev1", Json{{"score", 40}}.dump()), Outcome::Ok);
    EXPECT_EQ(Read(other, "users/dev1/score"), 40) << "a partial update keeps the other keys";
    EXPECT_EQ(Host().Update(other, "users/dev1", Json{{"score", 9999}}.dump()), Outcome::Denied);
    EXPECT_EQ(Host().Update("", "users/dev2", Json{{"score", 1}}.dump()), Outcome::Denied) << "signed out";

    // Each row breaks one rule, so a wrong outcome names the rule. 1 << 31 is 2,147,483,648, one
    // more than a signed 32-bit number holds. The name with a NUL is built with its length of 10,
    // since a plain literal would end at the NUL and pass as "Mesa".
    const struct {
        const char* what;
        Json update;
    } invalid[] = {
        {"an avatar beyond the avatars", {{"profileIndex", 10}}},
        {"a negative avatar", {{"profileIndex", -1}}},
        {"a negative score", {{"score", -1}}},
        {"a score beyond 32 bits", {{"score", int64_t(1) << 31}}},
        {"a score as text", {{"score", "50"}}},
        {"a key of no entry", {{"points", 5}}},
        {"a name of 21 letters", {{"name", "abcdefghijklmnopqrstu"}}},
        {"an empty name", {{"name", ""}}},
        {"a name holding a NUL", {{"name", std::string("Mesa\0Motel", 10)}}},
        {"a name holding an escape", {{"name", "Mesa\x1b[2J"}}},
        {"a platform that is no text", {{"OS", 1}}},
        {"nothing", Json::object()},
        {"no object", Json::array({1})},
    };
    for (const auto& [what, update] : invalid) {
        EXPECT_EQ(Host().Update(owner, "users/dev1", update.dump()), Outcome::Invalid) << what;
    }
    // Ids that begin with the rival mark are closed to players, so this is refused for its id and
    // not for its owner. The next write has a sound id, but its sign-in already owns dev1.
    EXPECT_EQ(Host().Update(owner, "users/~c1", Json{{"score", 1}}.dump()), Outcome::Invalid) << "a rival's id";
    EXPECT_EQ(Host().Update(owner, "users/dev3", Json{{"score", 1}}.dump()), Outcome::Taken) << "a second entry";
    EXPECT_EQ(Read(owner, "users/dev3"), Json());
    // Still the score from before the refused updates: none of them was applied in part.
    EXPECT_EQ(Read(owner, "users/dev1/score"), 40);

    EXPECT_EQ(Host().Get(owner, "users").outcome, Outcome::Denied);
    EXPECT_EQ(Host().Remove(owner, "users/dev1"), Outcome::Denied);
    EXPECT_EQ(Host().Remove(owner, "users"), Outcome::Denied);
    EXPECT_EQ(Host().Set(owner, "users/dev1", Json{{"score", 5}}.dump()), Outcome::Denied) << "only partial updates";
    EXPECT_EQ(Host().Set(owner, "top_users", Json{{"dev1", {{"score", 5}}}}.dump()), Outcome::Denied);
    EXPECT_EQ(Host().Update(owner, "top_users/dev1", Json{{"score", 5}}.dump()), Outcome::Denied);

    // The server's clock, and nothing else, goes to its check.
    EXPECT_EQ(Host().Set(owner, "serverTimeCheck", R"({".sv":"timestamp"})"), Outcome::Ok);
    // The placeholder is replaced by the host's clock, here the fixture's now. A number sent by
    // the client is refused below and leaves the stored time alone.
    EXPECT_EQ(Read(owner, "serverTimeCheck"), now);
    EXPECT_EQ(Host().Set(owner, "serverTimeCheck", "1700000000000"), Outcome::Invalid);
    EXPECT_EQ(Read(owner, "serverTimeCheck"), now);
}

TEST_P(ContestHostTest, TheLeaderboardHoldsTheBestWhileATournamentRunsAndIsKeptAtItsEndAsTheNextStarts) {
    contest.rows = 3;
    Reopen();
    // The dates expected below lie 21 days apart, from 13 January to 3 February, so a tournament
    // here runs three weeks.
    const int64_t end = now + int64_t(contest.weeks) * 7 * kDayMs;
    EXPECT_EQ(Configuration(), (Json{{"tournamentEnabled", true},
                                     {"rewardDelivered", false},
                                     {"tournament_end_date", "2027-01-13T10:00:00Z"},
                                     {"rTDBRecordLimit", 3}}));
    EXPECT_EQ(Host().ContestEndMs(), end);

    // An entry without a score has no place on the board, and the board does not exist until
    // somebody has one. This player is used as the reader later, since reading needs a sign-in but
    // no points.
    Enter("dev0", {{"name", "Named Only"}});
    EXPECT_FALSE(Host().Get(uids["dev0"], "top_users").exists) << "nobody has points yet";
    for (const auto& [device, score] : std::vector<std::pair<std::string, int>>{
             {"dev1", 10}, {"dev2", 50}, {"dev3", 30}, {"dev4", 20}, {"dev5", 40}}) {
        Enter(device, {{"name", device}, {"profileIndex", 1}, {"score", score}, {"OS", "A"}});
    }
    // Kept at every write, before the host has worked.
    EXPECT_EQ(Board(), (std::vector<std::string>{"dev2", "dev5", "dev3"}));
    EXPECT_EQ(Read(uids["dev2"], "top_users/dev2"),
              (Json{{"name", "dev2"}, {"profileIndex", 1}, {"score", 50}, {"OS", "A"}}));

    // A listed player who falls behind an unlisted one leaves the board once the host has ranked everybody.
    ASSERT_EQ(Score("dev3", 5), Outcome::Ok);
    Host().Work();
    EXPECT_EQ(Board(), (std::vector<std::string>{"dev2", "dev5", "dev4"}));
    // 45 goes between 50 and 40 at the write itself, without Work(), and pushes dev4 off the three
    // rows.
    ASSERT_EQ(Score("dev1", 45), Outcome::Ok);
    EXPECT_EQ(Board(), (std::vector<std::string>{"dev2", "dev1", "dev5"}));

    // At the end the board takes no more scores, nor names, until the host has started the next tournament.
    now = end;
    // The end itself no longer belongs to the tournament: at exactly that millisecond it is
    // closed, though no work has been done yet.
    EXPECT_EQ(Configuration()["tournamentEnabled"], false);
    EXPECT_EQ(Score("dev4", 100), Outcome::Denied);
    EXPECT_EQ(Host().Update(uids["dev2"], "users/dev2", Json{{"name", "Renamed"}}.dump()), Outcome::Denied);
    Host().Work();
    const int64_t next = end + int64_t(contest.weeks) * 7 * kDayMs;
    EXPECT_EQ(Configuration(), (Json{{"tournamentEnabled", true},
                                     {"rewardDelivered", false},
                                     {"tournament_end_date", "2027-02-03T10:00:00Z"},
                                     {"rTDBRecordLimit", 3}}));
    EXPECT_EQ(Host().ContestEndMs(), next);
    const std::string reader = uids["dev0"];
    EXPECT_EQ(Ids(Read(reader, "past_top_users/2027-01-13T10:00:00Z")),
              (std::vector<std::string>{"dev2", "dev1", "dev5"}))
        << "the ended tournament's board is kept as it stood";
    EXPECT_EQ(Read(reader, "past_top_users/2027-01-13T10:00:00Z/dev2/name"), "dev2");
    EXPECT_FALSE(Host().Get(reader, "top_users").exists) << "nobody has points in the next one yet";
    // dev2 had 50 points on the board that was kept. Only the score key is gone from the entry, so
    // the player goes into the next tournament with the same name and avatar.
    EXPECT_EQ(Read(reader, "users/dev2"), (Json{{"name", "dev2"}, {"profileIndex", 1}, {"OS", "A"}}))
        << "the points are taken off, the rest stays";
    EXPECT_EQ(Host().Get(reader, "past_top_users").outcome, Outcome::Denied) << "one ended board at a time";
    ASSERT_EQ(Score("dev4", 100), Outcome::Ok);
    EXPECT_EQ(Board(), (std::vector<std::string>{"dev4"}));

    // A host that was away closes each tournament it missed, the first with its players' points; an end given to it
    // that has passed is no longer the end of the one running.
    now = next + 2 * int64_t(contest.weeks) * 7 * kDayMs + kDayMs;
    contest.endMs = end;
    Reopen();
    Host().Work();
    EXPECT_EQ(Ids(Read(reader, "past_top_users/2027-02-03T10:00:00Z")), (std::vector<std::string>{"dev4"}));
    EXPECT_FALSE(Host().Get(reader, "past_top_users/2027-02-24T10:00:00Z").exists)
        << "nobody played the one the host missed";
    // Ends are counted from the previous end and not from the moment the host wakes. It comes back
    // on 18 March, having missed the ends of 3 February, 24 February and 17 March, so the running
    // tournament ends three weeks after 17 March.
    EXPECT_EQ(Configuration()["tournament_end_date"], "2027-04-07T10:00:00Z");
    EXPECT_EQ(Configuration()["tournamentEnabled"], true);
}

// The expected scores follow from one line: a rival starts with a twentieth of its final score and
// gains the rest evenly up to the end. The final scores step down from rivalBest, here 1000, 810,
// 620, 430.
TEST_P(ContestHostTest, RivalsGainTheirPointsEvenlyUpToTheEnd) {
    contest.rows = 4;
    contest.rivals = 6;
    contest.rivalBest = 1000;
    contest.endMs = now + 10 * kDayMs;
    Reopen();
    Enter("dev1", {{"name", "Mesa Motel"}, {"profileIndex", 0}, {"score", 700}});
    Host().Work();
    const auto scores = [&](const std::string& path) {
        std::vector<int64_t> listed;
        // Held in a variable because items() only refers to the object it is called on; a
        // temporary board could be gone before the loop runs.
        const Json board = Read(uids["dev1"], path);
        for (const auto& [id, row] : board.items()) {
            listed.push_back(row["score"].get<int64_t>());
        }
        std::ranges::sort(listed, std::greater());
        return listed;
    };
    // Collects names in a set, so two rows that share a name make it smaller than the board.
    const auto names = [&](const std::string& path) {
        std::set<std::string> named;
        const Json board = Read(uids["dev1"], path);
        for (const auto& [id, row] : board.items()) {
            named.insert(row["name"].get<std::string>());
            EXPECT_LT(row["profileIndex"].get<int>(), contest.avatars) << id;
        }
        return named;
    };
    // A twentieth of 1000, 810 and 620 is 50, 40.5 and 31, rounded to the nearest whole number,
    // behind the player's own 700.
    EXPECT_EQ(scores("top_users"), (std::vector<int64_t>{700, 50, 41, 31})) << "with a head start";
    now += 5 * kDayMs;
    Host().Work();
    // Halfway through the ten days a rival has 0.05 + 0.95 / 2 = 0.525 of its final score: 525,
    // 425.25 and 325.5 before rounding.
    EXPECT_EQ(scores("top_users"), (std::vector<int64_t>{700, 525, 425, 326}));

    // A day after the end: the rivals stopped at the end, and start again with the next tournament.
    now += 6 * kDayMs;
    Host().Work();
    const std::string ended = "past_top_users/2027-01-02T10:00:00Z";
    // The host works a day late, yet the rivals stand at exactly their final scores, and the
    // player's 700 falls between 810 and 620.
    EXPECT_EQ(scores(ended), (std::vector<int64_t>{1000, 810, 700, 620}));
    EXPECT_EQ(names(ended).size(), 4u) << "every rival has a name of its own";
    // One day of the new 21 gives 0.05 + 0.95 / 21, about 0.095 of the final scores. The player's
    // points were taken off at the end, so a fourth rival fills the last row.
    EXPECT_EQ(scores("top_users"), (std::vector<int64_t>{95, 77, 59, 41}));
    EXPECT_EQ(names("top_users").size(), 4u);
    EXPECT_NE(names("top_users"), names(ended)) << "each tournament has its own rivals";
}

} // namespace

TEST_P(ContestHostTest, AWriteCostsTheSameOnABoardOfTwentyThousandEntriesAsOnAnEmptyOne) {
    // Returns the median of 61 writes, the one with 30 at or below it and 30 at or above, so a few
    // stalls of the machine do not count. Each write carries a new score, so none repeats what is
    // stored.
    const auto writes = [this](const std::string& device) {
        std::vector<double> took;
        for (int score = 1; score <= 61; ++score) {
            const auto start = std::chrono::steady_clock::now();
            EXPECT_EQ(Score(device, score), Outcome::Ok);
            took.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        std::ranges::nth_element(took, took.begin() + 30);
        return took[30];
    };
    Enter("first", {{"name", "First"}, {"score", 0}});
    const double atStart = writes("first");

    // The entries go in at once, as twenty thousand players would have left them.
    Json entries = Json::object();
    for (int i = 0; i < 20'000; ++i) {
        entries["dev" + std::to_string(i)] = {{"name", "Player " + std::to_string(i)}, {"score", i % 500}, {"OS", "A"}};
    }
    // Goes through the tree straight into the storage, past sign-ins and checks, so these entries
    // have no owner among the test's devices.
    host::OpenStorage(databaseAddress)->Transact([&](host::Transaction& transaction) {
        host::Tree(transaction, host::TreeLayout()).Set({"users"}, entries);
    });
    Enter("last", {{"name", "Last"}, {"score", 0}});
    const double atEnd = writes("last");
    // Within twice, give or take a millisecond that a busy machine may add to any write.
    EXPECT_LT(atEnd, 2 * atStart + 0.001) << "a write took " << atStart * 1000 << " ms at the start";
    // Proves that the entries were really there during the second round of writes.
    EXPECT_EQ(Read(uids["last"], "users/dev19999/score"), 19'999 % 500);
}

TEST_P(ContestHostTest, TheEntriesThatAnEarlierHostKeptInOneDocumentAreTakenOverAtTheStart) {
    // The old form is one document under the key users; the present one has a key for each entry,
    // such as users/dev1.
    host::OpenStorage(databaseAddress)->Transact([](host::Transaction& transaction) {
        transaction.Put("users", R"({"dev1": {"name": "Old Motel", "score": 7}, "dev2": {"name": "Older"}})");
    });
    // The old document was written beneath a host that was already open, so a new start is needed
    // for it to be taken over.
    Reopen();
    const std::string reader = Host().SignInAnonymously().uid;
    EXPECT_EQ(Read(reader, "users/dev1"), (Json{{"name", "Old Motel"}, {"score", 7}}));
    EXPECT_EQ(Read(reader, "users/dev2/name"), "Older");
}

// Runs a host of its own against three kinds of thread at once: one that does its work, one whose
// score keeps forcing a new ranking, and three ordinary clients whose waits are measured. The
// board is checked only after all of them have stopped.
TEST_P(ContestHostTest, RankingAHundredThousandEntriesKeepsNobodyWaitingAndTheBoardRight) {
    // The entries go in at once, as a hundred thousand players would have left them.
    constexpr int kEntries = 100'000;
    host::OpenStorage(databaseAddress)->Transact([&](host::Transaction& transaction) {
        for (int i = 0; i < kEntries; ++i) {
            transaction.Put("users/dev" + std::to_string(i),
                            Json{{"name", "Player " + std::to_string(i)}, {"score", i % 500}, {"OS", "A"}}.dump());
        }
    });
    // The host's clock runs a minute a second, so that the rivals play twice a second.
    leagues.reset();
    contest.rivals = 40;
    std::atomic<int64_t> clock = now;
    const auto realStart = std::chrono::steady_clock::now();
    host::Host busy(
        host::OpenStorage(databaseAddress),
        [&] {
            return clock + 60 * std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                                      realStart)
                                    .count();
        },
        settings, contest);
    const std::string toggler = busy.SignInAnonymously().uid;
    std::atomic<bool> stop = false;
    std::atomic<int> refused = 0;
    std::thread worker([&] {
        while (!stop) {
            busy.Work();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    // One client raises its score to the top and drops it to nothing, over and over, so that the host ranks every entry
    // anew after each drop.
    std::thread raiser([&] {
        // Even turns write a million, far above the 499 that the seeded entries reach, and odd
        // turns write nothing, which opens a place on the board that only a ranking can fill.
        for (int i = 0; !stop; ++i) {
            const int score = i % 2 == 0 ? 1'000'000 : 0;
            refused += busy.Update(toggler, "users/toggler", Json{{"name", "Toggler"}, {"score", score}}.dump()) !=
                       Outcome::Ok;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        // It ends on a drop, whose place an entry off the board must take.
        refused += busy.Update(toggler, "users/toggler", Json{{"score", 0}}.dump()) != Outcome::Ok;
    });
    // The others read the board and write their own entries, which stay off it, and note how long each request took,
    // in each of two rounds of three seconds. A machine busy with other work stalls a thread now and then, whatever it
    // does: the bound is to hold in one round at least, while the cost of ranking shows in every round.
    constexpr int kOthers = 3;
    constexpr int kRounds = 2;
    constexpr auto kRound = std::chrono::seconds(3);
    // One row for each client and one cell for each round. A thread writes to its own row only, so
    // no lock is needed, and the rows are read after the threads are joined.
    std::vector<std::array<double, kRounds>> longestRead(kOthers), longestWrite(kOthers);
    std::vector<std::thread> others;
    const auto measured = std::chrono::steady_clock::now();
    for (int t = 0; t < kOthers; ++t) {
        others.emplace_back([&, t] {
            const std::string uid = busy.SignInAnonymously().uid;
            const std::string entry = "users/other" + std::to_string(t);
            for (int i = 0; !stop; ++i) {
                const auto start = std::chrono::steady_clock::now();
                const bool reads = i % 2 == 0;
                const bool done =
                    reads ? busy.Get(uid, "top_users").outcome == Outcome::Ok
                          : busy.Update(uid, entry, Json{{"name", "Other"}, {"score", i % 100}}.dump()) == Outcome::Ok;
                // Dividing the two durations gives a whole number: 4.2 s after the start falls in
                // round 1. The bound keeps a request that starts after the last round from writing
                // past the array. A request counts in the round it began in.
                const auto round = std::min<size_t>(kRounds - 1, size_t((start - measured) / kRound));
                double& longest = (reads ? longestRead : longestWrite)[size_t(t)][round];
                longest = std::max(
                    longest,
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
                refused += !done;
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
    }
    std::this_thread::sleep_for(kRounds * kRound);
    stop = true;
    // All threads are joined before any check that could leave the test early, since they use its
    // local variables and a thread destroyed unjoined ends the program.
    for (std::thread& thread : others) {
        thread.join();
    }
    raiser.join();
    worker.join();
    EXPECT_EQ(refused, 0) << "every write and read is answered";
    double best = std::numeric_limits<double>::infinity();
    for (size_t round = 0; round < kRounds; ++round) {
        double read = 0, write = 0;
        for (int t = 0; t < kOthers; ++t) {
            read = std::max(read, longestRead[size_t(t)][round]);
            write = std::max(write, longestWrite[size_t(t)][round]);
        }
        std::printf(
            "ranking %d entries on %s, round %zu: the longest wait of another client was %.1f ms to read, "
            "%.1f ms to write\n",
            kEntries, GetParam().c_str(), round + 1, read, write);
        // A round counts by its worse figure and the test by its better round: 140 ms and then 35
        // ms gives 35.
        best = std::min(best, std::max(read, write));
    }
    EXPECT_LT(best, 100 * kSlowdown) << "a tenth of a second at most, in one round at least";

    // Once the host has worked again, the board holds the best: each row as its entry stands, best first, and no entry
    // off it stands before its last.
    for (int turn = 0; turn < 5; ++turn) {
        // The raiser's last drop comes after the stop, when the worker may already have finished,
        // so the ranking it calls for is done here.
        busy.Work();
    }
    const Json board = Json::parse(busy.Get(toggler, "top_users").json);
    // Stops the test when the board is short, since the comparison below needs a last row.
    ASSERT_EQ(board.size(), size_t(contest.rows));
    EXPECT_FALSE(board.contains("toggler"));
    std::vector<std::pair<int64_t, std::string>> rows;
    for (const auto& [id, row] : board.items()) {
        rows.emplace_back(-row["score"].get<int64_t>(), id);
        // A rival has no entry written by a player, so its row is not compared with one.
        if (id[0] != host::kRivalMark) {
            EXPECT_EQ(row, Json::parse(busy.Get(toggler, "users/" + id).json)) << id;
        }
    }
    // Nothing has sorted these rows, unlike in Ids(), so this checks the order in which the board
    // itself lists them.
    EXPECT_TRUE(std::ranges::is_sorted(rows)) << "best first";
    host::OpenStorage(databaseAddress)->Transact([&](host::Transaction& transaction) {
        for (const auto& [key, body] : transaction.Below("users")) {
            // Drops the six characters of "users/" from the key.
            const std::string id = key.substr(6);
            const Json entry = Json::parse(body);
            if (!board.contains(id) && entry.contains("score")) {
                // Equal scores are settled by id, so an entry may match the last row's score and
                // still rightly be off the board if its id comes later. The assertion leaves only
                // this function, at the first entry that is wrong.
                ASSERT_GT(std::pair(-entry["score"].get<int64_t>(), id), rows.back()) << id << " belongs on the board";
            }
        }
    });
}

TEST_P(ContestHostTest, AnEndCutShortAfterTheBoardWasKeptGoesOnWithoutRankingTheEntriesItClearedAlready) {
    contest.rows = 2;
    Reopen();
    for (const auto& [device, score] :
         std::vector<std::pair<std::string, int>>{{"dev1", 30}, {"dev2", 20}, {"dev3", 10}}) {
        Enter(device, {{"name", device}, {"score", score}});
    }
    now = Host().ContestEndMs();
    const std::string date = host::ContestDate(now);
    // The board was kept and the first entry's points taken off when the host stopped.
    host::OpenStorage(databaseAddress)->Transact([&](host::Transaction& transaction) {
        host::Tree tree(transaction, host::TreeLayout());
        // Repeats by hand the first steps of an end: the board, at this point dev1 and dev2, is
        // copied under its date, and then one score is removed by setting it to null.
        tree.Set({"past_top_users", date}, tree.Get({"top_users"}));
        tree.Set({"users", "dev1", "score"}, nullptr);
    });
    // The new host has only the storage to tell it how far the end had come.
    Reopen();
    Host().Work();
    const std::string reader = uids["dev1"];
    // Ranking again would list dev2 and dev3, as dev1 has no points left; the board kept before
    // the stop must win.
    EXPECT_EQ(Ids(Read(reader, "past_top_users/" + date)), (std::vector<std::string>{"dev1", "dev2"}));
    for (const char* device : {"dev1", "dev2", "dev3"}) {
        EXPECT_EQ(Read(reader, std::string("users/") + device), (Json{{"name", device}})) << device;
    }
    EXPECT_FALSE(Host().Get(reader, "top_users").exists);
    EXPECT_EQ(Configuration()["tournamentEnabled"], true);
    EXPECT_EQ(Score("dev3", 5), Outcome::Ok);
    EXPECT_EQ(Board(), (std::vector<std::string>{"dev3"}));
}

TEST_P(ContestHostTest, AnEndWhoseTransactionsEachRunAgainClearsEveryEntry) {
    // On PostgreSQL a transaction that met another writer runs again; here every one that writes does, its first run
    // undone, so that work which counts on running once loses or repeats a step.
    class RunsAgain : public host::Storage {
    public:
        // Takes over the real storage and passes everything on to it.
        explicit RunsAgain(std::unique_ptr<host::Storage> storage) : storage(std::move(storage)) {}
        void Transact(const std::function<void(host::Transaction&)>& work) override {
            // A type of its own, so that the catch below takes only this deliberate undoing and
            // lets an error from the work itself through.
            struct Undone {};
            try {
                storage->Transact([&](host::Transaction& transaction) {
                    work(transaction);
                    // Thrown after the work is done, so the storage undoes a complete run.
                    // Whatever the work changed in its own captured variables is not undone, and
                    // the second run starts from there.
                    throw Undone();
                });
            } catch (const Undone&) {
            }
            storage->Transact(work);
        }
        void Read(const std::function<void(host::Transaction&)>& work) override { storage->Read(work); }
        bool Leads() override { return storage->Leads(); }

    private:
        std::unique_ptr<host::Storage> storage;
    };
    // More entries than two of the pages that the end clears at a time.
    constexpr int kEntries = 450;
    // The scores run from 0 to 449 without a tie, so the best three are known beforehand.
    host::OpenStorage(databaseAddress)->Transact([&](host::Transaction& transaction) {
        for (int i = 0; i < kEntries; ++i) {
            transaction.Put("users/dev" + std::to_string(i), Json{{"name", "P"}, {"score", i}}.dump());
        }
    });
    contest.rows = 3;
    // The fixture's host goes first, so that two hosts are never open on the same storage.
    leagues.reset();
    leagues = std::make_unique<host::Host>(
        std::make_unique<RunsAgain>(host::OpenStorage(databaseAddress)), [this] { return now; }, settings, contest);
    // The entries were put in beneath the host, so their places come from its ranking and not from
    // writes.
    Host().Work();
    const std::string reader = Host().SignInAnonymously().uid;
    EXPECT_EQ(Board(reader), (std::vector<std::string>{"dev449", "dev448", "dev447"}));
    now = Host().ContestEndMs();
    const std::string date = host::ContestDate(now);
    // This one call must both keep the board and clear all 450 entries, over several transactions.
    Host().Work();
    EXPECT_EQ(Ids(Read(reader, "past_top_users/" + date)), (std::vector<std::string>{"dev449", "dev448", "dev447"}));
    EXPECT_FALSE(Host().Get(reader, "top_users").exists);
    host::OpenStorage(databaseAddress)->Read([&](host::Transaction& transaction) {
        const auto entries = transaction.Below("users");
        // Clearing takes off points and never an entry. A page skipped by a second run would leave
        // its scores behind and fail the check below.
        EXPECT_EQ(entries.size(), size_t(kEntries));
        for (const auto& [key, body] : entries) {
            EXPECT_EQ(Json::parse(body), (Json{{"name", "P"}})) << key << " keeps its points";
        }
    });
}
