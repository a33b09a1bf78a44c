#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

class AudioSource;

/// The switchboard for effects and music.
class SoundController : public Component {
public:
    static inline Ref<SoundController> instance;

    bool isSoundOn = true;
    bool isMusicOn = true;
    Ref<AudioSource> bgMusicPlayer;
    Ref<AudioSource> interactionSoundPlayer;
    Ref<AudioSource> inGameSoundSource;
    std::string doorOpenSound = "door_open";
    std::string doorCloseSound = "door_close";
    std::string paintCompleteSound = "sparkle";
    std::string itemPlaceSound = "place";

    /// 1 is on; the choice is kept between runs.
    void OnSoundChanged(int val);
    void OnMusicChanged(int val);

    // Each plays nothing for an empty name or while effects are off.
    void OnPlayInteractionSound(std::string_view clip);
    void PlayInGameSound(std::string_view clip);

    void OnCreate() override { instance = this; }
    void OnFirstFrame() override;
};

/// The sound of a button.
void PlayClick();
