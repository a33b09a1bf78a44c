#pragma once

// What a story's player starts with: things, furnished rooms and staff.

#include <vector>

#include "game/base/employee_types.h"
#include "game/base/game_types.h"
#include "game/base/motel_types.h"
#include "game/player/item_saving_props.h"
#include "support/prepared_save.h"

struct Belonging {
    ItemKey item;
    /// The paint left in a can.
    int units = 1;
};

struct Piece {
    ItemKey key;
    /// Where it goes in a room.
    Vec3 place;
};

/// The least that makes a room ready.
inline const Piece kBasicFurniture[] = {
    {{CategoryName::Furniture, 1, 0}, {1.5f, 0, 6.3f}},
    {{CategoryName::Furniture, 0, 0}, {-2, 0, 7}},
    {{CategoryName::Furniture, 2, 0}, {2.6f, 0, 4}},
    {{CategoryName::Furniture, 3, 0}, {2.4f, 0, 2}},
};

void AddItem(PreparedSave& save, const ItemSavingProps& item);
/// Adds unpacked items to a save. The game puts them in the inventory, in this order.
PreparedSave WithBelongings(PreparedSave save, const std::vector<Belonging>& belongings);
/// Gives a room of the save's map the basic furniture, and makes it ready for a guest.
void PrepareRoom(PreparedSave& save, int room, RoomStatus status = RoomStatus::Ready);

void Employ(PreparedSave& save, const EmployeeSavableData& worker);
void EmployForGood(PreparedSave& save, EmployeeType kind, int workPlace = 0);
