/*
 * Keeps a per-map record of what has been downloaded and routes a pressed map to a built-in open,
 * a download or a load of downloaded content. The record is read first, since presses on
 * addressable maps are ignored until it exists. Downloads and loads run as routines that suspend
 * while content services work, so the menu may be gone or another map pressed when they resume.
 * Record entries, menu tiles and maps are matched by index alone.
 */
#include "game/ui/addressable_assets_download_manager.h"

#include "engine/data/archive.h"
#include "engine/data/log.h"
#include "engine/ui/controls.h"
#include "game/base/game_types.h"
#include "game/core/firebase_manager.h"
#include "game/core/game_manager.h"
#include "game/core/localization.h"
#include "game/core/player_data_manager.h"
#include "game/core/serialization_manager.h"
#include "game/ui/main_menu.h"
#include "game/ui/ui_controller.h"
#include "platform/preferences.h"
#include "platform/services.h"

namespace {

// Names both the preference entry and the file handed to SaveAsync; loading reads the preference.
constexpr std::string_view kRecordName = "MapsData";

void ReportEvent(std::string_view name) {
    if (FirebaseManager::instance) {
        FirebaseManager::instance->CallFirebasEvent(name);
    }
}

} // namespace

// The quoted names are keys in the stored text, so renaming one would cut off records already
// saved on devices.
void MapDownloadDetails::Fields(Archive& archive) {
    archive("mapID", mapID);
    archive("isDownloaded", isDownloaded);
}

void MapsDownloadData::Fields(Archive& archive) {
    archive("mapToDownload", mapToDownload);
}

void AddressableAssetsDownloadManager::OnCreate() {
    Log::Info("SceneDownloadManager.");
    // A second manager, as when the menu scene is loaded again, destroys itself, so the first
    // keeps its record and any running download.
    if (instance && &*instance != this) {
        GetObject().Destroy();
        return;
    }
    instance = this;
    GetObject().OutliveScenes();
}

void AddressableAssetsDownloadManager::InitializeMapsData() {
    Start(InitializeMapsDataRoutine());
}

// A record saved when there were fewer maps is extended: with 3 entries and 5 maps, indices 3 and
// 4 are appended as not downloaded. Existing flags stay at their positions, so reordering maps
// would hand a flag to a different map.
Routine AddressableAssetsDownloadManager::InitializeMapsDataRoutine() {
    LoadMapsData();
    std::vector<MapDownloadDetails>& entries = mapsDownloadData.mapToDownload;
    if (entries.size() < maps.size()) {
        for (size_t i = entries.size(); i < maps.size(); ++i) {
            entries.push_back({.mapID = maps[i].mapID});
        }
        co_await NextFrame();
        AddMapID();
    }
    co_await NextFrame();
    ShowBadges();
}

void AddressableAssetsDownloadManager::LoadMapsData() {
    const std::string text = Preferences::Current().GetString(kRecordName);
    bool read = false;
    if (!text.empty()) {
        try {
            // Parsed into a local first, so a record that fails halfway never replaces the member
            // with partial data.
            MapsDownloadData stored;
            Archive::Read(Value::Parse(text), stored);
            mapsDownloadData = std::move(stored);
            read = true;
        } catch (const DataError& error) {
            Log::Warning(fmt::format("MapsData is unusable: {}", error.what()));
        }
    }
    // Reached for an empty preference as well as an unreadable one; both start over with no map
    // marked as downloaded.
    if (!read) {
        mapsDownloadData = {};
        for (const MapInfo& map : maps) {
            mapsDownloadData.mapToDownload.push_back({.mapID = map.mapID});
        }
    }
    isDataInitialized = true;
}

void AddressableAssetsDownloadManager::AddMapID() {
    for (size_t i = 0; i < mapsDownloadData.mapToDownload.size() && i < maps.size(); ++i) {
        mapsDownloadData.mapToDownload[i].mapID = maps[i].mapID;
    }
}

// An index outside maps gives false, and so does a map that is not addressable. An addressable map
// without an entry yet counts as not downloaded. The range test comes first because the later
// terms index into the vectors.
bool AddressableAssetsDownloadManager::NeedsDownload(int index) const {
    const auto& entries = mapsDownloadData.mapToDownload;
    const bool known = index >= 0 && index < int(maps.size());
    return known && maps[index].isAddressable && (index >= int(entries.size()) || !entries[index].isDownloaded);
}

// A card's badge is shown while its map still has to be downloaded; a map that ships with the game has none.
void AddressableAssetsDownloadManager::ShowBadges() {
    if (!MainMenu::instance) {
        return;
    }
    const auto& tiles = MainMenu::instance->mapsDownloadUI;
    for (int i = 0; i < int(tiles.size()) && i < int(maps.size()); ++i) {
        const NewMapsUI& tile = tiles[i];
        // Both tests are needed: the flag says that a download runs, the index says which tile it
        // belongs to.
        const bool downloading = isDownloading && i == downloadingMap;
        tile.downloadingTag->SetActive(NeedsDownload(i));
        tile.downloadingAnim->SetActive(downloading);
        Localize(tile.downloadingText, downloading ? "Downloading" : "Download");
    }
}

void AddressableAssetsDownloadManager::LoadSceneByIndex(int index) {
    // DownloadIfRequired and the routines it starts take the map from here, so it is set before
    // they run.
    currentMap = index;
    if (index < 0 || index >= int(maps.size())) {
        Log::Error("Invalid scene index");
        return;
    }
    // Built-in maps leave here, so they open even while another map is downloading.
    if (!maps[index].isAddressable) {
        LoadSceneTraditionally(index);
        return;
    }
    // Neither a press before the record exists nor one during a download starts another.
    if (!isDataInitialized || isDownloading) {
        return;
    }
    DownloadIfRequired(maps[index].sceneKey);
}

