// A hostile disk and damaged files: the game says what happened, keeps every byte it could not read, and plays on.

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <limits>
#include <optional>

#include "game/base/saved_record.h"
#include "game/core/all_game_data.h"
#include "game/core/game_controller.h"
#include "game/core/game_data.h"
#include "game/core/game_manager.h"
#include "game/core/play_services_manager.h"
#include "game/core/player_data.h"
#include "game/core/serialization_manager.h"
#include "game/fuel_wash/gas_station_manager.h"
#include "game/leagues/league_records.h"
#include "game/player/items_saving_manager.h"
#include "game/player/player_inventory_manager.h"
#include "game/player/playervehiclemanager.h"
#include "game/progression/level_manager.h"
#include "game/staff/employee.h"
#include "game/staff/employee_manager.h"
#include "platform/binary_records.h"
#include "platform/files.h"
#include "platform/services.h"
#include "support/belongings.h"
#include "support/old_files.h"
#include "support/player.h"
#include "support/prepared_save.h"
#include "support/story.h"

namespace fs = std::filesystem;

namespace {

// Under the address checks everything runs a few times slower.
#ifdef __SANITIZE_ADDRESS__
constexpr double kSlowdown = 4;
#else
// Factor on the time limits in the tests, which are in seconds: a limit of 20 * kSlowdown is 20
// seconds here and 80 under the address checks.
constexpr double kSlowdown = 1;
#endif

// Must match the game's wording exactly, since the tests look for it on the screen. It stands for
// single fields that were reset, unlike the "could not be read" message, which goes with a record
// or entries set aside.
constexpr std::string_view kOutOfRange =
    "A few numbers of your saved game were out of range and start afresh; the rest plays on";

// The level 4 and the cash 4321 serve as witnesses: after a damaged start the tests compare
// against these very numbers, so a change here has to be carried into them, down to sums such as
// 4321 - 120.
PreparedSave AtLevelFour() {
    PreparedSave save = PreparedSave::Named("desert_after_tutorial");
    save.Set(GameData::kRecordName, "playerLevel", 4).Set(GameData::kRecordName, "playerCash", 4321);
    return save;
}

/// Every record of the save file, as the game wrote them.
AllGameData SavedRecords(const fs::path& file) {
    // The file has two layers: a binary wrapper with a string named gameData, and inside that
    // string the text of all the records. Both lookups are used without a check, so the wrapper
    // itself has to be intact.
    return AllGameData::Parse(ReadBinaryRecords(Files().Read(file)).value.Find("gameData")->AsString());
}

/// Changes one record inside the save file, as a damaged disk or a hand with an editor might.
void DamageRecord(const fs::path& file, const std::string& key, const std::string& name,
                  const std::function<void(std::string&)>& damage) {
    // Takes the store apart, lets the callback alter the text of one record, and packs it all
    // again, so the file around that record stays well formed and the damage is confined to it.
    // The record must exist, because the result of Find is dereferenced unchecked. Callers close
    // the player first, so that the running game does not write over the change.
    AllGameData store = SavedRecords(file);
    std::string text = *store.Find(key, name);
    damage(text);
    store.Set(key, name, text);
    Files().Write(file, WriteBinaryWrapper("ServicesData", "gameData", store.Json()));
}

// The backup and the temporary file lie beside this path, with .bak and .tmp added to its name.
fs::path SaveFile(const Player& player) {
    return fs::path(player.DataFolder()) / "Velloran" / "AllGameData.meta";
}

} // namespace

TEST(PlayFaults, ADamagedRecordThatCannotBeCopiedAsideIsNeverWrittenOver) {
    Player player = Player::FromSave(AtLevelFour());
    const fs::path file = SaveFile(player);
    player.Close();
    // Cutting off the last five characters takes the closing brace with them, so the record no
    // longer parses.
    DamageRecord(file, "Desert", GameData::kRecordName, [](std::string& text) { text.resize(text.size() - 5); });
    const std::string before = Files().Read(file);
    // A plain file under the folder's name keeps the folder from being made, so the attempt to
    // copy the record aside has to fail.
    Files().Write(fs::path(player.DataFolder()) / "Damaged", "a file where the folder should be");

    player.Launch();
    EXPECT_TRUE(player.Reads("nor copied to the Damaged folder"));
    // Playing on and then closing gives the game its occasions to save. With no copy set aside,
    // the file holds the sole remains of the record, so it must still be the same byte for byte.
    player.Picture("faults_record_kept").Press("DamagedSave/Continue").Tap(Key::Space).Wait(1).Close();
    EXPECT_EQ(Files().Read(file), before);
}

