// Furnishing and painting a room, cleaning it after a stay, and a cabin's comfort.

#include "game/business/business.h"
#include "game/core/game_manager.h"
#include "game/core/localization.h"
#include "game/core/notices.h"
#include "game/core/wallet.h"
#include "game/motel/customer_manager.h"
#include "game/motel/customer_movement.h"
#include "game/motel/placable_bed_sheet.h"
#include "game/motel/reception_ui_manager.h"
#include "game/motel/room.h"
#include "game/motel/room_manager.h"
#include "game/motel/room_panels.h"
#include "game/player/door_open.h"
#include "game/player/inventory_ui_manager.h"
#include "game/progression/game_objective_manager.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/staff/employee_manager.h"
#include "game/ui/notification_manager.h"
#include "game/ui/ui_controller.h"

namespace {

// Rents are compared in steps of this size, rounded down by integer division: a rent of 130 counts
// as 100, and one below 50 counts as 0.
constexpr int kRentSlab = 50;
// Compared with the room's number counted from one, so the rooms numbered 0 and 1 have painting
// lessons.
constexpr int kTutorialRooms = 2;
constexpr int kComfortXp = 20;
constexpr float kHappySeconds = 2;
constexpr std::string_view kComfortReset = "ComfortReset";

bool IsSupermarketBought() {
    const Ref<Business> supermarket = Businesses::Find(BusinessKind::SuperStore);
    return supermarket && supermarket->IsPurchased();
}

// A negative id marks a panel that has no paint yet; 0 is a valid paint.
int UnpaintedCount(const std::vector<int>& paints) {
    return int(std::ranges::count_if(paints, [](int paint) { return paint < 0; }));
}

// The division rounds down, so a quarter counts once it is fully reached: 3 of 7 panels give 12 /
// 7 = 1, and 4 is returned only when no panel is bare. The list must not be empty, because its
// size is the divisor.
int PaintedQuarters(const std::vector<int>& paints) {
    const int panels = int(paints.size());
    return 4 * (panels - UnpaintedCount(paints)) / panels;
}

// The child count fills both halves of the fraction, so a parent with five pieces reads 5/5.
std::string AllRemoved(std::string_view task, const Object& pieces) {
    return fmt::format("{0} {1}/{1}", Translate(task), pieces.ChildCount());
}

std::string SubCategoryName(const DynamicPlacedItems& slot) {
    return GameManager::instance->categoriesUIData.at(int(slot.mainCat)).subCategoriesUIData.at(slot.subCatId).subName;
}

} // namespace

// The order of the steps matters, because DisplayProgressTask shows the first one that is not
// complete. From Dirty upward the two cleaning steps stand in for the furniture steps, which
// relies on the order of the RoomStatus values.
std::vector<AreaProgressTask> Room::ProgressTasks() const {
    std::vector<AreaProgressTask> tasks;
    if (GetRoomStatus() >= RoomStatus::Dirty) {
        tasks.push_back({"RemoveTrash", "Remove All Trash From Cabin ", dirtyTrashCount <= 0});
        tasks.push_back({"RemoveDust", "Remove All Dust From Cabin ", dirtyDustCount <= 0});
    } else {
        // A room comes clean, so the first two steps are done from the start.
        tasks.push_back({"DustBin", AllRemoved("Remove Trash From Cabin", *roomProperties.dirtyTrashParent), true});
        tasks.push_back({"DustBrush", AllRemoved("Remove Dust From Cabin", *roomProperties.dirtyDustParent), true});
        for (int k = 0; k < int(roomProperties.roomPlacedItems.size()); ++k) {
            tasks.push_back(
                {fmt::format("ItemPlace{}", k), ItemTaskText(k), roomProperties.roomPlacedItems[k].itemId >= 0});
        }
    }
    tasks.push_back({"OpenSuperStore", "Serve Passengers at Reception", IsSupermarketBought()});
    // This step is never complete, so the search in DisplayProgressTask always ends on a real
    // entry, even when everything before it is done.
    tasks.push_back({"ServeRoom", "Serve this Cabin To Customers", false});
    return tasks;
}

