/*
 * Drives one motel guest through a visit as a state machine: outside calls and timed routines set
 * customerStatus and a walking target, and OnUpdate waits for the arrival and starts the next
 * step. A new guest walks to the reception queue, gets a room or is turned away, goes to the room
 * by lift or on foot, roams there, and at last walks off so that the vehicle can leave. The lift
 * and the shop take a guest over for a while and hand them back. Flags such as isRidingLift and
 * isLeavningArea let a departure that comes in the middle of another step be carried out later.
 */
#include "game/motel/customer_movement.h"

#include "engine/animation/animator.h"
#include "engine/data/format.h"
#include "engine/math/random.h"
#include "engine/navigation/navigation.h"
#include "game/core/localization.h"
#include "game/core/notices.h"
#include "game/core/wallet.h"
#include "game/motel/customer_manager.h"
#include "game/motel/lift.h"
#include "game/motel/reception_computer.h"
#include "game/motel/reception_ui_manager.h"
#include "game/motel/room.h"
#include "game/motel/room_manager.h"
#include "game/motel/room_panels.h"
#include "game/progression/game_objective_manager.h"
#include "game/progression/game_tutorial_manager.h"

namespace {

constexpr float kAtSlotDistance = 0.1f;
constexpr float kAtPointDistance = 0.5f;
constexpr float kLookAroundSeconds = 1;
constexpr float kTakeKeySeconds = 0.75f;
constexpr float kAngrySeconds = 3;
/// How long the next in line lets the one before get clear of the desk.
constexpr float kQueueDelaySeconds = 1;
constexpr float kLuggageChance = 0.7f;
constexpr int kLastLevelWithCounterHint = 3;
constexpr int kHoursPerStayStep = 12;
constexpr std::string_view kServeArea = "Serve_MotelCustomer";

int GetAgentId(bool isOnTopFloor) {
    return isOnTopFloor ? Navigation::kAllFloors : Navigation::kGroundFloor;
}

// As long as no room has been allotted yet, the stay is fixed at 48 hours; after that it is drawn
// from the list.
RoomAllotDuration ChooseStay() {
    using enum RoomAllotDuration;
    // H24 stands in the list twice, so an even pick gives it two chances in seven and the others
    // one.
    static constexpr std::array kStays = {H12, H24, H24, H36, H48, H60, H72};
    return CustomerManager::instance->totalAllotedCustomers <= 0 ? H48 : Random::Pick(kStays);
}

/// Why the current objective wants something done before the next ticket is sold.
std::optional<std::string> ObjectiveRefusal(std::string_view furnitureRefusal) {
    // Reads currentObjective without a test, so the caller must have made sure that there is one.
    GameObjectiveManager& objectives = *GameObjectiveManager::instance;
    for (const ObjectiveTask& task : objectives.currentObjective->objectiveTasks) {
        // Finished tasks no longer block a sale. The first open task of one of the two kinds below
        // decides; open tasks of other kinds are passed over.
        if (objectives.isCurrentSubTaskObjectiveComplete(task.taskId)) {
            continue;
        }
        if (task.taskId.starts_with("PlaceAny_Furniture")) {
            // Any piece does not do: the objective's own line says which, as a player who furnished a whole room
            // and was still refused could not tell.
            return fmt::format("{} {}.", Translate(furnitureRefusal), Translate(task.taskDescription));
        }
        if (task.taskId.starts_with("RmRdyRent")) {
            // The cabin number is the part of the task id after the first underscore:
            // "RmRdyRent_101" asks for Cabin 101.
            return fmt::format("Prepare Cabin {} for rent before selling ticket!", Split(task.taskId, '_').at(1));
        }
    }
    return std::nullopt;
}

} // namespace

