/*
 * Prepares a game that looks hours old, in two stages. First the records of a save taken after the
 * tutorial are edited: rooms, stores, staff, objectives and, if asked for, the other businesses.
 * Then the game is started from that save, because shelves and cafe containers can be counted only
 * in it, and the Stock functions add placed goods and boxes to the live records. A restart ends
 * the work, so the stages cannot change places. Things are placed by tables in plot coordinates.
 */
#include "support/grown_game.h"

#include <algorithm>
#include <map>
#include <set>

#include "content/kit/figures.h"
#include "content/kit/plots.h"
#include "content/progression/progression_tables.h"
#include "game/base/motel_types.h"
#include "game/business/business_table.h"
#include "game/cafe/cafe_machine.h"
#include "game/cafe/cafe_manager.h"
#include "game/cafe/cafe_records.h"
#include "game/cinema/cinema_records.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/time_stamp.h"
#include "game/cruise/cruise_manager.h"
#include "game/fuel_wash/car_washer_data.h"
#include "game/fuel_wash/gas_station_data.h"
#include "game/leisure/gym_records.h"
#include "game/leisure/laundary_records.h"
#include "game/leisure/leisure_status.h"
#include "game/leisure/pool_records.h"
#include "game/player/items_saving_manager.h"
#include "game/progression/objective_types.h"
#include "game/progression/tutorial_types.h"
#include "game/retail/cloth_store_manager.h"
#include "game/retail/store_rack.h"
#include "game/retail/super_store_manager.h"
#include "support/belongings.h"

