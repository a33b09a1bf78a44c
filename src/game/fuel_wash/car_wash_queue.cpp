// The car wash's cars: the bays' queues and the car that each bay serves at its wash point, and the pay for a washed
// car.

#include "engine/data/log.h"
#include "engine/scene/time.h"
#include "game/core/notices.h"
#include "game/core/wallet.h"
#include "game/environment/environment_manager.h"
#include "game/fuel_wash/car_washer_manager.h"
#include "game/fuel_wash/car_washer_vehicle.h"
#include "game/fuel_wash/water_gun.h"
#include "game/progression/game_objective_manager.h"
#include "game/ui/ui_controller.h"

namespace {
constexpr int kCarsPerShed = 2;
constexpr float kNoRoomDelay = 5;
constexpr int kWashXp = 10;
} // namespace

// Cars go to the lowest numbered Ready shed with room, so shed 0 gets its second car before shed 1
// gets a first.
void CarWasherManager::SpawnCar() {
    int chosen = -1;
    for (int i = 0; i < TotalShed() && chosen < 0; ++i) {
        if (Saved(i).shedStatus == CarWasherStatus::Ready && int(carWashShed[i].carQueue.size()) < kCarsPerShed) {
            chosen = i;
        }
    }
    if (chosen < 0) {
        Log::Info("No unlocked sheds with available space.");
        spawningTimer += kNoRoomDelay;
        return;
    }
    ModelPool& pool = carWasherProperties.carsPool;
    Object& carObject = pool.Take(spawnedVehicleIndex, carWasherProperties.carSpawnPos->GetPose());
    const Ref<CarWasherVehicle> car = carObject.Get<CarWasherVehicle>();
    CarWashShed& shed = carWashShed[chosen];
    shed.carQueue.push_back(car);
    // The car's place in line is the queue size after it was added, less one: 0 for the first car
    // and 1 for the second.
    car->OnSpawnVehicle(chosen, int(shed.carQueue.size()) - 1, *carWasherProperties.carWasherPoints);
    // Goes through the car models in turn: with 3 templates the index runs 0, 1, 2, 0. The minimum
    // of 1 keeps an empty pool from causing a division by zero.
    spawnedVehicleIndex = (spawnedVehicleIndex + 1) % std::max(1, pool.TemplateCount());
}

void CarWasherManager::OnCompleteWash(int shedIndex, CarWasherVehicle& car) {
    if (!IsValidShed(shedIndex)) {
        return;
    }
    CarWashShed& shed = carWashShed[shedIndex];
    // The car is matched by identity, wherever it stands in the queue. It must be gone before the
    // front is read below, or the bay would be handed to the car that has just been washed.
    std::erase_if(shed.carQueue, [&car](const Ref<CarWasherVehicle>& queued) { return queued.Get() == &car; });
    shed.isInUse = false;
    if (!shed.carQueue.empty() && shed.carQueue.front()) {
        // The bay is marked in use before the next car is told, so it already counts as taken
        // while that car reacts. With nobody waiting it stays free.
        shed.isInUse = true;
        shed.carQueue.front()->OnShedFree();
    }
}

void CarWasherManager::ReturnVehicle(Object& vehicle) {
    carWasherProperties.carsPool.Return(vehicle);
}

void CarWasherManager::UpdateCustomersInWait(int delta) {
    // Clamped at 0, so surplus negative deltas can't push the count below zero.
    customersInWaiting = std::max(0, customersInWaiting + delta);
    UIController::instance->UpdateBusinessAlertText(customersInWaiting, BusinessCustomerType::CarWasher);
}

bool CarWasherManager::IsCarWashingInShed(int shedIndex) const {
    return IsValidShed(shedIndex) && carWashShed[shedIndex].isInUse;
}

void CarWasherManager::SetCarShedInUseOrNot(int shedIndex, bool inUse) {
    if (IsValidShed(shedIndex)) {
        carWashShed[shedIndex].isInUse = inUse;
    }
}

// An invalid shed id pays the plain price, because IsShedDoubleEarning returns false for it.
int CarWasherManager::PayForAWash(int shedId) const {
    return IsShedDoubleEarning(shedId) ? washPrice * 2 : washPrice;
}

