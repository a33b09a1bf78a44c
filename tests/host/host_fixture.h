#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "host/host.h"
#include "support/temp_folder.h"

using Json = nlohmann::ordered_json;

// Under the address checks everything runs a few times slower.
#ifdef __SANITIZE_ADDRESS__
constexpr double kSlowdown = 4;
#else
constexpr double kSlowdown = 1;
#endif

/// Wednesday 23 December 2026, 10:00 UTC; the week closes on Mondays at 12:00.
constexpr int64_t kWednesdayMs = 1798020000'000;
constexpr int64_t kMondayCloseMs = 1798459200'000;

/// The storages to test on: SQLite always, and PostgreSQL where VELLORAN_TEST_POSTGRES gives a database address (the
/// CI script starts a server of its own for that).
inline std::vector<std::string> TestStorages() {
    const char* address = std::getenv("VELLORAN_TEST_POSTGRES");
    return address && *address ? std::vector<std::string>{"sqlite", "postgres"} : std::vector<std::string>{"sqlite"};
}

/// A host on a fresh database of the kind the parameter names, on a clock that the test moves.
class HostTest : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        if (GetParam() == "postgres") {
            databaseAddress = std::getenv("VELLORAN_TEST_POSTGRES");
            // Tests run side by side, and this database is one for all of them.
            databaseLock = open((std::filesystem::temp_directory_path() / "velloran-host-tests.lock").c_str(),
                                O_CREAT | O_RDWR | O_CLOEXEC, 0600);
            flock(databaseLock, LOCK_EX);
            host::OpenStorage(databaseAddress)->Transact([](host::Transaction& t) { t.EraseBelow(""); });
        } else {
            databaseAddress = (std::filesystem::path(folder.Path()) / "host.db").string();
        }
        Reopen();
    }

    void TearDown() override {
        leagues.reset();
        if (databaseLock >= 0) {
            close(databaseLock);
        }
    }

    /// A host on the same database, as after a restart.
    void Reopen() {
        leagues.reset();
        leagues = std::make_unique<host::Host>(
            host::OpenStorage(databaseAddress), [this] { return now; }, settings, contest);
    }

    host::Host& Host() { return *leagues; }

    Json Read(const std::string& uid, const std::string& path) {
        const host::Read read = leagues->Get(uid, path);
        EXPECT_EQ(read.outcome, host::Outcome::Ok) << path;
        return Json::parse(read.json);
    }

    /// Signs in, asks to join and lets the host place the player.
    std::string Join(const std::string& player, int tier, int points = 0, const std::string& league = "Earning") {
        const std::string uid = leagues->SignInAnonymously().uid;
        const Json request = {{"leagueId", league},
                              {"playerId", player},
                              {"groupRank", tier},
                              {"userData", {{"name", player}, {"points", points}, {"avatar", 1}, {"updatedAt", 0}}}};
        EXPECT_EQ(leagues->Set(uid, "newUsers/k" + player, request.dump()), host::Outcome::Ok);
        leagues->Work();
        uids[player] = uid;
        return uid;
    }

    std::string GroupOf(const std::string& player, const std::string& league = "Earning") {
        const Json group = Read(uids[player], "leagues/" + league + "/playerGroupMap/" + player);
        return group.is_null() ? "" : group.dump();
    }

    Json Group(const std::string& group, const std::string& league = "Earning") {
        return Read(uids.begin()->second, "leagues/" + league + "/groups/" + group);
    }

    void Earn(const std::string& player, int points) {
        const std::string path = "leagues/Earning/groups/" + GroupOf(player) + "/members/" + player;
        ASSERT_EQ(leagues->Update(uids[player], path, Json{{"points", points}}.dump()), host::Outcome::Ok);
    }

    TempFolder folder;
    std::string databaseAddress;
    int databaseLock = -1;
    int64_t now = kWednesdayMs;
    host::LeagueSettings settings;
    host::ContestSettings contest;
    std::unique_ptr<host::Host> leagues;
    std::map<std::string, std::string> uids;
};
