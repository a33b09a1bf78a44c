/*
 * Builds a story's starting state by editing records inside a PreparedSave before a game loads it.
 * Items, room status and workers live in separate records, and the larger helpers go through
 * AddItem and Employ to append to them.
 */
#include "support/belongings.h"

#include "content/kit/plots.h"
#include "game/player/items_saving_manager.h"

void AddItem(PreparedSave& save, const ItemSavingProps& item) {
    save.Edit<PurchasedItemsData>("PurchasedItems", [&](PurchasedItemsData& items) {
        items.savedItems.push_back(std::make_shared<ItemSavingProps>(item));
    });
}

// Takes the save by value, so the caller's own stays as it was; the other helpers here change the
// save they are given.
PreparedSave WithBelongings(PreparedSave save, const std::vector<Belonging>& belongings) {
    for (const auto& [item, units] : belongings) {
        AddItem(save,
                {.mainCatId = item.category, .subCatId = item.subCatId, .itemId = item.itemId, .itemCount = units});
    }
    return save;
}

void PrepareRoom(PreparedSave& save, int room, RoomStatus status) {
    // A map other than "Beach" gets the desert's plots, and at() throws for a room number the map
    // lacks.
    const Plot& plot = (save.map == "Beach" ? BeachPlots() : DesertPlots()).rooms.at(room);
    for (const Piece& piece : kBasicFurniture) {
        // The piece's place is relative to the room, and plot.At turns it into a position on the
        // map.
        AddItem(save, {.subCatId = piece.key.subCatId,
                       .itemId = piece.key.itemId,
                       .placedAreaId = room,
                       .isPlacedRight = true,
                       .isXpGiven = true,
                       .itemPosition = plot.At(piece.place)});
    }
    // Only the status changes here; whether the room is purchased stays as the save had it.
    save.Edit<RoomSaveable>(RoomSaveable::FileName(room),
                            [status](RoomSaveable& record) { record.roomStatus = status; });
}

void Employ(PreparedSave& save, const EmployeeSavableData& worker) {
    save.Edit<EmplayeesSaveData>("EmployeesData",
                                 [&](EmplayeesSaveData& staff) { staff.savedEmployees.push_back(worker); });
}

// The department's number is taken from the employee type, so the two numberings must agree.
void EmployForGood(PreparedSave& save, EmployeeType kind, int workPlace) {
    Employ(save, {.employeeType = kind,
                  .workPointIndex = workPlace,
                  .remDutyTime = -1,
                  .departmentID = int(kind),
                  .isPermanent = true});
}
