#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/data/archive.h"

/// How a sound is made; docs/sounds.md explains the fields.
struct SoundRecipe {
    static constexpr int kSampleRate = 32000;

    struct Layer {
        enum class Wave { Sine, Triangle, Square, Saw, Noise, Bell };

        Wave wave = Wave::Sine;
        float from = 440;
        float to = 0;
        std::string notes;
        float beat = 0.1f;
        float start = 0;
        float length = 0;
        float attack = 0.004f;
        float decay = 0;
        float release = 0.02f;
        float volume = 0.5f;
        float lowpass = 0;
        float highpass = 0;
        Vec2 vibrato;
        Vec2 tremolo;

        void Fields(Archive& archive);
    };

    float length = 0.2f;
    bool loop = false;
    std::vector<Layer> layers;

    void Fields(Archive& archive);
    /// Mono.
    std::vector<int16_t> Synthesize() const;

    /// Null when no file under assets/sounds/ has it.
    static const SoundRecipe* Find(std::string_view name);
    /// Every sound under assets/sounds/, sorted.
    static std::vector<std::string> Names();
};
