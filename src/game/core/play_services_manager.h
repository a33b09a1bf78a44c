#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "game/core/all_game_data.h"
#include "game/core/saved_record.h"

/// How a save ended.
enum class SaveOutcome {
    /// Every copy that should have been written was.
    Saved,
    DeviceOnly,
    AccountOnly,
    Failed,
};

/// Holds the whole save for the run, and moves it to and from the local file and the account's snapshot.
class PlayServicesManager : public Component {
public:
    static inline Ref<PlayServicesManager> instance;

    AllGameData allGameData;
    bool isServicesAuthenticated = false;
    /// The local save belongs to another account than the one signed in.
    bool isAccountDifferent = false;
    /// Empty for a guest.
    std::string playerAccountId;
    std::string playerId;
    std::string playerName;

    template <class T>
    void AddFileInGameData(const std::string& filename, const std::string& envName, const T& data) {
        StoreRecord(filename, envName, data);
    }
    template <class T>
    std::optional<T> FetchData(const std::string& filename, const std::string& envName) const {
        return FetchRecord<T>(filename, envName);
    }
    void ClearEnvData(const std::string& envName) { allGameData.Remove(envName); }
    void AddUserDeviceID();

    /// Signs in, then makes the local file or the snapshot the live store.
    Routine InitializeGooglePlay(bool isBtnClicked);
    void PlayServicesSignBtnClicked();

    /// Writes the local file on the worker, then the snapshot when signed in.
    Task<SaveOutcome> SaveAllDataAsync();
    /// Writes the local file after any write in progress, and returns when it is on disk.
    bool SaveLocalNow();

    /// Deletes the snapshot and the local save, and tells the GameManager how that went.
    void DeleteAllData();
    /// From the moment a reset is confirmed until the next load, nothing may be saved.
    bool isResetting = false;

    void OnCreate() override { instance = this; }

private:
    Routine SignIn(bool interactive);
    Task<std::string> ReadLocalText();
    Task<std::optional<std::string>> ReadSnapshot();
    Routine DecideGameData(std::string localText);
    Task<bool> Commit(std::string text);
    Task<bool> MayReplaceSnapshot(std::string text);
    Routine Delete();

    /// A snapshot that has not been read may hold more progress than the live store.
    bool hasReadSnapshot = false;
};
