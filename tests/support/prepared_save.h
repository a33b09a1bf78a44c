#pragma once

#include <map>
#include <string>

#include "engine/data/archive.h"

/// The records that a story starts from. Whatever it lacks, the game makes as on a first launch.
class PreparedSave {
public:
    /// One of the saves in saves.cpp: "desert_new", "beach_new", "desert_after_tutorial", "beach_after_tutorial".
    static PreparedSave Named(std::string_view name);

    /// The map that the game opens on, and that Edit and Set mean: "Desert" or "Beach".
    std::string map = "Desert";
    /// JSON texts by map key and file name.
    std::map<std::string, std::map<std::string, std::string>> records;

    /// Changes a record of the map, starting from a new one if there is none.
    template <class Record, class Change>
    PreparedSave& Edit(const std::string& file, Change change) {
        std::string& json = records[map][file];
        Record record = json.empty() ? Record() : FromJson<Record>(json);
        change(record);
        json = ToJson(record);
        return *this;
    }

    /// Sets one field of a record of the map: `Set("_gameData", "playerCash", 500)`.
    PreparedSave& Set(const std::string& file, std::string_view field, Value value);

    /// Writes it as the game's own save file, in the running services' data folder.
    void Write() const;
};
