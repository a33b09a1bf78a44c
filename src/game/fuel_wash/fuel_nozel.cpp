#include "game/fuel_wash/fuel_nozel.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/effects.h"
#include "engine/scene/roster.h"
#include "engine/ui/controls.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/fuel_wash/fuel_machine.h"
#include "game/fuel_wash/gas_station_manager.h"
#include "game/fuel_wash/gas_station_vehicle.h"
#include "game/player/player_interaction.h"
#include "game/player/surroundings.h"
#include "game/ui/ui_controller.h"

namespace {
constexpr const char* kStepCloser = "Too Far: Step Closer To Place Fuel Nozzle!";
/// How far along the aim the nozzle in hand looks for the car, past what the hands reach.
constexpr float kCarInSight = 15;
/// The cap is small and sits low on the car's side, where the body around it catches the aim first: within reach and
/// this near the lit cap, the aim at the body is taken as at the cap.
constexpr float kNearTheCap = 0.45f;
} // namespace

bool IsHoldingNozel() {
    const Ref<Object> held = HeldItem();
    return held && held->name == FuelNozel::kName;
}

void FuelNozel::OnHoverItems() {
    if (IsInAttendantsFill()) {
        ShowAttendantsFill();
        return;
    }
    UIController::instance->OnChangeInteraction(InteractType::Pick, true);
    ShowOutline(GetObject(), true);
    if (!isUnlocked) {
        OfferInteraction("Unlock Fuel Machine!", HoverInstructionType::Warning);
    } else if (IsFuelingVehicle()) {
        // It comes out of a car only once the pump has stopped, and the label says so rather than offer it.
        OfferInteraction("Stop Fueling From Fuel Machine First", HoverInstructionType::Warning);
    } else if (!HeldItem() && !HeldTool()) {
        OfferInteraction("Tap To Pick Fuel Nozzle");
    }
}

void FuelNozel::TurnOffOutline() {
    ShowOutline(GetObject(), false);
}

void FuelNozel::OnInteract() {
    UIController& hud = *UIController::instance;
    if (fuelNozelSelected && HeldItem().Get() == &GetObject()) {
        // The press with the nozzle in hand goes on to what is aimed at; aimed at the car, where that is nothing, it
        // goes to the cap beside the aim, or the player is told why nothing happens.
        if (const Ref<VehicleFuelPoint> cap = CapBesideTheAim()) {
            cap->OnInteract();
        } else if (const std::string why = WhyTheAimedCarTakesNoNozzle(); !why.empty()) {
            hud.DisplayInstructions(why);
        }
        return;
    }
    if (HeldTool()) {
        hud.DisplayInstructions("Already picked a tool");
        return;
    }
    if (HeldItem()) {
        hud.DisplayInstructions("Item is already picked");
        return;
    }
    if (!isUnlocked) {
        return;
    }
    GasStationManager& station = *GasStationManager::instance;
    if (socket) {
        if (socket->GetVehicleFuelingStatus()) {
            hud.DisplayInstructions("Stop Fueling From Fuel Machine First");
            return;
        }
        const Ref<VehicleFuelPoint> leaving = std::exchange(socket, nullptr);
        leaving->OnFeulNozelDetached(false);
        station.UpdateGameProgressText();
        GameManager::CallFireBase("nozelDetached");
    }
    if (employeeHaveNozel) {
        return;
    }
    GameManager::CallFireBase("nozelPicked");
    station.ClaimForPlayer(fillingPointIndex);
    SetObjectToCam();
    SetHeldItem(GetObject());
    fuelNozelSelected = true;
    station.UpdateGameProgressText();
    PlayHandSound(nozelPickSound);
}

void FuelNozel::OnUpdate() {
    ItemPickandPlace::OnUpdate();
    if (hose && hoseStart) {
        const Vec3 from = hoseStart->Position();
        const Vec3 to = Position();
        // The hose sags between its ends.
        const Vec3 middle = (from + to) / 2.0f - kUp * (0.2f + 0.15f * Distance(from, to));
        hose->points = {from, middle, to};
    }
    if (fuelNozelSelected && fuelMachine && Distance(Position(), fuelMachine->Position()) >= nozelPipeLength) {
        UIController::instance->DisplayInstructions("Nozzle Pipe Limit Reached! Nozzle Placed Back!");
        PutBack();
    }
}

void FuelNozel::OnLateUpdate() {
    if (!fuelNozelSelected) {
        return;
    }
    // Where the hands find nothing to use, the label says what the cap beside the aim offers, or why not, as it says
    // what a tap does on what they reach, and the button offers the tap.
    if (const Ref<VehicleFuelPoint> cap = CapBesideTheAim()) {
        cap->OnHoverItems();
    } else if (const std::string why = WhyTheAimedCarTakesNoNozzle(); !why.empty()) {
        OfferInteraction(why, HoverInstructionType::Warning);
    }
}

