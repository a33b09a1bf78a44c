/*
 * Builds a save in memory and then writes it out: Set changes one field of a record kept as JSON
 * text, and nothing reaches the save until Write gathers the texts.
 */
#include "support/prepared_save.h"

#include "game/base/saved_record.h"
#include "game/core/all_game_data.h"
#include "game/core/player_data.h"
#include "game/core/serialization_manager.h"

PreparedSave& PreparedSave::Set(const std::string& file, std::string_view field, Value value) {
    std::string& json = records[map][file];
    Value record = json.empty() ? Value::Record() : Value::Parse(json);
    record.Set(field, std::move(value));
    json = record.Json();
    return *this;
}

void PreparedSave::Write() const {
    AllGameData store;
    for (const auto& [key, files] : records) {
        for (const auto& [file, json] : files) {
            store.Set(key, file, json);
        }
    }
    // A profile among the records keeps its other fields, but map decides lastSelectedEnv: 1 for
    // "Beach", 0 for anything else.
    const std::string* stored = store.Find(kProfileKey, PlayerData::kRecordName);
    PlayerData profile = stored ? FromJson<PlayerData>(*stored) : PlayerData();
    profile.lastSelectedEnv = map == "Beach" ? 1 : 0;
    store.Set(kProfileKey, PlayerData::kRecordName, ToJson(profile));
    SerializationManager::Save("AllGameData", WriteBinaryWrapper("ServicesData", "gameData", store.Json()));
}
