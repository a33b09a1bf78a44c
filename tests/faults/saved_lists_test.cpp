// A sweep over the structure of a grown save: every list of every record, lengthened in turn with empty entries and
// with copies of its first one. Whatever a list holds, the game must start as soon as on the clean save, play at its
// pace, write back no more than it read, and keep every other record as the clean save's game does.

#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <set>

#include "game/base/employee_types.h"
#include "game/core/all_game_data.h"
#include "game/player/items_saving_manager.h"
#include "platform/binary_records.h"
#include "platform/files.h"
#include "platform/services.h"
#include "support/grown_game.h"

namespace fs = std::filesystem;

namespace {

// The sweep starts some hundred games; under the address checks, whose runs leave out the stories, it does not run.
constexpr int kEmptyEntries = 100'000;
constexpr int kCopies = 10'000;
constexpr double kStartLeeway = 2;
constexpr int kPlayedFrames = 120;
constexpr double kPaceLeeway = 1.25;
constexpr double kPaceSlack = 0.2;
constexpr double kLargerSave = 1.1;
/// The shards of each map's sweep, which CTest runs side by side.
constexpr int kShards = 4;
/// Others may hold up any one start, so a slow one is tried again.
constexpr int kTries = 3;

/// Where a list lies in a record: member names, and indices where they are empty.
struct Step {
    std::string member;
    size_t index = 0;
};
using Path = std::vector<Step>;

std::string Spelled(const Path& path) {
    std::string text;
    for (const Step& step : path) {
        text += step.member.empty() ? "[" + std::to_string(step.index) + "]" : "." + step.member;
    }
    return text;
}

/// Every list in a value, nested ones too.
void FindLists(const Value& value, Path& at, std::vector<Path>& found) {
    if (value.GetKind() == Value::Kind::List) {
        found.push_back(at);
        for (size_t i = 0; i < value.Items().size(); ++i) {
            at.push_back({.index = i});
            FindLists(value.Items()[i], at, found);
            at.pop_back();
        }
    } else if (value.GetKind() == Value::Kind::Record) {
        for (const Value::Member& member : value.Members()) {
            at.push_back({.member = member.name});
            FindLists(member.value, at, found);
            at.pop_back();
        }
    }
}

/// The value with `change` made to the list at `path`.
Value Changed(const Value& value, const Path& path, size_t depth, const std::function<Value(const Value&)>& change) {
    if (depth == path.size()) {
        return change(value);
    }
    const Step& step = path[depth];
    Value copy = value.GetKind() == Value::Kind::List ? Value::List() : Value::Record();
    if (value.GetKind() == Value::Kind::List) {
        for (size_t i = 0; i < value.Items().size(); ++i) {
            copy.Push(i == step.index ? Changed(value.Items()[i], path, depth + 1, change) : value.Items()[i]);
        }
    } else {
        for (const Value::Member& member : value.Members()) {
            copy.Set(member.name,
                     member.name == step.member ? Changed(member.value, path, depth + 1, change) : member.value);
        }
    }
    return copy;
}

Value Lengthened(const Value& list, int count, const Value& entry) {
    Value longer = list;
    for (int i = 0; i < count; ++i) {
        longer.Push(entry);
    }
    return longer;
}

/// A list to damage: the record that holds it and where in it.
struct Damage {
    std::string key;
    std::string name;
    Path path;
    bool copiesFirst = false;

