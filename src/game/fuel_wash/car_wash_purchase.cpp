// Buying sheds, for cash or for videos, their lock boards and hire boards, and their boosters.

#include "engine/ui/graphic.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/fuel_wash/car_washer_manager.h"
#include "game/fuel_wash/fuel_rules.h"
#include "game/player/surroundings.h"
#include "game/progression/game_objective_manager.h"
#include "game/staff/employee.h"
#include "game/staff/employee_manager.h"
#include "game/ui/ui_controller.h"

namespace {
// These are codes for priceChanged, not factors: 2 marks halved prices, 1 doubled ones, and 0
// stands for neither.
constexpr int kPricesHalved = 2;
constexpr int kPricesDoubled = 1;
} // namespace

// The test is applied to the base price on each call and the result is not written back, so
// repeated calls can't halve or double a price twice.
int CarWasherManager::ListedPrice(int index) const {
    const int authored = carWashShed[index].basePrice;
    return isPriceTestApplied ? TestedPrice(authored) : authored;
}

// The number of videos follows the price before the test, so the test changes the cash price
// without changing the videos asked. A listed 1500 under halved prices is turned back into 3000
// before the count is worked out, and under doubled prices into 750.
int CarWasherManager::RequiredVideos(int index) const {
    const int tested = ListedPrice(index);
    const int beforeTest = priceChanged == kPricesHalved    ? tested * 2
                           : priceChanged == kPricesDoubled ? tested / 2
                                                            : tested;
    return GameController::CalculateAdsRequired(beforeTest);
}

int CarWasherManager::PricePerAd(int index) const {
    return fuel::CutPerVideo(ListedPrice(index), RequiredVideos(index));
}

void CarWasherManager::SetUnlockByAdValues(int index) {
    CarWashShed& shed = carWashShed[index];
    const ShedSaveData& saved = Saved(index);
    // The videos are offered when the test group doesn't hide them, the player has reached the
    // shed's level and the shed is not yet bought.
    const bool offered = !hideUnlockAdBtn && PlayerLevel() >= shed.reqLevel && !saved.IsBought();
    for (const Ref<Object>& offer : shed.unlockByAdsCollider) {
        offer->SetActive(offered);
    }
    shed.requiredRVToUnlockedShed = RequiredVideos(index);
    shed.unitPricePerAd = PricePerAd(index);
    for (const Ref<Text>& count : shed.totalAdsWatchedToUnlockShedText) {
        // Clamped so that extra videos don't show a negative count: 5 required and 7 watched gives
        // 0.
        count->text = std::to_string(std::max(0, shed.requiredRVToUnlockedShed - saved.totalAdsWatched));
    }
    // Worked out afresh each time, so that no pass lowers it twice.
    const int watched = offered ? saved.totalAdsWatched : 0;
    shed.carWasherPrice = std::max(0, ListedPrice(index) - shed.unitPricePerAd * watched);
}

// Run SetUnlockByAdValues for the shed first, since the board shows the carWasherPrice worked out
// there.
void CarWasherManager::SetGivenShedLockStauts(int index) {
    CarWashShed& shed = carWashShed[index];
    ShedSaveData& saved = Saved(index);
    if (saved.IsBought()) {
        shed.lockImage->SetActive(false);
        for (const Ref<Object>& offer : shed.unlockByAdsCollider) {
            offer->SetActive(false);
        }
        shed.EnableCarWashShedEmpRV();
        // A shed just bought is NotReady, so its booster is not offered until its status becomes
        // Ready.
        shed.doubleEarning.isOffered = saved.shedStatus == CarWasherStatus::Ready;
        return;
    }
    shed.Show(false, shed.reqLevel, shed.carWasherPrice);
    // This step goes one way: a shed that has become NotPurchased is not put back to Locked here.
    if (PlayerLevel() >= shed.reqLevel && saved.shedStatus == CarWasherStatus::Locked) {
        saved.shedStatus = CarWasherStatus::NotPurchased;
    }
}

void CarWasherManager::SetCarWasherLockStatus() {
    auto& sheds = carWasherSaveableData->shedSaveData;
    // Saved data with fewer entries than there are sheds is extended before the loop reads it;
    // extra entries are kept.
    if (int(sheds.size()) < TotalShed()) {
        sheds.resize(std::size_t(TotalShed()));
    }
    for (int i = 0; i < TotalShed(); ++i) {
        SetUnlockByAdValues(i);
        SetGivenShedLockStauts(i);
    }
}

