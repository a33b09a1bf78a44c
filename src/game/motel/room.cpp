// A room's record, its purchase, its rent and its guest's stay.

#include "game/motel/room.h"

#include "engine/ui/graphic.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/notices.h"
#include "game/core/sound_controller.h"
#include "game/core/wallet.h"
#include "game/cruise/cruise_manager.h"
#include "game/cruise/voyage_manager.h"
#include "game/leagues/league_manager.h"
#include "game/motel/customer_manager.h"
#include "game/motel/customer_movement.h"
#include "game/motel/reception.h"
#include "game/motel/reception_ui_manager.h"
#include "game/motel/room_decor.h"
#include "game/motel/room_manager.h"
#include "game/player/door_open.h"
#include "game/player/item_pickand_place.h"
#include "game/progression/game_objective_manager.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/staff/employee_manager.h"
#include "game/ui/notification_manager.h"
#include "game/ui/ui_controller.h"
#include "game/ui/upgrades_ui_manager.h"

namespace {

// Rooms 0 and 1 belong to the player in a new game; a higher roomNumber has to be bought.
constexpr int kRoomsOwnedFromStart = 2;
constexpr float kDoubleEarningSeconds = 720;
constexpr float kSecondsPerStayStep = 30;
/// What is left of a stay for as long as the tutorial is still furnishing the second room.
constexpr float kTutorialStaySeconds = 5;
// Negative because it is added as a share of the rent: 100 becomes 100 - 20 = 80.
constexpr float kRentDiscount = -0.2f;
constexpr float kLongVoyageDays = 0.3f;
constexpr std::string_view kLevelRefusal = "This Cabin Will Unlock At Level ";

/// How many days' rent one stay costs.
float CheckInFactor() {
    // With no objective, or with a voyage of exactly 0.3 days or less, the lower factor of 1.5
    // applies.
    const GameObjective* objective = GameObjectiveManager::instance->currentObjective;
    return objective && objective->VoyageDuration > kLongVoyageDays ? 2.0f : 1.5f;
}

int PriceOf(CategoryName category, int subCatId, int itemId) {
    const ItemData* item = GameManager::instance->GetItem(category, subCatId, itemId);
    return item ? item->itemPrice : 0;
}

/// A run of panels in one paint is paid for once.
int PaintExpense(const Object& panels, const std::vector<int>& paints) {
    int expense = 0;
    int lastCounted = -1;
    // Only the last paid paint is remembered, so order matters: paints 4, 4, 7, 4 cost 4 + 7 + 4,
    // the final 4 being a new run. An unpainted panel (-1) does not end a run, so 4, -1, 4 is paid
    // for once.
    for (int i = 0; i < int(paints.size()); ++i) {
        if (paints[i] >= 0 && paints[i] != lastCounted) {
            const ItemPickandPlace& panel = *panels.Child(i).Get<ItemPickandPlace>();
            expense += PriceOf(panel.mainCat, panel.SubCatId, paints[i]);
            lastCounted = paints[i];
        }
    }
    return expense;
}

void RestorePanels(int roomIndex, const Object& panels, std::vector<int>& paints) {
    // Gives each panel an entry. New entries are -1 for unpainted, and entries beyond the last
    // panel are dropped, which keeps paints[i] below in range.
    paints.resize(panels.ChildCount(), -1);
    for (int i = 0; i < panels.ChildCount(); ++i) {
        ItemPickandPlace& panel = *panels.Child(i).Get<ItemPickandPlace>();
        panel.SetIndexes(roomIndex, i);
        panel.itemId = paints[i];
        if (const ItemData* paint = GameManager::instance->GetItem(panel.mainCat, panel.SubCatId, paints[i])) {
            panel.OnSpawnItem(*paint);
        }
    }
}

} // namespace

