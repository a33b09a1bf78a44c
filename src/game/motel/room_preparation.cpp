// Furnishing and painting a room, cleaning it after a stay, and a cabin's comfort.

#include "game/business/business.h"
#include "game/core/game_manager.h"
#include "game/core/wallet.h"
#include "game/motel/customer_manager.h"
#include "game/motel/reception_ui_manager.h"
#include "game/motel/room.h"
#include "game/motel/room_manager.h"
#include "game/player/door_open.h"
#include "game/player/inventory_ui_manager.h"
#include "game/progression/game_objective_manager.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/staff/employee_manager.h"
#include "game/ui/notification_manager.h"
#include "game/ui/ui_controller.h"

namespace {

constexpr int kRentSlab = 50;
constexpr int kComfortXp = 20;
constexpr float kHappySeconds = 2;
constexpr std::string_view kComfortReset = "ComfortReset";

bool IsSupermarketBought() {
    const Ref<Business> supermarket = Businesses::Find(BusinessKind::SuperStore);
    return supermarket && supermarket->IsPurchased();
}

int UnpaintedCount(const std::vector<int>& paints) {
    return int(std::ranges::count_if(paints, [](int paint) { return paint < 0; }));
}

std::string SubCategoryName(const DynamicPlacedItems& slot) {
    return GameManager::instance->categoriesUIData.at(int(slot.mainCat)).subCategoriesUIData.at(slot.subCatId).subName;
}

} // namespace

std::vector<AreaProgressTask> Room::ProgressTasks() const {
    std::vector<AreaProgressTask> tasks;
    if (GetRoomStatus() >= RoomStatus::Dirty) {
        tasks.push_back({"RemoveTrash", "Remove All Trash From Cabin ", dirtyTrashCount <= 0});
        tasks.push_back({"RemoveDust", "Remove All Dust From Cabin ", dirtyDustCount <= 0});
    } else {
        for (int k = 0; k < roomProperties.mustPlacedItemsCount; ++k) {
            const DynamicPlacedItems& slot = roomProperties.roomPlacedItems[k];
            const bool isVeryFirst = k == 0 && roomProperties.roomNumber == 0;
            const char* where =
                isVeryFirst ? " (delivery spot/Inventory) & place in Cabin 101" : " and place it in Cabin";
            const std::string name = SubCategoryName(slot);
            const std::string text = k == emptiedSlot ? "Now Place " + name : "Get " + name + where;
            tasks.push_back({fmt::format("ItemPlace{}", k), text, slot.itemId >= 0});
        }
    }
    if (IsSupermarketBought()) {
        tasks.push_back({"ServeRoom", "Serve this Cabin To Customers", false});
    } else {
        tasks.push_back({"OpenSuperStore", "Serve Passangers at Reception", false});
    }
    return tasks;
}

void Room::DisplayProgressTask() const {
    const std::vector<AreaProgressTask> tasks = ProgressTasks();
    const auto next = std::ranges::find(tasks, false, &AreaProgressTask::isTaskComplete);
    UIController::instance->UpdateAreaProgressBar(int(next - tasks.begin()), tasks);
    UIController::instance->UpdateRoomRent(int(GetPerDayRoomRent()));
}

void Room::CheckRoomProgress(bool isRoomPropertyUpdated) {
    const bool isFurnished = AnyRemainingItemToPlace() < 0;
    if (IsPurchased() && !IsRoomOccupied()) {
        // Dirt comes first, so that taking the bed out of a dirty room does not hide it.
        const bool isDirty = dirtyTrashCount > 0 || dirtyDustCount > 0;
        const RoomStatus status = isDirty ? RoomStatus::Dirty : isFurnished ? RoomStatus::Ready : RoomStatus::NotReady;
        roomSaveable.roomStatus = status;
        if (status == RoomStatus::Ready) {
            OnReady(isRoomPropertyUpdated);
        }
        ReceptionUIManager::instance->UpdateRoomImageAndState(roomProperties.roomNumber);
    }
    if (IsPlayerInside()) {
        DisplayProgressTask();
    }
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
    CustomerManager::instance->totalCustomersSpawnedLimit = RoomManager::instance->GetReadyRoomCount();
    CustomerManager::instance->UpdateCounterQueueLocking();
    if (isRoomPropertyUpdated) {
        GameManager::CallFireBase(fmt::format("RoomRdy_{}", roomProperties.roomDisplayNumber));
    }
}

