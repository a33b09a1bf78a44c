#pragma once

#include "engine/scene/scene.h"

class DialRing;
class Image;
class Text;

/// Counts the voyage down, and shows it on the HUD's dial.
class VoyageUIManager : public Component {
public:
    static inline Ref<VoyageUIManager> instance;

    Ref<Object> CruiseNavigatorParent;
    Ref<DialRing> outerRing;
    Ref<DialRing> innerRadar;
    Ref<Image> VoyagefillBar;
    Ref<Text> voyageNameText;
    Ref<Text> voyageTimeText;

    void OnCreate() override { instance = this; }

    void StartNavigator();
    void StopNavigator();

private:
    Routine TimerRoutine();
    Routine SmoothStopAndReset();
    void ResetUIState();

    RoutineHandle timerRoutine;
    RoutineHandle stopRoutine;
};

/// Turns a ring of the dial at a speed that wanders.
class DialRing : public Component {
public:
    /// Degrees a second.
    Vec2 speedRange;
    /// Seconds between two changes.
    Vec2 holdRange;
    float reverseChance = 0;

    /// The share of its speed at which it turns, to let it run down.
    float pace = 1;

    void OnUpdate() override;
    void Reset();

private:
    float speed = 0;
    float targetSpeed = 0;
    float direction = 1;
    float hold = 0;
};
