/*
 * Takes a customer's car through one visit to the pumps and handles the cap that the nozzle goes
 * into. OnSpawnVehicle resets the reused car and joins three routes into one list of points; from
 * then on OnUpdate acts by vehicleStatus, from driving in, through the queue and the pump, to
 * driving out and rest. The cap reports the nozzle going in or out to SetFuelNozelInjected, which
 * settles the sale on removal. Car, cap and pump are matched by fillingPointIndex through
 * GasStationManager::instance, which has to exist by the time a car arrives.
 */
#include "game/fuel_wash/gas_station_vehicle.h"

#include "engine/audio/audio_source.h"
#include "engine/data/format.h"
#include "engine/data/log.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/ui/graphic.h"
#include "game/business/traffic.h"
#include "game/core/wallet.h"
#include "game/fuel_wash/fuel_machine.h"
#include "game/fuel_wash/fuel_nozel.h"
#include "game/fuel_wash/fuel_rules.h"
#include "game/fuel_wash/gas_station_manager.h"
#include "game/fuel_wash/route_driving.h"
#include "game/player/surroundings.h"
#include "game/ui/ui_controller.h"

namespace {
constexpr float kLeastFuelWanted = 8;
// Orders stay below the default maxFuel of 20; a larger order than the car's tank holds could not
// be filled, as AddFuelToVehicle stops at maxFuel.
constexpr float kMostFuelWanted = 18;
/// Players up to this level are told when a car comes.
constexpr int kArrivalNoticeLevel = 3;

std::vector<Ref<Object>> PointsOf(const Object& parent) {
    std::vector<Ref<Object>> points;
    for (Object* child : parent.Children()) {
        points.emplace_back(child);
    }
    return points;
}

void SetColliderTrigger(Object& vehicle, bool trigger) {
    if (const Ref<Collider> collider = vehicle.Get<Collider>()) {
        collider->SetTrigger(trigger);
    }
}
} // namespace

void GasStationVehicle::OnSpawnVehicle(std::pair<int, int> stop, const Object& entryRoute, const Object& laneRoute,
                                       const Object& exitRoute, Ref<Object> stopPoint) {
    // All three routes are checked before anything is changed, so a bad one leaves the car as it
    // was, and front() below has a point to return.
    for (const Object* route : {&entryRoute, &laneRoute, &exitRoute}) {
        if (route->ChildCount() == 0) {
            Log::Error("Invalid Route For Vehicle " + GetObject().name);
            return;
        }
    }
    vehicleCompleteRoute.clear();
    // The routes lie end to end in driving order: 3, 4 and 2 points take indices 0 to 2, 3 to 6
    // and 7 to 8. The stop is kept apart, in vehicleStopPoint.
    for (const Object* route : {&entryRoute, &laneRoute, &exitRoute}) {
        for (const Ref<Object>& point : PointsOf(*route)) {
            vehicleCompleteRoute.push_back(point);
        }
    }
    ShowWaitTime(false);
    fillingPointIndex = stop.first;
    stopPointIndex = stop.second;
    vehicleStopPoint = stopPoint;
    isAddedToWaitQueue = false;
    isNozelInjected = false;
    isFueling = false;
    currentDeliveredFuel = 0;
    waitTime = 0;
    // A car that left as a ghost comes back solid.
    SetColliderTrigger(GetObject(), false);
    GetObject().SetPose(vehicleCompleteRoute.front()->GetPose());
    // The car already stands on point 0, so it heads for point 1.
    routeTraverseCounter = 1;
    if (vehicleCompleteRoute.size() < 2) {
        Log::Error("Invalide Route To " + GetObject().name);
        return;
    }
    vehicleStatus = GasVehicleStatus::MovingIn;
    targetPoint = vehicleCompleteRoute[1];
    targetFuel = Random::Range(kLeastFuelWanted, kMostFuelWanted);
    // Both caps stay hidden and unlit until DriveIn brings the car to the pump and shows the
    // active one.
    for (const Ref<Object>& socket : fuelPoints) {
        socket->SetActive(false);
        if (const Ref<VehicleFuelPoint> cap = socket->Get<VehicleFuelPoint>()) {
            cap->ShowWhereTheNozzleGoes(false);
        }
    }
    // Even filling points use socket 1 and odd ones socket 0: point 2 gives 1 - 0 = 1, point 3
    // gives 1 - 1 = 0. A negative odd index would give 2, and a car may have fewer sockets, hence
    // the range check.
    const int side = 1 - (fillingPointIndex % 2);
    if (side >= 0 && side < int(fuelPoints.size())) {
        activeFuelPoint = fuelPoints[side];
    } else {
        Log::Error("Invalid Fuel Point Side");
    }
}

