#include <AL/al.h>
#include <AL/alc.h>

#include <cstdlib>

#include "engine/audio/sound_device.h"
#include "engine/audio/sound_recipe.h"
#include "engine/data/log.h"

namespace {

class OpenAlDevice : public SoundDevice {
public:
    OpenAlDevice(ALCdevice* device, ALCcontext* context) : device(device), context(context) {
        alcMakeContextCurrent(context);
        alDistanceModel(AL_NONE);
    }

    ~OpenAlDevice() override {
        for (const auto& [sound, buffer] : buffers) {
            alDeleteBuffers(1, &buffer);
        }
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
    }

    unsigned Start(const SoundRecipe& sound, bool loop, const Mix& mix) override {
        ALuint voice = 0;
        alGenSources(1, &voice);
        if (voice) {
            alSourcei(voice, AL_BUFFER, ALint(BufferFor(sound)));
            alSourcei(voice, AL_LOOPING, loop);
            alSourcei(voice, AL_SOURCE_RELATIVE, AL_TRUE);
            Adjust(voice, mix);
        }
        return voice;
    }

    void Adjust(unsigned voice, const Mix& mix) override {
        alSourcef(voice, AL_GAIN, mix.gain);
        alSourcef(voice, AL_PITCH, mix.pitch);
        alSource3f(voice, AL_POSITION, mix.pan, 0, -1);
        ALint state = 0;
        alGetSourcei(voice, AL_SOURCE_STATE, &state);
        if (mix.paused && state == AL_PLAYING) {
            alSourcePause(voice);
        } else if (!mix.paused && (state == AL_PAUSED || state == AL_INITIAL)) {
            alSourcePlay(voice);
        }
    }

    void Stop(unsigned voice) override { alDeleteSources(1, &voice); }

private:
    ALuint BufferFor(const SoundRecipe& sound) {
        ALuint& buffer = buffers[&sound];
        if (!buffer) {
            const std::vector<int16_t> samples = sound.Synthesize();
            alGenBuffers(1, &buffer);
            alBufferData(buffer, AL_FORMAT_MONO16, samples.data(), ALsizei(samples.size() * sizeof(int16_t)),
                         SoundRecipe::kSampleRate);
        }
        return buffer;
    }

    ALCdevice* device;
    ALCcontext* context;
    std::map<const SoundRecipe*, ALuint> buffers;
};

} // namespace

std::unique_ptr<SoundDevice> SoundDevice::Open() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (ALCcontext* context = device ? alcCreateContext(device, nullptr) : nullptr) {
        return std::make_unique<OpenAlDevice>(device, context);
    }
    if (device) {
        alcCloseDevice(device);
    }
    Log::Warning("There is no sound device; playing without sound.");
    return std::make_unique<SoundDevice>();
}
