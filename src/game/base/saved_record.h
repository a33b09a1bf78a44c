#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/data/archive.h"
#include "engine/scene/ref.h"

/// The store key of the records that belong to no map.
constexpr const char* kProfileKey = "Profile";

/// Whether a record that the store lacks is looked for among the one-file-per-record saves of old versions.
enum class OldFile { None, OnDesert };

/// The part of SavedRecord that does not depend on the record's type.
namespace Records {

/// What reading a record found damaged, short of refusing it.
struct Damage {
    /// The fields whose numbers were out of range and kept their values.
    std::vector<std::string> keptFields;
    /// The lists that left entries out, and how many.
    std::vector<std::string> shortenedLists;
};

/// Fills a record from data, throwing DataError when it does not fit.
using Reader = std::function<Damage(const Value&)>;

/// The key of the selected map's records.
std::string MapKey();
/// Whether the record's text has been copied aside.
bool Fetch(const std::string& name, const std::string& key, const Reader& read);
/// What the player is told of a record, or a part of one, that could not be read and has been copied aside.
inline constexpr std::string_view kKeptAside =
    "A part of your saved game could not be read and starts afresh. It is kept in the Damaged folder.";
/// Copies a damaged record's text to the Damaged folder and tells the player so in `what`, or, where it cannot be
/// copied, protects the save from being written.
void KeepAside(const std::string& name, const std::string& key, const std::string& text,
               std::string_view what = kKeptAside);
bool FetchOldFile(const std::string& name, const Value& fresh, const Reader& read);
void Store(const std::string& name, const std::string& key, const Value& record);
bool IsOnDesert();
void SaveWithMap(Entity* owner, std::function<void()> action);

template <class T>
Reader Into(std::optional<T>& found, bool isOldFile = false) {
    return [&found, isOldFile](const Value& value) {
        T record;
        Damage damage;
        damage.keptFields = Archive::ReadSaved(value, record, &damage.shortenedLists, isOldFile);
        found = std::move(record);
        return damage;
    };
}

} // namespace Records

/// A record of the loaded save. One that cannot be read is copied aside and counts as missing; one whose numbers are
/// out of range, or whose lists left entries out, is copied aside too, but keeps its other fields. `keptAside` tells
/// whether a copy was made.
template <class T>
std::optional<T> FetchRecord(const std::string& name, const std::string& key = Records::MapKey(),
                             bool* keptAside = nullptr) {
    std::optional<T> found;
    const bool copied = Records::Fetch(name, key, Records::Into(found));
    if (keptAside) {
        *keptAside = copied;
    }
    return found;
}

/// A record from the file that old versions kept for it.
template <class T>
std::optional<T> FetchOldRecord(const std::string& name, bool* keptAside = nullptr) {
    std::optional<T> found;
    const bool copied = Records::FetchOldFile(name, Archive::Write(T()), Records::Into(found, true));
    if (keptAside) {
        *keptAside = copied;
    }
    return found;
}

/// Puts a record into the store; the next save writes it to disk.
template <class T>
void StoreRecord(const std::string& name, const std::string& key, const T& record) {
    Records::Store(name, key, Archive::Write(record));
}

/// A manager's record: loaded once when the map starts, and stored by every save from then on.
///
///     SavedRecord<KioskData> data{"_KioskData", OldFile::OnDesert};
///     data.Load(this);                                  // or: data.Load(this, [this] { NoteShelves(); });
///     data->visitors += 1;
template <class T>
class SavedRecord {
public:
    SavedRecord() = default;
    /// An empty key means the selected map's.
    explicit SavedRecord(std::string name, OldFile oldFile = OldFile::None, std::string key = {})
        : name(std::move(name)), key(std::move(key)), oldFile(oldFile) {}

    /// Takes the record from the store, else from an old file, else starts a new one. The holder must live as long as
    /// `owner` and stay where it is. `beforeSave` brings the record up to date at each save.
    void Load(Entity* owner, std::function<void()> beforeSave = {}) {
        if (key.empty()) {
            key = Records::MapKey();
        }
        std::optional<T> found = FetchRecord<T>(name, key, &isKeptAside);
        if (!found && oldFile == OldFile::OnDesert && Records::IsOnDesert()) {
            found = FetchOldRecord<T>(name, &isKeptAside);
        }
        isNew = !found;
        record = found ? std::move(*found) : T();
        if (!std::exchange(isLoaded, true)) {
            Records::SaveWithMap(owner, [this, beforeSave] {
                if (beforeSave) {
                    beforeSave();
                }
                Store();
            });
        }
    }

    /// Puts the record into the store now, without waiting for a save. Does nothing before it is loaded.
    void Store() const {
        if (isLoaded) {
            StoreRecord(name, key, record);
        }
    }

    bool IsLoaded() const { return isLoaded; }
    /// Whether the load found nothing saved.
    bool IsNew() const { return isNew; }
    /// Whether the load found damage and copied the record's text aside, so that a manager that leaves out more of
    /// it need not copy it again.
    bool IsKeptAside() const { return isKeptAside; }

    // Before the load these give a new record.
    T& operator*() { return record; }
    const T& operator*() const { return record; }
    T* operator->() { return &record; }
    const T* operator->() const { return &record; }

private:
    T record;
    std::string name;
    std::string key;
    OldFile oldFile = OldFile::None;
    bool isLoaded = false;
    bool isNew = true;
    bool isKeptAside = false;
};