void CarWasherManager::RefreshLocks() {
    SetCarWasherLockStatus();
}

void CarWasherManager::ApplyPriceTestToParts() {
    const int group = GameManager::instance->purchaseFlowABTestGroup;
    isPriceTestApplied = true;
    for (CarWashShed& shed : carWashShed) {
        // With the required level at 1, the level no longer holds back a shed's purchase or its
        // video offer. Prices on the boards change at the next SetCarWasherLockStatus.
        shed.reqLevel = 1;
        shed.HideLockIcons();
    }
    priceChanged = group == 4 ? kPricesHalved : group == 3 ? kPricesDoubled : 0;
    hideUnlockAdBtn = group == 2;
}

void CarWasherManager::CullInterior() {
    for (int i = 0; i < TotalShed(); ++i) {
        if (!carWashShed[i].isActive && !Saved(i).IsBought()) {
            carWashShed[i].Cull(true);
        }
    }
}

// The status is saved first because the lock refresh reads it to take down the board and the video
// offers.
void CarWasherManager::AfterPurchase(int index) {
    Saved(index).shedStatus = CarWasherStatus::NotReady;
    SetCarWasherLockStatus();
    UIController::instance->DisplayInstructions("Car Washer Unlocked!");
    GameManager::CallFireBase("WasherUnLocked");
    CheckCarWasherProgress(index, true);
    GameObjectiveManager::instance->OnPerformTask("UnlckCarWshr");
}

bool CarWasherManager::OnPurchaseShed(int index) {
    if (!IsTutorialDone("Open_Motel")) {
        UIController::instance->DisplayInstructions("Follow Tutorial Instructions!");
        return false;
    }
    if (!IsValidShed(index) || Saved(index).IsBought()) {
        return false;
    }
    const CarWashShed& shed = carWashShed[index];
    // Payment is tried last, after the tutorial and ownership checks, so a refused purchase takes
    // no cash.
    if (!TryToPay({shed.reqLevel, shed.carWasherPrice, "Car Washer Will Unlock At Level ", "washerUnlkBfLev",
                   "NoCshWasher"})) {
        return false;
    }
    AfterPurchase(index);
    if (carWashShed[index].washerType == CarWasherType::Automatic) {
        GameObjectiveManager::instance->OnPerformTask("OpenCarWshrAto");
    }
    return true;
}

void CarWasherManager::UnlockCarWashShedByAd(int index) {
    // A shed is bought once; a late video must not undo its cleaning.
    if (!IsValidShed(index) || Saved(index).IsBought()) {
        return;
    }
    AfterPurchase(index);
    carWashShed[index].EnableCarWashShedEmpRV();
}

void CarWasherManager::OnShedVideoWatched(int index) {
    if (!IsValidShed(index) || Saved(index).IsBought()) {
        return;
    }
    // The video is counted before the comparison: with 5 required, the fifth one unlocks the shed,
    // while the first four refresh the boards with a lower cash price.
    if (++Saved(index).totalAdsWatched >= RequiredVideos(index)) {
        UnlockCarWashShedByAd(index);
    } else {
        SetCarWasherLockStatus();
    }
}

void CarWasherManager::OnSuccessDoubleEarning(int index) {
    if (IsValidShed(index)) {
        carWashShed[index].doubleEarning.Begin();
    }
}

bool CarWasherManager::IsShedDoubleEarning(int index) const {
    return IsValidShed(index) && carWashShed[index].doubleEarning.IsRunning();
}

// The hire board appears only when nobody works at this workplace yet. Operators are numbered from
// 0 in their own department, so shed 3 looks for the operator at workplace 1. This call doesn't
// hide a board already shown; DisableCarWashShedEmpRV does that.
void CarWashShed::EnableCarWashShedEmpRV() const {
    if (WasherEmployeeRV && !EmployeeManager::Instance->GetEmployeeByDeptIdAndWorkPlace(WorkerKind(), WorkPlace())) {
        WasherEmployeeRV->SetActive(true);
    }
}

void CarWashShed::DisableCarWashShedEmpRV() const {
    if (WasherEmployeeRV) {
        WasherEmployeeRV->SetActive(false);
    }
}
