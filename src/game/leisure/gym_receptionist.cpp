/*
 * Runs the working cycle at the gym's counter and the walk between the post and the place aside.
 * LookForWork takes whoever stands at the counter, and DoServingStep tries to find them a machine,
 * then goes back to Waiting whatever the outcome. Along the counter's back the walk is a straight
 * line made by StepTowards; elsewhere the base class leads it. The obstacle goes up while work is
 * awaited and comes down on the way to rest or on unregistering.
 */
#include "game/leisure/gym_receptionist.h"

#include <algorithm>

#include "engine/navigation/navigation.h"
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
            // Set before the customer is let in, so that the machine is already theirs when they
            // are told to go.
            currentCustomerAtCounter->currentMachine = machine;
            currentCustomerAtCounter->OnAllowCustomerReceptionist();
        }
    }
    currentCustomerAtCounter.Reset();
    ChangeEmployeeState(Employeestate::Waiting);
}

bool GymReceptionist::IsBehindTheCounter() const {
    const Ref<Object> aside = GymManager::instance->receptionAside;
    if (!aside || !workPoint) {
        return false;
    }
    // Near the line along the counter's back, from its post to the place aside.
    constexpr float kOffTheLine = 0.3f;
    const Vec3 from = workPoint->Position();
    const Vec3 along = aside->Position() - from;
    const float length = Length(along);
    // The nearest point of the line, as a share of its length. With the post at x 0, the place
    // aside at x 2 and the worker at x 0.5, z 0.2, this gives 1 / 4 = 0.25: the point is x 0.5,
    // 0.2 away, so the worker counts as behind the counter. The clamp keeps the point between both
    // ends, and a line of no length gives 0 instead of a division by zero.
    const float at = length > 0 ? std::clamp(glm::dot(Position() - from, along) / (length * length), 0.0f, 1.0f) : 0;
    return Distance(Position(), from + along * at) <= kOffTheLine;
}

bool GymReceptionist::StepTowards(Vec3 point) {
    DisableAgent();
    Vec3 way = point - Position();
    way.y = 0;
    const float left = Length(way);
    const float step = agent->speed * Time::Delta();
    // The last stretch is left to the caller's TakePost. This also catches a distance of zero,
    // which would otherwise divide the step below.
    if (left <= step) {
        return true;
    }
    Object& body = GetObject();
    body.LookAt(Position() + way);
    body.SetPosition(Position() + way * (step / left));
    return false;
}

// From the counter, the way round it leads along its front, through the customers and past the player who serves
// there: the receptionist steps aside along its back instead, and back again.

void GymReceptionist::MoveToRestingPlace() {
    ShowObstacle(false);
    if (!IsBehindTheCounter()) {
        Employee::MoveToRestingPlace();
        return;
    }
    // Not null here, since IsBehindTheCounter answers false without a place aside.
    const Object& aside = *GymManager::instance->receptionAside;
    if (StepTowards(aside.Position())) {
        TakePost(aside);
        ChangeEmployeeState(Employeestate::Rest);
    }
}

void GymReceptionist::MoveToWorkPlace() {
    if (!IsBehindTheCounter()) {
        Employee::MoveToWorkPlace();
        return;
    }
    if (StepTowards(workPoint->Position())) {
        TakePost(*workPoint);
        ChangeEmployeeState(Employeestate::Waiting);
    }
}
