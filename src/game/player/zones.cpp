// The two kinds of unseen volume: door zones and areas.

#include "engine/physics/collider.h"
#include "game/business/business.h"
#include "game/business/business_table.h"
#include "game/core/game_controller.h"
#include "game/cruise/cruise_manager.h"
#include "game/environment/snowfall_manager.h"
#include "game/motel/room_decor_ui_manager.h"
#include "game/motel/room_manager.h"
#include "game/player/door_open.h"
#include "game/player/layers.h"
#include "game/player/surroundings.h"
#include "game/player/trigger_area.h"
#include "game/player/trigger_detecter.h"
#include "game/retail/shopper.h"

namespace {

// An area without a row in the business table counts as one that does not keep snow out, so the
// snowfall is left alone there.
bool KeepsSnowOut(ObjectRelavance area) {
    const BusinessRow* row = RowOf(area);
    return row && row->keepsSnowOut;
}

// Does nothing without a snowfall manager or for an area that does not keep snow out. TriggerArea
// passes false as the player comes in and true as the player leaves.
void AllowSnow(ObjectRelavance area, bool allow) {
    if (SnowfallManager::instance && KeepsSnowOut(area)) {
        SnowfallManager::instance->HandleSnowfallState(allow);
    }
}

} // namespace

// A zone may have no leaf, one or two. The unset ones are dropped here, so the callers can loop
// without testing for null.
std::vector<DoorOpen*> TriggerDetecter::Doors() const {
    std::vector<DoorOpen*> doors{door.Get(), door2.Get()};
    std::erase(doors, nullptr);
    return doors;
}

// Only the player's entry asks this, so customers, employees and trolleys still open a cruise door
// at sea.
bool TriggerDetecter::IsSealedForVoyage() const {
    return triggerAreaType == AreaType::CruiseDoor && CruiseManager::IsOnVoyage();
}

void TriggerDetecter::OnTriggerEnter(Collider& other) {
    const std::string& tag = other.Tag();
    // Set even when the door stays sealed, and kept until the player's own exit, because the exit
    // of a customer or employee consults it.
    isPlayerInside = isPlayerInside || tag == tags::kPlayer;
    for (DoorOpen* leaf : Doors()) {
        // This case must come before the next one, which also matches the customer tag and would
        // hide it. The shopper is looked for among the collider's parents too.
        if (tag == tags::kCustomer && other.GetObject().GetInParent<Shopper>()) {
            leaf->OnCustomerOpenDoorStore();
        } else if (tag == tags::kCustomer || tag == tags::kEmployee || tag == tags::kTrolleyTop) {
            leaf->OnCustomerOpenDoor();
        } else if (tag == tags::kPlayer && !IsSealedForVoyage()) {
            leaf->OnPlayerEnterTrigger(true);
        }
    }
}

void TriggerDetecter::OnTriggerExit(Collider& other) {
    const std::string& tag = other.Tag();
    if (tag == tags::kPlayer) {
        isPlayerInside = false;
        for (DoorOpen* leaf : Doors()) {
            leaf->OnPlayerEnterTrigger(false);
        }
        // Leaving a door zone may also mean stepping into a room, so the decor panel is told only
        // when the player is in no room.
        if (!PlayersRoom() && RoomDecorUIManager::instance) {
            RoomDecorUIManager::instance->OnLeavingRoom();
        }
    } else if (tag == tags::kCustomer || tag == tags::kEmployee) {
        for (DoorOpen* leaf : Doors()) {
            // Nobody shuts a door in the player's face, unless it is to stay shut.
            if (!isPlayerInside || leaf->isLock) {
                leaf->OnCustomerCloseDoor();
            }
        }
    }
}

bool TriggerArea::IsPlayer(const Collider& collider) {
    return collider.Tag() == tags::kPlayer;
}

void TriggerArea::OnTriggerEnter(Collider& other) {
    if (IsPlayer(other)) {
        AllowSnow(relatedTo, false);
        ReportPlayerAround(true);
        ApplyInteriorViewDistance();
    }
}

void TriggerArea::OnTriggerStay(Collider& other) {
    // The exchange clears the flag as it is read, so the player is reported back once after an
    // exit and not on each further stay.
    if (IsPlayer(other) && std::exchange(isTriggerExit, false)) {
        ReportPlayerAround(true);
    }
}

void TriggerArea::OnTriggerExit(Collider& other) {
    if (IsPlayer(other)) {
        // Only the cloth store arms the flag that OnTriggerStay consumes. If the player still
        // touches the volume after an exit, the next stay reports the presence again.
        isTriggerExit = relatedTo == ObjectRelavance::ClothStore;
        ReportPlayerAround(false);
        AllowSnow(relatedTo, true);
        RestoreViewDistance();
    }
}

// The reception has no part in the business lookup and goes to the room manager. For an area that
// has no business, nothing is reported.
void TriggerArea::ReportPlayerAround(bool around) const {
    if (relatedTo == ObjectRelavance::Reception) {
        RoomManager::instance->UpdateReceptionAreaProgress(around);
    } else if (const Ref<Business> business = Businesses::Find(relatedTo)) {
        // The area that is left is named too, so that a business of several areas can tell which one it was.
        business->SetPlayerAround(around, areaId);
    }
}

void TriggerArea::ApplyInteriorViewDistance() const {
    if (interiorCamFarVal > 0) {
        GameController::instance->SetDefaultCullDistance(interiorCamFarVal);
    }
}

// Uses the same test as ApplyInteriorViewDistance, so an area with no distance of its own does not
// reset the camera.
void TriggerArea::RestoreViewDistance() const {
    if (interiorCamFarVal > 0) {
        GameController::instance->SetDefaultPlayerCamSetting();
    }
}
