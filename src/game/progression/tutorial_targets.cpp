/*
 * Turns the names written in the tutorial's tasks into live objects and yes-or-no answers. A
 * target that starts with "@" is split into a source and ids, and the source picks a function from
 * a table; any other target is a path in the scene. Conditions go through the same splitting and a
 * second table, without the "@". Lookups yield the buttons in the order in which they are to be
 * pressed, so the last one is the real target. Everything is read from the managers at the moment
 * of the call, so results should be asked for again rather than kept.
 */
#include "game/progression/tutorial_targets.h"

#include "engine/input/input.h"
#include "engine/ui/ui_system.h"
#include "game/base/item_data.h"
#include "game/business/business.h"
#include "game/core/game_controller.h"
#include "game/cruise/cruise_manager.h"
#include "game/environment/paint_box.h"
#include "game/goods/box.h"
#include "game/goods/box_manager.h"
#include "game/goods/delivery_truck_manager.h"
#include "game/motel/reception_ui_manager.h"
#include "game/motel/room.h"
#include "game/motel/room_decor_ui_manager.h"
#include "game/motel/room_manager.h"
#include "game/player/controlsmanager.h"
#include "game/player/inventory_ui_manager.h"
#include "game/player/items_saving_manager.h"
#include "game/player/paint_brush_tool.h"
#include "game/player/player_inventory_item.h"
#include "game/player/player_inventory_manager.h"
#include "game/player/removable_pieces.h"
#include "game/player/tools_manager.h"
#include "game/progression/game_objective_manager.h"
#include "game/progression/game_objective_ui_manager.h"
#include "game/progression/rewards.h"
#include "game/retail/checkout_counter.h"
#include "game/retail/shopper.h"
#include "game/retail/super_store_manager.h"
#include "game/staff/employee_manager.h"
#include "game/staff/hiring_staff_ui_manager.h"
#include "game/ui/hand_controls.h"
#include "game/ui/ui_controller.h"

namespace {

using Objects = std::vector<Ref<Object>>;

/// "@Store_Paint_0_4" is the source "Store" with the ids "Paint", "0" and "4".
struct Query {
    std::string source;
    std::vector<std::string> ids;
    /// The ids as they were written.
    std::string key;

    // The first part becomes the source and is taken off the ids. For "Store_Paint_0_4" the key
    // starts after "Store_" and reads "Paint_0_4".
    explicit Query(std::string_view name) : ids(Split(name, '_')) {
        source = ids.front();
        ids.erase(ids.begin());
        // A name without ids, such as "Computer", has no separator to skip. Limiting the start to
        // the name's length gives an empty key there, where substr would otherwise throw.
        key = name.substr(std::min(source.size() + 1, name.size()));
    }

