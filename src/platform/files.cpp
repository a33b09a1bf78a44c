#include "platform/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr std::uintmax_t kJournalCapBytes = 256 * 1024;
constexpr mode_t kPrivateFile = 0600;

[[noreturn]] void Fail(const char* action, const fs::path& path) {
    throw std::system_error(errno, std::generic_category(), std::string(action) + " " + path.string());
}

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
        if (!fits || fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK) != 0) {
            const int why = known && !fits ? (isFolder ? ENOTDIR : EINVAL) : errno;
            close(descriptor);
            errno = why;
            Fail(known && !fits ? "is not a regular file:" : "cannot open", path);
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
                bytes.remove_prefix(static_cast<size_t>(count));
            } else if (errno != EINTR) {
                Fail("cannot write", path);
            }
        }
    }

    std::uintmax_t Size() const {
        struct stat status {};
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
    Changing();
    file.WriteAll(bytes);
    file.Sync();
}

void Files::Move(const Path& from, const Path& to) const {
    Changing();
    fs::rename(from, to);
    OpenFile(to.parent_path(), O_RDONLY | O_DIRECTORY).Sync();
}

void Files::Remove(const Path& path) const {
    Changing();
    fs::remove_all(path);
}

void Files::Replace(const Path& path, std::string_view bytes) const {
    const Path temporary = WithSuffix(path, ".tmp");
    CreateFolder(path.parent_path());
    Write(temporary, bytes);
    Move(temporary, path);
}

void Files::Changing() const {
    if (beforeChange) {
        beforeChange();
    }
}

fs::path WithSuffix(fs::path path, std::string_view suffix) {
    return path += suffix;
}

FolderLock::FolderLock(const fs::path& folder) {
    fs::create_directories(folder);
    const fs::path path = folder / "lock";
    descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kPrivateFile);
    if (descriptor < 0) {
        Fail("cannot open", path);
    }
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
    if (fs::file_size(path, error) >= kJournalCapBytes && !error) {
        fs::rename(path, WithSuffix(path, ".old"), error);
    }
    try {
        OpenFile(path, O_WRONLY | O_CREAT | O_APPEND).WriteAll(std::string(line) + '\n');
    } catch (const std::system_error&) {
    }
}
