#include "engine/data/assets.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/data/log.h"

namespace fs = std::filesystem;

namespace {

/// The override, else the folder installed beside the program, else the one it was built from.
fs::path FindRoot() {
    if (const char* folder = std::getenv("VELLORAN_ASSETS")) {
        return fs::absolute(folder);
    }
    std::error_code error;
    const fs::path prefix = fs::read_symlink("/proc/self/exe", error).parent_path().parent_path();
    const fs::path installed = prefix / "share/velloran/assets";
    return fs::is_directory(installed, error) ? installed : fs::path(VELLORAN_SOURCE_ASSETS);
}

const fs::path& Root() {
    static const fs::path root = FindRoot();
    return root;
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
    return fs::exists(Root() / path, error);
}

std::string Assets::ReadText(std::string_view path) {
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
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Root() / folder, error)) {
        if (entry.is_regular_file() && entry.path().native().ends_with(extension)) {
            files.push_back(entry.path().lexically_relative(Root()));
        }
    }
    if (error) {
        Reject(folder, "missing or unreadable");
    }
    std::ranges::sort(files);
    return files;
}

void Assets::Reject(std::string_view path, std::string_view why) {
    throw FatalError(fmt::format("bad asset {}: {}", Path(path), why));
}
