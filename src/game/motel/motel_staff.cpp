/*
 * Runs the receptionist, the cleaners and the stations where cleaners are hired. Both kinds of
 * staff override steps of Employee and move on by changing their own employee state. The
 * receptionist looks for a guest at the counter, then gives a room or declines in its serving
 * step. A cleaner claims one dirty room, walks there floor by floor, makes it ready and looks for
 * the next at once. A room held in dirtyRoom must be either finished or given up through
 * ReleaseRoom, which is why dismissal and suspension both end there.
 */
#include "game/motel/motel_staff.h"

#include "engine/navigation/navigation.h"
#include "game/business/counter_offer.h"
#include "game/core/game_controller.h"
#include "game/core/localization.h"
#include "game/core/notices.h"
#include "game/cruise/cruise_manager.h"
#include "game/motel/cleaner_manager.h"
#include "game/motel/customer_manager.h"
#include "game/motel/customer_movement.h"
#include "game/motel/reception_computer.h"
#include "game/motel/reception_ui_manager.h"
#include "game/motel/room.h"
#include "game/motel/room_manager.h"
#include "game/motel/room_panels.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/staff/employee_manager.h"
#include "game/staff/employee_rv.h"
#include "game/ui/notification_manager.h"
#include "game/ui/ui_controller.h"

void Receptionist::RegisterWithWorkManager() {
    CustomerManager::instance->DisableReceptionistRV();
    CustomerManager::instance->receptionist = this;
    NotificationManager::instance->OnRemoveNotification(kEmptyRoomNotice, NotificationManager::kAll);
}

void Receptionist::UnRegisterWithWorkManager() {
    CustomerManager::instance->receptionist.Reset();
    CustomerManager::instance->EnableReceptionistRV();
    RoomManager::instance->DisplayEmptyRoomNotification();
}

InteractableObjects* Receptionist::AimedPast() const {
    return IsAtItsCounter(this) ? ReceptionUIManager::Instance->receptionComputer.Get() : nullptr;
}

bool Receptionist::ServesTheDesk() const {
    return !IsSuspended() && IsTutorialDone("Receptionist");
}

void Receptionist::LookForWork() {
    // Overwritten on every look, so it turns null when nobody stands there. The guest is noted
    // even while the desk may not be served; only the change to Serving depends on that.
    currentCustomerAtCounter = CustomerManager::instance->GetCustomerAtCounter();
    if (currentCustomerAtCounter && ServesTheDesk()) {
        ChangeEmployeeState(Employeestate::Serving);
    }
}

void Receptionist::DoServingStep() {
    // The player may have served this guest meanwhile.
    if (currentCustomerAtCounter && currentCustomerAtCounter == CustomerManager::instance->GetCustomerAtCounter()) {
        // The guest is a reference into the field, so the field may be reset only after the last
        // use of it.
        CustomerMovement& guest = *currentCustomerAtCounter;
        const Ref<Room> room = RoomManager::instance->GetEmptyRoom();
        if (!room) {
            guest.OnRejectRoomRequestReceptionist();
            RoomPanels::instance->TellStaffDeed(
                fmt::format(fmt::runtime(Translate("{} was turned away")), Translate(guest.customerName)),
                Translate("by your receptionist: no cabin was ready"));
        } else if (room == RoomManager::instance->CurrentRoom()) {
            // Nobody is given the room that the player stands in, which the player must be told.
            UIController::instance->DisplayInstructions(
                CruiseManager::instance ? "A passenger is waiting for this cabin. Step outside, and they can have it."
                                        : "A guest is waiting for this room. Step outside, and they can have it.");
            // Leaves without the reset and the change to Waiting below. The receptionist stays in
            // Serving with the same guest, and the next serving step tries again, so the guest is
            // neither lost nor turned away over a room that is only blocked for now.
            return;
        } else {
            guest.AssignRoomReceptionist();
            // The call above takes no room, so the outcome is read back from the guest, and the
            // news goes out only if a room was really assigned.
            if (guest.assignedRoom) {
                RoomPanels::instance->TellStaffDeed(
                    fmt::format(fmt::runtime(Translate("Cabin {} was given to {}")),
                                guest.assignedRoom->roomProperties.roomDisplayNumber, Translate(guest.customerName)),
                    Translate("by your receptionist"));
            }
        }
    }
    currentCustomerAtCounter.Reset();
    ChangeEmployeeState(Employeestate::Waiting);
}

