// A thousand players against velloran-host on loopback: they join, earn and see the week close.

#include <curl/curl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <list>
#include <mutex>
#include <regex>
#include <thread>

#include "host_fixture.h"

namespace {

using Clock = std::chrono::steady_clock;

// Threads take every sixteenth player, so eight of them handle 63 players and eight handle 62.
constexpr int kPlayers = 1000;
constexpr int kThreads = 16;
/// While the players join and earn, the week's close is far off; the hosts then start again just before it.
constexpr int kSecondsToAFarClose = 3600;
constexpr int kSecondsToTheClose = 4;

// Wall time, which the league's calendar needs; durations are measured with the steady Clock
// instead.
int64_t NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

/// The real program, started with its clock moved so that the week closes soon.
class HostProcess {
public:
    // Forks and runs the host program that lies beside this test's own binary, with its standard
    // output sent into a pipe. The host picks its own port, so callers learn the address from what
    // it prints, through Await.
    HostProcess(const std::string& database, int64_t clockOffsetMs) {
        const std::string program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "velloran-host";
        int output[2];
        EXPECT_EQ(pipe(output), 0);
        pid = fork();
        if (pid == 0) {
            dup2(output[1], STDOUT_FILENO);
            close(output[0]);
            const std::string offset = std::to_string(double(clockOffsetMs) / 1000);
            execl(program.c_str(), program.c_str(), "--port", "0", "--database", database.c_str(), "--clock-offset",
                  offset.c_str(), "--group-size", "20", nullptr);
            // Reached only if execl fails. _exit skips the exit handlers and buffered output that
            // the child copied from the test process.
            _exit(127);
        }
        // The parent must give up its write end, or the reader would never see the end of the
        // output after the host exits. Doing it here also keeps hosts forked later from inheriting
        // it.
        close(output[1]);
        stream = fdopen(output[0], "r");
        // Reads all the time, so that the host cannot block on a full pipe while the test is busy
        // elsewhere.
        reader = std::thread([this] {
            char line[512];
            while (std::fgets(line, sizeof line, stream)) {
                const std::lock_guard hold(lock);
                lines.emplace_back(line);
            }
        });
    }
    // The order matters: once the host has exited, the pipe ends and the reader's loop with it, so
    // the join returns, and only then may the stream be closed.
    ~HostProcess() {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        reader.join();
        std::fclose(stream);
    }

    /// The first line that matches, waiting up to the time given.
    std::optional<std::smatch> Await(const std::regex& pattern, int seconds) {
        // Twenty passes a second, each over all lines so far, so a line printed before the call is
        // found too.
        for (int i = 0; i < seconds * 20; ++i) {
            {
                const std::lock_guard hold(lock);
                for (const std::string& line : lines) {
                    std::smatch match;
                    if (std::regex_search(line, match, pattern)) {
                        // A match holds iterators into the string it was made from. Searching a
                        // kept copy again ties the result to text that stays put when lines grows,
                        // so it is valid for as long as this HostProcess lives.
                        kept.push_back(line);
                        std::regex_search(kept.back(), match, pattern);
                        return match;
                    }
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return std::nullopt;
    }
    int Count(const std::regex& pattern) {
        const std::lock_guard hold(lock);
        return int(
            std::ranges::count_if(lines, [&](const std::string& line) { return std::regex_search(line, pattern); }));
    }

private:
    pid_t pid = -1;
    FILE* stream = nullptr;
    std::thread reader;
    std::mutex lock;
    std::vector<std::string> lines;
    // A list, because its strings do not move when more are added, and the matches handed out
    // point into them.
    std::list<std::string> kept;
};

// Curl may deliver a body in several pieces, so each is appended. Returning anything but count
// would make curl abort the transfer.
size_t Collect(char* bytes, size_t, size_t count, void* body) {
    static_cast<std::string*>(body)->append(bytes, count);
    return count;
}

/// One connection, kept open, as a player's game keeps it.
class Client {
public:
    explicit Client(std::string base) : base(std::move(base)), curl(curl_easy_init()) {}
    ~Client() { curl_easy_cleanup(curl); }

    // Returns the HTTP status, or 0 if the transfer failed or took over 20 seconds. The answer is
    // emptied first, so nothing from an earlier call remains in it.
    long Call(const char* method, const std::string& path, const std::string& body, std::string& answer) {
        answer.clear();
        curl_slist* headers = curl_slist_append(nullptr, ("Authorization: Bearer " + token).c_str());
        curl_easy_setopt(curl, CURLOPT_URL, (base + path).c_str());
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method);
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &answer);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT, 20L);
        // The handle keeps its options between calls, so a GET has to switch off the body of an
        // earlier PUT or PATCH. Curl does not copy the POSTFIELDS bytes; body must stay alive
        // until the transfer is over.
        if (std::string_view(method) == "GET") {
            curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
        } else {
            curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
            curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, long(body.size()));
        }
        long status = 0;
        if (curl_easy_perform(curl) == CURLE_OK) {
            curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        }
        // Curl uses the list without copying it, so it can be freed only after the transfer.
        curl_slist_free_all(headers);
        return status;
    }

