#pragma once

#include "game/base/interactable_objects.h"

/// A hinged door that swings about its own origin, a sliding door whose children are its leaves, or a window whose
/// first child is its pane.
class DoorOpen : public Component, public InteractableObjects {
public:
    bool isWindow = false;
    bool isOpen = false;
    bool isLock = false;
    /// Offers the interact button while aimed at.
    bool tapOpenOnly = true;
    /// The index of the room behind it, or -1.
    int doorRoomId = -1;
    /// Degrees about y for a hinged door and about x for a sliding-up one; for a window, the pane's vertical scale.
    float doorOpenAngle = 100;
    float doorCloseAngle = 0;
    /// A motion lasts 1 / smooth seconds.
    float smooth = 1.25f;
    std::string interactName = "Door";
    bool isSlidingDoor = false;
    std::vector<Vec3> doorClosePositions;
    std::vector<Vec3> doorsOpenPositions;
    bool isSlidingUp = false;
    /// The shared door sounds play when these are empty.
    std::string doorOpenSound;
    std::string doorCloseSound;

    /// Moves without a sound, locked or not.
    void InteractWithDoor(bool open);
    void PlayDoorSound(bool open);
    void OnCustomerOpenDoor();
    /// Shoppers get in even when the door is locked.
    void OnCustomerOpenDoorStore();
    void OnCustomerCloseDoor();
    /// Walking into a door opens it only where the way is the player's; elsewhere it opens when used, or not at all.
    void OnPlayerEnterTrigger(bool open);
    /// Into no room, or into a room that the player has bought.
    bool LeadsToPlayersOwn() const;

    void OnHoverItems() override;
    void OnInteract() override;
    void TurnOffOutline() override {}

    void OnCreate() override;
    void OnUpdate() override;

private:
    void MoveTowardsTargets(float t);
    void ShowRoom(bool shown) const;
    void LetThrough(bool open) const;

    Vec3 initialDoorAngle;
    std::vector<Vec3> targetPositions;
    Vec3 targetScale;
    Quat targetRotation;
    float transition = 0;
    bool isInInteraction = false;
    float showLockedUntil = 0;
};