// In a room that is not prepared, a filled compulsory slot, or the slot that OnRemoveItem emptied
// last, reads "Now Place". The other entries, and all entries of a prepared room, read "Get", with
// the longer hint kept for the first slot of room 0.
std::string Room::ItemTaskText(int entry) const {
    const DynamicPlacedItems& item = roomProperties.roomPlacedItems[entry];
    const std::string name = SubCategoryName(item);
    const bool isJustFilled = item.itemId >= 0 && entry < roomProperties.mustPlacedItemsCount;
    if (!IsPrepared() && (isJustFilled || entry == emptiedSlot)) {
        return "Now Place " + name;
    }
    const bool isVeryFirst = entry == 0 && roomProperties.roomNumber == 0;
    return "Get " + name + (isVeryFirst ? " (delivery spot/Inventory) & place in Cabin 101" : " and place it in Cabin");
}

void Room::DisplayProgressTask() const {
    const std::vector<AreaProgressTask> tasks = ProgressTasks();
    const auto next = std::ranges::find(tasks, false, &AreaProgressTask::isTaskComplete);
    UIController::instance->UpdateAreaProgressBar(int(next - tasks.begin()), tasks);
    RoomPanels::instance->UpdateRoomRent(int(GetPerDayRoomRent()));
}

// Works the status out afresh from the furniture and the dirt, so call it after either has
// changed. A missing item outranks dirt, and dirt outranks Ready. A room that is occupied or not
// bought keeps its status, yet its progress display and rent objective are still handled below.
void Room::CheckRoomProgress(bool isRoomPropertyUpdated) {
    const bool isFurnished = AnyRemainingItemToPlace() < 0;
    if (IsPurchased() && !IsRoomOccupied()) {
        using enum RoomStatus;
        const RoomStatus status = !isFurnished ? NotReady : HasDirt() ? Dirty : Ready;
        // Stored before OnReady runs, because OnReady sets the guest limit from the number of
        // ready rooms.
        SetStatus(status);
        if (status == RoomStatus::Ready) {
            OnReady(isRoomPropertyUpdated);
        }
        ReceptionUIManager::Instance->UpdateRoomImageAndState(roomProperties.roomNumber);
    }
    if (IsPlayerInside()) {
        DisplayProgressTask();
    }
    // Reports just the highest step reached: a rent of 130 sends the task ending in _100, not the
    // one for 50 as well. A rent below 50 sends nothing.
    if (const int slab = DisplayedRent() / kRentSlab * kRentSlab; isFurnished && slab > 0) {
        GameObjectiveManager::instance->OnPerformTask(
            fmt::format("RmRdyRent_{}_{}", roomProperties.roomDisplayNumber, slab));
    }
}

void Room::OnReady(bool isRoomPropertyUpdated) {
    RoomManager::instance->StartBoardingIfAllClean();
    GameObjectiveManager::instance->OnPerformTask(fmt::format("RmRdy_{}", roomProperties.roomDisplayNumber));
    roomSaveable.roomReadyOnce = roomSaveable.specificRoomReadyOnce = true;
    UIController::instance->EnablePlayerStoreBtn();
    // The limit is counted anew instead of raised by one, so repeated calls for a room that is
    // already ready don't inflate it.
    CustomerManager::instance->totalCustomersSpawnedLimit = RoomManager::instance->GetReadyRoomCount();
    CustomerManager::instance->UpdateCounterQueueLocking();
    // Rechecks that change nothing, such as the player walking in, pass false and keep this event
    // from being sent again.
    if (isRoomPropertyUpdated) {
        GameManager::CallFireBase(fmt::format("RoomRdy_{}", roomProperties.roomDisplayNumber));
    }
}

