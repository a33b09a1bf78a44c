// Buying filling points, for cash or for videos, and the boards that stand in their lanes until then.

#include "engine/ui/graphic.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/fuel_wash/fuel_machine.h"
#include "game/fuel_wash/fuel_nozel.h"
#include "game/fuel_wash/fuel_rules.h"
#include "game/fuel_wash/gas_station_manager.h"
#include "game/player/surroundings.h"
#include "game/progression/game_objective_manager.h"
#include "game/staff/employee_manager.h"
#include "game/ui/ui_controller.h"

namespace {
// The values that priceChanged takes under the price test; 0 means neither, and RequiredVideos
// then uses the listed price as it is.
constexpr int kPricesHalved = 2;
constexpr int kPricesDoubled = 1;
} // namespace

// Returns -1 for an index that names no filling point, so a caller can tell that from a price that
// videos have brought down to 0.
int GasStationManager::GetFillingPointPrice(int index) const {
    return index < 0 || !IsValidIndex(index) ? -1 : fillingPoints[index].fillingStationPrice;
}

int GasStationManager::ListedPrice(int index) const {
    const int authored = fillingPoints[index].basePrice;
    return isPriceTestApplied ? TestedPrice(authored) : authored;
}

// Undoes the price test before counting videos, so that the test changes the price but not the
// number of videos asked. With prices halved, a listed 500 counts as 1000; with prices doubled, a
// listed 1000 counts as 500.
int GasStationManager::RequiredVideos(int index) const {
    const int tested = ListedPrice(index);
    const int beforeTest = priceChanged == kPricesHalved    ? tested * 2
                           : priceChanged == kPricesDoubled ? tested / 2
                                                            : tested;
    return GameController::CalculateAdsRequired(beforeTest);
}

int GasStationManager::PricePerAd(int index) const {
    return fuel::CutPerVideo(ListedPrice(index), RequiredVideos(index));
}

// Starts from the listed price each time and not from the last board price, so repeated refreshes
// don't take the same videos off twice. With a listed price of 1000 and 300 off per video, two
// videos leave 400, and four would give -200, which is held at 0.
void GasStationManager::ResetUnlockFuelPointPrice(int index) {
    FillingPoint& point = fillingPoints[index];
    const int tested = ListedPrice(index);
    // Watched videos lower the price only while video offers exist and the point is unbought;
    // otherwise the board carries the full listed price.
    const bool videosCount = !hideUnlockAdBtn && !point.isActive;
    const int watched = videosCount ? gasData->fuelMachinesRv[index] : 0;
    point.fillingStationPrice = std::max(0, tested - PricePerAd(index) * watched);
}

// Offers videos only for a locked machine whose level the player has reached. The machine's button
// and price per video are refreshed only when the offer is up.
void GasStationManager::SetUnlockByAdValues(int index) {
    FuelMachine& machine = *fillingPoints[index].fuelMachine;
    const bool offered = !hideUnlockAdBtn && !machine.isUnlocked && PlayerLevel() >= fillingPoints[index].reqLevel;
    for (const Ref<Object>& offer : machine.unlockByAdsCollider) {
        offer->SetActive(offered);
    }
    if (offered) {
        machine.EnableUnlockByAdsButton();
        machine.PricePerAd();
    }
}

void GasStationManager::UpdateFillingPointsLockState() {
    for (int i = 0; i < int(fillingPoints.size()); ++i) {
        SetUnlockByAdValues(i);
        // The price must be worked out before Show, which is handed fillingStationPrice for the
        // board.
        ResetUnlockFuelPointPrice(i);
        const FillingPoint& point = fillingPoints[i];
        point.Show(point.isActive, point.reqLevel, point.fillingStationPrice);
    }
}

void GasStationManager::RefreshLocks() {
    UpdateFillingPointsLockState();
}

// Once isPriceTestApplied is set, ListedPrice goes through TestedPrice. Group 4 marks prices as
// halved, group 3 as doubled, and group 2 hides the video offers; the level requirement drops to 1
// in each group. The board prices themselves change when ResetUnlockFuelPointPrice next runs.
void GasStationManager::ApplyPriceTestToParts() {
    const int group = GameManager::instance->purchaseFlowABTestGroup;
    isPriceTestApplied = true;
    for (FillingPoint& point : fillingPoints) {
        point.reqLevel = 1;
        point.HideLockIcons();
    }
    priceChanged = group == 4 ? kPricesHalved : group == 3 ? kPricesDoubled : 0;
    hideUnlockAdBtn = group == 2;
}

