// What the game reads from outside, when it is damaged, huge or in the way.

#include "platform/files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <limits>
#include <thread>

#include "engine/data/value.h"
#include "game/base/employee_types.h"
#include "game/base/names.h"
#include "game/contest/contest_records.h"
#include "game/core/all_game_data.h"
#include "game/core/game_data.h"
#include "game/core/play_services_manager.h"
#include "game/core/player_data.h"
#include "game/core/serialization_manager.h"
#include "game/core/translation_table.h"
#include "game/cruise/voyage_manager.h"
#include "game/fuel_wash/gas_station_data.h"
#include "game/leagues/league_records.h"
#include "game/progression/objective_types.h"
#include "game/progression/special_event_manager.h"
#include "game/retail/store_records.h"
#include "game/staff/theif_manager.h"
#include "platform/binary_records.h"
#include "platform/preferences.h"
#include "platform/services.h"
#include "support/loopback_server.h"
#include "support/run_managers.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// Under the address checks everything runs a few times slower.
#ifdef __SANITIZE_ADDRESS__
constexpr double kSlowdown = 4;
#else
// Multiplies the time limits of the tests below.
constexpr double kSlowdown = 1;
#endif

// A count of 3 gives {"m0":0,"m1":1,"m2":2}. The names are distinct, so the number of members read
// back must equal the count.
std::string RecordOfMembers(int count) {
    std::string json = "{";
    for (int i = 0; i < count; ++i) {
        json += (i ? ",\"m" : "\"m") + std::to_string(i) + "\":" + std::to_string(i);
    }
    return json + "}";
}

} // namespace