    // Sent with each call. One client acts for many players in turn by changing it.
    std::string token;

private:
    std::string base;
    CURL* curl;
};

struct Player {
    std::string id;
    std::string token;
    // Empty until the host has placed the player, and used as a segment of the group's path after
    // that.
    std::string group;
};

/// Milliseconds to move the host's clock by, so that its next close, Mondays at 12:00, comes this many seconds from
/// now.
int64_t OffsetToTheClose(int seconds) {
    // Unix time began on a Thursday, so the first Monday noon, in UTC, is 388,800 s. For now =
    // 1,000,000 one whole week has passed since then, so next = 388,800 + 2 * 604,800 = 1,598,400,
    // and with 4 seconds to go the offset is 598,396,000 ms. The + 1 keeps next after now even
    // exactly at a close.
    const int64_t now = NowMs() / 1000;
    const int64_t firstResult = 4 * 86400 + 12 * 3600;
    const int64_t week = 7 * 86400;
    const int64_t next = firstResult + ((now - firstResult) / week + 1) * week;
    return (next - now - seconds) * 1000;
}

/// Starts a host on each database, and answers with their addresses.
std::vector<std::string> StartHosts(std::vector<std::unique_ptr<HostProcess>>& hosts,
                                    const std::vector<std::string>& databases, int secondsToTheClose) {
    // Worked out once, so that all hosts agree on the moment of the close. Their start-up time
    // comes out of the seconds given.
    const int64_t offset = OffsetToTheClose(secondsToTheClose);
    std::vector<std::string> bases;
    for (const std::string& database : databases) {
        hosts.push_back(std::make_unique<HostProcess>(database, offset));
        const auto ready = hosts.back()->Await(std::regex("serving (http://[0-9.:]+)"), 20);
        EXPECT_TRUE(ready) << "the host did not say that it is ready";
        // A host that failed still gets an empty entry; callers check for failures before they use
        // the addresses.
        bases.push_back(ready ? (*ready)[1].str() : "");
    }
    return bases;
}

