/*
 * Lets the player work the cafe's cash counter and passes finished trays over the delivery
 * counter. Entering and leaving the cash counter each take two steps, with the camera's move
 * between them, and the cashier is sent away and called back around them. A delivery place holds a
 * tray, its product record and a reservation. Trays come from the player, an employee or a saved
 * record; a waiting customer with the same recipe reserves the place, and taking the order
 * destroys the tray and clears all three.
 */
#include "game/cafe/cafe_counters.h"

#include "game/business/counter_offer.h"
#include "game/cafe/cafe_customer.h"
#include "game/cafe/cafe_hud.h"
#include "game/cafe/cafe_machine.h"
#include "game/cafe/cafe_manager.h"
#include "game/cafe/cafe_staff.h"
#include "game/cafe/cafe_tray.h"
#include "game/core/wallet.h"
#include "game/goods/hands.h"
#include "game/player/controlsmanager.h"
#include "game/player/player_interaction.h"
#include "game/player/tool_action.h"
#include "game/ui/ui_controller.h"

void CafeCashCounter::OnHoverItems() {
    // Behind the counter the player looks through the counter's camera, and aims at nothing.
    ShowOutline(GetObject(), !isPlayerAtCounter);
    if (!isPlayerAtCounter) {
        OfferInteraction(CounterOffer(
            CafeEmployeeManager::instance ? CafeEmployeeManager::instance->cashierAvlable.Get() : nullptr));
    }
}

void CafeCashCounter::OnInteract() {
    if (IsRidingTrolley()) {
        OfferInteraction("Cannot use computer with trolly");
        return;
    }
    PlayerEntersCounter();
    ShowOutline(GetObject(), false);
}

void CafeCashCounter::TurnOffOutline() {
    ShowOutline(GetObject(), false);
}

void CafeCashCounter::SendCashier(bool toWork) const {
    const Ref<Employee> cashier =
        CafeEmployeeManager::instance ? CafeEmployeeManager::instance->cashierAvlable : nullptr;
    // A suspended cashier is left alone, since a new employee state would set them moving again.
    if (cashier && !cashier->IsSuspended()) {
        cashier->ChangeEmployeeState(toWork ? Employeestate::MovingToWorkPlace : Employeestate::MovingToRestingPlace);
    }
}

void CafeCashCounter::PlayerEntersCounter() {
    // The flag stays set until the camera is back from the counter, so entering again before that
    // does nothing.
    if (std::exchange(isPlayerAtCounter, true)) {
        return;
    }
    SendCashier(false);
    Controlsmanager::instance->ActivateControls(false, 0);
    UIController::instance->EnableFPSPanel(false, true);
    // The order panel opens only when the camera has arrived; controls and the walking panel are
    // already off by then.
    camScript->Enter([this] { OnCompleteEnterToCounter(); });
}

void CafeCashCounter::OnCompleteEnterToCounter() {
    CafeHud::instance->EnableCafeCashCounterUIPanel(true);
    UIController::instance->EnableCashContainers(true);
    CafeCustomerManager::instance->RefreshCounterPanel();
    CafeManager::instance->CheckCafeProgress();
}

// Only the cash containers close at once. Controls, panel and cashier come back when the camera
// has finished, so the player cannot walk while the view is still moving.
void CafeCashCounter::LeaveCounter() {
    UIController::instance->EnableCashContainers(false);
    camScript->Exit([this] { OnCompleteLeaveToCounter(); });
}

void CafeCashCounter::OnCompleteLeaveToCounter() {
    Controlsmanager::instance->ActivateControls(true, Controlsmanager::kWalkingSpeed);
    UIController::instance->EnableFPSPanel(true, true);
    isPlayerAtCounter = false;
    CafeHud::instance->UpdateCafeMachineProgressText(false, "");
    SendCashier(true);
}