    // Throws if the name has no id or the first one is not a number, so it is only for sources
    // whose names carry one.
    int Number() const { return ParseInt(ids.at(0)).value(); }
};

// Never returns. A name that can't be resolved stops the game at once instead of leaving the
// player with a guide that points at nothing.
[[noreturn]] void Unknown(std::string_view name) {
    throw FatalError(fmt::format("The tutorial names \"{}\", which this map does not have", name));
}

Ref<Object> FindInScene(std::string_view path) {
    const Ref<Object> found = Scene::Root().Find(path);
    if (!found) {
        Unknown(path);
    }
    return found;
}

/// A button and those that lead to it: `fetch` is asked for ever more of the ids.
template <class Fetch>
Objects ButtonsAlong(const std::vector<std::string>& ids, Fetch fetch) {
    Objects buttons;
    for (auto end = ids.begin(); end != ids.end();) {
        // The end moves on before the copy is made, so each call gets one id more than the last.
        // For "Paint", "0", "4" these are {Paint}, {Paint, 0} and {Paint, 0, 4}. No ids give no
        // buttons.
        buttons.push_back(fetch(std::vector<std::string>(ids.begin(), ++end)));
    }
    return buttons;
}

// A held brush decides alone: it counts as the paint that it is loaded with, and the picked-up
// object is not looked at.
bool IsInHand(const ItemData& item) {
    if (const Ref<PaintBrushTool> brush = ToolsManager::instance->HeldPaintBrush()) {
        return ItemKey{brush->mainId, brush->subCatIdOfPaint, brush->ItemId} == item.Key();
    }
    const Ref<Object> held = GameController::instance->currentPicketItem;
    const Ref<ItemPickandPlace> carried = held ? held->Get<ItemPickandPlace>() : nullptr;
    // A held object that has no ItemPickandPlace matches no item.
    return carried && ItemKey{carried->mainCat, carried->SubCatId, carried->itemId} == item.Key();
}

// Compares addresses, not keys, so the item must be the very object that the cells refer to. An
// equal copy would never be found.
Ref<Object> CellOf(const Object& cells, const ItemData& item) {
    for (Object* cell : cells.Children()) {
        if (const Ref<PlayerInventoryItem> slot = cell->Get<PlayerInventoryItem>(); slot && slot->itemData == &item) {
            return cell;
        }
    }
    return nullptr;
}

/// The way to take an item out of the inventory; nothing while it is in the hand or not to be had.
Objects InventoryButtons(const ItemData& item) {
    // An empty list makes FindObject return null, so callers have to be ready for no target.
    if (IsInHand(item) || PlayerInventoryManager::instance->CountOf(item) == 0) {
        return {};
    }
    const InventoryUIManager& inventory = *InventoryUIManager::instance;
    // Ordered from opening the inventory to the item's cell in the full panel. Either cell may be
    // null, when that container does not show the item at present.
    return {inventory.inventoryOpenBtn, inventory.miniInventoryPanel->Find("OpenInventory"),
            CellOf(*inventory.miniInventoryCellsCntnr, item), CellOf(*inventory.inventoryCellsCntnr, item)};
}

Ref<Object> NearestToPlayer(const Objects& objects) {
    const Vec3 player = Controlsmanager::instance->Player().Position();
    const auto nearest = std::ranges::min_element(
        objects, {}, [&](const Ref<Object>& object) { return Distance(object->Position(), player); });
    // With no objects, min_element returns the end, which must not be dereferenced.
    return nearest == objects.end() ? nullptr : *nearest;
}

/// The second room's first bare panel, or its middle for a player outside. The kinds are the paints' sub-categories.
Ref<Object> UnpaintedPanel(int kind) {
    // Rooms are counted from 0, so 1 is the second room.
    const Room& room = *RoomManager::instance->GetRoom(1);
    const Ref<Object> panels[] = {room.roomProperties.wall, room.roomProperties.floor, room.roomProperties.ceiling};
    const RoomSaveable& saved = room.roomSaveable;
    // Any kind other than 0 and 1 reads the ceiling's paints here, but the kind also indexes
    // `panels` below, so only 0 to 2 may be passed.
    const std::vector<int>& paints = kind == 0   ? saved.wallTextureIds
                                     : kind == 1 ? saved.floorTextureIds
                                                 : saved.ceilingTextureIds;
    // An id of -1 marks a panel without paint. The middle of the room is also the answer once
    // every panel of the kind is painted.
    const auto bare = std::ranges::find(paints, -1);
    if (RoomManager::instance->currentRoomNumber != 1 || bare == paints.end()) {
        return room.GetObject().Find("Middle");
    }
    // Relies on the panels being children in the same order as their saved ids: {3, -1, -1} leads
    // to the second child.
    return panels[kind]->Child(int(bare - paints.begin()));
}

template <class Piece>
void GatherPieces(const Object& place, Objects& pieces) {
    for (Piece* piece : place.GetAllInChildren<Piece>()) {
        pieces.push_back(piece->GetObject());
    }
}

// Both containers are searched for either kind of piece, so it does not matter which of them holds
// it. Null once none is left.
template <class Piece>
Ref<Object> NearestInStore() {
    Objects pieces;
    GatherPieces<Piece>(*SuperStoreManager::instance->storeTrashContainer, pieces);
    GatherPieces<Piece>(*SuperStoreManager::instance->storeDustContainer, pieces);
    return NearestToPlayer(pieces);
}

/// A room shows its inside only to somebody who is in it, so from outside the pointer leads to its middle.
template <class Piece>
Ref<Object> NearestInRooms() {
    Objects found;
    if (const Ref<Room> room = RoomManager::instance->CurrentRoom()) {
        GatherPieces<Piece>(room->GetObject(), found);
    }
    // A player in a room that has none of these pieces left is sent on to the dirty rooms, so
    // being inside a room does not end the search.
    if (!found.empty()) {
        return NearestToPlayer(found);
    }
    for (const Ref<Room>& room : RoomManager::instance->rooms) {
        // The status is what counts here, not the pieces, so the player's own room can still be
        // the answer while it is marked dirty.
        if (room->GetRoomStatus() == RoomStatus::Dirty) {
            found.push_back(room->GetObject().Find("Middle"));
        }
    }
    return NearestToPlayer(found);
}

/// The card or the cash that the first counter's shopper holds out.
Ref<Object> OfferedPayment() {
    // Null while nobody stands at the counter. The cash is the fallback and is returned without
    // checking that it is active.
    const Ref<Shopper> shopper = SuperStoreManager::instance->Counter(0).CustomerAtCounter();
    if (!shopper) {
        return nullptr;
    }
    return shopper->paymentCard->IsActive() ? shopper->paymentCard : shopper->paymentCash;
}

bool IsAnyLeft(std::string_view key) {
    // Counts saved items of this key that are not yet in their right place. The "NoneLeft"
    // condition adds that the hand must be empty, so an item just picked up does not pass as
    // placed.
    return std::ranges::any_of(ItemsSavingManager::instance->SavedItems(),
                               [&](const auto& item) { return !item->isPlacedRight && item->Key() == key; });
}

// A delivery shows in two places: in the truck's list of placed orders, and as boxes marked in
// transit. Either one is enough, so that the wait does not end between the two.
bool IsDeliveryUnderWay() {
    const auto isOnTruck = [](const Ref<Box>& box) {
        return box->boxCurrentStatus == Box::BoxDeliveryStatus::InTransit;
    };
    return !DeliveryTruckManager::instance->truckData->placedDeliveries.empty() ||
           std::ranges::any_of(BoxManager::instance->spawnedBoxes, isOnTruck);
}

// A plain function pointer is enough, since the entries capture nothing and reach the managers
// through their instances.
struct Lookup {
    std::string_view source;
    Objects (*find)(const Query&);
};

// The sources are part of the names that tutorial tasks use, so renaming one here makes each task
// that still has the old name fail in Unknown.
const Lookup kLookups[] = {
    {"Computer",
     [](const Query&) -> Objects {
         // Both buttons are returned, and FindObject takes the second, the player's own.
         const HandControls& hands = *UIController::instance->hands;
         return {hands.tutorialStoreBtn, hands.playerStoreBtn};
     }},
    {"Store",
     [](const Query& query) {
         // Gives the whole way through the store: for "@Store_Paint_0_4" three buttons, from the
         // one for "Paint" to the one for all three ids.
         return ButtonsAlong(query.ids,
                             [](const auto& ids) { return UIController::instance->FetchStoreDynamicBtns(ids); });
     }},
    {"Employee",
     [](const Query& query) {
         return ButtonsAlong(
             query.ids, [](const auto& ids) { return HiringStaffUIManager::instance->FetchEmployeeDynamicBtn(ids); });
     }},
    {"Inventory", [](const Query& query) { return InventoryButtons(*FindItemByKey(query.key)); }},
    {"VoyageButton", [](const Query&) -> Objects { return {GameObjectiveUIManager::instance->CurrentVoyageButton()}; }},
    {"MotelReception",
     [](const Query& query) -> Objects { return {ReceptionUIManager::Instance->GetRoomButton(query.Number())}; }},
    {"StoreCustomerBilling",
     [](const Query&) -> Objects { return {SuperStoreManager::instance->GetExpectedBtnToInteract(0)}; }},
    {"StoreCustomerItem",
     [](const Query&) -> Objects { return {SuperStoreManager::instance->GetCounterCustomerItem(0)}; }},
    {"StoreCustomerPayment", [](const Query&) -> Objects { return {OfferedPayment()}; }},
    {"StoreRack", [](const Query& query) -> Objects { return {SuperStoreManager::instance->GetRackById(query.ids)}; }},
    {"StoreTrash", [](const Query&) -> Objects { return {NearestInStore<RemovableTrash>()}; }},
    {"StoreDust", [](const Query&) -> Objects { return {NearestInStore<RemovableDust>()}; }},
    {"RoomTrash", [](const Query&) -> Objects { return {NearestInRooms<RemovableTrash>()}; }},
    {"RoomDust", [](const Query&) -> Objects { return {NearestInRooms<RemovableDust>()}; }},
    {"RoomDirt", [](const Query&) -> Objects { return {NearestInRooms<RemovablePiece>()}; }},
    {"Unpainted", [](const Query& query) -> Objects { return {UnpaintedPanel(query.Number())}; }},
};

// A business that can't be found counts as not bought, so a condition about it stays unmet instead
// of failing.
bool IsBought(BusinessKind kind) {
    const Ref<Business> business = Businesses::Find(kind);
    return business && business->IsPurchased();
}

bool IsReadyForStaff(BusinessKind kind) {
    const Ref<Business> business = Businesses::Find(kind);
    return business && business->IsReadyForStaff();
}

// Answers from the game's present state and changes nothing, so it can be asked as often as
// needed.
struct Condition {
    std::string_view source;
    bool (*isMet)(const Query&);
};

// These names are written without the "@" and are separate from the lookups: a source of one table
// is unknown to the other.
const Condition kConditions[] = {
    {"RoomReady",
     [](const Query& query) {
         // While decor is being previewed the room does not count as ready, even if RoomManager
         // says that it is.
         return RoomManager::instance->IsRoomReady(query.Number()) &&
                !RoomDecorUIManager::instance->isInDecorPreviewMode;
     }},
    {"RoomDirty", [](const Query&) { return RoomManager::instance->IsAnyRoomDirty(); }},
    {"RoomVacant", [](const Query&) { return bool(RoomManager::instance->GetEmptyRoom()); }},
    {"NoneLeft",
     [](const Query& query) { return !IsAnyLeft(query.key) && !GameController::instance->IsAlreadyPickedItem(); }},
    {"NoDelivery", [](const Query&) { return !IsDeliveryUnderWay(); }},
    {"MotelOpen", [](const Query&) { return GameController::instance->gameData.motelOpenStatus; }},
    {"StoreOpen", [](const Query&) { return GameController::instance->gameData.superStoreOpenStatus; }},
    {"StoreStocked",
     [](const Query&) {
         // Both parts are needed, so a store that has not been bought never counts as stocked.
         const SuperStoreManager& store = *SuperStoreManager::instance;
         return store.IsPurchased() && !store.IsOutOfItems();
     }},
    {"ReceptionistHired",
     [](const Query&) { return EmployeeManager::Instance->IsAnyEmployeeExist(EmployeeType::Receptionist); }},
    {"ReadyToSail",
     [](const Query&) { return GameObjectiveManager::instance->IsOnlyThisSubTaskRemaining(kStartVoyageTask); }},
    {"InHarbour", [](const Query&) { return !CruiseManager::IsOnVoyage(); }},
    {"LevelReached", [](const Query& query) { return PlayerLevel() >= query.Number(); }},
    {"StationBought", [](const Query&) { return IsBought(BusinessKind::GasStation); }},
    {"StationOpen", [](const Query&) { return GameController::instance->gameData.stationOpenStatus; }},
    {"PoolOpen", [](const Query&) { return GameController::instance->gameData.poolOpenStatus; }},
    {"WashBought", [](const Query&) { return IsBought(BusinessKind::CarWasher); }},
    {"WashReady", [](const Query&) { return IsReadyForStaff(BusinessKind::CarWasher); }},
    {"WashOpen", [](const Query&) { return GameController::instance->gameData.carwasherOpenStatus; }},
    {"LaundryBought", [](const Query&) { return IsBought(BusinessKind::Laundary); }},
    {"LaundryReady", [](const Query&) { return IsReadyForStaff(BusinessKind::Laundary); }},
    {"LaundryOpen", [](const Query&) { return GameController::instance->gameData.laundaryOpenStatus; }},
    {"GymBought", [](const Query&) { return IsBought(BusinessKind::Gym); }},
    {"GymReady", [](const Query&) { return IsReadyForStaff(BusinessKind::Gym); }},
    {"GymOpen", [](const Query&) { return GameController::instance->gameData.gymOpenStatus; }},
    {"PoolBought", [](const Query&) { return IsBought(BusinessKind::Pool); }},
};

// Serves both tables, which need only have a `source` in their entries. The source must match
// exactly, case included. The reference stays valid because the tables live as long as the
// program.
template <class Table>
const auto& EntryFor(const Table& table, const Query& query) {
    const auto found = std::ranges::find_if(table, [&](const auto& entry) { return entry.source == query.source; });
    if (found == std::end(table)) {
        Unknown(query.source);
    }
    return *found;
}

} // namespace

