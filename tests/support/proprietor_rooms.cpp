// The proprietor at the desk and in the rooms.

#include "game/core/game_manager.h"
#include "game/motel/customer_manager.h"
#include "game/motel/room.h"
#include "game/motel/room_decor_ui_manager.h"
#include "game/motel/room_manager.h"
#include "game/player/removable_pieces.h"
#include "game/player/surroundings.h"
#include "game/progression/game_objective_manager.h"
#include "game/staff/employee_manager.h"
#include "support/errands.h"
#include "support/proprietor.h"

namespace {

// A point in the room's own space, where positive z lies inside. CleanARoom steps out along the
// same x to z -1.5.
constexpr Vec3 kInsideRoom{-1.2f, 0, 3};
/// Floor that the first collection leaves bare.
constexpr Vec3 kFreePlaces[] = {{0.8f, 0, 1.2f},  {-2.7f, 0, 3.4f}, {0.8f, 0, 2.6f}, {0.6f, 0, 4.2f},
                                {-1.3f, 0, 5.6f}, {-2.6f, 0, 1.8f}, {-0.6f, 0, 4.6f}};
/// Televisions, appliances and decor: dear for their size.
constexpr int kLuxuryKinds[] = {6, 11, 12};

// Furnish asks this before it sends the player in with an item that is already in the inventory.
bool CanEnter(const Room& room) {
    return room.IsPurchased() && !room.IsRoomOccupied() && !room.roomProperties.beingCleaned;
}

void Enter(Player& player, const Room& room) {
    player.WalkTo(room.GetObject().ToWorld(kInsideRoom));
}

/// The cheapest that costs this much, or else the dearest.
const ItemData* LuxuryWorth(int price) {
    std::vector<const ItemData*> offers;
    for (const int kind : kLuxuryKinds) {
        std::ranges::copy(OnSale(CategoryName::Furniture, kind), std::back_inserter(offers));
    }
    // The binary search below needs the offers in order of price.
    std::ranges::sort(offers, {}, &ItemData::itemPrice);
    const auto enough = std::ranges::lower_bound(offers, price, {}, &ItemData::itemPrice);
    // With offers at 100, 250 and 600, a price of 200 gets the one at 250 and a price of 900 the
    // one at 600. With nothing on sale the result is null, which Furnish turns down.
    return enough != offers.end() ? *enough : offers.empty() ? nullptr : offers.back();
}

bool AreGuestsHeldUp() {
    return std::ranges::any_of(GameObjectiveManager::instance->objectiveData->currentObjectiveTasks, [](auto& task) {
        return !task.taskCompleted && (task.taskId.starts_with("PlaceAny") || task.taskId.starts_with("RmRdyRent"));
    });
}

} // namespace

bool Proprietor::CheckInAGuest() {
    const CustomerManager& guests = *CustomerManager::instance;
    const Ref<Room> room = RoomManager::instance->GetEmptyRoom();
    // The desk is left alone when no room is empty, nobody waits, a receptionist does the work, or
    // an unfinished objective holds the guests up.
    if (!room || !guests.GetCustomerAtCounter() || guests.receptionist || AreGuestsHeldUp()) {
        return false;
    }
    player.WalkTo("Lobby/ReceptionDesk").Click();
    // The button carries the room's display number, so room 12 is given with "Give12".
    player.Press(fmt::format("ReceptionPanel/Give{}", room->roomProperties.roomDisplayNumber));
    player.Wait(1).Press("LeaveReception").Wait(1);
    return true;
}

/// Also steps out of a clean room, for nobody is given the one that the player stands in.
bool Proprietor::CleanARoom() {
    const Ref<Room> here = PlayersRoom();
    if (here && here->GetRoomStatus() != RoomStatus::Dirty) {
        player.WalkTo(here->GetObject().ToWorld({kInsideRoom.x, 0, -1.5f}), 0.8f);
        return true;
    }
    // One piece of dirt goes with each call, so a room takes as many calls as it has pieces.
    if (const Ref<RemovablePiece> dirt = here ? here->GetObject().GetInChildren<RemovablePiece>() : nullptr) {
        player.WalkTo(dirt).Click().Wait(1);
        return true;
    }
    const Ref<Room> room = RoomManager::instance->GetDirtyRoom();
    // A cleaner keeps the player from setting out for another dirty room, but dirt in the room
    // where the player already stands has been dealt with above.
    if (!room || EmployeeManager::Instance->IsAnyEmployeeExist(EmployeeType::Cleaner)) {
        return false;
    }
    Enter(player, *room);
    return true;
}

/// Buys the room, and then the first collection for it.
bool Proprietor::Prepare(Room& room) {
    const Room::RoomProperties& terms = room.roomProperties;
    if (!room.IsPurchased()) {
        // Buying ends the call, so the collection waits for a later one.
        return Unlock(room.GetObject().Find("LockBoard"), terms.reqLevel, terms.roomPurchasingPrice);
    }
    // The price must leave kReserve in hand.
    if (room.IsPrepared() || Cash() < RoomDecorUIManager::instance->decorCollections.front().PriceAfter(0) + kReserve) {
        return false;
    }
    Enter(player, room);
    player.Press("DecorButton").Wait(1);
    player.WaitUntil("the preview is complete",
                     [] { return !RoomDecorUIManager::instance->collectionLoadingPanel->IsActive(); });
    player.Wait(1).Press("BuyCollection").Wait(4);
    return true;
}

bool Proprietor::RaiseRent(Room& room, int rent) {
    // A room without its collection gets that first, and furniture only on a later call.
    if (!room.IsPrepared()) {
        return Prepare(room);
    }
    const int expense = room.GetRoomTotalExpense();
    // Takes rent to grow in step with what was spent on the room, and aims one above the wanted
    // rent. With 1000 spent, 50 displayed and 60 wanted, 1000 * 61 / 50 is 1220, so an item worth
    // 220 is looked for.
    return Furnish(&room, LuxuryWorth(expense * (rent + 1) / room.DisplayedRent() - expense));
}

bool Proprietor::Furnish(Room* room, const ItemData* item) {
    // An item still to be ordered may be fetched while the room is taken. One already in the
    // inventory waits until the player can go in.
    if (!room || !item || (InInventory(item->Key()) > 0 && !CanEnter(*room))) {
        return false;
    }
    // PlaceFurniture reads this to know where to carry the item, so it is set before the errand
    // starts.
    roomToFurnish = room;
    return Fetch(*item);
}

void Proprietor::PlaceFurniture() {
    if (!roomToFurnish) {
        player.Tap(Key::Q);
        return;
    }
    Enter(player, *roomToFurnish);
    // Tries the places in order until a click leaves the hand empty, which is the sign that the
    // item was put down.
    for (const Vec3& place : kFreePlaces) {
        player.AimAt(roomToFurnish->GetObject().ToWorld(place)).Wait(0.6f).Click().Wait(0.6f);
        if (!HeldItem()) {
            return;
        }
    }
    player.Fail("finds no place for " + HeldItem()->name);
}
