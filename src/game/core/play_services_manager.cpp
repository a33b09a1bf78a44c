/*
 * Keeps the live store of saved records and decides which copy of it wins: the local file or the
 * account's snapshot. A boot signs in, reads the file on the worker, then compares it with the
 * snapshot if signed in. A save goes the other way, from a copy of the live store to the file and
 * then through Commit to the account. Flags set while reading, such as `mayWriteLocal` and
 * `hasReadSnapshot`, later decide what may be written, so every load has to settle them before a
 * save runs.
 */
#include "game/core/play_services_manager.h"

#include "engine/data/format.h"
#include "engine/scene/scene.h"
#include "game/ads/tenjin_manager.h"
#include "game/core/game_manager.h"
#include "game/core/localization.h"
#include "game/core/player_data_manager.h"
#include "game/core/serialization_manager.h"
#include "game/ui/main_menu.h"
#include "platform/services.h"

namespace {

/// Of the local file, and of the snapshot.
const std::string kServiceFileName = "AllGameData";
constexpr std::string_view kWrapperClass = "ServicesData";
constexpr std::string_view kWrapperMember = "gameData";
constexpr size_t kGuestNameLetters = 4;

struct UserDeviceID {
    std::string deviceID;

    void Fields(Archive& archive) { archive("deviceID", deviceID); }
};

// Carries what the worker found back to ReadLocal, which sets the manager's flags and tells the
// player. The worker itself touches no member of the manager.
struct LocalSave {
    AllGameData store;
    SerializationManager::LoadResult result;
    /// Bytes that are not UTF-8, or raw control bytes, were found, and may have made some records unreadable; the
    /// file's text was kept aside first, if `kept`.
    bool mended = false;
    bool kept = false;
    std::string damagedText;
};

// Runs on the worker. Load hands the unwrapped file to the lambda, which fills `save` by
// reference.
LocalSave ReadLocalFile() {
    LocalSave save;
    const auto unwrap = [&save](const BinaryObject& wrapper) {
        const Value* text = wrapper.value.Find(kWrapperMember);
        if (wrapper.className != kWrapperClass || !text) {
            // A file of another class, or one without the text member, is refused by throwing out
            // of the lambda, inside Load.
            throw DataError("the file holds no saved game");
        }
        // An empty text is not parsed: it leaves an empty store that counts as undamaged.
        if (!text->AsString().empty()) {
            save.store = AllGameData::ParseTolerant(text->AsString(), save.mended);
            if (save.mended) {
                // The whole text is kept as it was read, because the copy put aside below must
                // hold the original bytes and not the mended ones.
                save.damagedText = text->AsString();
            }
        }
    };
    save.result = SerializationManager::Load(kServiceFileName, unwrap, SerializationManager::IfDamaged::SetAside);
    if (save.mended) {
        Log::Warning("The saved game holds bytes that are no text; only the records that hold them may be lost");
        save.kept = SerializationManager::KeepDamagedText(kServiceFileName, save.damagedText);
    }
    return save;
}

// Class and member names must match those ReadLocalFile checks, or the next start refuses the
// file.
bool WriteLocalFile(const AllGameData& store) {
    return SerializationManager::Save(kServiceFileName,
                                      WriteBinaryWrapper(kWrapperClass, kWrapperMember, store.Json()));
}

// An unreadable profile counts as a missing one, so a damaged store cannot win a comparison of
// progress.
std::optional<PlayerData> LoadPlayerDataForXPCheck(const AllGameData& store) {
    const std::string* text = store.Find(kProfileKey, PlayerData::kRecordName);
    try {
        return text ? std::optional(FromJson<PlayerData>(*text)) : std::nullopt;
    } catch (const DataError& error) {
        Log::Warning(std::string("Failed to load PlayerData: ") + error.what());
        return std::nullopt;
    }
}

/// A store without a profile has less progress than any with one.
bool HasMoreProgress(const AllGameData& store, const AllGameData& other) {
    const std::optional<PlayerData> profile = LoadPlayerDataForXPCheck(store);
    const std::optional<PlayerData> otherProfile = LoadPlayerDataForXPCheck(other);
    // A tie is not more: 500 XP against 500 gives false, and the callers then stay with the second
    // store. A profile with 0 XP still beats a store without a profile.
    return profile && (!otherProfile || profile->playerXP > otherProfile->playerXP);
}

const char* CommitFailureText(SnapshotStatus status) {
    switch (status) {
        case SnapshotStatus::Timeout:
            return "Save failed due to timeout. Retry later.";
        case SnapshotStatus::InternalError:
            return "Internal error occurred. Check for quota or connectivity issues.";
        default:
            return "Failed to save data, due to other reasons";
    }
}

Accounts& AccountService() {
    return *Services::Current().accounts;
}

} // namespace

