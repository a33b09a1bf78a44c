// Starting the game, saving it, and finding it again.

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/math/random.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/play_services_manager.h"
#include "game/core/player_data_manager.h"
#include "game/core/serialization_manager.h"
#include "game/core/sound_controller.h"
#include "game/player/playervehiclemanager.h"
#include "game/staff/employee_manager.h"
#include "game/ui/main_menu.h"
#include "platform/services.h"
#include "support/old_files.h"
#include "support/player.h"
#include "support/story.h"

namespace fs = std::filesystem;

namespace {

// The path hangs off the player's own data folder, and the folder need not exist yet: on a first
// launch it is missing until the first save.
fs::path SaveFolder(const Player& player) {
    return fs::path(player.DataFolder()) / "Velloran";
}

// Call this once something has been saved, because directory_iterator throws when the folder is
// missing. The order of the names is unspecified, so comparing with a fixed list is sound for a
// single file, as in the first test.
std::vector<std::string> SaveFiles(const Player& player) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(SaveFolder(player))) {
        names.push_back(entry.path().filename());
    }
    return names;
}

// The numbers are chosen to stand apart from a new game, which starts at level 1 with 10000 cash:
// reading 4 or 4321 later shows that this save was loaded. Level and mapXP are set as a pair, and
// a test that changes one changes the other too.
PreparedSave AtLevelFour() {
    PreparedSave save = PreparedSave::Named("desert_after_tutorial");
    save.Set(GameData::kRecordName, "playerLevel", 4).Set(GameData::kRecordName, "mapXP", 1900);
    save.Set(GameData::kRecordName, "playerCash", 4321);
    return save;
}

/// Changes something that is saved: takes the reward TV's first prize.
void EarnCash(Player& player) {
    // The cash is noted before the buttons are pressed and captured by value, so the wait compares
    // against the old amount while the record changes. The prize is 300, which the test of signing
    // in counts on.
    const int before = Record().playerCash;
    player.Press("RewardTvButton").Press("Step1/Watch");
    player.WaitUntil(
        "the prize", [before] { return Record().playerCash > before; }, 10);
    player.Press("RewardTvPanel/Close");
}

void GoHome(Player& player) {
    player.Press("PauseButton").Press("PausePanel/Home");
    // The terms run from left to right, so the null test guards the read of the menu's flag. The
    // menu can exist while it is still being set up or while loading goes on, and a press that
    // early could miss its button.
    player.WaitUntil("the menu", [] {
        return MainMenu::instance && MainMenu::instance->isMenuInitialized && !GameManager::instance->IsLoadingActive();
    });
}

} // namespace

TEST(PlayBoot, AFirstLaunchReachesTheMotelAndSavesByItself) {
    // Without waitForMap = false the loading text could be gone before the test looks for it, so
    // the wait for the map comes by hand on the next line.
    Player player = Player::New({.waitForMap = false});
    player.WaitToRead("Loading Rooms Data").Picture("boot_loading").WaitForMap();
    EXPECT_EQ(Scene::CurrentName(), "Desert");
    EXPECT_TRUE(PlayServicesManager::instance->playerName.starts_with("Guest_"));
    EXPECT_EQ(Record().playerCash, 10000);
    EXPECT_EQ(Record().playerBlitz, 50);
    EXPECT_EQ(Record().playerLevel, 1);
    for (const char* panel : {"LoadingPanel", "UpdatePanel", "OfflineOverlay", "DamagedSave", "WelcomeBack"}) {
        EXPECT_FALSE(player.Sees(panel)) << panel;
    }

    // Together with the next two lines this brackets the first automatic save: no folder after
    // 175, the notice within 6 more. The folder's absence also proves that nothing was saved
    // quietly during the boot.
    player.Wait(175);
    EXPECT_FALSE(fs::exists(SaveFolder(player)));
    player.WaitToRead("Saving Progress!", 6).WaitToRead("Progress Saved!", 1);
    // The whole list is compared, so a leftover .tmp file or a .bak beside the first save would
    // fail here.
    EXPECT_EQ(SaveFiles(player), std::vector<std::string>{"AllGameData.meta"});
}

TEST(PlayBoot, TheMapBuiltForNothingInAWindowChangesNothingOfTheGame) {
    // With a window, the boot builds the map that it opens once while the league's start waits, and throws it away;
    // the game that follows is the one that starts without a window.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        // SDL's offscreen driver allows a window on a machine without a display. The final 0
        // leaves a driver that is already set in the environment as it is.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    }
    // The tuple is built before the player is destroyed, and the player is gone before the next
    // start, so the two games do not overlap. The count of components shows objects left behind by
    // the discarded map; the random fraction shows whether building it used up draws and shifted
    // the sequence for the game that follows.
    const auto start = [](bool window) {
        Player player = Player::FromSave(AtLevelFour(), {.window = window, .league = true});
        return std::tuple{Scene::Everything().GetAllInChildren<Component>(Search::All).size(), Random::Fraction()};
    };
    EXPECT_EQ(start(true), start(false));
}

