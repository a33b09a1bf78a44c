#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <set>

#include "content/kit/models.h"
#include "content/kit/palette.h"
#include "engine/data/format.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/roster.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_rect.h"
#include "game/base/game_types.h"
#include "game/business/business_table.h"
#include "game/business/traffic.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/localization.h"
#include "game/environment/environment_manager.h"
#include "game/fuel_wash/car_wash_staff.h"
#include "game/fuel_wash/car_washer_manager.h"
#include "game/fuel_wash/car_washer_vehicle.h"
#include "game/fuel_wash/fuel_attendant.h"
#include "game/fuel_wash/fuel_machine.h"
#include "game/fuel_wash/fuel_nozel.h"
#include "game/fuel_wash/fuel_rules.h"
#include "game/fuel_wash/gas_station_manager.h"
#include "game/fuel_wash/gas_station_vehicle.h"
#include "game/fuel_wash/water_gun.h"
#include "game/player/layers.h"
#include "game/player/player_interaction.h"
#include "game/player/surroundings.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/progression/level_manager.h"
#include "game/progression/tutorial_guide.h"
#include "game/progression/tutorial_types.h"
#include "game/staff/employee_manager.h"
#include "game/ui/business_switches.h"
#include "game/ui/toast_placement.h"
#include "game/ui/ui_controller.h"
#include "support/belongings.h"
#include "support/errands.h"
#include "support/grown_game.h"
#include "support/novice.h"
#include "support/screen_watch.h"
#include "support/story.h"
#include "support/stranger.h"

namespace {

PreparedSave WellOff() {
    PreparedSave save = PreparedSave::Named("desert_after_tutorial");
    save.Edit<GameData>(GameData::kRecordName, [](GameData& data) {
        data.playerCash = 20000;
        data.playerLevel = 6;
        data.superStoreOpenStatus = true;
    });
    return save;
}

/// Whether the car shows the dirt that its spray has left, pixel for pixel.
bool ShowsTheDirtLeft(const CarWasherVehicle& car) {
    if (!car.templateDirtMask || car.material->overlayMask != car.templateDirtMask) {
        return false;
    }
    const Pixels shown = car.templateDirtMask->ReadTexels();
    for (int y = 0; y < shown.height; ++y) {
        for (int x = 0; x < shown.width; ++x) {
            if ((shown.At(x, y).g > 0) != (car.dirtPixels.at(size_t(x + y * shown.width)).g > 0)) {
                return false;
            }
        }
    }
    return true;
}

void WatchVideo(Player& player) {
    player.WaitToSee("HouseVideo", 3).WaitUntil("the video ends", [&] { return !player.Sees("HouseVideo"); }).Wait(3);
}

/// A station that is bought and has fuel, on a map a little short of level 5, whose first pump asks for level 2.
PreparedSave BoughtStation(int reserve) {
    PreparedSave save = WellOff();
    save.Edit<GameData>(GameData::kRecordName, [](GameData& data) {
        data.playerLevel = 4;
        data.mapXP = LevelManager::XpToLeave(4) - 30;
        data.stationOpenStatus = true;
    });
    save.Edit<GasStationData>(GasStationData::kFileName, [reserve](GasStationData& data) {
        data.activeFillingPointsIndex = {0};
        data.reserveGas = float(reserve);
        // An older save kept a count for the first pump only.
        data.fuelMachinesRv = {0};
    });
    return save;
}

/// A car wash that is open with one bay ready and clean, and nobody to wash in it.
PreparedSave OpenWashBay() {
    PreparedSave save = WellOff();
    save.Edit<GameData>(GameData::kRecordName, [](GameData& data) { data.carwasherOpenStatus = true; });
    save.Edit<CarWasherSavableData>(CarWasherSavableData::kFileName, [](CarWasherSavableData& data) {
        data.openStatus = true;
        data.shedSaveData.resize(1);
        data.shedSaveData[0] = {.shedStatus = CarWasherStatus::Ready, .dustBinTrashCounter = 99, .mopTrashCounter = 99};
    });
    return save;
}

GasStationManager& Station() {
    return *GasStationManager::instance;
}

} // namespace

TEST(PlayFuelWash, AFillingPointIsBoughtFuelledAndServesACar) {
    Player player = Begin(WellOff());
    GasStationManager& station = Station();
    player.PictureFrom("fuel_forecourt", station.GetObject().ToWorld({6, 6, -6}),
                       station.GetObject().ToWorld({-2, 0, 8}));
    const int cash = Cash();
    player.WalkTo("GasStation/Lock0/LockBoard").Click();
    EXPECT_EQ(player.Toast(), "Fuel Machine Unlocked!");
    EXPECT_EQ(Cash(), cash - 600);
    EXPECT_TRUE(station.isFillingPointActive(0));

    player.Tap(Key::Tab).Press("Computer/TabFuel").Press("GasStationSwitch");
    EXPECT_EQ(player.Toast(), "Order Some Fuel First!");
    const int beforeOrder = Cash();
    const int xpBeforeOrder = Record().mapXP;
    player.Picture("fuel_tab").Press("OrderFuel");
    EXPECT_EQ(player.Toast(), "Fuel Delivery On The Way!");
    EXPECT_EQ(Cash(), beforeOrder - 100);
    EXPECT_EQ(Record().mapXP - xpBeforeOrder, 50);
    player.WaitUntil(
        "the truck delivers", [&] { return station.gasData->reserveGas > 0; }, 120);
    EXPECT_TRUE(Record().stationOpenStatus);
    player.WaitUntil(
        "a car stands at the pump", [&] { return bool(station.GetFillingFuelVehicle(0)); }, 120);
    player.PictureFrom("fuel_car_at_pump0", station.GetObject().ToWorld({3, 3, 1}),
                       station.GetObject().ToWorld({-3, 0.8f, 5}));

    GasStationVehicle& car = *station.GetFillingFuelVehicle(0);
    FuelMachine& pump = *station.fillingPoints[0].fuelMachine;
    player.WalkTo(pump).Click();
    EXPECT_TRUE(station.fillingPoints[0].fuelNozel->IsNozelSelected());
    const int before = Cash();
    const int xpBefore = Record().mapXP;
    player.WalkTo(*car.activeFuelPoint).Click();
    EXPECT_TRUE(car.IsFuelNozelInjected());
    EXPECT_TRUE(pump.IsFueling()) << "the nozzle fills the car as it goes in";
    player.Wait(3).Picture("fuel_filling");
    player.WaitUntil(
        "the car pays", [&] { return car.vehicleStatus == GasVehicleStatus::MovingOut; }, 30);
    EXPECT_FALSE(pump.IsFueling());
    EXPECT_EQ(Cash() - before, int(std::ceil(car.currentDeliveredFuel * 2)));
    EXPECT_EQ(Record().mapXP - xpBefore, 5);
    EXPECT_FALSE(station.fillingPoints[0].fuelNozel->IsNozelInjectedToVehicle()) << "the nozzle is back on its pump";
    EXPECT_FALSE(station.fillingPoints[0].fuelNozel->IsNozelSelected());

    // A car that drove off as a ghost comes back solid on its next visit.
    EXPECT_TRUE(car.Get<Collider>()->IsTrigger());
    player.WaitUntil(
        "the car is back in the pool", [&] { return car.vehicleStatus == GasVehicleStatus::AtRest; }, 60);
    station.vehicleSpawnCounter = car.vehicleId;
    player.WaitUntil(
        "it comes again", [&] { return car.vehicleStatus != GasVehicleStatus::AtRest; }, 60);
    EXPECT_FALSE(car.Get<Collider>()->IsTrigger());
}

TEST(PlayFuelWash, AShedIsBoughtClearedAndACarIsWashedByHand) {
    Player player = Begin(WellOff());
    player.PictureFrom("wash_sheds", CarWasherManager::instance->GetObject().ToWorld({8, 5, -6}),
                       CarWasherManager::instance->GetObject().ToWorld({0, 0, 8}));
    player.WalkTo("CarWash/Shed0/Lock/LockBoard").Click();
    EXPECT_EQ(player.Toast(), "Car Washer Unlocked!");
    ClearAway(player, "CarWash/Shed0/Trash");
    // A bay saved half cleaned gives its washer a place once it is ready.
    player.Restart();
    CarWasherManager& wash = *CarWasherManager::instance;
    EXPECT_EQ(wash.Saved(0).shedStatus, CarWasherStatus::NotReady);
    ClearAway(player, "CarWash/Shed0/Dust");
    EXPECT_EQ(wash.Saved(0).shedStatus, CarWasherStatus::Ready);
    EXPECT_TRUE(EmployeeManager::Instance->IsWorkplaceUnlocked(EmployeeType::CarWasher, 0));

    player.Tap(Key::Tab).Press("Computer/TabFuel").Press("CarWasherSwitch").Press("Computer/CloseComputer");
    EXPECT_TRUE(Record().carwasherOpenStatus);
    // Until a car comes, the marker shows the bay where it will stop.
    if (!wash.GetCarInShed(0)) {
        EXPECT_TRUE(player.Reads("Wait For Car To Reach At Washer!"));
        const Ref<Object> marked = GameTutorialManager::instance->guide->PointedObject();
        EXPECT_TRUE(marked && marked->Path().ends_with("Shed0/WashPath/Point1")) << (marked ? marked->Path() : "");
    }
    // By the gun, out of the way of the car, which would wait for the player in the bay to step aside.
    WaterGun& gun = *wash.carWashShed[0].washerGun;
    WalkToTheGun(player, gun)
        .WaitUntil(
            "a car stands in the bay", [&] { return bool(wash.GetCarInShed(0)); }, 120);
    CarWasherVehicle& car = *wash.GetCarInShed(0);
    player.AimAt(gun).Click();
    EXPECT_TRUE(gun.gunPicked);
    const int cash = Cash();
    const int xp = Record().mapXP;
    player.WalkTo(car, 3).Click();
    EXPECT_TRUE(gun.isGunOn);
    SprayClean(player, car, [&](int side) {
        if (side == 0) {
            EXPECT_GT(car.cleanedPercentage, 0);
            EXPECT_TRUE(ShowsTheDirtLeft(car));
            player.PictureFrom("wash_half_washed", car.GetObject().ToWorld({3, 2.4f, 2.5f}),
                               car.GetObject().Position());
        }
        std::printf("cleaned %.2f after a side\n", car.cleanedPercentage);
    });
    player.WaitUntil(
        "the car is paid for", [&] { return Cash() > cash; }, 10);
    EXPECT_EQ(Cash() - cash, 50);
    EXPECT_EQ(Record().mapXP - xp, 10);

    // Bought straight into the hand, a bed takes the gun's place, and the gun goes back to its holder with its spray
    // off.
    GameManager::instance->selectedDeliveryMode = 1;
    const int beforeBed = Cash();
    player.Tap(Key::Tab).Press("TabShop").Press("Items/Single Bed/AddToCart");
    EXPECT_LT(Cash(), beforeBed);
    EXPECT_FALSE(gun.gunPicked);
    EXPECT_FALSE(gun.isGunOn);
    ASSERT_TRUE(HeldItem());
    EXPECT_EQ(HeldItem()->Get<WaterGun>(), nullptr);
    player.Press("ThrowButton");
    GameManager::instance->selectedDeliveryMode = 0;

    // The second bay is bought with videos alone, once: its sign goes with the last one.
    Object& sign = *wash.carWashShed[1].unlockByAdsCollider.at(0);
    for (int video = 0; video < 10 && !wash.Saved(1).IsBought(); ++video) {
        WatchVideo(player.WalkTo(sign).Click());
    }
    EXPECT_EQ(wash.Saved(1).shedStatus, CarWasherStatus::NotReady);
    EXPECT_FALSE(player.Sees(sign));
}

TEST(PlayFuelWash, OpeningTheCarWashOffersNoNextLessonTillTheChainIsNextLookedAt) {
    PreparedSave save = WellOff();
    save.Edit<CarWasherSavableData>(CarWasherSavableData::kFileName, [](CarWasherSavableData& data) {
        data.shedSaveData.resize(1);
        data.shedSaveData[0].shedStatus = CarWasherStatus::Ready;
    });
    save.Edit<TutorialSavable>(TutorialSavable::kFileName, [](TutorialSavable& tutorial) {
        for (TutorialSavableArea& area : tutorial.areas) {
            if (area.areaId == "Cafe") {
                area = {.areaId = "Cafe"};
            }
        }
    });
    Player player = Begin(save);
    const auto cafeLesson = [] {
        return *std::ranges::find(GameTutorialManager::instance->tutorialAreas, "Cafe", &AreaTutorials::areadId);
    };
    ASSERT_FALSE(cafeLesson().canShowAreaTutorial);

    // Both the fuel page's switch and the one door that the HUD has for every business's switch.
    player.Tap(Key::Tab).Press("Computer/TabFuel").Press("CarWasherSwitch");
    EXPECT_TRUE(Record().carwasherOpenStatus);
    EXPECT_FALSE(cafeLesson().canShowAreaTutorial);
    player.Press("CarWasherSwitch");
    BusinessSwitches& switches = *UIController::instance->switches;
    switches.OnPressOpen(BusinessKind::CarWasher);
    EXPECT_TRUE(Record().carwasherOpenStatus);
    player.Press("Computer/CloseComputer").Wait(1);
    EXPECT_FALSE(cafeLesson().canShowAreaTutorial);
    EXPECT_NE(GameTutorialManager::instance->GetActiveTutorialId(), "Cafe");

    // The chain, looked at as the map starts, offers the cafe once the car wash is open.
    player.Restart();
    EXPECT_TRUE(cafeLesson().canShowAreaTutorial);
}

TEST(PlayFuelWash, ABayWhoseLastLitterIsPickedUpFromOutsideIsReadyAllTheSame) {
    Player player = Begin(WellOff());
    CarWasherManager& wash = *CarWasherManager::instance;
    player.WalkTo("CarWash/Shed0/Lock/LockBoard").Click();
    ClearAway(player, "CarWash/Shed0/Dust");
    const std::vector<Object*> trash = player.Find("CarWash/Shed0/Trash").Children();
    for (size_t piece = 1; piece < trash.size(); ++piece) {
        player.WalkTo(*trash[piece])
            .Click()
            .WaitUntil(
                "the piece is gone", [&] { return !trash[piece]->IsActive(); }, 4);
    }
    // The first piece lies just inside the bay's mouth, and is reached from the forecourt.
    const Object& bay = player.Find("CarWash/Shed0");
    player.WalkTo(bay.ToWorld({-1.6f, 0, 0.5f}), 0.4f)
        .WalkTo(bay.ToWorld({-1.6f, 0, 2.6f}), 0.15f)
        .AimAt(*trash.front())
        .Click();
    player.WaitUntil(
        "the piece is gone", [&] { return !trash.front()->IsActive(); }, 4);
    EXPECT_FALSE(wash.IsPlayerAtCarWasher());
    EXPECT_EQ(wash.Saved(0).shedStatus, CarWasherStatus::Ready);
    EXPECT_TRUE(EmployeeManager::Instance->IsWorkplaceUnlocked(EmployeeType::CarWasher, 0));
}

TEST(PlayFuelWash, AnAttendantFillsTheNextCarAndARestartKeepsTheStation) {
    Player player = Begin(BoughtStation(200));
    GasStationManager* station = &Station();
    FillingPoint& second = station->fillingPoints[1];
    EXPECT_EQ(second.lockPriceTexts.at(0)->text, "Level 5");
    EXPECT_EQ(station->gasData->fuelMachinesRv.size(), 2u);
    EXPECT_FALSE(player.Sees(*station->fillingPoints[0].fuelMachine->unlockByAdsCollider.at(0)))
        << "a bought pump offers no videos toward itself";

    // The order's XP brings level 5, and the second pump's board follows without a restart.
    player.Tap(Key::Tab).Press("Computer/TabFuel");
    EXPECT_EQ(player.Find("Order/Amount").Get<Slider>()->maxValue, 300) << "only what fits in the tank";
    player.Press("OrderFuel");
    player.WaitToSee("LevelUp", 10).Press("LevelUp/Continue").Wait(1);
    EXPECT_EQ(Record().playerLevel, 5);
    EXPECT_EQ(second.lockPriceTexts.at(0)->text, "$1800");
    EXPECT_TRUE(player.Sees(*second.fuelMachine->unlockByAdsCollider.at(0)));

    // One video toward the second pump lowers its price once, however often the boards are shown again.
    WatchVideo(player.WalkTo(*second.fuelMachine->unlockByAdsCollider.at(0)).Click());
    const int lowered = second.fillingStationPrice;
    EXPECT_EQ(lowered, 1800 - station->PricePerAd(1));
    station->RefreshLocks();
    EXPECT_EQ(second.fillingStationPrice, lowered);

    const Ref<Object> hire = station->fillingPoints[0].fuelMachine->FuelAttendantRV;
    ASSERT_TRUE(player.Sees(*hire));
    while (!EmployeeManager::Instance->IsAnyEmployeeExist(EmployeeType::FuelAttendants)) {
        WatchVideo(player.WalkTo(*hire).Wait(0.5f).PressText("Watch"));
    }
    EXPECT_FALSE(player.Sees(*hire)) << "the station hides while its attendant works";
    const int xp = Record().mapXP;
    const int served = station->successFuelDeliverCount;
    // An attendant's sale is news only to a player at the station.
    player.WalkTo(*station->fillingPoints[1].fuelMachine);
    player.WaitUntil(
        "the attendant has filled a car", [&] { return station->successFuelDeliverCount > served; }, 240);
    EXPECT_EQ(Record().mapXP, xp) << "an attendant's cars earn the player no XP";
    EXPECT_NE(player.Toast().find("Your fuel attendant filled a car"), std::string::npos) << player.Toast();

    player.Tap(Key::Tab).Press("Computer/TabFuel").Press("UpgradeTank").Press("UpgradeForCash");
    EXPECT_EQ(player.Toast(), "Fuel Tank Capacity Increased!");
    player.Tap(Key::Escape);
    const float reserve = station->gasData->reserveGas;

    player.Restart();
    station = &Station();
    EXPECT_TRUE(station->isFillingPointActive(0));
    EXPECT_NEAR(station->gasData->reserveGas, reserve, 1);
    EXPECT_EQ(station->gasData->maxReserve, 1000);
    EXPECT_TRUE(station->fuelTankCapacityLevel[1].fuelTankModel->IsActive());
    EXPECT_EQ(station->fillingPoints[0].fuelMachine->reserveGasText->text,
              FormatNumber(station->gasData->reserveGas, "##0.0#"));
    EXPECT_EQ(station->fillingPoints[1].fillingStationPrice, lowered);
    player.Wait(2);
    EXPECT_FALSE(player.Sees(*station->fillingPoints[0].fuelMachine->FuelAttendantRV))
        << "the station stays hidden while its attendant is back at work";

    // The second pump is bought on the upgrades screen, at its lowered price.
    const int cash = Cash();
    player.Tap(Key::Tab).Press("Computer/TabUpgrades").Press("GasStation").Wait(0.5f);
    player.Picture("fuel_upgrades").Press("FillingMachine1/Buy");
    EXPECT_EQ(player.Toast(), "Fuel Machine Unlocked!");
    EXPECT_EQ(Cash(), cash - lowered);
    EXPECT_TRUE(station->isFillingPointActive(1));
}

TEST(PlayFuelWash, TravellingToTheCarWashLandsBesideTheLanesWhereCarsWait) {
    Player player = Begin(WellOff());
    player.Tap(Key::M).Wait(0.4f).Press("FastTravelPanel/Car Wash").Wait(1);
    const CarWasherManager& wash = *CarWasherManager::instance;
    const Vec3 landed = wash.GetObject().ToLocal(player.Position());
    for (const CarWashShed& shed : wash.carWashShed) {
        // Cars drive straight into a bay along its waiting and washing points, about two metres wide.
        const Vec3 lane = wash.GetObject().ToLocal(shed.waitingPoints->Position());
        EXPECT_GT(std::abs(landed.x - lane.x), 2) << "the player lands in the lane of a bay";
    }
    EXPECT_LT(Distance(player.Position(), wash.GetObject().Position()), 12) << "the player lands at the car wash";
}

TEST(PlayFuelWash, AWashBayLockedToALevelShowsItAndIsSoldOnceTheLevelComes) {
    PreparedSave save = BoughtStation(200);
    save.Edit<GameData>(GameData::kRecordName, [](GameData& data) {
        data.playerLevel = 7;
        data.mapXP = LevelManager::XpToLeave(7) - 30;
    });
    Player player = Begin(save);
    CarWasherManager& wash = *CarWasherManager::instance;
    const CarWashShed& machine = wash.carWashShed[2];
    EXPECT_EQ(machine.lockPriceTexts.at(0)->text, "Level 8");
    int cash = Cash();
    player.WalkTo("CarWash/Shed2/Lock/LockBoard").Wait(0.5f).Picture("wash_locked_to_level").Click();
    EXPECT_TRUE(player.Reads("Car Washer Will Unlock At Level 8"));
    EXPECT_EQ(Cash(), cash);
    EXPECT_FALSE(wash.Saved(2).IsBought());

    // The fuel order's XP brings level 8, and the bay's board follows without a restart.
    player.Tap(Key::Tab).Press("Computer/TabFuel").Press("OrderFuel");
    player.WaitToSee("LevelUp", 10).Press("LevelUp/Continue").Wait(1);
    ASSERT_EQ(Record().playerLevel, 8);
    const int price = machine.carWasherPrice;
    EXPECT_EQ(machine.lockPriceTexts.at(0)->text, fmt::format("${}", price));
    cash = Cash();
    player.WalkTo("CarWash/Shed2/Lock/LockBoard").Wait(0.5f).Picture("wash_open_to_buy").Click();
    EXPECT_EQ(player.Toast(), "Car Washer Unlocked!");
    EXPECT_EQ(Cash(), cash - price);
    EXPECT_TRUE(wash.Saved(2).IsBought());
}

TEST(PlayFuelWash, TheMachineWashesTwoCarsInARowPayingXpOnlyWithoutAnOperator) {
    PreparedSave save = WellOff();
    save.Set(GameData::kRecordName, "playerLevel", 8);
    Player player = Begin(save);
    CarWasherManager& wash = *CarWasherManager::instance;
    player.WalkTo("CarWash/Shed2/Lock/LockBoard").Click();
    EXPECT_EQ(player.Toast(), "Car Washer Unlocked!");
    ClearAway(player, "CarWash/Shed2/Trash");
    ClearAway(player, "CarWash/Shed2/Dust");
    player.Tap(Key::Tab).Press("Computer/TabFuel").Press("CarWasherSwitch").Press("Computer/CloseComputer");
    WasherMachineControlSwitch& lever = *wash.carWashShed[2].autoMachineControlSwitch;
    // By the lever, out of the way of the car, which would wait for the player in the bay to step aside.
    player.WalkTo(lever);
    for (int car = 0; car < 2; ++car) {
        player.WaitUntil(
            "a car stands under the machine", [&] { return bool(wash.GetCarInShed(2)); }, 120);
        const int served = wash.ServedCustomerCount();
        const int xp = Record().mapXP;
        if (car == 0) {
            // From the forecourt, out of every bay, the card names the bay where the car waits.
            player.WalkTo(player.Find("CarWash/Shed2").ToWorld({3, 0, 1.5f}), 0.4f);
            ASSERT_LT(wash.playerAtShedIndex, 0);
            player.WaitUntil(
                "the card names the bay",
                [&] { return Stranger::AreaLine() == "A car waits in Wash Bay 3: walk in to wash it"; }, 3);
        }
        player.WalkTo(lever).Click();
        EXPECT_TRUE(lever.leverState);
        if (car == 0) {
            player.Wait(2).PictureFrom("wash_machine", wash.GetObject().ToWorld({-3, 3, 3}),
                                       wash.GetObject().ToWorld({-6, 1, 9}));
        } else {
            // An operator taken on while the machine runs has the car to its name when the run ends.
            player.Tap(Key::Tab).Press("Computer/TabManagement").Press("HiringTab").Press("CarWashOperatorDept");
            player.Press("Candidate0/Hire").Press("HiringConfirm/Confirm").Press("HiringResponse/Close");
            player.Press("CloseComputer");
            ASSERT_TRUE(wash.carWashShed[2].autoMachine->machineAnimOn) << "the run is still going";
        }
        player.WaitUntil(
            "the car is paid for", [&] { return wash.ServedCustomerCount() > served; }, 30);
        EXPECT_EQ(Record().mapXP - xp, car == 0 ? 10 : 0) << "car " << car;
        player.WaitUntil(
            "the run is over", [&] { return !wash.carWashShed[2].autoMachine->machineAnimOn; }, 15);
        EXPECT_FALSE(lever.leverState) << "car " << car;
    }
}

