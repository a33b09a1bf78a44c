#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/routine.h"
#include "platform/binary_records.h"

/// The save folder: one object to a file. Each call blocks, holds the folder's lock, logs its failures instead of
/// throwing them, and may run on the worker.
namespace SerializationManager {

/// Takes a file's object, or throws DataError to call the file damaged.
using Reader = std::function<void(const BinaryObject&)>;

enum class IfDamaged { Leave, SetAside };

struct LoadResult {
    /// The reader took the file or its backup.
    bool loaded = false;
    bool foundDamage = false;
    /// A damaged file could not be set aside, so writing to its name would destroy it.
    bool damageInTheWay = false;
};

std::filesystem::path GetFullPath(std::string_view fileName);

/// At every moment the file holds the whole of the old or the new bytes; afterwards the ".bak" holds the save before.
bool Save(std::string_view fileName, std::string_view bytes);
/// Without the file, takes a ".tmp" that reads whole, which a stopped save left; else falls back on the ".bak" when the
/// file is missing or damaged.
LoadResult Load(std::string_view fileName, const Reader& read, IfDamaged ifDamaged = IfDamaged::Leave);

// These two do not block: they leave their file work to the worker.
Task<bool> SaveAsync(std::string fileName, std::string bytes);
/// A file that holds one text; empty when there is none.
Task<std::string> LoadAsync(std::string fileName);

bool DeleteDataFolder();

/// Where whatever could not be read is kept. No reset touches it.
std::filesystem::path DamagedFolder();
/// False when no copy could be made: then whatever holds the text must not be written over.
bool KeepDamagedText(std::string_view name, std::string_view text);

} // namespace SerializationManager
