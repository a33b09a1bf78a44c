// Sweeps that feed the game damaged copies of what it reads from outside: its save, its settings, the configuration
// and the translations. Each input must be read whole or refused as damage, never crash, hang or fail in any other
// way. In CI each sweep runs for a few seconds; for a long run by hand, give it time and a seed:
//
//     VELLORAN_SWEEP_SECONDS=3600 VELLORAN_SWEEP_SEED=7 build/faults_tests --gtest_filter='Sweep*'

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/data/assets.h"
#include "engine/math/random.h"
#include "game/base/employee_types.h"
#include "game/base/motel_types.h"
#include "game/core/all_game_data.h"
#include "game/core/game_controller.h"
#include "game/core/game_data.h"
#include "game/core/player_data.h"
#include "game/core/translation_table.h"
#include "game/cruise/voyage_manager.h"
#include "game/fuel_wash/gas_station_data.h"
#include "game/progression/special_event_manager.h"
#include "game/retail/store_records.h"
#include "platform/binary_records.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "support/player.h"
#include "support/prepared_save.h"
#include "support/story.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

constexpr double kBriefSeconds = 15;
constexpr int kBriefInputs = 1'000'000;
// Under the address checks everything runs a few times slower.
#ifdef __SANITIZE_ADDRESS__
constexpr double kSlowdown = 4;
#else
constexpr double kSlowdown = 1;
#endif
constexpr double kSlowestInputSeconds = 2 * kSlowdown;
constexpr int kBriefGames = 6;
constexpr double kSlowestGameSeconds = 30 * kSlowdown;
constexpr int kMostRooms = 18;

double EnvNumber(const char* name, double fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::atof(text) : fallback;
}

uint64_t Seed() {
    return uint64_t(EnvNumber("VELLORAN_SWEEP_SEED", 1));
}

/// Runs `each` with a fresh input index until the sweep's time is up, or in a brief run its count, and says how many
/// ran. No input may take longer than `slowest` seconds.
template <class Each>
void Sweep(std::string_view name, double briefSeconds, int briefCount, double slowest, Each each) {
    const bool brief = EnvNumber("VELLORAN_SWEEP_SECONDS", 0) <= 0;
    const double seconds = brief ? briefSeconds : EnvNumber("VELLORAN_SWEEP_SECONDS", 0);
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int count = 0;
    while (std::chrono::steady_clock::now() < end && !(brief && count >= briefCount) && !testing::Test::HasFailure()) {
        const auto start = std::chrono::steady_clock::now();
        each(count);
        const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_LT(took, slowest) << name << " input " << count << " took " << took << " s";
        ++count;
    }
    std::printf("%s: %d damaged inputs, seed %llu\n", std::string(name).c_str(), count,
                static_cast<unsigned long long>(Seed()));
}

/// Damages texts the ways that disks, editors and hostile hands do.
class Mutator {
public:
    explicit Mutator(uint64_t seed) : random(seed) {}