// Clears what an earlier visit left on this object, since DriveOff hands it back to the manager at
// the end. Both ways of spawning call this first and then set what differs.
void CustomerMovement::BeginVisit(Vehicle& vehicle) {
    customerVehicle = vehicle;
    assignedRoom.Reset();
    linkedCustomer.Reset();
    assignedFloorNum = -1;
    traverseCount = 0;
    isAssignedToShop = customerReachedToQueue = isRidingLift = isInsideRoom = isLeavningArea = false;
    Halt();
    agent->speed = customerSpeed;
    agent->avoidancePriority = Random::Range(30, 80);
    // Guests keep to the ground floor until a room upstairs widens this.
    agent->agentType = Navigation::kGroundFloor;

    // Without this, the luggage of an earlier visit would stay next to the new piece.
    suitCasePosition->DestroyChildren();
    if (Random::Chance(kLuggageChance)) {
        Random::Pick(CustomerManager::instance->suitCases).Spawn(suitCasePosition);
    }
}

void CustomerMovement::SpawnNewCustomer(Vehicle& vehicle, Object& queuePoint) {
    BeginVisit(vehicle);
    // Must be set before the routine starts, as WalkToQueue reads it after its pause.
    targetPoint = queuePoint;
    Start(WalkToQueue());
}

void CustomerMovement::SpawnSavedCustomer(Vehicle& vehicle, Room& room) {
    BeginVisit(vehicle);
    assignedRoom = room;
    agent->agentType = GetAgentId(room.roomProperties.isOnTopFloor);
    // Set by hand because this guest never walks in: ArriveInRoom then skips the entry and does
    // not start the occupied timer again.
    isInsideRoom = true;
    roamRoutine = Start(Roam());
}

// Status and target change together, so that OnUpdate does not test an arrival against the wrong
// step. Both poses are switched off, as the guest walks away from the desk out of one of them.
void CustomerMovement::Go(CustomerStatus status, Vec3 point) {
    customerStatus = status;
    anim->SetBool("takeKey", false);
    anim->SetBool("angry", false);
    WalkTo(point);
}

// Idle has no case in OnUpdate, so halting on arrival makes the arrival count once rather than on
// every frame.
void CustomerMovement::Halt() {
    customerStatus = CustomerStatus::Idle;
    StopWalking();
}

void CustomerMovement::OnUpdate() {
    switch (customerStatus) {
        case CustomerStatus::MovingToCounter:
            // Queue slots need a closer approach than the other targets, 0.1 against 0.5, since
            // ArriveInQueue then snaps the guest onto the slot.
            if (HasArrived(kAtSlotDistance)) {
                ArriveInQueue();
            }
            break;
        case CustomerStatus::MovingToLift:
            if (HasArrived(kAtPointDistance)) {
                // The guest now waits in the lift's queue until the car calls EnterLift or the
                // queue moves up.
                Halt();
                Tween::Rotate(GetObject(), targetPoint->Rotation(), 0.3f);
            }
            break;
        case CustomerStatus::MovingToRoom:
        // Reaching the room and reaching a roam point within it end the same way; isInsideRoom
        // tells them apart.
        case CustomerStatus::InRoom:
            if (HasArrived(kAtPointDistance)) {
                ArriveInRoom();
            }
            break;
        case CustomerStatus::Leaving:
            if (HasArrived(kAtPointDistance)) {
                Halt();
                Start(DriveOff());
            }
            break;
        // EnterLift is not handled here, because Board waits for that arrival itself.
        default:
            break;
    }
}

// At the reception.

Routine CustomerMovement::WalkToQueue() {
    co_await Seconds(kLookAroundSeconds);
    Go(CustomerStatus::MovingToCounter, targetPoint->Position());
}

// Both queues report a new slot here, and having a room tells which one it is: with a room it is
// the lift's. A guest who is still looking around is Idle and only has the target stored, for
// WalkToQueue to use.
void CustomerMovement::UpdateEnqueueCustomerTarget(int, Object& target) {
    targetPoint = target;
    if (assignedRoom) {
        Go(CustomerStatus::MovingToLift, target.Position());
    } else if (customerStatus == CustomerStatus::MovingToCounter || customerStatus == CustomerStatus::InQueue) {
        Go(CustomerStatus::MovingToCounter, target.Position());
    }
}