void Cleaner::OnSpawn(const EmployeeSavableData& data, DepartmentsWorkPlace& workPlace, float servingTime,
                      float managerCommunicationDelay) {
    Employee::OnSpawn(data, workPlace, servingTime, managerCommunicationDelay);
    // A cleaner that spawns suspended claims nothing; OnSuspensionEnd starts its search later.
    if (!IsSuspended()) {
        LookForWorkOrRest();
    }
}

void Cleaner::RegisterWithWorkManager() {
    CleanerManager& manager = *CleanerManager::instance;
    manager.cleaningStaff.push_back(this);
    manager.DisableCleanerRV(WorkPlaceIndex());
    // The callback captures nothing, so it does not matter if this cleaner is gone by the time it
    // runs.
    After(2, [] { NotificationManager::instance->OnRemoveNotification(kDirtyRoomNotice, NotificationManager::kAll); });
}

void Cleaner::UnRegisterWithWorkManager() {
    CleanerManager& manager = *CleanerManager::instance;
    std::erase(manager.cleaningStaff, Ref<Cleaner>(this));
    manager.EnableCleanerRV(WorkPlaceIndex());
    ReleaseRoom();
}

void Cleaner::OnSuspension() {
    Employee::OnSuspension();
    ReleaseRoom();
}

void Cleaner::OnSuspensionEnd() {
    // The search that follows changes the state again whatever it finds: MovingToWorkPlace with a
    // room, MovingToRestingPlace without one.
    ChangeSavedState(Employeestate::MovingToWorkPlace);
    LookForWorkOrRest();
}

bool Cleaner::IsLookingForWork() const {
    using enum Employeestate;
    // The walk to the resting place counts as free, so a new dirty room can call the cleaner back
    // before it arrives.
    const bool isFree = employeestate == Waiting || employeestate == Rest || employeestate == MovingToRestingPlace;
    return !dirtyRoom && isFree && !IsSuspended();
}

void Cleaner::ReleaseRoom() {
    RoomManager::instance->DisplayDirtyRoomNotification();
    // The field is emptied before the room is told, so the cleaner no longer holds the room during
    // that call. With no room held, only the notice above is refreshed.
    if (const Ref<Room> room = std::exchange(dirtyRoom, nullptr)) {
        room->AbandonCleaning();
    }
}

// Leaves its result in dirtyRoom, which callers test afterwards: null means that nothing was found
// and the employee state was not touched.
void Cleaner::LookForWork() {
    dirtyRoom = RoomManager::instance->GetDirtyRoom();
    if (dirtyRoom) {
        dirtyRoom->ClaimForCleaning();
        // The full time is set when the room is claimed, not on arrival.
        servingTimer = servingTime;
        ChangeEmployeeState(Employeestate::MovingToWorkPlace);
        return;
    }
    // Nobody cleans the room that the player stands in, which the player must be told, once.
    const Ref<Room> current = RoomManager::instance->CurrentRoom();
    const bool isLeftDirty = current && current->IsLeftDirty();
    // The exchange stores the room and compares the old value in one go. On the first look
    // toldOfRoom is null, differs from the current room, and the message shows; on the second both
    // are the same and it stays silent.
    if (isLeftDirty && std::exchange(toldOfRoom, current) != current) {
        UIController::instance->DisplayInstructions(CruiseManager::instance
                                                        ? "Your cleaner cleans this cabin once you step out of it"
                                                        : "Your cleaner cleans this room once you step out of it");
    } else if (!isLeftDirty) {
        // Forgotten once the player is no longer in a dirty room, so that the same room is
        // announced again the next time.
        toldOfRoom = nullptr;
    }
}

void Cleaner::LookForWorkOrRest() {
    // A found room has already set the state to MovingToWorkPlace, so only the empty-handed case
    // needs a change here.
    LookForWork();
    if (!dirtyRoom) {
        ChangeEmployeeState(Employeestate::MovingToRestingPlace);
    }
}