void PlayServicesManager::AddUserDeviceID() {
    AddFileInGameData("UserID", kProfileKey, UserDeviceID{Device::Current().UniqueId()});
}

// While StoreAllOrNothing runs an action, records go to `staged`; otherwise they go straight to
// the live store.
void PlayServicesManager::StoreText(const std::string& filename, const std::string& envName, std::string text) {
    (staged ? *staged : allGameData).Set(envName, filename, std::move(text));
}

// The merge is the last step inside the guard, so an action that throws does not reach it and its
// staged records are dropped by the reset. Calls must not nest: an inner one would empty what the
// outer action had staged, and then end the staging.
void PlayServicesManager::StoreAllOrNothing(const std::function<void()>& action) {
    staged.emplace();
    Guarded("a saving action", [&] {
        action();
        allGameData.Merge(*staged);
    });
    staged.reset();
}

void PlayServicesManager::ReportDamage(std::string_view message) {
    if (damagedSavePanel) {
        Localize(damagedSaveText, message);
        damagedSavePanel->SetActive(true);
    }
}

// Two flags are needed because they stop different writes: `mayWriteLocal` holds back the file,
// `mayWriteAnywhere` holds back Commit. Both last until ReadLocal sets them again.
void PlayServicesManager::ProtectUnreadSave(std::string_view message) {
    mayWriteLocal = false;
    mayWriteAnywhere = false;
    ReportDamage(message);
}

Routine PlayServicesManager::InitializeGooglePlay(bool isBtnClicked) {
    const auto reply = AccountService().SignIn(isBtnClicked);
    const std::optional<Account> account = co_await Await(reply);
    // Must come before the data is read, since DecideGameData runs only when signed in and
    // compares the save's owner with `playerAccountId`. A failed sign-in still goes on, with the
    // local save alone.
    ProcessAuthentication(account);
    co_await InitializeGameDataAsync();
}

Routine PlayServicesManager::InitializeGameDataAsync() {
    // Replaces the whole live store, so anything not yet in the file is lost here. The snapshot
    // then counts as unread until DecideGameData has fetched it, and a finished reset stops
    // blocking saves.
    allGameData = co_await ReadLocal();
    hasReadSnapshot = false;
    isResetting = false;
    if (isServicesAuthenticated) {
        co_await DecideGameData();
    }
}

void PlayServicesManager::PlayServicesSignBtnClicked() {
    // The boot reads the local file again.
    SaveMenuChanges();
    GameManager::instance->OnSignInBtnClicked();
}

// Without an account there are two cases. If an earlier sign-in succeeded, its names and ids stay.
// Otherwise the player becomes a guest, and `playerAccountId` is left alone: an id of "ab12cd34"
// gives the name "Guest_ab12".
void PlayServicesManager::ProcessAuthentication(const std::optional<Account>& account) {
    if (account) {
        isServicesAuthenticated = true;
        playerName = account->displayName;
        playerId = playerAccountId = account->userId;
    } else if (!isServicesAuthenticated) {
        const bool isAttributed = TenjinManager::instance && !TenjinManager::instance->deviceId.empty();
        playerId = isAttributed ? TenjinManager::instance->deviceId : Device::Current().UniqueId();
        playerName = "Guest_" + playerId.substr(0, kGuestNameLetters);
    }
    GameManager::CallFireBase(isServicesAuthenticated ? "IsServicesAuth_True" : "IsServicesAuth_False");
}