void CustomerMovement::ArriveInQueue() {
    StopWalking();
    GetObject().PlaceAt(*targetPoint);
    // Slot 0 is the desk itself. Moving up brings a guest through here again, so the choice is
    // made anew at each slot.
    customerStatus = queueIndex <= 0 ? CustomerStatus::AtCounter : CustomerStatus::InQueue;
    // A guest who moves up arrives several times but is counted as waiting only once.
    if (!std::exchange(customerReachedToQueue, true)) {
        CustomerManager::instance->UpdateCustomersInWait(1);
        Toast("New Customer At Cruise Counter", kLastLevelWithCounterHint);
    }
    if (customerStatus == CustomerStatus::AtCounter) {
        roomAllotDuration = ChooseStay();
        // The enum counts 12-hour steps from zero: H48 has the value 3, so (3 + 1) * 12 gives 48.
        const int hours = (int(roomAllotDuration) + 1) * kHoursPerStayStep;
        RoomPanels::instance->UpdateCustomerRequest(customerName, fmt::format("{} Hours", hours));
        GameTutorialManager::instance->OnSubTaskComplete("Motel_Customer", "Customer_Reach", kServeArea);
    }
}

void CustomerMovement::AssignRoomFromReception(Room& room) {
    const std::optional<int> paid = AssignRoom(room, "Place furniture/decore item in a Cabin before selling ticket!");
    // The pop-up at the cash sums every business's takings: the money line says who paid the player, and for what.
    if (paid) {
        TellMoneyNews(
            fmt::format("Rent for Cabin {}: {} paid ${}", room.roomProperties.roomDisplayNumber, customerName, *paid));
    }
}

// Without a current objective the guest is turned away, which counts as a decline. When an
// objective's task refuses the sale, only a message appears and the guest stays at the desk, so
// the sale can be tried again.
std::optional<int> CustomerMovement::AssignRoom(Room& room, std::string_view furnitureRefusal) {
    if (!GameObjectiveManager::instance->currentObjective) {
        OnRejectRoomRequest();
        return std::nullopt;
    }
    if (const std::optional<std::string> refusal = ObjectiveRefusal(furnitureRefusal)) {
        Toast(*refusal);
        return std::nullopt;
    }
    assignedRoom = room;
    // The stay is passed in steps of 12 hours, so H48 becomes 4.0.
    const int paid = room.AssignCustomer(customerVehicle->visit, *this, float(int(roomAllotDuration) + 1));
    CustomerManager::instance->OnAllotRoom();
    // Must come before CheckIn, whose walk may lead upstairs.
    agent->agentType = GetAgentId(room.roomProperties.isOnTopFloor);
    Start(CheckIn());
    return paid;
}

// With no empty room nothing happens and the guest keeps waiting. The rent is not announced here,
// unlike in AssignRoomFromReception.
void CustomerMovement::AssignRoomReceptionist() {
    const Ref<Room> room = RoomManager::instance->GetEmptyRoom();
    if (!room) {
        return;
    }
    AssignRoom(*room, "Place furniture/decor item in a Cabin before selling ticket!");
    // BeginVisit emptied assignedRoom, so it is set here only if AssignRoom did not refuse.
    if (assignedRoom && room->roomProperties.roomNumber == 0) {
        GameTutorialManager::instance->OnSubTaskComplete("Motel_Customer_Complete", "Reception_Leave", kServeArea);
    }
}

Routine CustomerMovement::CheckIn() {
    RoomPanels::instance->HideCustomerRequestPanel();
    customerStatus = CustomerStatus::Idle;
    anim->SetBool("takeKey", true);
    GameObjectiveManager::instance->OnPerformTask("SrvMtlCustmr");
    ReportCheckInToTutorial();

    // A delayed call, so that the desk is freed even if the stay is cut short meanwhile.
    After(kTakeKeySeconds + kQueueDelaySeconds, [this] {
        CustomerManager::instance->OnRemoveCustomerFromQueue(*this);
        if (!CustomerManager::instance->receptionist) {
            GrantXp(checkInXP);
        }
    });
    co_await Seconds(kTakeKeySeconds);
    // False means a ground floor room, no lift or a full queue; the guest then walks all the way.
    if (!SendToLiftQueue()) {
        SendToRoom();
    }
}

