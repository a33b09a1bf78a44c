#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/data/value.h"

/// Small settings that outlast the run and a reset of progress. A key that is missing, or of another kind, reads as
/// the given default.
class Preferences {
public:
    /// A file that cannot be read is moved into `damagedFolder`, and the settings start afresh.
    Preferences(std::filesystem::path file, const std::filesystem::path& damagedFolder);
    ~Preferences() { Flush(); }

    /// Those of the running game.
    static Preferences& Current();

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

    /// Writes the file if anything has changed. The services do this every second.
    void Flush();

    /// The file could not be read when the game started; `WasSetAside` tells whether it was kept.
    bool WasDamaged() const { return damaged; }
    bool WasSetAside() const { return setAside; }

private:
    void Set(std::string_view key, Value value);

    std::filesystem::path file;
    Value values = Value::Record();
    bool changed = false;
    bool damaged = false;
    bool setAside = false;
};
