/*
 * Downloads the content packages that an index lists, keeps them in a cache folder and loads them
 * into the assets. Requests only join a queue; Update, called repeatedly, fetches the index first
 * and then works through the queue, giving the answers. A package is checked against its listed
 * size and checksum both when it arrives and each time it is opened from the cache. Mounting comes
 * last, after the contents have been examined. A separate function loads a package that was
 * installed with the program, at once and without queue or cache.
 */
#include "platform/content_store.h"

#include <fmt/format.h>

#include "engine/data/assets.h"
#include "engine/data/log.h"
#include "platform/files.h"

namespace {

constexpr int kIndexSeconds = 20;
constexpr int kPackageSeconds = 120;
constexpr std::string_view kRecordFolder = "records/";

bool Lists(const std::vector<std::string>& names, const std::string& name) {
    return std::ranges::find(names, name) != names.end();
}

} // namespace

// One queued request. The kind decides which reply is answered: done for Initialize and Scene, and
// the reply of its own for each other kind. The fields for downloads let a request continue over
// several updates.
struct ContentStore::Operation {
    enum class Kind { Initialize, Download, Size, Records, Scene };

    Kind kind;
    std::string what;
    std::string type;
    Reply<bool> done;
    Reply<DownloadStatus> downloaded;
    Reply<std::optional<int64_t>> size;
    Reply<std::optional<std::vector<ContentRecord>>> records;
    /// The downloads still to make, and the one under way.
    std::vector<const ContentPackage*> missing;
    // Belongs to the first package in the missing list, which stays there until its answer has
    // been handled.
    std::optional<Reply<Http::Body>> fetch;
    // Set once the missing list has been made, so that later updates do not build it again.
    bool started = false;
    bool failed = false;
};

ContentStore::ContentStore(Http& http, std::string indexAddress, std::filesystem::path cacheFolder)
    : indexAddress(std::move(indexAddress)), cacheFolder(std::move(cacheFolder)), http(http) {}

Reply<bool> ContentStore::Initialize() {
    // Goes through the queue like the other requests, so the answer comes from an Update even if
    // the index is already there.
    auto& operation =
        *operations.emplace_back(std::make_shared<Operation>(Operation{.kind = Operation::Kind::Initialize}));
    return operation.done;
}

Reply<DownloadStatus> ContentStore::Download(const std::string& labelOrKey) {
    auto& operation = *operations.emplace_back(
        std::make_shared<Operation>(Operation{.kind = Operation::Kind::Download, .what = labelOrKey}));
    return operation.downloaded;
}

Reply<std::optional<int64_t>> ContentStore::SizeToDownload(const std::string& labelOrKey) {
    auto& operation = *operations.emplace_back(
        std::make_shared<Operation>(Operation{.kind = Operation::Kind::Size, .what = labelOrKey}));
    return operation.size;
}

Reply<std::optional<std::vector<ContentRecord>>> ContentStore::LoadRecords(const std::string& type,
                                                                           const std::string& label) {
    auto& operation = *operations.emplace_back(
        std::make_shared<Operation>(Operation{.kind = Operation::Kind::Records, .what = label, .type = type}));
    return operation.records;
}

Reply<bool> ContentStore::LoadScene(const std::string& key) {
    auto& operation =
        *operations.emplace_back(std::make_shared<Operation>(Operation{.kind = Operation::Kind::Scene, .what = key}));
    return operation.done;
}