/// The tutorial has the player serve two guests, and then leads them away from the desk.
void CustomerMovement::ReportCheckInToTutorial() {
    ReceptionUIManager& reception = *ReceptionUIManager::Instance;
    GameTutorialManager& tutorial = *GameTutorialManager::instance;
    // Counts on even after the tutorial is complete; the test below only stops the reporting.
    const int served = ++reception.TotalCustomerServedForTutorial;
    if (tutorial.IsAreaTutorialComplete(kServeArea)) {
        return;
    }
    if (served == 1) {
        tutorial.OnSubTaskComplete("Motel_Customer", "Customer_Served", kServeArea);
        // Delayed on the reception rather than on the guest, so it does not depend on this guest's
        // visit.
        reception.After(1, [&reception] { reception.PointAtEmptyRoom(); });
    } else if (served == 2) {
        reception.receptionComputer->PlayerLeavesCounter();
        tutorial.SetSubTaskToComplete(kServeArea, "Motel_Customer");
    }
}

void CustomerMovement::OnRejectRoomRequest() {
    Start(Reject());
    CustomerManager::instance->OnDeclineRoom();
}

void CustomerMovement::OnRejectRoomRequestReceptionist() {
    Start(Reject());
}

// The guest shows anger for three seconds and leaves; the slot is freed one second after that, by
// a delayed call that outlasts this routine.
Routine CustomerMovement::Reject() {
    RoomPanels::instance->HideCustomerRequestPanel();
    customerStatus = CustomerStatus::Idle;
    anim->SetBool("angry", true);
    co_await Seconds(kAngrySeconds);
    After(kQueueDelaySeconds, [this] { CustomerManager::instance->OnRemoveCustomerFromQueue(*this); });
    CustomerManager::instance->SetCustomerSpawned(-1);
    // Must stay last: OnLeavingArea stops the guest's routines, and this is one of them.
    OnLeavingArea();
}

// On the way to the room. A guest who finds the lift's queue full takes the stairs.

bool CustomerMovement::SendToLiftQueue() {
    // The hundreds of the display number give the floor, counted from 0 for the ground: Cabin 305
    // is on floor 2, and Cabin 101 on floor 0, which needs no lift.
    const int floor = assignedRoom->roomProperties.roomDisplayNumber / 100 - 1;
    if (floor < 1 || !LiftSystemManager::instance) {
        return false;
    }
    targetPoint = LiftSystemManager::instance->GetLiftWaitPoint(*this);
    if (!targetPoint) {
        return false;
    }
    // Set only once a place in the queue is certain, since the car uses it to decide where this
    // guest gets out.
    assignedFloorNum = floor;
    Go(CustomerStatus::MovingToLift, targetPoint->Position());
    return true;
}

void CustomerMovement::EnterLift(Object& landing, Object& place) {
    // Set before the walk into the car begins, so that a departure in the meantime does not stop
    // Board halfway.
    isRidingLift = true;
    Go(CustomerStatus::EnterLift, landing.Position());
    Start(Board(place));
}

Routine CustomerMovement::Board(Ref<Object> place) {
    co_await Until([this] { return HasArrived(kAtPointDistance); });
    co_await StepTo(place->Position());
    // As a child of the place, the guest is carried along when the car moves.
    GetObject().SetParent(place);
    Tween::RotateLocal(GetObject(), Quat(), 0.3f);
    // Ends the EnterLift status, which the car waits for before it sets off.
    Halt();
}

RoutineHandle CustomerMovement::ExitLift(Object& landing) {
    // Detaches the guest from the car, which would otherwise take them along on its next move.
    GetObject().SetParent(CustomerManager::instance->customersPool.parent);
    return Start(Alight(landing.Position()));
}