void GasStationVehicle::OnUpdateVehicleStopPoint(int stopIndex, Ref<Object> stopPoint) {
    stopPointIndex = stopIndex;
    vehicleStopPoint = stopPoint;
    // DriveIn takes over again with the route counter and target where the car halted.
    // isAddedToWaitQueue stays set, so moving up doesn't count the car a second time.
    vehicleStatus = GasVehicleStatus::MovingIn;
}

void GasStationVehicle::OnUpdate() {
    switch (vehicleStatus) {
        case GasVehicleStatus::MovingIn:
            DriveIn();
            break;
        case GasVehicleStatus::AtStation:
            WaitAtStation();
            break;
        case GasVehicleStatus::MovingOut:
            DriveOut();
            break;
        case GasVehicleStatus::InQueue:
        case GasVehicleStatus::AtRest:
            break;
    }
}

void GasStationVehicle::MoveVehicle() {
    const Vec3 direction = Normalized(targetPoint->Position() - Position());
    const float step = vehicleSpeed * Time::Delta();
    float share = 1;
    // The road may grant only part of the step: 0.1 allowed out of 0.2 gives a share of 0.5. A
    // step of 0, as in a frame without elapsed time, would divide by zero, so it is left out.
    if (const Ref<RoadUser> road = Get<RoadUser>(); road && step > 0) {
        share = road->Allow(direction, step) / step;
    }
    route::Drive(GetObject(), targetPoint->Position(), vehicleSpeed, rotationSpeed, Time::Delta(), share);
    const Quat roll = Euler(tyreSpeed, 0, 0);
    for (const Ref<Object>& wheel : wheels) {
        wheel->SetLocalRotation(wheel->LocalRotation() * roll);
    }
}

void GasStationVehicle::TargetNextPoint() {
    // Past the last point the counter runs beyond the list while targetPoint keeps the final
    // point. DriveOut tests for the end beforehand and so doesn't get there.
    ++routeTraverseCounter;
    if (routeTraverseCounter < int(vehicleCompleteRoute.size())) {
        targetPoint = vehicleCompleteRoute[routeTraverseCounter];
    } else {
        Log::Warning("Invalide Route For Vehicle Given");
    }
}

void GasStationVehicle::DriveIn() {
    if (!targetPoint && routeTraverseCounter < int(vehicleCompleteRoute.size())) {
        targetPoint = vehicleCompleteRoute[routeTraverseCounter];
    }
    if (!targetPoint) {
        return;
    }
    MoveVehicle();
    // The route advances before the stop is tested, so a car whose stop is also a route point
    // already has the following point as its target when it drives on.
    if (route::IsReached(GetObject(), *targetPoint)) {
        TargetNextPoint();
    }
    if (!vehicleStopPoint || !route::IsReached(GetObject(), *vehicleStopPoint)) {
        return;
    }
    GasStationManager& station = *GasStationManager::instance;
    if (const Ref<RoadUser> road = Get<RoadUser>()) {
        road->Stand();
    }
    // Stop 0 is the one at the pump; at any other stop the car only queues. Reaching the pump also
    // clears what the previous car left on the filling point.
    if (stopPointIndex == 0) {
        vehicleStatus = GasVehicleStatus::AtStation;
        FillingPoint& point = station.fillingPoints.at(size_t(fillingPointIndex));
        point.carLeftUnfilled = false;
        point.paidByHand.clear();
        if (activeFuelPoint) {
            activeFuelPoint->SetActive(true);
        }
        ShowWaitTime(true);
        station.UpdateGameProgressText();
        station.UpdateFillingPointEmployeeVehicle(fillingPointIndex, GetObject());
    } else {
        vehicleStatus = GasVehicleStatus::InQueue;
    }
    // True is stored and the old value tested, so a car that moves from stop 2 to 1 to 0 is
    // counted and announced at its first halt only.
    if (!std::exchange(isAddedToWaitQueue, true)) {
        station.UpdateVehicleInWait(1);
        UIController::instance->DisplayInstructions("Vehicle Arrived At Gas Station", kArrivalNoticeLevel);
    }
}

