#pragma once

#include <optional>
#include <string>

#include "game/player/item_pickand_place.h"

class FuelMachine;
class Line;
class GasStationVehicle;
class VehicleFuelPoint;

/// A pump's nozzle, on a hose: taken from its holder, put into a car's socket, and back.
class FuelNozel : public ItemPickandPlace, public InteractableObjects {
public:
    /// The sockets and the holder know the nozzle in the hand by this name.
    static constexpr std::string_view kName = "Fuel Nozel";

    bool fuelNozelSelected = false;
    Ref<FuelMachine> fuelMachine;
    Ref<Object> machineNozelPoint;
    float nozelPipeLength = 4;
    std::string nozelPickSound = "nozzle_pick";
    bool isUnlocked = false;
    int fillingPointIndex = 0;
    bool employeeHaveNozel = false;
    /// The socket it sits in, or none.
    Ref<VehicleFuelPoint> socket;
    /// The hose, drawn from the pump to the nozzle.
    Ref<Line> hose;
    Ref<Object> hoseStart;

    void OnHoverItems() override;
    void OnInteract() override;
    void TurnOffOutline() override;
    void OnUpdate() override;
    /// After the hands have looked for what is aimed at: see WhyTheAimedCarTakesNoNozzle.
    void OnLateUpdate() override;
    void PlaceItem() override;
    void PlaceItem(Object& socketObject) override;
    void ThrowPickedObjects() override;

    void EmployeePickNozel(Object& handPoint);
    /// Into the car's socket, or with none back onto the holder.
    void EmployeePlaceNozel(Ref<GasStationVehicle> vehicle);
    bool IsNozelSelected() const { return fuelNozelSelected; }
    bool IsNozelInjectedToVehicle() const { return bool(socket); }
    bool IsFuelingVehicle() const;
    /// Whether its attendant's fill runs through it, so that a tap on it does nothing.
    bool IsInAttendantsFill() const;
    /// Puts it back on the holder, as a tap on the holder does.
    void PutBack();
    /// In the player's hand and aimed at a car that waits at a pump, past what the hands reach or at a part of it that
    /// takes no nozzle, where the press would do nothing: why not, or nothing.
    std::string WhyTheAimedCarTakesNoNozzle() const;
    /// In the player's hand and aimed, within reach, at the body of this pump's car just beside its lit cap: that cap.
    Ref<VehicleFuelPoint> CapBesideTheAim() const;

private:
    /// A car waiting at a pump, where the aim of the hand holding the nozzle meets it.
    struct AimAtACar {
        Ref<GasStationVehicle> car;
        Vec3 point;
        bool isWithinReach = false;
    };
    std::optional<AimAtACar> AimedCar() const;
};

/// Whether the player holds this pump's nozzle, or any nozzle.
bool IsHoldingNozel();

/// The label of a pump or nozzle that its attendant is using: it names whose fill it is, and offers nothing.
void ShowAttendantsFill();