// Works in two phases on the same databases. Players join, earn and read while the close is an
// hour off; then the hosts are replaced by new ones whose clocks stand seconds before it, and
// exactly one of them must close the week.
void RunLoad(const std::string& kind, const std::vector<std::string>& databases) {
    std::vector<std::unique_ptr<HostProcess>> hosts;
    std::vector<std::string> bases = StartHosts(hosts, databases, kSecondsToAFarClose);
    ASSERT_FALSE(testing::Test::HasFailure());

    std::vector<Player> players(kPlayers);
    std::mutex latencyLock;
    std::vector<double> readMs;
    std::atomic<int> failures = 0;
    std::atomic<int64_t> lastPlacedMs = 0;
    const auto joinStart = Clock::now();
    const auto work = [&](int thread) {
        // With two hosts, even threads talk to the first and odd ones to the second.
        Client client(bases[size_t(thread) % bases.size()]);
        std::string answer;
        // Thread 3 takes players 3, 19, 35 and so on. No player belongs to two threads, so the
        // vector needs no lock.
        for (int i = thread; i < kPlayers; i += kThreads) {
            Player& player = players[size_t(i)];
            player.id = "load" + std::to_string(i);
            if (client.Call("POST", "/auth/anonymous", "", answer) != 200) {
                ++failures;
                continue;
            }
            player.token = Json::parse(answer)["token"];
            client.token = player.token;
            const Json join = {
                {"leagueId", "Earning"},
                {"playerId", player.id},
                {"groupRank", i % 3},
                {"userData", {{"name", player.id}, {"points", 0}, {"avatar", i % 10}, {"updatedAt", 0}}}};
            if (client.Call("PUT", "/db/newUsers/join" + std::to_string(i), join.dump(), answer) != 200) {
                ++failures;
            }
        }
        // Each looks for its group, as the game does a few seconds after joining, then earns and reads it.
        for (int i = thread; i < kPlayers; i += kThreads) {
            Player& player = players[size_t(i)];
            client.token = player.token;
            // Placing waits for the host's next round, which a machine busy with other work can hold back for a while.
            const auto giveUp = Clock::now() + std::chrono::seconds(30);
            while (player.group.empty() && Clock::now() < giveUp) {
                if (client.Call("GET", "/db/leagues/Earning/playerGroupMap/" + player.id, "", answer) == 200) {
                    const Json read = Json::parse(answer);
                    if (read["exists"]) {
                        player.group = read["value"].dump();
                        break;
                    }
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
            lastPlacedMs = std::max<int64_t>(
                lastPlacedMs, std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - joinStart).count());
            const std::string member = "/db/leagues/Earning/groups/" + player.group + "/members/" + player.id;
            // Points run from 10 to 509: player 100 gets 10 + 700 % 500 = 210.
            if (client.Call("PATCH", member, Json{{"points", 10 + i * 7 % 500}, {"updatedAt", NowMs()}}.dump(),
                            answer) != 200) {
                ++failures;
            }
            const auto before = Clock::now();
            const long status = client.Call("GET", "/db/leagues/Earning/groups/" + player.group, "", answer);
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - before).count();
            if (status != 200) {
                ++failures;
            }
            // Taken only after the request, so that the threads' reads overlap and load the host.
            const std::lock_guard hold(latencyLock);
            readMs.push_back(ms);
        }
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back(work, t);
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(failures, 0);
    EXPECT_TRUE(std::ranges::none_of(players, [](const Player& player) { return player.group.empty(); }));

    std::ranges::sort(readMs);
    // Each player adds one reading, failed or not, so this is index 990 of 1000 in rising order.
    const double p99 = readMs[readMs.size() * 99 / 100];
    const double joinsPerSecond = kPlayers / (double(lastPlacedMs) / 1000);
    const std::regex closedLine("Earning: closed the week, now [0-9]+, in ([0-9]+) ms");
    // Stops the first hosts and waits for them to exit before new ones open the same databases.
    hosts.clear();
    bases = StartHosts(hosts, databases, kSecondsToTheClose);
    ASSERT_FALSE(testing::Test::HasFailure());
    std::optional<std::smatch> closed;
    // The hosts are asked in turn, for up to 19 seconds each. Lines are stored as they come, so a
    // close by a later host is not missed while an earlier one is awaited.
    for (auto& host : hosts) {
        if ((closed = host->Await(closedLine, kSecondsToTheClose + 15))) {
            break;
        }
    }
    ASSERT_TRUE(closed) << "no host closed the week";
    // Another host on the same database waits its turn and finds the week closed.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    int closers = 0;
    for (auto& host : hosts) {
        closers += host->Count(closedLine);
    }
    EXPECT_EQ(closers, 1) << "exactly one host closes the week";

    Client reader(bases.front());
    // The token came from a host process that is gone; its successor must still accept it.
    reader.token = players.front().token;
    std::string answer;
    ASSERT_EQ(reader.Call("GET", "/db/leagues/Earning/groups/" + players.front().group, "", answer), 200);
    EXPECT_FALSE(Json::parse(answer)["value"]["topMembers"].empty());

    // The match in closed points into text kept by its HostProcess, so hosts must not be cleared
    // before this.
    std::printf(
        "league load on %s with %zu host(s): %d players joined at %.0f a second; a group read took %.1f ms "
        "at the 99th percentile; the week closed in %s ms\n",
        kind.c_str(), hosts.size(), kPlayers, joinsPerSecond, p99, (*closed)[1].str().c_str());
}

TEST(HostLoad, AThousandPlayersJoinEarnAndSeeTheWeekCloseOnSqlite) {
    TempFolder folder;
    RunLoad("SQLite", {(std::filesystem::path(folder.Path()) / "host.db").string()});
}

/// Run where VELLORAN_TEST_POSTGRES names a database, as the CI script's does.
class HostLoadOnPostgres : public testing::TestWithParam<std::string> {};

std::vector<std::string> PostgresAddresses() {
    const char* address = std::getenv("VELLORAN_TEST_POSTGRES");
    // Unset and empty both give no addresses, and so no Postgres tests.
    return address && *address ? std::vector<std::string>{address} : std::vector<std::string>{};
}

INSTANTIATE_TEST_SUITE_P(, HostLoadOnPostgres, testing::ValuesIn(PostgresAddresses()),
                         [](const auto&) { return std::string("postgres"); });
// Without this, GoogleTest would report the suite as a failure when the list of addresses is
// empty.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(HostLoadOnPostgres);

TEST_P(HostLoadOnPostgres, AThousandPlayersShareTwoHosts) {
    const std::string& address = GetParam();
    // Taken before the erase, so that test processes sharing this lock do not disturb each other's
    // database. O_CLOEXEC matters: a host that inherited the descriptor would go on holding the
    // lock.
    const int lock = open((std::filesystem::temp_directory_path() / "velloran-host-tests.lock").c_str(),
                          O_CREAT | O_RDWR | O_CLOEXEC, 0600);
    flock(lock, LOCK_EX);
    host::OpenStorage(address)->Transact([](host::Transaction& t) { t.EraseBelow(""); });
    // The same address twice gives two hosts on one database, which must agree on who closes the
    // week.
    RunLoad("PostgreSQL", {address, address});
    close(lock);
}

} // namespace
