#include <AL/al.h>
#include <AL/alc.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

#include "engine/audio/sound_device.h"
#include "engine/audio/sound_recipe.h"
#include "engine/data/log.h"

namespace {

using Samples = std::vector<int16_t>;
using Clock = std::chrono::steady_clock;

/// Makes loops, one after another, on a thread of its own: the music alone takes a third of a second, which the frame
/// that starts it would otherwise wait for.
class Synthesizer {
public:
    std::shared_future<Samples> Give(const SoundRecipe& recipe) {
        const std::lock_guard lock(mutex);
        std::shared_future<Samples> samples =
            queue.emplace_back([&recipe] { return recipe.Synthesize(); }).get_future().share();
        wake.notify_one();
        return samples;
    }

private:
    void Serve(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        while (wake.wait(lock, stop, [this] { return !queue.empty(); })) {
            std::packaged_task<Samples()> task = std::move(queue.front());
            queue.pop_front();
            lock.unlock();
            task();
            lock.lock();
        }
    }

    std::mutex mutex;
    std::condition_variable_any wake;
    std::deque<std::packaged_task<Samples()>> queue;
    // Last, so that it stops before what it serves from is gone.
    std::jthread thread{[this](const std::stop_token& stop) { Serve(stop); }};
};

bool IsReady(const std::shared_future<Samples>& samples) {
    return samples.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

class OpenAlDevice : public SoundDevice {
public:
    OpenAlDevice(ALCdevice* device, ALCcontext* context) : device(device), context(context) {
        alcMakeContextCurrent(context);
        alDistanceModel(AL_NONE);
    }

    ~OpenAlDevice() override {
        for (const auto& [recipe, sound] : sounds) {
            alDeleteBuffers(1, &sound.buffer);
        }
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
    }

    unsigned Start(const SoundRecipe& recipe, bool loop, const Mix& mix) override {
        ALuint voice = 0;
        alGenSources(1, &voice);
        if (voice) {
            alSourcei(voice, AL_LOOPING, loop);
            alSourcei(voice, AL_SOURCE_RELATIVE, AL_TRUE);
            if (!Fill(voice, recipe, 0)) {
                waiting.emplace(voice, Waiting{&recipe, Clock::now()});
            }
            Adjust(voice, mix);
        }
        return voice;
    }

    void Adjust(unsigned voice, const Mix& mix) override {
        alSourcef(voice, AL_GAIN, mix.gain);
        alSourcef(voice, AL_PITCH, mix.pitch);
        alSource3f(voice, AL_POSITION, mix.pan, 0, -1);
        if (const auto found = waiting.find(voice); found != waiting.end()) {
            // The sound's own time, which stands still while it is paused, as the mixer's does.
            Waiting& waited = found->second;
            const Clock::time_point now = Clock::now();
            const float passed = std::chrono::duration<float>(now - std::exchange(waited.seen, now)).count();
            waited.late += mix.paused ? 0 : passed * mix.pitch;
            if (!Fill(voice, *waited.recipe, waited.late)) {
                return;
            }
            waiting.erase(found);
        }
        ALint state = 0;
        alGetSourcei(voice, AL_SOURCE_STATE, &state);
        if (mix.paused && state == AL_PLAYING) {
            alSourcePause(voice);
        } else if (!mix.paused && (state == AL_PAUSED || state == AL_INITIAL)) {
            alSourcePlay(voice);
        }
    }

    void Stop(unsigned voice) override {
        waiting.erase(voice);
        alDeleteSources(1, &voice);
    }

private:
    struct Sound {
        std::shared_future<Samples> samples;
        ALuint buffer = 0;
    };
    /// A voice whose samples are still being made.
    struct Waiting {
        const SoundRecipe* recipe;
        Clock::time_point seen;
        /// How far into the sound it would be by now.
        float late = 0;
    };

    /// Gives the voice its samples once they are made, `late` seconds into the sound, so that a loop that waited for
    /// them is heard from where it would be had it started on time. False while they are being made.
    bool Fill(ALuint voice, const SoundRecipe& recipe, float late) {
        Sound& sound = sounds[&recipe];
        if (!sound.buffer && !sound.samples.valid()) {
            if (recipe.loop) {
                sound.samples = synthesizer.Give(recipe);
            } else {
                std::promise<Samples> made;
                made.set_value(recipe.Synthesize());
                sound.samples = made.get_future().share();
            }
        }
        if (!sound.buffer) {
            if (!IsReady(sound.samples)) {
                return false;
            }
            const Samples& samples = sound.samples.get();
            alGenBuffers(1, &sound.buffer);
            alBufferData(sound.buffer, AL_FORMAT_MONO16, samples.data(), ALsizei(samples.size() * sizeof(int16_t)),
                         SoundRecipe::kSampleRate);
            sound.samples = {};
        }
        alSourcei(voice, AL_BUFFER, ALint(sound.buffer));
        ALint loops = AL_FALSE;
        alGetSourcei(voice, AL_LOOPING, &loops);
        if (late > 0 && (loops || late < recipe.length)) {
            alSourcef(voice, AL_SEC_OFFSET, std::fmod(late, recipe.length));
        }
        return true;
    }

    ALCdevice* device;
    ALCcontext* context;
    std::map<const SoundRecipe*, Sound> sounds;
    std::map<ALuint, Waiting> waiting;
    Synthesizer synthesizer;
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
