#pragma once

#include "engine/scene/scene.h"
#include "game/base/business_types.h"
#include "game/base/interactable_objects.h"

class Text;

/// A security camera on a wall.
class CctvCamera : public Component {
public:
    float fieldOfView = 60;
    /// The mount that the game's one view camera attaches to.
    Ref<Object> camParent;

    void ActivateCurrentCam();
};

/// The station that offers a business's cameras for videos.
class PurchaseCctvByAd : public Component, public InteractableObjects {
public:
    BusinessKind cctvType = BusinessKind::Reception;
    Ref<Text> totalAdsText;

    void updateUI();

    void OnHoverItems() override;
    void OnInteract() override {}
    void TurnOffOutline() override;
};