// A scene path gives exactly one object or ends in a fatal error. An "@" name may give an empty
// list or null entries when its target does not exist just now, so callers must check each entry.
std::vector<Ref<Object>> TutorialTargets::FindButtons(std::string_view name) {
    if (!name.starts_with('@')) {
        return {FindInScene(name)};
    }
    // The "@" is cut off here, so the table lists its sources without it.
    const Query query(name.substr(1));
    return EntryFor(kLookups, query).find(query);
}

// Takes the last of the buttons, which is the target itself, the earlier ones only leading to it.
// Null if there are none or if the target is missing at the moment.
Ref<Object> TutorialTargets::FindObject(std::string_view name) {
    const Objects found = FindButtons(name);
    return found.empty() ? nullptr : found.back();
}

// No condition means not met. Without this early return the empty name would be looked up as a
// source and end in a fatal error.
bool TutorialTargets::IsMet(std::string_view condition) {
    if (condition.empty()) {
        return false;
    }
    const Query query(condition);
    return EntryFor(kConditions, query).isMet(query);
}

// Only the two buttons that open the inventory strip can be refused, and only while the hand is
// full. They are told apart by identity, so a copy of either would not be refused.
bool TutorialTargets::Refuses(const Object& button) {
    const InventoryUIManager& inventory = *InventoryUIManager::instance;
    const bool opensStrip =
        &button == inventory.inventoryOpenBtn.Get() || &button == inventory.inventoryTutorialBtn.Get();
    return opensStrip && InventoryUIManager::IsHandFull();
}

