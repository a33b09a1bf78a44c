// Workers hired, frozen, renewed and let go; thieves, rats and cameras.

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <span>

#include "content/kit/plots.h"
#include "engine/data/format.h"
#include "engine/engine.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "game/business/business.h"
#include "game/business/business_table.h"
#include "game/cafe/burger_machine.h"
#include "game/core/game_controller.h"
#include "game/core/localization_manager.h"
#include "game/core/notices.h"
#include "game/goods/hands.h"
#include "game/leagues/league_ui_manager.h"
#include "game/leisure/dirty_cloth_counter.h"
#include "game/leisure/gym_reception.h"
#include "game/leisure/laundary_bucket.h"
#include "game/leisure/laundary_machines.h"
#include "game/leisure/laundary_manager.h"
#include "game/motel/room.h"
#include "game/motel/room_manager.h"
#include "game/retail/checkout_counter.h"
#include "game/retail/cloth_store_manager.h"
#include "game/retail/counter_panel.h"
#include "game/retail/store_records.h"
#include "game/retail/super_store_manager.h"
#include "game/staff/employee.h"
#include "game/staff/employee_manager.h"
#include "game/staff/rats.h"
#include "game/staff/theif_manager.h"
#include "game/staff/theifcontroller.h"
#include "game/ui/hud_messages.h"
#include "game/ui/status_bar.h"
#include "game/ui/toast_placement.h"
#include "game/ui/ui_controller.h"
#include "platform/files.h"
#include "support/belongings.h"
#include "support/errands.h"
#include "support/grown_game.h"
#include "support/novice.h"
#include "support/player.h"
#include "support/screen_watch.h"
#include "support/story.h"

namespace fs = std::filesystem;