// A number out of range, such as the -1 that means no place, gives null, and the callers here then
// do nothing.
DelieveryCounterIndexData* CafeDeliveryCounter::Slot(int slot) {
    return slot >= 0 && slot < int(delieveryCounterIndexData.size()) ? &delieveryCounterIndexData[slot] : nullptr;
}

void CafeDeliveryCounter::OnHoverItems() {
    ShowOutline(GetObject(), true);
    if (HeldTool()) {
        UIController::instance->DisplayHoverObjectName("Here we can only place the order tray", true,
                                                       HoverInstructionType::Unknown);
    } else if (HeldItem<CafeTray>()) {
        OfferInteraction("Tap To Place The Order At Counter");
    } else if (!HeldItem()) {
        UIController::instance->OnChangeInteraction(InteractType::Pick, false);
        UIController::instance->DisplayHoverObjectName("Delivery Counter Table", true, HoverInstructionType::General);
    }
}

void CafeDeliveryCounter::TurnOffOutline() {
    ShowOutline(GetObject(), false);
}

// Returns the number stored in the place, not its position. OnInteract uses it as an index into
// the list, so the two have to agree.
int CafeDeliveryCounter::EmptyDeliveryCounterIndex() const {
    const auto free = std::ranges::find_if(delieveryCounterIndexData, &DelieveryCounterIndexData::IsFree);
    return free == delieveryCounterIndexData.end() ? -1 : free->deliverycontainerIndex;
}

// Tray and place share one product record. The place needs it to match recipes and to settle the
// payment.
void CafeDeliveryCounter::OnItemPlaceOnCounter(DelieveryCounterIndexData& slot, CafeTray& tray) {
    slot.spawnObj = tray;
    slot.finalProductSaved = tray.finalProductSaved;
    tray.GetObject().SetParent(GetObject());
}

void CafeDeliveryCounter::OnInteract() {
    UIController::instance->OnChangeInteraction(InteractType::Pick, false);
    const Ref<CafeTray> tray = HeldItem<CafeTray>();
    // A tray that is still being filled cannot be put down yet.
    if (!tray || tray->isPlacingProducts) {
        return;
    }
    const int free = EmptyDeliveryCounterIndex();
    if (free < 0) {
        Instruct("No Empty Space Available");
        OnHoverItems();
        return;
    }
    DelieveryCounterIndexData& slot = delieveryCounterIndexData[free];
    ClearHoverLabel();
    OnItemPlaceOnCounter(slot, *tray);
    tray->PlaceItemOnCounter(slot, false);
    const Ref<CafeCustomer> promised = tray->assignedCustomerRef;
    // The promise counts only while that customer is still waiting for this very recipe. Otherwise
    // the tray is offered to whichever customer matches it.
    if (promised && promised->IsWaiting() && promised->recipeID == tray->RecipeId()) {
        tray->canPick = false;
        slot.isOccupied = true;
        promised->SetValueFromWaitingToDeliveryCounter(slot.deliverycontainerIndex);
    } else {
        CafeCustomerManager::instance->CheckRecipeMatchWithAnyCustomer(slot);
    }
    // The exchange marks the product as rewarded in the same step as the test, so picking a tray
    // up and putting it down again earns no second reward.
    if (tray->finalProductSaved && !std::exchange(tray->finalProductSaved->isXpGivenOnDelivery, true)) {
        GrantXp(xpPerDelivery, true);
    }
    SetHeldItem(nullptr);
    CafeManager::instance->CheckCafeProgress();
}

void CafeDeliveryCounter::PlaceTrayOnCounterByEmployee(int placerIndex, CafeTray& tray, CafeCustomer* customer) {
    DelieveryCounterIndexData* slot = Slot(placerIndex);
    if (!slot) {
        return;
    }
    OnItemPlaceOnCounter(*slot, tray);
    tray.PlaceItemOnCounter(*slot, true);
    // Until now the flag may have held the place for the waiter on the way. It is cleared so that
    // the tray is open to all, and set again only if the customer it was made for is still
    // waiting.
    slot->isOccupied = false;
    if (customer && customer->IsWaiting() && customer->recipeID == tray.RecipeId()) {
        tray.canPick = false;
        slot->isOccupied = true;
        customer->SetValueFromWaitingToDeliveryCounter(slot->deliverycontainerIndex);
        customer->movingToDeliveryCounter = true;
    }
}