TEST(PlayBoot, AChangeMadeDuringTheSavingNoticeSurvivesClosingTheWindow) {
    Player player = Player::FromSave(AtLevelFour());
    player.Press("PauseButton").Press("PausePanel/Save").WaitToRead("Progress Saved!", 1);
    player.Press("SettingsPanel/Music").Press("SettingsPanel/Language").PressText("Español");
    // This guards the premise of the test. If the saving had already ended, the two changes would
    // be ordinary ones and the checks after the restart would prove nothing about the notice.
    ASSERT_TRUE(GameController::instance->IsSavingInProgress());
    EXPECT_FALSE(SoundController::instance->isMusicOn);
    EXPECT_TRUE(player.Frames().Reads("Ajustes"));

    player.Restart();
    EXPECT_FALSE(SoundController::instance->isMusicOn);
    player.Press("SettingsButton").Wait(0.3f).Picture("boot_settings_spanish");
    EXPECT_TRUE(player.Reads("Ajustes"));
    player.Press("SettingsPanel/Language").PressText("العربية").Wait(0.3f).Picture("boot_settings_arabic");
    EXPECT_TRUE(player.Reads("الإعدادات"));
}

TEST(PlayBoot, TheGameRecoversFromItsBackupAndNeverWritesOverADamagedSave) {
    Player player = Player::FromSave(AtLevelFour());
    const fs::path file = SaveFolder(player) / "AllGameData.meta";
    player.Close();
    // With the main file renamed, the backup is the sole source left, so 4321 on the next launch
    // must have come from it.
    fs::rename(file, WithSuffix(file, ".bak"));
    player.Launch();
    EXPECT_EQ(Record().playerCash, 4321);

    // Every save keeps the one before it, so a damaged file costs only the minutes since.
    player.Close();
    // The cut damages the file as long as the save is longer than 500 bytes; a shorter one would
    // come back whole. The text is kept to compare it byte for byte with the copy set aside.
    const std::string half = Files().Read(file).substr(0, 500);
    Files().Write(file, half);
    player.Launch().Picture("boot_damaged");
    EXPECT_TRUE(player.Reads("its backup has been loaded"));
    player.Press("DamagedSave/Continue");
    EXPECT_EQ(Record().playerLevel, 4);
    // The damaged file is set aside under its own name, unchanged, while play goes on from the
    // backup at level 4.
    EXPECT_EQ(Files().Read(SerializationManager::DamagedFolder() / file.filename()), half);

    // With both damaged, play starts afresh and neither is lost.
    player.Close();
    Files().Write(file, half);
    Files().Write(WithSuffix(file, ".bak"), half);
    player.Launch().Press("DamagedSave/Continue").Tap(Key::Space);
    EXPECT_EQ(Record().playerLevel, 1);
    // The name AllGameData.meta was taken in the damaged folder by the first round, so this second
    // copy gets .2 and the earlier one is not overwritten. The backup is damaged here for the
    // first time and keeps its plain name.
    EXPECT_EQ(Files().Read(SerializationManager::DamagedFolder() / "AllGameData.meta.2"), half);
    EXPECT_EQ(Files().Read(SerializationManager::DamagedFolder() / "AllGameData.meta.bak"), half);
}

TEST(PlayBoot, AFullDiskIsNotCalledASaveAndLeavesTheOldOneStanding) {
    Player player = Player::FromSave(AtLevelFour());
    // The hook runs before a change to the save files and throws, so this save fails at its first
    // step, with nothing written.
    Services::Current().saveFiles.beforeChange = [] { throw std::runtime_error("the disk is full"); };
    player.Press("PauseButton").Press("PausePanel/Save").WaitToRead("Progress Could Not Be Saved!", 1).Wait(2.5f);
    // The hook has to be cleared before the next press. That save then shows that a failure does
    // not block later ones, and it leaves a good file with 4321 cash for the second half.
    Services::Current().saveFiles.beforeChange = nullptr;
    player.Press("PausePanel/Save").WaitToRead("Progress Saved!", 1).Wait(2.5f).Press("PausePanel/Resume");

    // Now the disk fills up in the middle of the file, and stays full until the window closes.
    EarnCash(player);
    // The first step passes because the temporary file is not there yet; once it exists, the next
    // change throws. The save thus breaks off between starting the .tmp file and putting it in
    // place of the real one.
    Services::Current().saveFiles.beforeChange = [file = SaveFolder(player) / "AllGameData.meta.tmp"] {
        if (fs::exists(file)) {
            throw std::runtime_error("the disk is full");
        }
    };
    player.Tap(Key::Space).WaitToRead("Progress Could Not Be Saved!", 1).Restart();
    // The 300 from the prize is lost, so the cash is 4321 and not 4621: the older save still
    // stands whole. The unfinished temporary file must not be taken for a damaged save either.
    EXPECT_EQ(Record().playerCash, 4321);
    EXPECT_FALSE(player.Sees("DamagedSave"));
}

