/*
 * Lets the player deal with an item through another object, and brings back what leaves the map. A
 * detecter passes hovering, tapping, picking and selling on to the item it refers to, while a
 * placed item shows its own label, price and outline and hands picking and selling to the item it
 * holds. The trigger at the end sends players and loose bodies to the shared spawn point.
 */
#include "game/player/item_proxies.h"

#include "engine/physics/collider.h"
#include "game/core/notices.h"
#include "game/player/controlsmanager.h"
#include "game/player/items_saving_manager.h"
#include "game/player/surroundings.h"
#include "game/player/tool_action.h"
#include "game/ui/ui_controller.h"

void PickableDetecter::OnHoverItems() {
    if (detecterContaniningItem) {
        detecterContaniningItem->Get<InteractableObjects>()->OnHoverItems();
    }
}

void PickableDetecter::OnInteract() {
    if (detecterContaniningItem) {
        detecterContaniningItem->Get<InteractableObjects>()->OnInteract();
    }
}

void PickableDetecter::TurnOffOutline() {
    if (detecterContaniningItem) {
        detecterContaniningItem->Get<InteractableObjects>()->TurnOffOutline();
    }
}

void PickableDetecter::SellItem() {
    // From here on the item must be set; hovering and tapping above accept an empty reference.
    detecterContaniningItem->Get<ISellItem>()->SellItem();
}

void PickableDetecter::PickItem() {
    if (IsDecorPreviewOn()) {
        Toast("Close Preview Mode First!");
        return;
    }
    // The decor button is withdrawn while the item is carried; OnEndPlacement offers it again.
    OfferDecorButton(false);
    detecterContaniningItem->Get<ItemPickandPlace>()->OnPickItem();
}

bool PickableDetecter::CanPickItem() {
    return detecterContaniningItem->Get<ItemPickandPlace>()->CanPickItem();
}

bool PickableDetecter::IsPlacedRight() {
    return detecterContaniningItem->Get<ItemPickandPlace>()->IsPlacedRight();
}

void PlacedItem::OnHoverItems() {
    if (!AreHandsEmpty() || IsRidingTrolley()) {
        return;
    }
    OfferInteraction("Tap and hold to Pick " + placingItem->itemName);
    if (IsTutorialDone("Open_Motel")) {
        UIController::instance->UpdateSellingPrice(fmt::format("${}", placingItem->itemSellPrice));
    }
    ShowOutline(GetObject(), true);
}

void PlacedItem::OnInteract() {
    if (AreHandsEmpty()) {
        Toast("Tap and hold to pick!");
    } else if (IsHoldingTool(tools::kSellMachine)) {
        // Sells directly, since CheckForSellItem would refuse with the machine in the hand.
        placingItem->OnSellItem();
    } else if (HeldTool()) {
        Toast("Already Picked A Tool");
    }
}

void PlacedItem::TurnOffOutline() {
    ShowOutline(GetObject(), false);
    UIController::instance->DisableSellBtn();
}

void PlacedItem::PickItem() {
    placingItem->OnPickItem();
    ClearHoverLabel();
    TurnOffOutline();
    // Comes last, after the label, the outline and the sell button have been cleared.
    SetActive(false);
}

void EnvOutTrigger::OnTriggerEnter(Collider& other) {
    const Object& spawnPoint = *ItemsSavingManager::instance->itemsSpawnPoint;
    const Ref<Body> body = other.AttachedBody();
    if (other.Tag() == tags::kPlayer) {
        // Placed items are kinematic and floating ones are triggers, so neither is moved by the
        // branch below.
        Controlsmanager::instance->ChangePlayerPosition(spawnPoint);
    } else if (body && !body->IsKinematic() && !other.IsTrigger()) {
        body->GetObject().SetPosition(spawnPoint.Position());
        // Otherwise it would arrive still moving at the speed of its fall.
        body->SetVelocity({});
    }
}
