#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

/// Sounds go by the names of their recipes in assets/sounds/. An empty name is silence; an unknown one throws.
namespace Audio {

enum class Channel { Effects, Music };

bool Exists(std::string_view sound);
float Length(std::string_view sound);
/// The switches and sliders of the settings; every source obeys its channel's.
void SetVolume(Channel channel, float volume);
float Volume(Channel channel);
/// Holds every sound where it is, as while a video shows.
void SetPaused(bool paused);

} // namespace Audio

/// Plays sounds, flat or from its object's place. They run on real time, with or without a sound device, and stop when
/// the source is disabled.
class AudioSource : public Component {
public:
    using Cloneable = void;
    explicit AudioSource(std::string clip = {}) : clip(std::move(clip)) {}

    std::string clip;
    Audio::Channel channel = Audio::Channel::Effects;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    /// Holds its sounds where they are while set, as a paused video does.
    bool paused = false;
    bool playOnEnable = false;
    /// How far away it fades to nothing; 0 for a flat sound.
    float range = 0;

    /// Starts `clip` from its beginning.
    void Play();
    /// Plays over whatever is sounding.
    void PlayOneShot(std::string_view sound, float volumeScale = 1);
    void Stop();
    bool IsPlaying() const;

    void OnEnable() override;
    void OnDisable() override;
};