TEST(PlayBoot, AfterSigningInProgressReturnsFromTheAccount) {
    Player player = Player::FromSave(AtLevelFour());
    GoHome(player);
    player.Press("AccountTab").Press("SignIn");
    // The game boots again after the sign-in, so the flag is read once that has ended.
    player.WaitUntil("the sign-in", [] { return !GameManager::instance->IsBooting(); });
    ASSERT_TRUE(PlayServicesManager::instance->isServicesAuthenticated);
    player.Press("MapsTab").Press("Play").WaitForMap();
    EarnCash(player);
    player.Press("PauseButton").Press("PausePanel/Save").WaitToRead("Progress Saved!", 1).Close();

    // The folder is removed after Close, so that a save on closing cannot put it back. What the
    // next launch finds can then come from the account alone.
    fs::remove_all(SaveFolder(player));
    player.Launch();
    // 4321 + 300 = 4621 includes the prize taken after signing in, so the account holds the later
    // save and not just the state at the moment of signing in.
    EXPECT_EQ(Record().playerCash, 4321 + 300);
    EXPECT_EQ(Record().playerLevel, 4);
}

TEST(PlayBoot, EachMapKeepsItsOwnRecordsAndThoseThatNobodySaved) {
    PreparedSave save = AtLevelFour();
    // This record is put in as raw JSON and the test does nothing in play that would save it, so
    // it survives only if records are carried along untouched.
    save.records["Desert"]["ExternalTheme"] = R"({"bought":true})";
    Player player = Player::FromSave(save);
    GoHome(player);
    player.Press("BeachCard").Restart();
    EXPECT_EQ(Scene::CurrentName(), "Beach");
    // 10000 is the cash of a new game, so the Beach did not inherit the Desert's 4321.
    EXPECT_EQ(Record().playerCash, 10000);

    // The second restart closes a game played on the Beach. The Desert's records are then read by
    // map name, without that map being loaded.
    player.Restart();
    EXPECT_EQ(FetchRecord<GameData>(GameData::kRecordName, "Desert")->playerCash, 4321);
    EXPECT_TRUE(PlayServicesManager::instance->allGameData.Find("Desert", "ExternalTheme"));
}

TEST(PlayBoot, AResetKeepsOnlyWhatIsOwnedForGood) {
    PreparedSave save = AtLevelFour();
    save.Set(GameData::kRecordName, "sellmachinePurchased", true);
    save.Edit<EmplayeesSaveData>("EmployeesData", [](EmplayeesSaveData& staff) {
        // The assignment replaces the whole list, so the staff is known exactly: one permanent
        // receptionist to keep and one cleaner with duty time left to lose.
        staff.savedEmployees = {
            {.employeeType = EmployeeType::Receptionist, .remDutyTime = -1, .departmentID = 1, .isPermanent = true},
            {.employeeType = EmployeeType::Cleaner, .remDutyTime = 900, .departmentID = 2}};
    });
    // The Beach is not being played, so its two records show that the reset reaches other maps as
    // well: the vehicle stays, and the game data with level 9 goes.
    save.records["Beach"]["VehiclesData"] = ToJson(VehiclesSaveableData{{{.vehicleType = VehicleType::HoverBoard}}});
    save.records["Beach"][GameData::kRecordName] = ToJson(GameData{.playerLevel = 9});
    Player player = Player::FromSave(save);

    player.Press("PauseButton").Wait(0.3f).Picture("boot_settings");
    player.Press("SettingsPanel/Reset").Wait(0.3f).Picture("boot_reset").Press("ResetPanel/Yes").Tap(Key::Space);
    // The restart makes the checks below read what the reset stored, not what was still in memory.
    player.WaitUntil("the menu", [] { return bool(MainMenu::instance); }).WaitForMap().Restart();
    EXPECT_EQ(Record().playerLevel, 1);
    EXPECT_EQ(Record().playerCash, 10000);
    // The purchase lives in the same record as level and cash, so the reset has to pick out single
    // fields: those two go back to 1 and 10000 while this one stays true.
    EXPECT_TRUE(Record().sellmachinePurchased);
    EXPECT_TRUE(EmployeeManager::Instance->isPermanentEmployexist(EmployeeType::Receptionist));
    EXPECT_EQ(EmployeeManager::Instance->GetHiredEmployeeCount(EmployeeType::Cleaner), 0);
    EXPECT_TRUE(FetchRecord<VehiclesSaveableData>("VehiclesData", "Beach"));
    EXPECT_FALSE(FetchRecord<GameData>(GameData::kRecordName, "Beach"));
}