TEST(PlayFaults, AnUnknownRoomStateIsDamageThatStartsTheRoomAfresh) {
    Player player = Player::FromSave(AtLevelFour());
    const fs::path file = SaveFile(player);
    player.Close();
    // The second pass damages the file that the game wrote after the first, so it also shows that
    // the room was saved again as a readable record with a roomStatus in it.
    for (const char* status : {"6", "-1"}) {
        DamageRecord(file, "Desert", "_RoomData_0", [status](std::string& text) {
            // Replaces just the number, from behind the colon up to the next comma or brace:
            // "roomStatus":2, becomes "roomStatus":6, and the record remains valid JSON with a
            // value that names no state.
            const size_t at = text.find("\"roomStatus\":") + std::string_view("\"roomStatus\":").size();
            text.replace(at, text.find_first_of(",}", at) - at, status);
        });
        player.Launch();
        EXPECT_TRUE(player.Reads("A part of your saved game could not be read")) << status;
        player.Press("DamagedSave/Continue").Close();
    }
    // A copy's name includes a hash of the damaged text, so the two different texts leave two
    // files rather than one replacing the other.
    EXPECT_EQ(std::distance(fs::directory_iterator(fs::path(player.DataFolder()) / "Damaged"), {}), 2);
}

TEST(PlayFaults, NumbersAtTheirLimitsSaturateInsteadOfWrappingRound) {
    // Level 5 gives 4000, an ordinary result. At level 100,000 the product no longer fits an int,
    // and the result has to stop at INT_MAX instead of turning negative.
    EXPECT_EQ(LevelManager::XpToLeave(5), 5 * 8 * 100);
    EXPECT_EQ(LevelManager::XpToLeave(100'000), INT_MAX);

    PreparedSave save = AtLevelFour();
    // The highest level that play reaches needs all the XP there can be.
    save.Set(GameData::kRecordName, "specialCurrency", INT_MAX)
        .Set(GameData::kRecordName, "playerLevel", GameData::kHighestLevel);
    Player player = Player::FromSave(save);
    // The currency is already at INT_MAX, so a plain addition of 100 would overflow a signed int,
    // which C++ leaves undefined.
    GameController::instance->UpdateSpecialCurrency(100);
    EXPECT_EQ(Record().specialCurrency, INT_MAX);
    EXPECT_EQ(Record().playerLevel, GameData::kHighestLevel);
    EXPECT_TRUE(player.Reads(fmt::format("{}/{}", Record().mapXP, INT_MAX)));
}

TEST(PlayFaults, BytesThatAreNotTextCostOnlyTheRecordThatHoldsThem) {
    Player player = Player::FromSave(AtLevelFour());
    const fs::path file = SaveFile(player);
    player.Close();
    // A cut sequence, a surrogate, a character past the last, and the escape of half a pair.
    for (const std::string_view malformed : {"\xc3(", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\\ud800"}) {
        // The save's own writer never writes such bytes, so they go straight into the file's text.
        std::string store = ReadBinaryRecords(Files().Read(file)).value.Find("gameData")->AsString();
        // The inner search finds the room's record first, so that the roomStatus found after it
        // belongs to that room. The bytes land just behind the opening quote, inside the member's
        // name.
        store.insert(store.find("roomStatus", store.find("\"_RoomData_0\"")), malformed);
        Files().Write(file, WriteBinaryWrapper("ServicesData", "gameData", store));

        player.Launch();
        EXPECT_TRUE(player.Reads("A part of your saved game could not be read and starts afresh")) << malformed;
        player.Press("DamagedSave/Continue");
        // Level and cash live in a different record from the room, so their values show that the
        // damage did not spread.
        EXPECT_EQ(Record().playerLevel, 4) << malformed;
        EXPECT_EQ(Record().playerCash, 4321) << malformed;
        player.Close();
    }
    EXPECT_TRUE(fs::exists(fs::path(player.DataFolder()) / "Damaged"));
}

TEST(PlayFaults, ARawControlByteCostsAtMostTheRecordThatHoldsIt) {
    // The length is given for the zero byte because a string_view made from the bare literal would
    // stop at it and be empty, and nothing would be inserted.
    for (const std::string_view control : {std::string_view("\0", 1), std::string_view("\1")}) {
        PreparedSave save = AtLevelFour();
        save.Set(GameData::kRecordName, "motelName", "Dune Rest");
        Player player = Player::FromSave(save);
        const fs::path file = SaveFile(player);
        player.Close();
        // The save's own writer escapes every control character, so these go straight into the file's text: one
        // into the motel's name, one between two members of a room's record.
        std::string store = ReadBinaryRecords(Files().Read(file)).value.Find("gameData")->AsString();
        // Within the store a record is a string, so its quotes carry backslashes. Searching for
        // the backslash as well puts the byte in front of the whole escaped name, between two
        // members and outside any string of the record.
        store.insert(store.find("\\\"roomStatus", store.find("\"_RoomData_0\"")), control);
        // Four characters in is right behind "Dune", so the name read back should be Dune, the
        // control byte, a space and Rest.
        store.insert(store.find("Dune Rest") + 4, control);
        Files().Write(file, WriteBinaryWrapper("ServicesData", "gameData", store));

        player.Launch();
        EXPECT_TRUE(player.Reads("A part of your saved game could not be read and starts afresh")) << int(control[0]);
        player.Press("DamagedSave/Continue");
        const std::string name = "Dune" + std::string(control) + " Rest";
        EXPECT_EQ(Record().playerLevel, 4);
        EXPECT_EQ(Record().playerCash, 4321);
        // The name shares its record with the level and the cash, so a stray byte inside the name
        // must cost none of the three: the name comes back with the byte still in it.
        EXPECT_EQ(Record().motelName, name);
        EXPECT_TRUE(fs::exists(fs::path(player.DataFolder()) / "Damaged"));
        // The name is saved as any other text, so the next start finds nothing damaged.
        player.Restart();
        EXPECT_FALSE(player.Reads("could not be read"));
        EXPECT_EQ(Record().motelName, name);
        EXPECT_EQ(Record().playerCash, 4321);
    }
}

TEST(PlayFaults, ASaveLargerThanAnyRealOneIsSetAsideUnread) {
    Player player = Player::FromSave(AtLevelFour());
    const fs::path file = SaveFile(player);
    player.Close();
    // With the backup present the game could load that instead, so it is removed to leave the
    // oversized file as the one source.
    fs::remove(WithSuffix(file, ".bak"));
    // Sparse, so the disk holds none of it.
    fs::resize_file(file, kLargestSaveBytes + 1);

    player.Launch();
    EXPECT_TRUE(player.Reads("It is kept in the Damaged folder"));
    // The size of the kept file shows that it was set aside whole, not cut at the limit.
    EXPECT_EQ(fs::file_size(fs::path(player.DataFolder()) / "Damaged" / file.filename()), kLargestSaveBytes + 1);
}

TEST(PlayFaults, APipeWhereTheSaveOrTheSettingsShouldBeIsSetAsideAndTheGameStarts) {
    Player player = Player::FromSave(AtLevelFour());
    const fs::path file = SaveFile(player);
    const fs::path settings = fs::path(player.DataFolder()) / "preferences.json";
    player.Close();
    // The level and cash expected below can come only from the backup, since the save itself is
    // about to be replaced by a pipe.
    ASSERT_TRUE(fs::exists(WithSuffix(file, ".bak")));
    for (const fs::path& path : {file, settings}) {
        fs::remove(path);
        // Opening a pipe for reading normally blocks until someone opens it for writing, so a game
        // that simply read these paths would hang at its start. The old file goes first because
        // mkfifo fails if the name is taken.
        ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    }

    player.Launch();
    EXPECT_TRUE(player.Reads("Your saved game was damaged, so its backup has been loaded"));
    player.Press("DamagedSave/Continue");
    EXPECT_EQ(Record().playerLevel, 4);
    EXPECT_EQ(Record().playerCash, 4321);
    const fs::path damaged = fs::path(player.DataFolder()) / "Damaged";
    // Still pipes inside the folder, so they were moved there as they are, without an attempt to
    // copy their contents.
    EXPECT_TRUE(fs::is_fifo(damaged / file.filename()));
    EXPECT_TRUE(fs::is_fifo(damaged / settings.filename()));
    player.Restart();
    // After one more run the save's name belongs to an ordinary file again. The settings may also
    // be absent, as nothing here obliges the game to write them.
    EXPECT_TRUE(fs::is_regular_file(file));
    EXPECT_TRUE(!fs::exists(settings) || fs::is_regular_file(settings));
    EXPECT_FALSE(player.Reads("could not be read"));
}

TEST(PlayFaults, APipeAtTheDeviceIdentityOrASocketAtTheSavesTemporaryNameCostsNothing) {
    Player player = Player::FromSave(AtLevelFour());
    const fs::path file = SaveFile(player);
    const fs::path identity = fs::path(player.DataFolder()) / "device_id";
    const fs::path temporary = WithSuffix(file, ".tmp");
    player.Close();
    fs::remove(identity);
    ASSERT_EQ(mkfifo(identity.c_str(), 0600), 0);
    // Left by another program, a socket takes the name as a pipe would.
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    // The rest of the address is zeroed, and the copy below stops one byte short of the array, so
    // the path keeps its closing null.
    sockaddr_un address{.sun_family = AF_UNIX};
    temporary.string().copy(address.sun_path, sizeof address.sun_path - 1);
    // Binding is what creates the entry on disk. A socket cannot be opened as a file, so a save
    // that simply opened its temporary name for writing would fail.
    ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

    player.Launch();
    EXPECT_EQ(Record().playerLevel, 4);
    EXPECT_TRUE(fs::is_fifo(fs::path(player.DataFolder()) / "Damaged" / "device_id"));
    // With the pipe moved away, the identity in use was written to an ordinary file under the same
    // name, so the next start finds it again.
    EXPECT_EQ(Files().Read(identity), Services::Current().device.UniqueId());
    GameController::instance->SaveData(true);
    EXPECT_FALSE(PlayServicesManager::instance->lastLocalSaveFailed);
    // symlink_status looks at the name itself, so even a link that leads nowhere would count as
    // left over. The socket must be gone and the save's own temporary file renamed or removed.
    EXPECT_FALSE(fs::exists(fs::symlink_status(temporary)));
    close(listener);
    player.Restart();
    EXPECT_EQ(Record().playerCash, 4321);
    EXPECT_FALSE(player.Reads("could not be read"));
}

TEST(PlayFaults, ACopyIntoTheDamagedFolderThatFailsLeavesNothingBehind) {
    Player player = Player::FromSave(AtLevelFour());
    const fs::path file = SaveFile(player);
    player.Close();
    std::string damagedText;
    DamageRecord(file, "Desert", GameData::kRecordName, [&](std::string& text) {
        // The two insertions put the number in quotes: "playerCash":4321, becomes
        // "playerCash":"4321", which is valid JSON with a value of the wrong kind. The resulting
        // text is remembered because the copy's name depends on it.
        text.insert(text.find("\"playerCash\":") + std::string_view("\"playerCash\":").size(), "\"");
        text.insert(text.find(',', text.find("\"playerCash\":")), "\"");
        damagedText = text;
    });
    // The copy's name is taken by a folder, so the copy cannot take it.
    const fs::path damaged = fs::path(player.DataFolder()) / "Damaged";
    // Has to follow the game's own naming of copies: key, record name and the hash of the damaged
    // text in hexadecimal. With any other name the folder made below would not be in the way.
    const std::string copy =
        fmt::format("Desert.{}.{:x}.json", GameData::kRecordName, std::hash<std::string_view>()(damagedText));
    Files().CreateFolder(damaged / copy / "in the way");

    player.Launch();
    EXPECT_TRUE(player.Reads("nor copied to the Damaged folder"));
    // The one entry is the blocking folder itself. A half-written copy or a temporary file left by
    // the failed attempt would make it two.
    EXPECT_EQ(std::distance(fs::directory_iterator(damaged), {}), 1);
}

TEST(PlayFaults, ANameLongerThanAnyThatCanBeGivenIsCutWhenTheSaveIsRead) {
    // Past any that a naming field takes: 300,000 letters, with one that reads from the right.
    std::string name = "\u0627";
    // size() counts bytes: the first letter takes two in UTF-8 and each round adds ten, so the
    // loop ends at 300,002.
    while (name.size() < 300'000) {
        name += "Dune Rest ";
    }
    // These are 20 characters in 21 bytes. The cut must not split the two-byte first letter, nor
    // leave a space at the end.
    const std::string cut = "\u0627Dune Rest Dune Rest";
    // The motel's name, the player's, and the one that the league keeps.
    const struct {
        std::string key, record, field;
    } names[] = {{"Desert", GameData::kRecordName, "motelName"},
                 {kProfileKey, PlayerData::kRecordName, "playerName"},
                 {LeagueSavableData::kKey, LeagueSavableData::kFileName, "playerName"}};
    for (const auto& [key, record, field] : names) {
        Player player = Player::FromSave(AtLevelFour());
        const fs::path file = SaveFile(player);
        player.Close();
        // Setting the field through a parsed Value keeps the record well formed, so the length of
        // the name is the one thing wrong with it.
        DamageRecord(file, key, record, [&](std::string& text) {
            Value value = Value::Parse(text);
            value.Set(field, name);
            text = value.Json();
        });
        const auto start = std::chrono::steady_clock::now();
        player.Launch();
        // Guards against work that grows steeply with the length of a name: if the full 300,000
        // letters reached the slower parts of the start, it could take far longer than this.
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 20 * kSlowdown);
        EXPECT_EQ(Record().playerLevel, 4) << field;
        EXPECT_EQ(Record().playerCash, 4321) << field;
        // What the next save writes back is the cut name.
        player.Close();
        // Read from the file after closing, so the cut is shown to be lasting and not just a
        // shorter display of a name still stored in full.
        EXPECT_EQ(Value::Parse(*SavedRecords(file).Find(key, record)).Find(field)->AsString(), cut) << key << field;
    }
}

/// Puts `count` entries more into a list of the save file, of these kinds in turn.
void Lengthen(const fs::path& file, const std::string& name, int count, const std::vector<std::string>& kinds) {
    // Inserts at the front of the first list in the record's text, so that has to be the intended
    // one. With two entries x, the list [a] becomes [x,x,a]. An empty list must not end in a
    // comma, so the last one is dropped and [] becomes [x,x]. The count has to be above zero and
    // the kinds not empty.
    DamageRecord(file, "Desert", name, [&](std::string& text) {
        std::string entries;
        for (int i = 0; i < count; ++i) {
            entries += kinds[size_t(i) % kinds.size()] + ",";
        }
        const size_t list = text.find('[') + 1;
        if (text[list] == ']') {
            entries.pop_back();
        }
        text.insert(list, entries);
    });
}

/// How long the start takes, and then the first save, which is one of leaving.
std::pair<double, double> LaunchAndSave(Player& player) {
    // A steady clock is used because the system clock may be set while the test runs. The player
    // is left running, so callers can look at the game's state and must close it themselves.
    const auto start = std::chrono::steady_clock::now();
    player.Launch();
    const auto started = std::chrono::steady_clock::now();
    GameController::instance->SaveData(true);
    const auto saved = std::chrono::steady_clock::now();
    return {std::chrono::duration<double>(started - start).count(),
            std::chrono::duration<double>(saved - started).count()};
}

TEST(PlayFaults, EntriesOfASavedListThatCannotBeUsedAreSetAsideAndCostNoTime) {
    // A furnished room, a chair left loose and the trolley: what must come through whole.
    PreparedSave save = WithBelongings(AtLevelFour(), {{kBasicFurniture[3].key}});
    PrepareRoom(save, 0);
    save.Edit<VehiclesSaveableData>("VehiclesData", [](auto& data) {
        data.savedVehicles = {{VehicleType::Trolly, 0}};
    });
    Player player = Player::FromSave(save);
    const fs::path file = SaveFile(player);
    const fs::path damaged = fs::path(player.DataFolder()) / "Damaged";
    // Counts afresh at each call what the running game holds as placed in area 0, so the same
    // check serves before the damage and after every start.
    const auto placed = [] {
        return std::ranges::count_if(ItemsSavingManager::instance->SavedItems(),
                                     [](const auto& item) { return item->isPlacedRight && item->placedAreaId == 0; });
    };
    const size_t items = ItemsSavingManager::instance->SavedItems().size();
    // The loose chair is not counted, so this confirms that the room alone accounts for the
    // furniture before anything is damaged.
    ASSERT_EQ(placed(), std::ssize(kBasicFurniture));
    player.Close();
    // The limits below are relative to this undamaged run, so a slow machine raises both sides
    // alike.
    const auto [cleanStart, cleanSave] = LaunchAndSave(player);
    const std::string clean = Files().Read(file);
    player.Close();

    const ItemKey bed = kBasicFurniture[0].key;
    const std::string bedIds =
        fmt::format(R"("mainCatId": {}, "subCatId": {}, "itemId": {})", int(bed.category), bed.subCatId, bed.itemId);
    const struct {
        std::string record;
        std::vector<std::string> entries;
    } kinds[] = {
        // Bought things that name an item but no position, loose or as if placed in a room.
        {"PurchasedItems", {"{" + bedIds + "}", "{" + bedIds + R"(, "placedAreaId": 0, "isPlacedRight": true})"}},
        // Bought things that hold nothing or name no item.
        {"PurchasedItems", {"{}", "null", R"({"itemId": 5})", R"({"mainCatId": 0, "isPlacedRight": true})"}},
        // Vehicles that hold nothing, which reads as no kind of the map, and now and then one where another stands.
        {"VehiclesData", {"{}", "{}", "{}", "{}", "{}", "{}", "{}", "{}", "{}", R"({"vehicleType": 4})"}},
    };
    for (const auto& kind : kinds) {
        // Each kind starts from the clean bytes, so the lists do not pile up. The Damaged folder
        // does carry over, which is why its entries are counted before each launch.
        Files().Write(file, clean);
        Lengthen(file, kind.record, 100'000, kind.entries);
        const std::string damagedFile = Files().Read(file);
        // Before the first damage the folder may not exist, and a directory_iterator on a missing
        // path throws.
        const auto copies = fs::exists(damaged) ? std::distance(fs::directory_iterator(damaged), {}) : 0;
        // The fastest of a few tries, since other programs may hold up any one of them.
        double start = 1e9;
        double firstSave = 1e9;
        // Ends as soon as both times are within a second of the clean run, scaled by kSlowdown, or
        // after three tries. The last player stays open, because the checks below read its live
        // state.
        for (int attempt = 0;
             attempt < 3 && !(start < cleanStart + 1 * kSlowdown && firstSave < cleanSave + 1 * kSlowdown); ++attempt) {
            // The save of the previous try has already replaced the lengthened file, so without
            // writing it back a second try would time a clean start.
            if (attempt > 0) {
                player.Close();
                Files().Write(file, damagedFile);
            }
            const auto [started, saved] = LaunchAndSave(player);
            // The two minimums are kept apart, so the best start and the best save may come from
            // different tries.
            start = std::min(start, started);
            firstSave = std::min(firstSave, saved);
        }
        EXPECT_LT(start, cleanStart + 1 * kSlowdown) << kind.entries[0];
        EXPECT_LT(firstSave, cleanSave + 1 * kSlowdown) << kind.entries[0];
        EXPECT_TRUE(player.Reads("A part of your saved game could not be read")) << kind.entries[0];
        EXPECT_EQ(ItemsSavingManager::instance->SavedItems().size(), items) << kind.entries[0];
        EXPECT_EQ(placed(), std::ssize(kBasicFurniture)) << kind.entries[0];
        EXPECT_TRUE(PlayerInventoryManager::instance->GetItem(*GameManager::instance->GetItem(kBasicFurniture[3].key)));
        EXPECT_TRUE(Playervehiclemanager::Instance->IsVehiclePurchased(VehicleType::Trolly)) << kind.entries[0];
        EXPECT_EQ(Record().playerLevel, 4);
        EXPECT_EQ(Record().playerCash, 4321);
        // The save is no larger than the clean one, and what was left out is kept as it was found, once.
        EXPECT_LE(Files().Read(file).size(), clean.size() + 100) << kind.entries[0];
        // Up to three tries read the same damaged text, yet one file is added: equal text gives an
        // equal hash and so the same name.
        ASSERT_EQ(std::distance(fs::directory_iterator(damaged), {}), copies + 1) << kind.entries[0];
        player.Close();
    }
    std::vector<std::string> kept;
    for (const auto& entry : fs::directory_iterator(damaged)) {
        kept.push_back(Files().Read(entry.path()));
    }
    // The spaces after the colons are as this test wrote them, so finding them shows that the raw
    // text was kept and not a version parsed and written anew.
    EXPECT_TRUE(std::ranges::any_of(kept, [&](const std::string& text) {
        return text.find(R"("placedAreaId": 0, "isPlacedRight": true)") != text.npos;
    }));

    // A million vehicles that hold nothing are no more than a few megabytes, and written back they are none.
    Lengthen(file, "VehiclesData", 1'000'000, {"{}"});
    EXPECT_GT(fs::file_size(file), 3'000'000u);
    player.Launch();
    GameController::instance->SaveData(true);
    EXPECT_TRUE(Playervehiclemanager::Instance->IsVehiclePurchased(VehicleType::Trolly));
    EXPECT_LE(Files().Read(file).size(), clean.size() + 100);
    // Read and written back once more, the save is as it was.
    const size_t written = fs::file_size(file);
    player.Restart();
    GameController::instance->SaveData(true);
    EXPECT_FALSE(player.Reads("could not be read"));
    EXPECT_LE(fs::file_size(file), written + 2);
    EXPECT_EQ(ItemsSavingManager::instance->SavedItems().size(), items);
}

TEST(PlayFaults, AnOldVersionsListThatCannotBeUsedIsKeptAsItWasRead) {
    const OldStream::Numbers sofa = {{"mainCatId", 0}, {"subCatId", 5}, {"itemId", 0}};
    Player player = Player::New({.onLaunch = [&] {
        // The rows are one sofa that can be used and one that is empty, so the list is partly
        // good. The vehicle list below holds a single row that cannot be used.
        SerializationManager::Save("PurchasedItems", OldStream::OfRows("PurchasedItemsData", "savedItems", {sofa, {}}));
        SerializationManager::Save("VehiclesData",
                                   OldStream::OfRows("VehiclesSaveableData", "savedVehicles", {{{"vehicleType", 0}}}));
    }});
    // The sofa is taken over although its neighbour is dropped.
    EXPECT_EQ(ItemsSavingManager::instance->SavedItems().size(), 1u);
    std::vector<std::string> kept;
    for (const auto& entry : fs::directory_iterator(fs::path(player.DataFolder()) / "Damaged")) {
        kept.push_back(Files().Read(entry.path()));
    }
    ASSERT_EQ(kept.size(), 2u);
    // A directory is listed in no fixed order. Sorted, savedItems comes before savedVehicles,
    // which the two checks by index rely on.
    std::ranges::sort(kept);
    // The copy holds the whole list, the usable sofa included, so nothing has to be pieced
    // together from two places.
    EXPECT_EQ(kept[0], R"({"savedItems":[{"mainCatId":0,"subCatId":5,"itemId":0},{}]})");
    // The row gave just a vehicleType, yet spawnPointIndex stands here as 0: the copy shows the
    // list as it was read, not the old bytes.
    EXPECT_EQ(kept[1], R"({"savedVehicles":[{"vehicleType":0,"spawnPointIndex":0}]})");
}

TEST(PlayFaults, LooseThingsPastWhatTheYardHoldsWaitInTheInventory) {
    PreparedSave save = AtLevelFour();
    const ItemKey chair = kBasicFurniture[1].key;
    constexpr size_t kChairs = 10'000;
    save.Edit<PurchasedItemsData>("PurchasedItems", [&](PurchasedItemsData& items) {
        for (size_t i = 0; i < kChairs; ++i) {
            // No position and no area are given, so every chair counts as loose and has to find a
            // place on its own.
            items.savedItems.push_back(std::make_shared<ItemSavingProps>(
                ItemSavingProps{.mainCatId = chair.category, .subCatId = chair.subCatId, .itemId = chair.itemId}));
        }
    });
    Player player = Player::FromSave(save);
    player.Close();
    // The game has already been started and closed once, so this times the start from a file it
    // wrote itself.
    const auto [start, firstSave] = LaunchAndSave(player);
    EXPECT_LT(start, 10 * kSlowdown);
    EXPECT_LT(firstSave, 5 * kSlowdown);
    // A few lie in the yard, and the others are in the inventory, as boxes are, rather than piled up there.
    const auto& rebuilt = ItemsSavingManager::instance->spawnedItems;
    // Every chair is rebuilt as an object, but at most 40 may be active. The inactive ones still
    // count as saved items, so waiting in the inventory does not lose them at the next save.
    EXPECT_EQ(rebuilt.size(), kChairs);
    EXPECT_LE(std::ranges::count_if(rebuilt, [](const Ref<Object>& item) { return item->IsActive(); }), 40);
    EXPECT_TRUE(PlayerInventoryManager::instance->GetItem(*GameManager::instance->GetItem(chair)));
    EXPECT_EQ(ItemsSavingManager::instance->SavedItems().size(), kChairs);
    EXPECT_FALSE(player.Reads("could not be read"));
}

TEST(PlayFaults, AnAbsurdFuelPriceStartsAfreshAndTheRestOfTheStationStays) {
    // One price is an integer far below the range of an int, the other a floating number beyond
    // any 64-bit integer, so both ways a number can be stored are tried.
    for (const Value& price : {Value(std::numeric_limits<int64_t>::min()), Value(1e30)}) {
        PreparedSave save = AtLevelFour();
        save.Set(GasStationData::kFileName, "gasPrice", price).Set(GasStationData::kFileName, "reserveGas", 321);
        Player player = Player::FromSave(save);
        EXPECT_TRUE(player.Reads(kOutOfRange)) << price.Json();
        player.Picture("faults_number_out_of_range").Press("DamagedSave/Continue");
        EXPECT_EQ(GasStationManager::instance->gasData->gasPrice, 2);
        // reserveGas sits in the same record as the price, so its 321 shows that the reset is by
        // field and not by record.
        EXPECT_EQ(GasStationManager::instance->gasData->reserveGas, 321);
    }
}

TEST(PlayFaults, ANumberOfTheMapSavedPastWhatPlayReachesIsDamageThatCostsOnlyItsField) {
    const struct {
        const char* field;
        Value value;
        // Text that must turn up in the copy set aside. For -1e308 it is just the exponent, so the
        // check does not depend on how the number is spelled out.
        std::string kept;
    } cases[] = {
        {"playerCash", Value(-5'000'000), "-5000000"},
        {"playerBlitz", Value(-5'000'000), "-5000000"},
        {"playerLevel", Value(1'000'000'000), "1000000000"},
        {"currentTime", Value(-1e308), "308"},
        // Of the wrong kind, it costs that field alone too, not the level and the rest of the record.
        {"playerCash", Value("22"), R"("playerCash":"22")"},
    };
    for (const auto& [field, value, kept] : cases) {
        PreparedSave save = AtLevelFour();
        // This 77 is in the same record as the damaged field and must survive each case, which
        // proves that the rest of the record was kept.
        save.Set(GameData::kRecordName, field, value).Set(GameData::kRecordName, "specialCurrency", 77);
        Player player = Player::FromSave(save);
        EXPECT_TRUE(player.Reads(kOutOfRange)) << field << " " << value.Json();
        player.Press("DamagedSave/Continue");
        // The string_view makes this compare the letters; two plain char pointers would be
        // compared by address.
        EXPECT_EQ(Record().playerCash, field == std::string_view("playerCash") ? GameData::kStartingCash : 4321);
        if (field == std::string_view("playerBlitz")) {
            EXPECT_EQ(Record().playerBlitz, GameData::kStartingBlitz);
        }
        EXPECT_EQ(Record().playerLevel, field == std::string_view("playerLevel") ? 1 : 4) << field;
        EXPECT_GE(Record().currentTime, 0) << field;
        EXPECT_EQ(Record().specialCurrency, 77) << field;
        std::vector<std::string> copies;
        for (const auto& entry : fs::directory_iterator(fs::path(player.DataFolder()) / "Damaged")) {
            copies.push_back(Files().Read(entry.path()));
        }
        ASSERT_EQ(copies.size(), 1u) << field;
        EXPECT_NE(copies[0].find(kept), std::string::npos) << copies[0];
    }
}

TEST(PlayFaults, AWorkersDutySavedFarBelowNothingIsRenewedOnceInsteadOfEveryFrame) {
    PreparedSave save = AtLevelFour();
    save.Set(GameData::kRecordName, "playerBlitz", 500);
    // At -1e30 a float is so coarse that adding a day's duty leaves it unchanged. Unless the value
    // is reset on reading, the duty would look used up on every frame and the wage would be taken
    // again each time.
    Employ(save, {.employeeType = EmployeeType::Cleaner, .remDutyTime = -1e30f, .canAutoHire = true});
    Player player = Player::FromSave(save);
    EXPECT_TRUE(player.Reads(kOutOfRange));
    // Five seconds of play cover many frames, enough for a repeated payment to show in the cash.
    player.Press("DamagedSave/Continue").Wait(5);
    const Ref<Employee> cleaner = EmployeeManager::Instance->GetEmployeeByDeptIdAndWorkPlace(EmployeeType::Cleaner, 0);
    ASSERT_TRUE(cleaner);
    // A day's wage of a cleaner, paid once.
    EXPECT_EQ(Record().playerCash, 4321 - 120);
    EXPECT_GT(cleaner->savableData.remDutyTime, 0);
}