namespace {

constexpr float kDay = 24 * 60;
constexpr float kLongestWaitForThieves = 920;

Ref<Employee> Worker(EmployeeType kind) {
    return EmployeeManager::Instance->GetEmployeeByDeptIdAndWorkPlace(kind, 0);
}

PreparedSave SaveWith(int cash, std::string_view name = "desert_after_tutorial") {
    return PreparedSave::Named(name).Set("_gameData", "playerCash", cash).Set("_gameData", "playerLevel", 3);
}

Player& OpenManagement(Player& player, const std::string& tab, EmployeeType kind) {
    return player.Press("ComputerButton")
        .Press("Computer/TabManagement")
        .Press(tab)
        .Press(fmt::format("{}Dept", ToString(kind)));
}

TEST(PlayStaff, AReceptionistChecksGuestsInKeepsItsTimeWhileFrozenAndLeavesAtZero) {
    PreparedSave save = SaveWith(1000).Set("_gameData", "motelOpenStatus", true);
    PrepareRoom(save, 0);
    Player player = Begin(save);
    ASSERT_TRUE(player.Sees("HireReceptionist"));

    OpenManagement(player, "HiringTab", EmployeeType::Receptionist).Wait(0.5f).Picture("staff_hiring");
    player.Press("Candidate0/Hire").Press("Fewer").Press("More").Press("More").Picture("staff_hiring_confirm");
    EXPECT_EQ(player.TextOf("HiringConfirm/Price"), "450");
    player.Press("Fewer").Press("Fewer").Press("HiringConfirm/Confirm").WaitToRead("Employee Hired Successfully!", 1);
    player.Press("HiringResponse/Close").Press("Candidate0/Hire").Press("HiringConfirm/Confirm");
    player.WaitToRead("You do not have any counter", 1).Press("HiringResponse/Close").Press("CloseComputer");
    EXPECT_EQ(Record().playerCash, 850);
    EXPECT_FALSE(player.Sees("HireReceptionist"));

    const int xp = Record().mapXP;
    player
        .WaitUntil(
            "a guest has paid", [] { return Record().playerCash > 850; }, 180)
        .Wait(5);
    EXPECT_EQ(Record().mapXP, xp);
    player.WalkTo("Lobby/ReceptionDesk", 3).AimAt(Worker(EmployeeType::Receptionist)).Picture("staff_receptionist");

    OpenManagement(player, "StaffTab", EmployeeType::Receptionist).Press("Freeze").Wait(2).Picture("staff_frozen");
    const float left = Worker(EmployeeType::Receptionist)->savableData.remDutyTime;
    EXPECT_LT(left, kDay);
    player.Wait(10).Restart().Wait(10);
    EXPECT_EQ(Worker(EmployeeType::Receptionist)->employeestate, Employeestate::Suspend);
    EXPECT_FLOAT_EQ(Worker(EmployeeType::Receptionist)->savableData.remDutyTime, left);

    OpenManagement(player, "StaffTab", EmployeeType::Receptionist).PressText("UNFREEZE");
    const Ref<Employee> receptionist = Worker(EmployeeType::Receptionist);
    player.Press("CloseComputer").Wait(left - 10);
    EXPECT_TRUE(Worker(EmployeeType::Receptionist));
    player.WaitUntil(
        "the receptionist has walked out", [&] { return !receptionist; }, 30);
    EXPECT_TRUE(player.Sees("HireReceptionist"));
}

TEST(PlayStaff, ACleanerIsRenewedOnlyWhileCashAndBlitzLast) {
    PreparedSave save = SaveWith(130).Set("_gameData", "playerBlitz", 9);
    const EmployeeSavableData cleaner{.employeeType = EmployeeType::Cleaner, .remDutyTime = 10, .canAutoHire = true};
    EmployeeSavableData second = cleaner;
    second.workPointIndex = 1;
    second.remDutyTime = 20;
    Employ(save, cleaner);
    Employ(save, second);
    // The cinema is the ship's alone, so the desert has no place for its projectionist.
    Employ(save, {.employeeType = EmployeeType::Projectionist, .remDutyTime = 60});
    Player player = Begin(save);

    // The player is told what the renewal took, under whatever else the HUD says.
    player.WaitToRead("Rosa stays a day: $120 and 4 Blitz", 12).Picture("staff_wages").Wait(13);
    EXPECT_EQ(Record().playerCash, 10);
    EXPECT_EQ(Record().playerBlitz, 5);
    EXPECT_GT(Worker(EmployeeType::Cleaner)->savableData.remDutyTime, kDay - 30);
    EXPECT_EQ(EmployeeManager::Instance->GetDeptEmployeesCount(EmployeeType::Cleaner), 1);

    OpenManagement(player, "StaffTab", EmployeeType::Cleaner)
        .Press("WorkerCard/Fire")
        .Picture("staff_fire")
        .Press("FireConfirm/Confirm");
    EXPECT_TRUE(player.Sees("Cleaner_Panel/Empty"));
    player.Restart();
    EXPECT_EQ(EmployeeManager::Instance->spawnedEmployees.size(), 0u);
    // A worker for whom this map has no place stays in the save.
    EXPECT_EQ(EmployeeManager::Instance->GetHiredEmployeeCount(EmployeeType::Projectionist), 1);
}

TEST(PlayStaff, AFrozenCleanerGivesUpItsRoomAndLooksForWorkAfresh) {
    PreparedSave save = SaveWith(0);
    for (const int room : {0, 1}) {
        PrepareRoom(save, room);
        save.Edit<RoomSaveable>(RoomSaveable::FileName(room),
                                [](RoomSaveable& record) { record.roomStatus = RoomStatus::Dirty; });
    }
    Employ(save, {.employeeType = EmployeeType::Cleaner, .remDutyTime = kDay});
    Player player = Begin(save);
    const RoomManager& rooms = *RoomManager::instance;
    OpenManagement(player, "StaffTab", EmployeeType::Cleaner).WaitToSee("Room101/CleaningTag").Press("Freeze");
    player.Press("CloseComputer").Wait(20);
    EXPECT_FALSE(rooms.IsRoomBeingCleaned(0));
    EXPECT_TRUE(player.Sees("Room101/DirtyTag"));

    // With the player in the room that it had, it takes the other.
    player.WalkTo("Room101/Middle");
    OpenManagement(player, "StaffTab", EmployeeType::Cleaner).PressText("UNFREEZE").Press("CloseComputer");
    player.WaitUntil("room 102 is clean", [&] { return rooms.GetRoom(1)->GetRoomStatus() == RoomStatus::Ready; });
    EXPECT_EQ(rooms.GetRoom(0)->GetRoomStatus(), RoomStatus::Dirty);
}

TEST(PlayStaff, AVideoWhoseWorkplaceWasTakenMeanwhileIsNotAnnouncedAsAHire) {
    Player player = Begin(SaveWith(0).Set("_gameData", "motelOpenStatus", true));
    OpenManagement(player, "HiringTab", EmployeeType::Receptionist).Press("Candidate1/Hire").Wait(1);
    EmployeeManager::Instance->SpawnPermanentEmployee(EmployeeType::Receptionist);
    player.WaitToRead("Hiring Failed!", 10);
    EXPECT_EQ(EmployeeManager::Instance->GetDeptEmployeesCount(EmployeeType::Receptionist), 1);
}

TEST(PlayStaff, TheHiringTabOffersNoWorkerWhoIsHiredForGood) {
    Player player = Begin(SaveWith(0).Set("_gameData", "motelOpenStatus", true));
    EmployeeManager::Instance->SpawnPermanentEmployee(EmployeeType::Receptionist);
    const int forGood =
        EmployeeManager::Instance->GetPermanentHiringEmployeeData(EmployeeType::Receptionist)->employeeId;
    OpenManagement(player, "HiringTab", EmployeeType::Receptionist).Wait(0.5f).Picture("staff_hired_for_good");
    const std::string card = fmt::format("Candidate{}/Hire", forGood);
    EXPECT_EQ(player.TextOf(card + "/Label"), "Hired for good");
    EXPECT_FALSE(player.CanPress(card));
    EXPECT_TRUE(player.CanPress("Candidate0/Hire")) << "the others are still for hire";
}

TEST(PlayStaff, ARestockerWhoLeftIsHiredAgainAndOneIsKeptForTheSession) {
    PreparedSave save = SaveWith(0).Set("_gameData", "superStoreOpenStatus", true);
    Employ(save, {.employeeType = EmployeeType::StoreRestocker, .remDutyTime = 8});
    Player player = Begin(save);
    player.WaitToSee("StoreRestockerExpired", 15).Wait(0.5f).Picture("staff_restocker");
    player.Press("StoreRestockerExpired/Watch").WaitToRead("Store Restocker Hired!", 10);

    // The second leave brings no offer.
    OpenManagement(player, "StaffTab", EmployeeType::StoreRestocker)
        .Press("WorkerCard/Fire")
        .Press("FireConfirm/Confirm");
    EXPECT_FALSE(player.Wait(3).Sees("StoreRestockerExpired"));
    EXPECT_TRUE(player.Sees("HireStoreRestocker"));

    player.Press("HiringTab")
        .Press("StoreRestockerDept")
        .Press("Candidate1/Hire")
        .WaitToSee("StoreRestockerSession", 10);
    player.Press("StoreRestockerSession/Watch").Wait(7).Press("HiringResponse/Close");
    player.Press("StaffTab").Press("StoreRestockerDept").Press("WorkerCard/Fire").Press("FireConfirm/Confirm");
    EXPECT_EQ(player.Toast(), "Cannot fire this employee!");
}

// Each kind of restocker has its own hire panel; every other kind has the shared one, with its time on duty.
TEST(PlayStaff, EachRestockerIsOfferedOnItsOwnPanelAndAVideoHiresIt) {
    PreparedSave save = SaveWith(0).Set("_gameData", "superStoreOpenStatus", true).Set("_gameData", "playerLevel", 8);
    save.Edit<SuperStoreSavableData>(SuperStoreSavableData::kFileName,
                                     [](SuperStoreSavableData& store) { store.isStorePurchased = true; });
    Player player = Begin(save);
    UIController& hud = *UIController::instance;
    const struct {
        EmployeeType kind;
        const char *panel, *heading;
    } cases[] = {{EmployeeType::StoreRestocker, "StoreRestockerOffer", "Store Restocker"},
                 {EmployeeType::ClothingRestocker, "ClothingRestockerOffer", "Clothing Restocker"},
                 {EmployeeType::CafeRestocker, "CafeRestockerOffer", "Cafe Restocker"}};
    for (const auto& [kind, panel, heading] : cases) {
        hud.EnableHiringPanel(kind, "Restocker", 1, 2, {}, {});
        player.Wait(0.4f);
        EXPECT_TRUE(player.Sees(panel)) << heading;
        EXPECT_EQ(player.TextOf(fmt::format("{}/Heading", panel)), heading);
        EXPECT_FALSE(player.Sees("HireOffer")) << heading;
        hud.OnCloseHiringRV();
    }
    hud.EnableHiringPanel(EmployeeType::Receptionist, "", 0.25f, 2, {}, {});
    EXPECT_EQ(player.Wait(0.4f).TextOf("HireOffer/Heading"), "Hire A Receptionist");
    EXPECT_EQ(player.TextOf("HireOffer/Benefit"), "06:00h");
    hud.OnCloseHiringRV();

    // At the supermarket's station, the panel's video hires the restocker and every hire panel goes.
    player.WalkTo("HireStoreRestocker").Wait(0.5f).Picture("staff_restocker_offer");
    ASSERT_TRUE(player.Sees("StoreRestockerOffer"));
    player.Press("StoreRestockerOffer/Watch").WaitToRead("Restocker hired", 10);
    EXPECT_TRUE(Worker(EmployeeType::StoreRestocker));
    EXPECT_FALSE(player.Sees("StoreRestockerOffer"));
    EXPECT_FALSE(player.Sees("HireOffer"));
}

// A cleaner is refused, as every kind is, with the words that the hiring tab has for a full department.
TEST(PlayStaff, ACleanerWithEveryPostTakenIsRefusedAsAnyWorkerIs) {
    Player player = Begin(SaveWith(5000));
    EmployeeManager& staff = *EmployeeManager::Instance;
    for (int post; (post = staff.GetAnyWorkplaceIndex(EmployeeType::Cleaner)) >= 0;) {
        ASSERT_TRUE(staff.SpawnNewEmployee(EmployeeType::Cleaner, 0, post, 1, false));
    }
    OpenManagement(player, "HiringTab", EmployeeType::Cleaner).Press("Candidate0/Hire").Press("HiringConfirm/Confirm");
    player.WaitToRead("You do not have any counter for additional Employees!", 1);
    EXPECT_TRUE(player.Reads("Every cleaner's post is taken!"));
    EXPECT_EQ(Cash(), 5000);
}

TEST(PlayStaff, AThiefDropsExactlyWhatItTook) {
    Player player = Begin(SaveWith(160));
    TheifManager& thieves = *TheifManager::instance;
    player.WaitUntil(
        "a thief comes", [&] { return thieves.startRobberyTimer; }, kLongestWaitForThieves);
    player.WaitToSee("ThiefIntro", 5).Wait(1).Picture("staff_thief_intro").Press("ThiefIntro/Close");
    const Ref<Theifcontroller> thief = thieves.totalThiefsSpawned.at(0);

    // Paying a cleaner leaves less than the least that a thief takes.
    OpenManagement(player, "HiringTab", EmployeeType::Cleaner).Press("Candidate0/Hire").Press("HiringConfirm/Confirm");
    player.Press("HiringResponse/Close")
        .Press("CloseComputer")
        .WalkTo(DesertPlots().Get(PlotId::Lobby).At(Vec3{1, 0, 4}));
    player.WaitUntil("the thief steals", [&] { return thief->AmountStolen() > 0; });
    EXPECT_EQ(Record().playerCash, 0);
    player.AimAt(thief).Picture("staff_thief");

    Hunt(player, thief->GetObject(), 1.2f, [&] { return thief->IsGone(); });
    // The money waits through a restart, even one that comes before the thief has let go of it.
    player.Restart().WaitToSee("StolenMoney", 3);
    EXPECT_EQ(Record().playerCash, 0);
    const Vec3 sack = player.Find("StolenMoney").Position();
    player.AimAt(sack).Picture("staff_loot").WalkTo(Flat(sack));
    EXPECT_EQ(Record().playerCash, 40);
    EXPECT_FALSE(player.Restart().Wait(3).Sees("StolenMoney"));
    EXPECT_EQ(Record().playerCash, 40);
}

// A robbery is not resumed after a restart, so the cash that a thief still carries comes back with the next start: a
// save made while he runs, whether the game then quits or is killed, holds it as the player's.
TEST(PlayStaff, ARobberyBrokenOffByARestartOrAKillLosesNoCash) {
    for (const char* save : {"desert_after_tutorial", "beach_after_tutorial"}) {
        SCOPED_TRACE(save);
        Player player = Begin(SaveWith(2000, save));
        const auto thieves = [] { return TheifManager::instance; };
        player.WaitToSee("ThiefIntro", kLongestWaitForThieves).Press("ThiefIntro/Close");
        const Ref<Theifcontroller> thief = thieves()->totalThiefsSpawned.at(0);
        player.WaitUntil(
            "the thief steals", [&] { return thief->AmountStolen() > 0; }, 120);
        ASSERT_EQ(Record().playerCash, 2000 - thief->AmountStolen());

        // Saved from the pause panel while he runs off with it; that file is all that a kill would leave.
        player.Press("PauseButton").Press("PausePanel/Save").WaitToRead("Progress Saved!", 2).Wait(2.5f);
        player.Press("PausePanel/Resume");
        ASSERT_FALSE(thief->IsGone());
        const fs::path file = fs::path(player.DataFolder()) / "Velloran" / "AllGameData.meta";
        const std::string savedWhileRobbed = Files().Read(file);

        player.Restart();
        EXPECT_EQ(Record().playerCash, 2000) << "after quitting";
        EXPECT_TRUE(thieves()->totalThiefsSpawned.empty());
        EXPECT_FALSE(thieves()->startRobberyTimer);
        EXPECT_FALSE(player.Sees(UIController::instance->theifTimeContainer));

        player.Close();
        Files().Write(file, savedWhileRobbed);
        player.Launch();
        EXPECT_EQ(Record().playerCash, 2000) << "after a kill";
        // Once back, it is the player's own cash, and the next save keeps it.
        player.Restart();
        EXPECT_EQ(Record().playerCash, 2000) << "after saving it again";
    }
}

TEST(PlayStaff, ThievesComeToTheDoorOfEveryOpenBusiness) {
    for (const char* map : {"Desert", "Beach"}) {
        Player player = GrownGame(map, WithoutInterstitials(), true);
        const TheifManager& thieves = *TheifManager::instance;
        std::set<std::string_view> first;
        std::set<std::string_view> rounds;
        for (int draw = 0; draw < 300; ++draw) {
            for (const bool roaming : {false, true}) {
                const Object& chosen = thieves.GetRandomRobPoint(roaming);
                for (const RobPoint& spot : thieves.RobPoints) {
                    if (spot.point.Get() == &chosen) {
                        (roaming ? rounds : first).insert(RowOf(spot.business).key);
                    }
                }
            }
        }
        std::set<std::string_view> expected{"Motel", "SuperStore", "Pool", "Laundry", "Gym"};
        if (std::string_view(map) == "Desert") {
            expected.insert("GasStation");
        }
        EXPECT_EQ(first, expected) << map;
        expected.erase("Laundry");
        expected.erase("Gym");
        EXPECT_EQ(rounds, expected) << map << ": the laundry and the gym are only ever robbed first";
        // A thief can get there from where he comes in, and so can the player who chases him.
        for (const RobPoint& spot : thieves.RobPoints) {
            const Vec3 door = spot.point->Position();
            EXPECT_TRUE(Navigation::FindPath(thieves.ThiefSpawnPoints.at(0)->Position(), door).complete)
                << map << ", " << RowOf(spot.business).key;
            EXPECT_TRUE(player.TryWalkTo(door, 1)) << map << ", " << RowOf(spot.business).key;
        }
    }
}

TEST(PlayStaff, ThievesComeToABoughtGasStationThatIsClosed) {
    Player player = GrownGame("Desert", WithoutInterstitials(), true);
    player.Tap(Key::Tab).Press("Computer/TabFuel").Press("GasStationSwitch").Press("Computer/CloseComputer");
    ASSERT_FALSE(Businesses::IsOpen(BusinessKind::GasStation));
    const TheifManager& thieves = *TheifManager::instance;
    bool toTheStation = false;
    for (int draw = 0; draw < 300 && !toTheStation; ++draw) {
        const Object& chosen = thieves.GetRandomRobPoint(false);
        toTheStation = std::ranges::any_of(thieves.RobPoints, [&](const RobPoint& spot) {
            return spot.point.Get() == &chosen && spot.business == BusinessKind::GasStation;
        });
    }
    EXPECT_TRUE(toTheStation) << "its till holds the day's takings, open or not";
}

TEST(PlayStaff, AGuardHiredForVideosStopsAThiefOnEitherMap) {
    for (const char* save : {"desert_after_tutorial", "beach_after_tutorial"}) {
        Player player = Begin(SaveWith(2000, save));
        player.WalkTo("HireSecurityGuard").Wait(0.5f).Picture(fmt::format("staff_station_{}", save));
        for (int video = 0; video < 2; ++video) {
            ASSERT_FALSE(EmployeeManager::Instance->IsAnyEmployeeExist(EmployeeType::SecurityGuard));
            player.AimAt("HireSecurityGuard").Press("HireOffer/Watch").Wait(7);
        }
        ASSERT_TRUE(EmployeeManager::Instance->IsAnyEmployeeExist(EmployeeType::SecurityGuard));

        TheifManager& thieves = *TheifManager::instance;
        player.WaitToSee("ThiefIntro", kLongestWaitForThieves).Press("ThiefIntro/Close");
        player.WaitUntil(
            "the robbery is over", [&] { return !thieves.startRobberyTimer; }, 100);
        EXPECT_EQ(Record().playerCash, 2000) << save;
        EXPECT_FALSE(player.Sees("StolenMoney"));
    }
}

TEST(PlayStaff, OneRatIsKilledAndAnotherCaught) {
    Player player = Begin(SaveWith(0));
    const int xp = Record().mapXP;
    const Ref<Object> grey = player.Find("KillableRat");
    const Ref<Object> white = player.Find("Rats/Rat");
    player.TryWalkTo(grey->Position(), 2);
    player.AimAt(grey->Position()).Picture("staff_rat");

    const auto hasBeenDealtWith = [&](const Ref<Object>& rat) { return !rat || !rat->Get<Collider>()->IsEnabled(); };
    for (const Ref<Object>& rat : {grey, white}) {
        Hunt(player, rat, 0.2f, [&] { return hasBeenDealtWith(rat); });
        player
            .WaitUntil(
                "the rat is gone", [&] { return !rat; }, 6)
            .Wait(2);
    }
    EXPECT_EQ(Record().mapXP, xp + 20);
}

TEST(PlayStaff, AGangGetsAwayAndAVideoBringsTheCashBack) {
    Player player = Begin(SaveWith(20000));
    player.WaitToRead("Thieves Gang Alert!", kLongestWaitForThieves);
    EXPECT_GE(TheifManager::instance->totalThiefsSpawned.size(), 3u);
    const Ref<Object> offer = UIController::instance->recoverTheftMoneyBtn;
    player.WaitUntil(
        "the gang is gone", [&] { return offer->IsActive(); }, 240);
    EXPECT_NEAR(Record().playerCash, 17100, 200);
    player.Press(offer).Wait(7);
    EXPECT_EQ(Record().playerCash, 20000);
}

/// The amounts of money that the HUD's lines of money news tell of, each once as it comes up: what thieves took and
/// what came back.
class CashTally {
public:
    int lost = 0;
    int recovered = 0;

