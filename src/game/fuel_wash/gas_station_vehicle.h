#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/scene.h"
#include "game/base/interactable_objects.h"

class Text;
class FuelNozel;

/// Said when the nozzle in hand is put to a car that stands at the other pump.
inline constexpr const char* kFillsFromItsOwnPump =
    "This car fills from its own pump: take the nozzle of the pump beside it";

enum class GasVehicleStatus { MovingIn, InQueue, AtStation, MovingOut, AtRest };

/// A customer of the gas station: drives to a stop of its lane, waits at the pump for the nozzle, takes fuel and pays
/// as the nozzle comes out, or leaves unserved when its patience runs out. One car serves many visits from the pool.
class GasStationVehicle : public Component {
public:
    /// Its template's index among the station's cars.
    int vehicleId = -1;
    float vehicleSpeed = 7;
    float rotationSpeed = 120;
    /// Its tank: no more fuel flows in, and the scale of the pump's bar.
    float maxFuel = 20;
    std::string customerHappySound = "fuel_paid";
    Ref<Object> waitTimeContainer;
    Ref<Text> remWaitTimeText;
    /// The whole seconds that the countdown shows, which change once a second.
    int shownWaitSeconds = -1;
    /// One socket on each side.
    std::vector<Ref<Object>> fuelPoints;
    /// Degrees a frame.
    float tyreSpeed = 5;
    std::vector<Ref<Object>> wheels;
    int refuleXP = 5;

    // This visit.
    Ref<Object> activeFuelPoint;
    Ref<Object> targetPoint;
    Ref<Object> vehicleStopPoint;
    std::vector<Ref<Object>> vehicleCompleteRoute;
    int stopPointIndex = 0;
    int routeTraverseCounter = 0;
    float targetFuel = 0;
    float currentDeliveredFuel = 0;
    float waitTime = 0;
    bool isNozelInjected = false;
    bool isFueling = false;
    GasVehicleStatus vehicleStatus = GasVehicleStatus::AtRest;
    bool isAddedToWaitQueue = false;
    int fillingPointIndex = 0;

    /// Starts a visit to stop `stop.second` of filling point `stop.first`.
    void OnSpawnVehicle(std::pair<int, int> stop, const Object& entryRoute, const Object& laneRoute,
                        const Object& exitRoute, Ref<Object> stopPoint);
    /// The queue moved up: drive on to a nearer stop.
    void OnUpdateVehicleStopPoint(int stopIndex, Ref<Object> stopPoint);
    void SetFuelNozelInjected(bool injected, bool employeeDetached);
    void SetFuelingStatus(bool fueling);
    /// One frame of fuel; the new amount, or -1 when the tank is full.
    float AddFuelToVehicle();
    bool IsRequiredFuelDelivered() const { return targetFuel <= currentDeliveredFuel; }
    bool IsVehicleAtStation() const { return vehicleStatus == GasVehicleStatus::AtStation; }
    bool IsFuelNozelInjected() const { return isNozelInjected; }
    bool GetFuelingStatus() const { return isFueling; }
    void OnRemoveVehicle();
    /// Drives off unserved.
    void GiveUp();

    void OnUpdate() override;

private:
    void MoveVehicle();
    void DriveIn();
    void WaitAtStation();
    void DriveOut();
    void Leave();
    /// Lets the next route point be the target, or says why there is none.
    void TargetNextPoint();
    void ShowWaitTime(bool shown);
};

/// A car's fuel socket, where the nozzle goes in. It shows only while its car stands at the pump.
class VehicleFuelPoint : public Component, public InteractableObjects {
public:
    Ref<Object> vehicle;
    Ref<Object> nozelPoint;
    /// What the guide's arrow shows for the cap: a holder of the cap whose place is on the cap itself, which is small
    /// beside the car's body.
    Ref<Object> arrowPoint;
    /// On the car's left side, as the line names it.
    bool isOnLeft = false;
    /// The words over the cap, shown while it is lit: the cap sits low on the car, where the HUD's buttons may lie over
    /// it, and the words stand higher and step out from under the HUD.
    Ref<Object> tag;
    /// Where the words stand by the cap, in the cap's own space. They step aside from under the HUD as they are seen,
    /// and each showing starts from here again, so that the steps of one showing never carry over to the next.
    Vec3 tagHome;
    std::string nozelSound = "nozzle_in";

    void OnHoverItems() override;
    void OnInteract() override;
    void TurnOffOutline() override {}
    /// Lights it and shows its words, or puts both out.
    void ShowWhereTheNozzleGoes(bool shown);
    void PlaceNozelToFuelPoint(FuelNozel& nozel);
    void OnFeulNozelDetached(bool employeeDetached);
    bool GetVehicleFuelingStatus() const;

private:
    /// Its pump's nozzle, when that sits in this cap.
    Ref<FuelNozel> NozelInside() const;
};
