/*
 * Moves a prepared order between its machine, the player's hands, a waiter and a slot of the
 * delivery counter. The tray shares two records with the rest of the cafe: its product, whose
 * delieveryCounterID is -1 while it is off the counter, and its entry on the machine, whose
 * isOccupied and isPicked flags tell whether it is claimed. While isPlacingProducts is set the
 * tray is gliding, and taps and throws are refused.
 */
#include "game/cafe/cafe_tray.h"

#include "engine/physics/collider.h"
#include "game/cafe/cafe_counters.h"
#include "game/cafe/cafe_manager.h"
#include "game/goods/hands.h"
#include "game/player/tool_action.h"
#include "game/ui/ui_controller.h"

namespace {
constexpr float kCounterGlideSeconds = 0.2f;
}

void CafeTray::OnFirstFrame() {
    ItemPickandPlace::OnFirstFrame();
    // Every later move to a parent or a counter slot goes back to this scale, so it has to be read
    // before anything resizes the tray.
    initialScale = GetObject().LocalScale();
}

void CafeTray::OnHoverItems() {
    if (canPick && AreHandsEmpty()) {
        OfferInteraction("Tap To Pick " + itemName, HoverInstructionType::Unknown);
        ShowOutline(GetObject(), true);
    }
}

void CafeTray::OnInteract() {
    if (!canPick || isPlacingProducts) {
        return;
    }
    if (HeldItem() || HeldTool()) {
        Instruct(HeldTool() ? "Cannot Interact With The Tool" : "Item is already picked");
        return;
    }
    // A tray on the counter belongs to a slot, so the tap is passed to the counter with that
    // slot's index instead of lifting the tray here.
    if (IsOnCounter()) {
        CafeManager::instance->cafeDeliveryCounter->ResetDelieveryCounterIndexData(
            finalProductSaved->delieveryCounterID);
    } else {
        isPlacingProducts = true;
        PickTray();
    }
}

void CafeTray::TurnOffOutline() {
    ShowOutline(GetObject(), false);
}

void CafeTray::PickTray() {
    if (finalProductPlacerOnMachine) {
        finalProductPlacerOnMachine->isOccupied = true;
        finalProductPlacerOnMachine->isPicked = true;
    }
    if (finalProductSaved) {
        finalProductSaved->delieveryCounterID = -1;
    }
    if (GetObject().ChildCount() > 0) {
        GetObject().Child(0).SetActive(true);
    }
    isPlacingProducts = true;
    SetObjectToCam();
    isPlayerinteractingObject = true;
    // The hands count as holding the tray only when the glide ends; until then isPlacingProducts
    // stays set, so a second tap or a throw does nothing to it.
    onCompleteLerpAction = [this] {
        SetHeldItem(GetObject());
        isPlacingProducts = false;
        // The line names whose order is in hand, and where it goes.
        CafeManager::instance->CheckCafeProgress();
    };
}

// Takes over the product and the machine entry as shared records, but leaves the entry's
// isOccupied and isPicked as the caller has them.
void CafeTray::TakeEntry(const ProductPlacer& placer) {
    if (GetObject().ChildCount() > 0) {
        GetObject().Child(0).SetActive(true);
    }
    finalProductSaved = placer->finalProductProps;
    finalProductPlacerOnMachine = placer;
    defaultParent = CafeManager::instance->cafeProperties.placedItemParent;
}

void CafeTray::OnPickObject(const ProductPlacer& placer) {
    TakeEntry(placer);
    SetObjectToCam();
    isPlayerinteractingObject = true;
    SetHeldItem(GetObject());
    CafeManager::instance->CheckCafeProgress();
}

void CafeTray::OnPickObjectByEmployee(const ProductPlacer& placer) {
    TakeEntry(placer);
}

void CafeTray::ChangeParentAndReposition(Object& point) {
    SetKinematic(true);
    SetOwnColliders(false);
    GetObject().SetParent(point, Keep::Local);
    GetObject().SetLocalPosition({});
    GetObject().SetLocalEuler({});
    GetObject().SetLocalScale(initialScale);
    targetScale = initialScale;
}

void CafeTray::ThrowPickedObjects() {
    if (isPlacingProducts) {
        Instruct("Products Placing On Counter");
        return;
    }
    // Undoes the claim made in PickTray: with both flags clear, the entry no longer counts as
    // taken.
    if (finalProductPlacerOnMachine) {
        finalProductPlacerOnMachine->isOccupied = false;
        finalProductPlacerOnMachine->isPicked = false;
    }
    UIController::instance->OnChangeInteraction(InteractType::Pick, false);
    if (finalProductSaved) {
        finalProductSaved->delieveryCounterID = -1;
    }
    targetScale = Vec3(normalScale);
    ItemPickandPlace::ThrowPickedObjects();
    isPlayerinteractingObject = false;
}

void CafeTray::PlaceItemOnCounter(DelieveryCounterIndexData& slot, bool placedByEmployee) {
    isPlacingProducts = true;
    SetKinematic(true);
    server = placedByEmployee ? Server::Waiter : Server::Player;
    finalProductSaved = slot.finalProductSaved;
    // IsOnCounter() turns true here, before the glide has ended.
    if (finalProductSaved) {
        finalProductSaved->delieveryCounterID = slot.deliverycontainerIndex;
    }
    if (!placedByEmployee) {
        UIController::instance->EnableThrowBtn(false);
    }
    Start(GlideTo(slot.placerPoint));
}

// The point is taken by value, so the reference outlives the call that started the routine.
// Counting starts at one frame's time: with frames of 0.08 s, t is 0.4, then 0.8, and at 0.24 s
// the loop ends, so the exact pose and scale have to be set after it.
Routine CafeTray::GlideTo(Ref<Object> point) {
    const Pose start = GetObject().GetPose();
    const Vec3 startScale = GetObject().LocalScale();
    for (float elapsed = Time::Delta(); elapsed < kCounterGlideSeconds; elapsed += Time::Delta()) {
        const float t = std::clamp(elapsed / kCounterGlideSeconds, 0.0f, 1.0f);
        GetObject().SetPose({Lerp(start.position, point->Position(), t), Slerp(start.rotation, point->Rotation(), t)});
        GetObject().SetLocalScale(Lerp(startScale, initialScale, t));
        co_await NextFrame();
    }
    GetObject().SetPose(point->GetPose());
    GetObject().SetLocalScale(initialScale);
    // The burger stays in sight on the counter, so that the customer is seen to take it.
    SetOwnColliders(true, true);
    isPlacingProducts = false;
    isPlayerinteractingObject = false;
}
