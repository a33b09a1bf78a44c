/*
 * Runs a filling point's pump for the player and for its attendant, and keeps the pump's displays
 * up to date. A tap or an attendant's call changes the station manager's fuelling status and
 * isFueling together; while isFueling is set, each frame asks the station to add fuel to the car.
 * The hover text and the tap test the same conditions, so a new case in one needs its match in the
 * other. Starting needs the nozzle in the car, and stopping leaves it there. The holder, the
 * unlock board and the trigger at the end pass their events on to the nozzle or the station.
 */
#include "game/fuel_wash/fuel_machine.h"

#include "engine/audio/audio_source.h"
#include "engine/data/format.h"
#include "engine/data/log.h"
#include "engine/physics/collider.h"
#include "engine/ui/graphic.h"
#include "game/base/employee_types.h"
#include "game/business/unlock_points.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/sound_controller.h"
#include "game/fuel_wash/fuel_attendant.h"
#include "game/fuel_wash/fuel_nozel.h"
#include "game/fuel_wash/gas_station_manager.h"
#include "game/fuel_wash/gas_station_vehicle.h"
#include "game/player/layers.h"
#include "game/player/surroundings.h"
#include "game/staff/employee_manager.h"
#include "game/ui/ui_controller.h"
#include "game/ui/upgrades_ui_manager.h"

namespace {
constexpr const char* kNoLitres = "00.00";
/// Green, as a light that says the fill is done.
const Color kWantedReachedColour = Color::Hex(0x5ee35e);

GasStationManager& Station() {
    return *GasStationManager::instance;
}

constexpr const char* kAttendantsNozel = "Your fuel attendant is filling this car";
constexpr const char* kTakeOver = "Tap To Take Over From The Fuel Attendant!";
constexpr const char* kPutBack = "Tap To Put The Nozzle Back On The Pump";
/// What the pump's own nozzle says at a tap while another is in hand.
constexpr const char* kHandsFull = "Item is already picked";

// A pump may lack some of its displays: a text that is not set is skipped, so callers need no
// check of their own.
void SetText(const Ref<Text>& text, std::string value) {
    if (text) {
        text->text = std::move(value);
    }
}
} // namespace

void FuelMachine::OnHoverItems() {
    const GasStationManager& station = Station();
    if (IsAttendantsToFinish()) {
        // The car has what it wanted, or no car waits: there is nothing to take over, so nothing is lit up either.
        ShowOutline(GetObject(), false);
        // Also switches off the pick interaction, which matches the tap: in this state it shows a
        // message and changes nothing.
        ShowAttendantsFill();
        return;
    }
    ShowOutline(GetObject(), true);
    if (!isUnlocked) {
        const FillingPoint& point = station.fillingPoints.at(connectedFillingPointIndex);
        OfferPurchase("Unlock Fuel Machine!", point.reqLevel, point.fillingStationPrice, HoverInstructionType::Warning);
    } else if (OffersTakeOver()) {
        // Whatever the attendant is at, the tap makes the pump and its car the player's.
        OfferInteraction(kTakeOver);
    } else if (isFueling) {
        // Reached only when there is nothing to take over, because a running fill at an attended
        // pump whose car is still short is caught by the branch above.
        OfferInteraction("Stop Fueling", HoverInstructionType::Warning);
    } else if (Station().IsNozelAttachedToVehicle(connectedFillingPointIndex)) {
        OfferInteraction("Start Fueling");
    } else if (IsHoldingNozel()) {
        // The cap's own words offer to put the nozzle in the car: the pump's say what a tap here does instead.
        if (IsHoldingOwnNozel()) {
            OfferInteraction(kPutBack);
        } else {
            OfferInteraction(kHandsFull, HoverInstructionType::Warning);
        }
    } else {
        OfferInteraction("Tap to pick up the fuel pump nozzle");
    }
}

bool FuelMachine::IsHoldingOwnNozel() const {
    const Ref<Object> held = HeldItem();
    // The test for a held object comes first because an empty hand and an unset fuelNozel would
    // otherwise compare as equal.
    return held && held == fuelNozel;
}

bool FuelMachine::OffersTakeOver() const {
    const GasStationManager& station = Station();
    const int index = connectedFillingPointIndex;
    const Ref<GasStationVehicle> car = station.GetFillingFuelVehicle(index);
    return isUnlocked && station.IsAttendedPump(index) && car && !car->IsRequiredFuelDelivered();
}

