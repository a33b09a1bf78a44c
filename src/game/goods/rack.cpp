/*
 * Carries out the life of a rack from purchase to sale, leaving to subclasses what its area is and
 * how it registers. A new rack goes straight into the player's hands and is then set down, thrown
 * or sent back. Setting it down in its area marks it as placed and registers it, and from then on
 * throwing or resetting returns it to its saved pose. OnCarried brackets each move, so that a
 * subclass can adapt what the rack holds.
 */
#include "game/goods/rack.h"

#include "game/core/notices.h"
#include "game/goods/hands.h"
#include "game/player/controlsmanager.h"
#include "game/player/tool_action.h"
#include "game/ui/ui_controller.h"

void Rack::OnNewSpawnItem() {
    SetDefaultValues();
    saveInitialParent = false;
    // With full hands the rack is neither activated nor picked up here.
    if (!AreHandsEmpty()) {
        Toast("Item is already picked");
        return;
    }
    // It comes out facing the player, square to the walls.
    const float towardsPlayer = Controlsmanager::instance->View().WorldEuler().y + 180;
    // Rounds to the nearest quarter turn: a view yaw of 37 gives 217, which is 2.41 quarters, so
    // the rack stands at 180.
    currentRotation = std::round(towardsPlayer / 90) * 90;
    SetActive(true);
    OnPickItem();
}

void Rack::OnSpawnSavedItem(Vec3 defaultPosition) {
    TakeSavedPose(defaultPosition);
    SetDefaultValues();
    ResetDynamicItemColliders(IsPlacedRight(), true);
    if (IsPlacedRight()) {
        RegisterSaved();
    }
}

void Rack::OnPickItem() {
    if (IsPlacedRight()) {
        // Lifting it must not spin it round.
        currentRotation = GetObject().WorldEuler().y;
    }
    OnStartItemPlacement();
    OnCarried(true);
    SetHeldItem(GetObject());
    ClearHoverLabel();
}

void Rack::OnPlaceItemDynamically() {
    if (!isObjectInteracting) {
        return;
    }
    // A refused spot leaves the rack in the player's hands.
    if (!canPlaceObject) {
        Toast(RefusalWords());
        return;
    }
    if (IsInItsArea()) {
        RewardXps();
        MarkPlacedRight();
        ReportPlacedInArea();
    }
    SettleInPlace();
    OnCarried(false);
    // Registration happens once. A rack that is moved later keeps its id, which saved boxes use to
    // find it again.
    if (IsPlacedRight() && Id() < 0) {
        itemsSavingProps->itemUniqueId = RegisterNew();
    }
}

void Rack::ThrowPickedObjects() {
    if (IsPlacedRight()) {
        ReturnToSavedPlace();
        return;
    }
    SnapToHand();
    Start(StartThrowRoutine(true));
    OnEndPlacement();
}

void Rack::OnResetItemToDelivery() {
    if (IsPlacedRight()) {
        ReturnToSavedPlace();
    } else {
        DropAtDeliverySpot(*this);
    }
}

void Rack::ReturnToSavedPlace() {
    // The pose is read before the rack is settled and applied afterwards, so that it ends where it
    // last stood and not where it was held.
    const Pose saved{itemsSavingProps->itemPosition, itemsSavingProps->itemRotation};
    SettleInPlace();
    GetObject().SetPose(saved);
    SavePose();
    OnCarried(false);
}

void Rack::OnHoverItems() {
    if (AreHandsEmpty() && !IsRidingTrolley() && CanPickItem()) {
        OfferInteraction((IsPlacedRight() ? "Tap And Hold To Reposition " : "Tap To Pick ") + itemName);
        OfferSale(*this);
        ShowOutline(GetObject(), true);
    } else if (const std::string hint = HoverHint(); !hint.empty()) {
        OfferInteraction(hint, HoverInstructionType::Warning);
    } else {
        UIController::instance->DisplayHoverObjectName(itemName, true, HoverInstructionType::Unknown);
    }
}

void Rack::OnInteract() {
    // A tap does not lift a rack that stands in its area; that takes a call to OnPickItem.
    if (!AreHandsEmpty() || IsRidingTrolley() || !CanPickItem() || IsPlacedRight()) {
        return;
    }
    if (IsDecorPreviewOn()) {
        Toast("Close Preview Mode First!");
        return;
    }
    OfferDecorButton(false);
    OnPickItem();
}

void Rack::TurnOffOutline() {
    ShowOutline(GetObject(), false);
    UIController::instance->DisableSellBtn();
}

void Rack::SellItem() {
    std::string refusal = CheckForSellItem();
    // The first refusal wins, so the later checks cannot overwrite an earlier reason.
    if (refusal.empty() && !CanPickItem()) {
        refusal = "Stocker is Placing Items";
    } else if (refusal.empty() && PlacedItemsCount() > 0) {
        refusal = "Can Not Sell Filled Rack!";
    }
    if (!refusal.empty()) {
        Toast(refusal);
        return;
    }
    // The rack leaves its business's list while it still exists, before the sale takes it away.
    Unregister();
    SellWithMachine();
}
