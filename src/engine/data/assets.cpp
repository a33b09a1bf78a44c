/*
 * Finds files in two places: texts mounted in memory, then the assets folder on disk. Both go by
 * the same relative paths, so callers need not know where a file came from. Mount refuses a path
 * that either place already has, which keeps a mounted text from hiding a shipped file. Failures
 * go through Reject, which throws with the full path.
 */
#include "engine/data/assets.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/data/log.h"

namespace fs = std::filesystem;

namespace {

/// The override, else the folder installed beside the program, else the one it was built from.
fs::path FindRoot() {
    // The override wins without a look at whether the folder exists, and is made absolute so that
    // a later change of working directory does not move it.
    if (const char* folder = std::getenv("VELLORAN_ASSETS")) {
        return fs::absolute(folder);
    }
    std::error_code error;
    // The link leads to the running program: /opt/game/bin/program gives /opt/game.
    const fs::path prefix = fs::read_symlink("/proc/self/exe", error).parent_path().parent_path();
    const fs::path installed = prefix / "share/velloran/assets";
    return fs::is_directory(installed, error) ? installed : fs::path(VELLORAN_SOURCE_ASSETS);
}

const fs::path& Root() {
    // Searched for once; changing the environment variable later has no effect.
    static const fs::path root = FindRoot();
    return root;
}

// Mount fills both members together. The order only ever grows at its end, so the sound recipes
// can remember how far they have read by a plain count.
struct MountedFiles {
    std::map<std::string, std::string, std::less<>> texts;
    std::vector<std::string> order;
};

MountedFiles& Mounts() {
    static MountedFiles mounts;
    return mounts;
}

const std::string* FindMounted(std::string_view path) {
    const auto found = Mounts().texts.find(path);
    // The pointer stays good, since a std::map does not move its entries and none are removed.
    return found == Mounts().texts.end() ? nullptr : &found->second;
}

} // namespace

std::string Assets::Version() {
    return VELLORAN_VERSION;
}

std::string Assets::Path(std::string_view path) {
    return Root() / path;
}

bool Assets::Exists(std::string_view path) {
    std::error_code error;
    return FindMounted(path) || fs::exists(Root() / path, error);
}

std::string Assets::ReadText(std::string_view path) {
    if (const std::string* mounted = FindMounted(path)) {
        return *mounted;
    }
    std::ifstream file(Root() / path, std::ios::binary);
    if (!file) {
        Reject(path, "missing or unreadable");
    }
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view extension) {
    std::error_code error;
    std::vector<std::string> files;
    // With the error code, a folder that cannot be opened gives no entries instead of throwing.
    // That is fatal below only if no mounted file matched either.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Root() / folder, error)) {
        if (entry.is_regular_file() && entry.path().native().ends_with(extension)) {
            files.push_back(entry.path().lexically_relative(Root()));
        }
    }
    const std::string prefix = std::string(folder) + "/";
    for (const std::string& path : Mounts().order) {
        if (path.starts_with(prefix) && path.ends_with(extension)) {
            files.push_back(path);
        }
    }
    if (error && files.empty()) {
        Reject(folder, "missing or unreadable");
    }
    std::ranges::sort(files);
    return files;
}

std::string Assets::ContentFolder() {
    std::error_code error;
    const fs::path beside = Root().parent_path() / "content";
    return fs::is_regular_file(beside / "index.json", error) ? beside.string() : std::string(VELLORAN_BUILT_CONTENT);
}

bool Assets::Mount(const std::string& path, std::string text) {
    std::error_code error;
    if (FindMounted(path) || fs::exists(Root() / path, error)) {
        return false;
    }
    // Reached only when the path is new, so a refused file changes neither member.
    Mounts().texts.emplace(path, std::move(text));
    Mounts().order.push_back(path);
    return true;
}

bool Assets::IsMountedAs(std::string_view path, std::string_view text) {
    const std::string* mounted = FindMounted(path);
    return mounted && *mounted == text;
}

const std::vector<std::string>& Assets::Mounted() {
    // This is the live list: a later Mount may move its storage, so keep an index across mounts,
    // not an iterator.
    return Mounts().order;
}

void Assets::Reject(std::string_view path, std::string_view why) {
    throw FatalError(fmt::format("bad asset {}: {}", Path(path), why));
}