// Captures the scene's setup before play changes it. SetRoomLockStatus later overwrites
// roomPurchasingPrice with the reduced price, and further furniture adds entries behind the
// must-place slots, so the full price and the slot count have to be taken here. InitializeRoomData
// relies on that count.
void Room::OnCreate() {
    fullPrice = roomProperties.roomPurchasingPrice;
    roomProperties.mustPlacedItemsCount = int(roomProperties.roomPlacedItems.size());
    doubleEarning.remDoubleEarningTimeInitial = kDoubleEarningSeconds;
    doubleEarning.remDoubleEarningTime = kDoubleEarningSeconds;
    doubleEarning.coolDownTime = kDoubleEarningSeconds;
}

void Room::OnUpdate() {
    if (!GameController::instance->gameStarted || !IsPurchased()) {
        return;
    }
    CountDownDoubleEarning();
    CountDownStay();
}

void Room::InitializeRoomData() {
    roomSaveable = {};
    ++statusRevision;
    roomSaveable.placedItemsIds.assign(roomProperties.mustPlacedItemsCount, -1);
    if (roomProperties.roomNumber < kRoomsOwnedFromStart) {
        // NotReady is the lowest status that counts as purchased, so these rooms skip the lock
        // board and the price.
        SetStatus(RoomStatus::NotReady);
    }
}

// Order matters here. The lock status comes first, the panels are restored before anything asks
// what is still unpainted, and the guest comes before the readiness check, as RestoreGuest may
// itself change the status. SetStatus suffices for Ready because the dirt and tags are brought up
// to date at the end.
void Room::LoadSavedData() {
    // The record may have been read anew.
    ++statusRevision;
    // Older saves had rooms that began full of trash. Rooms now begin clean.
    roomSaveable.isMopTrashCleaned = roomSaveable.isDustBinTrashCleaned = true;
    roomSaveable.roomReadyOnce |= roomSaveable.specificRoomReadyOnce;
    SetRoomLockStatus();
    RestorePanels(roomProperties.roomNumber, *roomProperties.floor, roomSaveable.floorTextureIds);
    RestorePanels(roomProperties.roomNumber, *roomProperties.wall, roomSaveable.wallTextureIds);
    RestorePanels(roomProperties.roomNumber, *roomProperties.ceiling, roomSaveable.ceilingTextureIds);
    if (IsRoomOccupied()) {
        RestoreGuest();
    }
    if (GetRoomStatus() == RoomStatus::NotReady && UnpaintedSubCategory() < 0 && AnyRemainingItemToPlace() < 0) {
        SetStatus(RoomStatus::Ready);
    }
    EnableRoomObjects(IsPlayerInside());
    UpdateDirtyRoomAccordingState();
}

void Room::RestoreGuest() {
    const Visit visit = {roomSaveable.customerIndex, roomSaveable.vehicleIndex, roomSaveable.parkingIndex};
    // The smallest of the three is negative as soon as one is missing: {3, 2, -1} is no whole
    // visit, and the room is then freed as Ready.
    const bool isWhole = std::min({visit.customerIndex, visit.vehicleIndex, visit.parkingIndex}) >= 0;
    // The tutorial needs the room for the guests that it is about to serve again.
    if (!isWhole || !IsTutorialDone("Serve_MotelCustomer")) {
        ForgetGuest();
        SetStatus(RoomStatus::Ready);
        return;
    }
    currentCustomer = CustomerManager::instance->SpawnSavedCustomer(visit, *this);
    isServedToContestCustomer = currentCustomer->isContestCustomer;
    Door->isLock = true;
    // The stay goes on at once from the saved remOccupiedTime, without waiting for
    // StartOccupiedTimer.
    startOccupiedTimer = true;
}

void Room::ResetRoom() {
    roomItems.clear();
    // Drops the entries of further items but keeps the must-place slots with their categories;
    // only their item ids are emptied.
    roomProperties.roomPlacedItems.resize(roomProperties.mustPlacedItemsCount);
    for (DynamicPlacedItems& slot : roomProperties.roomPlacedItems) {
        slot.itemId = -1;
    }
    InitializeRoomData();
    LoadSavedData();
    // RestorePanels puts paint on but takes none off, so panels that the fresh record calls
    // unpainted would otherwise keep their old look.
    decor->StripPaint();
}

