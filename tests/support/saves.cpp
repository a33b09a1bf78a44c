// The saves that stories start from.

#include <stdexcept>

#include "game/core/game_data.h"
#include "game/core/player_data.h"
#include "game/core/saved_record.h"
#include "support/prepared_save.h"

namespace {

/// A player who has launched the game before, about to start this map.
PreparedSave NewOn(std::string map) {
    PreparedSave save{std::move(map)};
    save.records[kProfileKey][PlayerData::kRecordName] = ToJson(PlayerData{
        .qualityPnlDisplayed = true,
        .initialLocalizationSet = true,
        .isBeachDataRemoved = true,
        .firstEnvXpTranferred = true,
    });
    return save;
}

PreparedSave AfterTutorialOn(std::string map) {
    PreparedSave save = NewOn(std::move(map));
    save.Edit<GameData>(GameData::kRecordName, [](GameData& data) { data.playerDataChanged = 2; });
    return save;
}

} // namespace

PreparedSave PreparedSave::Named(std::string_view name) {
    const std::string map = name.starts_with("beach_") ? "Beach" : "Desert";
    if (name == "desert_new" || name == "beach_new") {
        return NewOn(map);
    }
    if (name == "desert_after_tutorial" || name == "beach_after_tutorial") {
        return AfterTutorialOn(map);
    }
    throw std::invalid_argument("there is no prepared save called " + std::string(name));
}
