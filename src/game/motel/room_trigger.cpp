/*
 * Follows the player between rooms through RoomManager's currentRoomNumber and switches each
 * room's contents, lock, progress display and view distance to match. Entering and staying lead to
 * the same Enter, which runs once because it records the room first. Leaving clears the number
 * only if no other room has claimed it. The unlock board handles the step before that, offering a
 * room for sale and opening its door once bought.
 */
#include "game/motel/room_trigger.h"

#include "game/business/unlock_points.h"
#include "game/core/game_controller.h"
#include "game/core/notices.h"
#include "game/environment/snowfall_manager.h"
#include "game/motel/room.h"
#include "game/motel/room_decor_ui_manager.h"
#include "game/motel/room_manager.h"
#include "game/motel/room_panels.h"
#include "game/player/door_open.h"
#include "game/player/paint_brush_tool.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/ui/ui_controller.h"
#include "game/ui/upgrades_ui_manager.h"

void RoomTrigger::OnTriggerEnter(Collider& other) {
    OnTriggerStay(other);
}

/// Staying counts as entering when the player was here before the rooms had loaded, or has just left the room next
/// door.
void RoomTrigger::OnTriggerStay(Collider& other) {
    RoomManager& rooms = *RoomManager::instance;
    // This runs for as long as the player stays, and the comparison with the current room keeps
    // Enter from repeating.
    if (IsPlayer(other) && GameController::instance->isDataInitialized && rooms.currentRoomNumber != areaId) {
        Enter();
    }
}

void RoomTrigger::Enter() {
    RoomManager& rooms = *RoomManager::instance;
    // Must come first: CurrentRoom looks the room up by this number, and the lock and progress
    // calls below ask whether the player is inside.
    rooms.currentRoomNumber = areaId;
    Room& room = *rooms.CurrentRoom();
    room.EnableRoomObjects(true);
    room.UpdatePlayerLock();
    room.CheckRoomProgress(false);
    if (GameController::instance->currentPicketItem && !room.AreAllTrashTasksComplete()) {
        UIController::instance->DisplayInstructions("Clean all trash");
    }
    const Ref<Object> tool = GameController::instance->currentPickedTool;
    if (tool && tool->Get<PaintBrushTool>()) {
        UIController::instance->paintCountContainer->SetActive(true);
    }
    rooms.EnableDecorCollectionBtn();
    ApplyInteriorViewDistance();
}

void RoomTrigger::OnTriggerExit(Collider& other) {
    RoomManager& rooms = *RoomManager::instance;
    if (!IsPlayer(other)) {
        return;
    }
    // After a teleport the next room may have been entered already.
    if (rooms.currentRoomNumber == areaId) {
        rooms.currentRoomNumber = -1;
        UIController::instance->UpdateGameProgressText(false, "");
        RoomPanels::instance->DisableRoomRentCntnr();
        RoomDecorUIManager::instance->OnLeavingRoom();
        RestoreViewDistance();
    }
    if (SnowfallManager::instance) {
        SnowfallManager::instance->HandleSnowfallState(true);
    }
    // Looked up by areaId, because the current number is now -1 or already belongs to the next
    // room.
    Room& room = *rooms.GetRoom(areaId);
    room.UpdatePlayerLock();
    // With the door open the inside can still be seen, so the objects are hidden on leaving only
    // when it is closed.
    room.EnableRoomObjects(room.Door->isOpen);
}

void RoomUnlockCollider::OnHoverItems() {
    if (IsTutorialDone("StartCutScene")) {
        const Room::RoomProperties& room = RoomManager::instance->GetRoom(roomIndex)->roomProperties;
        OfferPurchase("Tap To Unlock Cabin!", room.reqLevel, room.roomPurchasingPrice);
    }
}

void RoomUnlockCollider::OnInteract() {
    // A refused purchase leaves the door and the upgrades panel untouched.
    if (RoomManager::instance->OnPurchaseRoom(roomIndex)) {
        RoomManager::instance->OnOpenDoor(roomIndex);
        UpgradesUIManager::instance->UpdateLockStatus();
    }
}
