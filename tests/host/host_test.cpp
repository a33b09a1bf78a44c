/*
 * Drives the host as a client would: requests are written with Set under newUsers or removeUsers,
 * answered at once with an Outcome, and carried out by the next Work, after which Get shows the
 * result. Time moves just when a test changes the fixture's now, so week closes and rival play are
 * reached by adding to it and calling Work. Changed settings are followed by Reopen, which builds
 * a new host on the same database. The tree and the JSON reader beneath the host are tested
 * directly.
 */
#include <chrono>

#include "host/host_parts.h"
#include "host_fixture.h"

namespace {

using host::Outcome;

INSTANTIATE_TEST_SUITE_P(Storages, HostTest, testing::ValuesIn(TestStorages()));

TEST_P(HostTest, TheTreeReadsAndWritesAcrossDocuments) {
    // A storage of its own, opened beside the host's on the same database. Writing in one
    // transaction and reading in another shows what was stored, not what the first tree still
    // held.
    const auto storage = host::OpenStorage(databaseAddress);
    storage->Transact([](host::Transaction& transaction) {
        host::Tree tree(transaction, host::TreeLayout());
        tree.Set(*host::ParsePath("leagues/Earning/groups"),
                 Json{{"1", {{"groupRank", 0}, {"members", {{"a", {{"points", 5}}}}}}}, {"2", {{"groupRank", 1}}}});
        // Update merges into the entry: points stays 5 and name joins it.
        tree.Update(*host::ParsePath("leagues/Earning/groups/1/members/a"), Json{{"name", "Ann"}});
        // Setting null deletes. groupRank was all that group 2 held, so the whole group goes and
        // Keys below finds just "1".
        tree.Set(*host::ParsePath("leagues/Earning/groups/2/groupRank"), nullptr);
        tree.Set(*host::ParsePath("hostState/x"), Json{{"empty", Json::object()}});
    });
    storage->Transact([](host::Transaction& transaction) {
        host::Tree tree(transaction, host::TreeLayout());
        EXPECT_EQ(tree.Get(*host::ParsePath("leagues/Earning/groups/1/members/a")),
                  (Json{{"points", 5}, {"name", "Ann"}}));
        // A document left empty is gone, as is a path that only ever held empty objects.
        EXPECT_EQ(tree.Keys(*host::ParsePath("leagues/Earning/groups")), std::vector<std::string>{"1"});
        EXPECT_TRUE(tree.Get(*host::ParsePath("hostState/x")).is_null());
        // Reading from far above the groups must still give the nested tree. A rank of 0 is a
        // value and is kept, unlike an empty object.
        EXPECT_EQ(tree.Get(*host::ParsePath("leagues"))["Earning"]["groups"]["1"]["groupRank"], 0);
    });
    for (const char* invalid : {"a/b.c", "a/$b", "a/[0]", "a/#", "a/b\x01"}) {
        EXPECT_FALSE(host::ParsePath(invalid)) << invalid;
    }
}

TEST(HostJson, TextIsReadInTheOrderWrittenAndInTimeLinearInItsSize) {
    // A key written twice keeps its first place and its last value, among few keys and among many.
    std::string many = "{";
    // Gives {"k0":0,...,"k29":29,"k5":"again"}. The expected text is cut from this: all up to the
    // first k5, then "k5":"again", then k6 to k29, without the repeat at the end.
    for (int i = 0; i < 30; ++i) {
        many += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    }
    many += "\"k5\":\"again\"}";
    const struct {
        std::string text;
        std::string read;
    } cases[] = {
        {R"({"b":1,"a":{"y":[1,{"z":null}],"x":2.5},"b":[true]})", R"({"b":[true],"a":{"y":[1,{"z":null}],"x":2.5}})"},
        {R"([{}, [], "t", -3, 18446744073709551615])", R"([{},[],"t",-3,18446744073709551615])"},
        {many, many.substr(0, many.find("\"k5\"")) + R"("k5":"again")" +
                   many.substr(many.find(",\"k6\""), many.rfind(",\"k5\"") - many.find(",\"k6\"")) + "}"},
    };
    // Comparing the dumped text makes key order count, and shows that 18446744073709551615, the
    // largest unsigned 64-bit number, is not rounded to a floating-point one.
    for (const auto& [text, read] : cases) {
        const std::optional<Json> value = host::ReadJson(text);
        ASSERT_TRUE(value) << text;
        EXPECT_EQ(value->dump(), read);
    }
    // Broken text gives an empty optional. That includes text after a complete value, and 1e999,
    // which is well formed but too large for a double.
    for (const char* invalid : {"", "{", "[1,]", R"({"a":1} x)", R"({"a" 1})", "1e999"}) {
        EXPECT_FALSE(host::ReadJson(invalid)) << invalid;
    }

    // A client's body of a megabyte, all keys of one object, read and pruned: the library's own reader takes half a
    // minute for it.
    std::string body = "{";
    // Half the entries are {"a":0}. All 100,000 must survive Pruned, so zero does not count as
    // empty. The last key, 99999, is odd, hence the {"a":1} expected at the back.
    for (int i = 0; i < 100'000; ++i) {
        body += (i ? ",\"" : "\"") + std::to_string(i) + "\":{\"a\":" + std::to_string(i % 2) + "}";
    }
    body += "}";
    const auto start = std::chrono::steady_clock::now();
    const std::optional<Json> value = host::ReadJson(body);
    ASSERT_TRUE(value);
    const Json pruned = host::Pruned(*value);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 2 * kSlowdown);
    EXPECT_EQ(value->size(), 100'000u);
    EXPECT_EQ(value->back(), (Json{{"a", 1}}));
    EXPECT_EQ(pruned.size(), 100'000u);
}

TEST_P(HostTest, AJoinPlacesThePlayerAtTheTierAskedOnceAndForAll) {
    const std::string uid = Join("p1", 1, 40);
    const std::string group = GroupOf("p1");
    ASSERT_FALSE(group.empty());
    const Json document = Group(group);
    EXPECT_EQ(document["groupRank"], 1);
    EXPECT_EQ(document["revisionCount"], Host().Week());
    EXPECT_EQ(document["members"]["p1"]["points"], 40);
    // The request said updatedAt 0; the host puts its own clock's time there.
    EXPECT_EQ(document["members"]["p1"]["updatedAt"], now);

    // Asked again at another tier, the player moves; asked at the same tier, the player stays where it is.
    const Json again = {{"leagueId", "Earning"},
                        {"playerId", "p1"},
                        {"groupRank", 2},
                        {"userData", {{"name", "p1"}, {"points", 7}, {"avatar", 2}, {"updatedAt", 0}}}};
    ASSERT_EQ(Host().Set(uid, "newUsers/again", again.dump()), Outcome::Ok);
    Host().Work();
    const std::string moved = GroupOf("p1");
    EXPECT_NE(moved, group);
    EXPECT_FALSE(Group(group)["members"].contains("p1"));
    EXPECT_EQ(Group(moved)["groupRank"], 2);
    // The same content goes under a new key, since a key that has been used is denied.
    ASSERT_EQ(Host().Set(uid, "newUsers/same", again.dump()), Outcome::Ok);
    Host().Work();
    EXPECT_EQ(GroupOf("p1"), moved);
    EXPECT_EQ(Group(moved)["members"].size(), 1u);
}

TEST_P(HostTest, RequestsThatBreakTheRulesAreRefusedOrDropped) {
    const std::string uid = Host().SignInAnonymously().uid;
    // Builds a valid join with the given changes merged in. A merge patch goes into nested
    // objects, so {"userData": {"points": -5}} leaves name and avatar as they were, and null
    // removes a key, which is how the case without user data is made. An empty object changes
    // nothing.
    const auto request = [](Json changes) {
        Json join = {{"leagueId", "Earning"},
                     {"playerId", "p1"},
                     {"groupRank", 0},
                     {"userData", {{"name", "Ann"}, {"points", 0}, {"avatar", 0}, {"updatedAt", 0}}}};
        join.merge_patch(changes);
        return join.dump();
    };
    const struct {
        const char* what;
        std::string json;
    } invalid[] = {
        {"a tier beyond the tiers", request({{"groupRank", 3}})},
        {"a negative tier", request({{"groupRank", -1}})},
        {"an unknown league", request({{"leagueId", "Chess"}})},
        {"a name of 21 letters", request({{"userData", {{"name", "abcdefghijklmnopqrstu"}}}})},
        {"negative points", request({{"userData", {{"points", -5}}}})},
        {"a rival's id", request({{"playerId", "~r1_1"}})},
        {"no user data", request({{"userData", nullptr}})},
        {"no JSON", "{"},
    };
    // Bad content is answered Invalid. Denied, further down, is for requests whose content may be
    // fine but which this identity may not make.
    for (const auto& [what, json] : invalid) {
        EXPECT_EQ(Host().Set(uid, "newUsers/x", json), Outcome::Invalid) << what;
    }
    // A twenty-letter name counts letters, not bytes.
    EXPECT_EQ(Host().Set(uid, "newUsers/y", request({{"userData", {{"name", "ÁÉÍÓÚáéíóúÁÉÍÓÚáéíóú"}}}})), Outcome::Ok);
    // The twenty accented letters accepted just before take 40 bytes in UTF-8. That request used
    // up the key y, so even a valid join is now denied there.
    EXPECT_EQ(Host().Set(uid, "newUsers/y", request(Json::object())), Outcome::Denied) << "a request key is used once";
    EXPECT_EQ(Host().Set("", "newUsers/z", request(Json::object())), Outcome::Denied) << "not signed in";
    EXPECT_EQ(Host().Set(uid, "leagues/Earning/playerGroupMap/p1", "5"), Outcome::Denied);
    EXPECT_EQ(Host().Remove(uid, "newUsers/y"), Outcome::Denied);
    EXPECT_EQ(Host().Get(uid, "newUsers").outcome, Outcome::Denied);
    EXPECT_EQ(Host().Get(uid, "sessions").outcome, Outcome::Denied);
    // Carries out the join waiting under newUsers/y, so that the map holds p1's group for the path
    // built below.
    Host().Work();

    // The player id is now this identity's: another may neither join with it nor write its entry.
    const std::string other = Host().SignInAnonymously().uid;
    EXPECT_EQ(Host().Set(other, "newUsers/w", request(Json::object())), Outcome::Denied);
    const std::string member =
        "leagues/Earning/groups/" + Read(uid, "leagues/Earning/playerGroupMap/p1").dump() + "/members/p1";
    EXPECT_EQ(Host().Update(other, member, R"({"points": 900})"), Outcome::Denied);
    EXPECT_EQ(Host().Update(uid, member, R"({"points": 900, "updatedAt": 5})"), Outcome::Ok);
    // Owning the entry is not enough: a member's entry takes no groupRank, and points must be a
    // number. Neither refused update may disturb the 900 read back at the end.
    EXPECT_EQ(Host().Update(uid, member, R"({"groupRank": 2})"), Outcome::Invalid);
    EXPECT_EQ(Host().Update(uid, member, R"({"points": "lots"})"), Outcome::Invalid);
    EXPECT_EQ(Host().Update(uid, "leagues/Earning/groups/999/members/p1", R"({"points": 1})"), Outcome::Denied)
        << "not a member of that group";
    EXPECT_EQ(Read(uid, member)["points"], 900);
}

TEST_P(HostTest, ARemovalTakesThePlayerOutAndAnswersByDeletingTheRequest) {
    const std::string uid = Join("p1", 0);
    const std::string group = GroupOf("p1");
    ASSERT_EQ(Host().Set(uid, "removeUsers/r1", R"({"playerId": "p1", "leagueId": "Earning"})"), Outcome::Ok);
    // The request stays readable until Work has carried it out, so a client can wait for it to
    // vanish.
    EXPECT_TRUE(Host().Get(uid, "removeUsers/r1").exists);
    Host().Work();
    EXPECT_FALSE(Host().Get(uid, "removeUsers/r1").exists);
    EXPECT_TRUE(Read(uid, "leagues/Earning/playerGroupMap/p1").is_null());
    // p1 was the last member, and an empty object is not stored, so the key itself is gone.
    EXPECT_FALSE(Group(group).contains("members"));
}

TEST_P(HostTest, TheWeekClosesWithPromotionsDemotionsAndLegends) {
    settings.groupSize = 8;
    settings.promoted = 2;
    settings.demoted = 2;
    settings.topListed = 5;
    Reopen();
    // Tier 1: six players; tier 2, the top: seven.
    for (int i = 0; i < 6; ++i) {
        Join("m" + std::to_string(i), 1);
        // Earn writes a total, it does not add. m0 to m5 end with 0 to 50, so m5 and m4 go up, m0
        // and m1 go down, and m2 and m3 stay.
        Earn("m" + std::to_string(i), i * 10);
    }
    for (int i = 0; i < 7; ++i) {
        Join("t" + std::to_string(i), 2);
        // Here the lower number is the better player: t0 has 100 and t6 has 94, so t5 and t6 are
        // the two to go down.
        Earn("t" + std::to_string(i), 100 - i);
    }
    // The group ids are kept from before the close, as GroupOf afterwards gives the new groups of
    // those who moved.
    const std::string middle = GroupOf("m0");
    const std::string top = GroupOf("t0");
    const int64_t week = Host().Week();

    now = kMondayCloseMs - 1000;
    Host().Work();
    EXPECT_EQ(Group(middle)["revisionCount"], week) << "not before its time";
    now = kMondayCloseMs + 500;
    Host().Work();

    const Json closed = Group(middle);
    EXPECT_EQ(closed["revisionCount"], week + 1);
    // The expected entries are taken from the answer itself, so this checks which members are
    // listed and in what order. The list keeps the points of the closed week, while those in
    // members start again at 0.
    EXPECT_EQ(closed["topMembers"], (Json{{"m5", closed["topMembers"]["m5"]}, {"m4", closed["topMembers"]["m4"]}}));
    EXPECT_EQ(closed["topMembers"]["m5"]["points"], 50);
    EXPECT_EQ(closed["members"].size(), 2u) << "two went up and two down";
    const Json stayed = closed["members"];
    for (const auto& [id, entry] : stayed.items()) {
        EXPECT_EQ(entry["points"], 0) << id;
    }
    EXPECT_EQ(Group(GroupOf("m5"))["groupRank"], 2);
    EXPECT_EQ(Group(GroupOf("m5"))["members"]["m5"]["points"], 0);
    EXPECT_EQ(Group(GroupOf("m0"))["groupRank"], 0);
    EXPECT_FALSE(Group(GroupOf("m0")).contains("topMembers") && Group(GroupOf("m0"))["topMembers"].contains("m0"));
    EXPECT_EQ(GroupOf("m2"), middle);

    // The top tier's five best stay and are listed, with legend points by place; its last two go down.
    const Json best = Group(top);
    EXPECT_EQ(best["topMembers"].size(), 5u);
    EXPECT_TRUE(best["members"].contains("t0"));
    EXPECT_EQ(Group(GroupOf("t6"))["groupRank"], 1);
    const Json legends = Read(uids["t0"], "leagues/Earning/Legends/Top");
    const int expected[] = {5, 4, 3, 2, 2};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(legends["t" + std::to_string(i)]["points"], expected[i]) << i;
    }
    EXPECT_FALSE(legends.contains("t5"));

    // A host that was away for two weeks closes both, adding up the legend points of those who scored.
    Earn("t0", 10);
    // Lands half a second after the second of the two closes missed.
    now += 2 * host::kWeekSeconds * 1000;
    Reopen();
    Host().Work();
    EXPECT_EQ(Group(top)["revisionCount"], week + 3);
    // t0 had 5 legend points. The first missed week adds 5 for first place with 10 points; the
    // second adds none, since its points were reset and it scored nothing. So 10, not 15.
    EXPECT_EQ(Read(uids["t0"], "leagues/Earning/Legends/Top/t0/points"), 10);
}

TEST_P(HostTest, TheHostHasWorkOnlyOnceAskedOrWhenSomethingFallsDue) {
    EXPECT_TRUE(Host().HasWorkDue()) << "what was asked before it started";
    Host().Work();
    EXPECT_FALSE(Host().HasWorkDue());
    const std::string uid = Join("p1", 0);
    EXPECT_FALSE(Host().HasWorkDue()) << "the join was worked through";
    ASSERT_EQ(Host().Set(uid, "removeUsers/r1", R"({"playerId": "p1", "leagueId": "Earning"})"), Outcome::Ok);
    EXPECT_TRUE(Host().HasWorkDue());
    Host().Work();
    EXPECT_TRUE(Read(uid, "leagues/Earning/playerGroupMap/p1").is_null()) << "removed";

    // The close is due at its exact millisecond, not one before.
    now = kMondayCloseMs - 1;
    EXPECT_FALSE(Host().HasWorkDue());
    now = kMondayCloseMs;
    EXPECT_TRUE(Host().HasWorkDue()) << "the week closes";
    Host().Work();
    EXPECT_FALSE(Host().HasWorkDue());

    settings.rivals = 10;
    Reopen();
    // The first Work clears what a newly opened host has due. From then on the rivals' next turn
    // comes after exactly 30,000 ms.
    Host().Work();
    now += 29'999;
    EXPECT_FALSE(Host().HasWorkDue());
    now += 1;
    EXPECT_TRUE(Host().HasWorkDue()) << "the rivals play";
}

TEST_P(HostTest, OfflineRivalsFillEachGroupAndEarnOverTheWeek) {
    settings.rivals = 10;
    settings.groupSize = 10;
    Reopen();
    Join("p1", 0);
    const std::string group = GroupOf("p1");
    // p1 and nine rivals: the group is filled to its size and not beyond.
    EXPECT_EQ(Group(group)["members"].size(), 10u);
    // Three days on is Saturday, before Monday's close, so the points have not been reset.
    now += 3 * 24 * 3600 * 1000LL;
    Host().Work();
    int64_t total = 0;
    // Kept in a variable because items() only refers to its object; looping straight over Group's
    // temporary result could leave it dangling.
    const Json members = Group(group)["members"];
    for (const auto& [id, entry] : members.items()) {
        total += entry["points"].get<int64_t>();
        EXPECT_LE(entry["points"].get<int64_t>(), settings.rivalWeeklyPoints[0]) << id;
    }
    // p1 joined with 0 points and earned none, so the total comes from the rivals. Each is held to
    // the weekly limit at index 0, the tier p1 joined.
    EXPECT_GT(total, 0);
}

} // namespace
