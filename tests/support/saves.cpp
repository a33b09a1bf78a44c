// The saves that stories start from.

#include <stdexcept>

#include "content/progression/progression_tables.h"
#include "game/base/saved_record.h"
#include "game/core/game_data.h"
#include "game/core/player_data.h"
#include "platform/content_store.h"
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

void FinishTutorial(PreparedSave& save) {
    save.Edit<TutorialSavable>(TutorialSavable::kFileName, [&](TutorialSavable& tutorial) {
        for (const AreaTutorials& area : LoadTutorial(save.map == "Beach")) {
            tutorial.areas.push_back({.areaId = area.areadId, .isTutorialCompleted = true});
        }
    });
    save.Set(GameData::kRecordName, "tutorialBuild", 6);
    if (save.map == "Beach") {
        save.Set("_CruiseData", "voyageStartState", 1).Set("EnvSpecificTut", "currentIndex", 2);
    } else {
        // The motel's last objective never completes, so no reward panel interrupts a story.
        save.Set("ObjectivesData", "currentObjectiveId", LoadObjectives(false).back().objectiveId);
    }
}

PreparedSave AfterTutorialOn(std::string map) {
    PreparedSave save = NewOn(std::move(map));
    save.Edit<GameData>(GameData::kRecordName, [](GameData& data) { data.playerDataChanged = 2; });
    FinishTutorial(save);
    return save;
}

} // namespace

PreparedSave PreparedSave::Named(std::string_view name) {
    const std::string map = name.starts_with("beach_") ? "Beach" : "Desert";
    // The ship's tables come in its package: they are read from it as it is installed, as the game reads them once
    // the package has come.
    if (map == "Beach") {
        if (const auto why = LoadInstalledPackage("Beach")) {
            throw std::runtime_error(*why);
        }
    }
    if (name == "desert_new" || name == "beach_new") {
        return NewOn(map);
    }
    if (name == "desert_after_tutorial" || name == "beach_after_tutorial") {
        return AfterTutorialOn(map);
    }
    throw std::invalid_argument("there is no prepared save called " + std::string(name));
}
