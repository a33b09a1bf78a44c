#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "game/base/motel_types.h"
#include "game/business/double_earning.h"
#include "game/business/lock_board.h"

class CustomerMovement;
class DoorOpen;
class RoomDecor;
class Text;
struct AreaProgressTask;
struct Visit;

/// One motel room, or one cabin of the ship: its status, its rent, its preparation and its guest's stay.
class Room : public Component {
public:
    enum class ComfortState { Neutral, Uncomfortable };

    struct RoomProperties {
        /// What the player sees: 101, 102, 201.
        int roomDisplayNumber = 0;
        /// The index in RoomManager::rooms.
        int roomNumber = 0;
        /// Falls with each video watched towards it.
        int roomPurchasingPrice = 0;
        int reqLevel = 1;
        int maximumAllowedItems = 35;
        bool isOnTopFloor = false;
        int cleaningCompleteXps = 30;
        Sprite displayImg;

        /// The must-place slots, and after them an entry for each further item.
        std::vector<DynamicPlacedItems> roomPlacedItems;
        int mustPlacedItemsCount = 0;
        Ref<Object> placedItemParent;
        /// Their children are the paintable panels.
        Ref<Object> floor, wall, ceiling;
        /// Each child is a spot whose first child is a piece of trash.
        Ref<Object> dirtyTrashParent;
        Ref<Object> dirtyDustParent;

        /// The first is just inside the door.
        std::vector<Ref<Object>> customerRoamPoints;
        /// Where the shopper of this room's guest ends their trip.
        Ref<Object> shoppingCustomersStandPoint;

        Ref<Object> occupiedTag, dirtyTagParent, cleaningTag;
        Ref<Object> cabinComfortVFXSad, cabinComfortVFXHappy;

        LockBoard lockBoard;
        /// The offer to unlock the room for videos, and its count of videos to go.
        Ref<Object> unlockByAdCollider;
        Ref<Text> totalAdsWatchedToUnlockRoomText;

        /// A cleaner has claimed the room.
        bool beingCleaned = false;
        ComfortState comfortState = ComfortState::Neutral;
    };

    RoomProperties roomProperties;
    Ref<DoorOpen> Door;
    /// Keeps the player out while a guest or a cleaner has the room.
    Ref<Object> playerLockCollider;
    Ref<RoomDecor> decor;
    /// How many videos unlock the room.
    int requiredRVToUnlocked = 1;

    RoomSaveable roomSaveable;
    /// The furniture that stands here.
    std::vector<Ref<Object>> roomItems;
    Ref<CustomerMovement> currentCustomer;
    /// The current or last guest is one of the contest's, whose room counts toward a challenge once it is clean.
    bool isServedToContestCustomer = false;
    DoubleEarningBoost doubleEarning;

    void OnCreate() override;
    void OnUpdate() override;

    // The record and the status.

    /// Starts a fresh record.
    void InitializeRoomData();
    /// Makes the room, and its guest, match the record.
    void LoadSavedData();
    /// Puts the room back as a new game has it.
    void ResetRoom();
    RoomStatus GetRoomStatus() const { return roomSaveable.roomStatus; }
    bool IsPurchased() const { return GetRoomStatus() >= RoomStatus::NotReady; }
    /// Ready, or in use since it was.
    bool IsPrepared() const { return GetRoomStatus() >= RoomStatus::Ready; }
    bool IsRoomOccupied() const { return GetRoomStatus() == RoomStatus::Occopied; }
    /// Dirty, and taken on by no cleaner.
    bool IsLeftDirty() const { return GetRoomStatus() == RoomStatus::Dirty && !roomProperties.beingCleaned; }
    void UpdateRoomStatus(RoomStatus status);
    /// Changes whenever a room's status may have, so that what shows the rooms' statuses need not look at every room
    /// in every frame.
    static unsigned StatusRevision() { return statusRevision; }
    /// Shows or hides what can only be seen through an open door.
    void EnableRoomObjects(bool enable);
    void OnOpenDoor();
    /// Bars the doorway while a guest or a cleaner has the room.
    void UpdatePlayerLock();

    // Buying it.

    /// Brings the lock board and the video offer in line with the status and the player's level.
    void SetRoomLockStatus();
    bool OnPurchaseRoom();
    /// Counts one video, by whose share the price falls.
    void OnAdWatchSuccess();
    void PurchasedRoomByAd();
    int GetTotalAdsWatchedToUnlockRoom() const { return roomSaveable.totalAdsWatchedForRoomUnlock; }

