#include "platform/preferences.h"

#include "engine/data/log.h"
#include "platform/files.h"

namespace {

bool IsNumber(const Value* value) {
    return value && (value->GetKind() == Value::Kind::Int || value->GetKind() == Value::Kind::Real);
}

} // namespace

Preferences::Preferences(std::filesystem::path path, std::filesystem::path damagedFolder) : file(std::move(path)) {
    const Files files;
    try {
        if (files.Exists(file)) {
            Value stored = Value::Parse(files.Read(file, kLargestSettingsBytes));
            if (stored.GetKind() != Value::Kind::Record) {
                throw DataError("it holds no settings");
            }
            values = std::move(stored);
        }
    } catch (const std::runtime_error& error) {
        Log::Warning(std::string("The preferences cannot be read and start afresh: ") + error.what());
        damaged = true;
        values = Value::Record();
        SetAside(files, damagedFolder);
    }
}

void Preferences::SetAside(const Files& files, const std::filesystem::path& damagedFolder) {
    try {
        std::filesystem::path target = damagedFolder / file.filename();
        for (int copy = 2; files.Exists(target); ++copy) {
            target = WithSuffix(damagedFolder / file.filename(), "." + std::to_string(copy));
        }
        files.CreateFolder(damagedFolder);
        files.Move(file, target);
        setAside = true;
    } catch (const std::runtime_error& error) {
        Log::Error(std::string("The damaged preferences cannot be set aside: ") + error.what());
    }
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const Value* value = values.Find(key);
    return value && value->GetKind() == Value::Kind::Int ? int(value->AsInt()) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const Value* value = values.Find(key);
    return IsNumber(value) ? float(value->AsReal()) : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const Value* value = values.Find(key);
    return value && value->GetKind() == Value::Kind::String ? value->AsString() : std::string(fallback);
}

void Preferences::Set(std::string_view key, Value value) {
    const Value* old = values.Find(key);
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
        Log::Error(std::string("The preferences cannot be written: ") + error.what());
    }
}