TEST(PlayBoot, EachTeaserShowsFromItsLevel) {
    PreparedSave save = AtLevelFour();
    save.Set(GameData::kRecordName, "playerLevel", 5).Set(GameData::kRecordName, "mapXP", 2900);
    Player player = Player::FromSave(save);
    const Object& banner = player.Find("CinemaTeaserPromo/Sign");
    // The viewpoint is given in the sign's own space and turned into world space, so the picture
    // still faces the sign if it is moved on the map.
    player.PictureFrom("boot_teaser", banner.ToWorld({3, 0, 10}), banner.Position());
    EXPECT_FALSE(player.Sees("MallTeaserPromo"));
}

TEST(PlayBoot, TheFilesOfAnOldVersionAreTakenOverWithARefund) {
    const auto writeOldFiles = [] {
        SerializationManager::Save("Player", OldStream::OfNumbers("PlayerData", {{"playerCash", 2000}}));
        SerializationManager::Save("_gameData", OldStream::OfNumbers("GameData", {{"motelCustomerServed", 3}}));
        SerializationManager::Save("_GasData", OldStream::OfNumbers("GasStationData", {{"reserveGas", 70}}));
        // A room with the first bed, and one paint on three floor panels.
        OldStream room;
        room.Byte(2).Int(1).Text("RoomSaveable").Int(2).Text("placedItemsIds").Text("floorTextureIds");
        room.Byte(15).Int(3).Int(2).Byte(8).Int(0).Int(-1);
        room.Byte(15).Int(4).Int(3).Byte(8).Int(1).Int(1).Int(1);
        SerializationManager::Save("_RoomData_0", room.End());
        // Each list ends in something that the game no longer has.
        const OldStream::Numbers bananas = {{"catId", 3}, {"subCatId", 0}, {"itemId", 2}};
        const OldStream::Numbers sofa = {{"mainCatId", 0}, {"subCatId", 5}, {"itemId", 0}};
        const OldStream::Numbers receptionist = {{"employeeType", 1}, {"departmentID", 1}, {"employeeId", 0}};
        SerializationManager::Save("_SuperSoreData", OldStream::OfRows("SuperStoreSavableData", "placedItems",
                                                                       {bananas, bananas, {{"catId", 77}}}));
        SerializationManager::Save("PurchasedItems", OldStream::OfRows("PurchasedItemsData", "savedItems",
                                                                       {sofa, sofa, sofa, {{"itemId", 999}}}));
        SerializationManager::Save(
            "EmployeesData",
            OldStream::OfRows("EmplayeesSaveData", "savedEmployees",
                              {receptionist, {{"employeeId", 99}}, {{"employeeType", 99}, {"departmentID", 99}}}));
        Preferences::Current().SetInt("RemoveAds", 1);
    };
    Player player = Player::New({.onLaunch = writeOldFiles});
    const PlayerData& profile = PlayerDataManager::instance->playerData;
    // One bed and one paint: the three floor panels share a paint, which counts once. Prices come
    // from the game's own catalogue, so the test holds when they change.
    const int furnishing = GameManager::instance->GetItem(CategoryName::Furniture, 1, 0)->itemPrice +
                           GameManager::instance->GetItem(CategoryName::Paint, 1, 1)->itemPrice;
    // The unit price is cut to a whole number before it is doubled: at 1.5 each, two would count
    // as 2, not 3.
    const int stock = 2 * int(GameManager::instance->GetItem(CategoryName::Products, 0, 2)->unitItemPurPrice);
    const int sofas = 3 * GameManager::instance->GetItem(CategoryName::Furniture, 5, 0)->itemPrice;
    const HiringCost wage =
        EmployeeManager::Instance->Department(EmployeeType::Receptionist).avlEmployees[0].hiringCosts[0];
    // With worthless stock or a wage not paid in cash, the sum below would no longer test those
    // parts of the refund.
    ASSERT_TRUE(stock > 0 && wage.type == CostType::Cash);
    // Old cash and gas reserve count in full, as do stock and wage, while furnishing and sofas
    // count half. The halves are rounded down separately and must not be merged: 5 / 2 + 3 / 2 is
    // 3, but 8 / 2 is 4.
    EXPECT_EQ(profile.playerCash, 2000 + 70 + furnishing / 2 + stock + sofas / 2 + int(wage.price));
    EXPECT_EQ(profile.playerRewardGivenState, 1);
    EXPECT_TRUE(profile.isRemoveAdPurchase);
    EXPECT_EQ(Record().motelCustomerServed, 3);
    EXPECT_EQ(Record().playerLevel, 1);
}
