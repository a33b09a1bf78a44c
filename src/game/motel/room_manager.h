#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "game/base/motel_types.h"
#include "game/base/saved_record.h"

class Camera;
class CustomerMovement;
class Room;

/// All the rooms of a map: loads and saves them, answers for them, and knows which one the player is in.
class RoomManager : public Component {
public:
    static inline Ref<RoomManager> instance;

    /// A room's index here is its `roomNumber`.
    std::vector<Ref<Room>> rooms;
    /// Where cleaners change floors.
    std::vector<Vec3> stairsPoints;
    /// On an object that is active only during a decor preview.
    Ref<Camera> roomsPreviewCamera;
    std::string roomRentSound = "till";

    /// The room the player stands in, or -1.
    int currentRoomNumber = -1;
    bool isDataInitialized = false;
    /// Guests who were out shopping when the voyage ended; their stay ends when their shopper is back.
    std::vector<Ref<CustomerMovement>> waitingToLeave;

    void OnCreate() override;

    Routine InitlizeLoadingRoomProperties();
    Routine ResetRoom(int index);

    /// Empty for an index outside the list.
    Ref<Room> GetRoom(int index) const;
    /// The one the player stands in, if any.
    Ref<Room> CurrentRoom() const { return GetRoom(currentRoomNumber); }

    bool OnPurchaseRoom(int index);
    void OnPurchaseRoomByAd(int index);
    void OnDoubleRoomRent(int index);
    void OnOpenDoor(int index);
    void SetWallItemId(int roomId, int wallId, int itemId);
    void SetFloorItemId(int roomId, int floorId, int itemId);
    void SetCeilingItemId(int roomId, int ceilingId, int itemId);
    void UpdateCurrentRoomProgressStatus();
    void OnLevelUpdate();
    void OnRoomComfortCheck(int roomId);

    /// The first Ready room.
    Ref<Room> GetEmptyRoom() const;
    /// The first Dirty room that no cleaner has claimed and the player is not in.
    Ref<Room> GetDirtyRoom() const;
    bool IsRoomBeingCleaned(int roomId) const;
    // A room counts as ready here also while it is occupied or dirty.
    bool IsAnyRoomReady() const { return GetReadyRoomCount() > 0; }
    bool IsRoomReady(int roomIndex) const;
    int GetReadyRoomCount() const;
    bool IsAllRoomsPurchased() const;
    bool IsAnyRoomDirty() const;
    bool AreAllPurchasedRoomsCleaned() const { return !IsAnyRoomDirty(); }
    /// Whether some Ready room still waits for a guest.
    bool AreAllReadyRoomsEmpty() const;
    bool isRoomNeededComfort(int roomId) const;
    bool CheckSpecificRoomReadyOnce(int roomIndex);
    bool CheckRoomReadyWithRent(int roomIndex, int roomRent) const;
    Vec3 GetClosestStairsPoint(Vec3 position) const;
    /// Where a previewed paint starts to spread; none when it is to show at once.
    std::optional<Vec3> GetFloorPaintPoint(int roomIndex) const;
    std::optional<Vec3> GetCeilingPaintPoint(int roomIndex) const;
    bool IsDecorThemePreviewModeEnabled() const;

    /// Calls the shoppers home and notes who else is to leave; they do once the voyage's time is up.
    void RemoveAllCustomersOnVoyageComplete();
    /// Sends the noted guests away, one after another.
    void LeaveInsideRoomCustomers();
    void LeaveRoomWhenCruiseIsOnMaintance();
    /// The guest's stay ends as soon as their shopper is back.
    void CallShopperHome(CustomerMovement& guest);
    /// On the ship, asks the cruise to start boarding when no cabin is dirty.
    void StartBoardingIfAllClean();

    /// Recounts the dirty rooms for the player, unless a cleaner is employed.
    void DisplayDirtyRoomNotification();
    /// Recounts the empty rooms for the player, unless a receptionist is employed.
    void DisplayEmptyRoomNotification();
    void UpdateReceptionAreaProgress(bool enable);
    /// Why no guest comes to the reception now: the ship is at sea or waits for clean cabins, or the switch is off.
    /// Empty while guests come.
    std::string_view WhyNoGuestComes() const;
    /// The same in the player's language, with how many cabins are still Dirty while boarding waits for them.
    std::string SayWhyNoGuestComes() const;
    /// While no room is ready, what holds them, by how many are Occupied and Dirty, and what frees one: their
    /// cleaning, or the next check-out. Empty while a room is ready.
    std::string SayWhyNoRoomIsReady() const;
    /// The door of the Dirty room that is left to the player to clean, as RoomLeftToThePlayer says; none otherwise.
    Ref<Object> RoomForThePlayerToClean() const;
    /// A Dirty room that no cleaner has taken on, while there are more of them than cleaners looking for work: the one
    /// the player stands in, else the one given before while it stays so, else the nearest past those that the
    /// cleaners take next. None while the cleaners see to every dirty room.
    Ref<Room> RoomLeftToThePlayer() const;
    /// Offers the decor button if the player is in a room.
    void EnableDecorCollectionBtn();

private:
    Ref<Room> CheckedRoom(int index) const;
    void CheckVisibilityForRoomCanvases();
    Routine SendGuestsAway();

    /// By room. A deque, because each must stay where it is.
    std::deque<SavedRecord<RoomSaveable>> records;
    /// Guests who are to leave once the voyage is over.
    std::deque<Ref<CustomerMovement>> customersNotOnShopping;
    RoutineHandle departures;
    /// The room last left to the player, kept so that the way shown does not change while the player walks it.
    mutable Ref<Room> roomLeftToThePlayer;
};
