#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/archive.h"
#include "platform/content_package.h"
#include "platform/dispatcher.h"
#include "platform/http.h"

/// How a download ended. `None` when the address lists nothing under that label or key.
enum class DownloadStatus { None, Succeeded, Failed };

/// A record of a package: the name of its file, without folder and extension, and its JSON text.
struct ContentRecord {
    std::string package;
    std::string name;
    std::string json;
};

/// The content that the game downloads after it is installed: packages of models and tables, listed by an index at an
/// address, found by label or key. Downloads are kept in a cache folder, and only when their size and checksum are the
/// index's. Every failure is soft: an answer says it failed, and `LastError` says why.
///
/// A package holds models and tables only. Its records sit in `records/TYPE/NAME.json`; its other files, once loaded,
/// read as shipped assets do, and a package never replaces a shipped file.
class ContentStore {
public:
    /// Looks at every file of a package before the game may use any; returns why the package is bad, or nothing.
    using Check = std::function<std::optional<std::string>(const std::vector<ContentFile>& files)>;

    ContentStore(Http& http, std::string indexAddress, std::filesystem::path cacheFolder);

    /// Reads the index. True once it has; a failed one is tried again by the next call that needs it.
    Reply<bool> Initialize();
    bool IsInitialized() const { return index.has_value(); }

    /// Fetches every package under the label or key that the cache lacks.
    Reply<DownloadStatus> Download(const std::string& labelOrKey);
    /// The bytes still to download under the label or key; nothing when the index cannot be read.
    Reply<std::optional<int64_t>> SizeToDownload(const std::string& labelOrKey);
    /// Every record of a type in the downloaded packages under a label; nothing when one is missing or bad.
    Reply<std::optional<std::vector<ContentRecord>>> LoadRecords(const std::string& type, const std::string& label);
    /// Makes the downloaded package of a scene's key ready for the scene to be built: true when it is.
    Reply<bool> LoadScene(const std::string& key);

    /// Adds a check that every package must pass before it is loaded.
    void AddCheck(Check check) { checks.push_back(std::move(check)); }
    /// Why the last operation that failed did.
    const std::string& LastError() const { return lastError; }
    /// Moves the operations on; called once a frame.
    void Update();

    /// Where the index is; the packages lie beside it. Read by the first operation that needs the index.
    std::string indexAddress;
    const std::filesystem::path cacheFolder;

private:
    struct Operation;

    std::vector<const ContentPackage*> Find(const std::string& labelOrKey) const;
    bool IsCached(const ContentPackage& package) const;
    std::optional<std::vector<ContentFile>> Open(const ContentPackage& package);
    bool Mount(const ContentPackage& package, const std::vector<ContentFile>& files);
    std::string AddressOf(const ContentPackage& package) const;
    bool Keep(const ContentPackage& package, const std::string& bytes);
    void Fail(std::string why);

    Http& http;
    std::optional<ContentIndex> index;
    std::optional<Reply<Http::Body>> indexFetch;
    std::vector<Check> checks;
    std::vector<std::string> mounted;
    std::vector<std::shared_ptr<Operation>> operations;
    std::string lastError;
};

/// Reads records of a type into `T`: `LoadRecordsAs<ExternalThemeData>(records)`. Nothing when one does not fit.
template <class T>
std::optional<std::vector<T>> LoadRecordsAs(const std::vector<ContentRecord>& records) {
    std::vector<T> loaded;
    try {
        for (const ContentRecord& record : records) {
            loaded.emplace_back();
            Archive::Read(Value::Parse(record.json), loaded.back(), true);
        }
    } catch (const DataError&) {
        return std::nullopt;
    }
    return loaded;
}

/// Loads a package as it lies installed beside the assets, checked against the installed index, for the tools and
/// checks that read the game as a player has it once the package has come. Returns why it could not, or nothing.
std::optional<std::string> LoadInstalledPackage(const std::string& name);
