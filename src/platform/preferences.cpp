/*
 * Holds the settings as one record in memory, read once at construction and written back only
 * after a change. The getters look a key up and check its kind; the setters all pass through
 * `Set`, which raises `changed`, and `Flush` lowers it again.
 */
#include "platform/preferences.h"

#include "engine/data/log.h"
#include "platform/files.h"

namespace {

bool IsNumber(const Value* value) {
    return value && (value->GetKind() == Value::Kind::Int || value->GetKind() == Value::Kind::Real);
}

} // namespace

Preferences::Preferences(std::filesystem::path path, const std::filesystem::path& damagedFolder)
    : file(std::move(path)) {
    const KeptFile kept =
        Files().ReadKept(file, kLargestSettingsBytes, damagedFolder, [this](const std::string& bytes) {
            Value stored = Value::Parse(bytes);
            if (stored.GetKind() != Value::Kind::Record) {
                throw DataError("it holds no settings");
            }
            // Assigned only once it has proved to be a record, so a refused file leaves the empty
            // record in place.
            values = std::move(stored);
        });
    damaged = kept.damaged;
    setAside = kept.setAside;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const Value* value = values.Find(key);
    return value && value->GetKind() == Value::Kind::Int ? int(value->AsInt()) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const Value* value = values.Find(key);
    // A stored 3 reads as 3.0 here, whereas `GetInt` gives its fallback for a stored real.
    return IsNumber(value) ? float(value->AsReal()) : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const Value* value = values.Find(key);
    return value && value->GetKind() == Value::Kind::String ? value->AsString() : std::string(fallback);
}

void Preferences::Set(std::string_view key, Value value) {
    const Value* old = values.Find(key);
    // Setting an equal value leaves `changed` alone, so repeated sets cost no write.
    if (!old || *old != value) {
        values.Set(key, std::move(value));
        changed = true;
    }
}

void Preferences::Flush() {
    // A damaged file that could not be kept elsewhere is not written over.
    if (!std::exchange(changed, false) || (damaged && !setAside)) {
        return;
    }
    try {
        Files().Replace(file, values.Json());
    } catch (const std::runtime_error& error) {
        // The destructor flushes too, so a failed write is logged here instead of being thrown out
        // of it.
        Log::Error(std::string("The preferences cannot be written: ") + error.what());
    }
}
