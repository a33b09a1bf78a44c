// An item's identity, its record, its reward and its sale.

#include "game/player/item_pickand_place.h"

#include "game/cafe/cafe_records.h"
#include "game/core/game_manager.h"
#include "game/core/notices.h"
#include "game/core/wallet.h"
#include "game/motel/room.h"
#include "game/player/items_saving_manager.h"
#include "game/player/player_interaction.h"
#include "game/player/player_inventory_manager.h"
#include "game/player/surroundings.h"
#include "game/player/tool_action.h"
#include "game/progression/game_objective_manager.h"
#include "game/ui/ui_controller.h"

namespace {
constexpr float kResaleShare = 0.15f;
} // namespace

// The price goes through the virtual UpdateSellPrice, so a kind of item that prices itself
// differently is still served by this call.
void ItemPickandPlace::SetIdentity(const ItemData& item) {
    mainCat = item.mainCatID;
    SubCatId = item.subCatID;
    itemId = item.itemID;
    itemName = item.itemName;
    UpdateSellPrice(item.itemPrice);
}

void ItemPickandPlace::SetIndexes(int roomIndex, int indicaterIndex) {
    placedRoomIndex = roomIndex;
    indexInRoomList = indicaterIndex;
}

void ItemPickandPlace::SetOutSideRoomIndex(int indicaterIndex) {
    indexInRoomList = indicaterIndex;
}

void ItemPickandPlace::SetSpawnedItemProp(const ItemData& data, Object& spawnedItem) {
    spawnedItem.Get<ItemPickandPlace>()->UpdateItemSavingData(ItemSavingProps::For(data));
}

void ItemPickandPlace::UpdateItemSavingData(std::shared_ptr<ItemSavingProps> record) {
    itemsSavingProps = std::move(record);
}

void ItemPickandPlace::AddItemToSavingList() {
    ItemsSavingManager::instance->AddPurchasedItem(itemsSavingProps, true);
}

void ItemPickandPlace::RemoveItemFromSavingList() {
    ItemsSavingManager::instance->OnRemoveItem(itemsSavingProps);
}

// Refreshes the position alone; the saved rotation and both placement flags stay as they were.
// Without a record nothing happens.
void ItemPickandPlace::UpdateItemSavingPosition() {
    if (itemsSavingProps) {
        itemsSavingProps->itemPosition = Position();
    }
}

void ItemPickandPlace::SavePose() {
    if (itemsSavingProps) {
        itemsSavingProps->itemPosition = Position();
        itemsSavingProps->itemRotation = Rotation();
    }
}

// A record counts once either flag is set. Otherwise just the position is replaced, and the object
// keeps the rotation it already has.
void ItemPickandPlace::TakeSavedPose(Vec3 defaultPosition) {
    if (const auto& record = itemsSavingProps; record && (record->isPlacedRight || record->positionSaved)) {
        GetObject().SetPose({record->itemPosition, record->itemRotation});
    } else {
        GetObject().SetPosition(defaultPosition);
    }
}

// An object without a record counts as charged, since there is nowhere to note a charge for it.
bool ItemPickandPlace::IsInventoryAccessCharged() const {
    return !itemsSavingProps || itemsSavingProps->inventoryAccessCharged;
}

void ItemPickandPlace::SetInventoryCharged() {
    if (itemsSavingProps) {
        itemsSavingProps->inventoryAccessCharged = true;
    }
}

bool ItemPickandPlace::IsPaintItem() const {
    // The gym's floor paint, and the pool's paint for its inner and outer tiles.
    if (mainCat == CategoryName::Paint || (mainCat == CategoryName::Gym && SubCatId == 0) ||
        (mainCat == CategoryName::Pool && (SubCatId == 0 || SubCatId == 1))) {
        return true;
    }
    // The cafe's floor and ceiling paints share their sub-categories with its tables and machines.
    if (mainCat != CategoryName::Cafe || (SubCatId != 0 && SubCatId != 1)) {
        return false;
    }
    // Here the ids alone cannot tell paint from a table, so the catalogue entry decides: it is
    // paint when it carries a paint material. With no manager or no entry the answer is no.
    const ItemData* item = GameManager::instance ? GameManager::instance->GetItem(mainCat, SubCatId, itemId) : nullptr;
    return item && item->PaintMaterial;
}

void ItemPickandPlace::RewardXps() {
    const ItemData* item = GameManager::instance->GetItem(mainCat, SubCatId, itemId);
    if (!item || !itemsSavingProps || itemsSavingProps->isXpGiven) {
        return;
    }
    // Set before anything is paid. The flag lives in the record, so moving the item later brings
    // neither XP nor another objective report. A price of 250 gives 125 XP.
    itemsSavingProps->isXpGiven = true;
    GrantXp(item->itemPrice / 2, false);
    if (mainCat == CategoryName::Furniture || mainCat == CategoryName::Gym || mainCat == CategoryName::Pool) {
        GameObjectiveManager::instance->OnPerformTask(fmt::format("PlaceAny_{}_{}", NameOf(mainCat), SubCatId));
    }
    // Objectives may name each of the cafe's extras on its own.
    if (mainCat == CategoryName::Cafe && SubCatId == cafe_items::kExtras) {
        GameObjectiveManager::instance->OnPerformTask(
            fmt::format("PlaceSpcfc_{}_{}_{}", NameOf(mainCat), SubCatId, itemId));
    }
}