// The saved flag can turn on here but not off, while the result tells whether the room is prepared
// now. A room that was ready once and has since lost its bed keeps the flag and returns false.
bool Room::CheckSpecificRoomReadyOnce() {
    roomSaveable.roomReadyOnce |= IsPrepared();
    return IsPrepared();
}

// The rent is rounded down but the price is not: a rent of 149 counts as 100, which meets a price
// of 100 and fails one of 120.
bool Room::CheckRoomReadyWithRentSlab(int price) const {
    return IsPrepared() && DisplayedRent() / kRentSlab * kRentSlab >= price;
}

// Opens the shop at the first thing the room lacks. Bare panels come before empty furniture slots,
// and a room that lacks neither passes -1 for both the category and the subcategory.
void Room::OpenGameStore() const {
    UIController& hud = *UIController::instance;
    if (const int paint = UnpaintedSubCategory(); paint >= 0) {
        hud.OpenGameStorePanel(PcTab::Shop, int(CategoryName::Paint), paint);
    } else if (const int slot = AnyRemainingItemToPlace(); slot >= 0) {
        const DynamicPlacedItems& missing = roomProperties.roomPlacedItems[slot];
        hud.OpenGameStorePanel(PcTab::Shop, int(missing.mainCat), missing.subCatId);
    } else {
        hud.OpenGameStorePanel(PcTab::Shop, -1, -1);
    }
}

// Furniture.

int Room::AnyRemainingItemToPlace() const {
    // Gives the index of the first empty slot, or -1 when none is empty, which includes an empty
    // list. Callers use the sign as the test for a furnished room.
    const std::vector<DynamicPlacedItems>& items = roomProperties.roomPlacedItems;
    const auto empty = std::ranges::find_if(items, [](const DynamicPlacedItems& item) { return item.itemId < 0; });
    return empty == items.end() ? -1 : int(empty - items.begin());
}

// Counts filled entries only, so an empty compulsory slot takes up none of the allowance. When the
// limit is reached it returns false and leaves the list as it was.
bool Room::OnPlaceItemInRoom(CategoryName catName, int subCatId, int itemId) {
    // Room numbers start at zero, so number 1 is the second room, as the event's name says. The
    // exchange sets the flag as it reads it, so later items don't send the event again.
    if (roomProperties.roomNumber == 1 && !std::exchange(itemPlaced, true)) {
        GameManager::CallGoogleAnalytic("R2firstItemPlcd");
    }
    const auto placedItemsCount = std::ranges::count_if(
        roomProperties.roomPlacedItems, [](const DynamicPlacedItems& item) { return item.itemId >= 0; });
    if (placedItemsCount >= roomProperties.maximumAllowedItems) {
        return false;
    }
    OnPlaceSavedItemInRoom(catName, subCatId, itemId);
    return true;
}

// Fills the first empty slot of the same category and subcategory, and otherwise appends the item
// as an extra. With one bed slot, bed 7 goes into the slot and a second bed 9 goes to the end of
// the list. The limit on items is not applied here but in OnPlaceItemInRoom.
void Room::OnPlaceSavedItemInRoom(CategoryName catName, int subCatId, int itemId) {
    std::vector<DynamicPlacedItems>& items = roomProperties.roomPlacedItems;
    const auto slot = std::ranges::find(items, DynamicPlacedItems{catName, subCatId, -1});
    if (slot != items.end()) {
        slot->itemId = itemId;
    } else {
        items.push_back({catName, subCatId, itemId});
    }
}

