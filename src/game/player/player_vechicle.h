#pragma once

#include "engine/render/sprite.h"
#include "game/base/interactable_objects.h"
#include "game/player/vehicle_types.h"

class Text;

/// A hoverboard or trolley that stands in the world: owned, or borrowed for watching videos.
class PlayerVechicle : public Component, public InteractableObjects {
public:
    VehicleType vechicleType = VehicleType::HoverBoard;
    std::string vehicleName;
    float vehicleSpeed = 0;
    /// How long a borrowed hoverboard lasts, in game days.
    float acquireTime = 0;
    int requiredRVToUnlocked = 1;
    int totalRVWatched = 0;
    int vehicleId = 0;
    bool purchasedVehicle = false;
    Sprite icon;
    /// The trolley's basket; what lies in it are its children.
    Ref<Object> itemsContainer;
    /// Where a restocker takes a box out of the basket.
    Ref<Object> itemsThrowPoint;
    /// The sign that offers it, and the videos still needed; empty on an owned one.
    Ref<Object> offerSign;
    Ref<Text> totalAdsText;

    /// Owned, or all its videos watched.
    bool IsVehicleActive() const { return purchasedVehicle || totalRVWatched >= requiredRVToUnlocked; }
    Vec3 GetInitialPosition() const { return initialPosition; }
    void EnableContainerItemColliders(bool enable);
    /// Lets whatever lies in the basket fall to the floor.
    void Unload();
    /// Switches the outline, bobbing and sign that draw the eye to an offer.
    void ShowAsOffer(bool shown);
    void OnSuccessRV();
    void updateUI();

    void OnHoverItems() override;
    void OnInteract() override;
    void TurnOffOutline() override;

    void OnCreate() override;

private:
    bool IsFreeForThisVisit() const;
    void OpenOfferPanel();

    Vec3 initialPosition;
};