    // The rent.

    int GetRoomTotalExpense() const;
    float GetPerDayRoomRent() const;
    /// What a stay costs as the reception and the objectives show it.
    int DisplayedRent() const;
    /// Starts the room's own double rent.
    void OnSuccessDoubleEarning();

    // A stay.

    /// Checks the guest in and takes the rent, which it returns. `stayTimeDuration` counts half days.
    int AssignCustomer(const Visit& visit, CustomerMovement& customer, float stayTimeDuration);
    /// Shuts and locks the door behind a guest or a cleaner.
    void CustomerEntersRoom();
    void CustomerLeaveRoom();
    /// The guest has reached the room.
    void StartOccupiedTimer();
    /// Whether the time that a motel's guest asked for is up.
    bool IsStayOver() const;
    /// Ends the stay, if there is one: the guest leaves and the room is dirty.
    void LeaveRoomOnVoyageComplete();

    // Preparing it.

    /// The trash and the dust that a new room held have gone.
    bool AreAllTrashTasksComplete() const {
        return roomSaveable.isDustBinTrashCleaned && roomSaveable.isMopTrashCleaned;
    }
    /// Works out the next step and the status, and shows them if the player is here.
    void CheckRoomProgress(bool isRoomPropertyUpdated);
    /// Opens the shop on what the room needs next.
    void OpenGameStore() const;
    bool CheckSpecificRoomReadyOnce();
    bool CheckRoomReadyWithRentSlab(int price) const;

    /// False when the room is full.
    bool OnPlaceItemInRoom(CategoryName catName, int subCatId, int itemId);
    void OnPlaceSavedItemInRoom(CategoryName catName, int subCatId, int itemId);
    void OnRemoveItem(CategoryName catName, int subCatId, int itemId);
    /// The first must-place slot that is empty, or -1.
    int AnyRemainingItemToPlace() const;
    void AddRoomItem(Object& item);
    /// A bed that goes leaves its sheet to the inventory.
    void RemoveItem(Object& item);

    // Each stores one panel's paint. The last panel of its kind completes the tutorial's painting task.
    void SetWallItemId(int indicaterId, int itemId);
    void SetFloorItemId(int indicaterId, int itemId);
    void SetCeilingItemId(int indicaterId, int itemId);

    // Cleaning it after a stay.

    void OnDirtyRoomTrashRemove();
    void OnDirtyRoomDustRemove();
    /// A cleaner claims the room, reaches it, gives it up, finishes it.
    void ClaimForCleaning();
    void BeginCleaning();
    void AbandonCleaning();
    void MakeRoomReady();

    // Comfort, on the ship.

    void SetRoomComfort(ComfortState state);
    void OnTapToComfort();
    void DisableComfortVfx();

private:
    /// Sets the status in the record.
    void SetStatus(RoomStatus status);
    static inline unsigned statusRevision = 0;

    struct PaintNames;

    bool IsPlayerInside() const;
    void RestoreGuest();
    void ForgetGuest();
    void UpdateDirtyRoomAccordingState();
    bool HasDirt() const { return dirtyTrashCount > 0 || dirtyDustCount > 0; }
    void OnAfterStayPieceRemoved(int& piecesLeft);
    void FinishCleaning();
    void ShowTags(bool isCleanerAtWork);
    void ShowComfort(bool sad, bool happy);

    bool IsLevelReached() const;
    bool RefusesPurchase() const;
    int PricePerAd() const;
    void Unlock();

    void CountDownStay();
    void CountDownDoubleEarning();

    void OnReady(bool isRoomPropertyUpdated);
    void DisplayProgressTask() const;
    std::vector<AreaProgressTask> ProgressTasks() const;
    std::string ItemTaskText(int entry) const;
    /// The first kind of paint that some panel still lacks: walls, floor, ceiling; or -1.
    int UnpaintedSubCategory() const;
    void StorePaint(std::vector<int>& paints, int panel, int itemId, const PaintNames& names);
    void CompletePaintTutorial(const PaintNames& names) const;

    int fullPrice = 0;
    /// The must-place slot whose item the player last took away.
    int emptiedSlot = -1;
    int dirtyTrashCount = 0;
    int dirtyDustCount = 0;
    bool startOccupiedTimer = false;
    /// The first item has been reported to the analytics.
    bool itemPlaced = false;
};
