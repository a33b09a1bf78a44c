#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/base/interactable_objects.h"

class Text;

/// Flies a path, lets go of a money box at its end, and flies back. Its object is active only meanwhile.
class Drone : public Component {
public:
    float speed = 5;
    /// What it carries, one at a time.
    Ref<Object> briefcase;
    Ref<Object> Safe;

    void Deliver(std::vector<Vec3> path, bool carriesSafe);

private:
    Routine Fly(std::vector<Vec3> path);
    Routine FlyTo(Vec3 point);
};

/// A briefcase or safe that the drone has dropped. Videos open it.
class Moneyboxes : public Component, public InteractableObjects {
public:
    int cashReward = 0;
    int requiredRVToUnlocked = 1;
    /// The sign above it, with the videos still needed.
    Ref<Object> canvas;
    Ref<Text> totalAdsText;
    Ref<Object> lid;
    /// How the lid stands when open.
    Vec3 openLidEuler;
    /// Shown from the landing on.
    Ref<Object> effects;

    void OnSuccessRV();

    void OnHoverItems() override;
    void OnInteract() override { OnHoverItems(); }
    void TurnOffOutline() override;
    void OnFirstFrame() override;
    void OnCollisionEnter(Collider& other) override;

private:
    void updateUI();
    Routine openRewardBox();

    int totalRVWatched = 0;
    bool hasLanded = false;
};
