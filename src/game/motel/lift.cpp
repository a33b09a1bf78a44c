/*
 * Moves lift cars between floors, for guests and for the player. A stop with waiting guests looks
 * at its car at intervals and either calls it or starts a route, which boards the guests, lets
 * them out floor by floor and returns to the ground. Buttons move the same car, but are ignored
 * while a route runs. Doors at the stops follow the car's currentFloor and isLiftDoorsOpen, which
 * HandleLiftDoors passes on to them.
 */
#include "game/motel/lift.h"

#include "engine/audio/audio_source.h"
#include "engine/ui/graphic.h"
#include "game/core/notices.h"
#include "game/motel/customer_movement.h"
#include "game/ui/ui_controller.h"

namespace {

constexpr std::array<std::string_view, 4> kFloorNames = {"Ground", "First", "Second", "Third"};
constexpr std::string_view kDeparture = "Departure";
constexpr float kDepartureSeconds = 1.5f;
constexpr float kAtStopDistance = 0.01f;
constexpr float kDoorPauseSeconds = 0.5f;
/// A door of no width at all would have no shape.
constexpr float kOpenDoorWidth = 0.02f;

} // namespace

void LiftTerminalHandler::OnUpdate() {
    if (!liftPassengerPlacers.Front()) {
        // With nobody waiting the timer stays full, so the first look comes a whole delayTime
        // after a guest takes the front place, which gives others time to join.
        delayTimer = delayTime;
        return;
    }
    delayTimer -= Time::Delta();
    if (delayTimer > 0) {
        return;
    }
    delayTimer = delayTime;
    if (IsLifArrived()) {
        assignedLift->StartLiftSimulation(*this);
    } else {
        // A busy car ignores this, so it is asked again at every look.
        CallAssignedLift();
    }
}

// A car on another floor is called, and an idle one on this floor only opens its doors. A car that
// is on its way here or serving guests is left alone.
void LiftTerminalHandler::CallAssignedLift() {
    if (assignedLift->currentFloor != floorNumber) {
        assignedLift->CallLift(floorNumber);
    } else if (!assignedLift->isMoving && !assignedLift->IsServingGuests()) {
        assignedLift->HandleLiftDoors(false);
    }
}

// currentFloor already names the destination while the car is under way, so the open doors are
// what prove that it is here.
bool LiftTerminalHandler::IsLifArrived() const {
    return assignedLift->currentFloor == floorNumber && assignedLift->isLiftDoorsOpen;
}

void LiftTerminalHandler::MoveDoors(bool open) {
    // Nothing to do if the doors are already in or moving to that state; this keeps the animation
    // from starting again.
    if (std::exchange(areDoorsOpen, open) == open) {
        return;
    }
    for (const Ref<Object>& door : terminalDoors) {
        // A door that is still moving the other way must stop first, or two animations would set
        // its scale.
        Tween::StopAll(*door);
        Tween::Scale(*door, {open ? kOpenDoorWidth : 1, 1, 1}, doorAnimDuration).With(Ease::Linear);
    }
}

void LiftController::CallLift(int calledFloor) {
    if (!IsServingGuests()) {
        MoveToFloor(calledFloor);
    }
}

void LiftController::OnFloorChosen(int floor) {
    if (isMoving || IsServingGuests()) {
        return;
    }
    HandleLiftDoors(true);
    // The last button pressed wins: choosing 2 and then 3 within 1.5 seconds takes the car to 3
    // only.
    CancelCalls(kDeparture);
    // CallLift checks again at departure whether the car is serving guests.
    const auto depart = [this, floor] { CallLift(floor); };
    After(kDepartureSeconds, depart, kDeparture);
}

void LiftController::HandleLiftDoors(bool close) {
    // Must be set before the loop over the stops, because each asks IsLifArrived, which reads it.
    // Only the stop where the car stands can open.
    isLiftDoorsOpen = !close;
    for (const Ref<Object>& door : innerDoors) {
        door->SetActive(close);
    }
    for (const Ref<LiftTerminalHandler>& terminal : liftTerminals) {
        terminal->MoveDoors(terminal->IsLifArrived());
    }
}

// Does not test for a running route, since the route itself moves the car through here; outside
// calls go through CallLift, which does.
void LiftController::MoveToFloor(int floorIndex) {
    if (isMoving || floorIndex == currentFloor || floorIndex < 0 || floorIndex > TopFloor()) {
        return;
    }
    HandleLiftDoors(true);
    currentFloor = floorIndex;
    isMoving = true;
    delayTimer = 0;
}

void LiftController::OnUpdate() {
    if (!isMoving) {
        return;
    }
    const Vec3 stop = liftTerminals[currentFloor]->Position();
    GetObject().SetPosition(MoveTowards(Position(), stop, moveSpeed * Time::Delta()));
    if (Distance(Position(), stop) > kAtStopDistance) {
        return;
    }
    // Counts only once the car is at the stop, so the doors open stopDelay seconds after arrival,
    // and isMoving stays true until then.
    delayTimer += Time::Delta();
    if (delayTimer < stopDelay) {
        return;
    }
    isMoving = false;
    HandleLiftDoors(false);
    bell->Play();
    for (const Ref<LiftTerminalHandler>& terminal : liftTerminals) {
        // Floors count from 0 but are shown from 1, so the ground floor reads "1". All stops show
        // the same car.
        terminal->floorDisplayText->text = std::to_string(currentFloor + 1);
    }
}

void LiftController::StartLiftSimulation(LiftTerminalHandler& terminal) {
    // Only one route runs at a time, and its handle is also what marks the car as busy.
    if (!IsServingGuests()) {
        route = Start(SimulateLiftRoute(terminal));
    }
}

