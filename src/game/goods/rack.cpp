#include "game/goods/rack.h"

#include "engine/navigation/navigation.h"
#include "game/core/game_controller.h"
#include "game/goods/hands.h"
#include "game/motel/room_decor_ui_manager.h"
#include "game/player/tool_action.h"
#include "game/ui/ui_controller.h"

void Rack::OnNewSpawnItem() {
    SetDefaultValues();
    saveInitialParent = false;
    if (!AreHandsEmpty()) {
        UIController::instance->DisplayInstructions("Item is already picked");
        return;
    }
    SetActive(true);
    OnPickItem();
}

void Rack::OnSpawnSavedItem(Vec3 defaultPosition) {
    GetObject().SetPosition(defaultPosition);
    SetDefaultValues();
    ResetDynamicItemColliders(IsPlacedRight(), true);
    if (IsPlacedRight()) {
        GetObject().SetPose({itemsSavingProps->itemPosition, itemsSavingProps->itemRotation});
        RegisterSaved();
    }
    OnCarried(false);
}

void Rack::OnPickItem() {
    OnStartItemPlacement();
    OnCarried(true);
    GameController::instance->UpdateCurrentPickedItem(GetObject());
    ClearHoverLabel();
}

void Rack::OnPlaceItemDynamically() {
    if (!isObjectInteracting) {
        return;
    }
    if (!canPlaceObject) {
        UIController::instance->DisplayInstructions("Selected Place Is Occupied");
        return;
    }
    if (IsInItsArea()) {
        RewardXps();
        MarkPlacedRight();
    }
    SettleInPlace();
    OnCarried(false);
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
    GetObject().SetPose({itemsSavingProps->itemPosition, itemsSavingProps->itemRotation});
    SettleInPlace();
    OnCarried(false);
}

void Rack::OnCarried(bool carried) {
    Get<NavObstacle>()->SetEnabled(!carried && IsPlacedRight());
}

void Rack::OnHoverItems() {
    if (AreHandsEmpty() && !GameController::instance->IsMountedOnTrolley() && CanPickItem()) {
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
    if (!AreHandsEmpty() || GameController::instance->IsMountedOnTrolley() || !CanPickItem() || IsPlacedRight()) {
        return;
    }
    if (RoomDecorUIManager::instance->isInDecorPreviewMode) {
        UIController::instance->DisplayInstructions("Close Preview Mode First!");
        return;
    }
    RoomDecorUIManager::instance->EnableDecorCollectionBtn(false);
    OnPickItem();
}

void Rack::TurnOffOutline() {
    ShowOutline(GetObject(), false);
    UIController::instance->DisableSellBtn();
}

void Rack::SellItem() {
    std::string refusal = CheckForSellItem();
    if (refusal.empty() && !CanPickItem()) {
        refusal = "Stocker is Placing Items";
    } else if (refusal.empty() && PlacedItemsCount() > 0) {
        refusal = "Can Not Sell Filled Rack!";
    }
    if (!refusal.empty()) {
        UIController::instance->DisplayInstructions(refusal);
        return;
    }
    Unregister();
    SellWithMachine();
}
