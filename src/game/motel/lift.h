#pragma once

#include <vector>

#include "engine/scene/scene.h"
#include "game/base/interactable_objects.h"
#include "game/business/counter_point.h"

class AudioSource;
class CustomerMovement;
class LiftController;
class Text;

/// A lift's stop on one floor: its doors and, where guests board, their queue.
class LiftTerminalHandler : public Component {
public:
    Ref<LiftController> assignedLift;
    int floorNumber = 0;
    Ref<Text> floorDisplayText;
    /// Each is shut at its full width, and opens by shrinking towards its own origin.
    std::vector<Ref<Object>> terminalDoors;
    float doorAnimDuration = 0.5f;
    /// On the floor in front of the doors.
    Ref<Object> landing;
    /// Without slots where guests do not board.
    CounterQueue liftPassengerPlacers;
    /// Seconds between two looks at the car while guests wait.
    float delayTime = 5;

    void OnUpdate() override;

    void CallAssignedLift();
    /// Whether the car stands here with its doors open.
    bool IsLifArrived() const;
    void MoveDoors(bool open);

private:
    float delayTimer = 0;
    bool areDoorsOpen = false;
};

/// A lift's car.
class LiftController : public Component {
public:
    /// By floor. The car stands where a stop's own object is.
    std::vector<Ref<LiftTerminalHandler>> liftTerminals;
    /// Shown while the car is closed.
    std::vector<Ref<Object>> innerDoors;
    /// Where guests stand in the car.
    std::vector<CounterPoint> liftPassengerPlacers;
    Ref<AudioSource> bell;
    float moveSpeed = 3;
    /// Seconds from stopping to opening.
    float stopDelay = 1;

    /// Where the car is, or is going.
    int currentFloor = 0;
    bool isMoving = false;
    bool isLiftDoorsOpen = false;

    void OnUpdate() override;

    int TopFloor() const { return int(liftTerminals.size()) - 1; }
    /// Ignored while the car moves or serves guests, and for its own floor or one it does not have.
    void CallLift(int calledFloor);
    /// A floor was chosen inside: closes the car and leaves shortly.
    void OnFloorChosen(int floor);
    void HandleLiftDoors(bool close);

    /// From the start of a boarding until the car is back on the ground floor.
    bool IsServingGuests() const { return bool(route); }
    /// Takes the guests who wait at this stop, as many as fit, to their floors.
    void StartLiftSimulation(LiftTerminalHandler& terminal);

private:
    void MoveToFloor(int floorIndex);
    std::vector<Ref<CustomerMovement>> Passengers() const;
    Routine SimulateLiftRoute(Ref<LiftTerminalHandler> terminal);
    Routine MakeAllCusEnterLift(Ref<LiftTerminalHandler> terminal);
    Routine MoveAndStopAtFloor(int floorIndex);

    float delayTimer = 0;
    RoutineHandle route;
};

enum class ButtonAssociatedFloor { Ground, First, Second, Third };

/// A floor's button inside a car.
class LiftButtons : public Component, public InteractableObjects {
public:
    Ref<LiftController> liftController;
    ButtonAssociatedFloor associatedFloor = ButtonAssociatedFloor::Ground;

    void OnHoverItems() override;
    void OnInteract() override;
    void TurnOffOutline() override;
};

/// A button that calls the car to a stop.
class LiftTerminalButton : public Component, public InteractableObjects {
public:
    enum class ButtonType { Up, Down };

    Ref<LiftTerminalHandler> terminal;
    ButtonType terminalButtonType = ButtonType::Up;

    void OnHoverItems() override;
    void OnInteract() override;
    void TurnOffOutline() override;

private:
    bool LeadsAnywhere() const;
};

/// Where guests with a room upstairs queue for the passenger lift.
class LiftSystemManager : public Component {
public:
    static inline Ref<LiftSystemManager> instance;

    Ref<LiftController> passengerLift;

    void OnCreate() override { instance = this; }

    /// Gives the guest a place in the queue on the ground floor; empty when it is full.
    Ref<Object> GetLiftWaitPoint(CustomerMovement& guest);
    /// Frees the guest's place in that queue, if they have one.
    void OnRemoveCustomerFromLiftTerminalQueue(CustomerMovement& guest);

private:
    CounterQueue& Queue() const;
};
