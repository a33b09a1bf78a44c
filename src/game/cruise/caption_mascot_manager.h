#pragma once

#include "engine/scene/scene.h"

/// Lets the captain out on deck once the player's level allows. Only the ship has one.
class CaptionMascotManager : public Component {
public:
    static inline Ref<CaptionMascotManager> instance;

    int levelToShow = 2;
    Ref<Object> captionMascot;

    void OnCreate() override { instance = this; }

    void ShowCaptionMascot();
};