namespace {

// Given both to the guests' remaining stay and to the ship's remaining voyage, so that neither
// runs out soon after the start.
constexpr float kLongEnough = 480;
// What a grown player has ordered and keeps in stock: enough for the restockers to keep every business selling for
// four hours and more.
constexpr int kBoxesOfEachProduct = 32;
constexpr int kBoxesOfEachGarment = 200;
// Counted in burgers, not boxes: Stock works out from the recipes how many boxes of each
// ingredient they take.
constexpr int kBurgersInStock = 900;
// The level and the litres below describe one tank and have to change together.
constexpr int kLargestTank = 2;
constexpr float kLargestTankLitres = 2000;
constexpr double kSecondsPerDay = 24 * 3600;

// One thing to place. The ids count within the category that is handed to Furnish, and `place` is
// in the plot's frame, not the world's.
struct Placed {
    int subCatId;
    int itemId;
    Vec3 place;
};

const std::vector<Placed> kFurniture = {{1, 1, {1.5f, 0, 6.3f}},  {0, 1, {-2, 0, 7}},       {2, 1, {2.6f, 0, 4}},
                                        {3, 1, {2.4f, 0, 2}},     {5, 1, {-2.4f, 0, 4.5f}}, {6, 0, {1, 0, 0.8f}},
                                        {7, 0, {-0.4f, 0, 7.3f}}, {8, 0, {2.8f, 0, 0.8f}},  {9, 0, {0, 0, 3.6f}}};
// The kind of rack decides what is sold, since Stock reads the products from the rack. Item 9
// stands here twice, yet its products are ordered only once.
const std::vector<Placed> kStoreRacks = {{0, 9, {-4.5f, 0, 7.5f}}, {0, 0, {-1.5f, 0, 7.5f}}, {0, 3, {1.5f, 0, 7.5f}},
                                         {0, 4, {4.5f, 0, 7.5f}},  {0, 9, {-1.5f, 0, 5}},    {0, 2, {1.5f, 0, 5}}};
const std::vector<Placed> kClothesRacks = {{2, 0, {-3, 0, 6.5f}}, {2, 0, {0, 0, 6.5f}}, {2, 0, {3, 0, 6.5f}}};

// Appends saved items for one plot. `room` is the room's index, or -1 for a plot that is not a
// room, and decides whether the things are numbered.
void Furnish(PreparedSave& save, const Plot& plot, CategoryName category, const std::vector<Placed>& things, int room) {
    save.Edit<PurchasedItemsData>("PurchasedItems", [&](PurchasedItemsData& items) {
        // Numbers start at 0 in every call, so six racks get 0 to 5, and the ids tell things apart
        // only within one business; furniture in rooms gets -1. Stock later ties goods to their
        // rack by the rack's id.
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

// One index names a room everywhere: its plot, its record's file, the area of its furniture and
// its parking place. They have to agree.
void FillRooms(PreparedSave& save, const MapPlots& plots) {
    for (int room = 0; room < int(plots.rooms.size()); ++room) {
        Furnish(save, plots.rooms[room], CategoryName::Furniture, kFurniture, room);
        save.Edit<RoomSaveable>(RoomSaveable::FileName(room), [room](RoomSaveable& data) {
            data.isRoomPurchased = data.isRoomReady = data.roomReadyOnce = data.isRoomOccupied = true;
            data.roomStatus = RoomStatus::Occopied;
            // Looks wrap round when the rooms outnumber them, and vehicles go 0, 1, 2, 0, so room
            // 4 has vehicle 1.
            data.customerIndex = room % int(kit::GuestLooks().size());
            data.vehicleIndex = room % 3;
            data.parkingIndex = room;
            data.remOccupiedTime = kLongEnough;
        });
    }
}

/// Hired for good, unless nobody is to be.
void Staff(PreparedSave& save, Staffing staffing, std::initializer_list<EmployeeType> kinds) {
    if (staffing == Staffing::Nobody) {
        return;
    }
    for (const EmployeeType kind : kinds) {
        EmployForGood(save, kind);
    }
}

/// The objectives as a player's stand by the time the game has grown: each one before `current` completed, in order.
void CompleteObjectivesBefore(PreparedSave& save, std::string_view current) {
    const std::vector<GameObjective> objectives = LoadObjectives(save.map == "Beach");
    // An empty `current` stands for the last objective. A named one must be in this map's list,
    // since `at` is dereferenced below.
    const auto at =
        current.empty() ? objectives.end() - 1 : std::ranges::find(objectives, current, &GameObjective::objectiveId);
    save.Edit<ObjectivesSavableData>("ObjectivesData", [&](ObjectivesSavableData& progress) {
        // The save may bring progress of its own, and on Beach a second call can follow the first,
        // so the list is rebuilt from nothing.
        progress.completedObjectiveIds.clear();
        for (auto done = objectives.begin(); done != at; ++done) {
            progress.completedObjectiveIds.push_back({done->objectiveId});
        }
        // One less than the current objective's position, thus the index of the last completed
        // one: with five completed, the current one is at 5 and this is 4. For the first objective
        // it is -1.
        progress.sequentialObjectiveIndex = int(at - objectives.begin()) - 1;
        progress.currentObjectiveId = at->objectiveId;
        // Tasks left from the save's earlier objective do not belong to the new one.
        progress.currentObjectiveTasks.clear();
    });
}

/// The ship's voyage under way when it has every cabin and both stores, and no cinema yet.
constexpr std::string_view kGrownVoyage = "Objective_22";

// Any name but "Beach" takes the Desert plots, while the lower-cased name picks the save, as
// desert_after_tutorial for "Desert".
PreparedSave GrownSave(const std::string& map, Staffing staffing) {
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
    using enum EmployeeType;
    // Posts of the motel and the two stores only; OpenEveryBusiness hires for the others.
    Staff(save, staffing,
          {Receptionist, Cleaner, Cashier, ApparelCashier, StoreRestocker, ClothingRestocker, SecurityGuard});
    // The holiday event's first reward, with the loan of its theme, came long ago; the next one is due.
    save.Set("SpecialEvent", "demoThemeApplied", true)
        .Set("SpecialEvent", "demoThemeRemTime", 0)
        .Set("SpecialEvent", "lastRewardTime", TimeStamp(Time::Utc() - kSecondsPerDay));
    if (map == "Beach") {
        save.Set("_CruiseData", "cruiseState", int(CruiseState::Voyage))
            .Set("_CruiseData", "remainingSeconds", kLongEnough);
    }
    // The motel has done every objective but the last, which goes on for good; the ship is at sea on the voyage that
    // comes before its cinema.
    CompleteObjectivesBefore(save, map == "Beach" ? kGrownVoyage : "");
    return save;
}

/// More than any plot has, so that all of it is cleared.
constexpr int kAllLitter = 99;

const std::vector<Placed> kLaundry = {
    {0, 0, {1, 0, 6.5f}}, {1, 0, {-2.5f, 0, 10.5f}}, {2, 0, {-1.2f, 0, 10.5f}}, {3, 0, {3.5f, 0, 10.6f}}};
const std::vector<Placed> kGym = {
    {1, 0, {-3.2f, 0, 5.4f}}, {1, 1, {-0.9f, 0, 5.4f}}, {1, 2, {1.4f, 0, 5.6f}}, {1, 4, {-1.2f, 0, 2.4f}}};
const std::vector<Placed> kPool = {
    {2, 0, {-5.6f, 0, 12}}, {2, 0, {-4.6f, 0, 12}}, {2, 0, {4.6f, 0, 12}}, {2, 0, {5.6f, 0, 12}}};
// Two tables, the burger machine and the grill that cooks its patties.
const std::vector<Placed> kCafe = {
    {0, 0, {-5, 0, 3.5f}}, {0, 0, {-5, 0, 7}}, {1, 0, {3, 0, 10.6f}}, {1, 1, {-3, 0, 10.6f}}};

/// The laundry, the gym, the pool and the cafe bought, cleared, furnished and open, with their staff; on Desert the
/// gas station and the car wash, on Beach the cinema.
void OpenEveryBusiness(PreparedSave& save, const MapPlots& plots, Staffing staffing) {
    using enum EmployeeType;
    // Adds to what GrownSave wrote into the same record. The laundry, gym, pool and cafe have a
    // second open flag in their own records, which is set below; the two have to agree.
    save.Edit<GameData>(GameData::kRecordName, [](GameData& data) {
        data.laundaryOpenStatus = data.gymOpenStatus = data.poolOpenStatus = data.cafeOpenStatus = true;
        data.stationOpenStatus = data.carwasherOpenStatus = true;
    });
    save.Edit<TutorialSavable>(TutorialSavable::kFileName, [](TutorialSavable& tutorial) {
        for (const BusinessRow& row : BusinessRows()) {
            // An area may already be in the save, perhaps unfinished. Removing it first leaves one
            // entry for each area, marked completed.
            std::erase_if(tutorial.areas,
                          [&](const TutorialSavableArea& area) { return area.areaId == row.tutorialArea; });
            tutorial.areas.push_back({.areaId = std::string(row.tutorialArea), .isTutorialCompleted = true});
        }
    });

    Furnish(save, plots.Get(PlotId::Laundry), CategoryName::Laundary, kLaundry, -1);
    save.Edit<LaundarySavableData>(LaundarySavableData::kFileName, [](LaundarySavableData& laundry) {
        laundry.isLaundaryPurchased = laundry.isLaundaryReady = laundry.openStatus = laundry.isDoorOpen = true;
        laundry.laundaryTutorialValue = 1;
        laundry.mopTrashCounter = laundry.dustBinTrashCounter = kAllLitter;
    });
    Furnish(save, plots.Get(PlotId::Gym), CategoryName::Gym, kGym, -1);
    save.Edit<GymSavableData>(GymSavableData::kFileName, [](GymSavableData& gym) {
        gym.isGymReady = gym.openStatus = true;
        gym.gymStatus = int(LeisureStatus::Ready);
        gym.mopTrashCounter = gym.dustBinTrashCounter = kAllLitter;
    });
    Furnish(save, plots.Get(PlotId::Pool), CategoryName::Pool, kPool, -1);
    save.Edit<PoolSavableData>(PoolSavableData::kFileName, [](PoolSavableData& pool) {
        pool.isPoolReady = pool.openStatus = pool.isCounterBuy = true;
        pool.poolWaterStatus = int(PoolWaterStatus::Filled);
        pool.poolStatus = int(LeisureStatus::Ready);
        pool.mopTrashCounter = pool.dustBinTrashCounter = kAllLitter;
    });
    Furnish(save, plots.Get(PlotId::Cafe), CategoryName::Cafe, kCafe, -1);
    save.Edit<CafeSavableData>(CafeSavableData::kFileName, [](CafeSavableData& cafe) {
        cafe.openStatus = true;
        cafe.cafeStatus = int(CafeManager::CafeStatus::Ready);
        cafe.mopTrashCounter = cafe.dustBinTrashCounter = kAllLitter;
    });
    Staff(save, staffing,
          {Laundryman, LaundryReceptionist, GymReceptionist, CafeCashier, CafeChef, CafeWaiter, CafeRestocker});

    // Here the maps part: Beach finishes with the cinema and returns, and only Desert reaches the
    // gas station and the car wash. The objectives that GrownSave set for Beach are replaced.
    if (save.map == "Beach") {
        // A ship with every business has sailed every voyage but the last, and is at sea on it.
        CompleteObjectivesBefore(save, "");
        save.Edit<CinemaSaveableData>(CinemaSaveableData::kFileName, [](CinemaSaveableData& cinema) {
            cinema.isCinemaPurchased = cinema.openStatus = cinema.projectorPlayInstructionisDisplayed = true;
        });
        Staff(save, staffing, {CinemaCashier, Projectionist, CinemahallCleaner});
        return;
    }
    save.Edit<GasStationData>(GasStationData::kFileName, [](GasStationData& station) {
        station.activeFillingPointsIndex = {0, 1};
        // The largest tank, full.
        station.currentTankCapacityLevel = kLargestTank;
        station.maxReserve = station.reserveGas = kLargestTankLitres;
    });
    save.Edit<CarWasherSavableData>(CarWasherSavableData::kFileName, [](CarWasherSavableData& wash) {
        wash.openStatus = true;
        wash.shedSaveData.resize(2);
        for (ShedSaveData& shed : wash.shedSaveData) {
            // Assigning a whole ShedSaveData also puts the fields that are not named here back to
            // their defaults.
            shed = {
                .shedStatus = CarWasherStatus::Ready, .dustBinTrashCounter = kAllLitter, .mopTrashCounter = kAllLitter};
        }
    });
    Staff(save, staffing, {FuelAttendants, CarWasher, CarWashOperator});
}

/// Delivered boxes that a grown player keeps in stock, as an order leaves them: in the inventory, for the restockers to
/// fetch.
void Order(const ItemData& item, int boxes) {
    // Does without the computer and the cart that the Order for a player goes through. With 0
    // boxes nothing is added, which is how used-up stock comes about.
    for (int box = 0; box < boxes; ++box) {
        const std::shared_ptr<ItemSavingProps> record = ItemSavingProps::For(item);
        record->isInBox = true;
        ItemsSavingManager::instance->AddPurchasedItem(record, false);
    }
}

/// Only the running game knows how many shelves and slots a rack has.
void Stock(Store& store, int boxesOfEach) {
    // Several shelves can hold the same product, and the set makes sure that it is ordered once.
    std::set<const ItemData*> sold;
    for (const Ref<StoreRack>& rack : store.storeRacks) {
        for (const Ref<StoreRackShelf>& shelf : rack->shelves) {
            // Shelves go round the rack's subcategories and the item ids 0 to 3. With two
            // subcategories, shelf 5 takes the second one (5 % 2 = 1) and item 1 (5 % 4). The rack
            // needs at least one subcategory, and the catalogue each item reached this way, as the
            // result is dereferenced.
            const int subCatId = rack->placableSubCatIds.at(shelf->shelfIndex % rack->placableSubCatIds.size());
            const ItemData& item =
                *GameManager::instance->GetItem(rack->placableCategory, subCatId, shelf->shelfIndex % 4);
            sold.insert(&item);
            // One record for each slot fills the shelf, whatever the number of boxes. The rack's
            // id, the shelf and the slot together say where an item lies.
            for (int slot = 0; slot < shelf->GetTotalSlots(); ++slot) {
                store.Record().placedItems.push_back(std::make_shared<SuperStoreItems>(SuperStoreItems{
                    int(rack->placableCategory), subCatId, item.itemID, rack->itemsSavingProps->itemUniqueId,
                    shelf->shelfIndex, slot, ShelfPrice(item.itemSellingPrice)}));
            }
        }
    }
    store.Record().openStatus = true;
    for (const ItemData* item : sold) {
        Order(*item, boxesOfEach);
    }
}

/// Fills every container of the cafe's machines with the first thing it takes, and keeps its raw ingredients in stock.
void Stock(CafeManager& cafe, int burgersInStock) {
    std::set<const ItemData*> stocked;
    for (const Ref<CafeMachine>& machine : cafe.cafeMachines) {
        for (int container = 0; container < int(machine->machineContainers.size()); ++container) {
            const CafeMachineContainer& held = machine->machineContainers[container];
            const PlaceableItemIdInContainer& item = held.First();
            // May be null: the places are still filled, at a price of 0, but no boxes are ordered
            // for it.
            const ItemData* data =
                GameManager::instance->GetItem(item.placableCategories, item.placableSubCatIds, item.itemId);
            for (int place = 0; place < held.Capacity(); ++place) {
                cafe.cafeSaveableData->placedItems.push_back(std::make_shared<CafeItems>(
                    CafeItems{int(item.placableCategories), item.placableSubCatIds, item.itemId, machine->UniqueId(),
                              container, place, data ? float(data->itemSellingPrice) : 0, int(item.itemStage)}));
            }
            if (data && item.itemStage == ItemStage::Raw) {
                stocked.insert(data);
            }
        }
    }
    // As many of each ingredient as the burgers that the stocked ingredients make take, on average.
    std::map<const ItemData*, int> uses;
    int burgers = 0;
    for (const Recipe& recipe : cafe.allRecipes) {
        // Serves as lookup and as test: a null result, for an ingredient that is not stocked,
        // counts as false in all_of.
        const auto stockedAs = [&](const RecipeIngredient& ingredient) {
            const auto found = std::ranges::find_if(stocked, [&](const ItemData* item) {
                return item->subCatID == ingredient.subCategoryID && item->itemID == ingredient.itemID;
            });
            return found == stocked.end() ? nullptr : *found;
        };
        // A recipe counts when it has a price and the stocked ingredients cover it, so `uses` gets
        // no null key below.
        if (recipe.productSellingPrice <= 0 || !std::ranges::all_of(recipe.requiredIngredients, stockedAs)) {
            continue;
        }
        ++burgers;
        for (const RecipeIngredient& ingredient : recipe.requiredIngredients) {
            ++uses[stockedAs(ingredient)];
        }
    }
    for (const auto& [item, used] : uses) {
        // Rounded up to whole boxes. With 900 burgers, 3 recipes and an ingredient used twice
        // among them, 900 * 2 / 3 = 600 pieces are needed, and boxes of 16 give (600 + 15) / 16 =
        // 38. For 0 burgers the result is 0. If no recipe counts, `uses` is empty and nothing is
        // divided by 0.
        Order(*item, (burgersInStock * used / burgers + item->itemquantity - 1) / item->itemquantity);
    }
}

} // namespace

Player GrownGame(const std::string& map, Player::Options options, bool everyBusiness, OrderedStock stock,
                 Staffing staffing) {
    PreparedSave save = GrownSave(map, staffing);
    if (everyBusiness) {
        OpenEveryBusiness(save, map == "Beach" ? BeachPlots() : DesertPlots(), staffing);
    }
    // Both arguments are moved away, so every edit of the save has to come before this.
    Player player = Player::FromSave(std::move(save), std::move(options));
    const bool isHeld = stock == OrderedStock::Held;
    // Shelves are filled in either case; used-up stock only means 0 boxes in the inventory.
    Stock(*SuperStoreManager::instance, isHeld ? kBoxesOfEachProduct : 0);
    Stock(*ClothStoreManager::instance, isHeld ? kBoxesOfEachGarment : 0);
    if (everyBusiness) {
        Stock(*CafeManager::instance, isHeld ? kBurgersInStock : 0);
    }
    GameData& data = GameController::instance->gameData;
    data.superStoreOpenStatus = data.clothStoreOpenStatus = true;
    // Stock only adds records; the game has to start again to come up with the goods in place.
    player.Restart();
    return player;
}
