/*
 * Runs the game's database client and a host in one process, joined by real HTTP on loopback. A
 * test asks the client for a Reply, and Wait drives the client's side by hand until the answer is
 * there. Clients made by Connect share one folder and so one identity, while the host's clock runs
 * an hour ahead, so that a time taken from it cannot be mistaken for local time. The tests cover
 * the league, the contest, refusals and answers too large to accept.
 */
#include <chrono>
#include <thread>

#include "host/http_server.h"
#include "host_fixture.h"
#include "platform/realtime_database.h"
#include "support/loopback_server.h"

namespace {

/// The game's own database client against a host on loopback, over real HTTP.
class HttpDatabaseTest : public testing::Test {
protected:
    // Port 0 lets the system choose a free port, which Connect then reads back from the server.
    HttpDatabaseTest()
        : leagues(host::OpenSqlite((std::filesystem::path(folder.Path()) / "host.db").string()),
                  [] {
                      using namespace std::chrono;
                      return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() + kAheadMs;
                  },
                  {}),
          server(leagues, "127.0.0.1", 0) {}

    std::unique_ptr<RealtimeDatabase> Connect() {
        return MakeHttpDatabase(http, "http://127.0.0.1:" + std::to_string(server.Port()) + "/",
                                std::filesystem::path(folder.Path()) / "client");
    }