Task<AllGameData> PlayServicesManager::ReadLocal() {
    LocalSave save = co_await OnWorker([] { return ReadLocalFile(); });
    // Both flags are set afresh for each load. This has to precede ProtectUnreadSave below, which
    // clears them again.
    mayWriteLocal = !save.result.damageInTheWay;
    mayWriteAnywhere = true;
    // One message at most is shown, so the cases run from the gravest to the mildest. Damaged
    // settings are mentioned only when the save itself has nothing to report.
    if (save.mended && !save.kept) {
        ProtectUnreadSave(
            "A part of your saved game could not be read, nor copied to the Damaged folder. To protect "
            "it, nothing will be saved on this device.");
    } else if (!mayWriteLocal) {
        ReportDamage("Your saved game cannot be read. To protect it, nothing will be saved on this device.");
    } else if (save.result.foundDamage && save.result.loaded) {
        ReportDamage("Your saved game was damaged, so its backup has been loaded.");
    } else if (save.result.foundDamage) {
        ReportDamage("Your saved game could not be read. It is kept in the Damaged folder of the game's data.");
    } else if (const Preferences& settings = Preferences::Current(); settings.WasDamaged()) {
        ReportDamage(settings.WasSetAside()
                         ? "Your settings could not be read and start afresh. They are kept in the Damaged folder."
                         : "Your settings could not be read. To protect them, changes will not be kept.");
    }
    co_return std::move(save.store);
}

// The two kinds of nothing matter to the callers. `nullopt` means the snapshot is unknown and must
// not be replaced; an empty store means there is nothing left to lose and it may be.
Task<std::optional<AllGameData>> PlayServicesManager::LoadDataFromPlayServices() {
    const auto reply = AccountService().ReadSnapshot(kServiceFileName);
    const SnapshotRead read = co_await Await(reply);
    if (read.status != SnapshotStatus::Success) {
        const bool wasOpened = read.status != SnapshotStatus::Unreachable;
        Log::Warning((wasOpened ? "Failed to load game data from: " : "Failed to open save file:  ") +
                     kServiceFileName);
        co_return std::nullopt;
    }
    try {
        co_return read.bytes.empty() ? AllGameData() : AllGameData::Parse(read.bytes);
    } catch (const DataError& error) {
        Log::Warning(std::string("Failed to parse JSON string=========: ") + error.what());
        if (!SerializationManager::KeepDamagedText("Snapshot", read.bytes)) {
            // Unread and uncopied, the snapshot must not be written over: it counts as not read.
            ReportDamage(
                "Your saved game in the account could not be read, nor copied to the Damaged folder. It is "
                "left as it is.");
            co_return std::nullopt;
        }
        ReportDamage("Your saved game in the account could not be read. It is kept in the Damaged folder.");
        // With a copy kept, the snapshot counts as read and empty, so the next commit may replace
        // it.
        co_return AllGameData();
    }
}

// A local save owned by another account is not compared at all. One with the same owner, or with
// none, competes on XP: a snapshot with 900 against a local 400 becomes the live store, while 400
// against 900, or a tie, keeps the local one and sends it to the account.
Routine PlayServicesManager::DecideGameData() {
    const std::optional<AllGameData> snapshot = co_await LoadDataFromPlayServices();
    // Set before the Commit below, which would otherwise fetch the snapshot a second time.
    hasReadSnapshot = snapshot.has_value();
    const PlayerData localProfile = LoadPlayerDataForXPCheck(allGameData).value_or(PlayerData());
    const std::string owner = localProfile.playerAccountId.value_or("");
    if (!owner.empty() && owner != playerAccountId) {
        Log::Info(snapshot && !snapshot->IsEmpty() ? "Player IDs do not match. Defaulting to Play Services data."
                                                   : "Player IDs do not match. Not using local data");
        isAccountDifferent = true;
        // If the snapshot could not be read, the player starts with an empty store.
        // `hasReadSnapshot` is then false, so Commit looks at the snapshot again before it writes.
        allGameData = snapshot.value_or(AllGameData());
    } else if (snapshot && HasMoreProgress(*snapshot, allGameData)) {
        allGameData = *snapshot;
    } else if (snapshot) {
        // Started and not awaited, so the boot does not wait for the upload. Commit works on its
        // own copy of the store.
        Start(Commit(allGameData));
    }
}

