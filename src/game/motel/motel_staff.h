#pragma once

#include "game/staff/employee.h"

class CustomerMovement;
class Room;

/// Serves the desk in the player's place: gives each guest the first ready room, or declines them if there is none.
class Receptionist : public Employee {
public:
    Receptionist() { employeeName = "Cruise Receptionist"; }

    void RegisterWithWorkManager() override;
    void UnRegisterWithWorkManager() override;

    /// Whether it serves the guests who come to the desk: once its lesson is done, and while it is not suspended.
    bool ServesTheDesk() const;

protected:
    /// At work behind the desk, the receptionist stands for the desk itself: aimed at, it offers the take-over, and a
    /// tap uses the desk.
    InteractableObjects* AimedPast() const override;
    void LookForWork() override;
    void DoServingStep() override;

private:
    Ref<CustomerMovement> currentCustomerAtCounter;
};

/// Makes dirty rooms ready, one after another, and rests in between.
class Cleaner : public Employee {
public:
    Cleaner() { employeeName = "Room Cleaner"; }

    void OnSpawn(const EmployeeSavableData& data, DepartmentsWorkPlace& workPlace, float servingTime,
                 float managerCommunicationDelay) override;
    void RegisterWithWorkManager() override;
    void UnRegisterWithWorkManager() override;
    void OnSuspension() override;
    void OnSuspensionEnd() override;

    /// Whether it has no room and looks for one now and then, so that it takes on the next dirty room.
    bool IsLookingForWork() const;

protected:
    void MoveToWorkPlace() override;
    void LookForWork() override;
    void DoServingStep() override;
    void MoveToRestingPlace() override;
    void WhileResting() override { AwaitWork(); }

private:
    void LookForWorkOrRest();
    /// Call each frame: true once the cleaner is free to walk about that floor.
    bool ReachFloor(bool topFloor);
    void ReleaseRoom();

    Ref<Room> dirtyRoom;
    /// The dirty room that the player stands in, and has been told that it waits for them to leave.
    Ref<Room> toldOfRoom;
    bool isOnTopFloor = false;
};
