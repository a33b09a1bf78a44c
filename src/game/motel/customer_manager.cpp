/*
 * Brings guests to the motel by car and keeps count of them. While boarding is on, OnUpdate runs a
 * timer down and TrySpawn sends a car to a free bay; ReleaseGuest later turns that car's Visit
 * into a guest in the counter queue. The count of ready rooms caps the guests, and a new guest is
 * counted when the car is sent, not when they step out. Guests from a save skip the queue and
 * start in their room. Models come from two pools and go back through ReturnCustomer and
 * ReturnVehicle.
 */
#include "game/motel/customer_manager.h"

#include "engine/math/random.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/notices.h"
#include "game/cruise/cruise_manager.h"
#include "game/motel/customer_movement.h"
#include "game/motel/room.h"
#include "game/motel/room_manager.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/staff/employee_manager.h"
#include "game/ui/ui_controller.h"
#include "platform/preferences.h"

namespace {

constexpr float kRetrySeconds = 5;
constexpr float kDelaySpread = 2;
constexpr int kSlotsForFirstRoom = 3;
constexpr int kSlotsPerFurtherRoom = 2;
constexpr int kGuestsPerReport = 10;
constexpr std::string_view kServedPreference = "CustomerServed";

/// A saved index that the map no longer has becomes its last.
int WithinOrLast(int index, size_t count) {
    // A negative index also becomes the last: with 3 entries, 5 and -1 both give 2. An empty list
    // gives -1.
    return index >= 0 && index < int(count) ? index : int(count) - 1;
}

} // namespace

void CustomerManager::OnCreate() {
    instance = this;
}

void CustomerManager::InitializeCustomerSpawning() {
    // Leaves totalCustomerSpawned alone, so guests already counted still fill places;
    // ResetSpawnCustomerLimits clears it.
    totalCustomersSpawnedLimit = RoomManager::instance->GetReadyRoomCount();
    UpdateCounterQueueLocking();
}

void CustomerManager::StartBoarding(bool open) {
    // A newer call replaces one still waiting for the cruise's data, so the last request wins.
    pendingBoarding.Stop();
    const Ref<CruiseManager> cruise = CruiseManager::instance;
    if (cruise && !cruise->isDataInitialized) {
        pendingBoarding = Start(StartBoardingOnceLoaded(open));
    } else if (!cruise || cruise->cruiseState == CruiseState::Boarding) {
        if (open) {
            // The next update takes the timer below zero, so the first car is tried at once and
            // not after a leftover delay.
            spawningTimer = 0;
        }
        startSpawning = open;
    } else if (cruise->cruiseState == CruiseState::Voyage) {
        // Under way, even a request to open stops the cars. Any other state leaves the setting as
        // it was.
        startSpawning = false;
    }
}

Routine CustomerManager::StartBoardingOnceLoaded(bool open) {
    co_await Until([] { return CruiseManager::instance->isDataInitialized; });
    // Goes through StartBoarding again so that the cruise's state is judged after loading, not
    // when the request was made.
    StartBoarding(open);
}

void CustomerManager::ResetSpawnCustomerLimits() {
    totalCustomersSpawnedLimit = RoomManager::instance->GetReadyRoomCount();
    totalCustomerSpawned = 0;
}

void CustomerManager::SetCustomerSpawned(int count) {
    totalCustomerSpawned = std::max(0, totalCustomerSpawned + count);
}

void CustomerManager::OnUpdate() {
    if (!GameController::instance->gameStarted || !startSpawning) {
        return;
    }
    spawningTimer -= Time::Delta();
    if (spawningTimer < 0) {
        TrySpawn();
    }
}

