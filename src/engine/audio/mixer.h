#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_device.h"

/// Keeps every sound's time and loudness, and passes them on to the device. The engine owns one.
class Mixer {
public:
    explicit Mixer(std::unique_ptr<SoundDevice> device);
    ~Mixer();

    static Mixer& Current();

    /// Once a frame. The ears are wherever the view is.
    void Update(float realSeconds, Pose listener);

    void Start(const AudioSource& source, std::string_view sound, bool isOneShot, float volumeScale);
    void Stop(const AudioSource& source, bool oneShotsToo);
    bool IsPlaying(const AudioSource& source) const;

    std::array<float, 2> channelVolumes{1, 1};
    bool pausedByGame = false;
    bool minimised = false;

private:
    struct Voice {
        const AudioSource* source;
        unsigned deviceVoice;
        float secondsLeft;
        float volumeScale;
        bool isOneShot;
        bool loop;
    };

    SoundDevice::Mix MixOf(const Voice& voice) const;
    template <class Condition>
    void StopWhere(Condition condition);

    std::unique_ptr<SoundDevice> device;
    std::vector<Voice> voices;
    Pose listener;
};