std::vector<Ref<CustomerMovement>> LiftController::Passengers() const {
    std::vector<Ref<CustomerMovement>> passengers;
    for (const CounterPoint& place : liftPassengerPlacers) {
        if (place.IsOccupied()) {
            passengers.push_back(place.queCustomerRef.As<CustomerMovement>());
        }
    }
    return passengers;
}

Routine LiftController::SimulateLiftRoute(Ref<LiftTerminalHandler> terminal) {
    co_await MakeAllCusEnterLift(terminal);
    // A set sorts the floors and drops repeats: guests for 2, 1 and 2 make the car stop at 1, then
    // 2.
    std::set<int> floorsToVisit;
    for (const Ref<CustomerMovement>& guest : Passengers()) {
        floorsToVisit.insert(guest->assignedFloorNum);
    }
    for (const int floor : floorsToVisit) {
        co_await MoveAndStopAtFloor(floor);
    }
    co_await MoveAndStopAtFloor(0);
    HandleLiftDoors(true);
}

/// Whoever joins the queue while the car still waits for somebody comes along. Those who do not fit take the next trip.
Routine LiftController::MakeAllCusEnterLift(Ref<LiftTerminalHandler> terminal) {
    CounterQueue& queue = terminal->liftPassengerPlacers;
    const auto isOnTheWay = [](const Ref<CustomerMovement>& guest) {
        return guest->customerStatus == CustomerStatus::EnterLift;
    };
    do {
        for (CounterPoint& place : liftPassengerPlacers) {
            // The front is read again for each place, as the guest before has just left the queue.
            // Once the car is full, the rest stay queued.
            const Ref<CustomerMovement> guest = queue.Front().As<CustomerMovement>();
            if (guest && !place.IsOccupied()) {
                queue.Leave(*guest);
                place.queCustomerRef = guest;
                guest->EnterLift(*terminal->landing, *place.queuePoint);
            }
        }
        co_await NextFrame();
    } while (std::ranges::any_of(Passengers(), isOnTheWay));
}

Routine LiftController::MoveAndStopAtFloor(int floorIndex) {
    // Ignored if the car is already on that floor, and the wait below then ends at once.
    MoveToFloor(floorIndex);
    co_await Until([this] { return !isMoving; });
    co_await Seconds(kDoorPauseSeconds);

    std::vector<RoutineHandle> steppingOut;
    for (CounterPoint& place : liftPassengerPlacers) {
        const Ref<CustomerMovement> guest = place.queCustomerRef.As<CustomerMovement>();
        if (guest && guest->assignedFloorNum == floorIndex) {
            // Freed at once, so the place no longer counts as occupied on the next trip.
            place.queCustomerRef.Reset();
            steppingOut.push_back(guest->ExitLift(*liftTerminals[floorIndex]->landing));
        }
    }
    // All guests start stepping out before the first is waited for, so they leave together and the
    // car stays until the last is out.
    for (const RoutineHandle& step : steppingOut) {
        co_await step;
    }
    co_await Seconds(stopDelay + kDoorPauseSeconds);
}

void LiftButtons::OnHoverItems() {
    const int floor = int(associatedFloor);
    UIController::instance->OnChangeInteraction(InteractType::Pick, true);
    ShowOutline(GetObject(), true);
    // The button for the current floor is outlined but offers no trip.
    if (floor != liftController->currentFloor) {
        OfferInteraction(fmt::format("Press Button to Travel to {} Floor!", kFloorNames.at(floor)));
    }
}

void LiftButtons::OnInteract() {
    const int floor = int(associatedFloor);
    if (floor == liftController->currentFloor) {
        Toast("Already on Same Floor. Select any other!");
        // Nobody is left shut in.
        liftController->liftTerminals[floor]->CallAssignedLift();
        return;
    }
    liftController->OnFloorChosen(floor);
}

void LiftButtons::TurnOffOutline() {
    ShowOutline(GetObject(), false);
}

// The top stop has nothing above and the ground stop nothing below: with four stops, Up fails on
// floor 3 and Down on floor 0.
bool LiftTerminalButton::LeadsAnywhere() const {
    const int lastFloor = terminalButtonType == ButtonType::Up ? terminal->assignedLift->TopFloor() : 0;
    return terminal->floorNumber != lastFloor;
}

void LiftTerminalButton::OnHoverItems() {
    UIController::instance->OnChangeInteraction(InteractType::Pick, true);
    if (LeadsAnywhere()) {
        ShowOutline(GetObject(), true);
        OfferInteraction(terminalButtonType == ButtonType::Up ? "Press To Go Up!" : "Press To Go Down!");
    }
}

void LiftTerminalButton::OnInteract() {
    if (!LeadsAnywhere()) {
        Toast(terminalButtonType == ButtonType::Up ? "Can Go Down Only!" : "Can Go Up Only!");
        return;
    }
    terminal->CallAssignedLift();
}

void LiftTerminalButton::TurnOffOutline() {
    ShowOutline(GetObject(), false);
}

// The first stop is the ground floor, the one place where guests queue for the lift.
CounterQueue& LiftSystemManager::Queue() const {
    return passengerLift->liftTerminals.front()->liftPassengerPlacers;
}

Ref<Object> LiftSystemManager::GetLiftWaitPoint(CustomerMovement& guest) {
    const int place = Queue().FirstFree();
    // A negative index means that the queue is full; the empty result makes the guest walk to the
    // room instead.
    return place < 0 ? nullptr : &Queue().Take(place, guest);
}

void LiftSystemManager::OnRemoveCustomerFromLiftTerminalQueue(CustomerMovement& guest) {
    Queue().Leave(guest);
}