bool FuelMachine::IsAttendantsToFinish() const {
    const GasStationManager& station = Station();
    const int index = connectedFillingPointIndex;
    // An attended pump with its nozzle hung up and no car counts as idle, so the player can still
    // pick up the nozzle there. A car at the pump or the nozzle in the attendant's hand makes it
    // busy.
    const bool isAtWork = station.GetFuelFillingNozel(index)->employeeHaveNozel || station.GetFillingFuelVehicle(index);
    return isUnlocked && station.IsAttendedPump(index) && isAtWork && !OffersTakeOver();
}

void FuelMachine::TakeOver() {
    GasStationManager& station = Station();
    const int index = connectedFillingPointIndex;
    station.ClaimForPlayer(index);
    // The attendant leaves the car at once, hanging up a nozzle in its hand, rather than at its next step: what the
    // player finds at the pump is what the tap left.
    const Ref<Object> employee = station.fillingPoints.at(index).fuelStationEmployee;
    if (const Ref<FuelAttendant> attendant = employee ? employee->Get<FuelAttendant>() : nullptr) {
        attendant->StepAside();
    }
    // The pump's state is read only after the attendant has stepped aside, since that can move the
    // nozzle. A fill still running is stopped and not started again here, so the player needs
    // another tap to go on filling.
    if (isFueling) {
        GameManager::CallFireBase("FuelingStopped");
        station.UpdateFuelingStatus(index, false);
        StopPump();
    } else if (station.IsNozelAttachedToVehicle(index)) {
        StartForPlayer();
    } else if (!HeldItem() && !HeldTool()) {
        // Handed over from the attendant's hand, or taken from the holder: the nozzle is in the player's hand.
        station.GetFuelFillingNozel(index)->OnInteract();
    }
    station.UpdateGameProgressText();
}

void FuelMachine::TurnOffOutline() {
    ShowOutline(GetObject(), false);
}

void FuelMachine::OnInteract() {
    GasStationManager& station = Station();
    const int index = connectedFillingPointIndex;
    if (!isUnlocked) {
        // Cash equal to the price is enough: with a price of 500, a player with 500 goes on to the
        // unlock and one with 499 gets the no-cash panel.
        if (GameController::instance->gameData.playerCash < station.GetFillingPointPrice(index)) {
            UIController::instance->EnableNoCashPanel();
            GameManager::CallFireBase("NoCshFlMchn");
        } else if (station.UnlockFillingPoint(index) && UpgradesUIManager::instance) {
            UpgradesUIManager::instance->UpdateLockStatus();
        }
        // A tap on a locked pump ends here even when the purchase succeeds, so the same tap never
        // goes on to the nozzle or the fill.
        return;
    }
    if (OffersTakeOver()) {
        TakeOver();
        return;
    }
    if (IsAttendantsToFinish()) {
        UIController::instance->DisplayInstructions(kAttendantsNozel);
        return;
    }
    if (isFueling) {
        station.ClaimForPlayer(index);
        GameManager::CallFireBase("FuelingStopped");
        station.UpdateFuelingStatus(index, false);
        StopPump();
        station.UpdateGameProgressText();
        return;
    }
    FuelNozel& nozel = *station.GetFuelFillingNozel(index);
    // With the nozzle out of the car, taps move it between holder and hand. A selected nozzle
    // needs PutBack, because its OnInteract would act on the car aimed at instead of hanging it
    // up.
    if (!station.IsNozelAttachedToVehicle(index)) {
        if (nozel.fuelNozelSelected) {
            nozel.PutBack();
        } else {
            nozel.OnInteract();
        }
        return;
    }
    StartForPlayer();
}

bool FuelMachine::StartForPlayer() {
    GasStationManager& station = Station();
    const int index = connectedFillingPointIndex;
    // A pump that already runs counts as started, without a second claim, event or sound.
    if (isFueling) {
        return true;
    }
    if (station.gasData->reserveGas <= 0) {
        UIController::instance->DisplayInstructions("Do Not Have Fuel Order Fuel From PC!");
        return false;
    }
    // The station may still refuse. The claim, the event and isFueling come after its consent, so
    // a refused start leaves the pump as it was.
    if (!station.UpdateFuelingStatus(index, true)) {
        return false;
    }
    station.ClaimForPlayer(index);
    GameManager::CallFireBase("FuelingStarted");
    isFueling = true;
    station.UpdateGameProgressText();
    if (pumpSound && SoundController::instance->isSoundOn) {
        pumpSound->Play();
    }
    return true;
}

