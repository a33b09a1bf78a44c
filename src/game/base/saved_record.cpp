#include "game/base/saved_record.h"

#include <fmt/ranges.h>

#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/play_services_manager.h"
#include "game/core/serialization_manager.h"

namespace {

/// In an old file a number or flag that is missing reads as zero, whatever a new record starts with.
Value WithMissingAsZero(Value old, const Value& fresh) {
    for (const Value::Member& member : fresh.Members()) {
        if (old.Find(member.name)) {
            continue;
        }
        const Value::Kind kind = member.value.GetKind();
        if (kind == Value::Kind::Bool) {
            old.Set(member.name, false);
        } else if (kind == Value::Kind::Int || kind == Value::Kind::Real) {
            old.Set(member.name, 0);
        }
    }
    return old;
}

/// Logs what reading a record found damaged, and copies its text aside once for all of it; false if it found none.
bool KeepDamaged(const std::string& name, const std::string& key, const Records::Damage& damage,
                 const std::string& text) {
    if (!damage.shortenedLists.empty()) {
        Log::Error(fmt::format("The record {} of {} holds list entries that cannot be used, which are left out: {}",
                               name, key, fmt::join(damage.shortenedLists, ", ")));
    }
    if (!damage.keptFields.empty()) {
        Log::Error(fmt::format("The record {} of {} holds numbers out of range, which start afresh: {}", name, key,
                               fmt::join(damage.keptFields, ", ")));
    }
    if (!damage.shortenedLists.empty()) {
        Records::KeepAside(name, key, text);
    } else if (!damage.keptFields.empty()) {
        Records::KeepAside(name, key, text,
                           "A few numbers of your saved game were out of range and start afresh; the rest plays on. A "
                           "copy is kept in the Damaged folder.");
    }
    return !damage.shortenedLists.empty() || !damage.keptFields.empty();
}

} // namespace

std::string Records::MapKey() {
    return NameOf(GameManager::instance->GetSelectedEnvEnum());
}

bool Records::IsOnDesert() {
    return !IsOnBeach();
}

bool Records::Fetch(const std::string& name, const std::string& key, const Reader& read) {
    const std::string* text = PlayServicesManager::instance->allGameData.Find(key, name);
    if (!text) {
        return false;
    }
    Damage damage;
    try {
        damage = read(Value::Parse(*text));
    } catch (const DataError& error) {
        Log::Error(fmt::format("The record {} of {} cannot be read and starts afresh: {}", name, key, error.what()));
        KeepAside(name, key, *text);
        return true;
    }
    return KeepDamaged(name, key, damage, *text);
}

void Records::KeepAside(const std::string& name, const std::string& key, const std::string& text,
                        std::string_view what) {
    if (SerializationManager::KeepDamagedText(key + "." + name, text)) {
        PlayServicesManager::instance->ReportDamage(what);
    } else {
        PlayServicesManager::instance->ProtectUnreadSave(
            "A part of your saved game could not be read, nor copied to the Damaged folder. To protect it, nothing "
            "will be saved on this device.");
    }
}

bool Records::FetchOldFile(const std::string& name, const Value& fresh, const Reader& read) {
    Damage damage;
    std::string asRead;
    const auto take = [&](const BinaryObject& old) {
        if (old.className.empty()) {
            throw DataError("the file holds no record");
        }
        const Value record = WithMissingAsZero(old.value, fresh);
        damage = read(record);
        asRead = record.Json();
    };
    SerializationManager::Load(name, take);
    // Its numbers out of range keep their fields' values, like those of the store's records; a list that left entries
    // out is kept aside as the file held it, once the file is let go.
    return !damage.shortenedLists.empty() &&
           KeepDamaged(name, MapKey(), {.shortenedLists = damage.shortenedLists}, asRead);
}

void Records::Store(const std::string& name, const std::string& key, const Value& record) {
    PlayServicesManager::instance->StoreText(name, key, record.Json());
}

void Records::SaveWithMap(Entity* owner, std::function<void()> action) {
    GameController::instance->AddSavingAction(owner, [action = std::move(action)](bool) { action(); });
}
