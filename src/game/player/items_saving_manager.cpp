#include "game/player/items_saving_manager.h"

#include "engine/data/format.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "game/core/game_manager.h"
#include "game/core/play_services_manager.h"
#include "game/goods/box.h"
#include "game/goods/item_query.h"
#include "game/motel/room_collection_ui_manager.h"
#include "game/player/item_pickand_place.h"
#include "game/player/player_inventory_manager.h"

namespace {

constexpr const char* kRecordName = "PurchasedItems";
constexpr size_t kItemsPerFrame = 12;
constexpr float kSpawnScatter = 1.5f;
constexpr size_t kLooseItemsPerSpawnPoint = 4;

Prefab PrefabOf(const ItemSavingProps& entry, const ItemData& item) {
    if (!entry.isInBox) {
        return item.itemPrefab;
    }
    if (entry.collectionBoxId >= 0 && RoomCollectionUIManager::instance) {
        if (Prefab box = RoomCollectionUIManager::instance->GetCollectionBox(entry.collectionBoxId)) {
            return box;
        }
    }
    return item.itemBoxPrefab;
}

bool IsHollow(const Value& entry) {
    return entry.GetKind() != Value::Kind::Record || entry.Members().empty();
}

/// Every entry that the game writes names its item and its position, whatever else it leaves out.
bool IsComplete(const Value& entry) {
    return entry.Find("mainCatId") && entry.Find("subCatId") && entry.Find("itemId") && entry.Find("itemPosition");
}

/// The text of a record that holds only this list.
std::string RecordOf(Value list) {
    Value record = Value::Record();
    record.Set("savedItems", std::move(list));
    return record.Json();
}

} // namespace

void PurchasedItemsData::Fields(Archive& archive) {
    archive("savedItems", savedItems);
    if (!archive.IsReading()) {
        return;
    }
    hollow.clear();
    incomplete.clear();
    found = Value();
    archive("savedItems", found);
    if (found.GetKind() == Value::Kind::List) {
        for (size_t index = 0; index < found.Items().size(); ++index) {
            if (IsHollow(found.Items()[index])) {
                hollow.push_back(index);
            } else if (!IsComplete(found.Items()[index])) {
                incomplete.push_back(index);
            }
        }
    }
    if (hollow.empty() && incomplete.empty()) {
        found = Value();
    }
}

std::shared_ptr<ItemSavingProps> ItemSavingProps::For(const ItemData& item) {
    return std::make_shared<ItemSavingProps>(ItemSavingProps{
        .mainCatId = item.mainCatID, .subCatId = item.subCatID, .itemId = item.itemID, .itemCount = item.itemquantity});
}

std::string ItemSavingProps::Key() const {
    return fmt::format("{}_{}_{}", NameOf(mainCatId), subCatId, itemId);
}

void ItemSavingProps::Fields(Archive& archive) {
    archive("mainCatId", mainCatId);
    archive("subCatId", subCatId);
    archive("itemId", itemId);
    archive("isInBox", isInBox);
    archive("itemCount", itemCount);
    archive("placedAreaId", placedAreaId);
    archive("itemUniqueId", itemUniqueId);
    archive("collectionBoxId", collectionBoxId);
    archive("isPlacedRight", isPlacedRight);
    archive("positionSaved", positionSaved);
    archive("isXpGiven", isXpGiven);
    archive("inventoryAccessCharged", inventoryAccessCharged);
    archive("itemPosition", itemPosition);
    archive("itemRotation", itemRotation);
    archive("itemScale", itemScale);
}

void ItemsSavingManager::OnCreate() {
    instance = this;
}

Routine ItemsSavingManager::LoadAndSpawnItems() {
    saveData.Load(this);
    SetAsideUnusable();
    auto& entries = saveData->savedItems;
    std::erase_if(entries, [](const auto& entry) { return !entry || entry->mainCatId == CategoryName::Accessories; });
    for (size_t index = 0; index < entries.size(); ++index) {
        Guarded("restoring a saved item", [&] { Rebuild(entries[index]); });
        if (index % kItemsPerFrame == 0) {
            co_await NextFrame();
        }
    }
    isDataInitialized = true;
}