TEST(PlayFuelWash, ACarAtTheSecondPumpOffersItsOtherSide) {
    PreparedSave save = BoughtStation(100);
    save.Edit<GasStationData>(GasStationData::kFileName,
                              [](GasStationData& data) { data.activeFillingPointsIndex = {1}; });
    Player player = Begin(save);
    GasStationManager& station = Station();
    player.WaitUntil(
        "a car stands at the second pump", [&] { return bool(station.GetFillingFuelVehicle(1)); }, 120);
    const GasStationVehicle& car = *station.GetFillingFuelVehicle(1);
    EXPECT_EQ(car.activeFuelPoint, car.fuelPoints.at(0)) << "odd pumps fill from the car's first side";
    EXPECT_TRUE(car.activeFuelPoint->IsActive());
    player.Wait(1).PictureFrom("fuel_car_at_pump1", station.GetObject().ToWorld({3, 3, 14}),
                               station.GetObject().ToWorld({-3, 0.8f, 9}));
}

TEST(PlayFuelWash, TheLineLeadsPastAnAttendantsPumpToAFreeOne) {
    PreparedSave save = BoughtStation(300);
    save.Set(GameData::kRecordName, "playerLevel", 5);
    EmployForGood(save, EmployeeType::FuelAttendants, 0);
    Player player = Begin(save);
    GasStationManager& station = Station();
    const TutorialGuide& guide = *GameTutorialManager::instance->guide;
    FuelMachine& attended = *station.fillingPoints[0].fuelMachine;
    player.WalkTo(attended).WaitUntil(
        "the attendant's car is at the pump", [&] { return bool(station.GetFillingFuelVehicle(0)); }, 120);
    player.Wait(1);
    EXPECT_TRUE(player.Reads("Your fuel attendants serve every car"));
    EXPECT_EQ(guide.PointedObject(), nullptr) << "nothing is the player's to serve";

    // With a pump of the player's own, the line and the marker go on to it, whatever the attendant holds.
    FuelMachine& free = *station.fillingPoints[1].fuelMachine;
    player.WalkTo(free).Click();
    ASSERT_TRUE(station.isFillingPointActive(1));
    // The next car drives up to the free pump rather than queue behind the attendant's.
    player.WaitUntil(
        "a car waits at the free pump", [&] { return bool(station.GetFillingFuelVehicle(1)); }, 120);
    // Coming back to the attendant's pump from the road.
    player.WalkTo(station.GetObject().ToWorld({0, 0, -30})).WalkTo(attended);
    ASSERT_EQ(station.interactingFillingPoint, 0);
    for (int beat = 0; beat < 20; ++beat) {
        player.Wait(0.5f);
        if (station.GetFillingFuelVehicle(0)) {
            EXPECT_EQ(station.GetCurrentProgressText(),
                      "Your fuel attendant is filling this car; a car waits for you at the marked pump");
        }
        EXPECT_EQ(guide.PointedObject(), station.fillingPoints[1].fuelStopPoints[0].vehicle)
            << "never the attendant's machine or nozzle: " << station.GetCurrentProgressText();
    }
    player.Picture("fuel_line_past_attendant");
    player.WalkTo(free).Click();
    FuelNozel& freeNozel = *station.fillingPoints[1].fuelNozel;
    EXPECT_TRUE(freeNozel.IsNozelSelected()) << "the free pump's nozzle is the player's";

    // Its hose reaches the attendant's car too, but a pump fills only the car that stands at it.
    player.WaitUntil(
        "a car stands at the attendant's pump", [&] { return bool(station.GetFillingFuelVehicle(0)); }, 120);
    GasStationVehicle& attendants = *station.GetFillingFuelVehicle(0);
    player.AimAt(*attendants.activeFuelPoint).Click();
    EXPECT_TRUE(freeNozel.IsNozelSelected());
    EXPECT_FALSE(freeNozel.IsNozelInjectedToVehicle());
    EXPECT_EQ(player.Toast(), "This car fills from its own pump: take the nozzle of the pump beside it");
}

TEST(PlayFuelWash, ACarThatThePlayerFillsIsTheirsUntilItPays) {
    PreparedSave save = BoughtStation(300);
    EmployForGood(save, EmployeeType::FuelAttendants, 0);
    Player player = Begin(save);
    GasStationManager& station = Station();
    FillingPoint& point = station.fillingPoints[0];
    FuelMachine& pump = *point.fuelMachine;
    const FuelAttendant& attendant = *point.fuelStationEmployee->Get<FuelAttendant>();
    const TutorialGuide& guide = *GameTutorialManager::instance->guide;
    player.WalkTo(pump).WaitUntil(
        "a car is at the pump", [&] { return bool(station.GetFillingFuelVehicle(0)); }, 120);
    // The attendant has a second or so to set out; the player may take the nozzle while it walks over.
    player.WaitUntil(
        "the nozzle is free to take", [&] { return !point.fuelNozel->employeeHaveNozel && !point.fuelNozel->socket; },
        60);
    GasStationVehicle& car = *station.GetFillingFuelVehicle(0);
    player.WalkTo(pump).Click();
    ASSERT_TRUE(point.fuelNozel->IsNozelSelected());
    const int xp = Record().mapXP;
    const int before = Cash();
    player.WalkTo(*car.activeFuelPoint).Click();
    ASSERT_TRUE(pump.IsFueling()) << "held to the car, the nozzle fills it";
    // The fill takes its time, litre by litre, on the hint bar as on the pump, and the car pays only when it is full.
    player.Wait(3);
    EXPECT_GT(car.currentDeliveredFuel, 2);
    EXPECT_LT(car.currentDeliveredFuel, car.targetFuel);
    EXPECT_EQ(Cash(), before);
    EXPECT_FALSE(attendant.servingVehicle) << "the attendant leaves the player's car to them";
    // The fill runs by itself, and the line says so, rather than send the player to check the pump.
    EXPECT_TRUE(
        player.Reads(fmt::format("The pump fills the car by itself: {} of {} L, then its driver pays",
                                 FormatNumber(car.currentDeliveredFuel, "#0.0"), FormatNumber(car.targetFuel, "#0.0"))))
        << station.GetCurrentProgressText();
    EXPECT_EQ(guide.PointedObject(), nullptr) << "nothing is to be tapped while the car fills";
    player.Picture("fuel_filling_by_hand");
    player.WaitUntil(
        "the car pays", [&] { return Cash() > before; }, 30);
    EXPECT_GE(car.currentDeliveredFuel, car.targetFuel);
    EXPECT_LT(car.currentDeliveredFuel, car.targetFuel + 0.2f) << "it pays as soon as it has what it wanted";
    EXPECT_EQ(Cash() - before, int(std::ceil(car.currentDeliveredFuel * 2)));
    EXPECT_EQ(player.Toast(), fmt::format("${} is Added! You filled the car", Cash() - before)) << "the player's own";
    EXPECT_EQ(Record().mapXP - xp, car.refuleXP);
    EXPECT_FALSE(pump.IsFueling());
    EXPECT_FALSE(point.fuelNozel->IsNozelInjectedToVehicle()) << "the nozzle is back on its pump";

    // The next car is the attendant's again, and a car that the player leaves half served goes back to it.
    player.WaitUntil(
        "the attendant takes the next car", [&] { return bool(attendant.servingVehicle); }, 180);
    player.WaitUntil(
        "the attendant has started the pump", [&] { return pump.IsFueling(); }, 60);
    player.WalkTo(pump).Click();
    EXPECT_FALSE(pump.IsFueling()) << "the player stops the attendant's fill and takes the car over";
    player.Wait(1);
    EXPECT_FALSE(attendant.servingVehicle);
    const int served = station.ServedCustomerCount();
    player.WalkTo(station.GetObject().ToWorld({0, 0, -30}));
    player.WaitUntil(
        "the attendant finishes the car that the player left", [&] { return station.ServedCustomerCount() > served; },
        120);
}

namespace {

/// Where the guide's arrow in the world ends: what it points at lies just below its tip.
std::optional<Vec3> ArrowTip() {
    const Ref<Object> pointer = GameTutorialManager::instance->guide->targetPointer;
    if (!pointer || !pointer->IsActiveInScene()) {
        return std::nullopt;
    }
    return pointer->Position() - kUp * 0.04f;
}

/// How much dirt is left on the roof, in square metres.
float RoofDirt(const CarWasherVehicle& car) {
    const std::optional<CarPartAreas::Dirt> dirt = car.DirtLeft();
    return dirt ? dirt->area[size_t(CarPart::Roof)] : 0;
}

/// The bar of the car in the player's hands is on the screen, reading as the car's own, which is not shown as well: in
/// the window and clear of every part of the HUD that the player must see, of the bay's card and of the docks.
void ExpectTheBarOnTheScreen(const Player& player, const CarWasherVehicle& car) {
    const CarWasherManager& wash = *CarWasherManager::instance;
    ASSERT_TRUE(player.Sees(wash.handWashBar)) << "the bar shows while the player washes";
    EXPECT_EQ(wash.handWashBarText->text, car.washCompleteBarText->text);
    EXPECT_FALSE(car.washCompleteBarCanvas->IsActiveInScene()) << "one bar, not two";
    const Rect bar = wash.handWashBar->Get<UiRect>()->ScreenRect();
    EXPECT_TRUE(bar.min.x >= 0 && bar.min.y >= 0 && bar.max.x <= Screen::Size().x && bar.max.y <= Screen::Size().y);
    const std::vector<KeptInSight*>& kept = Roster<KeptInSight>::All();
    for (size_t i = 0; i < kept.size(); ++i) {
        const Object& part = kept[i]->GetObject();
        if (&part != wash.handWashBar.Get() && part.IsActiveInScene()) {
            EXPECT_FALSE(bar.Overlaps(KeptInSight::ScreenRects()[i])) << "the bar lies over " << part.Path();
        }
    }
    for (const char* part : {"AreaProgress", "Notices", "HandButtons", "Actions"}) {
        const Ref<Object> shown = Scene::Everything().Find(part, Search::Active);
        if (shown && shown->Get<UiRect>()) {
            EXPECT_FALSE(bar.Overlaps(shown->Get<UiRect>()->ScreenRect())) << "the bar lies over " << part;
        }
    }
}

/// Round the car from its side, past its end and down its other side, 0.7 m off its body, spraying, until `enough`
/// holds.
void SprayRoundTheCar(Player& player, const CarWasherVehicle& car, const WaterGun& gun,
                      const std::function<bool()>& enough) {
    const Object& body = car.GetObject();
    struct Stand {
        Vec3 at;
        Vec3 aim;
    };
    std::vector<Stand> round;
    for (const float z : {1.4f, -1.4f}) {
        round.push_back({{1.8f, 0, z}, {0.9f, 0, z}});
    }
    for (const float x : {1.6f, 0.0f, -1.6f}) {
        round.push_back({{x, 0, -3.2f}, {x * 0.5f, 0, -2.2f}});
    }
    for (const float z : {-1.4f, 1.4f}) {
        round.push_back({{-1.8f, 0, z}, {-0.9f, 0, z}});
    }
    for (const float x : {-1.6f, 0.0f, 1.6f}) {
        round.push_back({{x, 0, 3.2f}, {x * 0.5f, 0, 2.2f}});
    }
    for (const Stand& stand : round) {
        if (enough()) {
            break;
        }
        player.WalkTo(body.ToWorld(stand.at), 0.4f);
        for (const float sweep : {-0.6f, 0.0f, 0.6f}) {
            for (const float height : {0.4f, 0.9f, 1.4f}) {
                if (enough()) {
                    break;
                }
                const Vec3 along = std::abs(stand.aim.x) > 0.8f ? Vec3{0, 0, sweep} : Vec3{sweep, 0, 0};
                player.AimAt(body.ToWorld(stand.aim + along + Vec3{0, height, 0})).Wait(0.2f);
                ASSERT_TRUE(gun.gunPicked) << "the hose reaches round the car";
                if (!car.isCompleted) {
                    EXPECT_TRUE(player.Reads(car.washCompleteBarText->text)) << "the clean share is in sight";
                }
            }
        }
    }
}
} // namespace

TEST(PlayFuelWash, EveryKindOfCarIsFilledWhereTheArrowPoints) {
    Player player = Begin(BoughtStation(400));
    GasStationManager& station = Station();
    FillingPoint& point = station.fillingPoints[0];
    FuelMachine& pump = *point.fuelMachine;
    for (int kind = 0; kind < station.vehiclesPool.TemplateCount(); ++kind) {
        SCOPED_TRACE(kind);
        station.vehicleSpawnCounter = kind;
        player.WalkTo(pump).WaitUntil(
            "a car is at the pump", [&] { return bool(station.GetFillingFuelVehicle(0)); }, 120);
        GasStationVehicle& car = *station.GetFillingFuelVehicle(0);
        player.Click();
        ASSERT_TRUE(point.fuelNozel->IsNozelSelected());

        // The arrow now shows the car's fuel cap; the player steps out beside it and aims at the arrow's tip.
        std::optional<Vec3> tip = ArrowTip();
        ASSERT_TRUE(tip) << "the arrow shows where the nozzle goes";
        const Vec3 outward = Normalized(Flat(*tip - car.GetObject().Position()));
        player.WalkTo(*tip + outward * 1.4f - kUp * tip->y, 0.3f).AimAt(*tip);
        player.Picture(fmt::format("fuel_arrow_on_cap_{}", kind));
        EXPECT_TRUE(player.Aimed() && player.Aimed()->IsWithin(*car.activeFuelPoint))
            << "the arrow's tip is on " << (player.Aimed() ? player.Aimed()->Path() : "nothing");
        EXPECT_TRUE(player.Reads("Tap To Place Fuel Nozzle!"));
        const Color wantedColour = pump.orderedFuelText->color;
        const int before = Cash();
        player.Click();
        ASSERT_TRUE(car.IsFuelNozelInjected());
        ASSERT_TRUE(pump.IsFueling());

        // The car pays once it has what it wanted, and the pump's face is cleared for the next one.
        player.WaitUntil(
            "the car pays", [&] { return Cash() > before; }, 30);
        EXPECT_NEAR(car.currentDeliveredFuel, car.targetFuel, 0.2f);
        EXPECT_EQ(Cash() - before, int(std::ceil(car.currentDeliveredFuel * 2)));
        EXPECT_EQ(pump.orderedFuelText->text, "00.00");
        EXPECT_TRUE(pump.orderedFuelText->color == wantedColour);
    }
}

TEST(PlayFuelWash, ACarIsWashedFromTheGroundTillItsBarSaysWashed) {
    Player player = Begin(OpenWashBay());
    CarWasherManager& wash = *CarWasherManager::instance;
    WaterGun& gun = *wash.carWashShed[0].washerGun;
    WalkToTheGun(player, gun)
        .WaitUntil(
            "a car stands in the bay", [&] { return bool(wash.GetCarInShed(0)); }, 120);
    CarWasherVehicle& car = *wash.GetCarInShed(0);
    const Object& body = car.GetObject();
    const Text& words = *car.washCompleteBarText;
    player.Click();
    ASSERT_TRUE(gun.gunPicked);

    // The nozzle turns before the water runs, and says how it sprays.
    player.Press("NozzleButton");
    EXPECT_NE(player.Toast().find("level"), std::string::npos) << player.Toast();
    EXPECT_FALSE(gun.isNozleInVerticleRot);
    player.Press("NozzleButton");
    EXPECT_TRUE(gun.isNozleInVerticleRot);

    // Shown up, the dirt stays in sight while the key is pressed again, and goes a few seconds after the last press.
    // The water is still off: sprayed at one spot for as long, the car would light its dirt up by itself.
    player.WalkTo(body.ToWorld({2.4f, 0, 0}), 0.3f).AimAt(body.ToWorld({0.9f, 0.8f, 0}));
    player.Tap(Key::Digit7).Wait(2.5f).Tap(Key::Digit7).Wait(2.5f);
    EXPECT_GT(car.material->highlightAmount, 0.99f);
    player.Wait(4);
    EXPECT_EQ(car.material->highlightAmount, 0);
    player.Click();
    ASSERT_TRUE(gun.isGunOn);
    EXPECT_EQ(words.text, "Clean 0%");

    // From the ground on either side and at either end, as a person sweeps a hose: along the sides, then over the roof.
    const Vec3 stands[] = {{2.4f, 0, 0}, {-2.4f, 0, 0}, {0, 0, 3.6f}, {0, 0, -3.6f}};
    int roofSeen = 0;
    for (const Vec3& stand : stands) {
        if (car.isCompleted) {
            break;
        }
        player.WalkTo(body.ToWorld(stand), 0.3f);
        ASSERT_NEAR(player.Position().y, body.Position().y, 0.3f) << "on the ground";
        const bool atSide = std::abs(stand.x) > 1;
        for (float along = 2; along >= -2 && !car.isCompleted; along -= 0.5f) {
            for (const float height : {0.5f, 0.9f, 1.3f}) {
                const Vec3 onSide = atSide ? Vec3{stand.x > 0 ? 0.9f : -0.9f, height, along * 0.9f}
                                           : Vec3{along * 0.35f, height, stand.z > 0 ? 2.1f : -2.1f};
                player.AimAt(body.ToWorld(onSide)).Wait(0.15f);
            }
        }
        // The roof, seen across from where the player stands.
        const float roofBefore = RoofDirt(car);
        for (float along = 1; along >= -1.5f && !car.isCompleted; along -= 0.5f) {
            for (const float across : {0.4f, 0.0f, -0.3f}) {
                const Vec3 onRoof = atSide ? Vec3{stand.x > 0 ? across : -across, 1.5f, along}
                                           : Vec3{along * 0.5f, 1.5f, stand.z > 0 ? across * 2 : -across * 2};
                player.AimAt(body.ToWorld(onRoof)).Wait(0.15f);
            }
        }
        roofSeen += car.isCompleted || RoofDirt(car) < roofBefore;
        if (!car.isCompleted) {
            ExpectTheBarOnTheScreen(player, car);
            EXPECT_NE(words.text, "Clean 0%");
            player.Picture(fmt::format("wash_from_the_ground_{}", &stand - stands));
        }
    }
    player.WaitUntil(
        "the bar says the car is washed", [&] { return words.text == "Washed!"; }, 5);
    EXPECT_GT(roofSeen, 0) << "the roof is cleaned from the ground";
    EXPECT_EQ(wash.handWashBarText->text, "Washed!");
    EXPECT_TRUE(player.Sees(wash.handWashBar));
    player.Picture("wash_done");
}

TEST(PlayFuelWash, ACarIsWashedWithinAMinuteByAPlayerWhoSpraysOnceRoundIt) {
    Player player = Begin(OpenWashBay());
    CarWasherManager& wash = *CarWasherManager::instance;
    WaterGun& gun = *wash.carWashShed[0].washerGun;
    WalkToTheGun(player, gun)
        .WaitUntil(
            "a car stands in the bay", [&] { return bool(wash.GetCarInShed(0)); }, 120);
    CarWasherVehicle& car = *wash.GetCarInShed(0);
    const Object& body = car.GetObject();
    player.Click();
    ASSERT_TRUE(gun.gunPicked);

    // Carried out of the bay, the gun goes back to its holder, and the screen says where to take it up again.
    const Vec3 outOfTheMouth = Normalized(Flat(body.Position() - body.ToWorld({0, 0, 1})));
    player.WalkTo(Flat(gun.gunNozelPoint->Position()) + outOfTheMouth * 4.0f, 0.5f);
    EXPECT_FALSE(gun.gunPicked);
    EXPECT_NE(player.Toast().find("pick it up there again"), std::string::npos) << player.Toast();
    player.WalkTo(*gun.gunNozelPoint).AimAt(*gun.gunNozelPoint).Tap(Key::E);
    ASSERT_TRUE(gun.gunPicked) << "the holder gives the gun at the key";

    // The key held down sprays, as a trigger, and the bay's line counts the clean share while it does.
    player.WalkTo(body.ToWorld({1.8f, 0, 1.4f}), 0.3f).AimAt(body.ToWorld({0.9f, 0.8f, 1.4f}));
    player.KeyDown(Key::E).Wait(0.5f);
    EXPECT_TRUE(gun.isGunOn);
    const float start = Time::Now();
    SprayRoundTheCar(player, car, gun, [&] { return car.isCompleted; });
    EXPECT_TRUE(car.isCompleted);
    EXPECT_LT(Time::Now() - start, 60);
    player.KeyUp(Key::E);
    EXPECT_FALSE(gun.isGunOn) << "let go, the key stops the water";
}

namespace {

/// The share of a car that one sweep of the spray cleans, played at this many frames a second: down its side and back
/// at two heights, from the floor, each aim held until the same moment of the spray at any frame rate.
float ShareCleanedBySweep(int framesPerSecond) {
    Player player = Begin(OpenWashBay());
    CarWasherManager& wash = *CarWasherManager::instance;
    WaterGun& gun = *wash.carWashShed[0].washerGun;
    WalkToTheGun(player, gun)
        .WaitUntil(
            "a car stands in the bay", [&] { return bool(wash.GetCarInShed(0)); }, 120);
    const CarWasherVehicle& car = *wash.GetCarInShed(0);
    const Object& body = car.GetObject();
    player.Click();
    player.WalkTo(body.ToWorld({2.3f, 0, 0}), 0.3f).AimAt(body.ToWorld({0.9f, 0.5f, 2}));
    player.AtFrameRate(framesPerSecond).KeyDown(Key::E);
    player.WaitUntil(
        "the water runs", [&] { return gun.isGunOn; }, 2);
    const float start = Time::Now();
    constexpr float kEachAim = 0.4f;
    int step = 0;
    for (const float height : {0.5f, 1.1f}) {
        for (float along = 2; along >= -2; along -= 0.5f) {
            player.AimAt(body.ToWorld({0.9f, height, height > 1 ? -along : along}));
            player.Wait(std::max(0.0f, start + float(++step) * kEachAim - Time::Now()));
        }
    }
    const float share = car.cleanedPercentage;
    player.KeyUp(Key::E).AtFrameRate(60);
    return share;
}

} // namespace

/// A slow machine draws fewer frames, and the spray cleans as much a second all the same.
TEST(PlayFuelWash, TheSprayCleansAsMuchASecondAtAnyFrameRate) {
    const float fast = ShareCleanedBySweep(60);
    const float slow = ShareCleanedBySweep(12);
    EXPECT_GT(fast, 0.05f);
    EXPECT_NEAR(slow, fast, 0.1f * fast);
}

namespace {

/// Where a car's roof lies, in its own space: the faces that face up in the top fifth of its height.
Bounds RoofOf(const CarWasherVehicle& car) {
    const Mesh& mesh = *car.Get<MeshRenderer>()->mesh;
    const Bounds whole = mesh.GetBounds();
    Bounds roof{Vec3{1e9f}, Vec3{-1e9f}};
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vec3 a = mesh.vertices[mesh.indices[i]].position;
        const Vec3 b = mesh.vertices[mesh.indices[i + 1]].position;
        const Vec3 c = mesh.vertices[mesh.indices[i + 2]].position;
        const Vec3 normal = Cross(b - a, c - a);
        const Vec3 middle = (a + b + c) / 3.0f;
        if (normal.y > std::abs(normal.x) && normal.y > std::abs(normal.z) &&
            middle.y >= whole.min.y + 0.8f * whole.Size().y) {
            roof.min = glm::min(roof.min, glm::min(a, glm::min(b, c)));
            roof.max = glm::max(roof.max, glm::max(a, glm::max(b, c)));
        }
    }
    return roof;
}

} // namespace

