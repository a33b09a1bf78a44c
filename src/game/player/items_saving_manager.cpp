/*
 * Rebuilds the bought objects from their saved records when the map starts, and keeps the list of
 * records in step as things are bought and removed. LoadAndSpawnItems has to finish first: until
 * it sets isDataInitialized, AddPurchasedItem and OnRemoveItem do nothing. An object and the list
 * share one record, so a pose or flag changed on the object is in the save without a call here.
 * Rebuild notes unboxed objects in spawnedItems, and it is this list, not the records, that the
 * removal routines and GetItemById search.
 */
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
// Nothing in play bounds how many things the player buys and keeps in boxes; this is far above what a long game holds.
constexpr size_t kMostBoughtThings = 100'000;
// Two things less than a centimetre apart stand at one spot.
constexpr float kSpotsPerMetre = 100;

// A boxed entry with a collection id of 0 or more gets that collection's own box. It falls back to
// the catalogue item's box when the collection manager is absent or has no such box.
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

} // namespace

// The list may hold null entries while it passes through here, so both lambdas test for them. A
// null counts as whole, and is left for SetAsideUnusable to drop after the load.
void PurchasedItemsData::Fields(Archive& archive) {
    // Built, an entry that names no item or no position would pile up at the few spawn points.
    archive("savedItems", savedItems,
            {.most = kMostBoughtThings,
             .identity = [](const auto& entry) { return entry ? entry->Spot() : std::string(); },
             .whole = [](const auto& entry) { return !entry || entry->isNamed; }});
}

// Fields not named here keep the defaults of the struct, so a new record is unboxed, stands in no
// room (-1) and is not placed right.
std::shared_ptr<ItemSavingProps> ItemSavingProps::For(const ItemData& item) {
    return std::make_shared<ItemSavingProps>(ItemSavingProps{
        .mainCatId = item.mainCatID, .subCatId = item.subCatID, .itemId = item.itemID, .itemCount = item.itemquantity});
}

std::string ItemSavingProps::Key() const {
    return fmt::format("{}_{}_{}", NameOf(mainCatId), subCatId, itemId);
}

std::string ItemSavingProps::Spot() const {
    if (!isPlacedRight && !positionSaved) {
        return {};
    }
    // Rounds to whole hundredths, so that tiny differences in the saved numbers do not matter:
    // 1.231 and 1.234 both become 123, while 1.236 becomes 124. Rotation and count are not part of
    // the spot.
    const Vec3 at = glm::round(itemPosition * kSpotsPerMetre);
    return fmt::format("{} {} {} {} {} {} {} {}", int(mainCatId), subCatId, itemId, isInBox, placedAreaId, at.x, at.y,
                       at.z);
}

void ItemSavingProps::Fields(Archive& archive) {
    if (archive.IsReading()) {
        isNamed =
            archive.Has("mainCatId") && archive.Has("subCatId") && archive.Has("itemId") && archive.Has("itemPosition");
    }
    // These strings are the keys of the save. Renaming one would cut existing saves off from that
    // field, even if the member keeps its name.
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
    // Has to come before the erase below, which dereferences each entry without a null test.
    SetAsideUnusable();
    auto& entries = saveData->savedItems;
    std::erase_if(entries, [](const auto& entry) { return entry->mainCatId == CategoryName::Accessories; });
    for (size_t index = 0; index < entries.size(); ++index) {
        Guarded("restoring a saved item", [&] { Rebuild(entries[index]); });
        // Spreads the spawning over frames. The first pause comes after entry 0, the next after
        // entries 12, 24 and so on.
        if (index % kItemsPerFrame == 0) {
            co_await NextFrame();
        }
    }
    // Set last, because this routine is suspended between frames while it walks the list by index.
    // Purchases and removals that come in before this point are ignored, so they cannot shift the
    // entries under the loop.
    isDataInitialized = true;
}

void ItemsSavingManager::SetAsideUnusable() {
    // Written back, an entry that holds nothing would grow the save.
    const size_t leftOut = std::erase(saveData->savedItems, nullptr);
    if (leftOut == 0) {
        return;
    }
    Log::Error(fmt::format("{} of the bought things hold nothing, and are left out", leftOut));
    if (!saveData.IsKeptAside()) {
        // The stored text is preferred for the copy, since the list in memory has already lost its
        // null entries.
        const std::string* text = PlayServicesManager::instance->allGameData.Find(Records::MapKey(), kRecordName);
        // A record of an old version's file is kept as that file held it.
        Records::KeepAside(kRecordName, Records::MapKey(), text ? *text : ToJson(*saveData));
    }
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
    // The record is handed over before OnSpawnSavedItem runs, because PlacableItem's version reads
    // the room and the placed flag from it.
    item.UpdateItemSavingData(entry);
    item.UpdateSellPrice(data->itemPrice);
    if (const Ref<IRuntimeSpawn> spawn = object.Get<IRuntimeSpawn>()) {
        spawn->OnSpawnSavedItem(NextSpawnPosition());
    }
    if (!entry->isPlacedRight) {
        PlayerInventoryManager::instance->OnAddItem(*data, object, false);
    }
    // The counter sits behind isLoose in the test below, so boxes and placed things do not use it
    // up. With 5 spawn points, 20 loose things stay visible and the 21st is switched off.
    const bool isLoose = !entry->isInBox && !entry->isPlacedRight && !entry->positionSaved;
    // The yard holds only so many: the rest wait in the inventory, as boxes do, rather than pile up as bodies.
    if (entry->isInBox || (isLoose && ++looseItems > kLooseItemsPerSpawnPoint * spawnPoints.size())) {
        object.SetActive(false);
    }
}

// Goes round the points in turn: with 3 of them the calls give 0, 1, 2, 0. The list must not be
// empty, as its size is the divisor.
Vec3 ItemsSavingManager::NextSpawnPosition() {
    return spawnPoints.at(spawnPointsCounter++ % spawnPoints.size())->Position();
}

// Duplicates are found by pointer, not by content, so two equal purchases are both kept while the
// same record is never listed twice.
void ItemsSavingManager::AddPurchasedItem(const std::shared_ptr<ItemSavingProps>& item, bool defaultPosition) {
    auto& entries = saveData->savedItems;
    if (!isDataInitialized || !item || std::ranges::find(entries, item) != entries.end()) {
        return;
    }
    // Overwrites whatever pose the record had. A caller that wants its own pose has to write it
    // after this call, as PlacableItem::SavePreviewItem does.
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

// Without a room number it takes each rebuilt object that still exists; with one, just those
// placed right in that room. The loop waits a frame after each removal, so spawnedItems must not
// grow meanwhile, or its iterators could become invalid. Removed objects are switched off and stay
// in that list.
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
    // Fewer than three parts, or parts that do not parse, leave the query empty, and the search
    // then returns null.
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
