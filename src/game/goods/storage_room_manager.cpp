/*
 * Runs the storage room: its purchase, its litter, its racks and the saved records of the boxes on
 * them. Racks register themselves here, and each box record names its rack by id, which is how
 * Load puts boxes back. The room becomes usable when the last litter is gone, and the progress bar
 * follows both that count and the player's presence.
 */
#include "game/goods/storage_room_manager.h"

#include "game/core/game_manager.h"
#include "game/core/notices.h"
#include "game/goods/box.h"
#include "game/goods/box_manager.h"
#include "game/goods/storage_rack.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/ui/ui_controller.h"

namespace {

constexpr BusinessWording kWording{
    .levelRefusal = "Storage Room Will Unlock At Level ",
    .unlocked = "Storage Room Unlocked!",
    .unlockFirst = "Unlock Storage Room First!",
    .tooEarlyEvent = "StRmUnlkBfLev",
    .noCashEvent = "NoCshStRm",
    .expansion = {.levelRefusal = "Storage Expansion Will Unlock At Level ",
                  .unlocked = "Storage Room Expansion Unlocked!",
                  .tooEarlyEvent = "STRmExpUnlkBfLev_",
                  .noCashEvent = "NoCshSTrmExpMchn_",
                  .boughtEvent = "STRmExp_"},
};

} // namespace

void StorageRoomSavableData::Fields(Archive& archive) {
    archive("isStoragePurchased", isStoragePurchased);
    archive("activeExpansionIndex", activeExpansionIndex, kDistinctNumbers);
    // Boxes are told apart by their spot, and an empty record counts as an empty string.
    archive("rackPlacedItems", rackPlacedItems,
            {.identity = [](const auto& box) { return box ? box->Spot() : std::string(); }});
    archive("canUseStorage", canUseStorage);
    archive("trashCount", trashCount);
    CctvRecord::Fields(archive);
}

StorageRoomManager::StorageRoomManager() : Business(BusinessKind::StorageRoom, kWording) {}

void StorageRoomManager::OnCreate() {
    Business::OnCreate();
    instance = this;
}

Routine StorageRoomManager::Load() {
    storageData.Load(this);
    // Once the room is usable, the count is raised to the present total. If 8 pieces were saved
    // and the room now has 10, it becomes 10, and no litter counts as outstanding.
    if (storageData->canUseStorage) {
        storageData->trashCount = trash.Total();
    }
    trash.Restore(storageData->trashCount);
    // The list is built anew, so that a box that goes back to the inventory costs no search through a long one.
    for (const auto& record : std::exchange(storageData->rackPlacedItems, {})) {
        // Racks have to be registered before this runs, or their boxes would find no rack and go
        // to the inventory. Empty records are dropped.
        if (record && RestoreBox(record)) {
            storageData->rackPlacedItems.push_back(record);
        }
    }
    co_await NextFrame();
}

bool StorageRoomManager::RestoreBox(const std::shared_ptr<ItemSavingProps>& record) {
    const ItemData* item = GameManager::instance->GetItem(record->mainCatId, record->subCatId, record->itemId);
    // One that the catalogue no longer knows stays in the save.
    if (!item) {
        return true;
    }
    Box& box = BoxManager::instance->SpawnBox(*item, GetObject(), -1);
    record->isPlacedRight = true;
    box.UpdateItemSavingData(record);
    // A box's itemUniqueId holds the id of its rack, so a record with 3 looks for the rack whose
    // Id() is 3.
    const auto rack = std::ranges::find(storageRacks, record->itemUniqueId, [](auto& each) { return each->Id(); });
    // The end of the list is tested first, since the second half dereferences the iterator.
    if (rack == storageRacks.end() || !(*rack)->PlaceSaveItemsOnShelf(box)) {
        // Its rack is gone or full, so it goes back to the inventory.
        box.TakeOffRack();
        return false;
    }
    return true;
}

bool StorageRoomManager::MayPurchase() {
    if (!IsTutorialDone("Open_Motel")) {
        Toast("Follow Tutorial Instructions!");
        return false;
    }
    return true;
}

void StorageRoomManager::OnUnlocked(bool) {
    storageData->isStoragePurchased = true;
}

void StorageRoomManager::SetPlayerAround(bool around, int areaId) {
    // The base class goes first, because the progress bar asks IsPlayerAround.
    Business::SetPlayerAround(around, areaId);
    UpdateGameProgressBar();
}

void StorageRoomManager::OnTrashRemoved(int) {
    trash.OnCleared(storageData->trashCount);
    // Worked out again after each removal, so the flag turns true with the last piece and not
    // before.
    storageData->canUseStorage = trash.Remaining(storageData->trashCount) == 0;
    UpdateGameProgressBar();
    GameManager::CallFireBase(fmt::format("StorageTrashRmv{}", storageData->trashCount));
}

void StorageRoomManager::UpdateGameProgressBar() const {
    const int cleared = storageData->trashCount;
    const int total = trash.Total();
    // With 3 of 10 cleared the bar reads "(3/10)"; at 10 of 10, or when the player leaves, it is
    // hidden with an empty text.
    const bool show = IsPlayerAround() && cleared < total;
    UIController::instance->UpdateGameProgressText(
        show, show ? fmt::format("Dispose of Trash in Dustbin ({}/{})", cleared, total) : "");
}

int StorageRoomManager::OnNewRackPlaced(StorageRack& rack) {
    storageRacks.push_back(rack);
    // Returns the number before the increase: with the counter at 4 the rack gets 4 and the next
    // one 5.
    return spawnedRackIndexes++;
}

void StorageRoomManager::OnPlacedRackSpawned(StorageRack& rack) {
    storageRacks.push_back(rack);
    // Keeps the counter above each restored id, in whatever order racks arrive: 0, 5 and 2 leave
    // it at 6, so a new rack cannot share an id with them.
    spawnedRackIndexes = std::max(spawnedRackIndexes, rack.Id() + 1);
}

void StorageRoomManager::RemoveRack(StorageRack& rack) {
    // Box records that name this rack are left alone here; Rack::SellItem turns down a rack that
    // still holds something before it unregisters.
    std::erase(storageRacks, Ref<StorageRack>(rack));
}

void StorageRoomManager::AddRackPlacedItem(const std::shared_ptr<ItemSavingProps>& record) {
    storageData->rackPlacedItems.push_back(record);
}

void StorageRoomManager::RemoveRackPlacedItem(const std::shared_ptr<ItemSavingProps>& record) {
    // Records are compared by pointer, so the caller must pass the very record that was added; one
    // with equal contents removes nothing.
    std::erase(storageData->rackPlacedItems, record);
}