void CustomerManager::TrySpawn() {
    const int bay = GetEmptyParkingSpot();
    // A car needs a place under the limit, a free bay and room in the queue, all at the same
    // moment.
    if (totalCustomerSpawned >= totalCustomersSpawnedLimit || bay < 0 || !counterQueue.HasSpace()) {
        // Added to the overrun, not set: a timer at -0.02 becomes 4.98.
        spawningTimer += kRetrySeconds;
        return;
    }
    // Must be asked before the bay is marked below, or IsAnyParkingPointOccupied would be true for
    // every car.
    const bool firstVehicle = !IsAnyParkingPointOccupied() && totalAllotedCustomers + totalDeclinedCustomers <= 0;
    const Visit visit = {spawnedCustomerIndex, spawnedVehicleIndex, bay};
    parkingPoints[bay].isOccupied = true;
    GetVehicle(visit.vehicleIndex).OnSpawnNewVehicle(visit, Random::Pick(vehicleRoutePoints), firstVehicle);

    CountGuest();
    spawnedVehicleIndex = (spawnedVehicleIndex + 1) % vehiclesPool.TemplateCount();
    // With the default mean of 7, the next try comes after 5 to 9 seconds.
    spawningTimer = Random::Range(std::max(0.0f, appproxCustomerSpawnDelay - kDelaySpread),
                                  appproxCustomerSpawnDelay + kDelaySpread);
}

void CustomerManager::CountGuest() {
    SetCustomerSpawned(1);
    spawnedCustomerIndex = (spawnedCustomerIndex + 1) % customersPool.TemplateCount();
}

bool CustomerManager::ReleaseGuest(Vehicle& vehicle) {
    // The queue had space when the car was sent, but it may have filled since. Looking for the
    // slot before taking a model means that a false return leaves nothing to undo.
    const int slot = counterQueue.FirstFree();
    if (slot < 0) {
        return false;
    }
    CustomerMovement& guest = GetCustomer(vehicle.visit.customerIndex, CustomerSpawnPointCruise->GetPose());
    guest.SpawnNewCustomer(vehicle, counterQueue.Take(slot, guest));
    return true;
}

CustomerMovement& CustomerManager::SpawnSavedCustomer(Visit visit, Room& room) {
    visit.customerIndex = WithinOrLast(visit.customerIndex, customersPool.templates.size());
    visit.vehicleIndex = WithinOrLast(visit.vehicleIndex, vehiclesPool.templates.size());
    visit.parkingIndex = WithinOrLast(visit.parkingIndex, parkingPoints.size());
    parkingPoints.at(visit.parkingIndex).isOccupied = true;
    Vehicle& car = GetVehicle(visit.vehicleIndex);
    car.OnSpawnSavedVehicle(visit, Random::Pick(vehicleRoutePoints));

    const Pose insideDoor = room.roomProperties.customerRoamPoints.front()->GetPose();
    CustomerMovement& guest = GetCustomer(visit.customerIndex, insideDoor);
    guest.SpawnSavedCustomer(car, room);
    // TrySpawn did not run for this guest, so they are counted here and fill a place under the
    // limit like a new one.
    CountGuest();
    return guest;
}

CustomerMovement& CustomerManager::GetCustomer(int index, Pose pose) {
    CustomerMovement& guest = *customersPool.Take(index, pose).Get<CustomerMovement>();
    // New and saved guests both enter the list here, which the counter count and GetCustomerToLend
    // search. ReturnCustomer gives back only the model and leaves the list alone.
    customersList.push_back(guest);
    return guest;
}

Vehicle& CustomerManager::GetVehicle(int index) {
    return *vehiclesPool.Take(index, {}).Get<Vehicle>();
}

void CustomerManager::ReturnCustomer(CustomerMovement& guest) {
    customersPool.Return(guest.GetObject());
}

void CustomerManager::ReturnVehicle(Vehicle& vehicle) {
    vehiclesPool.Return(vehicle.GetObject());
}

int CustomerManager::GetEmptyParkingSpot() const {
    return FirstFreeBay(parkingPoints);
}

bool CustomerManager::IsAnyParkingPointOccupied() const {
    return IsAnyBayHeld(parkingPoints);
}

void CustomerManager::ReleaseParkingSpot(int parkingIndex) {
    parkingPoints.at(parkingIndex).isOccupied = false;
}