    void Look() {
        for (size_t way = 0; way < last.size(); ++way) {
            Look(UIController::instance->messages->moneyNewsTexts.at(way)->text, last.at(way));
        }
    }

private:
    void Look(const std::string& shown, std::string& last) {
        if (shown == last) {
            return;
        }
        // Each piece of news comes under those before it, which go in the order they came: what is new is what follows
        // the longest run of the lines shown before that this one begins with.
        static const std::regex kLost(R"(^\$(\d+) is Stolen! You have lost money to the thief\.$)");
        static const std::regex kBack(
            R"(^(?:Stolen Money \$(\d+) Recovered! Your guard stopped the thief who took it\.|Successfully recovered your stolen money of \$(\d+)|\$(\d+) is Added! You picked up the thief's money\.)$)");
        // Only the news of a theft or a recovery comes and goes; what the thieves carry stands above it, and changes.
        const auto pieces = [](const std::string& text) {
            std::vector<std::string> kept = text.empty() ? std::vector<std::string>{} : Split(text, '\n');
            std::erase_if(kept, [](const std::string& news) {
                return !std::regex_match(news, kLost) && !std::regex_match(news, kBack);
            });
            return kept;
        };
        std::vector<std::string> lines = pieces(shown);
        const std::vector<std::string> before = pieces(last);
        last = shown;
        size_t kept = std::min(before.size(), lines.size());
        while (kept > 0 && !std::equal(before.end() - long(kept), before.end(), lines.begin())) {
            --kept;
        }
        for (const std::string& news : std::span(lines).subspan(kept)) {
            std::smatch match;
            if (std::regex_match(news, match, kLost)) {
                lost += std::stoi(match[1].str());
            } else if (std::regex_match(news, match, kBack)) {
                for (size_t group = 1; group < match.size(); ++group) {
                    recovered += match[group].matched ? std::stoi(match[group].str()) : 0;
                }
            }
        }
    }

