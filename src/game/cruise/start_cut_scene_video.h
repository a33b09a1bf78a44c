#pragma once

#include "engine/scene/scene.h"

class CutsceneCamera;

/// Lifts the loading panel on both maps, and opens the ship's first game with a flight around it.
class StartCutSceneVideo : public Component {
public:
    static inline Ref<StartCutSceneVideo> instance;

    /// The part of the screen that cut scenes hide.
    Ref<Object> mainGameCanvas;
    /// The motel has no flight.
    Ref<CutsceneCamera> cutSceneCamera;
    /// The bars, title and skip button over the flight.
    Ref<Object> cutSceneScreen;
    Ref<Object> voyageStatus;
    Ref<Object> island;

    void OnCreate() override { instance = this; }

    /// The last step of a map's start-up. Start it on this component.
    Routine PlayVideo();
    void OnCutSeneEnd();
    /// Switches the HUD and the player's camera off for a shot, and on again.
    void ShowGameView(bool show);

private:
    void BeginFlight();
};