bool TutorialTargets::IsWorldInView() {
    // The view itself takes presses to look and to pick; anything else in the middle of the screen is a panel.
    const Ref<Object> inMiddle = UiSystem::HitTest(Screen::Size() / 2.0f);
    // Only the exact middle of the screen is tested, so a panel that leaves the middle free does
    // not count as blocking the view. Hitting no UI at all also means that the world is in view.
    return !inMiddle || inMiddle->IsWithin(*UIController::instance->fpsModePanel);
}

// Picks up one can of the given paint from among the spawned items by interacting with it, as if
// the player had. Nothing happens if no can matches.
void TutorialTargets::TakeRestoredPaint(std::string_view key) {
    const Ref<PaintBrushTool> brush = ToolsManager::instance->HeldPaintBrush();
    const Ref<Object> loaded = brush ? brush->paintBucket : nullptr;
    for (const Ref<Object>& item : ItemsSavingManager::instance->spawnedItems) {
        // The bucket already loaded on the held brush is passed over, or the search could pick the
        // one in use. Empty entries and items that are not paint are skipped as well.
        const Ref<PaintBox> can = item && item != loaded ? item->Get<PaintBox>() : nullptr;
        if (can && can->itemsSavingProps->Key() == key) {
            can->OnInteract();
            // Leaves at the first match: one can is enough, and the list is not walked any further
            // in case the interaction has changed it.
            return;
        }
    }
}
