#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "game/base/saved_record.h"
#include "game/core/all_game_data.h"

class Text;
struct Account;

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

    /// Tells the player that something saved could not be read.
    Ref<Object> damagedSavePanel;
    Ref<Text> damagedSaveText;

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
    void StoreText(const std::string& filename, const std::string& envName, std::string text);
    /// Runs a saving action. If it fails, none of what it stored counts, and its earlier records stay.
    void StoreAllOrNothing(const std::function<void()>& action);
    void ReportDamage(std::string_view message);
    /// A damaged part of the save could not be copied aside, so from now on nothing is written over the file.
    void ProtectUnreadSave(std::string_view message);

    /// Signs in, then makes the local file or the snapshot the live store.
    Routine InitializeGooglePlay(bool isBtnClicked);
    void PlayServicesSignBtnClicked();

    /// Writes the local file on the worker, then the snapshot when signed in.
    Task<SaveOutcome> SaveAllDataAsync();
    /// Writes the local file after any write in progress, and returns when it is on disk.
    bool SaveLocalNow();
    /// The last SaveLocalNow could not write the file that it should have.
    bool lastLocalSaveFailed = false;

    /// Writes what the player changed in the menu, which no map's save has seen yet.
    void SaveMenuChanges();

    /// Deletes the snapshot and the local save, and tells the GameManager how that went.
    void DeleteAllData();
    /// From the moment a reset is confirmed until the next load, nothing may be saved.
    bool isResetting = false;

    void OnCreate() override { instance = this; }
    void OnPause(bool paused) override;
    void OnQuit() override { SaveMenuChanges(); }

private:
    void ProcessAuthentication(const std::optional<Account>& account);
    Routine InitializeGameDataAsync();
    Task<AllGameData> ReadLocal();
    /// Nothing when the read failed; an empty store when there is no snapshot.
    Task<std::optional<AllGameData>> LoadDataFromPlayServices();
    Routine DecideGameData();
    Task<bool> Commit(AllGameData store);
    Routine DeleteData();

    /// What the running saving action has stored so far.
    std::optional<AllGameData> staged;
    /// Cleared while a damaged local file could not be moved out of the way.
    bool mayWriteLocal = true;
    /// Cleared while a damaged record that nobody could copy is in the live store: no copy may be written over.
    bool mayWriteAnywhere = true;
    /// A snapshot that has not been read may hold more progress than the live store.
    bool hasReadSnapshot = false;
};