// The first mustPlacedItemsCount entries are compulsory slots, which may be emptied but must not
// be erased, since their positions tell them apart from the extras. With three such slots holding
// bed 7, lamp 2 and rug 4, and bed 9 as an extra, removing bed 7 moves 9 into slot 0 and shortens
// the list to three. Removing bed 9 after that leaves slot 0 at -1, and the room is no longer
// furnished.
void Room::OnRemoveItem(CategoryName catName, int subCatId, int itemId) {
    std::vector<DynamicPlacedItems>& items = roomProperties.roomPlacedItems;
    // Searches from the back, so that of two identical items the extra goes before the one in a
    // compulsory slot.
    const auto last = std::find(items.rbegin(), items.rend(), DynamicPlacedItems{catName, subCatId, itemId});
    if (last == items.rend()) {
        return;
    }
    // The base of a reverse iterator points one past the element it stands for, hence the step
    // back.
    const auto entry = std::prev(last.base());
    const auto extras = items.begin() + roomProperties.mustPlacedItemsCount;
    const auto spare = std::find_if(extras, items.end(), [&](const DynamicPlacedItems& item) {
        return item.mainCat == catName && item.subCatId == subCatId;
    });
    if (entry >= extras) {
        items.erase(entry);
    } else if (spare != items.end()) {
        // A second bed takes the first one's slot, as it would after a restart.
        entry->itemId = spare->itemId;
        items.erase(spare);
    } else {
        entry->itemId = -1;
        emptiedSlot = int(entry - items.begin());
    }
    CheckRoomProgress(true);
}

void Room::AddRoomItem(Object& item) {
    roomItems.push_back(item);
}

// A bed takes its sheet along: the sheet found for its placing point goes back to the inventory.
// Furniture without such a point is just dropped from the list.
void Room::RemoveItem(Object& item) {
    std::erase(roomItems, Ref<Object>(item));
    const Ref<ObjectPlacingPoint> bedTop = item.GetInChildren<ObjectPlacingPoint>(Search::All);
    if (const Ref<PlacableBedSheet> sheet = bedTop ? bedTop->SheetAmong(roomItems) : nullptr) {
        sheet->ReturnToInventory();
    }
}

// Paint.

int Room::UnpaintedSubCategory() const {
    // The position in this array is the result, and OpenGameStore passes it on as the paint's
    // subcategory: 0 for walls, 1 for floor, 2 for ceiling. Reordering the lists would open the
    // wrong shelf.
    const std::array lists = {&roomSaveable.wallTextureIds, &roomSaveable.floorTextureIds,
                              &roomSaveable.ceilingTextureIds};
    const auto open = std::ranges::find_if(lists, [](const auto* paints) { return UnpaintedCount(*paints) > 0; });
    return open == lists.end() ? -1 : int(open - lists.begin());
}

/// What the analytics and the tutorial call the painting of one kind of panel.
struct Room::PaintNames {
    // Stands between the room number and the percentage, as in Room_0_WallPnt_25.
    std::string_view event;
    std::string_view lessonPaint;
    std::string_view lessonLastStep;
};

void Room::SetWallItemId(int indicaterId, int itemId) {
    StorePaint(roomSaveable.wallTextureIds, indicaterId, itemId, {"_WallPnt_", "Paint_0_4", "WallPaint_S4"});
}

void Room::SetFloorItemId(int indicaterId, int itemId) {
    StorePaint(roomSaveable.floorTextureIds, indicaterId, itemId, {"_FlrPnt_", "Paint_1_1", "FloorPaint_S2"});
}

void Room::SetCeilingItemId(int indicaterId, int itemId) {
    StorePaint(roomSaveable.ceilingTextureIds, indicaterId, itemId, {"_ClnPnt_", "Paint_2_0", "CeilPaint_S2"});
}

// Compares the painted quarters before and after the change, so an event goes out only when a new
// quarter is reached. With eight wall panels the second one sends 25 and the third sends nothing;
// with two panels the first sends 50 straight away. Painting over a painted panel sends none. A
// panel index outside the list throws.
void Room::StorePaint(std::vector<int>& paints, int panel, int itemId, const PaintNames& names) {
    const int quartersBefore = PaintedQuarters(paints);
    paints.at(panel) = itemId;
    if (const int quarters = PaintedQuarters(paints); quarters > quartersBefore) {
        GameManager::CallFireBase(fmt::format("Room_{}{}{}", roomProperties.roomNumber, names.event, quarters * 25));
    }
    if (UnpaintedCount(paints) == 0) {
        CompletePaintTutorial(names);
    }
}

