#include "game/goods/storage_rack.h"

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
        containingRack.As<StorageRack>()->PlaceHeldItem(FreeSlot(), "This Shelf Is Full");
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

void StorageRack::OnInteract() {
    if (HeldItem<Box>()) {
        PlaceHeldItem(FreeSlot(), "Can Not Place More Items In This Rack");
    } else {
        Rack::OnInteract();
    }
}

void StorageRack::PlaceHeldItem(Ref<Object> slot, std::string_view whenFull) {
    const Ref<Box> box = HeldItem<Box>();
    if (!box) {
        Instruct("Can Not Place This Item In Rack");
    } else if (!slot) {
        Instruct(whenFull);
    } else if (!IsInUse()) {
        Instruct("Can Not Place Item In This Rack");
    } else {
        box->OnPlaceInRack(Id(), *slot);
    }
}

std::vector<Box*> StorageRack::Boxes() const {
    return GetObject().GetAllInChildren<Box>();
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
    for (Box* box : Boxes()) {
        box->SetOwnColliders(!carried);
    }
}
