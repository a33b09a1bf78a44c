#pragma once

#include <vector>

#include "game/business/customer.h"

class Room;
class Vehicle;

enum class CustomerStatus {
    Idle,
    MovingToCounter,
    InQueue,
    AtCounter,
    MovingToRoom,
    InRoom,
    Leaving,
    MovingToLift,
    EnterLift,
    LeftToShop,
};

enum class RoomAllotDuration { H12, H24, H36, H48, H60, H72 };

/// A guest, from stepping out of the car to driving off again.
class CustomerMovement : public Customer {
public:
    /// Holds the luggage.
    Ref<Object> suitCasePosition;
    /// For a check-in while no receptionist is employed.
    int checkInXP = 10;
    /// One of the trophy contest's guests, whose stay counts toward its challenges.
    bool isContestCustomer = false;

    CustomerStatus customerStatus = CustomerStatus::Idle;
    RoomAllotDuration roomAllotDuration = RoomAllotDuration::H12;
    Ref<Room> assignedRoom;
    /// The floor of the guest's room when they ride the lift to it, else -1.
    int assignedFloorNum = -1;
    /// The shopper who stands in for this guest at a store.
    Ref<Customer> linkedCustomer;
    bool isAssignedToShop = false;

    /// Starts a visit: the guest has left the car and walks to their slot in the queue.
    void SpawnNewCustomer(Vehicle& vehicle, Object& queuePoint);
    /// Resumes a saved stay, inside the room.
    void SpawnSavedCustomer(Vehicle& vehicle, Room& room);

    void UpdateEnqueueCustomerTarget(int slot, Object& target) override;
    void MakeCustomerLeave() override { OnLeavingArea(); }

    void AssignRoomFromReception(Room& room);
    /// Takes the first ready room.
    void AssignRoomReceptionist();
    void OnRejectRoomRequest();
    /// Like OnRejectRoomRequest, but not counted as a decline.
    void OnRejectRoomRequestReceptionist();
    /// Walks back to the car.
    void OnLeavingArea();

    /// Walks by way of the landing to a place in the lift's car, and moves with it.
    void EnterLift(Object& landing, Object& place);
    /// The handle ends when the guest is out of the car.
    RoutineHandle ExitLift(Object& landing);

    bool IsInsideRoom() const { return isInsideRoom; }
    /// Whether the guest has come to their place in the reception's queue, and so may since have been served there.
    bool HasReachedTheQueue() const { return customerReachedToQueue; }
    /// Whether the guest is inside their room with nothing else to do.
    bool CanGoShopping() const;
    /// The guest vanishes where they stand, and `shopper` goes in their place.
    void LendToShop(Customer& shopper);
    /// The shopper is back. A stay whose time ran out meanwhile ends now.
    void ReturnFromShop();

    void OnUpdate() override;

private:
    void BeginVisit(Vehicle& vehicle);
    void Go(CustomerStatus status, Vec3 point);
    void Halt();
    void ArriveInQueue();
    /// The rent paid, or nothing when the room is not given.
    std::optional<int> AssignRoom(Room& room, std::string_view furnitureRefusal);
    void ArriveInRoom();
    void ReportCheckInToTutorial();
    bool SendToLiftQueue();
    void SendToRoom();
    void WalkToCar();

    Routine WalkToQueue();
    Routine CheckIn();
    Routine Reject();
    Routine Roam();
    Routine Board(Ref<Object> place);
    Routine Alight(Vec3 landing);
    Routine DriveOff();

    Ref<Vehicle> customerVehicle;
    /// The slot held in the reception's queue or the lift's.
    Ref<Object> targetPoint;
    int traverseCount = 0;
    bool customerReachedToQueue = false;
    bool isRidingLift = false;
    bool isInsideRoom = false;
    bool isLeavningArea = false;
    RoutineHandle roamRoutine;
};