void ContentStore::Update() {
    if (operations.empty()) {
        return;
    }
    // Every operation needs the index; a failed read is tried again by the next operation.
    bool indexFailed = false;
    // Nothing is fetched until there is a request. At most one index request runs at a time, and
    // none once an index has been accepted, so pointers to its packages stay good from one update
    // to the next.
    if (!index && !indexFetch) {
        indexFetch = http.Get(indexAddress, kIndexSeconds);
    }
    if (indexFetch && indexFetch->Ready()) {
        const Http::Body body = indexFetch->Get();
        // Cleared before the body is examined, so whichever way that goes, a later update is free
        // to ask again.
        indexFetch.reset();
        if (!body) {
            Fail(fmt::format("the content index at {} did not come", indexAddress));
        } else {
            try {
                ContentIndex read;
                Archive::Read(Value::Parse(*body), read);
                // Checked before it is stored, because the file names listed are joined to the
                // cache folder later on.
                if (const auto why = CheckIndex(read)) {
                    Fail("the content index is refused: " + *why);
                } else {
                    index = std::move(read);
                }
            } catch (const DataError& error) {
                Fail(fmt::format("the content index is no index: {}", error.what()));
            }
        }
        // True only in the update in which the answer came and was unusable. That tells a failed
        // index apart from one still on its way.
        indexFailed = !index;
    }
    // The index is still under way, so the requests stay queued untouched.
    if (!index && !indexFailed) {
        return;
    }

    using Kind = Operation::Kind;
    // Answers are given here alone, so nobody asks for more while these run.
    std::vector<std::shared_ptr<Operation>> running = std::move(operations);
    // A vector that was moved from has no guaranteed content. Clearing it gives a known empty
    // queue, to which unfinished operations return below in their old order.
    operations.clear();
    for (const std::shared_ptr<Operation>& owner : running) {
        Operation& operation = *owner;
        bool finished = true;
        if (indexFailed) {
            // All four replies are answered without looking at the kind. The operation then leaves
            // the queue, so its caller has to ask again.
            operation.done.Give(false);
            operation.downloaded.Give(DownloadStatus::Failed);
            operation.size.Give(std::nullopt);
            operation.records.Give(std::nullopt);
            continue;
        }
        const std::vector<const ContentPackage*> found = Find(operation.what);
        switch (operation.kind) {
            case Kind::Initialize:
                operation.done.Give(true);
                break;
            case Kind::Size: {
                int64_t bytes = 0;
                for (const ContentPackage* package : found) {
                    // Counts only what a download would fetch: of two packages with 300 and 500
                    // bytes, the first being cached, the size is 500. A name that is not listed
                    // gives 0.
                    bytes += IsCached(*package) ? 0 : package->size;
                }
                operation.size.Give(bytes);
                break;
            }
            case Kind::Download:
                // The list is made on the first pass alone. Otherwise a package whose download
                // failed would be found missing again and fetched without end.
                if (!operation.started) {
                    operation.started = true;
                    for (const ContentPackage* package : found) {
                        if (!IsCached(*package)) {
                            operation.missing.push_back(package);
                        }
                    }
                }
                if (found.empty()) {
                    Fail(fmt::format("nothing is listed under \"{}\"", operation.what));
                    operation.downloaded.Give(DownloadStatus::None);
                    break;
                }
                // Handles a finished fetch first, so that the next one can start in the same
                // update. Packages of one operation are fetched one after another.
                if (operation.fetch && operation.fetch->Ready()) {
                    const ContentPackage& package = *operation.missing.front();
                    const Http::Body body = operation.fetch->Get();
                    operation.fetch.reset();
                    // Removed whether or not it came. A failure is remembered in the operation,
                    // and the remaining packages are still fetched.
                    operation.missing.erase(operation.missing.begin());
                    if (!body) {
                        Fail(fmt::format("{} did not come from {}", package.name, AddressOf(package)));
                        operation.failed = true;
                    } else if (!Keep(package, *body)) {
                        operation.failed = true;
                    }
                }
                if (!operation.fetch && !operation.missing.empty()) {
                    operation.fetch = http.Get(AddressOf(*operation.missing.front()), kPackageSeconds);
                }
                // No fetch at this point means that nothing is left. With two packages missing,
                // the first pass starts one, its arrival starts the other, and that one's arrival
                // finishes the operation; with none missing it succeeds on the first pass.
                finished = !operation.fetch;
                if (finished) {
                    operation.downloaded.Give(operation.failed ? DownloadStatus::Failed : DownloadStatus::Succeeded);
                }
                break;
            case Kind::Records: {
                std::vector<ContentRecord> records;
                bool loaded = !found.empty();
                if (!loaded) {
                    Fail(fmt::format("nothing is listed under \"{}\"", operation.what));
                }
                const std::string folder = fmt::format("{}{}/", kRecordFolder, operation.type);
                for (const ContentPackage* package : found) {
                    // After one failure the flag stays false, so the remaining packages are not
                    // opened and the answer is nothing instead of some of the records. Packages
                    // mounted before the failure stay mounted.
                    const auto files = loaded ? Open(*package) : std::nullopt;
                    loaded = files && Mount(*package, *files);
                    for (const ContentFile& file : loaded ? *files : std::vector<ContentFile>()) {
                        if (file.path.starts_with(folder) && file.path.ends_with(".json")) {
                            // The record takes its name from the file without folder and ending:
                            // for the type "boat", "records/boat/red.json" gives "red".
                            const std::string name = std::filesystem::path(file.path).stem().string();
                            records.push_back({package->name, name, file.bytes});
                        }
                    }
                }
                operation.records.Give(loaded ? std::optional(std::move(records)) : std::nullopt);
                break;
            }
            case Kind::Scene: {
                // Find accepts labels too, but a scene must be named by a key, so the keys are
                // searched again. If several packages have the key, the first in the index is
                // taken.
                const auto keyed = std::ranges::find_if(found, [&operation](const ContentPackage* package) {
                    return Lists(package->keys, operation.what);
                });
                const ContentPackage* package = keyed == found.end() ? nullptr : *keyed;
                if (!package) {
                    Fail(fmt::format("no scene has the key \"{}\"", operation.what));
                }
                const auto files = package ? Open(*package) : std::nullopt;
                operation.done.Give(files && Mount(*package, *files));
                break;
            }
        }
        if (!finished) {
            // Only a download with a fetch under way gets here; the other kinds are answered in a
            // single pass.
            operations.push_back(owner);
        }
    }
}

