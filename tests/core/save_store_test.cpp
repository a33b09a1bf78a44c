/*
 * Checks that saved progress survives refused file changes, unreadable files and disagreement
 * between the device's copy and the account's snapshot. The first two tests work on the file and
 * record formats directly. The fixture's tests run the game's managers and disturb them through
 * shared services: a hook that refuses file changes, a list of failing calls and an online switch.
 * Most of them write a local file, a snapshot or both, load, and then compare the live store, the
 * files or the outcome of a save. Player XP stands for progress, so one number tells which copy
 * won.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "game/core/game_data.h"
#include "game/core/play_services_manager.h"
#include "game/core/player_data.h"
#include "game/core/serialization_manager.h"
#include "game/progression/tutorial_types.h"
#include "platform/services.h"
#include "support/run_managers.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// The initial "nothing" stays when the callback is not called, so a lost file cannot pass for the
// old text or the new one.
std::string LoadText() {
    std::string text = "nothing";
    SerializationManager::Load("File", [&](const BinaryObject& root) { text = root.value.AsString(); });
    return text;
}

std::string StoreText(int xp, const std::string& account) {
    AllGameData store;
    store.Set(kProfileKey, PlayerData::kRecordName, ToJson(PlayerData{.playerXP = xp, .playerAccountId = account}));
    return store.Json();
}

/// The save store with a local file and an account's snapshot to choose between.
class SaveStore : public testing::Test {
protected:
    // As an input it means that no file is written, as a result that there is no file or no
    // profile in it. No case uses a negative XP, so the two cannot be confused.
    static constexpr int kNone = -1;

    SaveStore() { Files().Replace(Services::Current().dataFolder / "account/user_id", "me"); }

    static void WriteLocal(const std::string& text) {
        SerializationManager::Save("AllGameData", WriteBinaryWrapper("ServicesData", "gameData", text));
    }
    static fs::path Snapshot() { return Services::Current().dataFolder / "account/snapshots/AllGameData"; }

    static int XpOf(const AllGameData& store) {
        const std::string* profile = store.Find(kProfileKey, PlayerData::kRecordName);
        return profile ? FromJson<PlayerData>(*profile).playerXP : kNone;
    }
    static int SnapshotXp() {
        return fs::exists(Snapshot()) ? XpOf(AllGameData::Parse(Files().Read(Snapshot()))) : kNone;
    }

    // Nothing here checks that the routine has ended, so a load must fit into this half second.
    void Load() {
        store.Start(store.InitializeGooglePlay(false));
        player.Wait(0.5f);
    }

    // The routine writes through a pointer to this local, so the wait must not be dropped:
    // returning earlier would leave the routine with a dangling pointer and the optional empty.
    SaveOutcome Save() {
        std::optional<SaveOutcome> outcome;
        store.Start(SaveInto(&outcome));
        player.WaitUntil("the save", [&] { return outcome.has_value(); });
        return *outcome;
    }

    Routine SaveInto(std::optional<SaveOutcome>* outcome) { *outcome = co_await store.SaveAllDataAsync(); }

    // Must stay above the two references. Members are initialised in the order they are declared,
    // and `store` dereferences the manager's instance. The constructor's body, which writes the
    // account's id, runs after all three.
    Player player = PlayRunManagers();
    PlayServicesManager& store = *PlayServicesManager::instance;
    Conditions& conditions = Services::Current().conditions;
};

} // namespace

TEST(SaveFiles, WhicheverOperationFailsTheOldOrTheNewFileLoadsWhole) {
    // After the failure the game either goes on, or dies so that nothing more reaches the disk.
    for (const bool dies : {false, true}) {
        // Fails a different file operation on each round. The number of rounds is not known
        // beforehand: every save counts its own operations through the hook and so moves the
        // loop's end.
        for (int failing = 0, operations = 1; failing < operations; ++failing) {
            const TempFolder folder;
            Services services(folder.Path());
            ASSERT_TRUE(SerializationManager::Save("File", WriteBinaryText("old")));
            operations = 0;
            services.saveFiles.beforeChange = [&] {
                const int operation = operations++;
                // With `dies`, everything after the failing operation is refused too, so any
                // cleaning up the save attempts cannot reach the disk either.
                if (operation == failing || (dies && operation > failing)) {
                    throw std::runtime_error("the disk is full");
                }
            };
            const bool saved = SerializationManager::Save("File", WriteBinaryText("new"));
            // A failed save may stop before its later operations, which are then not counted. If
            // operation 0 fails and ends the save, the count is 1, and adding 1 makes it 2, so the
            // loop goes on to operation 1. Without this it would end there.
            operations += saved ? 0 : 1;
            // Cleared before loading, so that a change made by the load is neither counted nor
            // refused.
            services.saveFiles.beforeChange = nullptr;
            EXPECT_EQ(LoadText(), saved ? "new" : "old") << "operation " << failing;
        }
    }
}

TEST(SaveFiles, TheFlatFormOfOldVersionsIsSplitIntoProfileAndMap) {
    const AllGameData store = AllGameData::Parse(R"({"Player": {"playerXP": 7}, "_gameData": {"playerCash": 5},
        "TutorialData": {"areas": [{"areaId": "Controls", "isTutorialCompleted": true},
                                   {"areaId": "Room_2", "isTutorialCompleted": true}, {"areaId": "SuperStore"}]}})");
    // Written out and parsed again, so the checks see what a saved file would hold and not just
    // the result of the first parse.
    const AllGameData reread = AllGameData::Parse(store.Json());
    EXPECT_EQ(*reread.Find("Profile", "Player"), R"({"playerXP":7})");
    EXPECT_EQ(*reread.Find("Desert", "_gameData"), R"({"playerCash":5})");
    EXPECT_EQ(reread.Find("Desert", "Player"), nullptr);
    const auto shared = FromJson<SharedTutorialSavable>(*reread.Find("Profile", "SharedTutorial"));
    // Of the three areas only Controls belongs to the shared record; Room_2 is left out although
    // it is completed.
    ASSERT_EQ(shared.areas.size(), 1u);
    EXPECT_EQ(shared.areas[0].areaId, "Controls");
}

TEST_F(SaveStore, ChoosesBetweenTheLocalFileAndTheSnapshot) {
    // XP decides only between copies of the same account: 400 against 900 gives 900 either way
    // round, and a winning local file is also written to the snapshot. A local file without an
    // account is adopted. One of another account loses even with 900 against 400, and is not
    // uploaded when there is no snapshot.
    const struct {
        int localXp;
        const char* localAccount;
        int snapshotXp, liveXp, snapshotXpAfter;
        bool accountDiffers;
    } cases[] = {
        {400, "me", 900, 900, 900, false},       {900, "me", 400, 900, 900, false},
        {500, "", kNone, 500, 500, false},       {kNone, "", 300, 300, 300, false},
        {900, "other", 400, 400, 400, true},     {900, "other", kNone, kNone, kNone, true},
        {kNone, "", kNone, kNone, kNone, false},
    };
    for (const auto& given : cases) {
        SCOPED_TRACE(&given - cases);
        // All cases share one fixture, so files and flag are reset by hand. The loop itself leaves
        // `allGameData` alone: the sixth case expects no profile after the fifth loaded 400, so
        // loading has to replace the old contents.
        SerializationManager::DeleteDataFolder();
        fs::remove(Snapshot());
        store.isAccountDifferent = false;
        if (given.localXp != kNone) {
            WriteLocal(StoreText(given.localXp, given.localAccount));
        }
        if (given.snapshotXp != kNone) {
            Files().Replace(Snapshot(), StoreText(given.snapshotXp, "me"));
        }
        Load();
        EXPECT_EQ(store.playerId, "me") << "signing in again must keep the account";
        EXPECT_EQ(XpOf(store.allGameData), given.liveXp);
        EXPECT_EQ(SnapshotXp(), given.snapshotXpAfter);
        EXPECT_EQ(store.isAccountDifferent, given.accountDiffers);
    }
}

TEST_F(SaveStore, ASnapshotThatCouldNotBeReadIsNotOverwrittenByLessProgress) {
    WriteLocal(StoreText(100, "me"));
    Files().Replace(Snapshot(), StoreText(900, "me"));
    conditions.failing = {ServiceCall::ReadSnapshot};
    Load();
    EXPECT_EQ(Save(), SaveOutcome::DeviceOnly);
    // The snapshot can be read again, but its 900 is still ahead of the live 100, so the save has
    // to leave it alone. Only the 950 below may replace it.
    conditions.failing = {};
    EXPECT_EQ(Save(), SaveOutcome::DeviceOnly);
    EXPECT_EQ(SnapshotXp(), 900);

    store.allGameData = AllGameData::Parse(StoreText(950, "me"));
    EXPECT_EQ(Save(), SaveOutcome::Saved);
    EXPECT_EQ(SnapshotXp(), 950);
}

TEST_F(SaveStore, ASaveTellsWhichCopiesWereWritten) {
    WriteLocal(StoreText(100, "me"));
    Load();
    // The hook stops the local file but not the snapshot, which is why this save still reaches the
    // account. Going offline then takes away the second copy as well.
    Services::Current().saveFiles.beforeChange = [] { throw std::runtime_error("the disk is full"); };
    EXPECT_EQ(Save(), SaveOutcome::AccountOnly);
    conditions.online = false;
    EXPECT_EQ(Save(), SaveOutcome::Failed);
    Services::Current().saveFiles.beforeChange = nullptr;
    EXPECT_EQ(Save(), SaveOutcome::DeviceOnly);
}

TEST_F(SaveStore, ADamagedFileIsSetAsideAndItsBackupLoaded) {
    const fs::path file = SerializationManager::GetFullPath("AllGameData");
    WriteLocal(StoreText(100, "me"));
    // Renamed and not copied, so the backup is the only good copy left and the 100 below can come
    // from nowhere else.
    fs::rename(file, WithSuffix(file, ".bak"));
    Files().Write(file, "rubbish");
    Load();
    EXPECT_EQ(XpOf(store.allGameData), 100);
    EXPECT_TRUE(player.Reads("its backup has been loaded"));
    EXPECT_EQ(Files().Read(SerializationManager::DamagedFolder() / file.filename()), "rubbish");
}

TEST_F(SaveStore, ADamagedFileThatCannotBeMovedIsNeverWrittenOver) {
    const fs::path file = SerializationManager::GetFullPath("AllGameData");
    Files().Replace(file, "rubbish");
    Services::Current().saveFiles.beforeChange = [] { throw std::runtime_error("read-only"); };
    Load();
    // The disk works again from here on, so the refusal below must come from what the load
    // remembered and not from a new write error.
    Services::Current().saveFiles.beforeChange = nullptr;
    EXPECT_FALSE(store.SaveLocalNow());
    EXPECT_EQ(Files().Read(file), "rubbish");
}

TEST_F(SaveStore, AnUnreadableRecordIsKeptAndCountsAsMissing) {
    // Valid JSON, but an array where a record is expected: the store accepts the text, and only
    // reading it as `GameData` fails.
    store.allGameData.Set("Desert", GameData::kRecordName, R"(["no", "record"])");
    EXPECT_FALSE(FetchRecord<GameData>(GameData::kRecordName, "Desert"));
    EXPECT_FALSE(fs::is_empty(SerializationManager::DamagedFolder()));
    EXPECT_TRUE(player.Frames().Reads("A part of your saved game"));
}

TEST_F(SaveStore, AFailingSavingActionLeavesItsEarlierRecords) {
    store.StoreAllOrNothing([&] { store.StoreText("A", "Desert", "1"); });
    // The exception does not leave `StoreAllOrNothing`; it is reported as a test failure, which
    // this macro expects and absorbs. The "2" stored before the throw must be undone, back to the
    // "1" of the earlier action.
    EXPECT_NONFATAL_FAILURE(store.StoreAllOrNothing([&] {
        store.StoreText("A", "Desert", "2");
        throw std::runtime_error("half way");
    }),
                            "half way");
    // Shows that a failed action does not block the ones after it.
    store.StoreAllOrNothing([&] { store.StoreText("B", "Desert", "3"); });
    EXPECT_EQ(*store.allGameData.Find("Desert", "A"), "1");
    EXPECT_EQ(*store.allGameData.Find("Desert", "B"), "3");
}
