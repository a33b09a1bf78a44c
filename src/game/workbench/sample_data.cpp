/*
 * Logs authored samples as JSON and turns a list of pairs into a map, each as its component is
 * created.
 */
#include "game/workbench/sample_data.h"

#include "engine/data/archive.h"
#include "engine/data/log.h"

void ThemesRemoteDataGeneration::OnCreate() {
    constexpr std::string_view kRule = "==========================";
    Log::Info(ToJson(decorCollections));
    Log::Info(kRule);
    Log::Info(externalThemes.Json());
    Log::Info(kRule);
    Log::Info(ToJson(specialEvent));
    Log::Info("=============League Data================");
    Log::Info(leagueSettings.Json());
}

void DictionaryExample::OnCreate() {
    for (const StringIntPair& entry : entries) {
        // An existing key is left alone: {"a", 1} followed by {"a", 2} keeps 1.
        dictionary.try_emplace(entry.key, entry.value);
    }
    if (const auto example = dictionary.find("exampleKey"); example != dictionary.end()) {
        Log::Error("Value for 'exampleKey': " + std::to_string(example->second));
    }
}
