#pragma once

#include "engine/scene/scene.h"
#include "game/base/interactable_objects.h"
#include "game/cinema/cinema_records.h"

class CinemaScreen;
class Image;

/// The projector of a screen, which starts its movie once enough tickets are sold.
class ProjectorScreen : public Component, public InteractableObjects {
public:
    int projectorIdOrScreenId = 0;
    /// Its movie is playing.
    bool inUse = false;
    /// The light beam, shown while playing.
    Ref<Object> rays;
    /// A projectionist is on the way.
    bool isEmployeeUse = false;
    ProjectorType projectorType = ProjectorType::Conventional;

    void OnHoverItems() override;
    void OnInteract() override;
    void TurnOffOutline() override;

    bool CanEmployeeInteractWithProjector();
    void ResetMultiMediaInUse();
    void OnEmployeeInteractWithProjector();
    void OnExpireEmployee();

private:
    CinemaScreen& Screen() const;
    /// The screening has sold enough tickets; true also when the look-up fails for the player.
    bool HasEnoughTickets(bool failedLookUpMeets) const;
    void Start(bool byPlayer);
};

/// The broken projector that stands in for a screen's while its health is gone; five hammer hits repair it.
class ProjectorScreenBroken : public Component, public InteractableObjects {
public:
    static constexpr int kHitsToRepair = 5;

    int projectorIdOrScreenId = 0;
    int hitCount = 0;
    Ref<Image> healthFillImg;
    bool isHitting = false;
    bool isEmployeeUse = false;
    std::string repairSound = "projector_fixed";

    void OnHoverItems() override;
    void OnInteract() override;
    void TurnOffOutline() override;
    void ResetCanvasData(int val);
    void ResetHit() { isHitting = false; }
};
