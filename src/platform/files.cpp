/*
 * Changes files by steps that can be interrupted: new bytes go to a temporary file, are synced,
 * and are then renamed over the old one, so the name leads to a whole version, old or new.
 * Failures travel as exceptions derived from `std::runtime_error`, which `ReadKept` and `SetAside`
 * turn into results and `Journal` drops. The methods of `Files` that change the disk run the
 * `beforeChange` hook ahead of their steps, so a hook that throws stops the work there.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "engine/data/log.h"

namespace fs = std::filesystem;

namespace {

constexpr std::uintmax_t kJournalCapBytes = 256 * 1024;
// Applies only when an open creates the file; an existing one keeps its permissions.
constexpr mode_t kPrivateFile = 0600;

// Takes the reason from `errno`, so nothing that may change it can come between the failed call
// and this one.
[[noreturn]] void Fail(const char* action, const fs::path& path) {
    throw std::system_error(errno, std::generic_category(), std::string(action) + " " + path.string());
}

/// Says what stands where a regular file was expected, as the reason of an error whose value is that thing's type.
class KindOfFile : public std::error_category {
public:
    const char* name() const noexcept override { return "kind of file"; }

    std::string message(int type) const override {
        switch (mode_t(type)) {
            case S_IFIFO:
                return "it is a pipe, not a regular file";
            case S_IFSOCK:
                return "it is a socket, not a regular file";
            case S_IFCHR:
            case S_IFBLK:
                return "it is a device, not a regular file";
            case S_IFDIR:
                return "it is a folder, not a regular file";
            case S_IFREG:
                return "it is a regular file, not a folder";
            default:
                return "it is no regular file";
        }
    }
};

[[noreturn]] void FailByKind(mode_t mode, const fs::path& path) {
    // An error code keeps only a pointer to its category, so the category must outlive every
    // exception thrown with it.
    static const KindOfFile kinds;
    throw std::system_error(int(mode & S_IFMT), kinds, "cannot use " + path.string());
}

// Owns one descriptor from construction to destruction; a copy would close it a second time.
class OpenFile {
public:
    /// Anything but a regular file or, where asked for, a folder is refused before it is read or written: opening a
    /// pipe or a device would wait for good, or never end.
    OpenFile(const fs::path& path, int flags)
        : path(path), descriptor(open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, kPrivateFile)) {
        if (descriptor < 0) {
            Fail("cannot open", path);
        }
        struct stat status {};
        const bool isFolder = (flags & O_DIRECTORY) != 0;
        const bool known = fstat(descriptor, &status) == 0;
        const bool fits = known && (isFolder ? S_ISDIR(status.st_mode) : S_ISREG(status.st_mode));
        if (known && !fits) {
            // The destructor does not run for an object whose constructor throws, so the
            // descriptor is closed by hand here and below.
            close(descriptor);
            FailByKind(status.st_mode, path);
        }
        // Non-blocking mode was needed only to get past the open; reads and writes after it expect
        // to wait.
        if (!known || fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK) != 0) {
            // `close` may overwrite `errno`, which `Fail` is about to read.
            const int why = errno;
            close(descriptor);
            errno = why;
            Fail("cannot open", path);
        }
    }
    ~OpenFile() { close(descriptor); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    std::string ReadAll(std::uintmax_t limit) const {
        std::string bytes;
        char buffer[64 * 1024];
        while (const ssize_t count = read(descriptor, buffer, sizeof buffer)) {
            if (count > 0) {
                // Counted again while reading, as a file can grow after its size was taken. With a
                // limit of 100, 80 bytes held and 30 more read make 110, and the read fails.
                if (bytes.size() + static_cast<size_t>(count) > limit) {
                    errno = EFBIG;
                    Fail("too large to read:", path);
                }
                bytes.append(buffer, static_cast<size_t>(count));
            } else if (errno != EINTR) {
                Fail("cannot read", path);
            }
        }
        return bytes;
    }

    void WriteAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t count = write(descriptor, bytes.data(), bytes.size());
            if (count >= 0) {
                // A write may take only part: 4 of 10 bytes written leaves 6 for the next round.
                bytes.remove_prefix(static_cast<size_t>(count));
            } else if (errno != EINTR) {
                Fail("cannot write", path);
            }
        }
    }

    std::uintmax_t Size() const {
        struct stat status {};
        // An unknown size counts as 0, which leaves the limit to `ReadAll`.
        return fstat(descriptor, &status) == 0 ? std::uintmax_t(status.st_size) : 0;
    }

    void Sync() const {
        // Some file systems cannot sync a folder, and say so with EINVAL.
        if (fsync(descriptor) != 0 && errno != EINVAL) {
            Fail("cannot sync", path);
        }
    }

private:
    fs::path path;
    int descriptor;
};

} // namespace

bool Files::Exists(const Path& path) const {
    return fs::exists(path);
}

std::string Files::Read(const Path& path, std::uintmax_t limit) const {
    const OpenFile file(path, O_RDONLY);
    if (file.Size() > limit) {
        errno = EFBIG;
        Fail("too large to read:", path);
    }
    return file.ReadAll(limit);
}

void Files::CreateFolder(const Path& folder) const {
    Changing();
    fs::create_directories(folder);
}

void Files::Write(const Path& path, std::string_view bytes) const {
    Changing();
    const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
    // Opening has already emptied the file, so this is a second point of change: stopping here
    // leaves it with no bytes.
    Changing();
    file.WriteAll(bytes);
    file.Sync();
}

void Files::Move(const Path& from, const Path& to) const {
    Changing();
    fs::rename(from, to);
    // The rename lasts through a power cut only once the folder itself is synced. `to` must
    // therefore have a folder part, as an empty path cannot be opened.
    OpenFile(to.parent_path(), O_RDONLY | O_DIRECTORY).Sync();
}

void Files::Remove(const Path& path) const {
    Changing();
    fs::remove_all(path);
}

void Files::KeepCopy(const Path& from, const Path& to) const {
    // `link` refuses a name that is already taken.
    Remove(to);
    Changing();
    // Both names now share one content. The copy stays as it was when `from` goes through
    // `Replace`, which puts a new file at the name, but a direct `Write` to `from` would change
    // both.
    if (link(from.c_str(), to.c_str()) == 0) {
        OpenFile(to.parent_path(), O_RDONLY | O_DIRECTORY).Sync();
        return;
    }
    // Some file systems give a file only one name.
    Replace(to, Read(from));
}

void Files::Replace(const Path& path, std::string_view bytes) const {
    const Path temporary = WithSuffix(path, ".tmp");
    CreateFolder(path.parent_path());
    // A pipe or a socket at the temporary name would refuse to be written.
    Remove(temporary);
    try {
        Write(temporary, bytes);
        // Must follow `Write`, whose sync puts the bytes on disk before the name points to them.
        Move(temporary, path);
    } catch (const std::runtime_error&) {
        // The cleanup reports into `ignored`, so the first error is the one that reaches the
        // caller.
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw;
    }
}

bool Files::SetAside(const Path& path, const Path& folder) const {
    try {
        std::error_code error;
        // An empty file holds nothing worth keeping, so it is removed and counts as set aside.
        if (fs::is_regular_file(path, error) && fs::file_size(path, error) == 0 && !error) {
            Remove(path);
            return true;
        }
        const Path stem = folder / path.filename();
        Path target = stem;
        // Finds a free name, so earlier damaged files survive: with `device_id` and `device_id.2`
        // taken, the result is `device_id.3`. Looking at the link itself makes a dangling one
        // count as taken.
        for (int copy = 2; fs::exists(fs::symlink_status(target)); ++copy) {
            target = WithSuffix(stem, fmt::format(".{}", copy));
        }
        CreateFolder(folder);
        Move(path, target);
        return true;
    } catch (const std::runtime_error& error) {
        Log::Error(fmt::format("Cannot set aside {}: {}", path.string(), error.what()));
        return false;
    }
}

// Gives one of three results: nothing set when no file is there, `bytes` when it was read and
// passed, or `damaged` with `setAside` telling whether the name is free again. A check rejects the
// bytes by throwing a `std::runtime_error`; other exceptions pass through.
KeptFile Files::ReadKept(const Path& path, std::uintmax_t limit, const Path& damagedFolder, const Check& check) const {
    KeptFile kept;
    // A link that leads nowhere, or round in a loop, is something at the name all the same.
    std::error_code error;
    if (!fs::exists(fs::symlink_status(path, error))) {
        return kept;
    }
    try {
        std::string bytes = Read(path, limit);
        if (check) {
            check(bytes);
        }
        kept.bytes = std::move(bytes);
    } catch (const std::runtime_error& damage) {
        Log::Warning(fmt::format("{} cannot be read and starts afresh: {}", path.string(), damage.what()));
        kept.damaged = true;
        kept.setAside = SetAside(path, damagedFolder);
    }
    return kept;
}

void Files::Changing() const {
    if (beforeChange) {
        beforeChange();
    }
}

fs::path WithSuffix(fs::path path, std::string_view suffix) {
    // Appends to the whole name and replaces no extension: `a.json` with `.old` becomes
    // `a.json.old`.
    return path += suffix;
}

FolderLock::FolderLock(const fs::path& folder) {
    fs::create_directories(folder);
    const fs::path path = folder / "lock";
    // Closing on exec keeps programs the game starts from inheriting the descriptor and holding
    // the lock after the game ends.
    descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kPrivateFile);
    if (descriptor < 0) {
        Fail("cannot open", path);
    }
    // The lock belongs to the open descriptor, not to the file's presence, so a file left by a
    // crash blocks nobody. `LOCK_NB` makes a held lock fail at once instead of waiting.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        close(descriptor);
        throw std::runtime_error("Velloran is already running on the data folder " + folder.string() +
                                 ". Close that game first, or choose another folder with --data-dir.");
    }
}

FolderLock::~FolderLock() {
    close(descriptor);
}

void Journal::Append(std::string_view line) const {
    std::error_code error;
    // For a missing file `file_size` returns the largest possible number, so `error` must be
    // checked as well. From 262144 bytes on, the journal moves to `.old`, replacing the one before
    // it.
    if (fs::file_size(path, error) >= kJournalCapBytes && !error) {
        fs::rename(path, WithSuffix(path, ".old"), error);
    }
    try {
        OpenFile(path, O_WRONLY | O_CREAT | O_APPEND).WriteAll(std::string(line) + '\n');
    } catch (const std::system_error&) {
    }
}