Routine CustomerMovement::Alight(Vec3 landing) {
    co_await StepTo(landing);
    isRidingLift = false;
    // A departure asked for during the ride was only noted by OnLeavingArea and is carried out
    // here.
    if (isLeavningArea) {
        WalkToCar();
    } else {
        SendToRoom();
    }
}

void CustomerMovement::SendToRoom() {
    Go(CustomerStatus::MovingToRoom, assignedRoom->roomProperties.customerRoamPoints.front()->Position());
}

// In the room.

void CustomerMovement::ArriveInRoom() {
    // Only the first arrival starts the paid time; later ones come from roaming.
    if (!std::exchange(isInsideRoom, true)) {
        assignedRoom->CustomerEntersRoom();
        assignedRoom->StartOccupiedTimer();
    }
    Halt();
    roamRoutine = Start(Roam());
}

// One leg of an endless round: after a pause the guest walks to the next point, and ArriveInRoom
// starts this routine again. With three points the order is 0, 1, 2, 0. The room must have at
// least one point, because the count is the divisor.
Routine CustomerMovement::Roam() {
    co_await Seconds(Random::Range(1.0f, 4.0f));
    const std::vector<Ref<Object>>& roamPoints = assignedRoom->roomProperties.customerRoamPoints;
    traverseCount = (traverseCount + 1) % int(roamPoints.size());
    Go(CustomerStatus::InRoom, roamPoints[traverseCount]->Position());
}

bool CustomerMovement::CanGoShopping() const {
    return isInsideRoom && !isAssignedToShop && !isLeavningArea && !assignedRoom->IsStayOver();
}

void CustomerMovement::LendToShop(Customer& shopper) {
    // A pause still running in Roam would otherwise end in Go and overwrite the LeftToShop status.
    roamRoutine.Stop();
    StopWalking();
    customerStatus = CustomerStatus::LeftToShop;
    isAssignedToShop = true;
    linkedCustomer = shopper;
    // The shopper wears the same face, so only one of the two is ever seen.
    SetActive(false);
}

void CustomerMovement::ReturnFromShop() {
    // A guest who is not at a shop is left as they are, so a repeated call does no harm.
    if (!std::exchange(isAssignedToShop, false)) {
        return;
    }
    linkedCustomer.Reset();
    GetObject().PlaceAt(*assignedRoom->roomProperties.shoppingCustomersStandPoint);
    SetActive(true);
    Halt();
    // The guest is in this list if the stay ran out while they were away; taking them off it and
    // ending the stay belong together.
    if (std::erase(RoomManager::instance->waitingToLeave, Ref<CustomerMovement>(this)) > 0) {
        assignedRoom->LeaveRoomOnVoyageComplete();
    }
}

// Leaving.

void CustomerMovement::OnLeavingArea() {
    // Several callers may send a guest away, but only the first call has an effect.
    if (std::exchange(isLeavningArea, true)) {
        return;
    }
    std::erase(CustomerManager::instance->customersList, Ref<CustomerMovement>(this));
    if (LiftSystemManager::instance) {
        LiftSystemManager::instance->OnRemoveCustomerFromLiftTerminalQueue(*this);
    }
    // Somebody who is in the lift gets out of it first.
    if (!isRidingLift) {
        // A pending CheckIn or Roam would otherwise send the guest back towards the room. A guest
        // in the lift keeps their routines, and Alight takes them to the car.
        StopRoutines();
        WalkToCar();
    }
}

void CustomerMovement::WalkToCar() {
    // Whoever has slept here leaves at their own pace.
    if (assignedRoom) {
        agent->speed = float(Random::Range(2, 4));
    }
    Go(CustomerStatus::Leaving, CustomerManager::instance->CustomerSpawnPointCruise->Position());
}

Routine CustomerMovement::DriveOff() {
    co_await Seconds(0.1f);
    customerVehicle->OnVehicleLeavingArea();
    // Comes last, as it gives this object back to the manager; the vehicle must have been told
    // before that.
    CustomerManager::instance->ReturnCustomer(*this);
}
