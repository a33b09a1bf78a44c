/*
 * Keeps a list of sounding voices and ages them itself, so sounds last as long with a silent
 * device as with a real one. AudioSource's methods and the Audio functions forward to the one
 * current Mixer, which must exist before they are called. Start adds a voice, Update passes its
 * mix to the device and drops it when its time is up, and removals go through StopWhere.
 */
#include "engine/audio/mixer.h"

#include <fmt/core.h>

#include "engine/audio/sound_recipe.h"

namespace {

constexpr float kLowestPitch = 0.05f;

Mixer* current = nullptr;

const SoundRecipe& Recipe(std::string_view sound) {
    if (const SoundRecipe* recipe = SoundRecipe::Find(sound)) {
        return *recipe;
    }
    throw std::logic_error(fmt::format("there is no sound \"{}\"", sound));
}

} // namespace

Mixer::Mixer(std::unique_ptr<SoundDevice> device) : device(std::move(device)) {
    current = this;
}

Mixer::~Mixer() {
    StopWhere([](const Voice&) { return true; });
    current = nullptr;
}

Mixer& Mixer::Current() {
    return *current;
}

template <class Condition>
void Mixer::StopWhere(Condition condition) {
    std::erase_if(voices, [&](const Voice& voice) {
        const bool stops = condition(voice);
        // A voice of 0 has no counterpart on the device; it is only counted down here.
        if (stops && voice.deviceVoice) {
            device->Stop(voice.deviceVoice);
        }
        return stops;
    });
}

SoundDevice::Mix Mixer::MixOf(const Voice& voice) const {
    const AudioSource& source = *voice.source;
    SoundDevice::Mix mix{
        .gain = source.mute
                    ? 0
                    : std::max(source.volume * voice.volumeScale * channelVolumes[size_t(source.channel)], 0.0f),
        .pitch = std::max(source.pitch, kLowestPitch),
        .paused = minimised || pausedByGame || source.paused,
    };
    if (source.range > 0) {
        const Vec3 offset = Inverse(listener.rotation) * (source.Position() - listener.position);
        // Loudness falls with the square: at distance 5 of range 10, nearness is 0.5 and the gain
        // a quarter.
        const float nearness = Clamp01(1 - Length(offset) / source.range);
        mix.gain *= nearness * nearness;
        // Within a distance of 1 the pan shrinks towards the centre, and a source right at the
        // ears does not divide by zero.
        mix.pan = offset.x / std::max(Length(offset), 1.0f);
    }
    return mix;
}

void Mixer::Update(float realSeconds, Pose ears) {
    listener = ears;
    for (Voice& voice : voices) {
        const SoundDevice::Mix mix = MixOf(voice);
        // Counted in the sound's own seconds, so pitch 2 uses them up twice as fast.
        voice.secondsLeft -= mix.paused ? 0 : realSeconds * mix.pitch;
        if (voice.deviceVoice) {
            device->Adjust(voice.deviceVoice, mix);
        }
    }
    StopWhere([](const Voice& voice) { return !voice.loop && voice.secondsLeft <= 0; });
}

void Mixer::Start(const AudioSource& source, std::string_view sound, bool isOneShot, float volumeScale) {
    if (sound.empty()) {
        return;
    }
    // Looked up before the source is checked, so an unknown name throws even when the source is
    // not running.
    const SoundRecipe& recipe = Recipe(sound);
    if (source.IsRunning()) {
        Voice& voice =
            voices.emplace_back(&source, 0, recipe.length, volumeScale, isOneShot, source.loop && !isOneShot);
        voice.deviceVoice = device->Start(recipe, voice.loop, MixOf(voice));
    }
}

void Mixer::Stop(const AudioSource& source, bool oneShotsToo) {
    StopWhere([&](const Voice& voice) { return voice.source == &source && (oneShotsToo || !voice.isOneShot); });
}

bool Mixer::IsPlaying(const AudioSource& source) const {
    return std::ranges::find(voices, &source, &Voice::source) != voices.end();
}

bool Audio::Exists(std::string_view sound) {
    return SoundRecipe::Find(sound) != nullptr;
}

float Audio::Length(std::string_view sound) {
    return sound.empty() ? 0 : Recipe(sound).length;
}

void Audio::SetVolume(Channel channel, float volume) {
    current->channelVolumes[size_t(channel)] = volume;
}

float Audio::Volume(Channel channel) {
    return current->channelVolumes[size_t(channel)];
}

void Audio::SetPaused(bool paused) {
    current->pausedByGame = paused;
}

void AudioSource::Play() {
    // One-shots of this source go on sounding.
    current->Stop(*this, false);
    current->Start(*this, clip, false, 1);
}

void AudioSource::PlayOneShot(std::string_view sound, float volumeScale) {
    current->Start(*this, sound, true, volumeScale);
}

void AudioSource::Stop() {
    current->Stop(*this, true);
}

bool AudioSource::IsPlaying() const {
    return current->IsPlaying(*this);
}

void AudioSource::OnEnable() {
    if (playOnEnable) {
        Play();
    }
}

void AudioSource::OnDisable() {
    // Voices point to their source and MixOf reads it at each update, so none may stay behind.
    Stop();
}