// Status changes go through here so that the revision moves with them; a direct write to the
// record would go unnoticed by whoever compares StatusRevision.
void Room::SetStatus(RoomStatus status) {
    roomSaveable.roomStatus = status;
    ++statusRevision;
}

// The form for changes during play: besides the record it refreshes the reception's button and the
// room's own dirt state.
void Room::UpdateRoomStatus(RoomStatus status) {
    SetStatus(status);
    ReceptionUIManager::Instance->UpdateRoomImageAndState(roomProperties.roomNumber);
    UpdateDirtyRoomAccordingState();
}

void Room::EnableRoomObjects(bool enable) {
    const RoomProperties& room = roomProperties;
    // The floor is not in this list, so it keeps whatever state it has.
    for (const Ref<Object>& part : {room.wall, room.ceiling, room.placedItemParent, room.dirtyTrashParent}) {
        part->SetActive(enable);
    }
}

bool Room::IsPlayerInside() const {
    return RoomManager::instance->currentRoomNumber == roomProperties.roomNumber;
}

void Room::OnOpenDoor() {
    Door->InteractWithDoor(true);
}

// Buying it.

bool Room::IsLevelReached() const {
    return PlayerLevel() >= roomProperties.reqLevel;
}

int Room::PricePerAd() const {
    return requiredRVToUnlocked > 0 ? fullPrice / requiredRVToUnlocked : 0;
}

void Room::SetRoomLockStatus() {
    RoomProperties& room = roomProperties;
    // Reaching the level only moves the room from Locked to NotPurchased. It has to happen before
    // the lines below, which read the status.
    if (GetRoomStatus() == RoomStatus::Locked && IsLevelReached()) {
        UpdateRoomStatus(RoomStatus::NotPurchased);
    }
    const int watched = GetTotalAdsWatchedToUnlockRoom();
    // Worked out from fullPrice each time, not from the current price, so repeated calls do not
    // reduce it twice for the same video.
    room.roomPurchasingPrice = PriceAfterVideos(fullPrice, requiredRVToUnlocked, watched);
    room.lockBoard.Show(IsPurchased(), room.reqLevel, room.roomPurchasingPrice);
    room.unlockByAdCollider->SetActive(!IsPurchased() && IsLevelReached());
    room.totalAdsWatchedToUnlockRoomText->text = std::to_string(std::max(1, requiredRVToUnlocked - watched));
    Door->SetEnabled(IsPurchased());
    // Locks the door of a room not yet bought and otherwise leaves the lock as it was, so a
    // guest's locked door survives a refresh. It never unlocks; Unlock does that itself.
    Door->isLock = !IsPurchased() || Door->isLock;
}

// True means stop. The first two rooms are exempt from the tutorial check, since buying the second
// is itself part of the "Room_2" task. A room already owned is refused without a message.
bool Room::RefusesPurchase() const {
    if (roomProperties.roomNumber >= kRoomsOwnedFromStart && !IsTutorialDone("Room_2")) {
        Toast("Prepare Cabin 102 First!");
        return true;
    }
    return IsPurchased();
}

bool Room::OnPurchaseRoom() {
    const PurchaseTerms terms = {
        .requiredLevel = roomProperties.reqLevel,
        .price = roomProperties.roomPurchasingPrice,
        .levelRefusal = kLevelRefusal,
        .tooEarlyEvent = "RmPurUnlkBfLev",
        .noCashEvent = fmt::format("NoCshRoom_{}", roomProperties.roomNumber),
    };
    // RefusesPurchase must stay on the left: when it is true, TryToPay is not called and no
    // payment is attempted.
    if (RefusesPurchase() || !TryToPay(terms)) {
        return false;
    }
    Unlock();
    return true;
}