bool Room::CheckSpecificRoomReadyOnce() {
    roomSaveable.roomReadyOnce |= IsPrepared();
    return IsPrepared();
}

bool Room::CheckRoomReadyWithRentSlab(int price) const {
    return IsPrepared() && DisplayedRent() / kRentSlab * kRentSlab >= price;
}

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
    const std::vector<DynamicPlacedItems>& items = roomProperties.roomPlacedItems;
    const auto empty = std::ranges::find_if(items, [](const DynamicPlacedItems& item) { return item.itemId < 0; });
    return empty == items.end() ? -1 : int(empty - items.begin());
}

bool Room::OnPlaceItemInRoom(CategoryName catName, int subCatId, int itemId) {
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

void Room::OnPlaceSavedItemInRoom(CategoryName catName, int subCatId, int itemId) {
    std::vector<DynamicPlacedItems>& items = roomProperties.roomPlacedItems;
    const auto slot = std::ranges::find(items, DynamicPlacedItems{catName, subCatId, -1});
    if (slot != items.end()) {
        slot->itemId = itemId;
    } else {
        items.push_back({catName, subCatId, itemId});
    }
}

void Room::OnRemoveItem(CategoryName catName, int subCatId, int itemId) {
    std::vector<DynamicPlacedItems>& items = roomProperties.roomPlacedItems;
    const auto last = std::find(items.rbegin(), items.rend(), DynamicPlacedItems{catName, subCatId, itemId});
    if (last == items.rend()) {
        return;
    }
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

void Room::RemoveItem(Object& item) {
    std::erase(roomItems, Ref<Object>(item));
}

// Paint.

int Room::UnpaintedSubCategory() const {
    const std::array lists = {&roomSaveable.wallTextureIds, &roomSaveable.floorTextureIds,
                              &roomSaveable.ceilingTextureIds};
    const auto open = std::ranges::find_if(lists, [](const auto* paints) { return UnpaintedCount(*paints) > 0; });
    return open == lists.end() ? -1 : int(open - lists.begin());
}

void Room::SetWallItemId(int indicaterId, int itemId) {
    if (StorePaint(roomSaveable.wallTextureIds, indicaterId, itemId)) {
        CompletePaintTutorial("R2Place_Paint_0_4", "R2_WallPaint_S4");
    }
}

void Room::SetFloorItemId(int indicaterId, int itemId) {
    if (StorePaint(roomSaveable.floorTextureIds, indicaterId, itemId)) {
        CompletePaintTutorial("R2Place_Paint_1_1", "R2_FloorPaint_S2");
    }
}

void Room::SetCeilingItemId(int indicaterId, int itemId) {
    if (StorePaint(roomSaveable.ceilingTextureIds, indicaterId, itemId)) {
        CompletePaintTutorial("R2Place_Paint_2_0", "R2_CeilPaint_S2");
    }
}

bool Room::StorePaint(std::vector<int>& paints, int panel, int itemId) {
    paints.at(panel) = itemId;
    return UnpaintedCount(paints) == 0;
}

void Room::CompletePaintTutorial(std::string_view task, std::string_view lastStep) const {
    GameTutorialManager& tutorial = *GameTutorialManager::instance;
    if (roomProperties.roomNumber != 1 || tutorial.IsAreaTutorialComplete("Room_2", task)) {
        return;
    }
    tutorial.OnSubTaskComplete(task, lastStep, "Room_2");
    tutorial.SetSubTaskToComplete("Room_2", task);
    InventoryUIManager::instance->EnableInventoryOpenBtn();
}

// After a stay.

void Room::UpdateDirtyRoomAccordingState() {
    const bool isDirty = GetRoomStatus() == RoomStatus::Dirty;
    for (Object* dust : roomProperties.dirtyDustParent->Children()) {
        dust->SetActive(isDirty);
    }
    for (Object* spot : roomProperties.dirtyTrashParent->Children()) {
        spot->Child(0).SetActive(isDirty);
        spot->Child(0).SetLocalPosition({});
    }
    dirtyTrashCount = isDirty ? roomProperties.dirtyTrashParent->ChildCount() : 0;
    dirtyDustCount = isDirty ? roomProperties.dirtyDustParent->ChildCount() : 0;
    ShowTags(false);
}

void Room::ShowTags(bool isCleanerAtWork) {
    roomProperties.occupiedTag->SetActive(IsRoomOccupied());
    roomProperties.dirtyTagParent->SetActive(GetRoomStatus() == RoomStatus::Dirty && !isCleanerAtWork);
    roomProperties.cleaningTag->SetActive(isCleanerAtWork);
    UpdatePlayerLock();
}

void Room::UpdatePlayerLock() {
    // It keeps the player out, never in.
    playerLockCollider->SetActive((IsRoomOccupied() || roomProperties.beingCleaned) && !IsPlayerInside());
}

void Room::OnDirtyRoomTrashRemove() {
    --dirtyTrashCount;
    OnAfterStayPieceRemoved();
}

void Room::OnDirtyRoomDustRemove() {
    --dirtyDustCount;
    OnAfterStayPieceRemoved();
}

void Room::OnAfterStayPieceRemoved() {
    if (GetRoomStatus() != RoomStatus::Dirty) {
        return;
    }
    if (dirtyTrashCount > 0 || dirtyDustCount > 0) {
        CheckRoomProgress(false);
        return;
    }
    FinishCleaning();
    GrantXp(roomProperties.cleaningCompleteXps);
}

void Room::FinishCleaning() {
    UpdateRoomStatus(RoomStatus::Ready);
    CheckRoomProgress(true);
    NotificationManager::instance->OnRemoveNotification(kDirtyRoomNotice, 1);
    if (IsPrepared() && !EmployeeManager::Instance->IsAnyEmployeeExist(EmployeeType::Receptionist)) {
        NotificationManager::instance->OnAddNotification(kEmptyRoomNotice, 1);
    }
    GameObjectiveManager::instance->OnPerformTask("RmDrty");
    RoomManager::instance->StartBoardingIfAllClean();
}

void Room::ClaimForCleaning() {
    roomProperties.beingCleaned = true;
    ShowTags(false);
}

void Room::BeginCleaning() {
    ShowTags(true);
    CustomerEntersRoom();
}

void Room::AbandonCleaning() {
    roomProperties.beingCleaned = false;
    ShowTags(false);
    CustomerLeaveRoom();
}

void Room::MakeRoomReady() {
    AbandonCleaning();
    if (GetRoomStatus() != RoomStatus::Dirty) {
        return;
    }
    FinishCleaning();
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

void Room::OnTapToComfort() {
    if (IsCallPending(kComfortReset)) {
        return;
    }
    ShowComfort(false, true);
    const auto reset = [this] { DisableComfortVfx(); };
    After(kHappySeconds, reset, kComfortReset);
    UIController::instance->DisplayInstructions("Cabin Comfort Checked!");
    GameObjectiveManager::instance->OnPerformTask("CabinComfort");
    GrantXp(kComfortXp);
}

void Room::DisableComfortVfx() {
    CancelCalls(kComfortReset);
    roomProperties.comfortState = ComfortState::Neutral;
    ShowComfort(false, false);
    ShowOutline(Door->GetObject(), false);
}
