#pragma once

#include <filesystem>
#include <mutex>
#include <string>

#include "engine/scene/routine.h"
#include "platform/accounts.h"
#include "platform/attribution.h"
#include "platform/backend.h"
#include "platform/content_store.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/house_ads.h"
#include "platform/http.h"
#include "platform/preferences.h"
#include "platform/realtime_database.h"

class Archive;

/// Where outside things are found. `addresses.json` in the data folder overrides any of them.
struct Addresses {
    // These point at shipped files by default.
    std::string configuration;
    std::string translations;
    std::string connectivityProbe;
    // These are empty by default, which hides their buttons.
    std::string storePage;
    std::string otherGamePage;
    std::string community;
    std::string privacyPolicy;
    // Empty by default: the leagues are run by a host inside the game. An http or https address shares them.
    std::string database;
    // The index of the downloadable content: by default the one installed beside the assets.
    std::string content;

    void Fields(Archive& archive);
};

/// Everything outside the game, served by local providers that need no network and no account. It must outlive the
/// engine. Making it throws when another game is running on the same data folder.
class Services {
public:
    explicit Services(const std::filesystem::path& dataFolder);
    ~Services();

    static Services& Current();
    /// "velloran" under $XDG_DATA_HOME.
    static std::filesystem::path DefaultDataFolder();

    /// Delivers what is due; called once a frame.
    void Update(float realSeconds);

    const std::filesystem::path dataFolder;
    const FolderLock folderLock;
    /// Tests change these to make the providers slow, offline or failing.
    Conditions conditions;
    Addresses addresses;
    Dispatcher dispatcher{conditions};

    /// The save folder's file operations, and the lock that lets one run at a time.
    Files saveFiles;
    std::mutex saveFileLock;
    Preferences preferences;
    Http http{dispatcher, conditions};
    Device device;
    HouseVideo houseVideo;
    HouseAds houseAds{dispatcher, conditions, houseVideo};

    const std::unique_ptr<Accounts> accounts;
    const std::unique_ptr<Backend> backend;
    const std::unique_ptr<Attribution> attribution;
    const std::unique_ptr<Consent> consent;
    AdNetwork& mediation = houseAds;
    const std::unique_ptr<AdNetwork> secondAdNetwork;
    /// The leagues' tree: a host inside the game, or a shared one at the address `database`.
    const std::unique_ptr<RealtimeDatabase> database;
    /// The downloadable content, kept in `content/` in the data folder.
    ContentStore content{http, addresses.content, dataFolder / "content"};

private:
    float sinceFlush = 0;
};

/// Waits for a service's answer: `const BackendStatus status = co_await Await(check);`.
template <class T>
Task<T> Await(Reply<T> reply) {
    while (!reply.Ready()) {
        co_await NextFrame();
    }
    co_return reply.Get();
}
