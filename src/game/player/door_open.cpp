/*
 * A request to open or close picks target positions, a rotation or a scale for the door's kind,
 * and OnUpdate then blends towards them until the motion ends. Customers, the player's trigger and
 * the interact button all end in InteractWithDoor, each after its own checks of lock and
 * ownership. The room behind is shown before the door starts to open and hidden only after it has
 * shut. Hovering chooses the label and the button from the same room and lock states that
 * OnInteract acts on.
 */
#include "game/player/door_open.h"

#include "engine/physics/collider.h"
#include "game/core/notices.h"
#include "game/core/sound_controller.h"
#include "game/motel/room.h"
#include "game/motel/room_manager.h"
#include "game/player/surroundings.h"
#include "game/ui/ui_controller.h"

namespace {

bool NeedsComfortCheck(int roomId) {
    // The id is tested first, so a door to no room never needs the room manager.
    return roomId >= 0 && RoomManager::instance->isRoomNeededComfort(roomId);
}

} // namespace

void DoorOpen::OnCreate() {
    // A sliding-up door turns its leaves and not itself, so its starting angles come from the
    // first leaf.
    initialDoorAngle = (isSlidingUp ? GetObject().Child(0) : GetObject()).LocalEuler();
}

void DoorOpen::InteractWithDoor(bool open) {
    // Asking for the state the door already has, or is moving to, changes nothing, so repeated
    // calls do not restart the motion.
    if (open == isOpen) {
        return;
    }
    isOpen = open;
    isInInteraction = true;
    LetThrough(open);
    if (open) {
        ShowRoom(true);
    }

    const float angle = open ? doorOpenAngle : doorCloseAngle;
    if (isSlidingDoor) {
        targetPositions = open ? doorsOpenPositions : doorClosePositions;
        // Only a sliding-up door uses this rotation; other sliding doors just move their leaves.
        targetRotation = Euler(angle, initialDoorAngle.y, initialDoorAngle.z);
    } else if (isWindow) {
        // The pane's current scale is copied first so that only its height changes.
        targetScale = GetObject().Child(0).LocalScale();
        targetScale.y = angle;
    } else {
        targetRotation = Euler(initialDoorAngle.x, angle, initialDoorAngle.z);
    }
}

/// An opening leaf can still be aimed at, but neither holds up nor shoves whoever walks through.
void DoorOpen::LetThrough(bool open) const {
    for (Collider* collider : GetObject().GetAllInChildren<Collider>(Search::All)) {
        // A window stays solid even when open, and a door turns solid again as soon as it starts
        // to close.
        collider->SetTrigger(open && !isWindow);
    }
}

void DoorOpen::OnUpdate() {
    if (!isInInteraction) {
        return;
    }
    // Each blend starts from the current pose, not from where the motion began, so the pose runs
    // ahead of the transition value. With smooth at 1.25, the value reaches 1 after 0.8 seconds.
    MoveTowardsTargets(transition);
    transition += Time::Delta() * smooth;
    if (transition < 1) {
        return;
    }
    // A full blend lands exactly on the target, whatever the last frame's length.
    MoveTowardsTargets(1);
    transition = 0;
    isInInteraction = false;
    // The room is hidden only behind a shut door, and only while PlayersRoom gives no room.
    if (!isOpen && !PlayersRoom()) {
        ShowRoom(false);
    }
}

void DoorOpen::MoveTowardsTargets(float t) {
    Object& door = GetObject();
    if (isSlidingDoor) {
        // The smaller count is used, so leaves without a target stay put and spare targets are
        // ignored.
        for (int i = 0; i < std::min(door.ChildCount(), int(targetPositions.size())); ++i) {
            Object& leaf = door.Child(i);
            leaf.SetLocalPosition(Lerp(leaf.LocalPosition(), targetPositions[i], t));
            if (isSlidingUp) {
                leaf.SetLocalRotation(Slerp(leaf.LocalRotation(), targetRotation, t));
            }
        }
    } else if (isWindow) {
        door.Child(0).SetLocalScale(Lerp(door.Child(0).LocalScale(), targetScale, t));
    } else {
        door.SetLocalRotation(Slerp(door.LocalRotation(), targetRotation, t));
    }
}