Task<SaveOutcome> PlayServicesManager::SaveAllDataAsync() {
    // File and snapshot get the same state, although the live store may change while this waits
    // for the worker or the account.
    const AllGameData store = allGameData;
    const auto write = [store] { return WriteLocalFile(store); };
    // Stays false also when the write is held back on purpose, so a guest whose file is protected
    // gets Failed.
    bool onDevice = false;
    if (mayWriteLocal && !isResetting) {
        onDevice = co_await OnWorker(write);
    }
    if (!isServicesAuthenticated) {
        co_return onDevice ? SaveOutcome::Saved : SaveOutcome::Failed;
    }
    const bool inAccount = co_await Commit(store);
    if (inAccount) {
        co_return onDevice ? SaveOutcome::Saved : SaveOutcome::AccountOnly;
    }
    co_return onDevice ? SaveOutcome::DeviceOnly : SaveOutcome::Failed;
}

bool PlayServicesManager::SaveLocalNow() {
    // A write queued earlier by SaveAllDataAsync holds an older store. It must finish first, or it
    // could land after this one and undo it.
    FinishWorkerTasks();
    const bool saved = mayWriteLocal && !isResetting && WriteLocalFile(allGameData);
    // Holding back on purpose is no failure.
    lastLocalSaveFailed = mayWriteLocal && !isResetting && !saved;
    return saved;
}

void PlayServicesManager::SaveMenuChanges() {
    if (MainMenu::instance && MainMenu::instance->isMenuInitialized && !GameManager::instance->IsBooting()) {
        // Puts the profile into the live store, which SaveLocalNow then writes. In the other order
        // the file would hold the profile as it was before the changes.
        PlayerDataManager::instance->SavePlayerData();
        SaveLocalNow();
    }
}

void PlayServicesManager::OnPause(bool paused) {
    if (paused) {
        SaveMenuChanges();
    }
}

// Takes the store by value, because the live one may change while this waits.
Task<bool> PlayServicesManager::Commit(AllGameData store) {
    if (!hasReadSnapshot) {
        const std::optional<AllGameData> snapshot = co_await LoadDataFromPlayServices();
        // A snapshot with more progress keeps the flag false and the commit is refused: 900 XP in
        // the account is not replaced by a store with 400. The next commit reads the snapshot
        // again.
        hasReadSnapshot = snapshot && !HasMoreProgress(*snapshot, store);
    }
    // Checked after the wait above, since a reset may have begun meanwhile. An empty store is
    // refused too, so it cannot wipe the account's copy.
    if (!hasReadSnapshot || isResetting || !mayWriteAnywhere || store.IsEmpty()) {
        co_return false;
    }
    const std::string description = "Saved at " + FormatDate(Time::Local(), "yyyy-MM-dd HH:mm:ss");
    const auto reply = AccountService().CommitSnapshot(kServiceFileName, description, store.Json());
    const SnapshotStatus status = co_await Await(reply);
    if (status != SnapshotStatus::Success) {
        Log::Warning("Failed to save data for file: " + kServiceFileName);
        Log::Warning(CommitFailureText(status));
    }
    co_return status == SnapshotStatus::Success;
}

void PlayServicesManager::DeleteAllData() {
    // Set before the routine starts, so that no save begun from here on can bring back what is
    // being deleted.
    isResetting = true;
    Start(DeleteData());
}

// The snapshot goes first, and the local folder is touched only if that worked, so a failure in
// the account leaves the device's save in place. After a success `isResetting` stays set until the
// next load; after a failure it is cleared, and saving goes on.
Routine PlayServicesManager::DeleteData() {
    bool deleted = true;
    if (isServicesAuthenticated) {
        const auto reply = AccountService().DeleteSnapshot(kServiceFileName);
        const SnapshotStatus status = co_await Await(reply);
        deleted = status == SnapshotStatus::Success;
    }
    if (deleted) {
        // The worker takes its tasks in order, so this follows any write that was under way.
        deleted = co_await OnWorker([] { return SerializationManager::DeleteDataFolder(); });
    }
    if (deleted) {
        GameManager::instance->OnDeleteDataSuccess();
    } else {
        Log::Warning("Data not delete");
        isResetting = false;
        GameManager::instance->OnDeleteDataFailure();
    }
}
