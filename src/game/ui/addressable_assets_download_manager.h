#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene.h"

class Archive;

/// A map as the menu offers it.
struct MapInfo {
    MapInfo() = default;
    MapInfo(std::string mapID, std::string sceneKey, std::string scenelable, bool isAddressable)
        : mapID(std::move(mapID)),
          sceneKey(std::move(sceneKey)),
          scenelable(std::move(scenelable)),
          isAddressable(isAddressable) {}

    /// The map's name as messages show it.
    std::string mapID;
    /// The content key of the map's scene.
    std::string sceneKey;
    std::string scenelable;
    /// The scene comes as downloadable content.
    bool isAddressable = false;
};

struct MapDownloadDetails {
    std::string mapID;
    bool isDownloaded = false;

    void Fields(Archive& archive);
};

/// Which maps have been downloaded, by map index.
struct MapsDownloadData {
    std::vector<MapDownloadDetails> mapToDownload;

    void Fields(Archive& archive);
};

/// Decides, for the map the player presses in the menu, whether to open it, download it first, or open what was
/// downloaded; and shows the download on the map's card. There is one, made by the menu, and it outlives the menu.
class AddressableAssetsDownloadManager : public Component {
public:
    static inline Ref<AddressableAssetsDownloadManager> instance;

    void OnCreate() override;

    /// Reads or makes the record and shows on each card whether its map is still to be downloaded.
    void InitializeMapsData();
    /// Opens a map that the player pressed.
    void LoadSceneByIndex(int index);
    /// Whether the map must be downloaded before it can be played.
    bool NeedsDownload(int index) const;
    /// Whether the map comes as content, built from a package of its own.
    bool IsAddressable(int index) const { return index >= 0 && index < int(maps.size()) && maps[index].isAddressable; }
    bool IsDownloading() const { return isDownloading; }

    std::vector<MapInfo> maps;
    MapsDownloadData mapsDownloadData;
    bool isDataInitialized = false;
    /// The map pressed last.
    int currentMap = 0;
    /// Set for a download that the Play button asked for, which opens the map once it has come.
    bool openWhenDownloaded = false;

private:
    Routine InitializeMapsDataRoutine();
    void DownloadIfRequired(std::string key);
    void LoadSceneTraditionally(int sceneIndex);
    Routine DownloadAddressableScene(std::string key);
    Routine LoadSceneAddressables(std::string key);
    void ShowDownloadStatus();
    void ShowBadges();
    void OnDownloadComplete();
    void OnDownloadFailed();
    void OnSceneLoaded(bool loaded);
    void SaveMapsData();
    void LoadMapsData();
    void AddMapID();

    bool isDownloading = false;
    int downloadingMap = -1;
};
