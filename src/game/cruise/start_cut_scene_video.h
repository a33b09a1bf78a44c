#pragma once

#include <vector>

#include "engine/scene/scene.h"

class CutsceneCamera;
class Fade;

/// Lifts the loading panel on both maps, and opens the ship's first game with a flight around it.
class StartCutSceneVideo : public Component {
public:
    static inline Ref<StartCutSceneVideo> instance;

    // The motel has no cut scenes, and leaves all these empty.
    /// The layers of the screen that a cut scene hides.
    std::vector<Ref<Fade>> mainGameCanvas;
    /// The black bars.
    Ref<Object> cutSceneScreen;
    Ref<CutsceneCamera> cutSceneCamera;
    Ref<Object> skipButton;
    Ref<Object> voyageStatus;
    Ref<Object> island;

    void OnCreate() override { instance = this; }

    /// The last step of a map's start-up. Start it on this component.
    Routine PlayVideo();
    void OnCutSeneEnd();
    /// Switches the HUD and the player's camera off for a shot, and on again.
    void ShowGameView(bool show);

private:
    /// Hands the view over to the flight.
    void VideoFinished();
};