void DoorOpen::ShowRoom(bool shown) const {
    if (const Ref<Room> room = RoomAt(doorRoomId)) {
        room->EnableRoomObjects(shown);
    }
}

void DoorOpen::PlayDoorSound(bool open) {
    if (!IsEnabled()) {
        return;
    }
    SoundController& sounds = *SoundController::instance;
    const std::string& own = open ? doorOpenSound : doorCloseSound;
    const std::string& shared = open ? sounds.doorOpenSound : sounds.doorCloseSound;
    sounds.PlayInGameSound(own.empty() ? shared : own);
}

bool DoorOpen::LeadsToPlayersOwn() const {
    // Doors to no room, and all doors when there is no room manager, count as the player's own.
    if (doorRoomId < 0 || !RoomManager::instance) {
        return true;
    }
    const std::vector<Ref<Room>>& rooms = RoomManager::instance->rooms;
    // An index past the list also counts as the player's own: with five rooms, 5 gives true, while
    // 4 depends on that room's purchase.
    return doorRoomId >= std::ssize(rooms) || rooms[size_t(doorRoomId)]->IsPurchased();
}

void DoorOpen::OnCustomerOpenDoor() {
    if (!isLock && LeadsToPlayersOwn()) {
        InteractWithDoor(true);
    }
}

/// A shopper goes home through a guest's locked door, but never into a room that nobody has bought.
void DoorOpen::OnCustomerOpenDoorStore() {
    if (LeadsToPlayersOwn()) {
        InteractWithDoor(true);
    }
}

void DoorOpen::OnCustomerCloseDoor() {
    InteractWithDoor(false);
}

void DoorOpen::OnPlayerEnterTrigger(bool open) {
    // Closing is always allowed; the lock and the ownership matter only for opening.
    if (!open || (!isLock && LeadsToPlayersOwn())) {
        InteractWithDoor(open);
        PlayDoorSound(open);
    }
}

void DoorOpen::OnHoverItems() {
    if (!IsTutorialDone("StartCutScene")) {
        return;
    }
    std::string_view label = interactName;
    bool offersButton = tapOpenOnly;
    // The order sets which message wins: cleaning hides the comfort check, and both hide the
    // locked label. Cleaning also withdraws the button, while a comfort check offers it even if
    // tapOpenOnly is off.
    if (doorRoomId >= 0 && RoomManager::instance->IsRoomBeingCleaned(doorRoomId)) {
        label = "Please wait! The room is being cleaned!";
        offersButton = false;
    } else if (NeedsComfortCheck(doorRoomId)) {
        label = "Tap on the door to check cabin comfort";
        offersButton = true;
    } else if (isLock && Time::Now() < showLockedUntil) {
        label = "Locked";
    }
    UIController::instance->DisplayHoverObjectName(label, true, HoverInstructionType::Unknown);
    if (offersButton && !HeldItem()) {
        UIController::instance->OnChangeInteraction(InteractType::Pick, true);
    }
}

void DoorOpen::OnInteract() {
    constexpr float kLockedLabelSeconds = 1.5f;
    // The comfort check comes before the lock, so a locked room can still be checked from its
    // door.
    if (NeedsComfortCheck(doorRoomId)) {
        RoomManager::instance->OnRoomComfortCheck(doorRoomId);
    } else if (isLock) {
        // Using a locked door at second 10 shows the locked label until 11.5.
        showLockedUntil = Time::Now() + kLockedLabelSeconds;
        PlayHandSound("door_locked");
    } else {
        InteractWithDoor(!isOpen);
        // The call above has already flipped isOpen, so this plays the sound of the new state.
        PlayDoorSound(isOpen);
    }
}