// Finding and reserving are one step, so two customers with the same order never get the same
// tray. With free trays of recipe 2 on places 0 and 3, the first call gives 0, the second 3 and
// the third -1.
int CafeDeliveryCounter::IsMatchRecipe(int cusRecipeID) {
    for (DelieveryCounterIndexData& slot : delieveryCounterIndexData) {
        if (!slot.isOccupied && slot.spawnObj && slot.finalProductSaved &&
            slot.finalProductSaved->recipeId == cusRecipeID) {
            slot.isOccupied = true;
            return slot.deliverycontainerIndex;
        }
    }
    return -1;
}

bool CafeDeliveryCounter::HasFreeTrayOf(int recipeId) const {
    return std::ranges::any_of(delieveryCounterIndexData, [recipeId](const DelieveryCounterIndexData& slot) {
        return !slot.isOccupied && slot.spawnObj && slot.finalProductSaved &&
               slot.finalProductSaved->recipeId == recipeId;
    });
}

void CafeDeliveryCounter::ResetDelieveryCounterIndexData(int index) {
    DelieveryCounterIndexData* slot = Slot(index);
    if (!slot) {
        return;
    }
    // The tray is told before the place forgets it; it is not destroyed, because the player goes
    // on carrying it.
    if (const Ref<CafeTray> tray = slot->spawnObj) {
        tray->PickTray();
    }
    slot->spawnObj = nullptr;
    slot->finalProductSaved = nullptr;
    slot->isOccupied = false;
}

void CafeDeliveryCounter::OnCustomerTakesOrder(int index, CafeCustomer& customer) {
    DelieveryCounterIndexData* slot = Slot(index);
    if (!slot) {
        return;
    }
    if (const Ref<CafeTray> tray = slot->spawnObj) {
        // The tray may have been promised to someone else with the same order. That customer goes
        // back to waiting for another one, instead of relying on a tray that is about to be
        // destroyed.
        if (const Ref<CafeCustomer> other = tray->assignedCustomerRef; other && other.Get() != &customer) {
            other->LosePromise();
        }
        // If the player is aiming at this tray, the aim is renewed before the tray goes.
        if (PlayerInteraction::instance->currentInteractingObj.Get() == static_cast<InteractableObjects*>(tray.Get())) {
            PlayerInteraction::instance->UpdateCurrentInteractingObj();
        }
        // A tray restored on the counter has no entry on its machine.
        if (tray->machineRef && tray->finalProductPlacerOnMachine) {
            tray->machineRef->RemoveFinalProduct(tray->finalProductPlacerOnMachine);
        }
        tray->GetObject().Destroy();
    }
    slot->spawnObj = nullptr;
    slot->finalProductSaved = nullptr;
    slot->isOccupied = false;
}

// Puts a saved tray back on its place. A record is skipped if its place does not exist or already
// holds a tray, or if its recipe is unknown. The place is not reserved, so the tray is open to the
// next customer who ordered that recipe.
void CafeDeliveryCounter::OnSpawnSavedData(const FinalProduct& record) {
    DelieveryCounterIndexData* slot = Slot(record->delieveryCounterID);
    const Recipe* recipe = CafeManager::instance->GetRecipe(record->recipeId);
    if (!slot || slot->spawnObj || !recipe) {
        return;
    }
    slot->finalProductSaved = record;
    Object& product = recipe->finalItemPrefab.Spawn(slot->placerPoint->GetPose(), GetObject());
    if (const Ref<CafeTray> tray = product.Get<CafeTray>()) {
        tray->finalProductSaved = record;
        tray->SetKinematic(true);
        slot->spawnObj = tray;
    }
}