// The key must belong to currentMap, because the choice is made from currentMap and not from the
// key.
void AddressableAssetsDownloadManager::DownloadIfRequired(std::string key) {
    if (NeedsDownload(currentMap)) {
        Start(DownloadAddressableScene(std::move(key)));
    } else {
        Start(LoadSceneAddressables(std::move(key)));
    }
}

void AddressableAssetsDownloadManager::LoadSceneTraditionally(int sceneIndex) {
    if (MainMenu::instance) {
        MainMenu::instance->OnSelectEnv(sceneIndex);
    }
}

Routine AddressableAssetsDownloadManager::DownloadAddressableScene(std::string key) {
    isDownloading = true;
    // The player can press another map during the wait, which changes currentMap; the result must
    // still be credited to this one.
    downloadingMap = currentMap;
    const auto download = Services::Current().content.Download(key);
    ShowDownloadStatus();
    const DownloadStatus status = co_await Await(download);
    // Cleared before the handlers run, because their ShowBadges call reads it and would otherwise
    // still show the download as running.
    isDownloading = false;
    if (status == DownloadStatus::Succeeded) {
        OnDownloadComplete();
    } else {
        Log::Warning(fmt::format("{} did not download: {}", key, Services::Current().content.LastError()));
        OnDownloadFailed();
    }
}

void AddressableAssetsDownloadManager::ShowDownloadStatus() {
    ShowBadges();
}

void AddressableAssetsDownloadManager::OnDownloadComplete() {
    // Takes the index and resets the field in one step, so no finished map is left marked as
    // downloading.
    const int map = std::exchange(downloadingMap, -1);
    mapsDownloadData.mapToDownload[map].isDownloaded = true;
    // This object outlives the menu, so a download may end inside a map; the player is then told
    // by message instead of by badge.
    if (MainMenu::instance) {
        ShowBadges();
    } else if (UIController::instance) {
        UIController::instance->DisplayInstructions(maps[map].mapID + " Download Completed!...", 0);
    }
    SaveMapsData();
    // Play asked for this map; but a map that the player has chosen since is the one to play.
    const bool isStillChosen = PlayerDataManager::instance->playerData.lastSelectedEnv == map;
    // The exchange stands first so that the request is cleared even when the map is not opened. If
    // Play asked for map 2 and the player has since selected 4, map 2 is recorded as downloaded
    // but stays closed.
    if (std::exchange(openWhenDownloaded, false) && MainMenu::instance && isStillChosen) {
        // LoadSceneAddressables reads currentMap, which a later press may have moved.
        currentMap = map;
        Start(LoadSceneAddressables(maps[map].sceneKey));
    }
}

void AddressableAssetsDownloadManager::OnDownloadFailed() {
    const int map = std::exchange(downloadingMap, -1);
    const std::string message = fmt::format("{} failed to download. Please try again.", maps[map].mapID);
    if (MainMenu::instance) {
        ShowBadges();
        MainMenu::instance->StayInMenu(message);
    } else if (UIController::instance) {
        UIController::instance->DisplayInstructions(message, 0);
    }
    openWhenDownloaded = false;
}

void AddressableAssetsDownloadManager::SaveMapsData() {
    // Before the record is loaded the list is empty, and saving it would overwrite what is stored.
    if (!isDataInitialized) {
        return;
    }
    const std::string text = ToJson(mapsDownloadData);
    Preferences::Current().SetString(kRecordName, text);
    // The text goes in as a parameter rather than a capture: the coroutine keeps its parameters
    // across the wait, while captures would die with the temporary lambda.
    Start([](std::string bytes) -> Routine {
        if (!co_await SerializationManager::SaveAsync(std::string(kRecordName), std::move(bytes))) {
            Log::Warning("MapsData could not be saved");
        }
    }(text));
}

Routine AddressableAssetsDownloadManager::LoadSceneAddressables(std::string key) {
    openWhenDownloaded = false;
    GameManager& game = *GameManager::instance;
    game.EnableLoadingScreen(true, "Please Wait...", 0.01f);
    // Copied before the wait, as currentMap may change by the time the load returns.
    const int map = currentMap;
    const auto loaded = Services::Current().content.LoadScene(key);
    const bool isLoaded = co_await Await(loaded);
    // Another map was opened while the package was made ready: that one stands.
    if (!MainMenu::instance) {
        co_return;
    }
    // Comes after the menu check, so an abandoned load reports neither success nor failure.
    OnSceneLoaded(isLoaded);
    if (!isLoaded) {
        Log::Warning(fmt::format("{} did not load: {}", key, Services::Current().content.LastError()));
        // What was downloaded is gone or damaged: the badge offers the download again.
        mapsDownloadData.mapToDownload[map].isDownloaded = false;
        SaveMapsData();
        if (MainMenu::instance) {
            ShowBadges();
            MainMenu::instance->StayInMenu(fmt::format("{} failed to load. Please try again.", maps[map].mapID));
        }
        co_return;
    }
    // The map is chosen before its scene is built, so that its records are read and written under its own key.
    game.hasStartedMap = true;
    // The index is cast straight to the enum, so the order of maps must match GameEnvironment.
    game.SetCurrentSelectedEnv(GameEnvironment(map));
    game.StartLoadingScreenSliding();
    Scene::Load(SceneOf(GameEnvironment(map)));
}

void AddressableAssetsDownloadManager::OnSceneLoaded(bool loaded) {
    ReportEvent(loaded ? "Scene_loaded_successfully" : "Scene_load_failed");
}