    /// By the way the money went: in, out.
    std::array<std::string, 2> last;
};

// A gang robs. With a guard on duty, what he stops comes back at once; without one, the thief that the player fells
// drops a sack and what gets away comes back with a video. Each amount that a toast tells of reaches the cash, and
// once; and what the toasts tell as taken and given back adds up to what the cash did over the robbery.
TEST(PlayStaff, EveryAmountToldAsRecoveredReachesTheCashOnce) {
    for (const bool guarded : {true, false}) {
        SCOPED_TRACE(guarded ? "with a guard" : "without a guard");
        CashTally tally;
        std::map<const Theifcontroller*, int> stolen;
        Player::Options options = WithoutInterstitials();
        options.afterFrame = [&] {
            if (UIController::instance && TheifManager::instance) {
                tally.Look();
                for (const Ref<Theifcontroller>& thief : TheifManager::instance->totalThiefsSpawned) {
                    stolen[thief.Get()] = thief->AmountStolen();
                }
            }
        };
        Player player = Player::FromSave(SaveWith(20000), options);
        if (guarded) {
            player.WalkTo("HireSecurityGuard");
            for (int video = 0; video < 2; ++video) {
                player.AimAt("HireSecurityGuard").Press("HireOffer/Watch").Wait(7);
            }
            ASSERT_TRUE(EmployeeManager::Instance->IsAnyEmployeeExist(EmployeeType::SecurityGuard));
        }
        TheifManager& thieves = *TheifManager::instance;
        const int cashBefore = Record().playerCash;
        player.WaitToRead("Thieves Gang Alert!", kLongestWaitForThieves);

        Ref<Theifcontroller> prey;
        player.WaitUntil(
            "a thief steals",
            [&] {
                for (const Ref<Theifcontroller>& thief : thieves.totalThiefsSpawned) {
                    if (thief->AmountStolen() > 0 && !thief->IsGone()) {
                        prey = thief;
                    }
                }
                return bool(prey);
            },
            240);
        Hunt(player, prey->GetObject(), 1.2f, [&] { return prey->IsGone(); });
        // Unless a guard struck him too, in which case his loot comes straight back.
        int sack = 0;
        if (player.Eventually([&] { return player.Sees("StolenMoney"); }, 4)) {
            sack = player.Find("StolenMoney").Get<StolenMoney>()->moneytoAddBack;
            player.WalkTo(Flat(player.Find("StolenMoney").Position()));
        }
        EXPECT_EQ(sack > 0, !guarded);

        player.WaitUntil(
            "the robbery is over", [&] { return !thieves.startRobberyTimer; }, 240);
        const Ref<Object> offer = UIController::instance->recoverTheftMoneyBtn;
        EXPECT_EQ(offer->IsActive(), !guarded);
        if (offer->IsActive()) {
            player.Press(offer).Wait(7);
        }
        int taken = 0;
        for (const auto& [thief, amount] : stolen) {
            taken += amount;
        }
        EXPECT_EQ(tally.lost, taken);
        EXPECT_EQ(tally.recovered, taken);
        EXPECT_EQ(tally.recovered - tally.lost, Record().playerCash - cashBefore);
        EXPECT_EQ(Record().playerCash, 20000);
    }
}

// On the grown ship a gang robs, and the player hires a guard with the alert's button. The alert says what its timer
// counts; each theft and each recovery is told once, as the cash changes by it, and what comes back is read as long as
// what went.
TEST(PlayStaff, OnTheGrownShipEachTheftAndRecoveryIsToldOnceAsTheCashChanges) {
    constexpr int kFewSales = 300;
    CashTally tally;
    int cashBefore = 0;
    /// The cash's changes by more than a few sales, and whether news told of each.
    struct Move {
        float at;
        int amount;
        bool isTold = false;
    };
    std::vector<Move> moves;
    std::vector<std::string> untrue;
    /// Each piece of news of money that came back, from when it showed to when it went.
    std::map<std::string, std::pair<float, float>> backShown;
    Player::Options options = WithoutInterstitials();
    options.afterFrame = [&] {
        if (!UIController::instance || !TheifManager::instance) {
            return;
        }
        const int cash = Record().playerCash;
        if (std::abs(cash - cashBefore) > kFewSales) {
            moves.push_back({Time::Now(), cash - cashBefore});
        }
        cashBefore = cash;
        const int told = tally.recovered - tally.lost;
        tally.Look();
        // News that waited for room on its line shows a moment after the cash changed.
        if (const int change = tally.recovered - tally.lost - told; change != 0) {
            const auto move = std::ranges::find_if(moves, [&](const Move& seen) {
                return !seen.isTold && Time::Now() - seen.at < 30 && std::abs(seen.amount - change) <= kFewSales;
            });
            if (move == moves.end()) {
                untrue.push_back(fmt::format("told {} where the cash did not change by it", change));
            } else {
                move->isTold = true;
            }
        }
        const std::string& in = UIController::instance->messages->moneyNewsTexts.at(size_t(MoneyWay::In))->text;
        for (const std::string& line : in.empty() ? std::vector<std::string>{} : Split(in, '\n')) {
            if (line.find("Recovered!") != std::string::npos || line.find("recovered") != std::string::npos) {
                auto [seen, isNew] = backShown.try_emplace(line, Time::Now(), Time::Now());
                seen->second.second = Time::Now();
            }
        }
    };
    Player player = GrownGame("Beach", options, true);
    Novice(player).Settle();
    TheifManager& thieves = *TheifManager::instance;
    // A voyage's reward may come up as the ship arrives, and the player closes it to go on.
    const auto closeTheReward = [&] {
        if (player.Sees("RewardPanel")) {
            player.WaitToSee("RewardPanel/Next", 3).Press("RewardPanel/Next").Wait(0.5f);
        }
    };
    player.WaitUntil(
        "the thieves' alert, or a voyage's reward over it",
        [&] { return player.Reads("Thieves Gang Alert!") || player.Sees("RewardPanel"); }, kLongestWaitForThieves);
    closeTheReward();
    player.WaitToRead("Thieves Gang Alert!", kLongestWaitForThieves);
    EXPECT_TRUE(
        player.Reads("Thieves Gang Alert! They rob the first business that they reach at once: stop them before the "
                     "timer runs out to win the money back."));
    player.Picture("staff_gang_alert_on_the_ship");
    closeTheReward();
    const Ref<Object> guard = UIController::instance->thiefBusterBtn;
    if (guard->IsActive()) {
        player.Press(guard).Wait(7);
    }
    player.WaitUntil(
        "the robbery is over", [&] { return !thieves.startRobberyTimer; }, 300);
    if (const Ref<Object> offer = UIController::instance->recoverTheftMoneyBtn; offer->IsActive()) {
        player.Press(offer).Wait(7);
    }
    player.Wait(7);
    EXPECT_GT(tally.lost, 0) << "the gang stole";
    EXPECT_EQ(tally.recovered, tally.lost) << "what was told as taken is told as come back";
    EXPECT_TRUE(untrue.empty()) << untrue.front();

    for (const auto& [news, shown] : backShown) {
        EXPECT_GE(shown.second - shown.first, 5.5f) << news << " is read as long as a theft";
    }
}

// A thief steals while the player is busy at the desk, where a press is answered with a toast a moment later: the
// theft is still read beside it, for its full time.
TEST(PlayStaff, TheNewsOfATheftIsReadForItsFullTimeWhateverToastComesAfter) {
    Player player = Begin(SaveWith(2000).Set("_gameData", "motelOpenStatus", false));
    player.WaitToSee("ThiefIntro", kLongestWaitForThieves).Press("ThiefIntro/Close");
    const Ref<Theifcontroller> thief = TheifManager::instance->totalThiefsSpawned.at(0);
    player.WalkTo("Lobby/ReceptionDesk").Click().WaitToSee("ReceptionPanel", 3);
    player.WaitUntil(
        "the thief steals", [&] { return thief->AmountStolen() > 0; }, 120);
    const std::string theft = fmt::format("${} is Stolen! You have lost money to the thief.", thief->AmountStolen());
    player.Wait(1).Press("ReceptionPanel/Decline");
    EXPECT_EQ(player.Toast(), "No customer to Decline!");
    EXPECT_TRUE(player.Reads(theft)) << "the toast that came after does not take its place";
    player.Picture("staff_theft_news");
    player.Wait(4.8f);
    EXPECT_TRUE(player.Reads(theft)) << "it is read for six seconds, twice a toast's time";
    player.Wait(0.4f);
    EXPECT_FALSE(player.Reads(theft));
}

// One of a gang steals just as another is caught: the player reads both, and not only the last. The alert that a
// robbery begins is read for its full time, whatever toast comes after it, as at a busy counter.
TEST(PlayStaff, TheThievesNewsIsReadWhateverComesWithIt) {
    Player player = Begin(SaveWith(2000));
    TheifManager& thieves = *TheifManager::instance;
    thieves.Tell("Stolen Money $750 Recovered!");
    player.Wait(1);
    thieves.Tell("$100 is Stolen! You have lost money to the thief.");
    thieves.Tell("Thief Killed.");
    EXPECT_TRUE(player.Reads("Stolen Money $750 Recovered!"));
    EXPECT_TRUE(player.Reads("$100 is Stolen! You have lost money to the thief."));
    // A fourth waits until the first has had its time, so that a gang's news never fills the screen and none of it
    // goes unread.
    thieves.Tell("$120 is Stolen! You have lost money to the thief.");
    EXPECT_TRUE(player.Reads("Stolen Money $750 Recovered!"));
    EXPECT_FALSE(player.Reads("$120 is Stolen! You have lost money to the thief."));
    player.Wait(2.2f);
    EXPECT_FALSE(player.Reads("Stolen Money $750 Recovered!"));
    EXPECT_TRUE(player.Reads("$100 is Stolen! You have lost money to the thief."));
    EXPECT_TRUE(player.Reads("$120 is Stolen! You have lost money to the thief."));
    // News that comes once the last has gone stands alone, and no toast takes its place.
    player.Wait(3);
    thieves.Tell("Thief Alert!");
    Toast("Wait for the customer!");
    EXPECT_EQ(player.TextOf("MoneyNews"), "Thief Alert!");
    player.Wait(2.8f);
    EXPECT_TRUE(player.Reads("Thief Alert!"));
}

/// The cash that the line of money news reads as the thieves', as it is on the screen: none while it reads none.
int CarriedAsRead(const Player& player) {
    static const std::regex kCarried(R"((?:carries|carry|making off with) \$(\d+) of yours)");
    for (const std::string& text : player.ScreenTexts()) {
        std::smatch match;
        if (std::regex_search(text, match, kCarried)) {
            return std::stoi(match[1].str());
        }
    }
    return 0;
}

// On the grown ship the player waits with a bucket at a busy washer as a gang robs, and looks away at the travel
// panel and the pause panel. Each theft is told as the cash changes, over the travel panel too, and what the thieves
// carry is read as long as they carry it, a gang's thefts of one moment at once: a player who looked away as a theft
// was told reads it still. Under the pause panel the news waits, and is read with the rest of its time after.
TEST(PlayStaff, AtABusyWasherOnTheShipWhatTheThievesTookIsReadAsLongAsTheyCarryIt) {
    Player player = GrownGame("Beach", WithoutInterstitials(), true);
    Novice(player).Settle();
    LaundaryManager& laundry = *LaundaryManager::instance;
    TheifManager& thieves = *TheifManager::instance;
    player.WalkTo(laundry.dirtyClothCounters.at(0)->GetObject(), 3);
    Ref<LaundaryBucket> load;
    player.WaitUntil(
        "a bucket waits on the counter",
        [&] {
            for (const Ref<LaundaryBucket>& bucket : laundry.laundaryBuckets) {
                if (bucket->currentStatus == BucketStatus::Dirty && !bucket->isOccupied && bucket->bucketContainerRef) {
                    load = bucket;
                }
            }
            return bool(load);
        },
        120);
    player.WalkTo(*load).Click().WaitUntil(
        "the bucket is in hand", [&] { return HeldItem() == load->GetObject(); }, 3);
    const auto washer = std::ranges::find_if(laundry.laundaryMachines, &LaundaryMachines::IsWasher);
    ASSERT_NE(washer, laundry.laundaryMachines.end());
    player.WalkTo(**washer).Wait(0.3f);

    // From half a second after what they carry changes, the screen reads it, but under the pause panel.
    std::vector<std::string> untold;
    int carriedBefore = 0;
    float changedAt = 0;
    player.GetOptions().afterFrame = [&] {
        if (!TheifManager::instance || !thieves.startRobberyTimer) {
            return;
        }
        const int carried = thieves.CashOnTheRun();
        if (carried != std::exchange(carriedBefore, carried)) {
            changedAt = Time::Now();
        }
        if (Time::Now() - changedAt > 0.5f && !player.Sees("PausePanel") && CarriedAsRead(player) != carried) {
            untold.push_back(fmt::format("at {:.1f} s the thieves carry ${} where the screen reads ${}", Time::Now(),
                                         carried, CarriedAsRead(player)));
        }
    };
    player.WaitToRead("Thieves Gang Alert!", kLongestWaitForThieves);
    // A voyage's reward that came up as the ship arrived has the alert over it, clear of its words but for the rim of
    // its title.
    if (player.Sees("RewardPanel")) {
        const Object& alert =
            *UIController::instance->messages->moneyNewsTexts.at(size_t(MoneyWay::Out))->GetObject().Parent();
        for (const Text* words : player.Find("RewardPanel").GetAllInChildren<Text>()) {
            if (!words->text.empty() && words->GetObject().IsActiveInScene() && words->GetObject().name != "Title") {
                EXPECT_FALSE(alert.Get<UiRect>()->ScreenRect().Overlaps(words->Get<UiRect>()->ScreenRect()))
                    << "the alert lies over \"" << words->text << "\"";
            }
        }
        player.Picture("staff_gang_alert_over_the_voyages_reward");
        player.WaitToSee("RewardPanel/Next", 3).Press("RewardPanel/Next").Wait(0.5f);
    }
    player.Tap(Key::M).WaitToSee("FastTravelPanel", 2);
    Ref<Theifcontroller> robber;
    player.WaitUntil(
        "a thief steals",
        [&] {
            for (const Ref<Theifcontroller>& thief : thieves.totalThiefsSpawned) {
                robber = thief->AmountStolen() > 0 ? thief : robber;
            }
            return bool(robber);
        },
        120);
    const std::string theft = fmt::format("${} is Stolen! You have lost money to the thief.", robber->AmountStolen());
    player.Wait(0.5f);
    ASSERT_TRUE(player.Sees("FastTravelPanel"));
    EXPECT_TRUE(player.Reads(theft)) << "the theft is told over the travel panel";
    player.Picture("staff_theft_over_the_travel_panel");
    player.Tap(Key::Escape).Wait(0.3f);
    ASSERT_FALSE(player.Sees("FastTravelPanel"));

    // Paused, the news waits; it is read again as the game goes on.
    ASSERT_TRUE(player.Reads(theft));
    player.Press("PauseButton").Frames(10);
    EXPECT_FALSE(player.Reads(theft)) << "nothing lies over the pause panel";
    player.Press("PausePanel/Resume").Frames(10);
    EXPECT_TRUE(player.Reads(theft)) << "the theft is read after the pause";

    player.WalkTo(**washer).Wait(0.3f);
    player.Picture("staff_what_the_thieves_carry_at_the_washer");
    player.WaitUntil(
        "the robbery is over", [&] { return !thieves.startRobberyTimer; }, 300);
    EXPECT_EQ(CarriedAsRead(player), 0) << "nothing is read as carried once the robbery is over";
    EXPECT_TRUE(untold.empty()) << untold.size() << " frames, the first " << untold.front();
}

// On the grown ship a thief steals; the player looks at the list of voyages, and then the ship arrives and the voyage's
// reward comes up. Neither leaves the thieves' line room beside its cards, so it stands where it covers least of them,
// and the amounts that pop up by the purses as the cash changes, as the voyage's pay, are read whatever stands there.
TEST(PlayStaff, OverTheVoyagesAndTheirRewardTheThievesLineLeavesTheCashsAmountInSight) {
    // With no guard, the gang carries what it took until the timer runs out; the ship arrives meanwhile.
    Player player = GrownGame("Beach", WithoutInterstitials(), true, OrderedStock::Held, Staffing::Nobody);
    Novice(player).Settle();
    TheifManager& thieves = *TheifManager::instance;
    player.WaitUntil(
        "a thief steals", [&] { return thieves.CashOnTheRun() > 0; }, kLongestWaitForThieves);
    ScreenWatch watch(player);
    watch.Keep(0.1f);
    const Text& amount = *UIController::instance->statusBar->CashTextAnimation->text;
    const Object& line =
        *UIController::instance->messages->moneyNewsTexts.at(size_t(MoneyWay::Out))->GetObject().Parent();
    // Whether the cash's amount has popped up and gone while the line stood over a card, from when this is made.
    const auto poppedUpBesideTheLine = [&] {
        return [&, wasUp = false]() mutable {
            const bool isUp = amount.GetObject().IsActiveInScene() && line.IsActiveInScene();
            return std::exchange(wasUp, isUp) && !isUp;
        };
    };
    if (!player.Sees("RewardPanel")) {
        // As the rest of the gang steal, the cash's amount pops up.
        player.Tap(Key::N).WaitToSee("VoyageList", 2);
        player.Eventually(poppedUpBesideTheLine(), 20);
        player.Picture("staff_thieves_line_over_the_voyages");
        player.Press("VoyageList/Close").Wait(0.5f);
    }
    player.WaitToSee("RewardPanel", 200);
    ASSERT_TRUE(line.IsActiveInScene()) << "the thieves still carry what they took";
    const bool popped = player.Eventually(poppedUpBesideTheLine(), 20);
    player.Picture("staff_thieves_line_over_the_voyages_reward");
    EXPECT_TRUE(popped) << "the cash's amount did not pop up over the voyage's reward";
}

// On the motel the player presses the alert's button for a guard and comes back from its video to a theft: beside it
// the line says that the thieves have taken the money and that stopping them before the timer runs out wins it back,
// in each of the game's languages, as the alert said.
TEST(PlayStaff, BesideATheftTheLineSaysWhatTheThievesTimerMeans) {
    Player player = Begin(SaveWith(20000));
    TheifManager& thieves = *TheifManager::instance;
    player.WaitToRead("Thieves Gang Alert!", kLongestWaitForThieves);
    EXPECT_TRUE(
        player.Reads("Thieves Gang Alert! They rob the first business that they reach at once: stop them before the "
                     "timer runs out to win the money back."));
    const Ref<Object> guard = UIController::instance->thiefBusterBtn;
    ASSERT_TRUE(guard->IsActive());
    player.Press(guard).Wait(7);
    player.WaitUntil(
        "a thief steals", [&] { return thieves.CashOnTheRun() > 0; }, 120);
    player.Wait(0.5f);
    const int carried = thieves.CashOnTheRun();
    ASSERT_GT(carried, 0);
    const bool isOne = std::ranges::count_if(thieves.totalThiefsSpawned, [](const Ref<Theifcontroller>& thief) {
                           return thief->AmountStolen() > 0;
                       }) == 1;
    EXPECT_TRUE(player.Reads(
        isOne ? fmt::format("A thief carries ${} of yours: stop it before the timer runs out to win it back.", carried)
              : fmt::format("Thieves carry ${} of yours in all: stop them before the timer runs out to win it back.",
                            carried)))
        << player.TextOf("MoneyLoss");
    player.Picture("staff_the_timer_beside_a_theft");
    // The same words in Spanish, and in Arabic, which reads from the right.
    const std::string english = player.TextOf("MoneyLoss");
    for (const int language : {1, 2}) {
        LocalizationManager::instance->OnUpdateLocalization(language);
        player.Frames(2);
        const std::string shown = player.TextOf("MoneyLoss");
        EXPECT_FALSE(shown.empty());
        for (const std::string& line : Split(shown, '\n')) {
            EXPECT_TRUE(line.find("of yours") == std::string::npos && line.find("Stolen!") == std::string::npos &&
                        line.find("Alert!") == std::string::npos)
                << "untranslated: " << line;
        }
    }
    LocalizationManager::instance->OnUpdateLocalization(0);
}

TEST(PlayStaff, AStationInstallsCamerasForTwoVideos) {
    Player player = Begin(SaveWith(0).Edit<SuperStoreSavableData>(
        SuperStoreSavableData::kFileName, [](SuperStoreSavableData& store) { store.servedCustomerCount = 20; }));
    player.WalkTo("Lobby/CctvStation").Wait(0.5f).Picture("staff_cctv_station").Press("CctvOffer/Watch").Wait(7);
    EXPECT_EQ(player.TextOf("Lobby/CctvStation/Count"), "1");
    player.AimAt("Lobby/CctvStation").Press("CctvOffer/Watch").Wait(7);
    EXPECT_TRUE(player.Sees("Lobby/CctvCamera"));
    EXPECT_FALSE(player.Sees("Lobby/CctvStation"));
    EXPECT_FALSE(player.Sees("CctvOffer"));
}

TEST(PlayStaff, ACameraShowsTheLiveReceptionAndSurvivesARestart) {
    Player player = Begin(SaveWith(2500));
    player.Press("ComputerButton")
        .Press("Computer/TabCctv")
        .Wait(0.5f)
        .Picture("staff_cctv_offer")
        .Press("CctvPurchase/Buy");
    EXPECT_EQ(Record().playerCash, 500);
    player.Picture("staff_cctv_glitch").Wait(0.5f).Picture("staff_cctv");
    const Color first = player.GetEngine().Capture().At(800, 360);
    EXPECT_FALSE(player.Sees("Monitor/ScanLine"));
    EXPECT_TRUE(player.Press("CAM 2").Sees("Monitor/ScanLine"));
    player.Wait(0.5f);
    EXPECT_NE(player.GetEngine().Capture().At(800, 360), first);

    player.Press("Supermarket Btn").Press("CctvPurchase/Watch").Wait(7).Restart();
    player.Press("ComputerButton").Press("Computer/TabCctv");
    EXPECT_TRUE(player.Sees("Reception_Panel/Monitor"));
    EXPECT_TRUE(player.Sees("Lobby/CctvCamera"));
    player.Press("Supermarket Btn");
    EXPECT_EQ(player.TextOf("CctvPurchase/Videos"), "1");
    player.Press("CctvPurchase/Watch").Wait(7);
    EXPECT_TRUE(player.Sees("Supermarket_Panel/Monitor"));
    player.Press("CloseComputer");
    EXPECT_FALSE(GameController::instance->cctvMainCam->IsRunning());
}

/// A serving panel of a map, and how the player steps up to it and away.
struct ServingPlace {
    const char* name;
    const char* travel;
    std::function<void(Player&)> stepUp;
    const char* leave;
};

void StepUpToTill(Player& player, Store& store) {
    player.WalkTo(store.Counter(0).GetObject().Find("Stand")).Click().Wait(1.5f);
}

std::vector<ServingPlace> ServingPlaces(bool isBeach) {
    std::vector<ServingPlace> places = {
        {"supermarket", "Supermarket", [](Player& p) { StepUpToTill(p, *SuperStoreManager::instance); },
         "LeaveCounter"},
        {"clothing", "Clothing Store", [](Player& p) { StepUpToTill(p, *ClothStoreManager::instance); },
         "LeaveCounter"},
        {"cafe_counter", "Cafe",
         [](Player& p) { p.WalkTo("Cafe/OrderCounter").Click().WaitToSee("CafeCounterPanel", 3); }, "LeaveCafeCounter"},
        {"cafe_machine", "Cafe",
         [](Player& p) {
             p.WalkTo(Scene::Find<BurgerMachine>()).Wait(0.3f).Press("CookButton").WaitToSee("LeaveMachine", 3);
         },
         "LeaveMachine"},
        {"reception", "Lobby", [](Player& p) { p.WalkTo("Lobby/ReceptionDesk").Click().Wait(1.5f); }, "LeaveReception"},
        {"gym", "Gym", [](Player& p) { p.WalkTo(Scene::Find<GymReceptionComputer>()->GetObject()).Click().Wait(1.5f); },
         "Leave"},
    };
    if (isBeach) {
        places.push_back(
            {"cinema", "Cinema",
             [](Player& p) { p.WalkTo("Cinema/TicketCounter").Click().WaitToSee("TicketCounterPanel", 4); },
             "LeaveCounter"});
    }
    return places;
}

/// The robbery's card lies over no control or words of the panels that the counter shows, and every control can be
/// pressed.
void LiesOverNoneOfTheCountersControls(Player& player, const std::string& picture) {
    player.Picture(picture);
    const Object& watch = player.Find("RobberyWatch");
    const Rect card = watch.Get<UiRect>()->ScreenRect();
    const Object& panels = player.Find("PanelLayer");
    std::vector<Object*> parts;
    for (Button* button : panels.GetAllInChildren<Button>()) {
        parts.push_back(&button->GetObject());
    }
    for (Text* text : panels.GetAllInChildren<Text>()) {
        parts.push_back(&text->GetObject());
    }
    for (Object* part : parts) {
        if (part->IsWithin(watch) || !player.Sees(*part)) {
            continue;
        }
        const Rect rect = part->Get<UiRect>()->ScreenRect();
        const bool overlaps =
            rect.min.x < card.max.x && card.min.x < rect.max.x && rect.min.y < card.max.y && card.min.y < rect.max.y;
        EXPECT_FALSE(overlaps) << "the robbery's card lies over " << part->Path() << " (" << picture << ")";
        if (part->Get<Button>()) {
            EXPECT_TRUE(player.CanPress(*part)) << part->Path() << " (" << picture << ")";
        }
    }
}

/// Starts a robbery unless one runs, and waits for the thieves to come.
void LetThievesCome(Player& player) {
    TheifManager& thieves = *TheifManager::instance;
    if (!thieves.startRobberyTimer) {
        thieves.Start(thieves.StartRobbery());
    }
    player.Wait(1);
}

/// The robbery's timer and its guard for a video stay in sight at every counter and machine where the player serves,
/// whose panel takes the place of the first-person view: the player reads the timer and hires the guard without
/// leaving the counter, and the counter's own controls stay as pressable as before.
void WatchTheRobberyWhileServing(const std::string& map) {
    Player player = GrownGame(map, WithoutInterstitials(), true, OrderedStock::Held, Staffing::Nobody);
    Novice novice(player.Wait(6));
    novice.Settle();
    const UIController& hud = *UIController::instance;
    const auto guards = [] {
        return std::ranges::count_if(EmployeeManager::Instance->spawnedEmployees, [](const Ref<Employee>& worker) {
            return worker && worker->Kind() == EmployeeType::SecurityGuard;
        });
    };
    const std::regex clock(R"(0[0-2] : [0-5][0-9])");

    // At the cafe's counter, a customer waits to order when the thieves come.
    FastTravelTo(player, "Cafe");
    player.WalkTo("Cafe/OrderCounter").Click().WaitToSee("CafeCounterPanel/AcceptOrder", 30);
    LetThievesCome(player);
    ASSERT_TRUE(player.Sees("RobberyWatch/Timer")) << "the robbery's timer is hidden at the counter";
    const std::string shown = player.TextOf("RobberyWatch/Timer/Figure");
    EXPECT_TRUE(std::regex_match(shown, clock)) << shown;
    EXPECT_EQ(shown, hud.theifTimer->text);
    EXPECT_EQ(player.TextOf("RobberyWatch/Timer/Count"), hud.theifCountText->text);
    player.Picture(fmt::format("robbery_watch_at_the_cafe_counter_{}", map));
    const auto hired = guards();
    player.Press("RobberyWatch/GuardButton").Wait(7);
    EXPECT_EQ(guards(), hired + 1) << "the video hired a guard";
    EXPECT_FALSE(player.Sees("RobberyWatch/GuardButton")) << "the guard's offer went with the hire";
    ASSERT_TRUE(player.Sees("CafeCounterPanel")) << "the player is still at the counter";
    player.Press("CafeCounterPanel/AcceptOrder").Wait(1);
    player.Press("LeaveCafeCounter").Wait(1);
    EXPECT_FALSE(player.Sees("RobberyWatch")) << "on foot the HUD's own timer and offers show";

    for (const ServingPlace& place : ServingPlaces(map == "Beach")) {
        SCOPED_TRACE(place.name);
        novice.Settle();
        FastTravelTo(player, place.travel);
        if (player.Sees("FastTravelPanel")) {
            player.Tap(Key::Escape).Wait(0.5f);
        }
        place.stepUp(player);
        LetThievesCome(player);
        ASSERT_TRUE(player.Sees("RobberyWatch/Timer")) << "the robbery's timer is hidden";
        EXPECT_EQ(player.TextOf("RobberyWatch/Timer/Figure"), hud.theifTimer->text);
        if (hud.thiefBusterBtn->IsActive()) {
            EXPECT_TRUE(player.CanPress("RobberyWatch/GuardButton"));
        }
        LiesOverNoneOfTheCountersControls(player, fmt::format("robbery_watch_{}_{}", map, place.name));
        // A checkout's payment panels, the notes and coins and the card keypad, come up as a shopper pays.
        if (CounterPanel::instance && CounterPanel::instance->counterModePanel->IsActiveInScene()) {
            for (const bool byCard : {false, true}) {
                CounterPanel& till = *CounterPanel::instance;
                byCard ? till.EnableCardPanel(true) : till.EnableCashExchangePanel(true);
                player.Frames(2);
                LiesOverNoneOfTheCountersControls(
                    player, fmt::format("robbery_watch_{}_{}_{}", map, place.name, byCard ? "card" : "cash"));
                till.ResetCounterPanel();
            }
        }
        if (player.CanPress(place.leave)) {
            player.Press(place.leave).Wait(1);
        } else {
            player.Tap(Key::Escape).Wait(1);
        }
    }
}

TEST(PlayStaff, AtEachCounterOfTheMotelTheRobberysTimerAndGuardStayAtHand) {
    WatchTheRobberyWhileServing("Desert");
}

TEST(PlayStaff, AtEachCounterOfTheShipTheRobberysTimerAndGuardStayAtHand) {
    WatchTheRobberyWhileServing("Beach");
}

} // namespace