void FuelMachine::StopForPlayer() {
    // The check keeps a repeated stop from firing the event twice. Unlike a tap, this makes no
    // claim and does not refresh the progress text.
    if (isFueling) {
        GameManager::CallFireBase("FuelingStopped");
        Station().UpdateFuelingStatus(connectedFillingPointIndex, false);
        StopPump();
    }
}

// Only silences the pump and clears its flag. Callers set the station's fuelling status to false
// first, so that both agree.
void FuelMachine::StopPump() {
    if (pumpSound) {
        pumpSound->Stop();
    }
    isFueling = false;
}

void FuelMachine::OnUpdate() {
    if (isFueling) {
        Station().AddFuelToVehicle(connectedFillingPointIndex);
    }
    // Outside the fuelling check, so the boost is updated while the pump stands idle as well.
    doubleEarning.Update(Time::Delta());
}

void FuelMachine::OnEmployeeStartFueling() {
    GasStationManager& station = Station();
    // UpdateFuelingStatus changes the station's state, so it stands last: it is called only if the
    // pump is idle, the nozzle is in the car and the tank has fuel. A refusal is silent, and no
    // claim is made for the player.
    if (isFueling || !station.IsNozelAttachedToVehicle(connectedFillingPointIndex) ||
        station.gasData->reserveGas <= 0 || !station.UpdateFuelingStatus(connectedFillingPointIndex, true)) {
        return;
    }
    isFueling = true;
    if (pumpSound && SoundController::instance->isSoundOn) {
        pumpSound->Play();
    }
}

void FuelMachine::OnEmployeeStopFueling() {
    if (!isFueling) {
        return;
    }
    // The station's answer decides only the log line; the pump stops either way.
    if (Station().UpdateFuelingStatus(connectedFillingPointIndex, false)) {
        Log::Info("Called To Stop Fueling!");
    }
    StopPump();
}

void FuelMachine::UpdateGasReserve() {
    GasStationManager& station = Station();
    SetText(reserveGasText, station.shownReserve.Of(station.gasData->reserveGas));
}

void FuelMachine::UpdateFuelPriceText() {
    SetText(fuelPriceText, FormatNumber(Station().gasData->gasPrice));
}

void FuelMachine::UpdateCurrentFuelText(float litres) {
    // Litres above the tank size are cut off before the price and the bar use them: 25 litres with
    // a maxFuel of 20 count as 20.
    const float shown = std::min(litres, maxFuel);
    SetText(currentFuelText, FormatNumber(shown, "#0.0#"));
    SetText(currentPriceText, FormatNumber(shown * Station().gasData->gasPrice, "####.##"));
    if (fuelBar && maxFuel > 0) {
        // With 5 litres of 20 this is 1 - 15 / 20 = 0.25, and the bar grows in width and height
        // alike. The check on maxFuel above prevents a division by zero.
        const float share = 1 - (maxFuel - shown) / maxFuel;
        fuelBar->SetLocalScale({share, share, 1});
    }
}

void FuelMachine::SetOrderedFuelText(float litres) {
    SetText(orderedFuelText, FormatNumber(litres, "#0.00"));
}

// Clears the displays but keeps maxFuel, so a car with another tank size needs SetmaxFuel before
// its fill is shown.
void FuelMachine::ResetValues() {
    if (fuelBar) {
        fuelBar->SetLocalScale({0, 0, 1});
    }
    SetText(currentFuelText, kNoLitres);
    SetText(currentPriceText, kNoLitres);
    SetText(orderedFuelText, kNoLitres);
    ShowWantedReached(false);
}

void FuelMachine::ShowWantedReached(bool reached) {
    if (!orderedFuelText) {
        return;
    }
    // Saved once, before the first change of colour. Saving it on every call would store the green
    // as the text's own colour, and the next car's figure would stay green.
    if (!wantedColour) {
        wantedColour = orderedFuelText->color;
    }
    orderedFuelText->color = reached ? kWantedReachedColour : *wantedColour;
}

void FuelMachine::OnSuccessDoubleEarning() {
    doubleEarning.Begin();
}

void FuelMachine::EnableFillingPointDoubleEarningTag() {
    if (isUnlocked) {
        doubleEarning.isOffered = true;
    }
}

void FuelMachine::DisableFillingPointDoubleEarningTag() {
    doubleEarning.isOffered = false;
}