// Needs an accepted index. The result points into it and keeps its order, and a package that
// matches by both label and key appears once.
std::vector<const ContentPackage*> ContentStore::Find(const std::string& labelOrKey) const {
    std::vector<const ContentPackage*> found;
    for (const ContentPackage& package : index->packages) {
        if (Lists(package.labels, labelOrKey) || Lists(package.keys, labelOrKey)) {
            found.push_back(&package);
        }
    }
    return found;
}

bool ContentStore::IsCached(const ContentPackage& package) const {
    const std::filesystem::path path = cacheFolder / package.file;
    std::error_code error;
    // The size is compared first because it is cheap, and a wrong one spares reading and hashing
    // the file. A missing file sets the error code instead of throwing.
    if (std::filesystem::file_size(path, error) != uintmax_t(package.size) || error) {
        return false;
    }
    try {
        return Sha256(Files().Read(path)) == package.checksum;
    } catch (const std::exception&) {
        // A file that cannot be read counts as not cached, without a report, so the next download
        // simply fetches it again.
        return false;
    }
}

// Returns a package's files after checks that build on each other: size and checksum, then the
// package format, then the JSON, then the registered checks. Nothing is mounted here, so a refusal
// leaves the assets as they were.
std::optional<std::vector<ContentFile>> ContentStore::Open(const ContentPackage& package) {
    // The cache is read again each time, for a file may have changed since it was fetched.
    std::string bytes;
    try {
        bytes = Files().Read(cacheFolder / package.file, uintmax_t(package.size));
    } catch (const std::exception&) {
        Fail(fmt::format("{} has not been downloaded", package.name));
        return std::nullopt;
    }
    if (int64_t(bytes.size()) != package.size || Sha256(bytes) != package.checksum) {
        Fail(fmt::format("{} in the cache is not the one listed", package.name));
        return std::nullopt;
    }
    Unpacked unpacked = UnpackFiles(bytes);
    if (!unpacked.error.empty()) {
        Fail(fmt::format("{} is refused: {}", package.name, unpacked.error));
        return std::nullopt;
    }
    for (const ContentFile& file : unpacked.files) {
        if (!file.path.ends_with(".json")) {
            continue;
        }
        try {
            // Parsed only to see whether it throws; the result is dropped. A broken table is thus
            // found before any file of the package is mounted.
            Value::Parse(file.bytes);
        } catch (const DataError& error) {
            Fail(fmt::format("{} is refused: {}: {}", package.name, file.path, error.what()));
            return std::nullopt;
        }
    }
    // A package that this program has loaded before, as it is now, needs no second look.
    const bool isLoaded = std::ranges::all_of(unpacked.files, [](const ContentFile& file) {
        // Record files are handed out as text and not mounted by this store, so they must not
        // count as still to be loaded.
        return file.path.starts_with(kRecordFolder) || Assets::IsMountedAs(file.path, file.bytes);
    });
    if (isLoaded) {
        return std::move(unpacked.files);
    }
    for (const Check& check : checks) {
        // The first check with an objection decides, and the later ones are not asked.
        if (const auto why = check(unpacked.files)) {
            Fail(fmt::format("{} is refused: {}", package.name, *why));
            return std::nullopt;
        }
    }
    return std::move(unpacked.files);
}

