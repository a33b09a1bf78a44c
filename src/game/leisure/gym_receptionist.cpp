#include "game/leisure/gym_receptionist.h"

#include "game/business/counter_offer.h"
#include "game/leisure/gym_customer.h"
#include "game/leisure/gym_customer_manager.h"
#include "game/leisure/gym_manager.h"
#include "game/leisure/gym_reception.h"

void GymReceptionist::RegisterWithWorkManager() {
    GymCustomerManager::instance->DisableReceptionistRV();
    GymCustomerManager::instance->receptionist = this;
}

void GymReceptionist::UnRegisterWithWorkManager() {
    GymCustomerManager::instance->receptionist.Reset();
    GymCustomerManager::instance->EnableReceptionistRV();
    ShowObstacle(false);
}

InteractableObjects* GymReceptionist::AimedPast() const {
    return IsAtItsCounter(this) ? GymReceptionComputer::instance.Get() : nullptr;
}

void GymReceptionist::ShowObstacle(bool shown) const {
    if (const Ref<Object> obstacle = GymManager::instance->receptionObstacle;
        obstacle && obstacle->IsActive() != shown) {
        obstacle->SetActive(shown);
    }
}

void GymReceptionist::AwaitWork() {
    ShowObstacle(true);
    Employee::AwaitWork();
}

void GymReceptionist::LookForWork() {
    currentCustomerAtCounter = GymCustomerManager::instance->GetCustomerAtCounter();
    if (currentCustomerAtCounter) {
        ChangeEmployeeState(Employeestate::Serving);
    }
}

void GymReceptionist::DoServingStep() {
    // Somebody with no machine free stays at the counter, and is asked again after the next pause.
    if (currentCustomerAtCounter && currentCustomerAtCounter->IsAtCounter()) {
        if (const Ref<GymMachine> machine = GymMachineManager::instance->GetFreeMachine(*currentCustomerAtCounter)) {
            currentCustomerAtCounter->currentMachine = machine;
            currentCustomerAtCounter->OnAllowCustomerReceptionist();
        }
    }
    currentCustomerAtCounter.Reset();
    ChangeEmployeeState(Employeestate::Waiting);
}

void GymReceptionist::MoveToRestingPlace() {
    ShowObstacle(false);
    Employee::MoveToRestingPlace();
}