// For the walls of room 0 this gives the area Room_1, the task R1BoxPick_Paint_0_4 and the step
// R1_WallPaint_S4; room 1 uses Room_2 and the R2Place prefix. It is reached again whenever a fully
// painted room is repainted, so a finished lesson returns early.
void Room::CompletePaintTutorial(const PaintNames& names) const {
    const int number = roomProperties.roomNumber + 1;
    const std::string area = fmt::format("Room_{}", number);
    const std::string task = fmt::format("{}_{}", number == 1 ? "R1BoxPick" : "R2Place", names.lessonPaint);
    GameTutorialManager& tutorial = *GameTutorialManager::instance;
    if (number > kTutorialRooms || tutorial.IsAreaTutorialComplete(area, task)) {
        return;
    }
    tutorial.OnSubTaskComplete(task, fmt::format("R{}_{}", number, names.lessonLastStep), area);
    tutorial.SetSubTaskToComplete(area, task);
    // A tutorial without this lesson has not introduced the inventory yet.
    if (tutorial.IsAreaTutorialComplete(area, task)) {
        InventoryUIManager::instance->EnableInventoryOpenBtn();
    }
}

// After a stay.

void Room::UpdateDirtyRoomAccordingState() {
    // Sets the pieces and both counters from the status alone. A call on a dirty room that is half
    // cleaned brings each piece back and starts the count again.
    const bool isDirty = GetRoomStatus() == RoomStatus::Dirty;
    for (Object* dust : roomProperties.dirtyDustParent->Children()) {
        dust->SetActive(isDirty);
    }
    for (Object* spot : roomProperties.dirtyTrashParent->Children()) {
        // The spot itself stays active and its first child is the piece of trash, so each spot
        // needs a child. The piece returns to the spot's origin in case it was moved.
        spot->Child(0).SetActive(isDirty);
        spot->Child(0).SetLocalPosition({});
    }
    dirtyTrashCount = isDirty ? roomProperties.dirtyTrashParent->ChildCount() : 0;
    dirtyDustCount = isDirty ? roomProperties.dirtyDustParent->ChildCount() : 0;
    ShowTags(false);
}

// The cleaning tag replaces the dirty tag while a cleaner works. The player's lock is refreshed
// too, as it depends on the same occupancy and claim.
void Room::ShowTags(bool isCleanerAtWork) {
    roomProperties.occupiedTag->SetActive(IsRoomOccupied());
    roomProperties.dirtyTagParent->SetActive(HasDirt() && !isCleanerAtWork);
    roomProperties.cleaningTag->SetActive(isCleanerAtWork);
    UpdatePlayerLock();
}

// The result depends on where the player is, so this must run again each time the player enters or
// leaves, as RoomTrigger does.
void Room::UpdatePlayerLock() {
    // It keeps the player out, never in.
    playerLockCollider->SetActive((IsRoomOccupied() || roomProperties.beingCleaned) && !IsPlayerInside());
}

void Room::OnDirtyRoomTrashRemove() {
    OnAfterStayPieceRemoved(dirtyTrashCount);
}

void Room::OnDirtyRoomDustRemove() {
    OnAfterStayPieceRemoved(dirtyDustCount);
}

// Takes the trash or dust counter by reference, so both kinds share one path. While dirt remains
// it just refreshes the progress; the last piece finishes the cleaning. The experience is granted
// here and not in FinishCleaning, so a cleaner's work through MakeRoomReady earns none.
void Room::OnAfterStayPieceRemoved(int& piecesLeft) {
    // A cleaner may have finished while the player's tool was still at work.
    if (piecesLeft <= 0) {
        return;
    }
    --piecesLeft;
    if (HasDirt()) {
        CheckRoomProgress(false);
        return;
    }
    FinishCleaning();
    GrantXp(roomProperties.cleaningCompleteXps);
}