void CustomerManager::UpdateCounterQueueLocking() {
    // Once every slot has been opened the work is skipped for good, so a later fall in ready rooms
    // locks nothing again.
    if (allQueueSpotsUnlocked) {
        return;
    }
    const int furtherRooms = std::max(0, RoomManager::instance->GetReadyRoomCount() - 1);
    // One ready room opens 3 slots, two open 5 and three open 7; with none it is still 3.
    const size_t open = kSlotsForFirstRoom + furtherRooms * kSlotsPerFurtherRoom;
    for (size_t slot = 0; slot < counterQueue.slots.size(); ++slot) {
        counterQueue.slots[slot].isLocked = slot >= open;
    }
    allQueueSpotsUnlocked = open >= counterQueue.slots.size();
}

void CustomerManager::OnRemoveCustomerFromQueue(CustomerMovement& guest) {
    // The waiting count falls only if Leave reports true, so it stays in step with the queue.
    if (counterQueue.Leave(guest)) {
        UpdateCustomersInWait(-1);
    }
}

void CustomerManager::UpdateCustomersInWait(int change) {
    customersInWaiting = std::max(0, customersInWaiting + change);
    UIController::instance->UpdateBusinessAlertText(customersInWaiting, BusinessCustomerType::Motel);
}

Ref<CustomerMovement> CustomerManager::GetCustomerAtCounter() const {
    const Ref<CustomerMovement> guest = counterQueue.Front().As<CustomerMovement>();
    // The guest holding the front slot may still be walking to it. HasCustomerToServe is then
    // already true, while this gives null.
    return guest && guest->customerStatus == CustomerStatus::AtCounter ? guest : nullptr;
}

bool CustomerManager::IsCustomerAtCounter() const {
    return CountCustomersAtCounter() > 0;
}

int CustomerManager::CountCustomersAtCounter() const {
    return int(std::ranges::count_if(customersList, [](const Ref<CustomerMovement>& guest) {
        using enum CustomerStatus;
        const CustomerStatus status = guest->customerStatus;
        return status == AtCounter || status == MovingToCounter || status == InQueue;
    }));
}

bool CustomerManager::HasCustomerToServe() const {
    return bool(counterQueue.Front());
}

Ref<CustomerMovement> CustomerManager::GetCustomerToLend() const {
    const auto guest =
        std::ranges::find_if(customersList, [](const auto& candidate) { return candidate->CanGoShopping(); });
    return guest == customersList.end() ? nullptr : *guest;
}

void CustomerManager::OnAllotRoom() {
    // Tested before the count goes up, so the reports go out with the 1st, 11th and 21st guest and
    // carry 0, 10 and 20.
    if (totalAllotedCustomers % kGuestsPerReport == 0) {
        GameManager::CallFireBase(fmt::format("CusServe_{}", totalAllotedCustomers));
    }
    ++totalAllotedCustomers;
    if (!IsCustomerServed()) {
        Preferences::Current().SetInt(kServedPreference, 1);
    }
}

void CustomerManager::OnDeclineRoom() {
    if (totalDeclinedCustomers % kGuestsPerReport == 0) {
        GameManager::CallFireBase(fmt::format("CusDcline_{}", totalDeclinedCustomers));
    }
    ++totalDeclinedCustomers;
}

bool CustomerManager::IsCustomerServed() const {
    return Preferences::Current().GetInt(kServedPreference, 0) == 1;
}

void CustomerManager::EnableReceptionistRV() {
    EmployeeManager& staff = *EmployeeManager::Instance;
    // The station shows only while the post is empty, no permanent receptionist exists, the level
    // is reached and the tutorial step is done. If one of these fails, a station already shown
    // stays; DisableReceptionistRV hides it.
    if (!receptionist && !staff.isPermanentEmployexist(EmployeeType::Receptionist) &&
        PlayerLevel() >= staff.Department(EmployeeType::Receptionist).reqLevel && IsTutorialDone("Receptionist")) {
        ReceptionistRV->SetActive(true);
    }
}

void CustomerManager::DisableReceptionistRV() {
    ReceptionistRV->SetActive(false);
}
