#pragma once

#include "game/base/interactable_objects.h"
#include "game/player/trigger_area.h"

/// The volume that fills a room; `areaId` is the room's index. It tells the rooms which one the player is in.
class RoomTrigger : public TriggerArea {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void Enter();
};

/// The lock board of a room that is not bought yet.
class RoomUnlockCollider : public Component, public InteractableObjects {
public:
    int roomIndex = 0;

    void OnHoverItems() override;
    void OnInteract() override;
    void TurnOffOutline() override {}
};