void GasStationVehicle::WaitAtStation() {
    // Patience stands still while the nozzle is in: waitTime keeps its value and runs on from
    // there if the nozzle comes out too early.
    if (isNozelInjected) {
        ShowWaitTime(false);
        return;
    }
    ShowWaitTime(true);
    waitTime += Time::Delta();
    const float remaining = GasStationManager::instance->vehicleWaitTime - waitTime;
    // The label is rewritten only when the whole second changes, not every frame.
    if (const int seconds = fuel::WaitSeconds(remaining); remWaitTimeText && seconds != shownWaitSeconds) {
        remWaitTimeText->text = fuel::WaitText(remaining);
        shownWaitSeconds = seconds;
    }
    if (remaining > 0) {
        return;
    }
    GasStationManager& station = *GasStationManager::instance;
    // Asked before it leaves, while the car still counts as the player's. A nozzle in hand stays there.
    const bool wasWorkedByPlayer = station.IsWorkedByPlayer(fillingPointIndex);
    GiveUp();
    station.OnCarLeftUnfilled(fillingPointIndex, wasWorkedByPlayer);
}

void GasStationVehicle::GiveUp() {
    ShowWaitTime(false);
    if (activeFuelPoint) {
        activeFuelPoint->SetActive(false);
    }
    // Leave comes before the report of the failure, so the car is already MovingOut when the
    // station hears of it.
    Leave();
    GasStationManager::instance->OnFailedFuelDelivery();
}

void GasStationVehicle::Leave() {
    // Paid and unserved cars both go through here. The status changes before the station is told,
    // so IsVehicleAtStation is already false during that call.
    vehicleStatus = GasVehicleStatus::MovingOut;
    GasStationManager::instance->OnRemoveVehicle(fillingPointIndex);
    // The car stays a trigger for the whole way out; the next OnSpawnVehicle makes it solid again.
    SetColliderTrigger(GetObject(), true);
}

void GasStationVehicle::DriveOut() {
    if (!targetPoint && routeTraverseCounter < int(vehicleCompleteRoute.size())) {
        targetPoint = vehicleCompleteRoute[routeTraverseCounter];
    }
    if (!targetPoint) {
        return;
    }
    MoveVehicle();
    if (!route::IsReached(GetObject(), *targetPoint)) {
        return;
    }
    // The end is tested before advancing: with 9 points, counter 7 moves on to 8, and reaching
    // point 8 ends the visit.
    if (routeTraverseCounter + 1 < int(vehicleCompleteRoute.size())) {
        TargetNextPoint();
    } else {
        OnRemoveVehicle();
    }
}

void GasStationVehicle::OnRemoveVehicle() {
    currentDeliveredFuel = 0;
    waitTime = 0;
    // AtRest makes OnUpdate do nothing. The state is cleared before ReturnVehicle, so that nothing
    // here touches the car once it is handed back.
    vehicleStatus = GasVehicleStatus::AtRest;
    routeTraverseCounter = 0;
    targetPoint = nullptr;
    GasStationManager::instance->ReturnVehicle(GetObject());
}

