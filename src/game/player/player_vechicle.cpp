/*
 * Takes a parked vehicle from offer to ride. Aiming at it shows either its name or the video
 * panel, each watched video comes back through OnSuccessRV, and the one that completes the count
 * mounts the vehicle through the rider component. The count in totalRVWatched is what keeps a
 * borrowed vehicle active between rides, until the rider component sets it back to zero when a
 * hoverboard's time is up. The basket methods at the end work on the direct children of
 * itemsContainer.
 */
#include "game/player/player_vechicle.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/ui/graphic.h"
#include "game/ads/monetization_manager.h"
#include "game/core/game_manager.h"
#include "game/player/controlsmanager.h"
#include "game/player/item_pickand_place.h"
#include "game/player/playervehicle_interaction.h"
#include "game/player/playervehiclemanager.h"
#include "game/player/surroundings.h"
#include "game/progression/game_objective_manager.h"
#include "game/ui/ui_controller.h"

namespace {

PlayervehicleInteraction& Rider() {
    return *Controlsmanager::instance->playervehicleInteraction;
}

} // namespace

void PlayerVechicle::OnCreate() {
    // Kept in local coordinates, and put back the same way when a borrowed board's time has run
    // out.
    initialPosition = GetObject().LocalPosition();
    updateUI();
    ShowAsOffer(!purchasedVehicle);
}

void PlayerVechicle::updateUI() {
    if (totalAdsText) {
        // With 3 videos required and 1 watched this shows 2; the floor of 0 covers a count that
        // has gone past the requirement.
        totalAdsText->text = std::to_string(std::max(requiredRVToUnlocked - totalRVWatched, 0));
    }
}

void PlayerVechicle::ShowAsOffer(bool shown) {
    ShowOutline(GetObject(), shown);
    if (const Ref<Animator> bobbing = Get<Animator>()) {
        bobbing->SetEnabled(shown);
    }
    if (offerSign) {
        offerSign->SetActive(shown);
    }
}

bool PlayerVechicle::IsFreeForThisVisit() const {
    // These flags cover every vehicle of the type, whatever its own video count says.
    const Playervehiclemanager& vehicles = *Playervehiclemanager::Instance;
    return (vechicleType == VehicleType::Trolly && vehicles.trolleyForSession) ||
           (vechicleType == VehicleType::HoverBoard && vehicles.hoverboardForSession);
}

void PlayerVechicle::OnHoverItems() {
    // With an item in hand the player is aiming at the basket, not asking for a ride.
    if (Rider().IsRiding() || (vechicleType == VehicleType::Trolly && HeldItem())) {
        return;
    }
    if (IsVehicleActive() || IsFreeForThisVisit()) {
        OfferInteraction(vehicleName);
    } else {
        OpenOfferPanel();
    }
}

void PlayerVechicle::TurnOffOutline() {
    UIController::instance->ShowVehicleRVPanel(false);
}

void PlayerVechicle::OpenOfferPanel() {
    // The video may end after the vehicle is gone, so the callback holds a reference that it can
    // test, not a bare pointer.
    const auto onVideoWatched = [vehicle = Ref<PlayerVechicle>(this)] {
        if (vehicle) {
            vehicle->OnSuccessRV();
        }
    };
    UIController::instance->EnableMonetizationRVPanel(
        vehicleName, icon, vechicleType, acquireTime, onVideoWatched, [] {}, requiredRVToUnlocked - totalRVWatched);
}

void PlayerVechicle::OnInteract() {
    if (Rider().IsRiding()) {
        return;
    }
    bool hasStarted = false;
    if (purchasedVehicle || IsFreeForThisVisit()) {
        hasStarted = Rider().EnterVechicle(*this, -1);
    } else if (IsVehicleActive()) {
        // A borrowed vehicle whose videos are already watched. This way in leaves the remaining
        // ride time as it is, where EnterVechicle would set a hoverboard's clock to the full time
        // again.
        hasStarted = Rider().EnterVechicleAgain(*this);
        if (vechicleType == VehicleType::HoverBoard) {
            MonetizationManager::instance->DisableAllHoverBoardsVehicle();
        }
    } else {
        OpenOfferPanel();
    }
    if (hasStarted) {
        GameObjectiveManager::instance->OnPerformTask("HvrBrdUsed");
    }
}

void PlayerVechicle::OnSuccessRV() {
    ++totalRVWatched;
    updateUI();
    // With 2 videos required, the first one only lowers the number on the sign and the second
    // starts the ride.
    if (totalRVWatched < requiredRVToUnlocked) {
        return;
    }
    if (vechicleType == VehicleType::Trolly) {
        Playervehiclemanager::Instance->SetTrolleyForSession();
        GameManager::CallFireBase("trolleytaken");
    } else {
        MonetizationManager::instance->DisableAllHoverBoardsVehicle();
        ++MonetizationManager::instance->totalHoverBoardsAdsWatched;
        MonetizationManager::instance->DisplayHoverBoardInstruction();
        GameManager::CallGoogleAnalytic("hoverboard_RV");
    }
    // A newly earned ride, so it goes through the call that sets the clock.
    Rider().EnterVechicle(*this, vehicleId);
}

void PlayerVechicle::EnableContainerItemColliders(bool enable) {
    for (const Object* load : itemsContainer->Children()) {
        if (const Ref<ItemPickandPlace> item = load->Get<ItemPickandPlace>(); item && enable) {
            // Only when the colliders come back on, as the ride is over then and the load lies
            // where the trolley was left.
            item->SavePose();
        }
        for (Collider* collider : load->GetAll<Collider>()) {
            collider->SetEnabled(enable);
        }
    }
}

void PlayerVechicle::Unload() {
    for (Object* load : itemsContainer->Children()) {
        load->SetParent(nullptr);
        if (const Ref<ItemPickandPlace> item = load->Get<ItemPickandPlace>()) {
            item->isAtTrolley = false;
            // A kinematic body ignores gravity and would stay hanging where the basket held it.
            item->SetKinematic(false);
        }
    }
}