TEST(Json, ARecordOfManyMembersIsReadMergedAndSearchedInLinearTime) {
    // The time covers reading, writing and the 200,000 calls of Set. If Set went through the
    // members one by one, that would take some 20 billion comparisons and break the limit below by
    // far.
    const auto start = std::chrono::steady_clock::now();
    const Value record = Value::Parse(RecordOfMembers(200'000));
    const std::string again = record.Json();
    // Laid over a record that has some of its members already, as the configuration is.
    Value merged = Value::Parse(R"({"m7": "old", "kept": true})");
    for (const Value::Member& member : record.Members()) {
        merged.Set(member.name, member.value);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(record.Members().size(), 200'000u);
    EXPECT_EQ(record.Members().back().value.AsInt(), 199'999);
    EXPECT_EQ(Value::Parse(again), record);
    // 200,000 members and "kept"; "m7" is in both records and counts once. It keeps the first
    // place it had and takes the new value.
    ASSERT_EQ(merged.Members().size(), 200'001u);
    EXPECT_EQ(merged.Members()[0].name, "m7");
    EXPECT_EQ(merged.Find("m7")->AsInt(), 7);
    EXPECT_EQ(merged.Find("m199999")->AsInt(), 199'999);
    EXPECT_TRUE(merged.Find("kept")->AsBool());
    EXPECT_EQ(merged.Find("m200000"), nullptr);
    EXPECT_LT(seconds, 2.0 * kSlowdown);
}

TEST(Files, PreferencesOfManyMembersLoadInLinearTime) {
    const TempFolder folder;
    const fs::path file = fs::path(folder.Path()) / "preferences.json";
    Files().Write(file, RecordOfMembers(200'000));
    const auto start = std::chrono::steady_clock::now();
    // The second argument is the folder that a damaged file is moved to. The record here is sound,
    // so nothing should go there.
    Preferences settings(file, fs::path(folder.Path()) / "Damaged");
    settings.SetInt("Language", 2);
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 2.0 * kSlowdown);
    EXPECT_FALSE(settings.WasDamaged());
    EXPECT_EQ(settings.GetInt("m123456"), 123'456);
    EXPECT_EQ(settings.GetInt("Language"), 2);
}

TEST(Saving, EveryMalformedTextCostsOnlyTheRecordThatHoldsIt) {
    // A record is itself JSON text, stored as a string within the store's JSON. The damage below
    // goes into the text of the middle record, and the neighbours on both sides must come through
    // unchanged.
    AllGameData whole;
    whole.Set("Desert", "Before", R"({"cash": 1})");
    whole.Set("Desert", "Damaged", R"({"name": "Motel", "level": 22})");
    whole.Set("Desert", "After", R"({"name": "Pair \ud83d\ude00"})");
    const std::string text = whole.Json();
    // Stray and overlong bytes, a cut sequence, a surrogate, a character past the last, and an escape of half a pair.
    for (const std::string_view malformed : {"\xff", "\xc0\xaf", "\xc3(", "\xed\xa0\x80", "\xf4\x90\x80\x80",
                                             "\xe0\x80\x80", "\\ud800", "\\udfff", "\\ud800\\u0041"}) {
        std::string damaged = text;
        damaged.insert(damaged.find("Motel"), malformed);
        bool mended = false;
        const AllGameData store = AllGameData::ParseTolerant(damaged, mended);
        EXPECT_TRUE(mended) << malformed;
        EXPECT_EQ(*store.Find("Desert", "Before"), R"({"cash": 1})") << malformed;
        EXPECT_EQ(*store.Find("Desert", "After"), *whole.Find("Desert", "After")) << malformed;
        // The record is still found, but its text does not parse. The damage stays visible to
        // whoever reads it, instead of passing as a sound record.
        EXPECT_THROW(Value::Parse(*store.Find("Desert", "Damaged")), DataError) << malformed;
    }
    // Starts as true, so the check below proves that reading a sound text sets it to false.
    bool mended = true;
    EXPECT_EQ(AllGameData::ParseTolerant(text, mended).Json(), text);
    EXPECT_FALSE(mended);
}

TEST(Saving, ARawControlByteCostsAtMostTheRecordThatHoldsIt) {
    AllGameData whole;
    whole.Set("Desert", "Before", R"({"cash": 1})");
    whole.Set("Desert", "Named", R"({"name": "Motel", "level": 22})");
    whole.Set("Desert", "After", R"({"name": "Pair \ud83d\ude00"})");
    const std::string text = whole.Json();
    for (const char byte : {'\0', '\1', '\n', '\x1f'}) {
        // Made by length and character, since a zero byte would end a string given as a C literal.
        const std::string control(1, byte);
        // Within a name it comes back as itself, and the record is whole.
        std::string inName = text;
        // Three characters into the name, so it reads "Mot", the control byte, "el".
        inName.insert(inName.find("Motel") + 3, control);
        bool mended = false;
        AllGameData store = AllGameData::ParseTolerant(inName, mended);
        EXPECT_TRUE(mended) << int(byte);
        EXPECT_EQ(Value::Parse(*store.Find("Desert", "Named")).Find("name")->AsString(), "Mot" + control + "el");
        EXPECT_EQ(Value::Parse(*store.Find("Desert", "Named")).Find("level")->AsInt(), 22) << int(byte);
        EXPECT_EQ(*store.Find("Desert", "Before"), R"({"cash": 1})") << int(byte);
        EXPECT_EQ(*store.Find("Desert", "After"), *whole.Find("Desert", "After")) << int(byte);
        // Written again, it is escaped as it always is, and reads back at once.
        EXPECT_EQ(AllGameData::Parse(store.Json()).Json(), store.Json());

        // Between a record's members it costs that record alone; between the records, nothing.
        std::string inRecord = text;
        // The quotes within a record are escaped in the store's text, so the quote that was found
        // has a backslash before it. Going back by 2 puts the byte ahead of the space before that
        // backslash and leaves the escape in one piece.
        inRecord.insert(inRecord.find("\"level") - 2, control);
        store = AllGameData::ParseTolerant(inRecord, mended);
        EXPECT_TRUE(mended) << int(byte);
        EXPECT_THROW(Value::Parse(*store.Find("Desert", "Named")), DataError) << int(byte);
        EXPECT_EQ(*store.Find("Desert", "Before"), R"({"cash": 1})") << int(byte);
        EXPECT_EQ(*store.Find("Desert", "After"), *whole.Find("Desert", "After")) << int(byte);

        std::string betweenRecords = text;
        betweenRecords.insert(betweenRecords.find("\"Named"), control);
        EXPECT_EQ(AllGameData::ParseTolerant(betweenRecords, mended).Json(), text) << int(byte);
        // A newline between two records is ordinary white space in JSON, so there is nothing to
        // mend. The other three bytes are not allowed there and have to be dropped.
        EXPECT_EQ(mended, byte != '\n') << int(byte);
    }
}

TEST(Json, ARepeatedNameKeepsItsPlaceAndTakesTheLastValue) {
    const Value record = Value::Parse(R"({"a": 1, "b": 2, "a": {"c": [3]}})");
    ASSERT_EQ(record.Members().size(), 2u);
    EXPECT_EQ(record.Members()[0].name, "a");
    EXPECT_EQ(record.Json(), R"({"a":{"c":[3]},"b":2})");
    // The brackets match, so it is the depth of 100 lists that is refused. A reader that calls
    // itself for each level could otherwise run out of stack.
    EXPECT_THROW(Value::Parse(std::string(100, '[') + std::string(100, ']')), DataError);
    EXPECT_THROW(Value::Parse(R"({"a": 1)"), DataError);
    // This is 2 to the 64th less 1, past the largest signed 64-bit integer, so it is held as a
    // real number instead of wrapping round to a negative one.
    EXPECT_EQ(Value::Parse("18446744073709551615").GetKind(), Value::Kind::Real);
}

TEST(Files, AFileLargerThanItsBoundIsRefusedUnread) {
    const TempFolder folder;
    const fs::path file = fs::path(folder.Path()) / "big";
    Files().Write(file, std::string(5000, 'x'));
    // The bound is inclusive: 5000 bytes are refused at 4999 and read at 5000.
    EXPECT_THROW(Files().Read(file, 4999), std::system_error);
    EXPECT_EQ(Files().Read(file, 5000).size(), 5000u);
}

TEST(Files, DamagedPreferencesAreSetAsideOrElseNeverWrittenOver) {
    const TempFolder folder;
    const fs::path file = fs::path(folder.Path()) / "preferences.json";
    const fs::path damaged = fs::path(folder.Path()) / "Damaged";
    // The closing brace is missing, as after a write that was cut short.
    Files().Write(file, "{\"volume\": 0.5");
    {
        Preferences settings(file, damaged);
        EXPECT_TRUE(settings.WasDamaged());
        EXPECT_TRUE(settings.WasSetAside());
        // The damaged file has been moved away by now, so this setting may be written under the
        // old name.
        settings.SetInt("volume", 1);
    }
    EXPECT_EQ(Files().Read(damaged / "preferences.json"), "{\"volume\": 0.5");
    EXPECT_EQ(Preferences(file, damaged).GetInt("volume"), 1);

    // With the Damaged folder's name taken by a file, the damaged settings stay where they are, untouched.
    fs::remove_all(damaged);
    Files().Write(damaged, "in the way");
    Files().Write(file, "[1, 2");
    {
        Preferences settings(file, damaged);
        EXPECT_TRUE(settings.WasDamaged());
        EXPECT_FALSE(settings.WasSetAside());
        // The damaged file could not be moved, so this change must not reach the disk. Writing it
        // would destroy the one copy of the old settings.
        settings.SetInt("volume", 1);
    }
    EXPECT_EQ(Files().Read(file), "[1, 2");
}

TEST(Saving, AFailedWriteLeavesNoPartFileAndIsReportedAtLeaving) {
    Player player = PlayRunManagers();
    const fs::path file = SerializationManager::GetFullPath("AllGameData");
    ASSERT_TRUE(PlayServicesManager::instance->SaveLocalNow());
    EXPECT_FALSE(PlayServicesManager::instance->lastLocalSaveFailed);
    // The second save has an earlier one to keep, so the backup is looked for after it.
    ASSERT_TRUE(PlayServicesManager::instance->SaveLocalNow());
    EXPECT_TRUE(fs::exists(WithSuffix(file, ".bak")));

    // The disk fills up once the temporary file is begun; removing it frees the space again.
    Services::Current().saveFiles.beforeChange = [temporary = WithSuffix(file, ".tmp"), full = true]() mutable {
        // Throws once, at the first change that finds the temporary file there. The exchange then
        // lets later changes through, among them the removal of that file, which would otherwise
        // fail as well.
        if (fs::exists(temporary) && std::exchange(full, false)) {
            throw std::runtime_error("the disk is full");
        }
    };
    EXPECT_FALSE(PlayServicesManager::instance->SaveLocalNow());
    Services::Current().saveFiles.beforeChange = nullptr;
    EXPECT_TRUE(PlayServicesManager::instance->lastLocalSaveFailed);
    EXPECT_FALSE(fs::exists(WithSuffix(file, ".tmp")));
    // The save made before the failure is still in its place.
    EXPECT_TRUE(fs::exists(file));
}

// At every step of a save the file is there, whole, and a save stopped before it took the file's name is not lost.
TEST(Saving, ASaveLeavesAWholeFileAtEveryStepAndAStoppedOneIsTakenUp) {
    Player player = PlayRunManagers();
    const fs::path file = SerializationManager::GetFullPath("Steps");
    const fs::path temporary = WithSuffix(file, ".tmp");
    const fs::path backup = WithSuffix(file, ".bak");
    const auto wrapped = [](const std::string& text) { return WriteBinaryWrapper("Steps", "text", text); };
    ASSERT_TRUE(SerializationManager::Save("Steps", wrapped("old")));
    int steps = 0;
    // Called before each change to the save files. At every such moment the file must still read
    // "old", so the new text can take the name only with the last change.
    Services::Current().saveFiles.beforeChange = [&] {
        ++steps;
        EXPECT_EQ(ReadBinaryRecords(Files().Read(file)).value.Find("text")->AsString(), "old") << "step " << steps;
    };
    ASSERT_TRUE(SerializationManager::Save("Steps", wrapped("new")));
    Services::Current().saveFiles.beforeChange = nullptr;
    // Proves that the hook ran at several steps. Without this the check inside it could pass by
    // not being called.
    EXPECT_GT(steps, 3);
    EXPECT_EQ(ReadBinaryRecords(Files().Read(backup)).value.Find("text")->AsString(), "old");

    // As a save stopped between the two renames of older versions leaves it: no file, the new save at the temporary
    // name, the old one as the backup. Cut short, the temporary file is no damage, only a save stopped sooner.
    for (const bool whole : {true, false}) {
        fs::remove(file);
        const std::string newer = wrapped("newer");
        // The half file stands for a save stopped while it was being written. It must be passed
        // over in favour of the backup, without being reported as damage.
        Files().Write(temporary, whole ? newer : newer.substr(0, newer.size() / 2));
        Files().Write(backup, wrapped("old"));
        std::string found;
        const SerializationManager::LoadResult result = SerializationManager::Load(
            "Steps", [&](const BinaryObject& root) { found = root.value.Find("text")->AsString(); });
        EXPECT_TRUE(result.loaded);
        EXPECT_FALSE(result.foundDamage) << whole;
        EXPECT_EQ(found, whole ? "newer" : "old");
        // Loading also puts the save it took back under the file's own name.
        EXPECT_TRUE(fs::exists(file));
        EXPECT_FALSE(fs::exists(SerializationManager::DamagedFolder())) << whole;
    }
}

TEST(Saving, ANumberOutOfRangeCostsOnlyItsOwnFieldOfASavedRecord) {
    // 4294967296 is 2 to the 32nd and does not fit a 32-bit integer; cut to 32 bits it would
    // become 0. That equals the default, so the value alone proves nothing, and the list of
    // refused fields is checked as well.
    const Value workers = Value::Parse(R"({"savedEmployees": [
        {"employeeId": 2, "workPointIndex": 4294967296, "remDutyTime": 30},
        {"employeeId": 3, "departmentID": 1e30, "isPermanent": true}]})");
    EmplayeesSaveData saved;
    // Returns the paths of the fields that kept their defaults, with the index within a list, such
    // as "savedEmployees[0].workPointIndex".
    const std::vector<std::string> kept = Archive::ReadSaved(workers, saved);
    ASSERT_EQ(saved.savedEmployees.size(), 2u);
    EXPECT_EQ(saved.savedEmployees[0].employeeId, 2);
    EXPECT_EQ(saved.savedEmployees[0].workPointIndex, 0);
    EXPECT_EQ(saved.savedEmployees[0].remDutyTime, 30);
    EXPECT_EQ(saved.savedEmployees[1].employeeId, 3);
    EXPECT_EQ(saved.savedEmployees[1].departmentID, 0);
    EXPECT_TRUE(saved.savedEmployees[1].isPermanent);
    EXPECT_EQ(kept, (std::vector<std::string>{"savedEmployees[0].workPointIndex", "savedEmployees[1].departmentID"}));
    // Read anywhere else, such a number refuses the whole.
    EXPECT_THROW(Archive::Read(workers, saved), DataError);

    // Every number of the map's record has the range that play can reach, and a field of the wrong kind costs only
    // itself, as one out of range does.
    const struct {
        const char* field;
        Value value;
    } mapNumbers[] = {{"playerBlitz", Value(-5'000'000)},
                      {"playerLevel", Value(1'000'000'000)},
                      {"currentTime", Value(-1e308)},
                      {"currentTime", Value(1e30)},
                      {"playerCash", Value("22")},
                      {"mapXP", Value(-2)},
                      {"playerTotalSpending", Value(500)},
                      {"motelOpenStatus", Value(1)},
                      {"fastDeliveriesCount", Value(Value::List())}};
    for (const auto& [field, value] : mapNumbers) {
        // Begins with a sound record and spoils one field. Cash and level differ from their
        // defaults, so a reader that threw away the whole record would be noticed.
        Value record = Archive::Write(GameData{.playerCash = 4321, .playerLevel = 22});
        record.Set(field, value);
        GameData read;
        EXPECT_EQ(Archive::ReadSaved(record, read), std::vector<std::string>{field}) << field << " " << value.Json();
        // Compared as JSON against a new GameData, so that one check serves fields of different
        // kinds.
        EXPECT_EQ(Archive::Write(read).Find(field)->Json(), Archive::Write(GameData()).Find(field)->Json()) << field;
        // The level falls back to 1 if it was the spoiled field, and otherwise stays at 22.
        EXPECT_EQ(read.playerLevel, std::string_view(field) == "playerLevel" ? 1 : 22) << field;
        EXPECT_EQ(read.playerCash, std::string_view(field) == "playerCash" ? GameData::kStartingCash : 4321) << field;
    }

    // The numbers that sales and orders are paid by have ranges of their own.
    for (const Value& price : {Value(std::numeric_limits<int64_t>::min()), Value(1e30), Value(-0.5), Value(1e5)}) {
        Value station = Value::Parse(R"({"reserveGas": 120, "maxReserve": 500})");
        station.Set("gasPrice", price);
        GasStationData data;
        EXPECT_EQ(Archive::ReadSaved(station, data), std::vector<std::string>{"gasPrice"}) << price.Json();
        // The default price, while the reserve from the same record is kept.
        EXPECT_EQ(data.gasPrice, 2);
        EXPECT_EQ(data.reserveGas, 120);
    }
    DroppedMoneyData sacks;
    EXPECT_EQ(Archive::ReadSaved(Value::Parse(R"({"sacks": [{"amount": -2000000000}, {"amount": 70}]})"), sacks),
              std::vector<std::string>{"sacks[0].amount"});
    // The first sack stays in the list with nothing in it, so the second keeps its position and
    // its amount.
    EXPECT_EQ(sacks.sacks[0].amount, 0);
    EXPECT_EQ(sacks.sacks[1].amount, 70);
    GasStationData data;
    EXPECT_TRUE(Archive::ReadSaved(Value::Parse(R"({"gasPrice": 3.5, "inDeliveryFuel": -1e30})"), data) ==
                std::vector<std::string>{"inDeliveryFuel"});
    EXPECT_EQ(data.gasPrice, 3.5f);

    // Nor can a shelf price, or what a voyage has taken, drain it.
    for (const Value& absurd : {Value(1e30), Value(-1e30), Value(-0.5), Value(std::numeric_limits<int64_t>::min())}) {
        SuperStoreSavableData store;
        // The absurd price is written straight into the text, so it goes through the reader like a
        // number from a file.
        const Value shelves = Value::Parse(R"({"placedItems": [{"itemId": 4, "sellingPrice": )" + absurd.Json() +
                                           R"(}, {"itemId": 5, "sellingPrice": 31.6}]})");
        EXPECT_EQ(Archive::ReadSaved(shelves, store), std::vector<std::string>{"placedItems[0].sellingPrice"})
            << absurd.Json();
        ASSERT_EQ(store.placedItems.size(), 2u);
        EXPECT_EQ(store.placedItems[0]->sellingPrice, 0);
        EXPECT_EQ(store.placedItems[0]->itemId, 4);
        EXPECT_EQ(store.placedItems[1]->sellingPrice, 31.6f);
    }
    for (const Value& absurd : {Value(1e30), Value(-1), Value(std::numeric_limits<int64_t>::min())}) {
        VoyageSavableData voyage;
        Value takings = Value::Parse(R"({"superstoreEarnings": 340})");
        takings.Set("cabinEarnings", absurd);
        EXPECT_EQ(Archive::ReadSaved(takings, voyage), std::vector<std::string>{"cabinEarnings"}) << absurd.Json();
        EXPECT_EQ(voyage.cabinEarnings, 0);
        EXPECT_EQ(voyage.superstoreEarnings, 340);
    }

    // What the businesses and the league count up from nothing is never below it, nor a streak below its first day.
    const auto noted = []<class T>(T record, const char* field, const Value& value) {
        // Writes the record with its defaults, replaces one field and reads it back into the
        // lambda's own copy. The result names the fields that were refused.
        Value text = Archive::Write(record);
        text.Set(field, value);
        return Archive::ReadSaved(text, record);
    };
    for (const Value& absurd : {Value(-1), Value(-5'000'000), Value(1e30), Value("many")}) {
        const std::vector<std::vector<std::string>> counters = {
            noted(SuperStoreSavableData(), "servedCustomerCount", absurd),
            noted(PlayerData(), "playerXP", absurd),
            noted(EventSavebleData(), "rewardStreakCounter", absurd),
            noted(VoyageSavableData(), "totalVoyageStarted", absurd),
            noted(ObjectiveSavableTask(), "taskCount", absurd),
            noted(LeagueSavableData(), "legendPoints", absurd),
        };
        for (const auto& fields : counters) {
            // Exactly one refused field: the counter is turned down, and nothing else of the
            // record goes with it.
            EXPECT_EQ(fields.size(), 1u) << absurd.Json();
        }
    }
    // Zero is refused here, as a streak begins with its first day.
    EXPECT_TRUE(noted(EventSavebleData(), "rewardStreakCounter", Value(0)).size() == 1);
    EXPECT_TRUE(noted(EventSavebleData(), "demoThemeRemTime", Value(1e30f)).size() == 1);
}

TEST(Saving, ADamagedFileIsKeptAsideAndAnEmptyOneBesideItIsNot) {
    Player player = PlayRunManagers();
    const fs::path file = SerializationManager::GetFullPath("Damages");
    Files().CreateFolder(file.parent_path());
    Files().Write(file, "not a record stream");
    // An empty backup holds nothing worth keeping, so it is to be removed and not set aside.
    Files().Write(WithSuffix(file, ".bak"), "");
    const SerializationManager::LoadResult result = SerializationManager::Load(
        "Damages", [](const BinaryObject&) {}, SerializationManager::IfDamaged::SetAside);
    EXPECT_TRUE(result.foundDamage);
    EXPECT_FALSE(result.damageInTheWay);
    // Collects the contents and not the names, as what matters is that the bytes have survived.
    std::vector<std::string> kept;
    for (const auto& entry : fs::directory_iterator(SerializationManager::DamagedFolder())) {
        kept.push_back(Files().Read(entry.path()));
    }
    EXPECT_EQ(kept, std::vector<std::string>{"not a record stream"});
    EXPECT_FALSE(fs::exists(WithSuffix(file, ".bak")));
    // Keeping an empty text succeeds without making a file, so the folder still holds one entry.
    EXPECT_TRUE(SerializationManager::KeepDamagedText("Nothing", ""));
    EXPECT_EQ(std::distance(fs::directory_iterator(SerializationManager::DamagedFolder()), {}), 1);
}

TEST(Saving, ANameFromASaveOrAPeerIsCutToTheLongestThatCanBeGiven) {
    std::string endless;
    for (int i = 0; i < 100'000; ++i) {
        endless += "é";
    }
    // The letter takes two bytes in UTF-8 and kLongestName counts characters, hence twice as many
    // bytes. A cut that counted bytes would leave half of the name.
    const std::string longest = endless.substr(0, 2 * kLongestName);
    Value saved = Value::Parse(R"({"playerLevel": 3, "superStoreName": "Mart"})");
    saved.Set("motelName", endless);
    EXPECT_EQ(FromJson<GameData>(saved.Json()).motelName, longest);
    EXPECT_EQ(FromJson<GameData>(saved.Json()).playerLevel, 3);
    EXPECT_EQ(FromJson<SuperStoreSavableData>(saved.Json()).superStoreName, "Mart");
    saved.Set("superStoreName", endless);
    EXPECT_EQ(FromJson<SuperStoreSavableData>(saved.Json()).superStoreName, longest);

    Value rows = Value::Parse(R"({"device 1": {"score": 9}, "device 2": {"name": "Ana", "score": 4}})");
    Value entry = Value::Record();
    entry.Set("name", endless);
    // Replaces the whole row, so "device 1" has no score any more. It still comes out ahead of the
    // row with 4: the rows keep the order of the document and are not sorted by score here.
    rows.Set("device 1", entry);
    const std::vector<TopUsersData> top = ParseTopUsers(rows);
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[0].name, longest);
    EXPECT_EQ(top[1].name, "Ana");
    EXPECT_EQ(top[1].score, 4);
    // The same limit has to hold for a single league record, which is read by another type.
    EXPECT_EQ(FromJson<LeagueUserData>(entry.Json()).name, longest);
}

TEST(Translations, AHeaderOfEndlessLanguagesIsRefusedAndOnlyOfferedOnesAreKept) {
    std::string wide = "English";
    for (int i = 0; i < 16'000; ++i) {
        wide += "\tLanguage" + std::to_string(i);
    }
    TranslationTable refused;
    // Refused as a whole: Add returns false and the row for "Hello" is not taken in either.
    EXPECT_FALSE(refused.Add(wide + "\nHello\tHola\n"));
    EXPECT_FALSE(refused.HasRows());

    TranslationTable table;
    table.Offer("English\tSpanish\tArabic -1");
    // "Klingon" was not offered, so its column is dropped and the ones behind it move up. Spanish
    // is column 3 of this text but language 2 of the table, and "Hello" must still find "Hola"
    // there.
    EXPECT_TRUE(table.Add("English\tKlingon\tArabic -1\tSpanish\nHello\tnuqneH\tمرحبا\tHola\n"));
    EXPECT_EQ(table.Languages(), (std::vector<std::string>{"English", "Arabic", "Spanish"}));
    EXPECT_EQ(table.Translate("Hello", 2), "Hola");
    // The -1 behind a language's name marks it as written from right to left and is not part of
    // the name.
    EXPECT_TRUE(table.IsRightToLeft(1));
}

TEST(RemoteDocuments, AnEventPastWhatItsScreensShowIsRefused) {
    const struct {
        const char* field;
        int value;
    } cases[] = {{"eventDuration", 50'000},
                 {"eventDuration", -1},
                 {"rewardDeliverTime", -5},
                 {"firstReward", 2'147'483'000},
                 {"themePrice", -1}};
    for (const auto& [field, value] : cases) {
        Value document = Value::Parse(R"({"activeEvent": "Holiday", "rewardDeliverTime": 24, "eventDuration": 7})");
        // Overwrites a field of a sound document, or adds one it does not have, so that a refusal
        // is down to this field alone.
        document.Set(field, value);
        // Reading the document succeeds even with the bad number. It is Check that refuses it, so
        // Check has to be called on whatever was read.
        EventRemoteData event = FromJson<EventRemoteData>(document.Json());
        EXPECT_THROW(event.Check(), DataError) << field << " " << value;
    }
    EXPECT_NO_THROW(FromJson<EventRemoteData>(R"({"rewardDeliverTime": 24, "eventDuration": 366})").Check());
}

TEST(Files, AnAddressOfAPipeAnswersAtOnceWithNothing) {
    Player player = PlayRunManagers();
    const TempFolder folder;
    const fs::path pipe = fs::path(folder.Path()) / "configuration pipe";
    // Nobody has the other end open, so simply opening the pipe to read would block.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const Reply<Http::Body> reply = Services::Current().http.Get(FileUrl(pipe), 5);
    // Much shorter than the request's limit of 5 seconds, so a reply that is ready by now did not
    // come from running out of time.
    player.Wait(0.1f);
    ASSERT_TRUE(reply.Ready());
    EXPECT_FALSE(reply.Get());

    // An ordinary file, also with a space in its name, is read the same way. This shows that it
    // was the pipe that was refused, and not the form of the address.
    Files().Write(fs::path(folder.Path()) / "plain file", "{}");
    const Reply<Http::Body> plain = Services::Current().http.Get(FileUrl(fs::path(folder.Path()) / "plain file"), 5);
    player.Wait(0.1f);
    EXPECT_EQ(plain.Get(), "{}");
}

TEST(Files, APipeWhereAFileShouldBeIsRefusedAtOnce) {
    const TempFolder folder;
    const fs::path pipe = fs::path(folder.Path()) / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const auto start = std::chrono::steady_clock::now();
    // Were the pipe opened as a file, nothing would ever come from it, nor would anyone take what is written to it.
    auto reading = std::async(std::launch::async, [&] { return Files().Read(pipe); });
    // The read runs on another thread, so that one that hangs fails the test instead of stopping
    // it for good.
    const bool answered = reading.wait_for(std::chrono::seconds(2)) == std::future_status::ready;
    if (!answered) {
        // Opening the writing end releases a reader that hangs. Without this the test could not
        // end, as the destructor of a future from std::async waits for its thread.
        close(open(pipe.c_str(), O_WRONLY | O_NONBLOCK));
    }
    ASSERT_TRUE(answered);
    EXPECT_THROW(reading.get(), std::system_error);
    EXPECT_THROW(Files().Write(pipe, "bytes"), std::system_error);
    // Unlike Write above, Append is expected to return without throwing.
    Journal(pipe).Append("a line");
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 1.0 * kSlowdown);

    Preferences settings(pipe, fs::path(folder.Path()) / "Damaged");
    EXPECT_TRUE(settings.WasDamaged());
    EXPECT_TRUE(settings.WasSetAside());
    // The pipe itself was moved and is still a pipe. Copying its contents would have meant reading
    // it.
    EXPECT_TRUE(fs::is_fifo(fs::path(folder.Path()) / "Damaged" / "pipe"));
    EXPECT_THROW(Files().Read(fs::path(folder.Path())), std::system_error) << "a folder is no file";
}

// Whatever cannot be read where a file that the game keeps should be is set aside, and the name is free again.
TEST(Files, WhatCannotBeReadAtTheNameOfAKeptFileIsSetAside) {
    const TempFolder folder;
    const fs::path file = fs::path(folder.Path()) / "kept";
    const fs::path damaged = fs::path(folder.Path()) / "Damaged";
    const struct {
        const char* what;
        // Puts the obstacle at the kept file's name. The case before must have left that name
        // free, or this fails.
        std::function<void()> make;
    } cases[] = {
        {"a pipe", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
        {"a link to an endless device", [&] { fs::create_symlink("/dev/zero", file); }},
        {"a link to itself", [&] { fs::create_symlink(file.filename(), file); }},
        {"a folder", [&] { fs::create_directory(file); }},
        {"a file past its bound", [&] { Files().Write(file, std::string(101, 'x')); }},
        {"bytes that the check refuses", [&] { Files().Write(file, "refused"); }},
    };
    // A check refuses by throwing DataError, and ReadKept treats that like a file it cannot read.
    const auto check = [](const std::string& bytes) {
        if (bytes == "refused") {
            throw DataError("no good");
        }
    };
    for (const auto& [what, make] : cases) {
        make();
        const auto start = std::chrono::steady_clock::now();
        const KeptFile kept = Files().ReadKept(file, 100, damaged, check);
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 1.0 * kSlowdown);
        EXPECT_FALSE(kept.bytes) << what;
        EXPECT_TRUE(kept.damaged && kept.setAside) << what;
        // Asks about the entry itself. A plain exists would follow a link, and so judge what the
        // link leads to instead of whether it is still there.
        EXPECT_FALSE(fs::exists(fs::symlink_status(file))) << what;
    }
    // All the cases use the same file name, yet each leaves an entry of its own. Setting aside
    // must therefore pick a free name and not replace what was kept before.
    EXPECT_EQ(std::distance(fs::directory_iterator(damaged), {}), std::ssize(cases));

    // A file that is simply not there is no damage.
    EXPECT_FALSE(Files().ReadKept(file, 100, damaged).damaged);
    Files().Write(file, "sound");
    EXPECT_EQ(Files().ReadKept(file, 100, damaged, check).bytes, "sound");
    // Where the Damaged folder cannot be made, what is damaged stays where it was.
    fs::remove_all(damaged);
    Files().Write(damaged, "in the way");
    Files().Write(file, "refused");
    const KeptFile stuck = Files().ReadKept(file, 100, damaged, check);
    EXPECT_TRUE(stuck.damaged);
    EXPECT_FALSE(stuck.setAside);
    EXPECT_EQ(Files().Read(file), "refused");
}

TEST(Files, WhatStandsAtTheTemporaryNameIsRemovedAndAFailedReplaceLeavesNothingThere) {
    const TempFolder folder;
    const fs::path file = fs::path(folder.Path()) / "file";
    const fs::path temporary = WithSuffix(file, ".tmp");
    // Writing into this pipe would block, as nobody reads from it. Replace has to remove it and
    // put a new file of its own there.
    ASSERT_EQ(mkfifo(temporary.c_str(), 0600), 0);
    Files().Replace(file, "first");
    EXPECT_EQ(Files().Read(file), "first");
    EXPECT_FALSE(fs::exists(temporary));

    // A folder at the name itself cannot be replaced by a file.
    const fs::path taken = fs::path(folder.Path()) / "taken";
    // The folder has something in it, so the check at the end also shows that the failed replace
    // has not emptied it.
    Files().CreateFolder(taken / "inside");
    EXPECT_THROW(Files().Replace(taken, "bytes"), std::runtime_error);
    EXPECT_FALSE(fs::exists(WithSuffix(taken, ".tmp")));
    EXPECT_TRUE(fs::is_directory(taken / "inside"));
}

// The addresses are the player's own: what cannot be read there stops the start at once, and says which file it is.
TEST(Files, AddressesThatAreNoFileAreRefusedWithTheirName) {
    for (const bool isPipe : {true, false}) {
        const TempFolder folder;
        const fs::path file = fs::path(folder.Path()) / "addresses.json";
        if (isPipe) {
            ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
        } else {
            fs::create_symlink("/dev/zero", file);
        }
        const auto start = std::chrono::steady_clock::now();
        try {
            // The constructor reads the addresses, so the refusal has to come from here and not
            // from the first request.
            const Services services(folder.Path());
            // Reached only if nothing was thrown, in which case the catch below is skipped and the
            // test would otherwise pass.
            ADD_FAILURE() << "the addresses were taken";
        } catch (const FatalError& error) {
            EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find(isPipe ? "is a pipe" : "is a device"), std::string::npos)
                << error.what();
        }
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 1.0 * kSlowdown);
    }
}

// A pipe where the device's or the account's identity is kept is set aside, and a new identity is made and kept in its
// place.
TEST(Files, ADeviceIdentityThatCannotBeReadIsSetAsideAndMadeAnew) {
    const TempFolder folder;
    const fs::path file = fs::path(folder.Path()) / "device_id";
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    std::string made;
    {
        const Services services(folder.Path());
        // Taken inside the block, so these services are gone before the file is read and others
        // are started on the same folder.
        made = services.device.UniqueId();
    }
    EXPECT_EQ(made.size(), 32u);
    EXPECT_TRUE(fs::is_fifo(fs::path(folder.Path()) / "Damaged" / "device_id"));
    EXPECT_EQ(Files().Read(file), made);
    Services services(folder.Path());
    // Services started again on the folder find the new identity, so it was made once and kept,
    // not made at each start.
    EXPECT_EQ(services.device.UniqueId(), made);

    // So is the local account's: signing in makes a new one.
    const fs::path account = fs::path(folder.Path()) / "account" / "user_id";
    Files().CreateFolder(account.parent_path());
    ASSERT_EQ(mkfifo(account.c_str(), 0600), 0);
    const Reply<std::optional<Account>> signedIn = services.accounts->SignIn(true);
    // The sign-in answers in an update, so time has to pass before the reply is looked at.
    services.Update(1);
    ASSERT_TRUE(signedIn.Ready() && signedIn.Get());
    // The id that was handed out is the one on disk, so the next sign-in can find the same
    // account.
    EXPECT_EQ(signedIn.Get()->userId, Files().Read(account));
    EXPECT_TRUE(fs::is_fifo(fs::path(folder.Path()) / "Damaged" / "user_id"));
}

TEST(Files, AnAddressThatRedirectsOnAndOnIsLeftAfterAFewRedirects) {
    Player player = PlayRunManagers();
    const LoopbackServer server{
        {"/r0", {"", "302 Found\r\nLocation: /r1"}}, {"/r1", {"", "302 Found\r\nLocation: /r2"}},
        {"/r2", {"", "302 Found\r\nLocation: /r3"}}, {"/r3", {"", "302 Found\r\nLocation: /r4"}},
        {"/r4", {"", "302 Found\r\nLocation: /r5"}}, {"/r5", {"", "302 Found\r\nLocation: /r6"}},
        {"/r6", {"", "302 Found\r\nLocation: /r7"}}, {"/r7", {"landed"}}};
    const Reply<Http::Body> far = Services::Current().http.Get(server.Url("/r0"), 5);
    // Enters the same chain further on: /r4 needs three redirects to land, while /r0 needs seven.
    // The limit lies somewhere between the two.
    const Reply<Http::Body> near = Services::Current().http.Get(server.Url("/r4"), 5);
    // The answers come in real time, however fast the game's runs.
    for (int i = 0; i < 500 && !(far.Ready() && near.Ready()); ++i) {
        // Both clocks have to move: this runs the game so that replies are taken in, and the sleep
        // gives the server real time. 500 rounds of 10 milliseconds allow about 5 seconds.
        player.Wait(0.01f);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(far.Ready() && near.Ready());
    EXPECT_FALSE(far.Get()) << "seven redirects are too many";
    EXPECT_EQ(near.Get(), "landed");
}