void GasStationManager::CullInterior() {
    for (const FillingPoint& point : fillingPoints) {
        if (!point.isActive) {
            point.Cull(true);
        }
    }
}

// Does not look for duplicates: both unlock methods refuse an active point first, which keeps an
// index from being added to the bought list twice.
void GasStationManager::MarkBought(int index) {
    FillingPoint& point = fillingPoints[index];
    gasData->activeFillingPointsIndex.push_back(index);
    point.isActive = true;
    // SetUnlockByAdValues reads the machine's flag, so it has to be set before AfterPurchase
    // refreshes the locks, or the video offers would come back.
    point.fuelMachine->isUnlocked = point.fuelNozel->isUnlocked = true;
    point.fuelMachine->EnableFillingPointDoubleEarningTag();
    point.lockImage->SetActive(false);
    // A bought point offers no more videos toward itself.
    for (const Ref<Object>& offer : point.fuelMachine->unlockByAdsCollider) {
        offer->SetActive(false);
    }
    EmployeeManager::Instance->SetDeptWorkPlaceLockState(EmployeeType::FuelAttendants, index, true);
}

// Expects MarkBought to have run, since the closing RefreshLocks redraws the boards from the
// active and unlocked flags.
void GasStationManager::AfterPurchase(int index) {
    FuelMachine& machine = *fillingPoints[index].fuelMachine;
    UIController::instance->DisplayInstructions("Fuel Machine Unlocked!");
    machine.UpdateGasReserve();
    machine.ResetValues();
    machine.UpdateFuelPriceText();
    GameManager::CallFireBase(fmt::format("Filling_{}_prchsd", index));
    UpdateProgressTask("UnlockFillingPoint", {}, true);
    GameObjectiveManager::instance->OnPerformTask("UnlckFlMchn");
    RefreshLocks();
}

bool GasStationManager::UnlockFillingPoint(int index) {
    if (!IsTutorialDone("Open_Motel")) {
        UIController::instance->DisplayInstructions("Follow Tutorial Instructions!");
        return false;
    }
    // An unknown or already bought point is turned down before TryToPay, so it is not paid for
    // again.
    if (!IsValidIndex(index) || fillingPoints[index].isActive) {
        return false;
    }
    const FillingPoint& point = fillingPoints[index];
    if (!TryToPay({point.reqLevel, point.fillingStationPrice, "Filling Station Will Unlock At Level ",
                   fmt::format("FlMchnUnlkBfLev_{}", index), fmt::format("NoCashFlMchn_{}", index)})) {
        return false;
    }
    MarkBought(index);
    AfterPurchase(index);
    fillingPoints[index].fuelMachine->EnableFuelAttendantRV();
    UpdateGameProgressText();
    return true;
}

// Asks for a price of 0, because the videos have taken the place of cash, but still passes the
// required level to TryToPay.
bool GasStationManager::UnlockFillingPointByAd(int index) {
    if (!IsValidIndex(index) || fillingPoints[index].isActive) {
        return false;
    }
    const FillingPoint& point = fillingPoints[index];
    if (!TryToPay({point.reqLevel,
                   0,
                   "Filling Station Will Unlock At Level ",
                   fmt::format("FlMchnUnlkBfLev_{}", index),
                   {}})) {
        return false;
    }
    MarkBought(index);
    AfterPurchase(index);
    return true;
}

void GasStationManager::OnFillingPointVideoWatched(int index) {
    if (!IsValidIndex(index) || fillingPoints[index].isActive) {
        return;
    }
    FuelMachine& machine = *fillingPoints[index].fuelMachine;
    // The new video is counted before the comparison: with three required and two already watched,
    // this one makes 3 and unlocks the point. Short of that, RefreshLocks brings the board price
    // down by the new count.
    if (++gasData->fuelMachinesRv[index] >= RequiredVideos(index)) {
        machine.UnlockFillingStationByAd();
        machine.EnableFuelAttendantRV();
        return;
    }
    RefreshLocks();
}

// Ownership is tested first, so a bought point stays Owned whatever the player's level is.
LockState GasStationManager::FillingPointLockState(int index) const {
    if (isFillingPointActive(index)) {
        return LockState::Owned;
    }
    return PlayerLevel() < fillingPoints.at(index).reqLevel ? LockState::Locked : LockState::Purchasable;
}

// The result of the purchase is read from the state afterwards: Owned covers both a purchase made
// now and a point that was bought before.
LockState GasStationManager::OnPurchaseGasStationMachine(int index) {
    UnlockFillingPoint(index);
    return FillingPointLockState(index);
}
