/*
 * Lets a bought sheet be carried, laid on a bed, sold or returned to the inventory. While it is
 * being positioned, RepositionObject keeps the free bed under the aim in bedBelow, and
 * OnPlaceItemDynamically reads that to tell laying from merely putting down. ShowLaid must follow
 * each change between the two, as it swaps the look and the layer together.
 */
#include "game/motel/placable_bed_sheet.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/notices.h"
#include "game/motel/room.h"
#include "game/player/player_inventory_manager.h"
#include "game/player/surroundings.h"
#include "game/player/tool_action.h"
#include "game/player/trigger_area.h"
#include "game/ui/ui_controller.h"

namespace {

constexpr float kSameSpotDistance = 0.2f;

/// The placing point of the bed that this collider belongs to, if that bed stands in a room and has no sheet yet.
Ref<Object> FreeBedAt(const Collider& collider) {
    // Each step passes on null from the one before, so a hit on anything but a bed in a room ends
    // as no bed.
    const Ref<ItemPickandPlace> bed = collider.GetObject().GetInParent<ItemPickandPlace>();
    const Ref<ObjectPlacingPoint> top = bed ? bed->GetObject().GetInChildren<ObjectPlacingPoint>() : nullptr;
    const Ref<Room> room = top && bed->IsPlacedRight() ? RoomAt(bed->itemsSavingProps->placedAreaId) : nullptr;
    return room && !top->SheetAmong(room->roomItems) ? top->placingPoint : nullptr;
}

bool HoldsSellMachine() {
    return HeldTool() && HeldTool()->name == tools::kSellMachine;
}

} // namespace

Ref<PlacableBedSheet> ObjectPlacingPoint::SheetAmong(const std::vector<Ref<Object>>& items) const {
    for (const Ref<Object>& item : items) {
        const Ref<PlacableBedSheet> sheet = item->Get<PlacableBedSheet>();
        // Compared by distance rather than equality, so a small drift does not matter: 0.15 away
        // still counts as laid on this bed, 0.25 does not.
        if (sheet && Distance(sheet->Position(), placingPoint->Position()) < kSameSpotDistance) {
            return sheet;
        }
    }
    return nullptr;
}

void PlacableBedSheet::ReturnToInventory() {
    ShowLaid(false);
    LeaveRoom();
    // Both flags go, so the record no longer claims a place on a bed.
    itemsSavingProps->isPlacedRight = itemsSavingProps->positionSaved = false;
    PlayerInventoryManager::instance->OnAddItem(mainCat, SubCatId, itemId, GetObject(), true);
    MoveToDeliverySpot();
}

void PlacableBedSheet::OnSpawnSavedItem(Vec3 defaultPosition) {
    PlacableItem::OnSpawnSavedItem(defaultPosition);
    ShowLaid(IsPlacedRight());
}

void PlacableBedSheet::ShowLaid(bool laid) {
    Get<MeshRenderer>()->SetEnabled(!laid);
    placedBedSheet->SetActive(laid);
    GetObject().SetLayer(laid ? layers::kLaidSheet : defaultLayer);
}

void PlacableBedSheet::OnHoverItems() {
    if (!HoldsSellMachine()) {
        PlacableItem::OnHoverItems();
        // Comes after the base hover, so that the button ends up disabled until the lesson is
        // done.
        if (!IsTutorialDone("Open_Motel")) {
            UIController::instance->DisableSellBtn();
        }
        return;
    }
    OfferInteraction("Tap to Sell!");
    UIController::instance->UpdateSellingPrice(fmt::format("${}", itemSellPrice));
}

void PlacableBedSheet::OnInteract() {
    // Selling comes first, even in preview mode. The preview stops only empty hands, off the
    // trolley, on a sheet that is not laid.
    if (HoldsSellMachine()) {
        OnSellItem();
    } else if (IsDecorPreviewOn() && AreHandsEmpty() && !IsRidingTrolley() && !IsPlacedRight()) {
        Toast("Close Preview Mode First!");
    } else {
        PlacableItem::OnInteract();
    }
}

void PlacableBedSheet::OnPickItem() {
    ShowLaid(false);
    PlacableItem::OnPickItem();
}

void PlacableBedSheet::RepositionObject(const std::vector<PlacementRayHitData>& hits) {
    // Only the first hit counts, and the field is renewed on every call, so it turns null as soon
    // as the aim leaves the bed.
    bedBelow = hits.empty() ? nullptr : FreeBedAt(*hits.front().hitCollider);
    if (!bedBelow) {
        PlacableItem::RepositionObject(hits);
        return;
    }
    GetObject().SetPosition(bedBelow->Position());
    // A free bed was already checked by FreeBedAt, so the base class's own placement test is
    // skipped.
    canPlaceObject = true;
    UpdateItemVisibility(true);
}

void PlacableBedSheet::OnPlaceItemDynamically() {
    if (!bedBelow) {
        // Anywhere else in a room it is only put down.
        std::erase_if(areaTriggers, [](const Ref<Collider>& area) { return area->Get<TriggerArea>()->areaId >= 0; });
    }
    PlacableItem::OnPlaceItemDynamically();
    if (IsPlacedRight()) {
        // Being placed right implies a bed here, because without one the room areas were removed
        // before the base class looked. The sheet is moved before SavePose, so the exact spot is
        // what gets saved.
        GetObject().PlaceAt(*bedBelow);
        SavePose();
        ShowLaid(true);
    }
}
