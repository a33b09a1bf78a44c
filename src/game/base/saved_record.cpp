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

} // namespace

std::string Records::MapKey() {
    return NameOf(GameManager::instance->GetSelectedEnvEnum());
}

bool Records::IsOnDesert() {
    return !IsOnBeach();
}

void Records::Fetch(const std::string& name, const std::string& key, const Reader& read) {
    const std::string* text = PlayServicesManager::instance->allGameData.Find(key, name);
    if (!text) {
        return;
    }
    std::vector<std::string> kept;
    try {
        kept = read(Value::Parse(*text));
    } catch (const DataError& error) {
        Log::Error(fmt::format("The record {} of {} cannot be read and starts afresh: {}", name, key, error.what()));
        KeepAside(name, key, *text);
        return;
    }
    if (!kept.empty()) {
        Log::Error(fmt::format("The record {} of {} holds numbers out of range, which start afresh: {}", name, key,
                               fmt::join(kept, ", ")));
        KeepAside(name, key, *text,
                  "A few numbers of your saved game were out of range and start afresh; the rest plays on. A copy "
                  "is kept in the Damaged folder.");
    }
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

void Records::FetchOldFile(const std::string& name, const Value& fresh, const Reader& read) {
    const auto take = [&](const BinaryObject& old) {
        if (old.className.empty()) {
            throw DataError("the file holds no record");
        }
        // Its numbers out of range keep their fields' values, like those of the store's records.
        read(WithMissingAsZero(old.value, fresh));
    };
    SerializationManager::Load(name, take);
}

void Records::Store(const std::string& name, const std::string& key, const Value& record) {
    PlayServicesManager::instance->StoreText(name, key, record.Json());
}

void Records::SaveWithMap(Entity* owner, std::function<void()> action) {
    GameController::instance->AddSavingAction(owner, [action = std::move(action)](bool) { action(); });
}