// The index must name an existing room and the item must have a record, as both are used
// unchecked; OnPlaceItemDynamically looks the room up first. A full room refuses before the
// record, the parent or the inventory has been touched, so the item can simply go on floating.
bool ItemPickandPlace::PlaceInRoom(int roomIndex) {
    Room& room = *RoomAt(roomIndex);
    if (!room.OnPlaceItemInRoom(mainCat, SubCatId, itemId)) {
        Toast("Remove Some Items To Place New Item In This Room");
        return false;
    }
    itemsSavingProps->placedAreaId = roomIndex;
    GetObject().SetParent(room.roomProperties.placedItemParent);
    RewardXps();
    MarkPlacedRight();
    room.AddRoomItem(GetObject());
    GameManager::CallFireBase(fmt::format("ItmPlcd_{}_{}_{}_{}", roomIndex, int(mainCat), SubCatId, itemId));
    // Progress is checked at once just for the room that the player is in.
    if (PlayersRoom().Get() == &room) {
        room.CheckRoomProgress(true);
    }
    return true;
}

void ItemPickandPlace::LeaveRoom() {
    if (!itemsSavingProps) {
        return;
    }
    // The area is reset to -1 as it is read, so a second call does not take the item out of the
    // same room twice.
    if (const Ref<Room> room = RoomAt(std::exchange(itemsSavingProps->placedAreaId, -1))) {
        room->OnRemoveItem(mainCat, SubCatId, itemId);
        room->RemoveItem(GetObject());
    }
}

void ItemPickandPlace::MarkPlacedRight() {
    // Must come before the flag is set: the drop skips an item already marked as placed, and it
    // would then stay listed in the inventory.
    DropFromInventoryIfLoose();
    itemsSavingProps->isPlacedRight = true;
}

void ItemPickandPlace::DropFromInventoryIfLoose() {
    if (const auto& record = itemsSavingProps; record && !record->isPlacedRight) {
        PlayerInventoryManager::instance->OnRemoveItem(record->mainCatId, record->subCatId, record->itemId, GetObject(),
                                                       true);
    }
}

void ItemPickandPlace::UpdateSellPrice(int itemPrice) {
    // The cast cuts the fraction off: a price of 250 gives 37.5 and sells for 37, and a price of 6
    // or less sells for nothing.
    itemSellPrice = int(float(itemPrice) * kResaleShare);
}

std::string ItemPickandPlace::CheckForSellItem() const {
    // Selling is held back between the end of the second room's tutorial and the opening of the
    // motel, so that the player cannot sell what the steps still need.
    if (IsTutorialDone("Room_2") && !IsTutorialDone("Open_Motel") && !IsTutorialDone("Open_Motel", "R1_OpenMotel")) {
        return "Follow Tutorial Steps!";
    }
    return AreHandsEmpty() ? "" : "Item Already In Hand";
}

void ItemPickandPlace::SellWithMachine() {
    if (const std::string reason = CheckForSellItem(); !reason.empty()) {
        Toast(reason);
        return;
    }
    FireSellMachine();
    OnSellItem();
}

// Makes no check of its own; SellWithMachine asks CheckForSellItem first. The room is left while
// the record still names it, and the particle is moved to the object before Discard switches it
// off.
void ItemPickandPlace::OnSellItem() {
    if (objectRelatedTo == ObjectRelavance::Room) {
        LeaveRoom();
    }
    ChangeCash(itemSellPrice);
    PlayerInteraction::instance->UpdateCurrentInteractingObj();
    PlayerInteraction::instance->MoveSellParticle(GetObject());
    Discard();
}

void ItemPickandPlace::OnAutoSellItem(float percent) {
    LeaveRoom();
    Discard();
    if (const ItemData* item =
            itemsSavingProps ? GameManager::instance->GetItem(itemsSavingProps->CatalogueKey()) : nullptr) {
        // The share is a fraction, not a number out of a hundred: 0.5 of a price of 200 pays 100.
        // It is taken from the full catalogue price, not from itemSellPrice. Without a record or
        // an entry the item still goes, but pays nothing.
        ChangeCash(int(float(item->itemPrice) * percent));
    }
}

void ItemPickandPlace::Discard() {
    // Tells the end of the placement animation, which may still be running, not to switch the
    // colliders back on.
    objectDestroyed = true;
    RemoveItemFromSavingList();
    DropFromInventoryIfLoose();
    SetActive(false);
    UIController::instance->UpdateSellingPrice("");
    UIController::instance->DisableSellBtn();
}
