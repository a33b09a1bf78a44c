// velloran-host: a league host that players share over the network.

#include <CLI/CLI.hpp>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <thread>

#include "host/host.h"
#include "host/http_server.h"

namespace {

// Also bounds how long a stop request can go unnoticed while the main thread sleeps.
constexpr auto kWorkInterval = std::chrono::milliseconds(250);

// A signal handler may do very little; setting a flag of this type is allowed, and the main loop
// does the actual stopping.
volatile std::sig_atomic_t stopRequested = 0;

void RequestStop(int) {
    stopRequested = 1;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app("Runs the weekly leagues and the contest for players who share this host.");
    std::string address = "127.0.0.1";
    int port = 8640;
    std::string database = "velloran-host.db";
    double clockOffset = 0;
    host::LeagueSettings settings;
    app.add_option("--address", address, "The IPv4 address to listen on; 0.0.0.0 for every one")->capture_default_str();
    app.add_option("--port", port, "The port to listen on; 0 takes a free one")->capture_default_str();
    app.add_option("--database", database,
                   "A SQLite file, or a PostgreSQL address (postgresql://USER@HOST:PORT/NAME) that several hosts may "
                   "share")
        ->capture_default_str();
    app.add_option("--tiers", settings.tiers, "Tiers of each league")->capture_default_str()->check(CLI::Range(1, 20));
    app.add_option("--result-day", settings.resultDay, "Weekday of the week's close, 0 for Sunday")
        ->capture_default_str()
        ->check(CLI::Range(0, 6));
    app.add_option("--result-hour", settings.resultHour, "Hour of the week's close, UTC")
        ->capture_default_str()
        ->check(CLI::Range(0, 23));
    app.add_option("--group-size", settings.groupSize, "Players in a group")
        ->capture_default_str()
        ->check(CLI::Range(2, 1000));
    host::ContestSettings contest;
    std::string contestEnd;
    app.add_option("--contest-end", contestEnd,
                   "When the contest's tournament now running ends, as 2027-01-31T12:00:00Z; by default some weeks "
                   "after its start. The next one starts at once");
    app.add_option("--contest-weeks", contest.weeks, "Weeks each of the contest's tournaments runs")
        ->capture_default_str()
        ->check(CLI::Range(1, 52));
    app.add_option("--contest-rows", contest.rows, "Players on the contest's leaderboard")
        ->capture_default_str()
        ->check(CLI::Range(1, 1000));
    app.add_option("--contest-rivals", contest.rivals, "Rivals that the host plays itself in the contest")
        ->capture_default_str()
        ->check(CLI::Range(0, 1000));
    app.add_option("--clock-offset", clockOffset, "Seconds to move the host's clock by, to try a week's close")
        ->capture_default_str();
    // Returns from main on --help, an unknown option or a value outside its range, before any
    // storage or port is opened.
    CLI11_PARSE(app, argc, argv);
    if (!contestEnd.empty()) {
        // Zeroed because strptime fills in only the fields that its format names.
        std::tm end{};
        const char* rest = strptime(contestEnd.c_str(), "%Y-%m-%dT%H:%M:%SZ", &end);
        // strptime returns null on a mismatch, or else the first character it did not read, so
        // text after the Z is refused as well.
        if (!rest || *rest != '\0') {
            std::fprintf(stderr, "velloran-host: --contest-end is not a date such as 2027-01-31T12:00:00Z\n");
            return 1;
        }
        // timegm reads the fields as UTC whatever the machine's time zone: 1970-01-02T00:00:00Z
        // becomes 86400000.
        contest.endMs = int64_t(timegm(&end)) * 1000;
    }

    // Fractions of a second count: 1.5 becomes 1500 ms. A negative offset sets the clock back.
    const auto offsetMs = int64_t(clockOffset * 1000);
    const auto clock = [offsetMs] {
        using namespace std::chrono;
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() + offsetMs;
    };
    try {
        host::Host leagues(host::OpenStorage(database), clock, settings, contest);
        // Set before the server exists, so no connection thread can be running while it is
        // assigned. The flush shows each line at once even when the output goes to a pipe or file.
        leagues.log = [](const std::string& line) {
            std::printf("velloran-host: %s\n", line.c_str());
            std::fflush(stdout);
        };
        // Declared after the host it refers to, so it is destroyed first and its threads never
        // outlive the host.
        host::HttpServer server(leagues, address, port);
        std::signal(SIGINT, RequestStop);
        std::signal(SIGTERM, RequestStop);
        // Prints the server's own port, since the option may have been 0.
        std::printf("velloran-host: serving http://%s:%d\n", address.c_str(), server.Port());
        std::fflush(stdout);
        while (!stopRequested) {
            // The periodic work runs on the main thread. An exception from it leaves the loop,
            // destroys the server and then the host, and ends the program with status 1.
            leagues.Work();
            std::this_thread::sleep_for(kWorkInterval);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "velloran-host: %s\n", error.what());
        return 1;
    }
    return 0;
}