// The shared end of cleaning, for the player's last piece and for a cleaner. CheckRoomProgress
// follows the status update because the room may still lack furniture, and the notice of an empty
// room then depends on IsPrepared.
void Room::FinishCleaning() {
    UpdateRoomStatus(RoomStatus::Ready);
    CheckRoomProgress(true);
    NotificationManager::instance->OnRemoveNotification(kDirtyRoomNotice, 1);
    if (IsPrepared() && !EmployeeManager::Instance->IsAnyEmployeeExist(EmployeeType::Receptionist)) {
        NotificationManager::instance->OnAddNotification(kEmptyRoomNotice, 1);
    }
    // Each stay of the contest's guest counts once, however many pieces were cleared.
    if (std::exchange(isServedToContestCustomer, false)) {
        ReportChallenge("CT_1");
    }
    GameObjectiveManager::instance->OnPerformTask("RmDrty");
    RoomManager::instance->StartBoardingIfAllClean();
}

// Locks the player out as soon as a cleaner is assigned, while the dirty tag stays up until
// BeginCleaning swaps it.
void Room::ClaimForCleaning() {
    roomProperties.beingCleaned = true;
    ShowTags(false);
}

void Room::BeginCleaning() {
    ShowTags(true);
    CustomerEntersRoom();
}

// Clears the claim before ShowTags, which reads it for the player's lock. It also undoes the room
// entry made by BeginCleaning, unless a guest is inside by now.
void Room::AbandonCleaning() {
    roomProperties.beingCleaned = false;
    ShowTags(false);
    // The player may have cleaned and let the room meanwhile.
    if (!currentCustomer || !currentCustomer->IsInsideRoom()) {
        CustomerLeaveRoom();
    }
}

// The claim is released first, so the lock opens even if the player has already cleared
// everything. In that case the notices and objectives were handled then, and it stops at the dirt
// check.
void Room::MakeRoomReady() {
    AbandonCleaning();
    if (!HasDirt()) {
        return;
    }
    FinishCleaning();
    // A cleaner can finish the first room before the player has learned to, so the steps of that
    // lesson are completed here.
    if (roomProperties.roomNumber == 0) {
        for (const std::string_view step : {"R1_DirtyInfo", "RoomCleaning_Trash", "RoomCleaning_Dust"}) {
            GameTutorialManager::instance->OnSubTaskComplete("R1_Cleaning", step, "Room_Cleaning");
        }
    }
}

// Comfort.

void Room::ShowComfort(bool sad, bool happy) {
    roomProperties.cabinComfortVFXSad->SetActive(sad);
    roomProperties.cabinComfortVFXHappy->SetActive(happy);
}

void Room::SetRoomComfort(ComfortState state) {
    roomProperties.comfortState = state;
    ShowComfort(state == ComfortState::Uncomfortable, false);
    ShowOutline(Door->GetObject(), true);
}

// The pending reset doubles as a guard: further taps within the two seconds are ignored, so one
// check grants its 20 points once.
void Room::OnTapToComfort() {
    if (IsCallPending(kComfortReset)) {
        return;
    }
    ShowComfort(false, true);
    const auto reset = [this] { DisableComfortVfx(); };
    After(kHappySeconds, reset, kComfortReset);
    Toast("Cabin Comfort Checked!");
    GameObjectiveManager::instance->OnPerformTask("CabinComfort");
    GrantXp(kComfortXp);
}

// Cancels the delayed call as well, so that calling this early leaves no second reset behind and
// lets OnTapToComfort work again.
void Room::DisableComfortVfx() {
    CancelCalls(kComfortReset);
    roomProperties.comfortState = ComfortState::Neutral;
    ShowComfort(false, false);
    ShowOutline(Door->GetObject(), false);
}