std::optional<FuelNozel::AimAtACar> FuelNozel::AimedCar() const {
    const Ref<PlayerInteraction> hands = PlayerInteraction::instance;
    if (!fuelNozelSelected || employeeHaveNozel || !hands || hands->currentInteractingObj ||
        !Roster<FreeCursor>::All().empty()) {
        return std::nullopt;
    }
    const Object& eye = hands->GetObject();
    const auto hit = PlayerInteraction::AimAlong({eye.Position(), eye.Forward()}, kCarInSight, hands->interactingLayer);
    const Ref<GasStationVehicle> car = hit ? hit->collider->GetObject().GetInParent<GasStationVehicle>() : nullptr;
    if (!car || !car->IsVehicleAtStation()) {
        return std::nullopt;
    }
    return AimAtACar{car, hit->point, hit->distance <= hands->envInteractionDistance};
}

Ref<VehicleFuelPoint> FuelNozel::CapBesideTheAim() const {
    const std::optional<AimAtACar> aim = AimedCar();
    if (!aim || !aim->isWithinReach || aim->car->fillingPointIndex != fillingPointIndex) {
        return nullptr;
    }
    const Ref<Object> cap = aim->car->activeFuelPoint;
    if (!cap || !cap->IsActiveInScene() || Distance(cap->Position(), aim->point) > kNearTheCap) {
        return nullptr;
    }
    return cap->Get<VehicleFuelPoint>();
}

std::string FuelNozel::WhyTheAimedCarTakesNoNozzle() const {
    const std::optional<AimAtACar> aim = AimedCar();
    if (!aim) {
        return {};
    }
    if (aim->car->fillingPointIndex != fillingPointIndex) {
        return kFillsFromItsOwnPump;
    }
    if (!aim->isWithinReach) {
        return kStepCloser;
    }
    // Within reach, on the car's body away from its cap: where the cap is.
    return GasStationManager::instance->HeldNozelText(*aim->car);
}

void FuelNozel::PutBack() {
    if (const Ref<FuelMachineNozelPoint> holder = machineNozelPoint->Get<FuelMachineNozelPoint>()) {
        holder->OnInteract();
    }
}

void FuelNozel::ThrowPickedObjects() {
    PutBack();
    fuelNozelSelected = false;
}

void FuelNozel::PlaceItem() {
    SetOwnColliders(true);
    SetKinematic(true);
    GetObject().SetParent(nullptr);
    if (!employeeHaveNozel && HeldItem().Get() == &GetObject()) {
        SetHeldItem(nullptr);
        UIController::instance->EnableThrowBtn(false);
    }
    if (!employeeHaveNozel) {
        fuelNozelSelected = false;
    }
    SetChildColliders(true);
}

void FuelNozel::PlaceItem(Object& socketObject) {
    PlaceItem();
    fuelNozelSelected = false;
    GameManager::CallFireBase("nozelAttached");
    socket = socketObject.Get<VehicleFuelPoint>();
}

bool FuelNozel::IsFuelingVehicle() const {
    return socket && socket->GetVehicleFuelingStatus();
}

bool FuelNozel::IsInAttendantsFill() const {
    return IsFuelingVehicle() && GasStationManager::instance->IsAttendedPump(fillingPointIndex);
}

void ShowAttendantsFill() {
    UIController::instance->DisplayHoverObjectName("Your fuel attendant is filling this car", true,
                                                   HoverInstructionType::Unknown);
    UIController::instance->OnChangeInteraction(InteractType::Pick, false);
}

void FuelNozel::EmployeePickNozel(Object& handPoint) {
    if (!isUnlocked || employeeHaveNozel) {
        return;
    }
    if (socket) {
        if (socket->GetVehicleFuelingStatus()) {
            return;
        }
        std::exchange(socket, nullptr)->OnFeulNozelDetached(true);
    }
    employeeHaveNozel = true;
    itemCondition = ItemState::ready;
    SetOwnColliders(false);
    GetObject().SetParent(handPoint, Keep::Local);
    GetObject().SetLocalPosition({});
    GetObject().SetLocalRotation({});
    GetObject().SetLocalScale(1);
    GasStationManager::instance->UpdateGameProgressText();
}

void FuelNozel::EmployeePlaceNozel(Ref<GasStationVehicle> vehicle) {
    if (!employeeHaveNozel) {
        return;
    }
    if (!vehicle) {
        OnItemRightPlaced(*machineNozelPoint->Get<FuelMachineNozelPoint>()->fuelNozelPoint);
        PlaceItem();
    } else if (const Ref<VehicleFuelPoint> target =
                   vehicle->activeFuelPoint ? vehicle->activeFuelPoint->Get<VehicleFuelPoint>() : nullptr) {
        target->PlaceNozelToFuelPoint(*this);
    }
    employeeHaveNozel = false;
    GasStationManager::instance->UpdateGameProgressText();
}