// Only counts and reprices, even at the last video; the unlocking is left to PurchasedRoomByAd.
void Room::OnAdWatchSuccess() {
    ++roomSaveable.totalAdsWatchedForRoomUnlock;
    SetRoomLockStatus();
}

void Room::PurchasedRoomByAd() {
    if (RefusesPurchase()) {
        return;
    }
    // This path does not go through TryToPay, so it checks the level and reports a refusal on its
    // own.
    if (!IsLevelReached()) {
        UIController::instance->EnablePopupNotification(fmt::format("{}{}", kLevelRefusal, roomProperties.reqLevel), 2);
        GameManager::CallFireBase("RmPurUnlkBfLevAds");
        return;
    }
    Unlock();
    OnOpenDoor();
    UpgradesUIManager::instance->UpdateLockStatus();
}

void Room::Unlock() {
    UpdateRoomStatus(RoomStatus::NotReady);
    // Needs the new status from the line above to take down the board and enable the door. The
    // lock is released afterwards because this call would leave it closed.
    SetRoomLockStatus();
    Door->isLock = false;
    Toast("Cabin Unlocked!");
    // Only an older save can still have the second room to buy.
    if (roomProperties.roomNumber == 1) {
        GameTutorialManager::instance->SetSubTaskToComplete("Room_2", "R2Room_Purchase");
    }
}

// The rent.

int Room::GetRoomTotalExpense() const {
    int expense = PaintExpense(*roomProperties.floor, roomSaveable.floorTextureIds) +
                  PaintExpense(*roomProperties.wall, roomSaveable.wallTextureIds) +
                  PaintExpense(*roomProperties.ceiling, roomSaveable.ceilingTextureIds);
    for (const DynamicPlacedItems& item : roomProperties.roomPlacedItems) {
        expense += item.itemId >= 0 ? PriceOf(item.mainCat, item.subCatId, item.itemId) : 0;
    }
    return expense;
}

float Room::GetPerDayRoomRent() const {
    // With a total expense of 1000 and a percentage of 10, the share is 100 and a day's rent is
    // 80.
    const float share = GameManager::instance->roomRentPercentage / 100 * float(GetRoomTotalExpense());
    return share + share * kRentDiscount;
}

int Room::DisplayedRent() const {
    // Fractions are cut twice, first from the day's rent and then from the product: 80 a day shows
    // as 120 at a factor of 1.5.
    return int(float(int(GetPerDayRoomRent())) * CheckInFactor());
}

void Room::OnSuccessDoubleEarning() {
    doubleEarning.Begin();
    ReceptionUIManager::Instance->UpdateRoomImageAndState(roomProperties.roomNumber);
}

void Room::CountDownDoubleEarning() {
    // Read before Update so that the reception's button is refreshed just once, in the frame in
    // which the boost runs out.
    const bool wasRunning = doubleEarning.IsRunning();
    // The room's own boost is not used up while the whole motel earns double.
    const bool isPaused = wasRunning && Reception::instance->IsDoubleRent();
    doubleEarning.isOffered = roomSaveable.specificRoomReadyOnce;
    doubleEarning.Update(isPaused ? 0 : Time::Delta());
    if (wasRunning && !doubleEarning.IsRunning()) {
        ReceptionUIManager::Instance->UpdateRoomImageAndState(roomProperties.roomNumber);
    }
}

// A stay.