bool Cleaner::ReachFloor(bool topFloor) {
    if (isOnTopFloor == topFloor) {
        return true;
    }
    // Going up from the ground floor, calls return false during the walk to the stairs. The call
    // that arrives there switches the floor and the agent type, yet still returns false; the next
    // one returns true, and the walk to the target begins with the new agent type.
    if (WalkTo(RoomManager::instance->GetClosestStairsPoint(Position()))) {
        isOnTopFloor = topFloor;
        agent->agentType = topFloor ? Navigation::kAllFloors : Navigation::kGroundFloor;
    }
    return false;
}

void Cleaner::MoveToWorkPlace() {
    // The player may have got there first.
    if (dirtyRoom && dirtyRoom->GetRoomStatus() != RoomStatus::Dirty) {
        ReleaseRoom();
    }
    // Also taken right after the release above, so the cleaner turns to another room, or to rest,
    // within the same step.
    if (!dirtyRoom) {
        LookForWorkOrRest();
        return;
    }
    const Room::RoomProperties& room = dirtyRoom->roomProperties;
    // The second walk is not requested until the floor is right, so the two targets never compete.
    // The room needs at least one roam point, as front() on an empty list is undefined.
    if (ReachFloor(room.isOnTopFloor) && WalkTo(room.customerRoamPoints.front()->Position())) {
        DisableAgent();
        ChangeEmployeeState(Employeestate::Serving);
        dirtyRoom->BeginCleaning();
    }
}

void Cleaner::DoServingStep() {
    // Needs a held room, which MoveToWorkPlace guarantees when it enters Serving. The field is
    // emptied here rather than through ReleaseRoom, because a finished room must not be abandoned.
    std::exchange(dirtyRoom, nullptr)->MakeRoomReady();
    LookForWorkOrRest();
}

void Cleaner::MoveToRestingPlace() {
    // The base class walks to the resting place only once the cleaner is on the ground floor.
    if (ReachFloor(false)) {
        Employee::MoveToRestingPlace();
    }
    // Runs on the way as well as at rest, so work can interrupt the walk.
    AwaitWork();
}

void CleanerManager::OnCreate() {
    instance = this;
}

bool CleanerManager::MayHire(int requiredLevel) const {
    return PlayerLevel() >= requiredLevel && IsTutorialDone("Room_Cleaning");
}

void CleanerManager::EnableAllCleanersUponRequiredLevelReached() {
    if (!MayHire(cleanerRequiredLevel)) {
        return;
    }
    EmployeeManager& staff = *EmployeeManager::Instance;
    for (int workPlace = 0; workPlace < int(cleanerRV.size()); ++workPlace) {
        staff.SetDeptWorkPlaceLockState(EmployeeType::Cleaner, workPlace, true);
        // A station shows only where no cleaner is employed yet. The index into cleanerRV is also
        // the work place number, so the list must keep that order.
        cleanerRV[workPlace]->SetActive(!staff.GetEmployeeByDeptIdAndWorkPlace(EmployeeType::Cleaner, workPlace));
    }
}

void CleanerManager::EnableClanersRV() {
    After(1, [this] {
        // Tested when the delay ends, so cleaners who register meanwhile count. A single one is
        // enough to leave all stations as they are. The first station's unlock level decides for
        // the whole list.
        if (cleaningStaff.empty() && MayHire(cleanerRV.front()->Get<EmployeeRV>()->employeeData.unlockLevel)) {
            for (const Ref<Object>& station : cleanerRV) {
                station->SetActive(true);
            }
        }
    });
}

void CleanerManager::EnableCleanerRV(int workPlace) {
    ShowStation(workPlace, true);
}

void CleanerManager::DisableCleanerRV(int workPlace) {
    ShowStation(workPlace, false);
}

void CleanerManager::ShowStation(int workPlace, bool shown) {
    // A number without a station is ignored: with three stations, -1 and 3 do nothing.
    if (workPlace >= 0 && workPlace < int(cleanerRV.size())) {
        cleanerRV[workPlace]->SetActive(shown);
    }
}