    std::string Name() const {
        return fmt::format("{}.{}{} {}", key, name, Spelled(path), copiesFirst ? "copied" : "lengthened with {}");
    }
};

std::map<std::pair<std::string, std::string>, std::string> RecordsOf(const AllGameData& store) {
    std::map<std::pair<std::string, std::string>, std::string> records;
    const Value whole = Value::Parse(store.Json());
    for (const Value::Member& key : whole.Find("gameData")->Members()) {
        for (const Value::Member& record : key.value.Find("data")->Members()) {
            records[{key.name, record.name}] = record.value.AsString();
        }
    }
    return records;
}

/// One damage of each kind to each list; lists at the same place of records of one kind, such as each room's, count as
/// one, and so do those of the entries of one list.
std::vector<Damage> Damages(const AllGameData& store) {
    std::vector<Damage> damages;
    std::set<std::string> seen;
    for (const auto& [where, text] : RecordsOf(store)) {
        const Value record = Value::Parse(text);
        Path at;
        std::vector<Path> lists;
        FindLists(record, at, lists);
        for (const Path& path : lists) {
            const std::string kind = std::regex_replace(where.second + Spelled(path), std::regex("[0-9]+"), "#");
            if (!seen.insert(where.first + kind).second) {
                continue;
            }
            damages.push_back({where.first, where.second, path, false});
            const Value* list = &record;
            for (const Step& step : path) {
                list = step.member.empty() ? &list->Items()[step.index] : list->Find(step.member);
            }
            if (!list->Items().empty()) {
                damages.push_back({where.first, where.second, path, true});
            }
        }
    }
    return damages;
}

AllGameData Damaged(const AllGameData& store, const Damage& damage) {
    const Value record = Value::Parse(*store.Find(damage.key, damage.name));
    const Value changed = Changed(record, damage.path, 0, [&](const Value& list) {
        return damage.copiesFirst ? Lengthened(list, kCopies, list.Items()[0])
                                  : Lengthened(list, kEmptyEntries, Value::Record());
    });
    AllGameData damaged = store;
    damaged.Set(damage.key, damage.name, changed.Json());
    return damaged;
}

AllGameData StoreOf(const std::string& bytes) {
    return AllGameData::Parse(ReadBinaryRecords(bytes).value.Find("gameData")->AsString());
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// What a game on a save did: how long it took to start and to play its frames, and the file it left.
struct Outcome {
    double start = 0;
    double frames = 0;
    std::string saved;
};

Outcome Play(const std::string& bytes) {
    std::string file;
    const auto launched = std::chrono::steady_clock::now();
    Player player = Player::New({.onLaunch = [&] {
        file = Services::Current().dataFolder / "Velloran" / "AllGameData.meta";
        Files().Replace(file, bytes);
    }});
    Outcome run{.start = SecondsSince(launched)};
    const auto played = std::chrono::steady_clock::now();
    player.Frames(kPlayedFrames);
    run.frames = SecondsSince(played);
    player.Close();
    run.saved = Files().Read(file);
    return run;
}

class PlaySavedLists : public testing::TestWithParam<std::tuple<std::string, int>> {};

} // namespace

TEST(SavedLists, EntriesThatCannotBeUsedAreLeftOutAndNoted) {
    const std::string worker = R"({"employeeType": 1, "workPointIndex": 0, "employeeId": 0})";
    const struct {
        std::string entries;
        size_t kept;
    } cases[] = {
        {"[" + worker + ", {}, 7, " + worker + R"(, {"employeeType": 1, "workPointIndex": 1}])", 2},
        {"[" + worker + R"(, {"employeeType": "a cook"}])", 2},
        {"[]", 0},
    };
    for (const auto& [entries, kept] : cases) {
        EmplayeesSaveData workers;
        std::vector<std::string> shortened;
        Archive::ReadSaved(Value::Parse(R"({"savedEmployees": )" + entries + "}"), workers, &shortened);
        EXPECT_EQ(workers.savedEmployees.size(), kept) << entries;
        EXPECT_EQ(shortened.size(), kept == 2 && entries.find("{}") != std::string::npos ? 1u : 0u) << entries;
    }
    // Past its bound a list keeps only what came first, but what cannot be used never counts toward it.
    EmplayeesSaveData many;
    std::string posts = "[";
    for (size_t post = 0; post <= EmplayeesSaveData::kMostWorkers; ++post) {
        posts += fmt::format(R"({{"employeeType": 1, "workPointIndex": {}}},)", post);
    }
    posts.back() = ']';
    Archive::ReadSaved(Value::Parse(R"({"savedEmployees": )" + posts + "}"), many);
    EXPECT_EQ(many.savedEmployees.size(), EmplayeesSaveData::kMostWorkers);
    std::string things = "[";
    for (int i = 0; i < 100'001; ++i) {
        things += R"({"itemId": 5},)";
    }
    things += R"({"mainCatId": 0, "subCatId": 1, "itemId": 1, "itemPosition": {"x": 1, "y": 0, "z": 2}}])";
    PurchasedItemsData bought;
    Archive::ReadSaved(Value::Parse(R"({"savedItems": )" + things + "}"), bought);
    ASSERT_EQ(bought.savedItems.size(), 1u);
    EXPECT_EQ(bought.savedItems[0]->itemId, 1);
}

TEST_P(PlaySavedLists, ALongOrRepeatingListCostsNoTimeAndIsNotWrittenBack) {
    const auto& [map, shard] = GetParam();
    Player grown = GrownGame(map, {}, true);
    grown.Close();
    const std::string grownSave = Files().Read(fs::path(grown.DataFolder()) / "Velloran" / "AllGameData.meta");
    const AllGameData store = StoreOf(grownSave);
    Outcome clean = Play(grownSave);
    const auto cleanRecords = RecordsOf(StoreOf(clean.saved));

    const std::vector<Damage> damages = Damages(store);
    for (size_t at = size_t(shard); at < damages.size(); at += kShards) {
        const Damage& damage = damages[at];
        const std::string bytes = WriteBinaryWrapper("ServicesData", "gameData", Damaged(store, damage).Json());
        Outcome run;
        for (int attempt = 0; attempt < kTries; ++attempt) {
            run = Play(bytes);
            if (run.start < clean.start + kStartLeeway && run.frames < clean.frames * kPaceLeeway + kPaceSlack) {
                break;
            }
        }
        EXPECT_LT(run.start, clean.start + kStartLeeway) << damage.Name();
        EXPECT_LT(run.frames, clean.frames * kPaceLeeway + kPaceSlack) << damage.Name();
        EXPECT_LE(double(run.saved.size()), double(clean.saved.size()) * kLargerSave) << damage.Name();
        for (const auto& [where, text] : RecordsOf(StoreOf(run.saved))) {
            // The user's record names the device, and each game here has a data folder of its own.
            if (where != std::pair(damage.key, damage.name) && where.second != "UserID") {
                EXPECT_EQ(text, cleanRecords.at(where)) << damage.Name() << " changed " << where.second;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, PlaySavedLists,
                         testing::Combine(testing::Values("Desert", "Beach"), testing::Range(0, kShards)),
                         [](const auto& test) {
                             return std::get<0>(test.param) + std::to_string(std::get<1>(test.param));
                         });
