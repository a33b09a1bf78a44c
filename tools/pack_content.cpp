// Packs folders of downloadable content into package files and writes their index beside them.
//
//     velloran-pack OUTPUT_FOLDER SOURCE_FOLDER...
//
// Each source folder is one package, named after the folder. Its "package.json" gives the package's "labels" and
// "keys"; every other file is packed under its path inside the folder, which is the path it takes among the assets
// once the game has loaded it: models (.model) and tables and records (.json) alone.

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <iostream>

#include "engine/data/archive.h"
#include "platform/content_package.h"
#include "platform/files.h"

namespace fs = std::filesystem;

namespace {

struct PackageSettings {
    std::vector<std::string> labels;
    std::vector<std::string> keys;

    void Fields(Archive& archive) {
        archive("labels", labels);
        archive("keys", keys);
    }
};

constexpr std::string_view kSettings = "package.json";

ContentPackage Pack(const fs::path& source, const fs::path& output) {
    const Files files;
    ContentPackage package{.name = source.filename().string()};
    package.file = package.name + ".pack";
    if (!IsPlainName(package.name)) {
        throw std::runtime_error(fmt::format("{}: a package needs a plain name", source.string()));
    }
    PackageSettings settings;
    Archive::Read(Value::Parse(files.Read(source / kSettings)), settings, true);
    package.labels = settings.labels;
    package.keys = settings.keys;

    std::vector<ContentFile> packed;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(source)) {
        const std::string path = entry.path().lexically_relative(source).generic_string();
        if (!entry.is_regular_file() || path == kSettings) {
            continue;
        }
        if (!IsContentPath(path)) {
            throw std::runtime_error(fmt::format("{}: a package holds only models and tables", entry.path().string()));
        }
        std::string bytes = files.Read(entry.path());
        if (path.ends_with(".json")) {
            Value::Parse(bytes);
        }
        packed.push_back({path, std::move(bytes)});
    }
    std::ranges::sort(packed, {}, &ContentFile::path);
    const std::string bytes = PackFiles(packed);
    package.size = int64_t(bytes.size());
    package.checksum = Sha256(bytes);
    files.Replace(output / package.file, bytes);
    return package;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: velloran-pack OUTPUT_FOLDER SOURCE_FOLDER...\n";
        return 2;
    }
    try {
        const fs::path output = argv[1];
        fs::create_directories(output);
        ContentIndex index;
        for (int i = 2; i < argc; ++i) {
            index.packages.push_back(Pack(argv[i], output));
        }
        if (const auto why = CheckIndex(index)) {
            throw std::runtime_error(*why);
        }
        Files().Replace(output / "index.json", Archive::Write(index).Json());
    } catch (const std::exception& error) {
        std::cerr << "velloran-pack: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