/// Every bit of a car that counts is reached from the floor: a player who never leaves it sprays each model's roof
/// from its sides and its ends and leaves no dirt on it, whatever stands on it, and then the rest of the car.
TEST(PlayFuelWash, EveryModelIsCleanedAllOverFromTheFloorItsRoofToo) {
    Player player = Begin(OpenWashBay());
    CarWasherManager& wash = *CarWasherManager::instance;
    WaterGun& gun = *wash.carWashShed[0].washerGun;
    WalkToTheGun(player, gun).Click();
    ASSERT_TRUE(gun.gunPicked);
    std::set<int> models;
    for (int served = 0; served < 4; ++served) {
        player.WaitUntil(
            "a car stands in the bay", [&] { return wash.GetCarInShed(0) && !wash.GetCarInShed(0)->isCompleted; }, 120);
        CarWasherVehicle& car = *wash.GetCarInShed(0);
        SCOPED_TRACE(car.GetObject().name);
        models.insert(car.vehicleId);
        const Object& body = car.GetObject();
        const Bounds roof = RoofOf(car);
        ASSERT_GT(RoofDirt(car), 0.3f) << "the roof comes dirty";
        const Bounds whole = car.Get<MeshRenderer>()->mesh->GetBounds();
        // Half a metre off each side, at the roof's front and back, and off each end; across the roof and along it.
        const float side = whole.max.x + 0.5f;
        const float front = roof.max.z - 0.3f;
        const float back = roof.min.z + 0.3f;
        const Vec3 stands[] = {{side, 0, front},           {side, 0, back},
                               {-side, 0, back},           {-side, 0, front},
                               {0, 0, whole.max.z + 0.6f}, {0, 0, whole.min.z - 0.6f}};
        // From each place, aimed over the part of the car between the bounds, at the height given.
        const auto sweep = [&](const Bounds& over, float height, float seconds) {
            for (const Vec3& stand : stands) {
                player.WalkTo(body.ToWorld(stand), 0.3f);
                ASSERT_NEAR(player.Position().y, body.Position().y, 0.1f) << "on the floor";
                for (float along = over.min.z; along <= over.max.z + 0.01f; along += 0.3f) {
                    for (float across = over.min.x; across <= over.max.x + 0.01f; across += 0.3f) {
                        player.AimAt(body.ToWorld({across, height, along})).Wait(seconds);
                    }
                }
            }
        };
        // Held unwashed, the car shows that all of its roof, and then all the rest of it, is reached from the floor,
        // to the last texel.
        const float threshold = std::exchange(car.requiredCleanPercentage, 1.0f);
        player.KeyDown(Key::E);
        sweep(roof, roof.min.y, 0.1f);
        player.KeyUp(Key::E);
        const std::optional<CarPartAreas::Dirt> left = car.DirtLeft();
        ASSERT_TRUE(left);
        EXPECT_EQ(left->area[size_t(CarPart::Roof)], 0)
            << "left on the roof about " << left->middle[size_t(CarPart::Roof)].x << ", "
            << left->middle[size_t(CarPart::Roof)].y << ", " << left->middle[size_t(CarPart::Roof)].z;
        player.Picture(fmt::format("wash_roof_from_the_floor_{}", car.vehicleId));
        player.KeyDown(Key::E);
        SprayRoundTheCar(player, car, gun, [] { return false; });
        sweep(whole, 1.0f, 0.05f);
        EXPECT_EQ(car.cleanedPixels, car.totalPixels);
        EXPECT_TRUE(player.Reads("Clean 100%"));
        car.requiredCleanPercentage = threshold;
        SprayRoundTheCar(player, car, gun, [&] { return car.isCompleted; });
        player.KeyUp(Key::E);
        ASSERT_TRUE(car.isCompleted);
        WalkToTheGun(player, gun);
    }
    EXPECT_EQ(models.size(), 4u) << "every model";
}

namespace {

/// The share of what the player sees of a car that shows dirt, by area: its mask read as the screen reads it, smoothed
/// between texels, over every face but those underneath.
float DrawnDirt(const CarWasherVehicle& car) {
    const Mesh& mesh = *car.Get<MeshRenderer>()->mesh;
    const Pixels mask = car.material->overlayMask->ReadTexels();
    const auto green = [&](int x, int y) {
        return mask.At((x % mask.width + mask.width) % mask.width, (y % mask.height + mask.height) % mask.height).g;
    };
    const auto shows = [&](Vec2 uv) {
        const Vec2 at = uv * Vec2(float(mask.width), float(mask.height)) - 0.5f;
        const int x = int(std::floor(at.x));
        const int y = int(std::floor(at.y));
        const float s = at.x - float(x);
        const float t = at.y - float(y);
        const float value = (green(x, y) * (1 - s) + green(x + 1, y) * s) * (1 - t) +
                            (green(x, y + 1) * (1 - s) + green(x + 1, y + 1) * s) * t;
        return value > 0.002f;
    };
    float dirty = 0;
    float all = 0;
    constexpr int kSteps = 12;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vertex& a = mesh.vertices[mesh.indices[i]];
        const Vertex& b = mesh.vertices[mesh.indices[i + 1]];
        const Vertex& c = mesh.vertices[mesh.indices[i + 2]];
        const Vec3 across = Cross(b.position - a.position, c.position - a.position);
        if (across.y < 0 && std::abs(across.y) > std::max(std::abs(across.x), std::abs(across.z))) {
            continue;
        }
        const float piece = Length(across) / 2 / float(kSteps * kSteps);
        for (int u = 0; u < kSteps; ++u) {
            for (int v = 0; u + v < kSteps; ++v) {
                for (const float third : {1 / 3.0f, 2 / 3.0f}) {
                    if (third > 0.5f && u + v + 1 >= kSteps) {
                        continue;
                    }
                    const float p = (float(u) + third) / kSteps;
                    const float q = (float(v) + third) / kSteps;
                    all += piece;
                    dirty += shows(a.uv + (b.uv - a.uv) * p + (c.uv - a.uv) * q) ? piece : 0;
                }
            }
        }
    }
    return all > 0 ? dirty / all : 0;
}

} // namespace

/// The share that a car's card reads is how much of it looks clean, for every model: sprayed half clean, most of the
/// way, and up to its wash, what shows of its dirt is what the card leaves over.
TEST(PlayFuelWash, EveryCarLooksAsCleanAsItsCardSays) {
    Player player = Begin(OpenWashBay());
    CarWasherManager& wash = *CarWasherManager::instance;
    WaterGun& gun = *wash.carWashShed[0].washerGun;
    WalkToTheGun(player, gun).Click();
    ASSERT_TRUE(gun.gunPicked);
    std::set<int> models;
    for (int served = 0; served < 4; ++served) {
        player.WaitUntil(
            "a car stands in the bay", [&] { return wash.GetCarInShed(0) && !wash.GetCarInShed(0)->isCompleted; }, 120);
        CarWasherVehicle& car = *wash.GetCarInShed(0);
        SCOPED_TRACE(car.GetObject().name);
        models.insert(car.vehicleId);
        EXPECT_GT(DrawnDirt(car), 0.97f) << "it comes dirty all over";
        player.KeyDown(Key::E);
        for (const int percent : {30, 48, 60}) {
            SprayRoundTheCar(player, car, gun, [&] { return car.CleanPercentShown() >= percent; });
            ASSERT_FALSE(car.isCompleted);
            const int shown = car.CleanPercentShown();
            EXPECT_TRUE(player.Reads(fmt::format("Clean {}%", shown)));
            EXPECT_NEAR(100 * (1 - DrawnDirt(car)), float(shown), 6) << "read at " << percent << "%";
        }
        player.Picture(fmt::format("wash_looks_as_clean_as_it_reads_{}", car.vehicleId));
        SprayRoundTheCar(player, car, gun, [&] { return car.isCompleted; });
        player.KeyUp(Key::E);
        EXPECT_TRUE(car.isCompleted) << "sprayed round, it is washed";
        // Out of the way of the washed car, which backs out, and of the next.
        WalkToTheGun(player, gun);
    }
    EXPECT_EQ(models.size(), 4u) << "every model";
}

namespace {

/// How far apart two colours of the window look: the distance between them in CIE L*a*b*, where about 2 is just seen
/// and 40 is two colours that are told apart at a glance.
float LookApart(Color one, Color other) {
    const auto lab = [](Color colour) {
        const auto linear = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
        const Vec3 rgb{linear(colour.r), linear(colour.g), linear(colour.b)};
        const Vec3 xyz = Vec3{0.4124f * rgb.x + 0.3576f * rgb.y + 0.1805f * rgb.z,
                              0.2126f * rgb.x + 0.7152f * rgb.y + 0.0722f * rgb.z,
                              0.0193f * rgb.x + 0.1192f * rgb.y + 0.9505f * rgb.z} /
                         Vec3{0.9505f, 1.0f, 1.089f};
        const auto f = [](float t) { return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.0f / 116; };
        return Vec3{116 * f(xyz.y) - 16, 500 * (f(xyz.x) - f(xyz.y)), 200 * (f(xyz.y) - f(xyz.z))};
    };
    return Length(lab(one) - lab(other));
}

/// The window's picture from a camera put there for the purpose, without the interface.
Pixels PictureThrough(Player& player, Camera& eye) {
    std::vector<Canvas*> screens = Scene::FindAll<Canvas>();
    std::erase_if(screens, [](const Canvas* canvas) { return canvas->inWorld || !canvas->IsEnabled(); });
    for (Canvas* screen : screens) {
        screen->SetEnabled(false);
    }
    eye.priority = 1000;
    player.Frames(1);
    Pixels seen = player.GetEngine().Capture();
    for (Canvas* screen : screens) {
        screen->SetEnabled(true);
    }
    return seen;
}

} // namespace

/// Lit up by key 7, the dirt left on a car is told from its paint at a glance, whatever the paint: yellow dirt lay on
/// the yellow car as if it were clean. Seen from either side, each pixel of the dirt that the window shows is set
/// against the paint that the same pixel shows once the car is clean.
TEST(PlayFuelWash, TheDirtLitUpReadsOnEveryPaint) {
    Player player = Begin(OpenWashBay());
    CarWasherManager& wash = *CarWasherManager::instance;
    WaterGun& gun = *wash.carWashShed[0].washerGun;
    WalkToTheGun(player, gun).Click();
    ASSERT_TRUE(gun.gunPicked);
    std::set<int> models;
    for (int served = 0; served < 4; ++served) {
        player.WaitUntil(
            "a car stands in the bay", [&] { return wash.GetCarInShed(0) && !wash.GetCarInShed(0)->isCompleted; }, 120);
        CarWasherVehicle& car = *wash.GetCarInShed(0);
        SCOPED_TRACE(car.GetObject().name);
        models.insert(car.vehicleId);
        player.KeyDown(Key::E);
        SprayRoundTheCar(player, car, gun, [&] { return car.CleanPercentShown() >= 45; });
        player.KeyUp(Key::E).Tap(Key::Digit7).Wait(0.6f);
        ASSERT_GT(car.material->highlightAmount, 0.99f) << "the key lights the dirt up";
        const Pixels mask = car.material->overlayMask->ReadTexels();
        for (const Vec3& from : {Vec3{1.9f, 2.4f, 2.8f}, Vec3{-1.9f, 2.4f, -2.8f}}) {
            Object& tripod = Scene::Root().AddChild("Tripod", car.GetObject().ToWorld(from));
            tripod.LookAt(car.GetObject().ToWorld({0, 0.8f, 0}));
            Camera& eye = tripod.Add<Camera>();
            const Pixels lit = PictureThrough(player, eye);
            // The paint under the same pixels: the car as it looks once it is clean.
            const std::shared_ptr<Texture> dirt = std::exchange(car.material->overlayMask, nullptr);
            const Pixels paint = PictureThrough(player, eye);
            car.material->overlayMask = dirt;
            std::vector<float> apart;
            for (int y = 4; y < lit.height; y += 6) {
                for (int x = 4; x < lit.width; x += 6) {
                    const std::optional<RayHit> hit =
                        Physics::Raycast(eye.ScreenToRay({float(x), float(y)}), 10, car.layerMask);
                    if (!hit || !hit->object || !hit->object->IsWithin(car.GetObject())) {
                        continue;
                    }
                    const int u = std::clamp(int(hit->uv.x * float(mask.width)), 0, mask.width - 1);
                    const int v = std::clamp(int(hit->uv.y * float(mask.height)), 0, mask.height - 1);
                    if (mask.At(u, v).g > 0) {
                        apart.push_back(LookApart(lit.At(x, y), paint.At(x, y)));
                    }
                }
            }
            tripod.SetActive(false);
            tripod.Destroy();
            ASSERT_GT(apart.size(), 200u) << "the dirt left is in sight";
            std::ranges::sort(apart);
            EXPECT_GT(apart[apart.size() / 10], 40)
                << "nine in ten of its pixels stand apart from the paint, seen from "
                << (from.x > 0 ? "its right" : "its left");
        }
        player.Picture(fmt::format("wash_dirt_lit_on_{}", car.GetObject().name));
        EXPECT_TRUE(player.Reads("Clean")) << "the card is up";
        player.KeyDown(Key::E);
        SprayRoundTheCar(player, car, gun, [&] { return car.isCompleted; });
        player.KeyUp(Key::E);
        WalkToTheGun(player, gun);
    }
    EXPECT_EQ(models.size(), 4u) << "every paint";
}

/// Once the card says where the dirt is left, the guide's marker counts the metres from the player to that dirt from
/// all round the car, the car between them or not: it stands over the dirt, in sight over the car.
TEST(PlayFuelWash, TheMarkerCountsTheMetresToTheDirtLeft) {
    Player player = Begin(OpenWashBay());
    CarWasherManager& wash = *CarWasherManager::instance;
    WaterGun& gun = *wash.carWashShed[0].washerGun;
    WalkToTheGun(player, gun)
        .WaitUntil(
            "a car stands in the bay", [&] { return bool(wash.GetCarInShed(0)); }, 120);
    CarWasherVehicle& car = *wash.GetCarInShed(0);
    const Object& body = car.GetObject();
    player.Click();
    ASSERT_TRUE(gun.gunPicked);
    // Its right side only, from beside it, till the card says where the dirt is left.
    player.WalkTo(body.ToWorld({1.9f, 0, 0}), 0.4f).KeyDown(Key::E);
    const auto showsWhere = [] { return Stranger::AreaLine().starts_with("Dirt Is Left On The Car's"); };
    for (int sweep = 0; sweep < 12 && !showsWhere(); ++sweep) {
        for (const float along : {-1.6f, -0.8f, 0.0f, 0.8f, 1.6f}) {
            for (const float height : {0.5f, 0.9f}) {
                player.AimAt(body.ToWorld({0.9f, height, along})).Wait(0.15f);
            }
        }
    }
    player.KeyUp(Key::E);
    ASSERT_TRUE(showsWhere()) << Stranger::AreaLine();
    const TutorialGuide& guide = *GameTutorialManager::instance->guide;
    const Vec3 stands[] = {{1.9f, 0, -1.6f}, {1.9f, 0, 1.6f},   {0, 0, 3.2f},
                           {-1.9f, 0, 1.6f}, {-1.9f, 0, -1.6f}, {0, 0, -3.4f}};
    int read = 0;
    for (const Vec3& stand : stands) {
        StepTo(player, body.ToWorld(stand));
        // Looking away from the car, the marker stands at the window's edge and counts the metres.
        player.AimAt(body.ToWorld(stand * 2.0f + Vec3{0, 1.6f, 0})).Wait(0.5f);
        const Ref<Object> dirt = guide.PointedObject();
        ASSERT_TRUE(dirt);
        if (!guide.screenMarker->GetObject().IsActiveInScene()) {
            continue;
        }
        ++read;
        const float metres = std::stof(guide.screenMarkerDistance->text);
        const float straight = Distance(Flat(player.Position()), Flat(dirt->Position()));
        SCOPED_TRACE(fmt::format("at ({:.1f}, {:.1f}) from the car", stand.x, stand.z));
        EXPECT_NEAR(metres, straight, 1.0f) << "straight to it, over the car";
    }
    EXPECT_GT(read, 2) << "the marker shows";
}

namespace {

/// An open car wash with a washer in its first bay.
PreparedSave WasherInTheFirstBay() {
    PreparedSave save = OpenWashBay();
    EmployForGood(save, EmployeeType::CarWasher, 0);
    return save;
}

/// The player takes up the first bay's gun before its car comes, and sprays the car to this share.
CarWasherVehicle& SprayTheWashersCarTo(Player& player, int percent) {
    CarWasherManager& wash = *CarWasherManager::instance;
    WaterGun& gun = *wash.carWashShed[0].washerGun;
    // With the gun in the player's hand the washer leaves the bay's next car to them.
    player.WalkTo(gun).Click();
    EXPECT_TRUE(gun.gunPicked);
    player.WaitUntil(
        "a car stands in the bay", [&] { return bool(wash.GetCarInShed(0)); }, 120);
    CarWasherVehicle& car = *wash.GetCarInShed(0);
    player.KeyDown(Key::E);
    SprayRoundTheCar(player, car, gun, [&] { return car.CleanPercentShown() >= percent; });
    player.KeyUp(Key::E);
    EXPECT_FALSE(car.isCompleted);
    return car;
}

} // namespace

TEST(PlayFuelWash, ACarThatThePlayerWashesIsTheirsUntilItIsWashed) {
    Player player = Begin(WasherInTheFirstBay());
    CarWasherManager& wash = *CarWasherManager::instance;
    WaterGun& gun = *wash.carWashShed[0].washerGun;
    const WasherEmployee& washer = *wash.carWashShed[0].carWashShedEmp->Get<WasherEmployee>();
    CarWasherVehicle& car = SprayTheWashersCarTo(player, 30);

    // Put down half done, the car waits for the player, and the line says what to do. Its bar is over it again.
    player.WalkTo(*gun.gunNozelPoint).AimAt(*gun.gunNozelPoint).Tap(Key::E);
    ASSERT_FALSE(gun.gunPicked);
    EXPECT_TRUE(car.washCompleteBarCanvas->IsActiveInScene());
    EXPECT_FALSE(player.Sees(wash.handWashBar));
    player.Wait(15);
    EXPECT_FALSE(washer.servingVehicle) << "the washer leaves the player's car";
    EXPECT_FALSE(gun.IsEmployeeHasGun());
    EXPECT_TRUE(player.Reads("Pick Gun To Wash The Car"));
    player.AimAt(*gun.gunNozelPoint).Tap(Key::E);
    ASSERT_TRUE(gun.gunPicked);
    const int cash = Cash();
    const int xp = Record().mapXP;
    player.KeyDown(Key::E);
    SprayRoundTheCar(player, car, gun, [&] { return car.isCompleted; });
    player.KeyUp(Key::E);
    ASSERT_TRUE(car.isCompleted);
    player.WaitUntil(
        "the car pays", [&] { return Cash() > cash; }, 10);
    EXPECT_EQ(player.Toast(), fmt::format("${} is Added! You washed the car", Cash() - cash)) << "the player's own";
    EXPECT_GT(Record().mapXP, xp);
    // The money line, and the bay's line until the next car stands in the bay, keep what the car paid.
    const int paid = Cash() - cash;
    EXPECT_TRUE(player.Reads(fmt::format("A driver paid ${} for the wash", paid)));
    const std::string told =
        fmt::format("Car Washed! A driver paid ${} for the wash: the next car drives into this bay", paid);
    EXPECT_TRUE(player.Wait(1).Reads(told)) << "as the car drives off";
    player.Picture("wash_players_car_paid");

    // The next car is the washer's, and says so as it pays. The gun is hung up from where it is taken, out of the
    // cars' way.
    WalkToTheGun(player, gun).AimAt(*gun.gunNozelPoint).Tap(Key::E);
    const int before = Cash();
    player.WaitUntil(
        "the washer's car pays", [&] { return Cash() > before; }, 240);
    EXPECT_EQ(player.Toast(),
              fmt::format("${} is Added! Your car washer washed the car in Wash Bay 1", Cash() - before));
    EXPECT_FALSE(player.Reads(told)) << "the next car has been and gone";
}

TEST(PlayFuelWash, ThePayOfTheLastWashStaysOnTheLineUntilTheNextCarIsSprayed) {
    Player player = Begin(OpenWashBay());
    CarWasherManager& wash = *CarWasherManager::instance;
    WaterGun& gun = *wash.carWashShed[0].washerGun;
    player.WalkTo(gun).Click();
    ASSERT_TRUE(gun.gunPicked);
    player.WaitUntil(
        "a car stands in the bay", [&] { return bool(wash.GetCarInShed(0)); }, 120);
    CarWasherVehicle& car = *wash.GetCarInShed(0);
    const int cash = Cash();
    player.KeyDown(Key::E);
    SprayRoundTheCar(player, car, gun, [&] { return car.isCompleted; });
    player.KeyUp(Key::E);
    ASSERT_TRUE(car.isCompleted);
    player.WaitUntil(
        "the car pays", [&] { return Cash() > cash; }, 10);
    const int paid = Cash() - cash;

    // The next car drives in within seconds: with the gun still in hand, the line keeps the last car's pay until the
    // player sprays the new one.
    player.WaitUntil(
        "the next car stands in the bay", [&] { return wash.GetCarInShed(0) && !wash.GetCarInShed(0)->isCompleted; },
        120);
    CarWasherVehicle& next = *wash.GetCarInShed(0);
    const std::string told = fmt::format("Car Washed! A driver paid ${} for your last wash.", paid);
    EXPECT_TRUE(player.Wait(1).Reads(told)) << Stranger::AreaLine();
    EXPECT_TRUE(player.Reads("Point At Car & Tap To Wash: Clean 0%"));
    player.Picture("wash_last_pay_beside_the_next_car");
    // A player who keeps the trigger down sprays the new car at once: the pay stays in sight a while all the same.
    const float paidAt = wash.carWashShed[0].playersPaidAt;
    player.KeyDown(Key::E);
    SprayRoundTheCar(player, next, gun, [&] { return next.CleanPercentShown() >= 3; });
    ASSERT_LT(Time::Now() - paidAt, 10);
    EXPECT_TRUE(player.Reads(told)) << "just after the pay, whatever the spray does";
    SprayRoundTheCar(player, next, gun, [&] { return Time::Now() - paidAt > 11 && next.CleanPercentShown() >= 10; });
    player.KeyUp(Key::E);
    EXPECT_FALSE(player.Reads(told)) << "spraying the new car, the line speaks of it";
}

