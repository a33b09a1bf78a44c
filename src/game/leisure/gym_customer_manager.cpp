/*
 * Spawns gym customers on a timer while the gym is open, gives each a queue slot and keeps the
 * counts of waiting, accepted and declined ones. A customer enters customersList and the queue
 * together in SpawnCustomer, but leaves them separately: the list when it sets off home, the queue
 * through OnRemoveCustomerFromQueue. ReturnCustomer puts it back into the pool once it has reached
 * an exit.
 */
#include "game/leisure/gym_customer_manager.h"

#include "engine/math/random.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/leisure/gym_customer.h"
#include "game/leisure/gym_manager.h"
#include "game/leisure/gym_receptionist.h"
#include "game/staff/employee_manager.h"
#include "game/ui/ui_controller.h"

namespace {
constexpr float kSpawnSpread = 2;
constexpr float kFullQueueSeconds = 5;
constexpr int kReportEvery = 10;
} // namespace

void GymCustomerManager::OnCreate() {
    instance = this;
}

void GymCustomerManager::OnOpenGym(bool open) {
    startSpawning = open;
    if (open) {
        // With the timer at zero, the first customer comes as soon as time moves on, without a
        // full delay.
        spawningTimer = 0;
    }
}

void GymCustomerManager::OnUpdate() {
    // The timer is the last operand, so it counts down only while the game has started and the gym
    // is open.
    if (!GymManager::instance->IsGameStarted() || !startSpawning || (spawningTimer -= Time::Delta()) >= 0) {
        return;
    }
    const int slot = counterQueue.FirstFree();
    // The check for templates also protects the remainder below from a division by zero.
    if (slot < 0 || customersPool.TemplateCount() == 0 || customerSpawnPoints.empty()) {
        // Tries again in about five seconds: a timer at -0.02 becomes 4.98.
        spawningTimer += kFullQueueSeconds;
        return;
    }
    SpawnCustomer(slot);
    spawnedCustomerIndex = (spawnedCustomerIndex + 1) % customersPool.TemplateCount();
    const float delay = appproxCustomerSpawnDelay;
    // A delay of 8 gives 6 to 10 seconds; a delay of 1 gives 0 to 3, as the lower end is held at
    // zero.
    spawningTimer = Random::Range(std::max(0.0f, delay - kSpawnSpread), delay + kSpawnSpread);
}

void GymCustomerManager::SpawnCustomer(int slot) {
    const Object& start = *Random::Pick(customerSpawnPoints);
    GymCustomer& customer = *customersPool.Take(spawnedCustomerIndex, start.GetPose()).Get<GymCustomer>();
    // The slot is taken first because the customer needs its place as the target of its walk.
    Object& place = counterQueue.Take(slot, customer);
    customer.SetValuesForCustomerOnSpawn(GymObjectCategory::Standard, slot, place);
    customersList.push_back(customer);
}

Ref<GymCustomer> GymCustomerManager::GetCustomerAtCounter() const {
    for (auto customer = customersList.rbegin(); customer != customersList.rend(); ++customer) {
        if (*customer && (*customer)->IsAtCounter()) {
            return *customer;
        }
    }
    return nullptr;
}

void GymCustomerManager::OnAcceptCustomer() {
    // The count is tested before it is raised, so reports go out with 0, 10, 20 and so on, which
    // are the 1st, 11th and 21st customers accepted.
    if (totalAllotedCustomers % kReportEvery == 0) {
        GameManager::CallFireBase(fmt::format("GymCusServe_{}", totalAllotedCustomers), "served",
                                  totalAllotedCustomers);
    }
    ++totalAllotedCustomers;
}

void GymCustomerManager::OnDeclineCustomer() {
    if (totalDeclinedCustomers % kReportEvery == 0) {
        GameManager::CallFireBase(fmt::format("GymCusDcline_{}", totalDeclinedCustomers), "declined",
                                  totalDeclinedCustomers);
    }
    ++totalDeclinedCustomers;
}

void GymCustomerManager::OnRemoveCustomerFromQueue(GymCustomer& customer) {
    counterQueue.Leave(customer);
    UpdateCustomersInWait(-1);
}

void GymCustomerManager::UpdateCustomersInWait(int change) {
    // Pairs with the +1 that a customer adds on first reaching its place; the clamp holds the
    // shown number at zero or above.
    customersInWaiting = std::max(0, customersInWaiting + change);
    UIController::instance->UpdateBusinessAlertText(customersInWaiting, BusinessCustomerType::Gym);
}

void GymCustomerManager::ReturnCustomer(GymCustomer& customer) {
    customersPool.Return(customer.GetObject());
}

void GymCustomerManager::EnableReceptionistRV() {
    EmployeeManager& staff = *EmployeeManager::Instance;
    // Offered only with no receptionist at work, none hired for good and the required level
    // reached; if any of these fails, the station is hidden.
    const bool shown = !receptionist && !staff.isPermanentEmployexist(EmployeeType::GymReceptionist) &&
                       PlayerLevel() >= staff.Department(EmployeeType::GymReceptionist).reqLevel;
    if (ReceptionistRV) {
        ReceptionistRV->SetActive(shown);
    }
}

void GymCustomerManager::DisableReceptionistRV() {
    if (ReceptionistRV) {
        ReceptionistRV->SetActive(false);
    }
}
