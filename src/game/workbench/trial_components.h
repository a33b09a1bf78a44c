#pragma once

// Shortcuts for trying things out by hand. No scene of the game has them: add one to a trial scene.

#include <array>
#include <optional>

#include "engine/data/value.h"
#include "engine/scene/scene.h"
#include "game/environment/environment_manager.h"

class UiRect;

/// A shows the day's look and S the night's. D lowers a panel's top edge.
class EnvTesting : public Component {
public:
    /// Day, then night.
    std::array<EnvLightingData, 2> lightingData;
    Ref<UiRect> panel;

    void OnUpdate() override;
};

/// Space sends the NavAgent on its object to the target.
class TestAgent : public Component {
public:
    Ref<Object> target;

    void OnUpdate() override;
};

/// Space takes its object off its parent and shrinks it; R puts it back. When created it also shows, in the log, how
/// a request to join a league reads once it has been JSON.
class Testing : public Component {
public:
    /// A record with at least "leagueId" and "groupRank".
    Value leagueJoinSample = Value::Record();
    float animationTime = 2;
    Ease easing = Ease::OutQuad;

    void OnCreate() override;
    void OnUpdate() override;

private:
    void Shrink();
    void Restore();

    Tween animation;
    Ref<Object> parent;
    /// Nothing until the first shrinking.
    std::optional<Pose> localPose;
    Vec3 localScale;
};

/// F1 goes to the menu.
class BuildManager : public Component {
public:
    void OnUpdate() override;
};

/// Marks the object that holds a trial scene's managers.
class Managers : public Component {};