// Where the dirt is left on one of the car's sides, the line names that side as the player beside the car sees it.
TEST(PlayFuelWash, TheDirtLeftOnASideIsNamedAsThePlayerBesideTheCarSeesIt) {
    Player player = Begin(OpenWashBay());
    CarWasherManager& wash = *CarWasherManager::instance;
    WaterGun& gun = *wash.carWashShed[0].washerGun;
    WalkToTheGun(player, gun)
        .WaitUntil(
            "a car stands in the bay", [&] { return bool(wash.GetCarInShed(0)); }, 120);
    CarWasherVehicle& car = *wash.GetCarInShed(0);
    const Object& body = car.GetObject();
    player.Click();
    ASSERT_TRUE(gun.gunPicked);
    // The car's own left, away from its right.
    car.dirtLeftOn = CarPart::LeftSide;
    const std::pair<float, const char*> stands[] = {
        {2.4f, "Dirt Is Left On The Car's Far Side: Walk Round To It"},
        {-2.4f, "Dirt Is Left On The Car's Near Side"},
    };
    for (const auto& [across, words] : stands) {
        player.WalkTo(body.ToWorld({across, 0, 0}), 0.3f).AimAt(body.ToWorld({0, 0.8f, 0}));
        ASSERT_TRUE(gun.gunPicked);
        wash.CheckCarWasherProgress(0, true);
        EXPECT_TRUE(Stranger::AreaLine().starts_with(words)) << Stranger::AreaLine();
    }
    // At an end of the car a side keeps the name that it had from beside it, as the player stood last, until they go
    // over past the car's middle, where the car's own left and right, named there, read as another side.
    const std::pair<Vec3, const char*> atTheEnd[] = {
        {{0.3f, 0, -3.3f}, "Dirt Is Left On The Car's Near Side"},
        {{1.0f, 0, -3.3f}, "Dirt Is Left On The Car's Far Side: Walk Round To It"},
        {{-0.3f, 0, -3.3f}, "Dirt Is Left On The Car's Far Side: Walk Round To It"},
    };
    for (const auto& [at, words] : atTheEnd) {
        player.WalkTo(body.ToWorld(at), 0.2f);
        wash.CheckCarWasherProgress(0, true);
        EXPECT_TRUE(Stranger::AreaLine().starts_with(words)) << at.x << ": " << Stranger::AreaLine();
    }
}

TEST(PlayFuelWash, ANozzleInACarComesOutAtATapOnItsCap) {
    Player player = Begin(BoughtStation(300));
    GasStationManager& station = Station();
    FillingPoint& point = station.fillingPoints[0];
    FuelMachine& pump = *point.fuelMachine;
    player.WalkTo(pump).WaitUntil(
        "a car is at the pump", [&] { return bool(station.GetFillingFuelVehicle(0)); }, 120);
    GasStationVehicle& car = *station.GetFillingFuelVehicle(0);
    player.Click();
    player.WalkTo(*car.activeFuelPoint).Click();
    ASSERT_TRUE(pump.IsFueling());
    // The nozzle sits in the cap: the label on either says what it takes to have it out, and a tap then does.
    player.AimAt(*car.activeFuelPoint);
    ASSERT_TRUE(player.Aimed() && player.Aimed()->IsWithin(*car.activeFuelPoint))
        << (player.Aimed() ? player.Aimed()->Path() : "nothing");
    EXPECT_TRUE(player.Reads("Stop Fueling From Fuel Machine First"));
    EXPECT_FALSE(player.Reads("Tap To Pick Fuel Nozzle"));
    player.WalkTo(pump).Click();
    ASSERT_FALSE(pump.IsFueling());
    ASSERT_TRUE(point.fuelNozel->IsNozelInjectedToVehicle());
    player.WalkTo(*car.activeFuelPoint).AimAt(*car.activeFuelPoint);
    EXPECT_TRUE(player.Reads("Tap To Pick Fuel Nozzle"));
    player.Click();
    EXPECT_TRUE(point.fuelNozel->IsNozelSelected());
    EXPECT_FALSE(point.fuelNozel->IsNozelInjectedToVehicle());
}

/// Sprayed only from behind, the car's share stops rising: the bay's line says where the dirt is left and leads there,
/// and the dirt lights up with no key pressed. A step back from the car keeps the gun; further out of the bay it goes
/// back and the screen says so. Left part washed in a bay where no washer works, the car waits for the player, and the
/// screen says that too.
TEST(PlayFuelWash, ACarSprayedFromBehindSaysWhereItsDirtIsAndWaitsInABayWithoutAWasher) {
    Player player = GrownGame("Desert", WithoutInterstitials(), true);
    Novice(player).Settle();
    CarWasherManager& wash = *CarWasherManager::instance;
    // The grown car wash has a washer in its first bay only.
    constexpr int kBay = 1;
    ASSERT_FALSE(wash.carWashShed[kBay].carWashShedEmp);
    WaterGun& gun = *wash.carWashShed[kBay].washerGun;
    WalkToTheGun(player, gun)
        .WaitUntil(
            "a car stands in the bay", [&] { return bool(wash.GetCarInShed(kBay)); }, 300);
    CarWasherVehicle& car = *wash.GetCarInShed(kBay);
    const Object& body = car.GetObject();
    player.AimAt(*gun.gunNozelPoint).Tap(Key::E);
    ASSERT_TRUE(gun.gunPicked);

    // From behind the car, sweeping its back and the back of its roof, again and again.
    player.WalkTo(body.ToWorld({0, 0, -3.3f}), 0.4f).KeyDown(Key::E);
    const auto showsWhere = [] { return Stranger::AreaLine().starts_with("Dirt Is Left On The Car's"); };
    for (int sweep = 0; sweep < 12 && !showsWhere(); ++sweep) {
        for (const float across : {-0.7f, 0.0f, 0.7f}) {
            for (const float height : {0.5f, 0.9f, 1.3f}) {
                player.AimAt(body.ToWorld({across, height, -2.2f})).Wait(0.15f);
            }
        }
    }
    EXPECT_FALSE(car.isCompleted);
    ASSERT_TRUE(showsWhere()) << "the line reads \"" << Stranger::AreaLine() << "\"";
    EXPECT_NE(Stranger::AreaLine().find(fmt::format("Clean {}%", car.CleanPercentShown())), std::string::npos);
    EXPECT_EQ(Stranger::AreaLine().find("Back"), std::string::npos) << "the back is what the player has sprayed";
    EXPECT_GT(car.material->highlightAmount, 0) << "the dirt that is left lights up";
    EXPECT_NE(Stranger::AreaLine().find("Press 7, or Dirt, to see it in green"), std::string::npos)
        << "the line says what shows the dirt";
    const Ref<Object> pointed = GameTutorialManager::instance->guide->PointedObject();
    ASSERT_TRUE(pointed);
    EXPECT_GT(Distance(pointed->Position(), body.ToWorld({0, 0, -2.2f})), 1.5f) << "the marker leads to the dirt";
    // Over the roof, the car's own bar would be above the view.
    ExpectTheBarOnTheScreen(player, car);
    player.Picture("wash_dirt_left_where");
    // Let go of the trigger to look round for it, the player still sees what is left lit up, and the card still says
    // where, for as long as the share stands.
    player.KeyUp(Key::E);
    for (int look = 1; look <= 16; ++look) {
        player.Wait(0.5f);
        ASSERT_GT(car.material->highlightAmount, 0.9f) << "after " << float(look) / 2 << " s";
    }
    EXPECT_TRUE(showsWhere()) << "the line reads \"" << Stranger::AreaLine() << "\"";
    EXPECT_NE(Stranger::AreaLine().find("Press 7, or Dirt, to see it in green"), std::string::npos);
    player.KeyDown(Key::E);

    // A step or two back from the car's end, to see it whole, the gun stays in hand; further off it goes back to its
    // holder, and the screen says so.
    player.WalkTo(body.ToWorld({0, 0, -4.8f}), 0.3f);
    EXPECT_TRUE(gun.gunPicked);
    player.WalkTo(body.ToWorld({-2.2f, 0, -6.6f}), 0.4f);
    player.KeyUp(Key::E);
    EXPECT_FALSE(gun.gunPicked);
    EXPECT_NE(player.Toast().find("pick it up there again"), std::string::npos) << player.Toast();
    // Carried on into the next bay, it goes back too.
    player.WalkTo(*gun.gunNozelPoint).AimAt(*gun.gunNozelPoint).Tap(Key::E);
    ASSERT_TRUE(gun.gunPicked);
    player.WalkTo(player.Find("CarWash/Shed0").ToWorld({-1.2f, 0, 4.6f}), 0.4f).Wait(0.5f);
    EXPECT_FALSE(gun.gunPicked);
    EXPECT_NE(player.Toast().find("pick it up there again"), std::string::npos) << player.Toast();

    // By night, with the gun on its holder, the dirt still shows, lit a little; with the gun in hand it lights up at
    // the key.
    player.WalkTo(*gun.gunNozelPoint).AimAt(*gun.gunNozelPoint);
    // Night falls at six by the map's clock.
    GameController::instance->gameData.currentTime = 18 * 60 + 1;
    player.Wait(5.5f);
    ASSERT_TRUE(EnvironmentManager::instance->IsNight());
    EXPECT_GT(car.material->highlightAmount, 0.2f) << "by night the dirt is lit a little, to tell it from the paint";
    EXPECT_LT(car.material->highlightAmount, 0.5f) << "short of what the key shows";
    player.Picture("wash_dirt_by_night").Tap(Key::E);
    ASSERT_TRUE(gun.gunPicked);
    StepTo(player, body.ToWorld({1.9f, 0, -1.6f})).AimAt(body.ToWorld({0, 0.8f, 0}));
    ExpectTheBarOnTheScreen(player, car);
    player.Tap(Key::Digit7).Wait(0.5f);
    EXPECT_GT(car.material->highlightAmount, 0.99f);
    player.Picture("wash_dirt_left_at_night");

    // Round at its front, between the car and the bay's back wall, the spray at the front cleans it further.
    const int stood = car.CleanPercentShown();
    for (const Vec3& stand : {Vec3{1.9f, 0, 1.6f}, Vec3{1.7f, 0, 3.0f}, Vec3{0, 0, 3.1f}}) {
        StepTo(player, body.ToWorld(stand));
    }
    player.KeyDown(Key::E);
    for (int sweep = 0; sweep < 4 && car.CleanPercentShown() <= stood; ++sweep) {
        for (const float across : {-0.7f, 0.0f, 0.7f}) {
            for (const float height : {0.5f, 0.8f, 1.1f}) {
                player.AimAt(body.ToWorld({across, height, 2.1f})).Wait(0.15f);
            }
        }
    }
    EXPECT_GT(car.CleanPercentShown(), stood) << "the front is sprayed from the front";
    EXPECT_FALSE(car.isCompleted);
    player.Picture("wash_front_from_the_front_at_night");
    player.KeyUp(Key::E);
    for (const Vec3& stand : {Vec3{1.7f, 0, 3.0f}, Vec3{1.9f, 0, 1.6f}}) {
        StepTo(player, body.ToWorld(stand));
    }
    player.WalkTo(*gun.gunNozelPoint).AimAt(*gun.gunNozelPoint).Tap(Key::E);
    ASSERT_FALSE(gun.gunPicked);

    // Away from the car wash, the player hears that the car waits for them, and it does.
    player.Tap(Key::M).Wait(0.4f).Press("FastTravelPanel/Lobby").Wait(1);
    player.WaitUntil(
        "the screen says that the car waits", [&] { return player.Toast().find("waits for you") != std::string::npos; },
        60);
    EXPECT_NE(player.Toast().find(Translate("Wash Bay 2")), std::string::npos) << player.Toast();
    // However little was washed: "half washed" read wrong of a car left at a tenth.
    EXPECT_NE(player.Toast().find("The car that you began to wash waits for you"), std::string::npos) << player.Toast();
    player.Wait(30);
    EXPECT_EQ(wash.GetCarInShed(kBay).Get(), &car);

    // Back at the car wash, the card outside the bays leads to the car, and says that it is the player's, how far they
    // washed it, and that no washer works in its bay: the washer of the next bay is not its own, and the figure by the
    // bay's back wall is one to hire, which would wash it.
    player.Tap(Key::M).Wait(0.4f).Press("FastTravelPanel/Car Wash").Wait(1);
    const int share = car.CleanPercentShown();
    ASSERT_GT(share, 0);
    const Ref<Object> forHire = wash.carWashShed[kBay].WasherEmployeeRV;
    ASSERT_TRUE(forHire && forHire->IsActive()) << "a washer is offered for hire in the bay";
    const std::string waits =
        fmt::format(
            fmt::runtime(Translate(
                "Your car waits in Wash Bay {} at Clean {}%, as no car washer works there: walk in to finish it")),
            kBay + 1, share) +
        ". " + Translate("Or hire the washerman by its back wall to wash it");
    player.WaitUntil(
        "the card says that the player's car waits in a bay where no washer works",
        [&] { return Stranger::AreaLine() == waits; }, 30);
    const Ref<Object> ledTo = GameTutorialManager::instance->guide->PointedObject();
    EXPECT_TRUE(ledTo && ledTo->IsWithin(body)) << (ledTo ? ledTo->Path() : "nothing");
    player.Picture("wash_car_waits_in_a_bay_without_a_washer");

    // In the bay, its line says how far the car has come; the figure by the back wall says that it is for hire.
    player.WalkTo(body.ToWorld({1.9f, 0, -1.6f}), 0.4f).Wait(0.5f);
    EXPECT_EQ(Stranger::AreaLine(), fmt::format("{}: Clean {}%", Translate("Pick Gun To Wash The Car"), share));
    player.AimAt(forHire->Find("Candidate")->Position() + kUp * 1.2f + body.ToWorld({1, 0, 0}) - body.Position())
        .Wait(0.5f);
    EXPECT_EQ(player.TextOf(*forHire->Find("Offer/Card/Title")), Translate("Washerman for hire"))
        << "its plate says that it is for hire";
    player.Picture("wash_washer_for_hire_in_the_bay");

    // Hired for a video, as the card offers, the washer washes the car that the player left.
    player.WalkTo(*forHire).AimAt(*forHire).Press("HireOffer/Watch").Wait(7);
    ASSERT_TRUE(wash.carWashShed[kBay].carWashShedEmp) << "a washer works in the bay";
    player.WalkTo(body.ToWorld({0, 0, -6}), 0.5f)
        .WaitUntil(
            "the washer washes the car that the player left", [&] { return wash.GetCarInShed(kBay).Get() != &car; },
            120)
        .Picture("wash_hired_washer_washes_the_car_left");
    EXPECT_TRUE(car.isCompleted);
    EXPECT_FALSE(gun.gunPicked);
}

/// While the player sprays a car of their own, the washer's cars in the next bay pay in silence: their news would cover
/// the line that says how far the player's wash has come.
TEST(PlayFuelWash, TheWashersNewsKeepsOffTheScreenWhileThePlayerSprays) {
    Player player = GrownGame("Desert", WithoutInterstitials(), true);
    Novice(player).Settle();
    CarWasherManager& wash = *CarWasherManager::instance;
    constexpr int kBay = 1;
    WaterGun& gun = *wash.carWashShed[kBay].washerGun;
    WalkToTheGun(player, gun).AimAt(*gun.gunNozelPoint).Tap(Key::E);
    ASSERT_TRUE(gun.gunPicked);
    const int served = wash.carWasherSaveableData->servedCustomers;
    bool toldOfTheWasher = false;
    player.WaitUntil(
        "the washer washes a car in the next bay",
        [&] {
            toldOfTheWasher = toldOfTheWasher || player.Toast().find("washed a car") != std::string::npos;
            return wash.carWasherSaveableData->servedCustomers > served;
        },
        240);
    player.Wait(0.5f);
    EXPECT_TRUE(gun.gunPicked);
    EXPECT_FALSE(toldOfTheWasher || player.Toast().find("washed a car") != std::string::npos) << player.Toast();
}

TEST(PlayFuelWash, TheBarOverACarAndTheOfferToHireAWasherBehindItDoNotReadOverEachOther) {
    Player player = Begin(OpenWashBay());
    CarWasherManager& wash = *CarWasherManager::instance;
    WaterGun& gun = *wash.carWashShed[0].washerGun;
    player.WalkTo(gun).WaitUntil(
        "a car stands in the bay", [&] { return bool(wash.GetCarInShed(0)); }, 120);
    const CarWasherVehicle& car = *wash.GetCarInShed(0);
    const Object& body = car.GetObject();
    player.Click().WalkTo(body.ToWorld({2.4f, 0, 0}), 0.3f).AimAt(body.ToWorld({0.9f, 0.8f, 0})).Click().Wait(1);
    player.Click();
    // With the gun put back, the car's bar is over it, as the player sees it from afar.
    player.WalkTo(*gun.gunNozelPoint).AimAt(*gun.gunNozelPoint).Tap(Key::E);
    ASSERT_FALSE(gun.gunPicked);

    // Seen from the other side of the car, the offer stands behind the bar that counts the wash. The bar stands still
    // below the pointer over the car, rather than stepping from the place that it shows, and the pointer after it.
    ScreenWatch watch(player);
    watch.Keep();
    const Vec3 bar = body.Position() + kUp * 1.95f;
    const Vec3 offer = player.Find("HireCarWasher/Offer").Position();
    const Vec3 away = Normalized(Flat(bar - offer));
    for (const float sideways : {0.0f, 0.6f, 1.2f}) {
        const Vec3 across = Vec3(-away.z, 0, away.x) * sideways;
        if (player.TryWalkTo(Flat(bar) + away * 4.5f + across, 0.5f)) {
            player.AimAt((bar + offer) / 2.0f).Wait(2.5f).Picture(fmt::format("wash_bar_and_offer_{}", sideways));
            const Vec3 barAt = car.washCompleteBarCanvas->Position();
            for (int frame = 0; frame < 3; ++frame) {
                EXPECT_LT(Distance(player.Frames().Find(*car.washCompleteBarCanvas).Position(), barAt), 0.01f);
            }
        }
    }
}

/// All round a car in its bay the player stands to spray each of its sides, its ends and the corners between, and a
/// step back from its back; at each of them they are in the bay, with its gun in hand and its line in sight.
TEST(PlayFuelWash, AllRoundTheCarInItsBayThePlayerKeepsItsGun) {
    Player player = GrownGame("Desert", WithoutInterstitials(), true);
    Novice(player).Settle();
    CarWasherManager& wash = *CarWasherManager::instance;
    // The grown car wash has a washer in its first bay only.
    constexpr int kBay = 1;
    WaterGun& gun = *wash.carWashShed[kBay].washerGun;
    WalkToTheGun(player, gun)
        .WaitUntil(
            "a car stands in the bay", [&] { return bool(wash.GetCarInShed(kBay)); }, 300);
    const Object& body = wash.GetCarInShed(kBay)->GetObject();
    player.AimAt(gun).Tap(Key::E);
    ASSERT_TRUE(gun.gunPicked);

    // Round from its back on the right, some 0.9 m off its body, where it faces into the bay.
    struct Stand {
        Vec3 at;
        Vec3 sprayed;
    };
    const Stand round[] = {
        {{1.9f, 0, -1.6f}, {0.9f, 0.8f, -1.6f}},   {{1.9f, 0, 1.6f}, {0.9f, 0.8f, 1.6f}},
        {{1.7f, 0, 3.0f}, {0.7f, 0.8f, 2.1f}},     {{0, 0, 3.1f}, {0, 0.8f, 2.1f}},
        {{-1.7f, 0, 3.0f}, {-0.7f, 0.8f, 2.1f}},   {{-1.9f, 0, 1.6f}, {-0.9f, 0.8f, 1.6f}},
        {{-1.9f, 0, -1.6f}, {-0.9f, 0.8f, -1.6f}}, {{-1.7f, 0, -3.0f}, {-0.7f, 0.8f, -2.1f}},
        {{0, 0, -4.6f}, {0, 0.8f, -2.1f}},
    };
    for (const Stand& stand : round) {
        SCOPED_TRACE(fmt::format("at ({:.1f}, {:.1f}) from the car", stand.at.x, stand.at.z));
        StepTo(player, body.ToWorld(stand.at)).AimAt(body.ToWorld(stand.sprayed)).HoldKey(Key::E, 0.6f);
        EXPECT_TRUE(gun.gunPicked);
        EXPECT_EQ(wash.playerAtShedIndex, kBay);
        EXPECT_NE(Stranger::AreaLine().find("Clean"), std::string::npos) << Stranger::AreaLine();
    }
}

/// Told that the dirt is left on the car's far side, a player walks round the car by either end, round its tail out
/// past the end of the bay's wall by the gun's holder, and keeps the gun; only further out, into the next bay's mouth
/// and with a word first, does it go back on its holder.
TEST(PlayFuelWash, AtAGrownCarWashThePlayerWalksRoundTheCarByEitherEndWithTheGun) {
    Player player = GrownGame("Desert", WithoutInterstitials(), true);
    Novice(player).Settle();
    CarWasherManager& wash = *CarWasherManager::instance;
    // The grown car wash has a washer in its first bay only.
    constexpr int kBay = 1;
    WaterGun& gun = *wash.carWashShed[kBay].washerGun;
    const Object& bay = player.Find("CarWash/Shed1");
    WalkToTheGun(player, gun)
        .WaitUntil(
            "a car stands in the bay", [&] { return bool(wash.GetCarInShed(kBay)); }, 300);
    CarWasherVehicle& car = *wash.GetCarInShed(kBay);
    const Object& body = car.GetObject();
    player.AimAt(gun).Tap(Key::E);
    ASSERT_TRUE(gun.gunPicked);

    const auto keepsTheGun = [&](std::string_view where) {
        SCOPED_TRACE(where);
        EXPECT_TRUE(gun.gunPicked);
        EXPECT_EQ(wash.playerAtShedIndex, kBay);
        EXPECT_EQ(player.Toast().find("pick it up there again"), std::string::npos) << player.Toast();
    };
    // One side, sprayed from the floor along its length.
    const auto spraySide = [&](float side) {
        for (const float z : {-1.6f, 0.0f, 1.6f}) {
            StepTo(player, body.ToWorld({1.9f * side, 0, z}));
            for (const float height : {0.5f, 1.0f}) {
                player.AimAt(body.ToWorld({0.9f * side, height, z})).HoldKey(Key::E, 0.4f);
            }
        }
    };
    spraySide(1);
    keepsTheGun("the near side sprayed");
    // Round the car's nose, between it and the bay's back wall.
    for (const Vec3& at : {Vec3{1.8f, 0, 2.9f}, Vec3{0, 0, 3.2f}, Vec3{-1.8f, 0, 2.9f}, Vec3{-1.9f, 0, 1.6f}}) {
        StepTo(player, body.ToWorld(at));
        keepsTheGun(fmt::format("round the nose at ({:.1f}, {:.1f}) from the car", at.x, at.z));
    }
    spraySide(-1);
    // Back round its tail, by the bay's mouth, stepping out past the end of its wall as the players did.
    for (const Vec3& at :
         {Vec3{-2.0f, 0, 5.2f}, Vec3{0, 0, 4.4f}, Vec3{3.6f, 0, 4.6f}, Vec3{2.0f, 0, 5.2f}, Vec3{1.9f, 0, 7.0f}}) {
        StepTo(player, bay.ToWorld(at));
        keepsTheGun(fmt::format("round the tail at ({:.1f}, {:.1f}) in the bay", at.x, at.z));
    }
    player.AimAt(body.ToWorld({0.9f, 0.8f, 1})).Click();
    ASSERT_TRUE(gun.isGunOn);
    SprayClean(player, car, [](int) {});
    EXPECT_TRUE(car.isCompleted);
    EXPECT_TRUE(player.Reads("Washed!")) << Stranger::AreaLine();
    keepsTheGun("the car washed");
    player.Picture("wash_round_the_tail_with_the_gun");

    // Further out, into the next bay's mouth, the line says first that the gun goes back, and then it does.
    StepTo(player, bay.ToWorld({1.9f, 0, 7.0f}));
    StepTo(player, bay.ToWorld({4.0f, 0, 4.6f}), 0.2f);
    EXPECT_TRUE(gun.gunPicked);
    EXPECT_NE(player.Toast().find("A step further out of the wash bay puts the gun back"), std::string::npos)
        << player.Toast();
    StepTo(player, bay.ToWorld({5.4f, 0, 4.6f}));
    EXPECT_FALSE(gun.gunPicked);
    EXPECT_NE(player.Toast().find("pick it up there again"), std::string::npos) << player.Toast();
}