void FuelMachine::EnableUnlockByAdsButton() {
    GasStationManager& station = Station();
    const int index = connectedFillingPointIndex;
    if (PlayerLevel() < station.fillingPoints[index].reqLevel || isUnlocked) {
        return;
    }
    requiredRVToUnlockedFuelMachine = station.RequiredVideos(index);
    // With 3 videos required and 1 watched, 2 are left. With 4 watched this is -1, which the texts
    // below show as 0.
    const int left = requiredRVToUnlockedFuelMachine - station.gasData->fuelMachinesRv[index];
    for (const Ref<Object>& offer : unlockByAdsCollider) {
        offer->SetActive(true);
    }
    for (const Ref<Text>& count : totalAdsWatchedToUnlockFuelMachineText) {
        count->text = std::to_string(std::max(0, left));
    }
}

// Besides returning the price, refreshes both stored values from the station, so they are current
// only as of the last call.
int FuelMachine::PricePerAd() {
    requiredRVToUnlockedFuelMachine = Station().RequiredVideos(connectedFillingPointIndex);
    unitPricePerAd = Station().PricePerAd(connectedFillingPointIndex);
    return unitPricePerAd;
}

void FuelMachine::UnlockFillingStationByAd() {
    if (Station().UnlockFillingPointByAd(connectedFillingPointIndex)) {
        UIController::instance->DisplayInstructions("Fuel Machine Unlocked!");
    }
}

void FuelMachine::EnableFuelAttendantRV() {
    if (!FuelAttendantRV) {
        return;
    }
    // The pump's index doubles as the attendant's workplace, so the hiring spot appears only while
    // nobody holds this point's post.
    const Ref<Employee> attendant = EmployeeManager::Instance->GetEmployeeByDeptIdAndWorkPlace(
        EmployeeType::FuelAttendants, connectedFillingPointIndex);
    if (!attendant) {
        FuelAttendantRV->SetActive(true);
    }
}

void FuelMachine::DisableFuelAttendantRV() {
    if (FuelAttendantRV) {
        FuelAttendantRV->SetActive(false);
    }
}

void FuelMachineNozelPoint::OnHoverItems() {
    const Ref<Object> held = HeldItem();
    if (!held) {
        UIController::instance->DisplayHoverObjectName("Fuel Nozzle Point", true, HoverInstructionType::Unknown);
    } else if (held->name == FuelNozel::kName) {
        OfferInteraction("Tap To Place Fuel Nozzle!", HoverInstructionType::Warning);
    } else {
        OfferInteraction("Fuel Nozzle Point!");
    }
}

void FuelMachineNozelPoint::OnInteract() {
    const Ref<Object> held = HeldItem();
    // The name is checked before the component is fetched, so an empty hand or another item ends
    // in the message below.
    const Ref<FuelNozel> nozel = held && held->name == FuelNozel::kName ? held->Get<FuelNozel>() : nullptr;
    if (!nozel) {
        UIController::instance->DisplayInstructions("Get Fuel Nozzle To Place It Back");
        return;
    }
    PlayHandSound(nozelSound);
    // The nozzle's own PutBack ends here too, so a tap on the pump and an overstretched hose hang
    // it up the same way. PlaceItem then empties the player's hand and clears fuelNozelSelected.
    nozel->OnItemRightPlaced(*fuelNozelPoint);
    nozel->PlaceItem();
    Station().UpdateGameProgressText();
}

void FuelUnlockCollider::OnHoverItems() {
    const FillingPoint& point = Station().fillingPoints.at(unlockIndex);
    OfferPurchase("Unlock Fuel Machine!", point.reqLevel, point.fillingStationPrice, HoverInstructionType::Warning);
}

void FuelUnlockCollider::OnInteract() {
    // The unlock is tried before the upgrades panel is looked for, so the purchase does not depend
    // on that panel being there.
    if (Station().UnlockFillingPoint(unlockIndex) && UpgradesUIManager::instance) {
        UpgradesUIManager::instance->UpdateLockStatus();
    }
}

void GasStationTrigger::OnTriggerEnter(Collider& other) {
    // Other colliders, such as a car's, are ignored; the index tells the station which point the
    // player has reached.
    if (other.Tag() == tags::kPlayer) {
        Station().OnPlayerEnterGasStation(fillingPointIndex);
    }
}

void GasStationTrigger::OnTriggerExit(Collider& other) {
    if (other.Tag() == tags::kPlayer) {
        Station().OnPlayerExitGasStation(fillingPointIndex);
    }
}
