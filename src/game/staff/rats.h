#pragma once

#include "engine/scene/scene.h"
#include "game/base/interactable_objects.h"
#include "game/player/tool_action.h"

class Animator;
class NavAgent;

/// What both kinds of rat do until the player gets them: run about for a while, then sit and sniff.
class RoamingRat : public Component, public InteractableObjects, public IToolApplyAction {
public:
    float walkRadius = 8;
    float minRunTime = 3;
    float maxRunTime = 7;
    float minIdleTime = 2;
    float maxIdleTime = 5;

    void OnEnable() override;

protected:
    /// Shows the label and the tool's icon, unless the player carries something.
    bool Offer(std::string_view label, InteractType tool);
    /// Takes it out of the world in a puff of dust, and counts it for the objective.
    void Vanish(std::string_view taskId);

    Ref<Animator> animator;
    Ref<NavAgent> agent;

private:
    /// Where it came out, which it keeps to.
    float floorHeight = 0;

    Routine Roam();
    void SetRunning(bool running);
    void MoveToRandomPosition();
};

/// A rat that is caught with the net.
class Rat : public RoamingRat {
public:
    void OnHoverItems() override;
    void OnInteract() override;
    void TurnOffOutline() override;
    void ApplyAction() override;
};

/// A rat that is killed with the rat killer. It slows down while it is aimed at.
class KillableRat : public RoamingRat {
public:
    /// Shown while it is aimed at, and from the kill until it disappears.
    Ref<Object> trap;
    Ref<Object> startEffect;

    void OnHoverItems() override;
    void OnInteract() override;
    void TurnOffOutline() override;
    void ApplyAction() override;

private:
    bool isDead = false;
};