void ItemsSavingManager::SetAsideUnusable() {
    const std::string* text = PlayServicesManager::instance->allGameData.Find(Records::MapKey(), kRecordName);
    auto& entries = saveData->savedItems;
    std::vector<bool> left(entries.size());
    size_t leftOut = 0;
    for (const std::vector<size_t>* unusable : {&saveData->hollow, &saveData->incomplete}) {
        // In the files of old versions a missing number reads as zero, so there such entries are whole.
        if (unusable == &saveData->incomplete && !text) {
            break;
        }
        for (const size_t index : *unusable) {
            left.at(index) = true;
            ++leftOut;
        }
    }
    saveData->hollow.clear();
    saveData->incomplete.clear();
    Value found = std::exchange(saveData->found, {});
    if (leftOut == 0) {
        return;
    }
    // Built, such entries would pile up at the few spawn points, and written back they would grow the save.
    size_t kept = 0;
    for (size_t index = 0; index < entries.size(); ++index) {
        if (!left[index]) {
            entries[kept++] = std::move(entries[index]);
        }
    }
    entries.resize(kept);
    Log::Error(fmt::format("{} of the bought things name no item or no position, and are left out", leftOut));
    // A record of an old version's file is kept as that file held it.
    Records::KeepAside(kRecordName, Records::MapKey(), text ? *text : RecordOf(std::move(found)));
}

void ItemsSavingManager::Rebuild(const std::shared_ptr<ItemSavingProps>& entry) {
    // An entry that the catalogue no longer knows builds nothing, but stays in the save.
    const ItemData* data = GameManager::instance->GetItem(entry->CatalogueKey());
    if (!data) {
        return;
    }
    Object& object = PrefabOf(*entry, *data).Spawn();
    ItemPickandPlace& item = *object.Get<ItemPickandPlace>();
    item.SetKinematic(false);
    if (entry->isInBox) {
        object.Get<Box>()->RefrenceBoxItemData(*data);
    } else {
        item.SetIdentity(*data);
        spawnedItems.emplace_back(object);
    }
    item.UpdateItemSavingData(entry);
    item.UpdateSellPrice(data->itemPrice);
    if (const Ref<IRuntimeSpawn> spawn = object.Get<IRuntimeSpawn>()) {
        spawn->OnSpawnSavedItem(NextSpawnPosition());
    }
    if (!entry->isPlacedRight) {
        PlayerInventoryManager::instance->OnAddItem(*data, object, false);
    }
    const bool isLoose = !entry->isInBox && !entry->isPlacedRight && !entry->positionSaved;
    // The yard holds only so many: the rest wait in the inventory, as boxes do, rather than pile up as bodies.
    if (entry->isInBox || (isLoose && ++looseItems > kLooseItemsPerSpawnPoint * spawnPoints.size())) {
        object.SetActive(false);
    }
}

Vec3 ItemsSavingManager::NextSpawnPosition() {
    return spawnPoints.at(spawnPointsCounter++ % spawnPoints.size())->Position();
}

void ItemsSavingManager::AddPurchasedItem(const std::shared_ptr<ItemSavingProps>& item, bool defaultPosition) {
    auto& entries = saveData->savedItems;
    if (!isDataInitialized || !item || std::ranges::find(entries, item) != entries.end()) {
        return;
    }
    if (defaultPosition) {
        item->itemPosition = itemsSpawnPoint->Position() + Flat(Random::InsideSphere()) * kSpawnScatter;
        item->itemRotation = itemsSpawnPoint->Rotation();
    }
    entries.push_back(item);
}

void ItemsSavingManager::OnRemoveItem(const std::shared_ptr<ItemSavingProps>& item) {
    if (isDataInitialized) {
        std::erase(saveData->savedItems, item);
    }
}

Routine ItemsSavingManager::RemoveRoomItems(int roomIndex) {
    return RemoveSpawnedItems(roomIndex);
}

Routine ItemsSavingManager::RemoveAllItems() {
    return RemoveSpawnedItems(std::nullopt);
}

Routine ItemsSavingManager::RemoveSpawnedItems(std::optional<int> onlyInRoom) {
    for (const Ref<Object>& object : spawnedItems) {
        if (!object) {
            continue;
        }
        const std::shared_ptr<ItemSavingProps> entry = object->Get<ItemPickandPlace>()->itemsSavingProps;
        if (!onlyInRoom || (entry->isPlacedRight && entry->placedAreaId == *onlyInRoom)) {
            object->SetActive(false);
            OnRemoveItem(entry);
            co_await NextFrame();
        }
    }
}

Ref<Object> ItemsSavingManager::GetItemById(const std::vector<std::string>& ids) const {
    const std::optional<ItemQuery> query = ids.size() > 2 ? ItemQuery::Parse(ids) : std::nullopt;
    for (const Ref<Object>& object : spawnedItems) {
        const Ref<ItemPickandPlace> item = object ? object->Get<ItemPickandPlace>() : nullptr;
        if (query && item && !item->objectDestroyed && query->Matches(item->itemsSavingProps->CatalogueKey())) {
            ShowOutline(*object, true);
            return object;
        }
    }
    return nullptr;
}
