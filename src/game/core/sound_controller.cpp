/*
 * Keeps the switches for effects and music in step with the stored preferences and the channel
 * volumes. Stored choices go through the same two handlers as later changes, so start-up and a
 * change have the same effects.
 */
#include "game/core/sound_controller.h"

#include "engine/audio/audio_source.h"
#include "platform/preferences.h"

void SoundController::OnFirstFrame() {
    OnMusicChanged(Preferences::Current().GetInt("Music", 1));
    OnSoundChanged(Preferences::Current().GetInt("Sound", 1));
}

void SoundController::OnSoundChanged(int val) {
    Preferences::Current().SetInt("Sound", val);
    // Just 1 means on; another number is stored as it came but switches the effects off.
    isSoundOn = val == 1;
    // Engines, doors and the sea have sources of their own.
    Audio::SetVolume(Audio::Channel::Effects, isSoundOn ? 1 : 0);
}

void SoundController::OnMusicChanged(int val) {
    Preferences::Current().SetInt("Music", val);
    isMusicOn = val == 1;
    Audio::SetVolume(Audio::Channel::Music, isMusicOn ? 1 : 0);
    if (isMusicOn) {
        bgMusicPlayer->Play();
    } else {
        bgMusicPlayer->Stop();
    }
}

void SoundController::OnPlayInteractionSound(std::string_view clip) {
    if (isSoundOn) {
        interactionSoundPlayer->PlayOneShot(clip);
    }
}

void SoundController::PlayInGameSound(std::string_view clip) {
    if (isSoundOn) {
        inGameSoundSource->PlayOneShot(clip);
    }
}

void PlayClick() {
    // A click before a controller exists makes no sound.
    if (SoundController::instance) {
        SoundController::instance->OnPlayInteractionSound("click");
    }
}
