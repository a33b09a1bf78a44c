#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// Far above any real save or snapshot; a larger file is taken for damage.
constexpr std::uintmax_t kLargestSaveBytes = 256u << 20;
/// Far above any real settings, addresses or account file.
constexpr std::uintmax_t kLargestSettingsBytes = 4u << 20;

/// What was found at the name of a file that the game keeps for itself.
struct KeptFile {
    /// None where there was nothing, or something that could not be read.
    std::optional<std::string> bytes;
    bool damaged = false;
    /// The damaged file was moved into the Damaged folder, so that its name is free to be written.
    bool setAside = false;
};

/// The file operations that saving is made of. Each throws when it fails, and each can be made to fail.
class Files {
public:
    using Path = std::filesystem::path;
    /// Throws to refuse the bytes of a file as damaged.
    using Check = std::function<void(const std::string&)>;

    /// Called before every operation that changes the disk, possibly on a worker. A test throws from it.
    std::function<void()> beforeChange;

    bool Exists(const Path& path) const;
    /// Throws when the file holds more than `limit` bytes, before reading them all.
    std::string Read(const Path& path, std::uintmax_t limit = kLargestSaveBytes) const;

    void CreateFolder(const Path& folder) const;
    /// Returns once the bytes are on the disk.
    void Write(const Path& path, std::string_view bytes) const;
    /// Returns once the new name is on the disk.
    void Move(const Path& from, const Path& to) const;
    /// Removes a file or a folder with everything in it. A missing one is no failure.
    void Remove(const Path& path) const;

    /// Gives `to` the bytes of `from`, which keeps them: by a second name for the same file, or else by a copy.
    void KeepCopy(const Path& from, const Path& to) const;

    /// Writes through a temporary file, so that the path always holds the old or the new bytes. What stood at the
    /// temporary name is removed first, and a failed write leaves nothing there.
    void Replace(const Path& path, std::string_view bytes) const;

    /// Moves a damaged file into `folder` under a name not yet taken there, or removes it if it is empty, since it
    /// holds nothing to keep. False when neither can be done: it then stays where it is, and must not be written over.
    bool SetAside(const Path& path, const Path& folder) const;
    /// Reads a file that the game keeps for itself, as every one read at the start is read. Whatever stands at its name
    /// and cannot be read (no regular file, such as a pipe or a device, or one past `limit`), or holds bytes that
    /// `check` refuses, is set aside into `damagedFolder` and gives nothing.
    KeptFile ReadKept(const Path& path, std::uintmax_t limit, const Path& damagedFolder, const Check& check = {}) const;

private:
    void Changing() const;
};

/// The path with a suffix added to its file name.
std::filesystem::path WithSuffix(std::filesystem::path path, std::string_view suffix);

/// Holds the data folder for one running game. Throws when another game holds it.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor = -1;
};

/// A file of lines that never grows past a cap: when it is full it replaces its one older companion.
class Journal {
public:
    explicit Journal(std::filesystem::path path) : path(std::move(path)) {}

    /// A line that cannot be written is dropped; nothing depends on a journal.
    void Append(std::string_view line) const;

private:
    std::filesystem::path path;
};