    // Makes at most 1000 passes with a 5 ms sleep in each, so it gives up after five seconds or a
    // little more. A reply that never comes fails the test here, so an EXPECT_FALSE on the T{}
    // returned then cannot hide it.
    template <class T>
    T Wait(RealtimeDatabase& database, const Reply<T>& reply) {
        for (int i = 0; i < 1000 && !reply.Ready(); ++i) {
            dispatcher.Update(0.01f);
            http.Update();
            database.Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_TRUE(reply.Ready());
        return reply.Ready() ? reply.Get() : T{};
    }

    static constexpr int64_t kAheadMs = 3'600'000;
    // The order matters: the folder exists before host.db is opened in it, and the server,
    // declared last, is destroyed before the host it serves.
    TempFolder folder;
    Conditions conditions;
    Dispatcher dispatcher{conditions};
    Http http{dispatcher, conditions};
    host::Host leagues;
    host::HttpServer server;
};

TEST_F(HttpDatabaseTest, AClientJoinsReadsAndWritesItsOwnEntry) {
    auto database = Connect();
    EXPECT_FALSE(database->CurrentUser());
    const std::optional<std::string> uid = Wait(*database, database->SignInAnonymously());
    ASSERT_TRUE(uid);

    const std::string key = database->NewPushKey();
    EXPECT_LT(key, database->NewPushKey()) << "later keys sort after earlier ones";
    const std::string join = R"({"leagueId":"Earning","playerId":"dev 1","groupRank":0,)"
                             R"("userData":{"name":"Ann & Bo","points":0,"avatar":3,"updatedAt":0}})";
    EXPECT_TRUE(Wait(*database, database->SetRawJson("newUsers/" + key, join)));
    // Being signed in is not enough: a client may not write the map from players to groups itself.
    EXPECT_FALSE(Wait(*database, database->SetRawJson("leagues/Earning/playerGroupMap/dev 1", "1")));
    // The join is only a request until the host works through it and gives the player a group.
    leagues.Work();

    const DatabaseValue group = Wait(*database, database->GetValue("leagues/Earning/playerGroupMap/dev 1"));
    ASSERT_TRUE(group.ok && group.exists);
    const std::string member = "leagues/Earning/groups/" + group.Text() + "/members/dev 1";
    // An update merges: points changes to 250 while the name from the join stays.
    EXPECT_TRUE(Wait(*database, database->UpdateChildren(member, R"({"points":250,"updatedAt":9})")));
    const DatabaseValue entry = Wait(*database, database->GetValue(member));
    EXPECT_EQ(Json::parse(entry.json)["points"], 250);
    EXPECT_EQ(Json::parse(entry.json)["name"], "Ann & Bo");
    // An absent value is still a successful read, unlike a refused one, where ok is false.
    const DatabaseValue missing = Wait(*database, database->GetValue("leagues/Earning/playerGroupMap/nobody"));
    EXPECT_TRUE(missing.ok);
    EXPECT_FALSE(missing.exists);

    // The offset is the host's clock minus the client's, here 3,600,000 ms give or take two
    // seconds.
    const DatabaseValue offset = Wait(*database, database->GetValue(".info/serverTimeOffset"));
    ASSERT_TRUE(offset.ok);
    EXPECT_NEAR(std::stod(offset.json), double(kAheadMs), 2000);

    // The next run signs in as the same identity, which still owns the player.
    auto again = Connect();
    EXPECT_EQ(again->CurrentUser(), uid);
    EXPECT_TRUE(Wait(*again, again->UpdateChildren(member, R"({"points":300})")));
}

TEST_F(HttpDatabaseTest, TheContestTakesItsEntryTheServersClockAndTheTournamentsState) {
    auto database = Connect();
    // The league and the contest ask at once, and share what comes.
    const Reply<std::optional<std::string>> league = database->SignInAnonymously();
    // Asked before the first reply is in, this must yield the same identity, not a second one.
    const Reply<std::optional<std::string>> contest = database->SignInAnonymously();
    ASSERT_TRUE(Wait(*database, league));
    EXPECT_EQ(Wait(*database, contest), league.Get());
    EXPECT_TRUE(
        Wait(*database, database->UpdateChildren("users/dev1", R"({"name":"Mesa","profileIndex":2,"score":80})")));
    const DatabaseValue board = Wait(*database, database->GetValue("top_users"));
    EXPECT_EQ(Json::parse(board.json), (Json{{"dev1", {{"name", "Mesa"}, {"profileIndex", 2}, {"score", 80}}}}));
    // The list of all users is refused, though top_users shows the same entry.
    EXPECT_FALSE(Wait(*database, database->GetValue("users")).ok);

    // The host replaces this placeholder with its own time, which is then read back as a plain
    // number.
    EXPECT_TRUE(Wait(*database, database->SetRawJson("serverTimeCheck", R"({".sv":"timestamp"})")));
    const DatabaseValue clock = Wait(*database, database->GetValue("serverTimeCheck"));
    EXPECT_NEAR(std::stod(clock.json), double(leagues.NowMs()), 2000);

    const std::optional<std::string> overlay = Wait(*database, database->ConfigurationOverlay());
    ASSERT_TRUE(overlay);
    EXPECT_EQ(*overlay, leagues.ContestConfiguration());
    EXPECT_EQ(Json::parse(*overlay)["tournamentEnabled"], true);
}

TEST_F(HttpDatabaseTest, ReadsFailWithoutAnIdentityOrAHost) {
    auto database = Connect();
    const DatabaseValue refused = Wait(*database, database->GetValue("leagues/Earning/Legends/Top"));
    EXPECT_FALSE(refused.ok);
    conditions.online = false;
    EXPECT_FALSE(Wait(*database, database->SignInAnonymously()));
    EXPECT_FALSE(Wait(*database, database->GetValue(".info/serverTimeOffset")).ok);
    EXPECT_FALSE(Wait(*database, database->ConfigurationOverlay()));
}

TEST_F(HttpDatabaseTest, AContestAnswerPastItsBoundsLaysNothingOverTheConfiguration) {
    // About 4.9 MB of JSON, too large in bytes, while the wide answer below is under 1 KB and has
    // 101 members.
    std::string huge = "{";
    for (int i = 0; i < 300'000; ++i) {
        huge += (i ? ",\"m" : "\"m") + std::to_string(i) + "\":" + std::to_string(i);
    }
    std::string wide = "{\"tournamentEnabled\":true";
    for (int i = 0; i < 100; ++i) {
        wide += ",\"m" + std::to_string(i) + "\":1";
    }
    for (const std::string& answer : {huge + "}", wide + "}"}) {
        const LoopbackServer hostile{{"/contest", {answer}}};
        const auto database =
            MakeHttpDatabase(http, hostile.Url("/"), std::filesystem::path(folder.Path()) / "hostile");
        // The refusal must come within a second, so a client that stalls over the answer fails
        // too.
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(Wait(*database, database->ConfigurationOverlay())) << answer.size() << " bytes";
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 1.0);
    }
}

} // namespace
