/*
 * Works out from an old version's records how much cash the player had put into the game. Five
 * independent sums each read their own records, with a default-made one in place of any that is
 * missing, and the total is brought into the range of an int at the very end. Prices come from the
 * present catalogue and staff profiles, not from the old files, so GameManager's catalogue must be
 * loaded before the call.
 */
#include "game/core/startup/total_spending_calculator.h"

#include "game/base/motel_types.h"
#include "game/base/saved_record.h"
#include "game/core/game_manager.h"
#include "game/player/items_saving_manager.h"
#include "game/retail/store_records.h"
#include "game/staff/employee_manager.h"

namespace {

/// As many as the motel has; old versions had no ship.
constexpr int kOldRoomCount = 12;
/// The Furniture sub-category of each slot of its rooms: bed, side table, wardrobe, chair.
constexpr int kOldSlotGroups[] = {1, 2, 0, 3};
// These three are sub-categories of Paint, passed as the group to PriceOfPaints.
constexpr int kWallPaints = 0;
constexpr int kFloorPaints = 1;
constexpr int kCeilingPaints = 2;
// Indexed by filling point, counted from 0, so point 2 cost 3000.
constexpr int kOldFillingPointPrices[] = {1000, 2000, 3000, 4000};

/// What the refund needs of the gas station's old record.
struct OldGasStation {
    float inDeliveryFuel = 0;
    float reserveGas = 0;
    std::vector<int> activeFillingPointsIndex;

    void Fields(Archive& archive) {
        archive("inDeliveryFuel", inDeliveryFuel);
        archive("reserveGas", reserveGas);
        archive("activeFillingPointsIndex", activeFillingPointsIndex);
    }
};

/// Sums are kept in doubles, which no old file can overflow.
double PriceOf(ItemKey key) {
    // An item that the catalogue no longer has is worth 0, so one unknown key doesn't spoil the
    // rest of the sum.
    const ItemData* item = GameManager::instance->GetItem(key);
    return item ? item->itemPrice : 0;
}

/// A paint counts once, however many panels wear it.
double PriceOfPaints(int group, const std::vector<int>& ids) {
    double total = 0;
    // The set drops repeats: panels with paints 4, 4 and 7 cost one paint 4 and one paint 7.
    for (const int id : std::set(ids.begin(), ids.end())) {
        total += PriceOf({CategoryName::Paint, group, id});
    }
    return total;
}

double CalculateRoomsSpendings() {
    double total = 0;
    for (int index = 0; index < kOldRoomCount; ++index) {
        const RoomSaveable room = FetchOldRecord<RoomSaveable>(RoomSaveable::FileName(index)).value_or(RoomSaveable());
        // Bounded by the shorter of the two lists: a room with two saved items counts a bed and a
        // side table, and items beyond the fourth are ignored.
        for (size_t slot = 0; slot < std::min(std::size(kOldSlotGroups), room.placedItemsIds.size()); ++slot) {
            total += PriceOf({CategoryName::Furniture, kOldSlotGroups[slot], room.placedItemsIds[slot]});
        }
        total += PriceOfPaints(kFloorPaints, room.floorTextureIds) + PriceOfPaints(kWallPaints, room.wallTextureIds) +
                 PriceOfPaints(kCeilingPaints, room.ceilingTextureIds);
    }
    // Halved once for all rooms together, then cut to whole cash: 2501 gives 1250.
    return std::trunc(total / 2);
}

double CalculateGasStationSpending() {
    const OldGasStation station = FetchOldRecord<OldGasStation>("_GasData").value_or(OldGasStation());
    // Each amount loses its fraction before the addition, so 10.7 and 5.6 make 15, not 16.
    double total = std::trunc(station.inDeliveryFuel) + std::trunc(station.reserveGas);
    for (const int point : station.activeFillingPointsIndex) {
        // The cast turns a negative index into a huge one, so a single comparison keeps both -1
        // and 4 out of the table.
        total += size_t(point) < std::size(kOldFillingPointPrices) ? kOldFillingPointPrices[point] : 0;
    }
    return total;
}

double CalculateSuperStoreSpendings() {
    double total = 0;
    const auto store = FetchOldRecord<SuperStoreSavableData>(SuperStoreSavableData::kFileName);
    for (const Product& product : store ? store->placedItems : ProductList()) {
        const ItemData* item =
            product ? GameManager::instance->GetItem(CategoryName(product->catId), product->subCatId, product->itemId)
                    : nullptr;
        // Cut to whole cash for each product: two at 2.9 add 4, not 5. An empty place or an
        // unknown item adds nothing.
        total += item ? std::trunc(item->unitItemPurPrice) : 0;
    }
    return total;
}

double CalculateUnplacedItemsSpending() {
    const auto bought = FetchOldRecord<PurchasedItemsData>("PurchasedItems").value_or(PurchasedItemsData());
    double total = 0;
    for (const auto& item : bought.savedItems) {
        total += item ? PriceOf({item->mainCatId, item->subCatId, item->itemId}) : 0;
    }
    return std::trunc(total / 2);
}

double CalculateEmployeesSpendings() {
    const auto staff = FetchOldRecord<EmplayeesSaveData>("EmployeesData").value_or(EmplayeesSaveData());
    double total = 0;
    for (const EmployeeSavableData& worker : staff.savedEmployees) {
        // Also catches negative numbers, which become huge as size_t. The department is looked up
        // only after this test, and the worker's ID is then checked in the same way, since it is
        // an index into that department's list.
        if (size_t(worker.employeeType) >= size_t(kDepartmentCount)) {
            Log::Info("Invalid Department");
            continue;
        }
        const auto& profiles = EmployeeManager::Instance->Department(worker.employeeType).avlEmployees;
        if (size_t(worker.employeeId) >= profiles.size()) {
            Log::Info("Invalid Employe ID");
            continue;
        }
        for (const HiringCost& cost : profiles[size_t(worker.employeeId)].hiringCosts) {
            // Only costs in cash count, as the refund is paid in cash.
            total += cost.type == CostType::Cash ? std::trunc(cost.price) : 0;
        }
    }
    return total;
}

} // namespace

int TotalSpendingCalculator::CalculateTotalSpendings() {
    const double total = CalculateRoomsSpendings() + CalculateGasStationSpending() + CalculateSuperStoreSpendings() +
                         CalculateUnplacedItemsSpending() + CalculateEmployeesSpendings();
    // Limited before the conversion, because turning a double beyond int's range into an int is
    // undefined.
    return total > 0 ? int(std::min(total, double(std::numeric_limits<int>::max()))) : 0;
}