namespace {

/// Sweeps the spray in a straight line between two points of the car, in its own space, at the pace of a hand that
/// waves a hose, some 3 m a second: the aim moves on a hand's width at a time rather than jumping to the next spot.
void Sweep(Player& player, const CarWasherVehicle& car, Vec3 from, Vec3 to) {
    constexpr float kHandsWidth = 0.15f;
    const Object& body = car.GetObject();
    const int steps = std::max(1, int(std::ceil(Distance(from, to) / kHandsWidth)));
    for (int step = 0; step <= steps && !car.isCompleted; ++step) {
        player.AimAt(body.ToWorld(Lerp(from, to, float(step) / float(steps))));
    }
}

/// As a person washes a car who looks at it rather than at its dirt: from the middle of a side (sign 1 its right, -1
/// its left), a step and a half off, to and fro along it low and high and then along the roof's near half.
void SpraySideAsAPersonDoes(Player& player, const CarWasherVehicle& car, float sign) {
    const Object& body = car.GetObject();
    const Bounds whole = car.Get<MeshRenderer>()->mesh->GetBounds();
    const auto up = [&](float share) { return Lerp(whole.min.y, whole.max.y, share); };
    const float back = whole.min.z + 0.1f;
    const float front = whole.max.z - 0.1f;
    const float x = sign > 0 ? whole.max.x : whole.min.x;
    StepTo(player, body.ToWorld({x + sign * 1.5f, 0, (back + front) / 2}));
    Sweep(player, car, {x, up(0.3f), back}, {x, up(0.3f), front});
    Sweep(player, car, {x, up(0.7f), front}, {x, up(0.7f), back});
    const float nearHalf = Lerp(whole.min.x, whole.max.x, sign > 0 ? 0.65f : 0.35f);
    Sweep(player, car, {nearHalf, whole.max.y, back}, {nearHalf, whole.max.y, front});
}

/// And from an end (sign 1 its nose, -1 its tail), across it and over its bonnet or boot.
void SprayEndAsAPersonDoes(Player& player, const CarWasherVehicle& car, float sign) {
    const Object& body = car.GetObject();
    const Bounds whole = car.Get<MeshRenderer>()->mesh->GetBounds();
    const auto across = [&](float share) { return Lerp(whole.min.x, whole.max.x, share); };
    const auto up = [&](float share) { return Lerp(whole.min.y, whole.max.y, share); };
    const float z = sign > 0 ? whole.max.z : whole.min.z;
    StepTo(player, body.ToWorld({0, 0, z + sign * 1.2f}));
    Sweep(player, car, {across(0.05f), up(0.5f), z}, {across(0.95f), up(0.5f), z});
    const float over = z - sign * 0.15f * whole.Size().z;
    Sweep(player, car, {across(0.9f), up(0.75f), over}, {across(0.1f), up(0.75f), over});
}

/// Once round the car with the spray on, as a person washes it: each side and each end, as above. Where the spray goes
/// is fixed by the car's shape alone. After each of the four, `afterPart` is told which it was.
void SprayRoundAsAPersonDoes(Player& player, const CarWasherVehicle& car,
                             const std::function<void(int part)>& afterPart = {}) {
    const Object& body = car.GetObject();
    const Bounds whole = car.Get<MeshRenderer>()->mesh->GetBounds();
    // From its right side round its nose, down its left side and round its tail, by its corners.
    const std::pair<std::function<void()>, Vec3> round[] = {
        {[&] { SpraySideAsAPersonDoes(player, car, 1); }, {whole.max.x + 0.8f, 0, whole.max.z + 0.8f}},
        {[&] { SprayEndAsAPersonDoes(player, car, 1); }, {whole.min.x - 0.8f, 0, whole.max.z + 0.8f}},
        {[&] { SpraySideAsAPersonDoes(player, car, -1); }, {whole.min.x - 0.8f, 0, whole.min.z - 0.8f}},
        {[&] { SprayEndAsAPersonDoes(player, car, -1); }, {whole.max.x + 0.8f, 0, whole.min.z - 0.8f}},
    };
    for (size_t part = 0; part < std::size(round) && !car.isCompleted; ++part) {
        round[part].first();
        if (afterPart) {
            afterPart(int(part));
        }
        if (!car.isCompleted) {
            StepTo(player, body.ToWorld(round[part].second));
        }
    }
}

} // namespace

/// A player sprays a car as a person does, at a hand's pace, looking at the car rather than searching it for its dirt,
/// and it is washed before they have gone once round it: along one side, over its nose and along the other, in well
/// under half a minute. New players sprayed its front, its back and a side, got it to 70 % in two minutes and walked
/// off, where 85 % washed it. As it glows, the bay's line says what its driver pays, where it kept the share that the
/// spray had reached, or said, in a bay where no washer works, that the bay's washer had washed the player's car.
TEST(PlayFuelWash, AtAGrownCarWashACarSprayedRoundAsAPersonDoesIsWashedBeforeTheRoundIsDone) {
    Player player = GrownGame("Desert", WithoutInterstitials(), true);
    Novice(player).Settle();
    CarWasherManager& wash = *CarWasherManager::instance;
    // The grown car wash has a washer in its first bay only.
    constexpr int kBay = 1;
    WaterGun& gun = *wash.carWashShed[kBay].washerGun;
    WalkToTheGun(player, gun)
        .WaitUntil(
            "a car stands in the bay", [&] { return bool(wash.GetCarInShed(kBay)); }, 300);
    player.AimAt(gun).Tap(Key::E);
    ASSERT_TRUE(gun.gunPicked);
    for (int served = 0; served < 2; ++served) {
        player.WaitUntil(
            "a car stands in the bay", [&] { return wash.GetCarInShed(kBay) && !wash.GetCarInShed(kBay)->isCompleted; },
            300);
        CarWasherVehicle& car = *wash.GetCarInShed(kBay);
        SCOPED_TRACE(car.GetObject().name);
        const Object& body = car.GetObject();
        const Bounds whole = car.Get<MeshRenderer>()->mesh->GetBounds();
        StepTo(player, body.ToWorld({whole.max.x + 0.8f, 0, whole.min.z - 0.8f}));
        player.KeyDown(Key::E);
        const float start = Time::Now();
        int washedBy = -1;
        SprayRoundAsAPersonDoes(player, car, [&](int part) {
            if (car.isCompleted) {
                washedBy = washedBy < 0 ? part : washedBy;
            } else if (served == 0 && part == 0) {
                EXPECT_TRUE(Stranger::AreaLine().starts_with("Point At Car & Tap To Wash: Clean"))
                    << Stranger::AreaLine();
                player.PictureFrom("wash_as_a_person_one_side_sprayed", body.ToWorld({1.2f, 3.0f, -4.2f}),
                                   body.ToWorld({0, 0.6f, 0}));
            }
        });
        ASSERT_TRUE(car.isCompleted) << "at " << car.CleanPercentShown() << "%, once round the car";
        EXPECT_LE(washedBy, 2) << "by its second side, before its tail";
        EXPECT_LT(Time::Now() - start, 25);
        player.KeyUp(Key::E).Frames(2);
        EXPECT_EQ(Stranger::AreaLine(),
                  fmt::format("Car Washed! A driver paid ${} for the wash: the next car drives into this bay",
                              wash.washPrice))
            << "as it glows";
        player.Wait(1).Picture(fmt::format("wash_as_a_person_washed_{}", served));
        // Out of the way of the washed car, which backs out, and of the next.
        StepTo(player, body.ToWorld({whole.max.x + 0.8f, 0, 0}));
    }
}

/// New players sprayed a car's front, its back and a side, got it to 70 % in two minutes, each look a key press, and
/// walked off thinking it would never be done, where 85 % washed it. Two thirds of it clean is washed: sprayed along
/// one side, over its nose and once along the other side low, with its tail and the other side's top left dirty,
/// every car is washed, and says so.
TEST(PlayFuelWash, AtAGrownCarWashACarSprayedOnOneSideItsNoseAndLowAlongTheOtherIsWashed) {
    Player player = GrownGame("Desert", WithoutInterstitials(), true);
    Novice(player).Settle();
    CarWasherManager& wash = *CarWasherManager::instance;
    // The grown car wash has a washer in its first bay only.
    constexpr int kBay = 1;
    WaterGun& gun = *wash.carWashShed[kBay].washerGun;
    WalkToTheGun(player, gun)
        .WaitUntil(
            "a car stands in the bay", [&] { return bool(wash.GetCarInShed(kBay)); }, 300);
    player.AimAt(gun).Tap(Key::E);
    ASSERT_TRUE(gun.gunPicked);
    for (int served = 0; served < 3; ++served) {
        player.WaitUntil(
            "a car stands in the bay", [&] { return wash.GetCarInShed(kBay) && !wash.GetCarInShed(kBay)->isCompleted; },
            300);
        CarWasherVehicle& car = *wash.GetCarInShed(kBay);
        SCOPED_TRACE(car.GetObject().name);
        const Object& body = car.GetObject();
        const Bounds whole = car.Get<MeshRenderer>()->mesh->GetBounds();
        StepTo(player, body.ToWorld({whole.max.x + 0.8f, 0, whole.min.z - 0.8f}));
        player.KeyDown(Key::E);
        SpraySideAsAPersonDoes(player, car, 1);
        StepTo(player, body.ToWorld({whole.max.x + 0.8f, 0, whole.max.z + 0.8f}));
        SprayEndAsAPersonDoes(player, car, 1);
        if (!car.isCompleted) {
            StepTo(player, body.ToWorld({whole.min.x - 0.8f, 0, whole.max.z + 0.8f}));
            StepTo(player, body.ToWorld({whole.min.x - 1.5f, 0, 0}));
            const float low = Lerp(whole.min.y, whole.max.y, 0.3f);
            Sweep(player, car, {whole.min.x, low, whole.max.z - 0.1f}, {whole.min.x, low, whole.min.z + 0.1f});
        }
        player.KeyUp(Key::E).Frames(2);
        ASSERT_TRUE(car.isCompleted) << "at " << car.CleanPercentShown() << "%";
        EXPECT_TRUE(player.Reads("Washed!")) << Stranger::AreaLine();
        // Out of the way of the washed car, which backs out, and of the next.
        StepTo(player, body.ToWorld({whole.min.x - 1.5f, 0, 0}));
        WalkToTheGun(player, gun);
    }
}

/// A player who stands at the mouth of a bay, behind its car, is not pushed out of the bay as the washed car backs out,
/// nor into it before the next one: each waits for them to step aside and says so, and the bay's line holds still,
/// where it went from the bay's to the card outside and back as the cars pushed them out and in.
TEST(PlayFuelWash, AtAGrownCarWashACarWaitsForThePlayerInItsWayAndTheLineHoldsStill) {
    Player player = GrownGame("Desert", WithoutInterstitials(), true);
    Novice(player).Settle();
    CarWasherManager& wash = *CarWasherManager::instance;
    // The grown car wash's first bay has a washer, which washes its cars while the player stands by.
    constexpr int kBay = 0;
    const Object& bay = player.Find("CarWash/Shed0");
    const Vec3 behindTheCar = bay.ToWorld({0.2f, 0, 5.8f});
    player.WalkTo(bay.ToWorld({1.9f, 0, 8}), 0.4f)
        .WaitUntil(
            "a car stands in the bay", [&] { return bool(wash.GetCarInShed(kBay)); }, 300);
    StepTo(player, behindTheCar, 0.3f).Wait(0.5f);
    const Vec3 stood = player.Position();
    const auto holdsStill = [&](std::string_view what, const std::function<bool()>& until) {
        SCOPED_TRACE(what);
        bool came = false;
        for (int frame = 0; frame < 60 * 90 && !came; ++frame) {
            player.Frames();
            came = until();
            ASSERT_LT(Distance(Flat(player.Position()), Flat(stood)), 0.2f) << "the player is not pushed along";
            ASSERT_EQ(wash.playerAtShedIndex, kBay);
            ASSERT_EQ(Stranger::AreaLine().find("where no car washer works"), std::string::npos)
                << Stranger::AreaLine();
        }
        ASSERT_TRUE(came);
    };
    const auto waits = [&] {
        return std::ranges::any_of(wash.carWashShed[kBay].carQueue,
                                   [](const Ref<CarWasherVehicle>& car) { return car && car->waitsForThePlayer; });
    };
    holdsStill("the washed car backs out", waits);
    player.Wait(2);
    EXPECT_TRUE(Stranger::AreaLine().starts_with("Step out of the car's way: it waits to drive on"))
        << Stranger::AreaLine();
    player.Picture("wash_a_car_waits_for_the_player_in_its_way");

    // Stepped aside, the car drives out, and the next one, up to the player back in its way, waits again.
    StepTo(player, bay.ToWorld({2.2f, 0, 5.8f}), 0.3f);
    player.WaitUntil(
        "the washed car has backed out", [&] { return !wash.GetCarInShed(kBay) && !waits(); }, 60);
    StepTo(player, behindTheCar, 0.3f);
    holdsStill("the next car drives in", waits);
    StepTo(player, bay.ToWorld({2.2f, 0, 5.8f}), 0.3f);
    player.WaitUntil(
        "the next car stands in the bay", [&] { return bool(wash.GetCarInShed(kBay)); }, 60);
    EXPECT_EQ(wash.playerAtShedIndex, kBay);
}

/// A player who sprays with the left button held keeps the gun working over whatever comes up in front of them: the
/// button let go as the view has swept onto the bay's 2x stand lets the trigger go and starts no video; the video that
/// a tap on the stand starts, and the cards that nobody asked for, leave the gun spraying as it did, where after the
/// video the stand's words had taken the hand's button away and the held button sprayed no more. The car washed during
/// the boost pays double.
TEST(PlayFuelWash, AtAGrownCarWashTheGunSpraysOnAfterThe2xVideoAndTheCards) {
    Player player = GrownGame("Desert", WithoutInterstitials(), true);
    Novice(player).Settle();
    CarWasherManager& wash = *CarWasherManager::instance;
    // The grown car wash has a washer in its first bay only.
    constexpr int kBay = 1;
    WaterGun& gun = *wash.carWashShed[kBay].washerGun;
    const Object& bay = player.Find("CarWash/Shed1");
    const Object& stand = player.Find("CarWash/Shed1/DoubleEarning");
    const Vec3 standsFace = stand.Position() + kUp * 1.35f;
    WalkToTheGun(player, gun)
        .WaitUntil(
            "a car stands in the bay", [&] { return bool(wash.GetCarInShed(kBay)); }, 300);
    CarWasherVehicle& car = *wash.GetCarInShed(kBay);
    const Object& body = car.GetObject();
    player.AimAt(gun).Tap(Key::E);
    ASSERT_TRUE(gun.gunPicked);

    // Beside the car, on the side of the stand, as the player stood.
    StepTo(player, bay.ToWorld({-1.9f, 0, 7.4f}));
    // Each time along another stripe of the car's side, which is still dirty.
    float stripe = 0.4f;
    const auto spraysWithTheButtonHeld = [&](std::string_view after) {
        SCOPED_TRACE(after);
        EXPECT_TRUE(player.Sees("InteractButton")) << "the hand's button";
        const int before = car.CleanPercentShown();
        player.AimAt(body.ToWorld({-0.9f, stripe, -1.8f})).KeyDown(Key::MouseLeft).Wait(0.5f);
        EXPECT_TRUE(gun.isGunOn) << "the held button sprays";
        for (const float along : {-1.0f, 0.0f, 1.0f, 1.8f}) {
            player.AimAt(body.ToWorld({-0.9f, stripe, along})).Wait(0.4f);
        }
        EXPECT_GT(car.CleanPercentShown(), before);
        stripe += 0.2f;
    };
    spraysWithTheButtonHeld("at first");
    // The spray held on as the view sweeps onto the stand, and let go there.
    player.AimAt(standsFace).Wait(0.3f);
    ASSERT_TRUE(player.Reads("Earn 2x Cash From Customers!")) << "the stand is aimed at";
    player.KeyUp(Key::MouseLeft).Wait(1);
    EXPECT_FALSE(player.Sees("HouseVideo")) << "the end of a held spray is no tap on the stand";
    EXPECT_FALSE(gun.isGunOn) << "let go, the trigger stops the water";
    spraysWithTheButtonHeld("let go over the stand");

    // Cards that come up of their own accord over the player, who lets go under them and closes them.
    const std::pair<const char*, const char*> cards[] = {{"DailyReward", "DailyReward/Continue"},
                                                         {"LeagueJoinPanel", "LeagueJoinPanel/Close"}};
    for (const auto& [card, close] : cards) {
        Scene::Everything().Find(card, Search::All)->SetActive(true);
        player.WaitToSee(card, 3).KeyUp(Key::MouseLeft).Wait(1).Press(close).Wait(1);
        ASSERT_FALSE(player.Sees(card));
        spraysWithTheButtonHeld(card);
    }
    player.KeyUp(Key::MouseLeft);

    // A tap on the stand with the gun in hand starts its video, as anything aimed at is used.
    player.AimAt(standsFace).Click();
    WatchVideo(player);
    ASSERT_TRUE(wash.IsShedDoubleEarning(kBay));
    EXPECT_TRUE(player.Reads("2x Earning of Car Wash Shed Activated!"));
    player.Picture("wash_after_the_2x_video_the_gun_in_hand");
    spraysWithTheButtonHeld("after the video");

    // And on to the end, the button held all round the car.
    const int cashBefore = Cash();
    SprayClean(player, car);
    player.KeyUp(Key::MouseLeft);
    EXPECT_TRUE(car.isCompleted);
    player.WaitUntil(
        "the driver pays", [&] { return wash.carWashShed[kBay].playersPay > 0; }, 10);
    EXPECT_EQ(wash.carWashShed[kBay].playersPay, 2 * wash.washPrice) << "a wash during the boost pays double";
    EXPECT_GE(Cash() - cashBefore, 2 * wash.washPrice);
    EXPECT_TRUE(player.Reads(fmt::format("${}", 2 * wash.washPrice))) << Stranger::AreaLine();
    player.Picture("wash_after_the_2x_video_washed_and_paid_double");
}

/// A player with the gun who stands at the stand by the bay's wall and aims along its board at the floor has the
/// floor under the crosshair, where the spray goes, and not the stand: its offer shows only while the aim is on the
/// board, and a tap there switches the spray rather than starting the stand's video. The stand's aim reached a hand's
/// breadth out in front of the board, so the offer stayed on the screen while the spray was on the floor.
TEST(PlayFuelWash, AtAGrownCarWashTheStandsOfferGoesAsTheAimLeavesItsBoard) {
    Player player = GrownGame("Desert", WithoutInterstitials(), true);
    Novice(player).Settle();
    CarWasherManager& wash = *CarWasherManager::instance;
    constexpr int kBay = 1;
    WaterGun& gun = *wash.carWashShed[kBay].washerGun;
    // The stand's board faces along +z, its width along x; it stands against the bay's wall at its mouth.
    const Object& stand = player.Find("CarWash/Shed1/DoubleEarning");
    WalkToTheGun(player, gun);
    player.AimAt(gun).Tap(Key::E);
    ASSERT_TRUE(gun.gunPicked);
    // Beside the board's end, inside the bay, a step in front of the board's face.
    StepTo(player, stand.ToWorld({-0.8f, 0, 0.11f}), 0.1f);
    player.AimAt(stand.ToWorld({0, 1.35f, 0.05f}));
    ASSERT_TRUE(player.Reads("Earn 2x Cash From Customers!")) << "the board is aimed at";
    const float eyeOff = stand.ToLocal(Camera::Main()->Position()).z;
    ASSERT_GT(eyeOff, 0.07f) << "the eye is in front of the board";
    for (const float along : {-0.4f, -0.2f, 0.0f, 0.2f, 0.4f}) {
        SCOPED_TRACE(fmt::format("the floor {:.1f} m along the board", along));
        // Down onto the floor along the board, as far in front of it as the eye: the sight never crosses the board.
        player.AimAt(stand.ToWorld({along, 0, eyeOff}));
        EXPECT_FALSE(player.Reads("Earn 2x Cash From Customers!"));
    }
    player.Picture("wash_beside_the_stand_aimed_at_the_floor");
    player.Tap(Key::E).Wait(1);
    EXPECT_FALSE(player.Sees("HouseVideo")) << "the tap is the gun's";
    EXPECT_TRUE(gun.isGunOn) << "the tap switches the spray on";
}

namespace {

/// How far a place stands, along the ground, from the way round a car in its bay: down the middle between its body
/// and each of the bay's walls, and a step behind it out of the bay's mouth.
float OffTheWayRound(const CarWasherVehicle& car, Vec3 place) {
    const Object& object = car.GetObject();
    const Bounds body = car.Get<MeshRenderer>()->mesh->GetBounds();
    // From just off the body to the wall on that side, at the height of a person's middle.
    const auto middleTo = [&](Vec3 edge, Vec3 out) {
        const Vec3 from = object.ToWorld(edge + out * 0.05f + Vec3{0, 1, 0});
        const std::optional<RayHit> wall = Physics::Raycast({from, object.Rotation() * out}, 10,
                                                            layers::Bit(layers::kDefault), Physics::Triggers::Ignore);
        return wall ? 0.05f + wall->distance / 2 : 1.0f;
    };
    const Vec3 middle = body.Center();
    const float right = body.max.x + middleTo({body.max.x, 0, middle.z}, {1, 0, 0});
    const float left = body.min.x - middleTo({body.min.x, 0, middle.z}, {-1, 0, 0});
    const float ahead = body.max.z + middleTo({middle.x, 0, body.max.z}, {0, 0, 1});
    const float behind = body.min.z - 1.0f;
    const Vec3 at = object.ToLocal(place);
    const bool isWithin = at.x > left && at.x < right && at.z > behind && at.z < ahead;
    if (isWithin) {
        return std::min({at.x - left, right - at.x, at.z - behind, ahead - at.z});
    }
    const float dx = std::max({left - at.x, at.x - right, 0.0f});
    const float dz = std::max({behind - at.z, at.z - ahead, 0.0f});
    return Length(Vec2{dx, dz});
}

} // namespace

/// In a bay where no washer works, the washer offered for hire stands out of the way of a player who walks round the
/// bay's car, and of the cars that drive into and out of that bay and the next.
TEST(PlayFuelWash, TheWasherForHireStandsInNobodysWay) {
    Player player = GrownGame("Desert", WithoutInterstitials(), true);
    Novice(player).Settle();
    const CarWasherManager& wash = *CarWasherManager::instance;
    // The grown car wash has a washer in its first bay only.
    constexpr int kBay = 1;
    ASSERT_FALSE(wash.carWashShed[kBay].carWashShedEmp);
    const Object& candidate = player.Find("CarWash/Shed1/HireCarWasher/Candidate");
    ASSERT_TRUE(candidate.IsActiveInScene());
    // How far the candidate stands from a car's body, along the ground.
    const auto gap = [&](const CarWasherVehicle& car) {
        const Bounds body = car.Get<MeshRenderer>()->mesh->GetBounds();
        const Vec3 at = car.GetObject().ToLocal(candidate.Position());
        const Vec3 past = glm::max(glm::abs(at - body.Center()) - body.Size() / 2.0f, Vec3{0});
        return Length(Vec2{past.x, past.z});
    };
    const int served = wash.ServedCustomerCount();
    int washed = 0;
    const CarWasherVehicle* standing = nullptr;
    for (float waited = 0; waited < 300 && wash.ServedCustomerCount() < served + 4; waited += 0.1f) {
        for (const Object* object : player.Find("CarWash/Cars").Children()) {
            const Ref<CarWasherVehicle> car = object->Get<CarWasherVehicle>();
            if (car && object->IsActiveInScene()) {
                ASSERT_GT(gap(*car), 0.3f) << object->name << " drives through the candidate";
            }
        }
        const Ref<CarWasherVehicle> washing = wash.GetCarInShed(kBay);
        if (washing && washing.Get() != standing) {
            standing = washing.Get();
            ++washed;
            EXPECT_GT(OffTheWayRound(*washing, candidate.Position()), 0.8f)
                << washing->GetObject().name << " has the candidate in the way round it";
        }
        player.Wait(0.1f);
    }
    EXPECT_GT(washed, 0) << "a car came into the bay";
    EXPECT_GE(wash.ServedCustomerCount(), served + 4) << "cars came and went";
}