int Room::AssignCustomer(const Visit& visit, CustomerMovement& customer, float stayTimeDuration) {
    GameController& game = *GameController::instance;
    const bool isDoubled = doubleEarning.IsRunning() || Reception::instance->IsDoubleRent();
    // The room's boost and the motel-wide one do not multiply; either or both give a factor of 2.
    // A day's rent of 80 at 1.5 is 120, or 240 doubled.
    const int charge = int(GetPerDayRoomRent() * CheckInFactor()) * (isDoubled ? 2 : 1);

    // These three indexes are what RestoreGuest needs to bring the same guest back after a load.
    roomSaveable.customerIndex = visit.customerIndex;
    roomSaveable.vehicleIndex = visit.vehicleIndex;
    roomSaveable.parkingIndex = visit.parkingIndex;
    // Three half days give 90 seconds. They do not start to run until StartOccupiedTimer.
    roomSaveable.remOccupiedTime = stayTimeDuration * kSecondsPerStayStep;
    currentCustomer = customer;
    UpdateRoomStatus(RoomStatus::Occopied);

    ChangeCash(charge);
    // Rooms are no business of their own, so they tell the league themselves.
    if (LeagueManager::instance) {
        LeagueManager::instance->OnEarnPoints(charge);
    }
    if (VoyageManager::instance) {
        VoyageManager::instance->AddCabinEarnings(charge);
    }
    SoundController::instance->OnPlayInteractionSound(RoomManager::instance->roomRentSound);
    game.OnMotelCustomerServed();
    NotificationManager::instance->OnRemoveNotification(kEmptyRoomNotice, 1);
    if (customer.isContestCustomer) {
        isServedToContestCustomer = true;
        ReportChallenge("CT_0");
    }
    return charge;
}

void Room::CustomerEntersRoom() {
    // While the player is inside, the door is shut but left unlocked, so they can still get out.
    Door->isLock = !IsPlayerInside();
    Door->InteractWithDoor(false);
}

void Room::CustomerLeaveRoom() {
    Door->isLock = false;
    Door->InteractWithDoor(true);
}

void Room::StartOccupiedTimer() {
    startOccupiedTimer = true;
}

bool Room::IsStayOver() const {
    return !CruiseManager::instance && roomSaveable.remOccupiedTime <= 0;
}

/// On the ship a stay lasts as long as the voyage. In the motel it lasts as long as the guest asked for.
void Room::CountDownStay() {
    if (!startOccupiedTimer || CruiseManager::instance) {
        return;
    }
    const bool isHeld = !IsTutorialDone("Room_2");
    float& left = roomSaveable.remOccupiedTime;
    // Until "Room_2" is done the time cannot fall below 5 seconds, so the stay cannot end;
    // afterwards the floor is 0, which IsStayOver takes as the end.
    left = std::max(left - Time::Delta(), isHeld ? kTutorialStaySeconds : 0);
    // A guest who is out shopping finishes that first.
    if (IsStayOver() && !currentCustomer->isAssignedToShop) {
        LeaveRoomOnVoyageComplete();
    }
}

// The timer has to stop together with the reset of currentCustomer, because CountDownStay uses the
// guest without a check once the time is up.
void Room::ForgetGuest() {
    roomSaveable.customerIndex = roomSaveable.vehicleIndex = roomSaveable.parkingIndex = -1;
    startOccupiedTimer = false;
    currentCustomer.Reset();
}

void Room::LeaveRoomOnVoyageComplete() {
    if (!IsRoomOccupied()) {
        return;
    }
    // ForgetGuest empties currentCustomer, so the guest is held here for the steps that follow.
    const Ref<CustomerMovement> guest = currentCustomer;
    // A shopper is only called home: the room stays occupied, and a later call has to end the
    // stay.
    if (guest->isAssignedToShop) {
        RoomManager::instance->CallShopperHome(*guest);
        return;
    }
    ForgetGuest();
    UpdateRoomStatus(RoomStatus::Dirty);
    Door->isLock = false;
    // A guest who already stands in the door's zone would not open it by walking out.
    if (guest->IsInsideRoom()) {
        OnOpenDoor();
    }
    guest->OnLeavingArea();
    if (!CruiseManager::instance) {
        CustomerManager::instance->SetCustomerSpawned(-1);
    }
    // The notice is for the player, who has to see to the room when no cleaner is employed.
    if (!EmployeeManager::Instance->IsAnyEmployeeExist(EmployeeType::Cleaner)) {
        NotificationManager::instance->OnAddNotification(kDirtyRoomNotice, 1);
    }
}