bool ContentStore::Mount(const ContentPackage& package, const std::vector<ContentFile>& files) {
    // Repeated requests for a package are normal, since records and scenes both come through here.
    // Its name is noted only after a complete mount.
    if (Lists(mounted, package.name)) {
        return true;
    }
    // A file already mounted with the same bytes is not new, so two packages may share an
    // identical file.
    const auto isNew = [](const ContentFile& file) {
        return !file.path.starts_with(kRecordFolder) && !Assets::IsMountedAs(file.path, file.bytes);
    };
    // All files are tested before the first is mounted. In a single pass, a conflict at the third
    // file would leave the first two behind.
    for (const ContentFile& file : files) {
        if (isNew(file) && Assets::Exists(file.path)) {
            Fail(fmt::format("{} is refused: it would replace {}", package.name, file.path));
            return false;
        }
    }
    for (const ContentFile& file : files) {
        if (isNew(file)) {
            Assets::Mount(file.path, file.bytes);
        }
    }
    mounted.push_back(package.name);
    Log::Info(fmt::format("Content: {} is loaded", package.name));
    return true;
}

// A package lies beside the index: "content/index.json" and the file "cruise.pack" give
// "content/cruise.pack". If the index address has no slash, the file name stands alone.
std::string ContentStore::AddressOf(const ContentPackage& package) const {
    const size_t slash = indexAddress.rfind('/');
    return (slash == std::string::npos ? std::string() : indexAddress.substr(0, slash + 1)) + package.file;
}

// Compares size and checksum before touching the disk, so a bad download does not overwrite a file
// already in the cache. The size goes first to give the clearer message.
bool ContentStore::Keep(const ContentPackage& package, const std::string& bytes) {
    if (int64_t(bytes.size()) != package.size) {
        Fail(fmt::format("{} came with {} bytes, not {}", package.name, bytes.size(), package.size));
        return false;
    }
    if (Sha256(bytes) != package.checksum) {
        Fail(fmt::format("{} came with another checksum than listed", package.name));
        return false;
    }
    try {
        const Files files;
        files.CreateFolder(cacheFolder);
        files.Replace(cacheFolder / package.file, bytes);
    } catch (const std::exception& error) {
        // Failing to write counts as a failed download, as Open reads the package from the cache
        // and not from memory.
        Fail(fmt::format("{} could not be kept: {}", package.name, error.what()));
        return false;
    }
    return true;
}

void ContentStore::Fail(std::string why) {
    // Logged before the text is moved into the last error, which holds only the most recent
    // reason.
    Log::Warning("Content: " + why);
    lastError = std::move(why);
}

// Works directly on the installed content folder and returns nothing on success, or the reason for
// a failure. Exceptions from reading or parsing are turned into such a reason as well, so they do
// not reach the caller.
std::optional<std::string> LoadInstalledPackage(const std::string& name) {
    const std::filesystem::path folder = Assets::ContentFolder();
    try {
        const auto index = FromJson<ContentIndex>(Files().Read(folder / "index.json"));
        const auto package = std::ranges::find(index.packages, name, &ContentPackage::name);
        // An index that fails its check is answered like a missing name. The check must come
        // before the file name is joined to the folder.
        if (package == index.packages.end() || CheckIndex(index)) {
            return fmt::format("the installed index lists no {}", name);
        }
        const std::string bytes = Files().Read(folder / package->file);
        if (int64_t(bytes.size()) != package->size || Sha256(bytes) != package->checksum) {
            return fmt::format("the installed {} is not the one listed", name);
        }
        Unpacked unpacked = UnpackFiles(bytes);
        if (!unpacked.error.empty()) {
            return fmt::format("the installed {} is refused: {}", name, unpacked.error);
        }
        for (const ContentFile& file : unpacked.files) {
            // The condition itself does the mounting: Mount is called only for a file that is no
            // record and is not already there with the same bytes.
            if (!file.path.starts_with(kRecordFolder) && !Assets::IsMountedAs(file.path, file.bytes) &&
                !Assets::Mount(file.path, file.bytes)) {
                return fmt::format("the installed {} would replace {}", name, file.path);
            }
        }
    } catch (const std::exception& error) {
        return fmt::format("the installed {} cannot be read: {}", name, error.what());
    }
    return std::nullopt;
}
