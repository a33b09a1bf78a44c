/*
 * Finds slots for boxes on a rack and puts them there, both when the player taps and when a save
 * is restored. The scene tree is the record of what is where: a slot with a child is taken, and
 * the rack's boxes are those found beneath it. Registration is passed on to StorageRoomManager.
 */
#include "game/goods/storage_rack.h"

#include "game/core/game_manager.h"
#include "game/core/notices.h"
#include "game/goods/box.h"
#include "game/goods/hands.h"
#include "game/goods/storage_room_manager.h"

Ref<Object> RackShelf::FreeSlot() const {
    for (Object* slot : placersContainer->Children()) {
        if (slot->ChildCount() == 0) {
            return slot;
        }
    }
    return nullptr;
}

void RackShelf::OnInteract() {
    if (HeldItem()) {
        // Aiming at a shelf searches that shelf alone, so it can be full while others have room.
        // The cast relies on containingRack being a StorageRack.
        containingRack.As<StorageRack>()->OnPlaceItemOnShelf(FreeSlot(), "This Shelf Is Full");
    } else {
        containingRack->OnInteract();
    }
}

Ref<Object> StorageRack::FreeSlot() const {
    for (const Ref<RackShelf>& shelf : shelves) {
        if (const Ref<Object> slot = shelf->FreeSlot()) {
            return slot;
        }
    }
    return nullptr;
}

bool StorageRack::PlaceSaveItemsOnShelf(Box& box) const {
    const Ref<Object> slot = FreeSlot();
    if (slot) {
        box.SitOn(*slot);
        box.SetActive(true);
    }
    return bool(slot);
}

void StorageRack::OnInteract() {
    // Anything but a box falls through to the ordinary rack handling, unlike on a shelf, where any
    // held item is tried and may be refused.
    if (HeldItem<Box>()) {
        OnPlaceItemOnShelf(FreeSlot(), "Can Not Place More Items In This Rack");
    } else {
        Rack::OnInteract();
    }
}

void StorageRack::OnPlaceItemOnShelf(Ref<Object> slot, std::string_view whenFull) {
    const Ref<Box> box = HeldItem<Box>();
    if (!box) {
        Toast("Can Not Place This Item In Rack");
    } else if (!slot) {
        Toast(whenFull);
    } else if (!IsInUse()) {
        Toast("Can Not Place Item In This Rack");
    } else {
        // IsInUse has been checked, so the rack stands in its area and is not being moved while it
        // takes the box.
        box->OnPlaceInRack(Id(), *slot);
    }
}

std::vector<Box*> StorageRack::Boxes() const {
    // Searched for anew each time, so there is no list to keep in step when boxes come and go.
    return GetObject().GetAllInChildren<Box>();
}

void StorageRack::ReportPlacedInArea() const {
    GameManager::CallFireBase(fmt::format("ItmPlcdSTRK_{}_{}_{}", int(mainCat), SubCatId, itemId));
}

int StorageRack::RegisterNew() {
    return StorageRoomManager::instance->OnNewRackPlaced(*this);
}

void StorageRack::RegisterSaved() {
    StorageRoomManager::instance->OnPlacedRackSpawned(*this);
}

void StorageRack::Unregister() {
    StorageRoomManager::instance->RemoveRack(*this);
}

std::string StorageRack::HoverHint() const {
    return HeldItem<Box>() && IsInUse() ? "Tap to Place Box In Rack" : "";
}

void StorageRack::OnCarried(bool carried) {
    // The boxes travel with the rack, so their own colliders are off while it is carried and on
    // again once it stands.
    for (Box* box : Boxes()) {
        box->SetOwnColliders(!carried);
    }
}