/// From the start of the map, before anybody has touched them, the bays' guns and the pumps' nozzles hang on their
/// holders, where they are put back.
TEST(PlayFuelWash, EveryGunAndNozzleHangsOnItsHolderFromTheStart) {
    Player player = Begin(OpenWashBay());
    player.Wait(3);
    for (const CarWashShed& shed : CarWasherManager::instance->carWashShed) {
        if (const Ref<WaterGun> gun = shed.washerGun) {
            const Object& rest = *gun->gunNozelPoint->Get<WaterGunNozlePoint>()->gunNozelPoint;
            EXPECT_LT(Distance(gun->Position(), rest.Position()), 0.01f) << "the gun of bay " << shed.shedId;
        }
    }
    for (const FillingPoint& point : Station().fillingPoints) {
        const FuelNozel& nozzle = *point.fuelNozel;
        const Object& rest = *nozzle.machineNozelPoint->Get<FuelMachineNozelPoint>()->fuelNozelPoint;
        EXPECT_LT(Distance(nozzle.Position(), rest.Position()), 0.01f)
            << "the nozzle of pump " << nozzle.fillingPointIndex;
    }
}

/// The holder by the bay's mouth is in reach from round the end of the bay's wall, where the bay's area reaches: the
/// gun taken up there counts the player in its bay, whose line says what to do with it, until they walk out of it.
TEST(PlayFuelWash, AGunTakenFromRoundTheWallsEndCountsThePlayerInItsBay) {
    Player player = Begin(OpenWashBay());
    CarWasherManager& wash = *CarWasherManager::instance;
    WaterGun& gun = *wash.carWashShed[0].washerGun;
    const Object& bay = player.Find("CarWash/Shed0");
    player.WalkTo(bay.ToWorld({3.4f, 0, 4.2f}), 0.2f)
        .WaitUntil(
            "a car stands in the bay", [&] { return bool(wash.GetCarInShed(0)); }, 120);
    EXPECT_TRUE(wash.IsPlayerAtCarWasher());
    player.AimAt(gun);
    ASSERT_EQ(player.Aimed(), Ref<Object>(&gun.GetObject())) << "the gun is in reach round the wall's end";
    player.Tap(Key::E);
    ASSERT_TRUE(gun.gunPicked);
    EXPECT_EQ(wash.playerAtShedIndex, 0);
    EXPECT_TRUE(player.Reads("Point At Car & Tap To Wash")) << Stranger::AreaLine();
    EXPECT_TRUE(player.Sees("ShowDirtButton"));
    player.Picture("wash_gun_taken_round_the_wall");

    // Into the bay and at the car, the gun washes it; back out round the wall, it goes back.
    CarWasherVehicle& car = *wash.GetCarInShed(0);
    player.WalkTo(car.GetObject().ToWorld({1.9f, 0, -1}), 0.4f)
        .AimAt(car.GetObject().ToWorld({0.9f, 0.8f, -1}))
        .HoldKey(Key::E, 1.5f);
    EXPECT_TRUE(gun.gunPicked);
    EXPECT_GT(car.CleanPercentShown(), 0);
    player.WalkTo(bay.ToWorld({4.0f, 0, 1.0f}), 0.4f);
    EXPECT_FALSE(gun.gunPicked);
    EXPECT_FALSE(wash.IsPlayerAtCarWasher());
    EXPECT_NE(player.Toast().find("pick it up there again"), std::string::npos) << player.Toast();
}

/// A washer sprays the car from either side and walks round it between them, never through it.
TEST(PlayFuelWash, AWasherWalksRoundTheCarThatItWashes) {
    Player player = GrownGame("Desert", WithoutInterstitials(), true);
    const CarWasherManager& wash = *CarWasherManager::instance;
    const Object& washer = *wash.carWashShed[0].carWashShedEmp;
    constexpr float kHalfWidth = 0.9f;
    constexpr float kHalfLength = 2.1f;
    const int served = wash.ServedCustomerCount();
    // Long enough for a few cars.
    for (float waited = 0; waited < 90; waited += 0.1f) {
        if (const Ref<CarWasherVehicle> car = wash.GetCarInShed(0)) {
            const Vec3 at = car->GetObject().ToLocal(washer.Position());
            ASSERT_FALSE(std::abs(at.x) < kHalfWidth && std::abs(at.z) < kHalfLength)
                << "the washer walks through the car, at (" << at.x << ", " << at.z << ") from its middle";
        }
        player.Wait(0.1f);
    }
    EXPECT_GT(wash.ServedCustomerCount(), served + 1) << "the washer washes car after car";
}

namespace {

/// The sides that a car is seen from: ahead of it, behind it, from its left, from its right and from above.
constexpr Vec3 kLookedFrom[] = {{0, 0, 1}, {0, 0, -1}, {-1, 0, 0}, {1, 0, 0}, {0, 1, 0}};
constexpr CarPart kSideSeen[] = {CarPart::Front, CarPart::Back, CarPart::LeftSide, CarPart::RightSide};

/// What rays from one side meet of a car: the texels of its mask, and where on the car, in its own space.
struct SeenFrom {
    std::vector<bool> texels;
    std::vector<Vec3> at;
};

SeenFrom Seen(const CarWasherVehicle& car, Vec3 from) {
    const int width = car.dirtMaskBase->width;
    const int height = car.dirtMaskBase->height;
    SeenFrom seen{std::vector<bool>(size_t(width * height)), std::vector<Vec3>(size_t(width * height))};
    const Object& body = car.GetObject();
    const Vec3 across = Normalized(Cross(from, std::abs(from.y) > 0.9f ? Vec3{1, 0, 0} : Vec3{0, 1, 0}));
    const Vec3 up = Cross(across, from);
    for (float x = -3; x <= 3; x += 0.04f) {
        for (float y = -3; y <= 3; y += 0.04f) {
            const Vec3 start = body.ToWorld(Vec3{0, 0.75f, 0} + from * 6.0f + across * x + up * y);
            const std::optional<RayHit> hit = Physics::Raycast({start, body.Rotation() * -from}, 12, ~4u);
            if (hit && hit->object && hit->object->IsWithin(body)) {
                const size_t texel = size_t(std::clamp(int(hit->uv.x * float(width)), 0, width - 1) +
                                            std::clamp(int(hit->uv.y * float(height)), 0, height - 1) * width);
                seen.texels[texel] = true;
                seen.at[texel] = body.ToLocal(hit->point);
            }
        }
    }
    return seen;
}

/// Leaves the car's dirt only on the texels that `left` keeps.
void LeaveDirt(CarWasherVehicle& car, const std::vector<Color>& arrival, const std::function<bool(size_t)>& left) {
    for (size_t texel = 0; texel < arrival.size(); ++texel) {
        car.dirtPixels[texel] = left(texel) ? arrival[texel] : Color{0, 0, 0, 1};
    }
}

} // namespace

/// Each model names the side of the car where its dirt is left by the area that the dirt covers there, which is where
/// it lights up: dirt seen from one side alone is on that side, and the marker stands there. A pickup seen only from
/// above has most of it in its bed, at its back. Its front is where its headlights are.
TEST(PlayFuelWash, EveryModelNamesTheSideWhereItsDirtLightsUp) {
    Player player = Begin(OpenWashBay());
    ModelPool& pool = CarWasherManager::instance->carWasherProperties.carsPool;
    for (int model = 0; model < pool.TemplateCount(); ++model) {
        Object& body = pool.Take(model, {{0, 60.0f + 10.0f * float(model), 0}, {}});
        SCOPED_TRACE(pool.templates[size_t(model)].name);
        // As at the wash point, where the spray meets the body itself.
        body.Get<BoxCollider>()->SetEnabled(false);
        player.Wait(0.1f);
        CarWasherVehicle& car = *body.Get<CarWasherVehicle>();
        car.CreateDirtPixels();
        const std::vector<Color> arrival = car.dirtPixels;
        std::vector<SeenFrom> seen;
        for (const Vec3& from : kLookedFrom) {
            seen.push_back(Seen(car, from));
        }
        // A side's own dirt is what is seen from it alone; an end's shares its texels with the top, and is what is
        // seen from it and from neither side.
        for (size_t side = 0; side < std::size(kSideSeen); ++side) {
            const bool isEnd = side < 2;
            LeaveDirt(car, arrival, [&](size_t texel) {
                const auto seenFrom = [texel, &seen](size_t view) { return bool(seen[view].texels[texel]); };
                const int views =
                    int(std::ranges::count_if(seen, [texel](const SeenFrom& view) { return view.texels[texel]; }));
                return seenFrom(side) && (isEnd ? !seenFrom(1 - side) && !seenFrom(2) && !seenFrom(3) : views == 1);
            });
            const std::optional<CarPartAreas::Dirt> dirt = car.DirtLeft();
            ASSERT_TRUE(dirt);
            EXPECT_EQ(dirt->Most(), kSideSeen[side]) << "seen from side " << side;
            const Vec3 middle = dirt->middle[size_t(kSideSeen[side])];
            EXPECT_GT(Dot(middle, kLookedFrom[side]), 0.4f) << "the dirt's middle lies on that side";
        }
        if (body.name == "WashCar2") {
            LeaveDirt(car, arrival, [&](size_t texel) {
                return seen[4].texels[texel] && seen[4].at[texel].z < -0.5f && seen[4].at[texel].y < 1.2f;
            });
            EXPECT_EQ(car.DirtLeft()->Most(), CarPart::Back) << "the bed";
            LeaveDirt(car, arrival, [&](size_t texel) {
                return std::ranges::none_of(seen.begin(), seen.begin() + 4,
                                            [texel](const SeenFrom& view) { return view.texels[texel]; });
            });
            EXPECT_EQ(car.DirtLeft()->Most(), CarPart::Back) << "seen only from above, the bed is the most";
        }
        const Mesh& mesh = *body.Get<MeshRenderer>()->mesh;
        for (const Vertex& vertex : mesh.vertices) {
            if (vertex.glow > 0 && vertex.color.b > 0.7f) {
                EXPECT_GT(vertex.position.z, 0) << "a headlight is at the front";
            }
        }
        car.dirtPixels = arrival;
        pool.Return(body);
    }
}

/// A wash car's body, laid out on its mask, is drawn from about as many corners as its model: the faces round a corner
/// on one chart share it, and only where charts meet does it stand once for each.
TEST(PlayFuelWash, EveryWashCarSharesItsCornersBetweenItsFaces) {
    Player player = Begin(OpenWashBay());
    ModelPool& pool = CarWasherManager::instance->carWasherProperties.carsPool;
    for (int model = 0; model < pool.TemplateCount(); ++model) {
        Object& body = pool.Take(model, {{0, 60.0f + 10.0f * float(model), 0}, {}});
        const Mesh& mesh = *body.Get<MeshRenderer>()->mesh;
        // With corners of its own, each face would take three.
        EXPECT_LT(mesh.vertices.size(), 2 * mesh.indices.size() / 3)
            << pool.templates[size_t(model)].name << ": " << mesh.vertices.size() << " corners for "
            << mesh.indices.size() / 3 << " faces";
        pool.Return(body);
    }
}

/// A car that stands at one share in the player's hands for a minute is taken on by the bay's washer: the gun goes back
/// to its holder, the screen says so, and the washer finishes the car.
TEST(PlayFuelWash, ACarThatStandsAtOneShareInThePlayersHandsGoesToItsWasher) {
    Player player = Begin(WasherInTheFirstBay());
    const WaterGun& gun = *CarWasherManager::instance->carWashShed[0].washerGun;
    const CarWasherVehicle& car = SprayTheWashersCarTo(player, 20);
    ASSERT_TRUE(car.isPlayersWash);

    // The player stands by with the gun; half a minute is not long enough.
    player.Wait(30);
    EXPECT_TRUE(gun.gunPicked);
    const int before = Cash();
    player.WaitUntil(
        "the gun goes back", [&] { return !gun.gunPicked; }, 40);
    EXPECT_EQ(player.Toast(),
              fmt::format("Your car washer finishes the car that stood at {}% clean", car.CleanPercentShown()));
    player.WaitUntil(
        "the washer's car pays", [&] { return Cash() > before; }, 120);
    EXPECT_EQ(player.Toast(),
              fmt::format("${} is Added! Your car washer washed the car in Wash Bay 1", Cash() - before));
}

/// A car that the player began and left on the gun's holder, the game saved and loaded again before its washer took it
/// on: the bay serves again, its washer washing the cars that come.
TEST(PlayFuelWash, ACarLeftHalfWashedAtARestartLeavesTheBayServing) {
    Player player = Begin(WasherInTheFirstBay());
    const WaterGun& gun = *CarWasherManager::instance->carWashShed[0].washerGun;
    const CarWasherVehicle& car = SprayTheWashersCarTo(player, 13);
    ASSERT_TRUE(car.isPlayersWash);
    player.WalkTo(*gun.gunNozelPoint).AimAt(*gun.gunNozelPoint).Tap(Key::E);
    ASSERT_FALSE(gun.gunPicked);

    player.Restart();
    const CarWasherManager& wash = *CarWasherManager::instance;
    const int served = wash.ServedCustomerCount();
    player.WaitUntil(
        "the washer washes a car", [&] { return wash.ServedCustomerCount() > served; }, 180);
    EXPECT_FALSE(wash.carWashShed[0].washerGun->gunPicked);
}

namespace {

/// What the hint bar says, and what the guide points at, as the player would read them.
bool LineSays(std::string_view words) {
    return Stranger::AreaLine().find(words) != std::string::npos;
}

} // namespace

/// At the grown car wash, whose first bay has a washer and whose second has none. A player who reaches for the first
/// bay's gun while its washer washes with it is told so, and where a car waits for them: in the second bay, where the
/// marker leads and its car is theirs to wash. One who takes up the gun as the washer sets out for it has the bay's
/// car, and the washer steps aside and says so.
TEST(PlayFuelWash, AtAGrownCarWashTheGunInThePlayersHandMakesTheBaysCarTheirs) {
    Player player = GrownGame("Desert", WithoutInterstitials(), true);
    Novice(player).Settle();
    CarWasherManager& wash = *CarWasherManager::instance;
    const TutorialGuide& guide = *GameTutorialManager::instance->guide;
    WaterGun& first = *wash.carWashShed[0].washerGun;
    WaterGun& second = *wash.carWashShed[1].washerGun;
    const WasherEmployee& washer = *wash.carWashShed[0].carWashShedEmp->Get<WasherEmployee>();
    ASSERT_FALSE(wash.carWashShed[1].carWashShedEmp) << "nobody works in the second bay";
    WalkToTheGun(player, first)
        .WaitUntil(
            "the washer washes with the gun as a car waits in the second bay",
            [&] { return first.IsInWorkersHand() && washer.servingVehicle && wash.GetCarInShed(1); }, 300);
    const std::string waitsThere = "Your car washer is washing this car; a car waits for you in Wash Bay 2";
    player.AimAt(*first.gunNozelPoint).Tap(Key::E);
    EXPECT_FALSE(first.gunPicked);
    EXPECT_EQ(player.Toast(), waitsThere);
    EXPECT_TRUE(LineSays(waitsThere)) << Stranger::AreaLine();
    CarWasherVehicle& waiting = *wash.GetCarInShed(1);
    player.Frames(2);
    EXPECT_EQ(guide.PointedObject().Get(), &waiting.GetObject()) << "the marker leads to the car that waits";
    player.Picture("wash_washer_has_the_car_one_waits_next_door");
    WalkToTheGun(player, second).Click();
    ASSERT_TRUE(second.gunPicked);
    EXPECT_NE(player.Toast(), "Your car washer steps aside: this bay's cars are yours while you hold its gun")
        << "nobody works in this bay";
    player.KeyDown(Key::E);
    SprayRoundTheCar(player, waiting, second, [&] { return waiting.CleanPercentShown() >= 30; });
    player.KeyUp(Key::E);
    EXPECT_GE(waiting.CleanPercentShown(), 30) << "the car next door is the player's to wash";
    player.WalkTo(*second.gunNozelPoint).AimAt(*second.gunNozelPoint).Tap(Key::E);
    ASSERT_FALSE(second.gunPicked);

    // Back at the first bay, the gun taken up as the washer sets out for it with the bay's next car.
    WalkToTheGun(player, first)
        .WaitUntil(
            "the washer sets out for the gun", [&] { return washer.servingVehicle && !first.IsInWorkersHand(); }, 300);
    CarWasherVehicle& car = *washer.servingVehicle;
    player.AimAt(first).Tap(Key::E);
    ASSERT_TRUE(first.gunPicked);
    EXPECT_EQ(player.Toast(), "Your car washer steps aside: this bay's cars are yours while you hold its gun");
    EXPECT_FALSE(washer.servingVehicle);
    EXPECT_FALSE(first.IsEmployeeHasGun());
    player.KeyDown(Key::E);
    SprayRoundTheCar(player, car, first, [&] { return car.CleanPercentShown() >= 30; });
    player.KeyUp(Key::E);
    EXPECT_GE(car.CleanPercentShown(), 30) << "the bay's car is the player's to wash";
    EXPECT_TRUE(car.isPlayersWash);
    EXPECT_FALSE(washer.servingVehicle);
}

/// At the grown car wash, whose first bay has a washer and whose second has none, a player washes in the second bay.
/// Travel opened with the gun in hand lies over the bar of the car, whose words would read over its title. With the
/// gun put down, the first bay's washer washes a car, and the toast names that bay, where this bay's line still speaks
/// of the car here; and one who has strayed into the first bay on the way reads its name on its card, who washed its
/// car, and where the car waits for them.
TEST(PlayFuelWash, AtAGrownCarWashEachWashIsToldByItsBay) {
    Player player = GrownGame("Desert", WithoutInterstitials(), true);
    Novice(player).Settle();
    CarWasherManager& wash = *CarWasherManager::instance;
    ASSERT_TRUE(wash.carWashShed[0].carWashShedEmp);
    ASSERT_FALSE(wash.carWashShed[1].carWashShedEmp) << "nobody works in the second bay";
    WaterGun& gun = *wash.carWashShed[1].washerGun;
    WalkToTheGun(player, gun)
        .WaitUntil(
            "a car stands in the second bay", [&] { return bool(wash.GetCarInShed(1)); }, 300);
    CarWasherVehicle& car = *wash.GetCarInShed(1);
    player.AimAt(*gun.gunNozelPoint).Tap(Key::E);
    ASSERT_TRUE(gun.gunPicked);
    player.KeyDown(Key::E);
    SprayRoundTheCar(player, car, gun, [&] { return car.CleanPercentShown() >= 10; });
    player.KeyUp(Key::E);
    ExpectTheBarOnTheScreen(player, car);
    {
        ScreenWatch watch(player);
        watch.Keep();
        player.Tap(Key::M).Wait(0.4f);
        ASSERT_TRUE(player.Sees("FastTravelPanel"));
        player.Wait(3).Picture("wash_bar_under_travel");
        EXPECT_TRUE(watch.Faults().empty());
        player.Press("FastTravelPanel/Close").Wait(0.5f);
    }

    player.WalkTo(*gun.gunNozelPoint).AimAt(*gun.gunNozelPoint).Tap(Key::E);
    ASSERT_FALSE(gun.gunPicked);
    const std::string here =
        fmt::format("{}: Clean {}%", Translate("Pick Gun To Wash The Car"), car.CleanPercentShown());
    const std::string washerWashed = "Your car washer washed the car in Wash Bay 1";
    int served = wash.ServedCustomerCount();
    player.WaitUntil(
        "the first bay's washer washes a car", [&] { return wash.ServedCustomerCount() > served; }, 300);
    EXPECT_NE(player.Toast().find(washerWashed), std::string::npos) << player.Toast();
    EXPECT_EQ(Stranger::AreaLine(), here) << "the line in this bay speaks of its own car";

    // In the first bay, by its gun's holder, as its washer washes the next car.
    player.WalkTo(*wash.carWashShed[0].washerGun->gunNozelPoint, 1.5f);
    player.WaitUntil(
        "the player stands in the first bay", [&] { return wash.playerAtShedIndex == 0; }, 5);
    served = wash.ServedCustomerCount();
    player.WaitUntil(
        "the washer washes the bay's next car", [&] { return wash.ServedCustomerCount() > served; }, 300);
    EXPECT_NE(player.Toast().find(washerWashed), std::string::npos) << player.Toast();
    EXPECT_EQ(Stranger::AreaLine(),
              "Wash Bay 1: your car washer washed its car. Wait For The Next Car; a car waits "
              "for you in Wash Bay 2");
    player.Picture("wash_washer_washed_the_first_bays_car");
}

/// At the grown car wash with a washer in each bay, the first hired by the player for a video, the card outside the
/// bays sends the player to a car that a washer has not yet taken, and the car waits for them there: they walk to it,
/// take up its bay's gun and wash it, for pay and XP, as its washer leaves it to them.
TEST(PlayFuelWash, AtAGrownCarWashWithTwoWashersTheCarThatTheLineOffersIsThePlayers) {
    Player player = GrownGame("Desert", WithoutInterstitials(), true);
    Novice(player).Settle();
    CarWasherManager& wash = *CarWasherManager::instance;
    ASSERT_TRUE(wash.carWashShed[0].carWashShedEmp);
    const Ref<Object> forHire = wash.carWashShed[1].WasherEmployeeRV;
    ASSERT_TRUE(forHire && forHire->IsActive()) << "a washer is offered for hire in the second bay";
    player.WalkTo(*forHire).AimAt(*forHire).Press("HireOffer/Watch").Wait(7);
    ASSERT_TRUE(wash.carWashShed[1].carWashShedEmp) << "a washer works in each bay";

    // Out on the forecourt, the card names a bay and its car.
    player.Tap(Key::M).Wait(0.4f).Press("FastTravelPanel/Car Wash").Wait(1);
    int bay = -1;
    player.WaitUntil(
        "the card outside sends the player to a bay",
        [&] {
            for (int i = 0; i < 2; ++i) {
                if (Stranger::AreaLine() == fmt::format("A car waits in Wash Bay {}: walk in to wash it", i + 1)) {
                    bay = i;
                }
            }
            return bay >= 0;
        },
        300);
    CarWasherVehicle& car = *wash.GetCarInShed(bay);
    WaterGun& gun = *wash.carWashShed[bay].washerGun;
    const WasherEmployee& washer = *wash.carWashShed[bay].carWashShedEmp->Get<WasherEmployee>();
    EXPECT_FALSE(washer.servingVehicle) << "the washer has not taken the car";
    // A few seconds to read it, as the washer stands by.
    player.Wait(5).Picture("wash_two_washers_the_card_offers_a_bay");
    EXPECT_FALSE(washer.servingVehicle);

    // As the marker leads: to the car, then the bay's line to its gun.
    player.WalkTo(car.GetObject().ToWorld({1.9f, 0, 0}), 0.5f);
    player.WaitUntil(
        "the player stands in the bay", [&] { return wash.playerAtShedIndex == bay; }, 5);
    EXPECT_EQ(Stranger::AreaLine(), "Pick Gun To Wash The Car");
    WalkToTheGun(player, gun).Tap(Key::E);
    ASSERT_TRUE(gun.gunPicked) << "the gun was the player's to take: " << Stranger::AreaLine();
    EXPECT_EQ(wash.GetCarInShed(bay).Get(), &car) << "the car that the card offered";
    EXPECT_FALSE(washer.servingVehicle);
    player.KeyDown(Key::E);
    SprayRoundTheCar(player, car, gun, [&] { return car.isCompleted; });
    player.KeyUp(Key::E);
    ASSERT_TRUE(car.isCompleted) << "washed by the player";
    EXPECT_TRUE(car.canGiveXps);
    player.WaitUntil(
        "the driver pays the player for their wash, with XP", [&] { return wash.carWashShed[bay].playersPay > 0; }, 30);
    player.Picture("wash_two_washers_the_player_washed_the_offered_car");
}