    std::string Mutate(std::string text) {
        const int changes = random.Range(1, 4);
        for (int i = 0; i < changes && !text.empty(); ++i) {
            const size_t at = size_t(random.Range(0, int(text.size())));
            switch (random.Range(0, 8)) {
                case 0:
                    text[at] = char(text[at] ^ (1 << random.Range(0, 8)));
                    break;
                case 1:
                    text.resize(at);
                    break;
                case 2:
                    text.insert(at, 1, char(random.Range(0, 256)));
                    break;
                case 3:
                    text.insert(at, text.substr(at, size_t(random.Range(1, 4000))));
                    break;
                case 4:
                    ReplaceNumber(text, at);
                    break;
                case 5:
                    text.insert(at, kMalformed[size_t(random.Range(0, int(std::size(kMalformed))))]);
                    break;
                case 6:
                    Widen(text, at);
                    break;
                default:
                    text.erase(at, size_t(random.Range(1, 16)));
                    break;
            }
        }
        return text;
    }

private:
    /// Text that is no UTF-8, escapes of half a pair and raw control bytes, as disks and hands leave them.
    static constexpr std::string_view kMalformed[] = {
        "\xff", "\xc0\xaf", "\xc3(", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\\ud800", "\\udc00", {"\0", 1}, "\1", "\x1f"};

    /// Fills the next record with up to 20,000 members of its own.
    void Widen(std::string& text, size_t from) {
        const size_t open = text.find('{', from);
        if (open == std::string::npos) {
            return;
        }
        std::string members;
        for (int i = random.Range(1, 20'000); i > 0; --i) {
            members += "\"w" + std::to_string(i) + "\":" + std::to_string(i) + ",";
        }
        text.insert(open + 1, members);
    }

    /// Puts a number at its limit in place of the next number in the text.
    void ReplaceNumber(std::string& text, size_t from) {
        static constexpr std::string_view kExtremes[] = {
            "2147483647", "-2147483648", "-1",         "99999999999999999999", "1e308",
            "-0",         "6",           "4294967296", "-9223372036854775808", "9223372036854775807",
            "1e30",       "-1e30"};
        const size_t start = text.find_first_of("0123456789", from);
        if (start == std::string::npos) {
            return;
        }
        const size_t end = text.find_first_not_of("0123456789", start);
        text.replace(start, (end == std::string::npos ? text.size() : end) - start,
                     kExtremes[size_t(random.Range(0, int(std::size(kExtremes))))]);
    }

    RandomStream random;
};

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

std::vector<std::string> Corpus(std::string_view extension) {
    std::vector<std::string> texts;
    // The corpus lies beside this file, in the source tree the assets come from.
    const fs::path folder = fs::path(Assets::Path("")).parent_path().parent_path() / "tests/faults/corpus";
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == extension) {
            texts.push_back(ReadFile(entry.path()));
        }
    }
    return texts;
}

/// The whole save of a grown motel, as the game keeps it inside its file.
std::string StoreText() {
    const PreparedSave save = PreparedSave::Named("desert_after_tutorial");
    AllGameData store;
    for (const auto& [key, records] : save.records) {
        for (const auto& [name, text] : records) {
            store.Set(key, name, text);
        }
    }
    return store.Json();
}

std::string SaveStream(std::string_view store) {
    return WriteBinaryWrapper("ServicesData", "gameData", store);
}

template <class Record>
void ReadRecord(const AllGameData& store, std::string_view key, const std::string& name) {
    if (const std::string* text = store.Find(key, name)) {
        try {
            Record record;
            Archive::ReadSaved(Value::Parse(*text), record);
        } catch (const DataError&) {
        }
    }
}

/// What loading does with a save, short of a map: refusals are damage, anything else is a fault.
void ReadSave(std::string_view bytes) {
    try {
        // The records must outlive the text found in them.
        const auto records = ReadBinaryRecords(bytes);
        const Value* text = records.value.Find("gameData");
        bool mended = false;
        const AllGameData store = AllGameData::ParseTolerant(text ? text->AsString() : "", mended);
        ReadRecord<PlayerData>(store, kProfileKey, PlayerData::kRecordName);
        ReadRecord<GameData>(store, "Desert", GameData::kRecordName);
        ReadRecord<GasStationData>(store, "Desert", GasStationData::kFileName);
        for (int room = 0; room < kMostRooms; ++room) {
            ReadRecord<RoomSaveable>(store, "Desert", RoomSaveable::FileName(room));
        }
    } catch (const std::runtime_error&) {
    }
}

template <class Record>
std::optional<Record> ReadSavedText(const Value& value) {
    try {
        Record record;
        Archive::ReadSaved(value, record);
        return record;
    } catch (const DataError&) {
        return std::nullopt;
    }
}