// The cash is paid whoever washed the car, while XP goes only to the player's own wash. An invalid
// shed id still pays, but skips the steps tied to a bay.
void CarWasherManager::GiveCashAndXpsOnWashComplete(bool canGiveXps, int shedId) {
    const int amount = PayForAWash(shedId);
    ChangeCash(amount);
    // The player tells a car of their own from one that their staff washed, and hears of the staff's only here, and
    // not while spraying a car of their own, whose line it would cover.
    const bool automatic = IsValidShed(shedId) && carWashShed[shedId].washerType == CarWasherType::Automatic;
    if (IsValidShed(shedId)) {
        // A staff wash writes 0 here, which wipes the player's earlier pay from the bay's line.
        carWashShed[shedId].playersPay = canGiveXps ? amount : 0;
        carWashShed[shedId].playersPaidAt = Time::Now();
    }
    if (canGiveXps) {
        UIController::instance->DisplayInstructions(fmt::format("${} is Added! You washed the car", amount));
        // The toast is soon gone, as the car drives off: the money line keeps what was paid, and the bay's line.
        TellMoneyNews(fmt::format("A driver paid ${} for the wash", amount));
    } else if (IsPlayerAround() && !HeldGun() && IsValidShed(shedId)) {
        // By the bay's name: a player at the bays may take the news for the car of the bay where they stand.
        UIController::instance->DisplayInstructions(
            fmt::format("${} is Added! {}", amount,
                        fmt::format(fmt::runtime(automatic ? "Your car wash operator washed the car in Wash Bay {}"
                                                           : "Your car washer washed the car in Wash Bay {}"),
                                    shedId + 1)));
    }
    if (canGiveXps) {
        GrantXp(kWashXp);
    }
    PlaySoundForHappyCustomer();
    CheckCarWasherProgress(shedId, true);
    if (playerAtShedIndex != shedId) {
        TellThePlayersBay();
    }
    ++carWasherSaveableData->servedCustomers;
    ReportServed(amount);
    if (IsValidShed(shedId) && carWashShed[shedId].washerType == CarWasherType::Automatic) {
        GameObjectiveManager::instance->OnPerformTask("SrvAtoCarWshrCustmr");
    }
}

Ref<CarWasherVehicle> CarWasherManager::GetCarInShed(int shedIndex) const {
    if (!IsValidShed(shedIndex)) {
        Log::Warning("Invalid Index For Filling Point");
        return nullptr;
    }
    const CarWashShed& shed = carWashShed[shedIndex];
    // With an empty queue the answer is null even if carAtWashPoint still holds a car, so a car
    // that has left the queue is not served again in an empty bay.
    return shed.carQueue.empty() ? nullptr : shed.carAtWashPoint;
}

void CarWasherManager::UpdateWashPointEmployeeVehicle(int shedIndex, CarWasherVehicle& vehicle) {
    if (!IsValidShed(shedIndex)) {
        Log::Warning("Invalid Index For Customer Assignment");
        return;
    }
    // The first car to arrive keeps the wash point; a later one is ignored until the field has
    // been cleared.
    if (!carWashShed[shedIndex].carAtWashPoint) {
        carWashShed[shedIndex].carAtWashPoint = vehicle;
    }
}

void CarWasherManager::ShowCarDust() {
    // Tested here as well because the player may be in no bay, and GetCarInShed would log a
    // warning for that index.
    if (!IsValidShed(playerAtShedIndex)) {
        return;
    }
    if (const Ref<CarWasherVehicle> car = GetCarInShed(playerAtShedIndex)) {
        car->HighlightTheDustPart();
    }
}

void CarWasherManager::WatchNightfall() {
    const bool night = EnvironmentManager::instance && EnvironmentManager::instance->IsNight();
    // Cars are touched only when day turns to night or back, so calling this often costs little.
    // Without an EnvironmentManager it counts as day.
    if (night == wasNight) {
        return;
    }
    wasNight = night;
    for (int i = 0; i < TotalShed(); ++i) {
        if (const Ref<CarWasherVehicle> car = GetCarInShed(i)) {
            car->LightDirtByNight(night);
        }
    }
}