TEST(PlayFuelWash, AtAGrownStationTheMarkerLeadsToTheCarThatStandsAtAFreePump) {
    Player player = GrownGame("Desert", WithoutInterstitials(), true);
    GasStationManager& station = Station();
    const TutorialGuide& guide = *GameTutorialManager::instance->guide;
    FastTravelTo(player, "Gas Station");
    const float arrived = Time::Now();
    player.HoldKey(Key::W, 0.8f);
    ASSERT_TRUE(station.IsAttendedPump(0));
    ASSERT_FALSE(station.IsAttendedPump(1)) << "the second pump has nobody: its cars are the player's";
    // Watched a while from the attendant's pump, as cars come and go at both: the line speaks of a car at the free
    // pump exactly while one stands there, not while it drives up from the road, and the marker stands over it, not
    // over the attendant's pump before it, since the pumps stand back to back.
    Ref<GasStationVehicle> car;
    // It watches two minutes and a half, and on till a car has just come, whose patience lasts while it is served.
    // The line is written every half second, so as a car comes or goes it may speak of the moment before.
    for (int beat = 0; beat < 600 && !(car && car->waitTime < 20 && beat >= 300); ++beat) {
        player.Wait(0.5f);
        if (beat % 20 == 10) {
            player.Turn(60);
        }
        const bool wasThere = bool(car);
        car = station.GetFillingFuelVehicle(1);
        const bool saysSo = LineSays("car waits for you at the marked pump");
        EXPECT_TRUE(saysSo == bool(car) || saysSo == wasThere) << Stranger::AreaLine();
        if (car) {
            EXPECT_EQ(guide.PointedObject(), Ref<Object>(&car->GetObject()));
        }
    }
    ASSERT_TRUE(car) << "no car came to the free pump";
    player.Picture("fuel_marked_pump_with_its_car");
    // Seen from beside the island's end, past a pillar of the canopy, the car is as near as it looks: a post that
    // hides the marker's tip from one eye only is no wall to walk round.
    player.WalkTo(station.GetObject().ToWorld({-5.9f, 0, 7}), 0.3f).AimAt(car->GetObject().Position());
    const float straight = Distance(Camera::Main()->Position(), car->GetObject().Position());
    EXPECT_LE(std::stoi(guide.screenMarkerDistance->text), RoundToInt(straight))
        << guide.screenMarkerDistance->text << " for a car " << straight << " m away";
    player.Turn(-30).Picture("fuel_marked_car_past_a_pillar");

    // Led by the marker and the line alone, the player fills it, well within five minutes of arriving.
    player.WalkTo(*guide.PointedObject());
    ASSERT_EQ(guide.PointedObject(), Ref<Object>(&station.fillingPoints[1].fuelMachine->GetObject()))
        << "at the car, the marker goes on to its pump: " << Stranger::AreaLine();
    player.WalkTo(*guide.PointedObject()).Click();
    ASSERT_TRUE(station.fillingPoints[1].fuelNozel->IsNozelSelected()) << Stranger::AreaLine();
    ASSERT_TRUE(LineSays("Tap On Vehicle Fuel Point To Attach Nozzle To Vehicle")) << Stranger::AreaLine();
    player.WalkTo(*guide.PointedObject()).Click();
    const int served = station.ServedCustomerCount();
    player.WaitUntil(
        "the car pays", [&] { return station.ServedCustomerCount() > served; }, 60);
    EXPECT_NE(player.Toast().find("You filled the car"), std::string::npos) << player.Toast();
    EXPECT_LT(Time::Now() - arrived, 5 * 60);
}

TEST(PlayFuelWash, TheAttendantsPumpIsTakenOverAtATapWhateverTheAttendantIsAt) {
    Player player = GrownGame("Desert", WithoutInterstitials(), true);
    GasStationManager& station = Station();
    FillingPoint& point = station.fillingPoints[0];
    FuelMachine& pump = *point.fuelMachine;
    FuelNozel& nozel = *point.fuelNozel;
    const FuelAttendant& attendant = *point.fuelStationEmployee->Get<FuelAttendant>();
    FastTravelTo(player, "Gas Station");
    player.WalkTo(pump);
    const auto fillByHand = [&](std::string_view how) {
        const int served = station.ServedCustomerCount();
        player.WaitUntil(
            "the car pays", [&] { return station.ServedCustomerCount() > served; }, 40);
        EXPECT_NE(player.Toast().find("You filled the car"), std::string::npos) << how << ": " << player.Toast();
    };

    // While the attendant carries the nozzle to the car, the take-over is offered, and the tap hands the nozzle over.
    player.WaitUntil(
        "the attendant takes the nozzle", [&] { return nozel.employeeHaveNozel; }, 180);
    player.AimAt(pump);
    EXPECT_TRUE(player.Reads("Tap To Take Over From The Fuel Attendant!"));
    EXPECT_TRUE(player.Sees("InteractButton"));
    player.Frames(2).Picture("fuel_take_over_from_the_attendant_with_the_nozzle");
    player.Click();
    ASSERT_TRUE(nozel.IsNozelSelected()) << "the nozzle is not in the player's hand: " << player.Toast();
    EXPECT_FALSE(nozel.employeeHaveNozel);
    EXPECT_TRUE(station.IsPlayersCar(0));
    EXPECT_FALSE(attendant.servingVehicle) << "the attendant still serves the car";
    EXPECT_TRUE(player.Frames(2).Reads("Tap On Vehicle Fuel Point To Attach Nozzle To Vehicle"))
        << Stranger::AreaLine();
    player.WalkTo(*station.GetFillingFuelVehicle(0)->activeFuelPoint).Click();
    EXPECT_TRUE(pump.IsFueling());
    fillByHand("the nozzle handed over");

    // The attendant's running fill stops at the tap, and the car and the pump are the player's to start again.
    player.WalkTo(pump).WaitUntil(
        "the attendant's fill runs", [&] { return pump.IsFueling(); }, 180);
    player.AimAt(pump);
    EXPECT_TRUE(player.Reads("Tap To Take Over From The Fuel Attendant!"));
    EXPECT_FALSE(player.Reads("Stop Fueling"));
    GasStationVehicle& car = *station.GetFillingFuelVehicle(0);
    player.AimAt(*car.activeFuelPoint);
    EXPECT_TRUE(player.Reads("Your fuel attendant is filling this car")) << "its nozzle is the attendant's too";
    EXPECT_FALSE(player.Sees("InteractButton"));
    player.AimAt(pump).Picture("fuel_take_over_from_the_attendant");
    player.Click();
    EXPECT_FALSE(pump.IsFueling());
    EXPECT_TRUE(station.IsPlayersCar(0));
    EXPECT_TRUE(player.Reads("Tap On Fuel Machine To Start Fueling")) << Stranger::AreaLine();
    player.Click();
    EXPECT_TRUE(pump.IsFueling());
    fillByHand("the fill taken over");

    // Once the attendant's car has what it wanted, nothing is left to take over: the pump offers nothing and says
    // whose fill it is, a tap changes nothing, and the attendant finishes the car, which pays as the attendant's.
    const auto isFullWithTheNozzleIn = [&] {
        const Ref<GasStationVehicle> next = station.GetFillingFuelVehicle(0);
        return next && next->IsRequiredFuelDelivered() && nozel.IsNozelInjectedToVehicle() && !pump.IsFueling();
    };
    player.WaitUntil("the attendant's car has what it wanted", isFullWithTheNozzleIn, 180);
    const int served = station.ServedCustomerCount();
    player.AimAt(pump);
    EXPECT_TRUE(player.Reads("Your fuel attendant is filling this car"));
    EXPECT_FALSE(player.Sees("InteractButton"));
    player.Click();
    EXPECT_FALSE(station.IsPlayersCar(0));
    EXPECT_FALSE(pump.IsFueling());
    player.WaitUntil(
        "the attendant's car pays", [&] { return station.ServedCustomerCount() > served; }, 30);
    EXPECT_NE(player.Toast().find("Your fuel attendant filled a car"), std::string::npos) << player.Toast();
}

namespace {

/// Where a plate in the world lies in the window, or none while it is not drawn or lies behind the eye.
std::optional<Rect> PlateOnScreen(const Object& plate) {
    const Ref<Canvas> canvas = plate.Get<Canvas>() ? plate.Get<Canvas>() : plate.GetInChildren<Canvas>();
    const Camera& camera = *Camera::Main();
    if (!canvas || !canvas->IsEnabled() || !canvas->GetObject().IsActiveInScene()) {
        return std::nullopt;
    }
    const Object& shown = canvas->GetObject();
    const Vec2 half = canvas->worldSize / canvas->unitsPerMetre / 2.0f * shown.WorldScale().x;
    const Vec3 right = canvas->faceCamera ? camera.GetObject().Right() : shown.Right();
    const Vec3 up = canvas->faceCamera ? camera.GetObject().Up() : shown.Up();
    std::optional<Rect> seen;
    for (const Vec2& sign : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
        const Vec3 at = camera.WorldToScreen(shown.Position() + right * (half.x * sign.x) + up * (half.y * sign.y));
        if (at.z <= 0) {
            return std::nullopt;
        }
        seen = seen ? Rect{glm::min(seen->min, Vec2(at)), glm::max(seen->max, Vec2(at))} : Rect{Vec2(at), Vec2(at)};
    }
    return seen;
}

/// A label in the world reads in the window, clear of the task card, of the buttons beside the hands and in the dock,
/// and of every part of the HUD kept in sight.
void ExpectClearOfTheHud(const Object& label, std::string_view what) {
    std::optional<Rect> at = PlateOnScreen(label);
    ASSERT_TRUE(at) << what << " is not drawn";
    // A bubble that steps aside from the HUD works its place out as seen square on: a label turned a little from the
    // eye may touch a part by a few pixels, which hides none of its words.
    const Vec2 touching(4);
    at = Rect{at->min + touching, at->max - touching};
    EXPECT_TRUE(at->min.x >= 0 && at->min.y >= 0 && at->max.x <= Screen::Size().x && at->max.y <= Screen::Size().y)
        << what << " is cut by the window's edge";
    std::vector<const Object*> parts;
    for (const char* name : {"AreaProgress", "HandButtons", "Actions"}) {
        const Ref<Object> part = Scene::Everything().Find(name, Search::Active);
        for (const Object* button : part ? part->Children() : std::vector<Object*>{}) {
            if (button->IsActiveInScene() && button->Get<UiRect>()) {
                parts.push_back(button);
            }
        }
        if (part && std::string_view(name) == "AreaProgress") {
            parts.push_back(part.Get());
        }
    }
    for (const Object* part : parts) {
        EXPECT_FALSE(at->Overlaps(part->Get<UiRect>()->ScreenRect())) << what << " lies under " << part->Path();
    }
    const std::vector<KeptInSight*>& kept = Roster<KeptInSight>::All();
    for (size_t i = 0; i < kept.size(); ++i) {
        if (kept[i]->GetObject().IsActiveInScene()) {
            EXPECT_FALSE(at->Overlaps(KeptInSight::ScreenRects()[i]))
                << what << " lies under " << kept[i]->GetObject().Path();
        }
    }
}

/// Aims so that this point lies at this window pixel, as a player who looks a little past it.
void AimSoThatItLiesAt(Player& player, Vec3 point, Vec2 pixel) {
    Vec3 aim = point;
    for (int tries = 0; tries < 10; ++tries) {
        player.AimAt(aim).Frames(1);
        const Camera& camera = *Camera::Main();
        const Vec2 error = pixel - Vec2(camera.WorldToScreen(point));
        if (Length(error) < 3) {
            return;
        }
        const float metresPerPixel =
            Distance(camera.Position(), aim) * 2 * std::tan(camera.fieldOfView / 2 * kDegToRad) / Screen::Size().y;
        aim -= (camera.GetObject().Right() * error.x + camera.GetObject().Up() * error.y) * metresPerPixel;
    }
}

} // namespace

TEST(PlayFuelWash, AStrangerWhoFillsACarByHandSeesItsCapAndCountdownClearOfTheHudAndThePayOnTheMoneyLine) {
    Player player = GrownGame("Desert", WithoutInterstitials(), true);
    GasStationManager& station = Station();
    FillingPoint& point = station.fillingPoints[1];
    FastTravelTo(player, "Gas Station");
    ASSERT_FALSE(station.IsAttendedPump(1)) << "the second pump has nobody: its cars are the player's";
    player.WalkTo(*point.fuelMachine)
        .WaitUntil(
            "a car stands at the free pump", [&] { return bool(station.GetFillingFuelVehicle(1)); }, 180);
    GasStationVehicle& car = *station.GetFillingFuelVehicle(1);
    const Object& body = car.GetObject();
    // Turned to the car, from the pump and from beside it by its cap, the player reads how long it waits over its
    // roof, in the window and clear of the cards, where it stood off the top of the view close up.
    const Vec3 capAt = car.activeFuelPoint->Position();
    const Vec3 outward =
        Normalized(Flat(body.Right())) * (Dot(capAt - body.Position(), body.Right()) > 0 ? 1.0f : -1.0f);
    const Object& countdown = *car.remWaitTimeText->GetObject().Parent();
    player.AimAt(body.Position() + kUp).Frames(2);
    ExpectClearOfTheHud(countdown, "the countdown seen from the pump");
    const Vec3 byTheCap = capAt + outward * 1.0f;
    player.WalkTo(Vec3{byTheCap.x, 0, byTheCap.z}, 0.3f).AimAt(body.Position() + kUp * 0.9f).Frames(2);
    ExpectClearOfTheHud(countdown, "the countdown seen from beside the car");
    player.Picture("fuel_countdown_beside_the_car");

    // With the nozzle in hand and the car in front, its cap lies low at the car's side, by the buttons beside the
    // hands: the words over it stand clear of them. The screen is watched from taking the nozzle to the pay.
    std::optional<ScreenWatch> watch;
    watch.emplace(player).Keep();
    player.WalkTo(*point.fuelMachine).Click();
    ASSERT_TRUE(point.fuelNozel->IsNozelSelected());
    const VehicleFuelPoint& cap = *car.activeFuelPoint->Get<VehicleFuelPoint>();
    ASSERT_TRUE(cap.tag);
    player.AimAt(capAt + kUp * 0.6f).Frames(2);
    EXPECT_TRUE(cap.tag->IsActiveInScene()) << "the cap's words show while it is lit";
    ExpectClearOfTheHud(*cap.tag, "the cap's words");
    // And with the cap low in the view, near the foot of the window, as the player looks up from the pump at the car.
    AimSoThatItLiesAt(player, capAt, {Screen::Size().x * 0.66f, Screen::Size().y * 0.2f});
    player.Frames(2).Picture("fuel_cap_and_its_words_from_the_pump");
    ExpectClearOfTheHud(*cap.tag, "the cap's words, the cap low in the view");
    // Beside the car, looking past the cap so that it lies under the button that puts the nozzle back, as the last new
    // player met it, the words by it read clear of the buttons.
    const Vec3 beside = capAt + outward * 1.3f + Normalized(Flat(body.Forward())) * 2.2f;
    player.WalkTo(Vec3{beside.x, 0, beside.z}, 0.3f);
    const Rect throwButton = player.Find("ThrowButton").Get<UiRect>()->ScreenRect();
    AimSoThatItLiesAt(player, capAt, throwButton.Center());
    player.Frames(2).Picture("fuel_cap_under_the_throw_button");
    ASSERT_TRUE(throwButton.Contains(Vec2(Camera::Main()->WorldToScreen(capAt)))) << "the cap lies under the button";
    ExpectClearOfTheHud(*cap.tag, "the cap's words");

    // The fill by hand is paid, and the money line says so: though a card that nobody asked for came up as the fill ran
    // by itself, the player's hands being free, and however soon the car drives off and a toast comes.
    const int before = Cash();
    const int served = station.ServedCustomerCount();
    player.WalkTo(cap.GetObject()).Click();
    ASSERT_TRUE(car.IsFuelNozelInjected());
    EXPECT_FALSE(cap.tag->IsActiveInScene()) << "the words go out with the cap's light";
    Scene::Everything().Find("DailyReward", Search::All)->SetActive(true);
    player.WaitUntil(
        "the car pays", [&] { return station.ServedCustomerCount() > served; }, 60);
    const float litres = car.currentDeliveredFuel;
    const int pay =
        fuel::Payment(litres, station.gasData->gasPrice, station.isOnDoubleEarning(1), station.IsFuelEarningDouble());
    EXPECT_GE(Cash() - before, pay);
    EXPECT_TRUE(player.Reads(fmt::format("+${}", pay))) << "the cash's own rise, over the card";
    const std::string news = fmt::format("A driver paid ${} for {} litres of fuel", pay, FormatNumber(litres, "#0.0"));
    player.Wait(3).Press("DailyReward/Continue").Frames(2);
    EXPECT_TRUE(player.Reads(news)) << "once the card has gone: " << news;
    player.Wait(1);
    UIController::instance->DisplayInstructions("Vehicle Arrived At Gas Station");
    player.Frames(2).Picture("fuel_paid_on_the_money_line");
    EXPECT_TRUE(player.Reads(news)) << "a toast does not take the money line";

    // The money line's news goes in seconds, and the player may have looked away as the fill ran by itself: the pump's
    // line keeps what the car paid until the next car stands there. The watch ends with the pay.
    watch.reset();
    player.Turn(120).Wait(6).Picture("fuel_paid_on_the_pumps_line");
    EXPECT_TRUE(LineSays(news + ": the next car stops at this pump")) << Stranger::AreaLine();
    // So it does beside the island, nearer the attendant's machine that stands back to back with this one.
    const Vec3 ours = point.fuelMachine->Position();
    const Vec3 theirs = station.fillingPoints[0].fuelMachine->Position();
    const Vec3 side = Normalized(Flat(player.Position() - (ours + theirs) / 2.0f));
    const Vec3 nearTheirs = theirs + (theirs - ours) * 0.3f + side * 1.0f;
    player.WalkTo(Vec3{nearTheirs.x, 0, nearTheirs.z}, 0.3f).Wait(0.5f);
    ASSERT_EQ(station.pumpsAround.size(), 2u) << "the player stands by both pumps";
    EXPECT_TRUE(LineSays(news + ": the next car stops at this pump")) << Stranger::AreaLine();
    player.WaitUntil(
        "the next car stands at the free pump", [&] { return bool(station.GetFillingFuelVehicle(1)); }, 120);
    EXPECT_FALSE(LineSays("A driver paid")) << Stranger::AreaLine();
}

/// The words by the lit cap stand by the cap, from every side that the player may stand, however often the nozzle is
/// taken: put out while they had stepped out from under a button, they came back there, off the cap, the next time the
/// nozzle was taken, and further off each time.
TEST(PlayFuelWash, TheCapsWordsStandByItsCapFromEverySideEachTimeTheNozzleIsTaken) {
    Player player = Begin(BoughtStation(300));
    GasStationManager& station = Station();
    FillingPoint& point = station.fillingPoints[0];
    FuelNozel& nozel = *point.fuelNozel;
    player.WalkTo(*point.fuelMachine)
        .WaitUntil(
            "a car stands at the pump", [&] { return bool(station.GetFillingFuelVehicle(0)); }, 120);
    GasStationVehicle& car = *station.GetFillingFuelVehicle(0);
    const Object& body = car.GetObject();
    const Object& cap = *car.activeFuelPoint;
    const Object& words = *cap.Get<VehicleFuelPoint>()->tag;
    const ClearOfHud& steps = *words.Get<ClearOfHud>();
    const Vec3 outward =
        Normalized(Flat(body.Right())) * (Dot(cap.Position() - body.Position(), body.Right()) > 0 ? 1.0f : -1.0f);
    const Vec3 ahead = Normalized(Flat(body.Forward()));
    // Beside the car by its cap, ahead of it and behind it on that side, within the hose's reach, and at the pump.
    const Vec3 sides[] = {cap.Position() + outward * 1.2f, cap.Position() + outward * 1.2f + ahead * 2.0f,
                          cap.Position() + outward * 1.0f - ahead * 2.0f};
    const auto walkRound = [&](const std::function<void()>& atEachSide) {
        for (const Vec3& side : sides) {
            player.WalkTo(Vec3{side.x, 0, side.z}, 0.4f);
            atEachSide();
        }
        player.WalkTo(*point.fuelMachine);
        atEachSide();
    };
    player.Click();
    ASSERT_TRUE(nozel.IsNozelSelected());
    player.AimAt(cap.Position()).Frames(2);
    // Where the words belong, in the cap's own space: over it and a little ahead.
    const Vec3 home = cap.ToLocal(steps.HomePosition());
    ASSERT_LT(Length(home), 0.8f) << "the words stand over the cap";
    for (int taken = 0; taken < 3; ++taken) {
        SCOPED_TRACE(fmt::format("the nozzle taken {} times", taken + 1));
        walkRound([&] {
            player.AimAt(cap.Position() + kUp * 0.3f).Frames(2);
            ASSERT_TRUE(words.IsActiveInScene());
            const Vec3 by = cap.ToWorld(home);
            EXPECT_LT(Distance(steps.HomePosition(), by), 0.01f)
                << "the words belong " << Distance(steps.HomePosition(), cap.Position()) << " m off the cap";
            // Stepping out from under the HUD takes them no further than their own size, where they show at the
            // cap's depth: stepped aside, they also come nearer the eye.
            const Camera& camera = *Camera::Main();
            const Vec3 eye = camera.Position();
            const Vec3 shown = eye + (words.Position() - eye) *
                                         (camera.WorldToScreen(by).z / camera.WorldToScreen(words.Position()).z);
            EXPECT_LT(Distance(shown, by), 0.3f)
                << "the words show " << Distance(shown, cap.Position()) << " m off the cap";
        });
        // Beside the car, the cap under the button that puts the nozzle back: the words step out from under it, and
        // the button is pressed as they stand there.
        const Vec3 beside = cap.Position() + outward * 1.2f + ahead * 2.0f;
        player.WalkTo(Vec3{beside.x, 0, beside.z}, 0.3f);
        const Rect throwButton = player.Find("ThrowButton").Get<UiRect>()->ScreenRect();
        AimSoThatItLiesAt(player, cap.Position(), throwButton.Center());
        player.Frames(2);
        EXPECT_GT(Distance(words.Position(), cap.ToWorld(home)), 0.05f) << "the words step out from under the button";
        player.Tap(Key::Q);
        ASSERT_FALSE(nozel.IsNozelSelected());
        EXPECT_FALSE(words.IsActiveInScene());
        player.WalkTo(*point.fuelMachine).Click();
        ASSERT_TRUE(nozel.IsNozelSelected());
        ASSERT_EQ(station.GetFillingFuelVehicle(0).Get(), &car) << "the same car waits";
    }
    player.Picture("fuel_cap_words_by_the_cap");
}