/// Reads a text as the records the cash is paid from: however damaged, no number they pay by is out of its range.
void ExpectPaymentsInRange(const std::string& text) {
    std::optional<Value> value;
    try {
        value = Value::Parse(text);
    } catch (const DataError&) {
        return;
    }
    if (const auto store = ReadSavedText<SuperStoreSavableData>(*value)) {
        for (const Product& product : store->placedItems) {
            EXPECT_TRUE(!product ||
                        (product->sellingPrice >= 0 && product->sellingPrice <= SuperStoreItems::kHighestPrice))
                << text;
        }
    }
    if (const auto voyage = ReadSavedText<VoyageSavableData>(*value)) {
        EXPECT_GE(std::min(voyage->cabinEarnings, voyage->superstoreEarnings), 0) << text;
    }
    if (const auto workers = ReadSavedText<EmplayeesSaveData>(*value)) {
        for (const EmployeeSavableData& worker : workers->savedEmployees) {
            EXPECT_GE(worker.remDutyTime, -1) << text;
        }
    }
    if (const auto station = ReadSavedText<GasStationData>(*value)) {
        EXPECT_TRUE(station->gasPrice >= 0 && station->gasPrice <= GasStationData::kHighestPrice) << text;
    }
}

} // namespace

TEST(Sweep, DamagedSavesAreReadOrRefusedAsDamage) {
    const std::string store = StoreText();
    const std::string stream = SaveStream(store);
    Mutator mutator(Seed());
    // Half the inputs damage the file itself, half the text inside a file that is otherwise whole.
    Sweep("saves", kBriefSeconds, kBriefInputs, kSlowestInputSeconds, [&](int i) {
        const std::string bytes = i % 2 ? mutator.Mutate(stream) : SaveStream(mutator.Mutate(store));
        EXPECT_NO_THROW(ReadSave(bytes)) << "input " << i;
    });
}

TEST(Sweep, DamagedRecordsAreReadOrRefusedAsDamage) {
    std::vector<std::string> seeds = Corpus(".json");
    const PreparedSave save = PreparedSave::Named("desert_after_tutorial");
    for (const auto& [name, text] : save.records.at("Desert")) {
        seeds.push_back(text);
    }
    Mutator mutator(Seed());
    Sweep("records", kBriefSeconds, kBriefInputs, kSlowestInputSeconds, [&](int i) {
        const std::string text = mutator.Mutate(seeds[size_t(i) % seeds.size()]);
        try {
            FromJson<GameData>(text);
            FromJson<EventRemoteData>(text).Check();
        } catch (const DataError&) {
        }
        ExpectPaymentsInRange(text);
    });
}

TEST(Sweep, DamagedTranslationsAndSettingsNeverStopTheGame) {
    std::vector<std::string> tables = Corpus(".tsv");
    tables.push_back(Assets::ReadText("translations/core.tsv"));
    const TempFolder folder;
    const fs::path settings = fs::path(folder.Path()) / "preferences.json";
    Mutator mutator(Seed());
    Sweep("translations and settings", kBriefSeconds, kBriefInputs, kSlowestInputSeconds, [&](int i) {
        TranslationTable table;
        table.Offer("English\tSpanish\tArabic -1");
        table.Add(mutator.Mutate(tables[size_t(i) % tables.size()]));
        for (int language = 0; language < int(table.Languages().size()); ++language) {
            table.Translate("Settings", language);
            table.Translate("Clean Room 101", language);
        }
        Files().Write(settings, mutator.Mutate(R"({"Language": 1, "Volume": 0.5, "RemoveAds": 0})"));
        Preferences(settings, fs::path(folder.Path()) / "Damaged").GetInt("Language");
    });
}

/// The whole game on saves with one record damaged: it must reach the map, and say so where something was lost.
TEST(Sweep, AGameOnADamagedSaveReachesItsMap) {
    const PreparedSave base = PreparedSave::Named("desert_after_tutorial");
    std::vector<std::string> names;
    for (const auto& [name, text] : base.records.at("Desert")) {
        names.push_back(name);
    }
    Mutator mutator(Seed());
    RandomStream pick(Seed());
    Sweep("games", 1e9, kBriefGames, kSlowestGameSeconds, [&](int i) {
        PreparedSave save = base;
        const std::string& name = names[size_t(pick.Range(0, int(names.size())))];
        std::string& text = save.records["Desert"][name];
        text = mutator.Mutate(text);
        Player player = Player::FromSave(save, {.seed = Seed() + uint64_t(i)});
        player.Wait(5);
        EXPECT_TRUE(GameController::instance && GameController::instance->isDataInitialized) << name << ": " << text;
    });
}