void GasStationVehicle::SetFuelingStatus(bool fueling) {
    isFueling = fueling;
    // Stopping the pump on a filled order only refreshes the progress text; the money comes when
    // the nozzle is taken out.
    if (!fueling && fuel::IsServed(currentDeliveredFuel, targetFuel)) {
        GasStationManager::instance->UpdateGameProgressText();
    }
}

float GasStationVehicle::AddFuelToVehicle() {
    // Fullness is tested before adding, so the last frame may end slightly above maxFuel, and the
    // call after it returns -1. The flow follows time, not frames: two frames of 0.02 add 0.04.
    if (currentDeliveredFuel >= maxFuel) {
        return -1;
    }
    currentDeliveredFuel += Time::Delta();
    return currentDeliveredFuel;
}

void GasStationVehicle::SetFuelNozelInjected(bool injected, bool employeeDetached) {
    GasStationManager& station = *GasStationManager::instance;
    if (injected) {
        isNozelInjected = true;
        station.DisplayVehicleOrderFuel(fillingPointIndex, targetFuel);
        station.DisplayVehicleMaxFuel(fillingPointIndex, maxFuel);
        return;
    }
    isNozelInjected = false;
    // A nozzle taken out before the order is filled earns nothing: the car stays at the pump,
    // keeps the fuel it has, and its waiting time runs again.
    if (!fuel::IsServed(currentDeliveredFuel, targetFuel)) {
        return;
    }
    ShowWaitTime(false);
    if (activeFuelPoint) {
        activeFuelPoint->SetActive(false);
    }
    Leave();
    // The driver pays for the fuel delivered, not for the order: 12 pumped on an order of 10 is
    // charged as 12. The amount is still there after Leave, since OnRemoveVehicle clears it only
    // at the end of the route.
    const int pay = fuel::Payment(currentDeliveredFuel, station.gasData->gasPrice,
                                  station.isOnDoubleEarning(fillingPointIndex), station.IsFuelEarningDouble());
    ChangeCash(pay);
    // The player filling a car at one pump is not to take an attendant's car at another for theirs, and an
    // attendant's sale is news only to a player at the station: elsewhere it would hide what the player is doing.
    if (!employeeDetached) {
        UIController::instance->DisplayInstructions(fmt::format("${} is Added! You filled the car", pay));
        // The toast is soon taken by the next, as the car drives off: the money line keeps what was paid and for what,
        // and the pump's line after it.
        std::string news =
            fmt::format("A driver paid ${} for {} litres of fuel", pay, FormatNumber(currentDeliveredFuel, "#0.0"));
        // The filling point gets its copy before the text is moved into TellPaidByHand. It stays
        // there until the next car reaches this pump.
        station.fillingPoints.at(size_t(fillingPointIndex)).paidByHand = news;
        station.TellPaidByHand(std::move(news));
    } else if (station.IsPlayerAround()) {
        UIController::instance->DisplayInstructions(fmt::format("${} is Added! Your fuel attendant filled a car", pay));
    }
    PlayHandSound(customerHappySound);
    station.OnSuccessFuelDelivered(fillingPointIndex);
    // Experience is for the player's own work; an attendant's fill brings only the cash.
    if (!employeeDetached) {
        GrantXp(refuleXP);
    }
    station.ReportServed(pay);
}

void GasStationVehicle::ShowWaitTime(bool shown) {
    // Its plate turns to whoever looks at it by itself.
    if (waitTimeContainer && waitTimeContainer->IsActive() != shown) {
        waitTimeContainer->SetActive(shown);
    }
}

Ref<FuelNozel> VehicleFuelPoint::NozelInside() const {
    const Ref<GasStationVehicle> car = vehicle ? vehicle->Get<GasStationVehicle>() : nullptr;
    const Ref<FuelNozel> nozel =
        car ? GasStationManager::instance->GetFuelFillingNozel(car->fillingPointIndex) : nullptr;
    // The pump's nozzle counts only when its socket is this very cap. A cap without a vehicle
    // gives null.
    return nozel && nozel->socket.Get() == this ? nozel : nullptr;
}

