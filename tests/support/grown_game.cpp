#include "support/grown_game.h"

#include "content/kit/figures.h"
#include "content/kit/plots.h"
#include "game/base/motel_types.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/cruise/cruise_manager.h"
#include "game/player/items_saving_manager.h"
#include "game/retail/cloth_store_manager.h"
#include "game/retail/store_rack.h"
#include "game/retail/super_store_manager.h"
#include "support/belongings.h"

namespace {

constexpr float kLongEnough = 480;

struct Placed {
    int subCatId;
    int itemId;
    Vec3 place;
};

const std::vector<Placed> kFurniture = {{1, 1, {1.5f, 0, 6.3f}},  {0, 1, {-2, 0, 7}},       {2, 1, {2.6f, 0, 4}},
                                        {3, 1, {2.4f, 0, 2}},     {5, 1, {-2.4f, 0, 4.5f}}, {6, 0, {1, 0, 0.8f}},
                                        {7, 0, {-0.4f, 0, 7.3f}}, {8, 0, {2.8f, 0, 0.8f}},  {9, 0, {0, 0, 3.6f}}};
const std::vector<Placed> kStoreRacks = {{0, 9, {-4.5f, 0, 7.5f}}, {0, 0, {-1.5f, 0, 7.5f}}, {0, 3, {1.5f, 0, 7.5f}},
                                         {0, 4, {4.5f, 0, 7.5f}},  {0, 9, {-1.5f, 0, 5}},    {0, 2, {1.5f, 0, 5}}};
const std::vector<Placed> kClothesRacks = {{2, 0, {-3, 0, 6.5f}}, {2, 0, {0, 0, 6.5f}}, {2, 0, {3, 0, 6.5f}}};

void Furnish(PreparedSave& save, const Plot& plot, CategoryName category, const std::vector<Placed>& things, int room) {
    save.Edit<PurchasedItemsData>("PurchasedItems", [&](PurchasedItemsData& items) {
        for (int i = 0; const Placed& thing : things) {
            items.savedItems.push_back(std::make_shared<ItemSavingProps>(ItemSavingProps{
                .mainCatId = category,
                .subCatId = thing.subCatId,
                .itemId = thing.itemId,
                .placedAreaId = room,
                .itemUniqueId = room < 0 ? i++ : -1,
                .isPlacedRight = true,
                .isXpGiven = true,
                .itemPosition = plot.At(thing.place),
                .itemRotation = Euler(0, plot.origin.yaw + 180, 0),
            }));
        }
    });
}

void FillRooms(PreparedSave& save, const MapPlots& plots) {
    for (int room = 0; room < int(plots.rooms.size()); ++room) {
        Furnish(save, plots.rooms[room], CategoryName::Furniture, kFurniture, room);
        save.Edit<RoomSaveable>(RoomSaveable::FileName(room), [room](RoomSaveable& data) {
            data.isRoomPurchased = data.isRoomReady = data.roomReadyOnce = data.isRoomOccupied = true;
            data.roomStatus = RoomStatus::Occopied;
            data.customerIndex = room % int(kit::GuestLooks().size());
            data.vehicleIndex = room % 3;
            data.parkingIndex = room;
            data.remOccupiedTime = kLongEnough;
        });
    }
}

void HireEverybody(PreparedSave& save) {
    using enum EmployeeType;
    for (const EmployeeType kind :
         {Receptionist, Cleaner, Cashier, ApparelCashier, StoreRestocker, ClothingRestocker, SecurityGuard}) {
        EmployForGood(save, kind);
    }
}

PreparedSave GrownSave(const std::string& map) {
    const MapPlots& plots = map == "Beach" ? BeachPlots() : DesertPlots();
    PreparedSave save = PreparedSave::Named(ToLower(map) + "_after_tutorial");
    save.Edit<GameData>(GameData::kRecordName, [](GameData& data) {
        data.playerCash = 50000;
        data.playerBlitz = 200;
        data.playerLevel = 22;
        data.motelCustomerServed = 40;
        data.motelOpenStatus = data.superStoreOpenStatus = data.clothStoreOpenStatus = true;
    });
    FillRooms(save, plots);
    Furnish(save, plots.Get(PlotId::Supermarket), CategoryName::Racks, kStoreRacks, -1);
    Furnish(save, plots.Get(PlotId::ClothStore), CategoryName::Racks, kClothesRacks, -1);
    const auto open = [](StoreSavableData& store) {
        store.isStorePurchased = store.openStatus = true;
        store.trashPickedCounter = store.dustRemovedCounter = store.doorWoodsRemovedCounter =
            store.servedCustomerCount = 20;
        store.activeCountersIndex = {0};
    };
    save.Edit<SuperStoreSavableData>(SuperStoreSavableData::kFileName, open);
    save.Edit<ClothStoreSavableData>(ClothStoreSavableData::kFileName, open);
    HireEverybody(save);
    if (map == "Beach") {
        save.Set("_CruiseData", "cruiseState", int(CruiseState::Voyage))
            .Set("_CruiseData", "remainingSeconds", kLongEnough);
    }
    return save;
}

/// Only the running game knows how many shelves and slots a rack has.
void Stock(Store& store) {
    for (const Ref<StoreRack>& rack : store.storeRacks) {
        for (const Ref<StoreRackShelf>& shelf : rack->shelves) {
            const int subCatId = rack->placableSubCatIds.at(shelf->shelfIndex % rack->placableSubCatIds.size());
            const ItemData& item =
                *GameManager::instance->GetItem(rack->placableCategory, subCatId, shelf->shelfIndex % 4);
            for (int slot = 0; slot < shelf->GetTotalSlots(); ++slot) {
                store.Record().placedItems.push_back(std::make_shared<SuperStoreItems>(SuperStoreItems{
                    int(rack->placableCategory), subCatId, item.itemID, rack->itemsSavingProps->itemUniqueId,
                    shelf->shelfIndex, slot, ShelfPrice(item.itemSellingPrice)}));
            }
        }
    }
    store.Record().openStatus = true;
}

} // namespace

Player GrownGame(const std::string& map, Player::Options options) {
    Player player = Player::FromSave(GrownSave(map), std::move(options));
    Stock(*SuperStoreManager::instance);
    Stock(*ClothStoreManager::instance);
    GameData& data = GameController::instance->gameData;
    data.superStoreOpenStatus = data.clothStoreOpenStatus = true;
    player.Restart();
    return player;
}
