#include "game/core/serialization_manager.h"

#include <fmt/core.h>

#include "engine/data/log.h"
#include "platform/services.h"

namespace fs = std::filesystem;

namespace {

const Files& Disk() {
    return Services::Current().saveFiles;
}

std::unique_lock<std::mutex> Lock() {
    return std::unique_lock(Services::Current().saveFileLock);
}

fs::path SaveFolder() {
    return Services::Current().dataFolder / "Velloran";
}

/// Runs file work, and logs why it failed if it did.
bool Attempt(const std::string& failure, const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const std::runtime_error& error) {
        Log::Error(failure + ": " + error.what());
        return false;
    }
}

} // namespace

fs::path SerializationManager::GetFullPath(std::string_view fileName) {
    return WithSuffix(SaveFolder() / fileName, ".meta");
}

bool SerializationManager::Save(std::string_view fileName, std::string_view bytes) {
    const auto lock = Lock();
    const fs::path path = GetFullPath(fileName);
    const fs::path temporary = WithSuffix(path, ".tmp");
    const fs::path backup = WithSuffix(path, ".bak");
    const bool written = Attempt("SaveAsync Failed for " + path.string(), [&] {
        Disk().CreateFolder(SaveFolder());
        // Whatever stands at the temporary name, such as a pipe or a socket, is in the way of a file.
        Disk().Remove(temporary);
        Disk().Write(temporary, bytes);
        if (Disk().Read(temporary, bytes.size()) != bytes) {
            throw std::runtime_error("what was written reads back otherwise");
        }
        // The last good save becomes the backup while it keeps its name, and the new one takes that name in one step,
        // so that there is a current file at every moment and one damaged file costs only the minutes since the save
        // before.
        if (Disk().Exists(path)) {
            Disk().KeepCopy(path, backup);
        }
        Disk().Move(temporary, path);
    });
    if (!written) {
        // A part-written file would keep the last free space of a full disk.
        Attempt("Cannot remove " + temporary.string(), [&] { Disk().Remove(temporary); });
    }
    return written;
}

SerializationManager::LoadResult SerializationManager::Load(std::string_view fileName, const Reader& read,
                                                            IfDamaged ifDamaged) {
    const auto lock = Lock();
    const fs::path path = GetFullPath(fileName);
    const fs::path temporary = WithSuffix(path, ".tmp");
    LoadResult result;
    // Without the file, a save that was written whole and read back may lie at the temporary name, newer than the
    // backup: it was stopped before it could take the file's name. One that does not read whole is no damage, only a
    // save that was stopped sooner.
    std::error_code unknown;
    if (!fs::exists(fs::symlink_status(path, unknown)) && fs::exists(fs::symlink_status(temporary, unknown))) {
        std::string bytes;
        try {
            bytes = Disk().Read(temporary, kLargestSaveBytes);
            read(ReadBinaryRecords(bytes));
            result.loaded = true;
        } catch (const std::runtime_error& error) {
            Log::Warning(fmt::format("The unfinished save {} is not whole: {}", temporary.string(), error.what()));
        }
        if (result.loaded) {
            Log::Warning("Recovering " + path.string() + " from an unfinished save...");
            Attempt("Cannot restore " + path.string(), [&] { Disk().Move(temporary, path); });
            return result;
        }
    }
    for (const fs::path& candidate : {path, WithSuffix(path, ".bak")}) {
        std::string bytes;
        const bool sound = Attempt(fmt::format("LoadAsync Failed for {}", fileName), [&] {
            if (Disk().Exists(candidate)) {
                bytes = Disk().Read(candidate, kLargestSaveBytes);
                read(ReadBinaryRecords(bytes));
                result.loaded = true;
            }
        });
        if (!sound) {
            result.foundDamage = true;
            result.damageInTheWay |= ifDamaged == IfDamaged::Leave || !Disk().SetAside(candidate, DamagedFolder());
        }
        if (!result.loaded) {
            continue;
        }
        if (candidate != path && !result.damageInTheWay) {
            Log::Warning("Recovering " + path.string() + " from backup...");
            Attempt("Cannot restore " + path.string(), [&] { Disk().Replace(path, bytes); });
        }
        break;
    }
    return result;
}

Task<bool> SerializationManager::SaveAsync(std::string fileName, std::string bytes) {
    const auto save = [fileName, bytes] { return Save(fileName, bytes); };
    co_return co_await OnWorker(save);
}

Task<std::string> SerializationManager::LoadAsync(std::string fileName) {
    const auto load = [fileName] {
        std::string text;
        Load(fileName, [&text](const BinaryObject& root) { text = root.value.AsString(); });
        return text;
    };
    co_return co_await OnWorker(load);
}

bool SerializationManager::DeleteDataFolder() {
    const auto lock = Lock();
    return Attempt("Cannot delete the local data", [] { Disk().Remove(SaveFolder()); });
}

fs::path SerializationManager::DamagedFolder() {
    return Services::Current().dataFolder / "Damaged";
}

bool SerializationManager::KeepDamagedText(std::string_view name, std::string_view text) {
    if (text.empty()) {
        return true;
    }
    const auto lock = Lock();
    // Named by its content, so that meeting the same damage again makes no second copy.
    const fs::path path = DamagedFolder() / fmt::format("{}.{:x}.json", name, std::hash<std::string_view>()(text));
    return Attempt("Cannot keep " + path.string(), [&] { Disk().Replace(path, text); });
}