// The league's invitation comes unasked, drawn over the toasts, while a guard wins back a theft and another thief
// carries his: neither line of money news lies under the card, where the recovery or the loss would be unread.
TEST(PlayStaff, OverTheLeaguesInvitationBothMoneyLinesAreInSight) {
    Player player = GrownGame("Desert", WithoutInterstitials(), true);
    Novice(player).Settle();
    LeagueUIManager::instance->leagueJoinPanel->SetActive(true);
    player.Frames(3);
    TellMoneyBack("Stolen Money $1578 Recovered! Your guard stopped the thief who took it.", 20);
    StandMoneyLoss("A thief carries $1625 of yours: stop it before the timer runs out to win it back.");
    player.Wait(1);
    const Ref<DialogCard> card = LeagueUIManager::instance->leagueJoinPanel->GetInChildren<DialogCard>();
    ASSERT_TRUE(card);
    const Rect cardRect = card->Get<UiRect>()->ScreenRect();
    for (const Ref<Text>& line : UIController::instance->messages->moneyNewsTexts) {
        const Object& box = *line->GetObject().Parent();
        ASSERT_TRUE(box.IsActiveInScene()) << line->text;
        EXPECT_FALSE(box.Get<UiRect>()->ScreenRect().Overlaps(cardRect)) << "under the invitation: " << line->text;
    }
    player.Picture("staff_money_lines_over_the_league_invitation");
}