void VehicleFuelPoint::ShowWhereTheNozzleGoes(bool shown) {
    ShowOutline(GetObject(), shown);
    // The words are moved home only when they switch on or off, so repeated calls with the same
    // value don't undo their steps aside.
    if (tag && tag->IsActive() != shown) {
        // Put out where it stepped to, it would come back there, off the cap: it comes back by the cap.
        tag->SetLocalPosition(tagHome);
        tag->SetActive(shown);
    }
}

void VehicleFuelPoint::OnHoverItems() {
    const Ref<Object> held = HeldItem();
    // The nozzle sits within the cap: aimed at either, it is the nozzle that the player takes.
    if (const Ref<FuelNozel> nozel = held || HeldTool() ? nullptr : NozelInside()) {
        // An attendant's fill is tested first, so the player is offered neither the nozzle nor the
        // advice to stop the pump.
        if (nozel->IsInAttendantsFill()) {
            ShowAttendantsFill();
            return;
        }
        nozel->IsFuelingVehicle()
            ? OfferInteraction("Stop Fueling From Fuel Machine First", HoverInstructionType::Warning)
            : OfferInteraction("Tap To Pick Fuel Nozzle");
        return;
    }
    if (!held) {
        UIController::instance->DisplayHoverObjectName("Vehicle Fuel Point", true, HoverInstructionType::Unknown);
    } else if (held->name == FuelNozel::kName) {
        OfferInteraction("Tap To Place Fuel Nozzle!", HoverInstructionType::Warning);
    } else {
        OfferInteraction("Vehicle Fuel Point!", HoverInstructionType::General);
    }
}

void VehicleFuelPoint::OnInteract() {
    const Ref<Object> held = HeldItem();
    const Ref<FuelNozel> nozel = held && held->name == FuelNozel::kName ? held->Get<FuelNozel>() : nullptr;
    // With empty hands, a tap on the cap works as a tap on the nozzle inside it. Holding anything
    // but a nozzle leads to the hint below.
    if (const Ref<FuelNozel> inside = held ? nullptr : NozelInside()) {
        inside->OnInteract();
        return;
    }
    if (!nozel) {
        UIController::instance->DisplayInstructions("Get Fuel Nozzle From Fuel Machine");
        return;
    }
    GasStationManager& station = *GasStationManager::instance;
    GasStationVehicle& car = *vehicle->Get<GasStationVehicle>();
    // A pump fills the car that stands at it: another pump's nozzle would run its fuel into that pump's car.
    if (nozel->fillingPointIndex != car.fillingPointIndex) {
        UIController::instance->DisplayInstructions(kFillsFromItsOwnPump);
        return;
    }
    // The nozzle goes in before the pump starts, so the order and tank size are on the pump's
    // display and the car's patience is halted by the time fuel flows.
    PlaceNozelToFuelPoint(*nozel);
    station.ClaimForPlayer(nozel->fillingPointIndex);
    PlayHandSound(nozelSound);
    // Held to the car, the nozzle fills it: the pump runs until the car has what it wanted, and the car pays.
    if (car.IsVehicleAtStation() && !car.IsRequiredFuelDelivered()) {
        station.GetFuelFillingMachine(nozel->fillingPointIndex)->StartForPlayer();
    }
    station.UpdateGameProgressText();
}

void VehicleFuelPoint::PlaceNozelToFuelPoint(FuelNozel& nozel) {
    nozel.OnItemRightPlaced(*nozelPoint);
    nozel.PlaceItem(GetObject());
    // The second argument matters only on removal, where it tells an attendant's fill from the
    // player's.
    vehicle->Get<GasStationVehicle>()->SetFuelNozelInjected(true, false);
}

void VehicleFuelPoint::OnFeulNozelDetached(bool employeeDetached) {
    vehicle->Get<GasStationVehicle>()->SetFuelNozelInjected(false, employeeDetached);
}

bool VehicleFuelPoint::GetVehicleFuelingStatus() const {
    return vehicle->Get<GasStationVehicle>()->isFueling;
}
