/*
 * Runs the contest's database client in a live scene against the test's own services, then checks
 * its row and date parsers by themselves. Work on the database starts with a sign-in, and answers
 * arrive only while the player steps frames, so calls are followed by waits in game time. Latency
 * and failures are set on the shared Services::Current().conditions. Callbacks are tied to an
 * owner component, which decides whether they are still delivered.
 */
#include "game/contest/contest_client.h"

#include <gtest/gtest.h>

#include "engine/data/log.h"
#include "engine/data/value.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "game/core/service_runner.h"
#include "platform/services.h"
#include "support/player.h"

namespace {

/// Whoever waits for the client's answers.
class Owner : public Component {};

// Goes to the database service directly, past the client, so a test sees what was really stored.
// The reply is read only once Ready, and a refused read fails the test under its path.
Value ReadTree(Player& player, const std::string& path) {
    const Reply<DatabaseValue> reply = Services::Current().database->GetValue(path);
    player.WaitUntil(path, [&] { return reply.Ready(); });
    EXPECT_TRUE(reply.Get().ok) << path;
    return Value::Parse(reply.Get().json);
}

// The callback writes to a local by reference, so the wait must end before this returns.
FirebaseRealTimeDB& SignedIn(Player& player, Owner& owner) {
    FirebaseRealTimeDB& client = Scene::Create("ContestClient").Add<FirebaseRealTimeDB>();
    bool signedIn = false;
    client.InitializeDataBaseAndAuth({&owner, [&] { signedIn = true; }});
    player.WaitUntil("the sign-in", [&] { return signedIn; });
    return client;
}

TEST(ContestClient, ASignInWritesTheWholeEntryAndAnswersReachOnlyOwnersStillThere) {
    Player player = Player::InScene([](Object& root) { root.Add<ServiceRunner>(); });
    Owner& owner = Scene::Create("Owner").Add<Owner>();
    FirebaseRealTimeDB& client = Scene::Create("ContestClient").Add<FirebaseRealTimeDB>();
    ASSERT_FALSE(client.userId.empty());
    // Made while signed out: dropped, and made good by the sign-in.
    client.InsertOrUpdateProfile(client.userId, "Dropped Name");
    client.SetProfileSource(
        &owner, [] { return std::optional(UserData{.name = "Mesa Motel", .score = 120, .profileIndex = 4}); });
    int signIns = 0;
    int replaced = 0;
    // The first sign-in is still pending when the second call comes, so one sign-in must end with
    // signIns at 1 and replaced at 0.
    client.InitializeDataBaseAndAuth({&owner, [&] { ++replaced; }});
    client.InitializeDataBaseAndAuth({&owner, [&] { ++signIns; }});
    player.WaitUntil("the sign-in", [&] { return signIns == 1; });
    EXPECT_TRUE(client.IsAuthorized);
    EXPECT_EQ(replaced, 0) << "a second call while signing in replaces the callback";
    const std::string entry = "users/" + client.userId;
    // The text is compared whole: the profile comes from the source set above, not from the
    // dropped write, and there is no OS yet.
    EXPECT_EQ(ReadTree(player, entry).Json(), R"({"name":"Mesa Motel","profileIndex":4,"score":120})");

    // Signed in already: the callback comes at once.
    client.InitializeDataBaseAndAuth({&owner, [&] { ++signIns; }});
    EXPECT_EQ(signIns, 2);

    Owner& leaving = Scene::Create("Leaving").Add<Owner>();
    // The delay keeps the three writes in flight while one owner is destroyed. Each callback adds
    // its own amount, so the sum tells who was answered: 101 would include the destroyed owner, 11
    // the refused platform.
    Services::Current().conditions.latency = 0.5f;
    int heard = 0;
    client.InsertOrUpdateOS(client.userId, "A", {&leaving, [&] { heard += 100; }});
    client.InsertOrUpdateOS(client.userId, "A", {&owner, [&] { ++heard; }});
    client.InsertOrUpdateOS(client.userId, "NotAPlatform", {&owner, [&] { heard += 10; }});
    leaving.GetObject().Destroy();
    player.Wait(1);
    Services::Current().conditions.latency = 0;
    EXPECT_EQ(heard, 1) << "only a write that succeeded, for an owner still there";
    EXPECT_EQ(ReadTree(player, entry + "/OS").AsString(), "A");

    client.InsertOrUpdateScore(client.userId, 150);
    client.DeleteUser(client.userId);
    player.Wait(1);
    EXPECT_EQ(ReadTree(player, entry + "/score").AsInt(), 150) << "no client removes an entry";
    // Zero stands for no answer yet, so the wait can end on -1.
    int count = 0;
    client.GetUserCount({&owner, [&](int users) { count = users; }});
    player.WaitUntil("the count", [&] { return count != 0; });
    EXPECT_EQ(count, -1) << "no client reads every entry";
}

TEST(ContestClient, TheLeaderboardComesBestFirstAtMostOnceEveryTwoMinutes) {
    Player player = Player::InScene([](Object& root) { root.Add<ServiceRunner>(); });
    Owner& owner = Scene::Create("Owner").Add<Owner>();
    // The result says what became of the call: -1 signed out, 0 a read begun, 1 cooling down, 2 a
    // read already under way.
    EXPECT_EQ(Scene::Create("SignedOut").Add<FirebaseRealTimeDB>().RetrieveTopUsers(), -1);
    FirebaseRealTimeDB& client = SignedIn(player, owner);
    client.InsertOrUpdateScore(client.userId, 500);
    std::vector<std::vector<TopUsersData>> delivered;
    int fresh = 0;
    client.leaderboardDelivered.Connect(&owner,
                                        [&](const std::vector<TopUsersData>& rows) { delivered.push_back(rows); });
    client.freshLeaderboardDelivered.Connect(&owner, [&] { ++fresh; });

    EXPECT_EQ(client.RetrieveTopUsers(), 0);
    EXPECT_EQ(client.RetrieveTopUsers(), 2) << "a read is under way";
    player.WaitUntil(
        "the leaderboard", [&] { return !delivered.empty(); }, 11);
    player.Wait(1);
    ASSERT_EQ(delivered.size(), 1u) << "one read, one delivery";
    EXPECT_EQ(fresh, 1);
    // A copy, because delivered grows below and may move its elements.
    const std::vector<TopUsersData> rows = delivered[0];
    ASSERT_EQ(rows.size(), 30u) << "the host's rivals fill the rows";
    EXPECT_EQ(rows[0].id, client.userId);
    EXPECT_EQ(rows[0].score, 500);
    EXPECT_TRUE(std::ranges::is_sorted(rows, std::greater(), &TopUsersData::score));
    EXPECT_EQ(client.RetrieveTopUsers(), 1) << "cooling down";

    // A failed read keeps the rows, hands them over after 10 s, and cools down all the same.
    player.Wait(120);
    Services::Current().conditions.failing.insert(ServiceCall::Database);
    EXPECT_EQ(client.RetrieveTopUsers(), 0);
    // Nine seconds must bring nothing and ten and a half the old rows, which puts the hand-over
    // between the two.
    player.Wait(9);
    EXPECT_EQ(delivered.size(), 1u);
    player.Wait(1.5f);
    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_EQ(delivered[1], rows);
    EXPECT_EQ(fresh, 1) << "nothing new to judge the tournament on";
    EXPECT_EQ(client.RetrieveTopUsers(), 1);
}

TEST(ContestClient, TheServersDateIsCheckedAgainstTheEndDate) {
    std::vector<std::string> lines;
    const Log::Listener listener([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
    Player player = Player::InScene([](Object& root) { root.Add<ServiceRunner>(); });
    Owner& owner = Scene::Create("Owner").Add<Owner>();
    FirebaseRealTimeDB& client = SignedIn(player, owner);
    const auto check = [&](const std::string& date) {
        // Cleared first, so that a line from an earlier check or from the sign-in cannot pass for
        // this answer.
        lines.clear();
        client.GetFirebaseServerUTC(date);
        player.Wait(1);
        return lines.empty() ? "" : lines.back();
    };
    const int64_t now = int64_t(Time::Utc() * 1000);
    // Taking off the remainder of a day's 86,400,000 ms leaves midnight UTC of today: at 10:00
    // that is 36,000,000 ms less. The end day itself already counts as ended.
    EXPECT_EQ(check(FormatContestDate(now - now % 86'400'000)), "Tournament is ended");
    EXPECT_EQ(check("2031-03-19T00:00:00Z"), "_Today is not 19 March 2031 ____");
    EXPECT_EQ(check("nan"), "Invalid date format: nan");
}

TEST(ContestClient, RowsTakeWhatTheyLackFromDefaults) {
    const std::vector<TopUsersData> rows = ParseTopUsers(Value::Parse(R"({
        "a": {"name": "Ann", "score": 12, "profileIndex": 3, "OS": "A"},
        "b": {},
        "c": {"score": "40", "name": 7},
        "d": {"score": 99999999999},
        "e": 5})"));
    // Entry e is no object and yields no row. The text 40 is read as a number, the number 7 as a
    // name, and 99999999999 is held at the largest int.
    const std::vector<TopUsersData> expected = {{"a", "Ann", 12, 3, "A"},
                                                {"b", "Unknown", 0, 0, "UnknownOS"},
                                                {"c", "7", 40, 0, "UnknownOS"},
                                                {"d", "Unknown", 2147483647, 0, "UnknownOS"}};
    EXPECT_EQ(rows, expected);
    EXPECT_TRUE(ParseTopUsers(Value::Parse("[1, 2]")).empty());
    EXPECT_EQ(ParseContestDate("2027-01-13T10:00:00Z"), 1799834400'000);
    EXPECT_EQ(FormatContestDate(1799834400'000), "2027-01-13T10:00:00Z");
    // The second lacks its Z and the third names a day that February does not have; both are
    // refused rather than adjusted.
    for (const char* broken : {"nan", "2027-01-13T10:00:00", "2027-02-30T10:00:00Z", ""}) {
        EXPECT_FALSE(ParseContestDate(broken)) << broken;
    }
}

} // namespace
