/*
 * Makes boxes out of catalogue items and keeps two lists of them, one flat and one by category,
 * which must change together. SpawnBox prepares a hidden box with its save record, but neither
 * saves it nor puts it in the inventory. StartSpawnBoxes does both at once, while a truck saves
 * its cargo first and hands the boxes over one by one.
 */
#include "game/goods/box_manager.h"

#include "game/core/sound_controller.h"
#include "game/goods/box.h"
#include "game/goods/hands.h"
#include "game/goods/item_query.h"
#include "game/motel/room_collection_ui_manager.h"

void BoxManager::OnCreate() {
    instance = this;
}

void BoxManager::StartSpawnBoxes(const std::vector<BoxDataToSpawn>& items) {
    for (const auto& [item, count] : items) {
        // An item from Accessories gets no box, whatever its count.
        for (int i = 0; i < count && item->mainCatID != CategoryName::Accessories; ++i) {
            Box& box = SpawnBox(*item, *spawnPoint, -1);
            box.SaveDeliveredBox();
            box.OnBoxDelivered();
        }
    }
    SoundController::instance->OnPlayInteractionSound(boxDeliverSound);
}

Box& BoxManager::SpawnBox(const ItemData& item, Object& place, int collectionItemIndex) {
    const Prefab collectionBox =
        collectionItemIndex >= 0 ? RoomCollectionUIManager::instance->GetCollectionBox(collectionItemIndex) : Prefab();
    // A collection without a box of its own falls back to the item's usual one.
    Box& box = *(collectionBox ? collectionBox : item.itemBoxPrefab).SpawnInactive(place).Get<Box>();
    const std::shared_ptr<ItemSavingProps> record = ItemSavingProps::For(item);
    record->isInBox = true;
    record->collectionBoxId = collectionItemIndex;
    box.RefrenceBoxItemData(item);
    box.UpdateItemSavingData(record);
    box.boxCurrentStatus = Box::BoxDeliveryStatus::InTransit;
    return box;
}

void BoxManager::OnAddBox(Box& box) {
    spawnedBoxes.push_back(box);
    boxesByCategory[int(box.GetObjectCategory())].push_back(box);
}

// The item must still be bound here, as its category picks the second list.
void BoxManager::OnRemoveBox(Box& box) {
    std::erase(spawnedBoxes, Ref<Box>(box));
    std::erase(boxesByCategory[int(box.GetObjectCategory())], Ref<Box>(box));
    box.SetActive(false);
    box.GetObject().Destroy();
}

// Ids that cannot be parsed match nothing and give null.
Ref<Object> BoxManager::GetBoxById(const std::vector<std::string>& ids, bool enableOutline) const {
    const std::optional<ItemQuery> query = ItemQuery::Parse(ids);
    for (const Ref<Box>& box : spawnedBoxes) {
        if (query && box && query->Matches(box->itemData->Key())) {
            if (enableOutline) {
                ShowOutline(box->GetObject(), true);
            }
            return box->GetObject();
        }
    }
    return nullptr;
}

Routine BoxManager::RemoveAllBoxes() {
    // OnRemoveBox takes the front box off the list, which is what moves this loop on.
    while (!spawnedBoxes.empty()) {
        Box& box = *spawnedBoxes.front();
        box.RemoveItemFromSavingList();
        OnRemoveBox(box);
        co_await NextFrame();
    }
}

void BoxManager::OnPressOpenBoxPickedPanel() {
    if (const Ref<Box> box = HeldItem<Box>()) {
        box->SpawnFurnitureItems();
    }
}