TEST(PlayFuelWash, ACarThatWaitsTooLongAtThePlayersPumpSaysWhyItDroveOffAndTheNextOneIsFilled) {
    Player player = Begin(BoughtStation(300));
    GasStationManager& station = Station();
    FillingPoint& point = station.fillingPoints[0];
    FuelNozel& nozel = *point.fuelNozel;
    const TutorialGuide& guide = *GameTutorialManager::instance->guide;
    player.WalkTo(*point.fuelMachine)
        .WaitUntil(
            "a car is at the pump", [&] { return bool(station.GetFillingFuelVehicle(0)); }, 120);
    // A car left to wait at the pump where the player stands drives off, and the player is told why, on the line too,
    // where a toast is soon taken by the next.
    GasStationVehicle& first = *station.GetFillingFuelVehicle(0);
    player.WaitUntil(
        "the car drives off", [&] { return first.vehicleStatus == GasVehicleStatus::MovingOut; },
        station.vehicleWaitTime + 5);
    player.Wait(0.5f);
    EXPECT_EQ(player.Toast(), "The car waited too long for the nozzle and drove off unfilled");
    EXPECT_TRUE(
        LineSays("The car waited too long for the nozzle and drove off unfilled: the next car stops at this pump"))
        << Stranger::AreaLine();
    // So it says while the next car drives up from the queue, where the line went on to the car driving up.
    player.WaitUntil(
        "the next car drives up", [&] { return point.fuelStopPoints[0].vehicle && !station.GetFillingFuelVehicle(0); },
        10);
    player.Wait(0.6f);
    ASSERT_FALSE(station.GetFillingFuelVehicle(0)) << "the next car is still on its way";
    EXPECT_TRUE(LineSays("drove off unfilled: the next car stops at this pump")) << Stranger::AreaLine();
    player.WaitUntil(
        "the next car stands at the pump", [&] { return bool(station.GetFillingFuelVehicle(0)); }, 120);
    EXPECT_FALSE(LineSays("drove off unfilled")) << "the line goes on to the car that stands there";

    player.AimAt(*point.fuelMachine).Click();
    ASSERT_TRUE(nozel.IsNozelSelected());
    GasStationVehicle& car = *station.GetFillingFuelVehicle(0);
    // Its patience runs out before the nozzle goes in: it drives off, and the player is told.
    player.WaitUntil(
        "the car drives off", [&] { return car.vehicleStatus == GasVehicleStatus::MovingOut; },
        station.vehicleWaitTime + 5);
    player.Wait(0.5f);
    EXPECT_EQ(player.Toast(), "The car waited too long for the nozzle and drove off unfilled");
    EXPECT_TRUE(nozel.IsNozelSelected()) << "the nozzle stays in hand";
    EXPECT_TRUE(
        LineSays("The car waited too long for the nozzle and drove off unfilled: keep the nozzle for the next "
                 "one, or put it back"))
        << Stranger::AreaLine();
    EXPECT_EQ(guide.PointedObject(), nozel.machineNozelPoint);
    player.Picture("fuel_car_drove_off_with_the_nozzle_in_hand");

    player.WaitUntil(
        "the next car stands at the pump", [&] { return bool(station.GetFillingFuelVehicle(0)); }, 120);
    EXPECT_TRUE(LineSays("Tap On Vehicle Fuel Point To Attach Nozzle To Vehicle")) << Stranger::AreaLine();
    const int served = station.ServedCustomerCount();
    player.WalkTo(*station.GetFillingFuelVehicle(0)->activeFuelPoint).Click();
    player.WaitUntil(
        "the car pays", [&] { return station.ServedCustomerCount() > served; }, 30);
}

TEST(PlayFuelWash, TheNozzleInHandLightsTheCapAndGoesInAtATapOnTheCarsSide) {
    Player player = Begin(BoughtStation(300));
    GasStationManager& station = Station();
    FillingPoint& point = station.fillingPoints[0];
    const TutorialGuide& guide = *GameTutorialManager::instance->guide;
    player.WalkTo(*point.fuelMachine)
        .WaitUntil(
            "a car is at the pump", [&] { return bool(station.GetFillingFuelVehicle(0)); }, 120);
    GasStationVehicle& car = *station.GetFillingFuelVehicle(0);
    // From the moment the countdown over the car shows, it says what it counts.
    const Ref<Object> words = car.waitTimeContainer->Find("Words");
    EXPECT_TRUE(words && words->IsActiveInScene() && words->Get<Text>()->text == "Waits for the nozzle");

    player.Click();
    ASSERT_TRUE(point.fuelNozel->IsNozelSelected());
    const Object& cap = *car.activeFuelPoint;
    const Ref<Outline> light = cap.Get<Outline>();
    EXPECT_TRUE(light && light->IsEnabled()) << "the cap is lit while the nozzle is in hand";
    EXPECT_TRUE(
        LineSays("Tap On Vehicle Fuel Point To Attach Nozzle To Vehicle: the lit fuel cap on the car's right "
                 "side"))
        << Stranger::AreaLine();
    // The marker counts the few steps to the car, not a walk round it.
    player.Frames(2);
    const float straight = Distance(Camera::Main()->Position(), cap.Position());
    EXPECT_LE(std::stoi(guide.screenMarkerDistance->text), int(std::ceil(straight)) + 1)
        << guide.screenMarkerDistance->text << " for a cap " << straight << " m away";
    player.Picture("fuel_cap_lit_for_the_nozzle");

    // Beside the car, a tap on its side by the cap puts the nozzle in, without aiming at the small cap itself.
    const Vec3 outward = Normalized(Flat(cap.Position() - car.GetObject().Position()));
    const Vec3 beside = cap.Position() + outward * 1.5f;
    player.WalkTo(Vec3{beside.x, 0, beside.z}, 0.3f)
        .AimAt(cap.Position() + car.GetObject().Forward() * 0.55f + kUp * 0.25f);
    EXPECT_TRUE(player.Reads("Tap To Place Fuel Nozzle!")) << (player.Aimed() ? player.Aimed()->Path() : "nothing");
    player.Click();
    EXPECT_TRUE(car.IsFuelNozelInjected());
    EXPECT_FALSE(light && light->IsEnabled()) << "the cap's light goes out with the nozzle in it";
}

TEST(PlayFuelWash, ANozzleTakenAtTheWrongPumpIsSaidToBeSoWhileTheCarWaitsAtTheOther) {
    PreparedSave save = BoughtStation(300);
    save.Edit<GasStationData>(GasStationData::kFileName, [](GasStationData& data) {
        data.activeFillingPointsIndex = {0, 1};
    });
    Player player = Begin(save);
    GasStationManager& station = Station();
    const TutorialGuide& guide = *GameTutorialManager::instance->guide;
    player.WaitUntil(
        "a car stands at the first pump", [&] { return bool(station.GetFillingFuelVehicle(0)); }, 120);
    station.spawnTimer = 0;
    player.WaitUntil(
        "a car stands at the second pump", [&] { return bool(station.GetFillingFuelVehicle(1)); }, 120);
    // The first pump's car runs out of patience, and the next one drives up to it from the road.
    station.GetFillingFuelVehicle(0)->GiveUp();
    player.WaitUntil(
        "the first lane has closed up", [&] { return !station.fillingPoints[0].isUpdatingQueue; }, 30);
    station.spawnTimer = 0;
    player.Frames(2);
    ASSERT_TRUE(station.fillingPoints[0].fuelStopPoints[0].vehicle);

    // At the pump whose car is on its way, the line and the marker speak of the car that stands at the other.
    FuelMachine& first = *station.fillingPoints[0].fuelMachine;
    player.WalkTo(first).Wait(1);
    EXPECT_TRUE(LineSays("A car waits for you at the marked pump")) << Stranger::AreaLine();
    EXPECT_EQ(guide.PointedObject(), station.fillingPoints[1].fuelStopPoints[0].vehicle);
    // Its nozzle taken all the same, the line says whose car it is, and the marker shows where it goes back.
    player.AimAt(first).Click();
    FuelNozel& nozel = *station.fillingPoints[0].fuelNozel;
    ASSERT_TRUE(nozel.IsNozelSelected());
    ASSERT_FALSE(station.GetFillingFuelVehicle(0)) << "the first pump's car is still on its way";
    EXPECT_TRUE(LineSays("A car waits at the other pump: put this nozzle back and take the one beside that car"))
        << Stranger::AreaLine();
    EXPECT_EQ(guide.PointedObject(), nozel.machineNozelPoint);
    player.Picture("fuel_nozzle_of_the_wrong_pump");
}

TEST(PlayFuelWash, ACarHeldUpOnItsWayToThePumpIsSaidToWaitForTheWayToClear) {
    Player player = Begin(BoughtStation(300));
    GasStationManager& station = Station();
    FillingPoint& point = station.fillingPoints[0];
    // A car stands where the pump's car stops, as one stalled there would, and holds up the next one behind it.
    Object& stalled = station.GetVehicle(1);
    stalled.SetPose(point.fuelStopPoints[0].stopPoint->GetPose());
    player.WalkTo(*point.fuelMachine).Click();
    ASSERT_TRUE(point.fuelNozel->IsNozelSelected());
    station.spawnTimer = 0;
    player.WaitUntil(
        "the next car is held up",
        [&] {
            const Ref<Object> car = point.fuelStopPoints[0].vehicle;
            return car && car->Get<RoadUser>()->IsHeldBack();
        },
        60);
    player.Wait(1);
    EXPECT_TRUE(LineSays("The car waits for the way to clear, then drives up to the pump")) << Stranger::AreaLine();

    station.ReturnVehicle(stalled);
    player.WaitUntil(
        "it drives up to the pump", [&] { return bool(station.GetFillingFuelVehicle(0)); }, 30);
    player.Wait(1);
    EXPECT_TRUE(LineSays("Tap On Vehicle Fuel Point To Attach Nozzle To Vehicle")) << Stranger::AreaLine();
}

namespace {

/// The share of the plate's middle that shows its card's colour in the window, both read from the bottom up: none where
/// what stands before it hides it.
float ShareOfPlateSeen(Player& player, const Object& plate, Color card) {
    const std::optional<Rect> at = PlateOnScreen(plate);
    if (!at) {
        return 0;
    }
    const Pixels picture = player.GetEngine().Capture();
    const Vec2 scale = Vec2(picture.width, picture.height) / Vec2(Screen::Size());
    const Vec2 inset = (at->max - at->min) * 0.15f;
    int seen = 0;
    int all = 0;
    for (float y = at->min.y + inset.y; y < at->max.y - inset.y; y += 2) {
        for (float x = at->min.x + inset.x; x < at->max.x - inset.x; x += 2) {
            const int px = int(x * scale.x);
            const int py = int(y * scale.y);
            if (px < 0 || py < 0 || px >= picture.width || py >= picture.height) {
                continue;
            }
            const Color shown = picture.At(px, py);
            ++all;
            seen += std::abs(shown.r - card.r) + std::abs(shown.g - card.g) + std::abs(shown.b - card.b) < 0.15f;
        }
    }
    return all ? float(seen) / float(all) : 0;
}

} // namespace

/// As a new player met a grown station: the time that the car at the free pump waits for the nozzle reads over its roof
/// across the island and from its own pump, which stand before it, where they hid it until the player stood by the car.
TEST(PlayFuelWash, AtAGrownStationTheTimeThatACarWaitsReadsOverThePumpsBeforeIt) {
    Player player = GrownGame("Desert", WithoutInterstitials(), true);
    GasStationManager& station = Station();
    FillingPoint& point = station.fillingPoints[1];
    FastTravelTo(player, "Gas Station");
    ASSERT_FALSE(station.IsAttendedPump(1)) << "the second pump has nobody: its cars are the player's";
    player.WalkTo(*station.fillingPoints[0].fuelMachine)
        .WaitUntil(
            "a car stands at the free pump", [&] { return bool(station.GetFillingFuelVehicle(1)); }, 180);
    GasStationVehicle& car = *station.GetFillingFuelVehicle(1);
    const Object& body = car.GetObject();
    const Object& countdown = *car.remWaitTimeText->GetObject().Parent();
    player.AimAt(body.Position() + kUp).Frames(2).Picture("fuel_countdown_across_the_island");
    EXPECT_GT(ShareOfPlateSeen(player, countdown, palette::kNavy), 0.5f) << "the pumps hide the countdown";
    player.WalkTo(*point.fuelMachine).Click();
    ASSERT_TRUE(point.fuelNozel->IsNozelSelected());
    player.AimAt(body.Position() + kUp).Frames(2).Picture("fuel_countdown_over_its_pump");
    EXPECT_GT(ShareOfPlateSeen(player, countdown, palette::kNavy), 0.5f) << "its pump hides the countdown";
}

/// Seen through walls, the time that a car waits reads across the forecourt, and no further: from the car wash's bays,
/// where new players found the pumps' countdowns over the walls too small to read, it is not drawn.
TEST(PlayFuelWash, AtAGrownStationTheTimeThatACarWaitsIsNotSeenFromTheCarWash) {
    Player player = GrownGame("Desert", WithoutInterstitials(), true);
    GasStationManager& station = Station();
    FastTravelTo(player, "Gas Station");
    player.WaitUntil(
        "a car stands at the free pump", [&] { return bool(station.GetFillingFuelVehicle(1)); }, 180);
    GasStationVehicle& car = *station.GetFillingFuelVehicle(1);
    const Object& countdown = *car.remWaitTimeText->GetObject().Parent();
    FastTravelTo(player, "Car Wash");
    const CarWasherManager& wash = *CarWasherManager::instance;
    for (const CarWashShed& bay : wash.carWashShed) {
        if (!bay.waterGunPickPoint || !bay.waterGunPickPoint->IsActiveInScene()) {
            continue;
        }
        player.WalkTo(*bay.waterGunPickPoint).AimAt(car.GetObject().Position() + kUp).Frames(2);
        ASSERT_TRUE(countdown.IsActiveInScene()) << "the car still waits";
        SCOPED_TRACE(fmt::format("{:.0f} m from the car", Distance(player.Position(), car.GetObject().Position())));
        EXPECT_TRUE(PlateOnScreen(countdown)) << "the car is not in sight";
        EXPECT_LT(ShareOfPlateSeen(player, countdown, palette::kNavy), 0.1f) << "seen through the walls";
    }
    player.Picture("fuel_countdown_not_seen_from_the_car_wash");
}

/// With the nozzle in hand, a tap at the car from further than the hands reach says to step closer, and one at its body
/// away from the cap says where the cap is, where the tap did nothing and nothing said why.
TEST(PlayFuelWash, ANozzleHeldToTheCarFromAfarIsToldToStepCloserAndAtItsBodyWhereItsCapIs) {
    Player player = GrownGame("Desert", WithoutInterstitials(), true);
    GasStationManager& station = Station();
    FillingPoint& point = station.fillingPoints[1];
    FuelNozel& nozel = *point.fuelNozel;
    FastTravelTo(player, "Gas Station");
    player.WalkTo(*point.fuelMachine)
        .WaitUntil(
            "a car stands at the free pump", [&] { return bool(station.GetFillingFuelVehicle(1)); }, 180);
    GasStationVehicle& car = *station.GetFillingFuelVehicle(1);
    const Object& body = car.GetObject();
    const Object& cap = *car.activeFuelPoint;
    player.Click();
    ASSERT_TRUE(nozel.IsNozelSelected());

    // Backing away from the car's side, further from its cap than the hands reach, though the hose reaches: the label
    // and a tap say to step closer, and the nozzle stays in hand.
    const Vec3 outward =
        Normalized(Flat(body.Right())) * (Dot(cap.Position() - body.Position(), body.Right()) > 0 ? 1.0f : -1.0f);
    const Vec3 ahead = Normalized(Flat(body.Forward()));
    const Vec3 beside = cap.Position() + outward * 1.2f + ahead * 1.5f;
    player.WalkTo(Vec3{beside.x, 0, beside.z}, 0.3f);
    for (int step = 0; step < 40 && Distance(Camera::Main()->Position(), cap.Position()) < 5.6f; ++step) {
        player.AimAt(cap.Position()).HoldKey(Key::S, 0.1f);
    }
    player.AimAt(cap.Position()).Frames(2);
    ASSERT_TRUE(player.Aimed() && player.Aimed()->GetInParent<GasStationVehicle>().Get() == &car)
        << "the cap is in plain sight: " << (player.Aimed() ? player.Aimed()->Path() : "nothing");
    ASSERT_GT(Distance(Camera::Main()->Position(), cap.Position()),
              PlayerInteraction::instance->envInteractionDistance + 1);
    ASSERT_TRUE(nozel.IsNozelSelected()) << "the hose reaches";
    constexpr std::string_view kStepCloser = "Too Far: Step Closer To Place Fuel Nozzle!";
    EXPECT_EQ(player.TextOf("HoverLabel"), kStepCloser);
    player.Picture("fuel_cap_out_of_reach");
    player.Click();
    EXPECT_EQ(player.Toast(), kStepCloser);
    EXPECT_TRUE(nozel.IsNozelSelected());
    EXPECT_FALSE(car.IsFuelNozelInjected());

    // Within reach, at the front of the car's side, far from its cap: the label and a tap say where the cap is.
    const Vec3 byTheFront = body.Position() + outward * 2.2f + ahead * 1.2f;
    player.WalkTo(Vec3{byTheFront.x, 0, byTheFront.z}, 0.3f)
        .AimAt(body.Position() + ahead * 1.4f + kUp * 0.6f)
        .Frames(2);
    const std::string whereTheCapIs =
        "Tap On Vehicle Fuel Point To Attach Nozzle To Vehicle: the lit fuel cap on the car's left side";
    EXPECT_EQ(player.TextOf("HoverLabel"), whereTheCapIs);
    player.Click();
    EXPECT_EQ(player.Toast(), whereTheCapIs);
    EXPECT_FALSE(car.IsFuelNozelInjected());

    // Within reach, on the body just above the cap, which catches the aim before the cap there: the label is the
    // cap's, and a tap puts the nozzle in, where it only said again where the cap is.
    player.WalkTo(*car.activeFuelPoint).AimAt(cap.Position() + kUp * 0.4f).Frames(2);
    ASSERT_TRUE(player.Aimed() && player.Aimed()->GetInParent<GasStationVehicle>().Get() == &car &&
                player.Aimed().Get() != &cap)
        << (player.Aimed() ? player.Aimed()->Path() : "nothing");
    EXPECT_EQ(player.TextOf("HoverLabel"), "Tap To Place Fuel Nozzle!");
    player.Frames(1).Picture("fuel_cap_beside_the_aim");
    player.Click();
    EXPECT_TRUE(car.IsFuelNozelInjected());
}

namespace {

/// How far along the ray the nearest triangle that the object and its parts draw lies, or none: what the eye sees there
/// of it, whatever its colliders catch.
std::optional<float> DrawnAlong(const Object& object, Vec3 from, Vec3 direction) {
    std::optional<float> nearest;
    for (const MeshRenderer* drawn : object.GetAllInChildren<MeshRenderer>()) {
        if (!drawn->mesh || drawn->GetObject().name == "Shadow") {
            continue;
        }
        const Object& at = drawn->GetObject();
        const Mesh& mesh = *drawn->mesh;
        for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            const Vec3 a = at.ToWorld(mesh.vertices[mesh.indices[i]].position);
            const Vec3 b = at.ToWorld(mesh.vertices[mesh.indices[i + 1]].position);
            const Vec3 c = at.ToWorld(mesh.vertices[mesh.indices[i + 2]].position);
            const Vec3 ab = b - a;
            const Vec3 ac = c - a;
            const Vec3 p = Cross(direction, ac);
            const float det = Dot(ab, p);
            if (std::abs(det) < 1e-9f) {
                continue;
            }
            const Vec3 s = from - a;
            const float u = Dot(s, p) / det;
            const Vec3 q = Cross(s, ab);
            const float v = Dot(direction, q) / det;
            const float t = Dot(ac, q) / det;
            if (u >= 0 && v >= 0 && u + v <= 1 && t > 0 && (!nearest || t < *nearest)) {
                nearest = t;
            }
        }
    }
    return nearest;
}

/// Whether the ray passes through the box, given in the object's own frame.
bool PassesThrough(const Object& object, const Bounds& box, Vec3 from, Vec3 direction, float length) {
    const Vec3 start = object.ToLocal(from);
    const Vec3 way = object.ToLocal(from + direction * length) - start;
    float enter = 0;
    float leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(way[axis]) < 1e-9f) {
            if (start[axis] < box.min[axis] || start[axis] > box.max[axis]) {
                return false;
            }
            continue;
        }
        float near = (box.min[axis] - start[axis]) / way[axis];
        float far = (box.max[axis] - start[axis]) / way[axis];
        if (near > far) {
            std::swap(near, far);
        }
        enter = std::max(enter, near);
        leave = std::min(leave, far);
    }
    return enter <= leave;
}

} // namespace

/// As a new player met a grown station: beside the pump with the nozzle, the crosshair on the car's lit cap just past
/// the pump's side, the label offered to place the nozzle, and a tap hung it back on the pump, whose box reached past
/// its body to the hose there. The aim meets the pump where it is drawn, and there its label says that a tap hangs the
/// nozzle back, as the tap does.
TEST(PlayFuelWash, AtAGrownStationTheCapSeenPastThePumpsSideTakesTheNozzleAndThePumpSaysThatItHangsItBack) {
    // The gas station is the desert's: the ship has none.
    ASSERT_TRUE(IsOnMap(BusinessKind::GasStation, GameEnvironment::Desert));
    EXPECT_FALSE(IsOnMap(BusinessKind::GasStation, GameEnvironment::Beach));
    Player player = GrownGame("Desert", WithoutInterstitials(), true);
    GasStationManager& station = Station();
    FillingPoint& point = station.fillingPoints[1];
    FuelNozel& nozel = *point.fuelNozel;
    const Object& pump = point.fuelMachine->GetObject();
    const Outline& pumpLight = *pump.Get<Outline>();
    FastTravelTo(player, "Gas Station");
    ASSERT_FALSE(station.IsAttendedPump(1)) << "the second pump has nobody: its cars are the player's";
    player.WalkTo(*point.fuelMachine)
        .WaitUntil(
            "a car stands at the free pump", [&] { return bool(station.GetFillingFuelVehicle(1)); }, 180);
    GasStationVehicle& car = *station.GetFillingFuelVehicle(1);
    const Object& cap = *car.activeFuelPoint;
    player.Click();
    ASSERT_TRUE(nozel.IsNozelSelected());

    // Beside the pump on its hose's side, a step behind its face. Aimed at the pump's side where it is drawn, short of
    // the cap: the pump is lit, its label says that a tap hangs the nozzle back, and a tap does.
    player.WalkTo(pump.ToWorld({0.85f, 0, -0.9f}), 0.12f);
    const Object& eye = PlayerInteraction::instance->GetObject();
    player.AimAt(pump.ToWorld({0.3f, 1.2f, 0.1f})).Frames(2);
    ASSERT_TRUE(DrawnAlong(pump, eye.Position(), eye.Forward())) << "the pump is under the crosshair";
    EXPECT_EQ(player.Aimed().Get(), &pump) << (player.Aimed() ? player.Aimed()->Path() : "nothing");
    EXPECT_TRUE(pumpLight.IsEnabled());
    EXPECT_EQ(player.TextOf("HoverLabel"), "Tap To Put The Nozzle Back On The Pump");
    player.Click();
    ASSERT_FALSE(nozel.IsNozelSelected()) << "the tap left the nozzle in hand";
    ASSERT_FALSE(car.IsFuelNozelInjected());
    EXPECT_EQ(player.TextOf("HoverLabel"), "Tap to pick up the fuel pump nozzle");
    player.Click();
    ASSERT_TRUE(nozel.IsNozelSelected());

    // From there, at the cap past the pump's side: the aim passes a hand's breadth from the body, within the model's
    // bounds, and meets nothing that the pump draws. The label is the cap's, the pump is not lit, and a tap puts the
    // nozzle into the car.
    player.AimAt(cap.Position()).Frames(2);
    const float toCap = Distance(eye.Position(), cap.Position());
    ASSERT_LT(toCap, PlayerInteraction::instance->envInteractionDistance);
    ASSERT_TRUE(PassesThrough(pump, kit::ModelBounds("fuel_pump"), eye.Position(), eye.Forward(), toCap))
        << "the aim passes clear of the pump";
    ASSERT_FALSE(DrawnAlong(pump, eye.Position(), eye.Forward())) << "the pump hides the cap";
    // Cars and people still meet the model's bounds there: only the aim passes them.
    const auto solid =
        Physics::Raycast({eye.Position(), eye.Forward()}, toCap, layers::kAimMask, Physics::Triggers::Ignore);
    EXPECT_TRUE(solid && solid->object.Get() == &pump) << "the pump's bounds no longer stand beside its body";
    EXPECT_EQ(player.Aimed().Get(), &cap) << (player.Aimed() ? player.Aimed()->Path() : "nothing");
    EXPECT_FALSE(pumpLight.IsEnabled()) << "the pump is lit while the aim is on the cap";
    EXPECT_EQ(player.TextOf("HoverLabel"), "Tap To Place Fuel Nozzle!");
    player.Frames(1).Picture("fuel_cap_past_the_pumps_side");
    player.Click();
    EXPECT_TRUE(car.IsFuelNozelInjected()) << "the tap hung the nozzle back on the pump";
    EXPECT_FALSE(nozel.IsNozelSelected());
}
