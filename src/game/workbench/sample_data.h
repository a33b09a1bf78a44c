#pragma once

// Helpers for authoring data. No scene of the game has them.

#include <map>
#include <string>
#include <vector>

#include "engine/data/value.h"
#include "engine/scene/component.h"
#include "game/motel/decor_collection.h"
#include "game/progression/special_event_manager.h"

/// When created, logs its samples as the JSON documents that the configuration carries, ready to be pasted there.
class ThemesRemoteDataGeneration : public Component {
public:
    RemoteCollections decorCollections;
    Value externalThemes = Value::Record();
    EventRemoteData specialEvent;
    Value leagueSettings = Value::Record();

    void OnCreate() override;
};

struct StringIntPair {
    std::string key;
    int value = 0;
};

/// Shows how an authored list becomes a map. Of two entries with one key, the first counts.
class DictionaryExample : public Component {
public:
    std::vector<StringIntPair> entries;
    std::map<std::string, int> dictionary;

    void OnCreate() override;
};

/// A map with two keys.
template <class Key1, class Key2, class Mapped>
class MultiKeyDictionary {
public:
    /// The inner map of a first key, made empty when there is none.
    std::map<Key2, Mapped>& operator[](const Key1& key1) { return maps[key1]; }

    bool ContainsKey(const Key1& key1, const Key2& key2) const {
        const auto inner = maps.find(key1);
        return inner != maps.end() && inner->second.contains(key2);
    }

private:
    std::map<Key1, std::map<Key2, Mapped>> maps;
};
