#pragma once

#include <memory>

struct SoundRecipe;

/// Where sounds come out. This base class is the device that makes none.
class SoundDevice {
public:
    struct Mix {
        float gain = 1;
        float pitch = 1;
        /// From -1, left, to 1.
        float pan = 0;
        bool paused = false;
    };

    /// The speakers, or the silent device when there are none.
    static std::unique_ptr<SoundDevice> Open();
    virtual ~SoundDevice() = default;

    /// Returns a voice, or 0 when none is free.
    virtual unsigned Start(const SoundRecipe& sound, bool loop, const Mix& mix) { return 0; }
    virtual void Adjust(unsigned voice, const Mix& mix) {}
    virtual void Stop(unsigned voice) {}
};
