/*
 * Turns recipes loaded from JSON into 16-bit samples. Recipes gathers them by name into one map
 * that lives as long as the program, and Find hands out pointers into that map. Synthesize walks
 * the layers of a recipe and has AddTone mix one tone for a plain layer, or one for each note of a
 * melody, into a shared float buffer. Tones simply add up there, and only the finished sum is
 * squeezed into 16 bits.
 */
#include "engine/audio/sound_recipe.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/data/assets.h"
#include "engine/data/format.h"
#include "engine/math/random.h"

namespace {

using Layer = SoundRecipe::Layer;

constexpr float kRate = SoundRecipe::kSampleRate;
constexpr float kTurn = 2 * kPi;

/// "A4" is 440 Hz; "C#5" and "Bb3" are understood too.
std::optional<float> Pitch(std::string_view note) {
    // The place of a letter in this string is its number of semitones above C, with the gaps
    // standing for the black keys. A4 gives 9 + 12 * 4 - 57 = 0, so exactly 440 Hz; Bb3 gives 11 -
    // 1 + 36 - 57 = -11, about 233 Hz.
    constexpr std::string_view kScale = "C D EF G A B";
    const size_t step = note.empty() ? std::string_view::npos : kScale.find(note.front());
    if (step == std::string_view::npos || note.size() < 2) {
        return std::nullopt;
    }
    const int accidental = (note[1] == '#') - (note[1] == 'b');
    const std::optional<int> octave = ParseInt(note.substr(accidental ? 2 : 1));
    return octave ? std::optional(440 * std::exp2(float(int(step) + accidental + 12 * *octave - 57) / 12))
                  : std::nullopt;
}

// Phase counts whole turns and is not wrapped by the caller; time is in seconds since the tone
// began and matters only to the bell.
float Oscillate(Layer::Wave wave, float phase, float time, RandomStream& noise) {
    const float cycle = phase - std::floor(phase);
    switch (wave) {
        case Layer::Wave::Sine:
            break;
        case Layer::Wave::Triangle:
            return 4 * std::abs(cycle - 0.5f) - 1;
        case Layer::Wave::Square:
            return cycle < 0.5f ? 0.6f : -0.6f;
        case Layer::Wave::Saw:
            return 1.4f * cycle - 0.7f;
        case Layer::Wave::Noise:
            return noise.Range(-1.0f, 1.0f);
        case Layer::Wave::Bell:
            // The overtone takes the unwrapped phase: 2.76 is not a whole number, so wrapping at
            // each turn would make it jump. It dies away on its own, leaving the plain sine.
            return 0.7f * std::sin(kTurn * cycle) + 0.3f * std::exp(-6 * time) * std::sin(kTurn * 2.76f * phase);
    }
    return std::sin(kTurn * cycle);
}

float FilterStrength(float cutoff) {
    // The share of the way that a one-pole filter moves towards its input in one sample. A cutoff
    // of 1000 Hz gives about 0.18, and 0 gives 0, a filter that never moves.
    return 1 - std::exp(-kTurn * cutoff / kRate);
}

/// Adds one tone. In a loop, what runs past the end sounds at the beginning, and a tone that fills the whole loop goes
/// round it once unheard first, so that its filters join the end to the beginning without a click.
void AddTone(std::vector<float>& mix, const Layer& layer, float start, float length, float from, float to, bool loop) {
    const auto first = size_t(start * kRate);
    const auto count = size_t(length * kRate);
    // Without a lowpass the strength is 1, which passes the input through unchanged;
    // FilterStrength(0) would silence the tone. For the highpass that same 0 is right, as drift
    // then stays 0 and nothing is subtracted.
    const float lowStrength = layer.lowpass > 0 ? FilterStrength(layer.lowpass) : 1;
    const float highStrength = FilterStrength(layer.highpass);
    float low = 0, lower = 0, drift = 0;
    for (int round = loop && count >= mix.size() ? 0 : 1; round < 2; ++round) {
        // Noise and phase start afresh in each round, while the filter states above carry over
        // from the unheard round into the heard one.
        RandomStream noise(uint64_t(start * kRate) + 1);
        double phase = 0;
        for (size_t i = 0; i < count && (loop || first + i < mix.size()); ++i) {
            const float time = float(i) / kRate;
            // The glide is even in musical steps, not in hertz: from 400 to 100 Hz, the middle of
            // the tone is at 200.
            const float pitch = from == to ? from : from * std::pow(to / from, time / length);
            phase += pitch *
                     (layer.vibrato.y > 0 ? 1 + layer.vibrato.y * std::sin(kTurn * layer.vibrato.x * time) : 1) / kRate;

            // Two equal lowpass steps in a row cut more steeply than one. Drift then follows the
            // slow part of the result, and subtracting it below makes the highpass.
            low += lowStrength * (Oscillate(layer.wave, float(phase), time, noise) - low);
            lower += lowStrength * (low - lower);
            drift += highStrength * (lower - drift);
            if (round == 0) {
                continue;
            }

            float level = layer.volume * std::exp(-layer.decay * time);
            level *= layer.attack > 0 ? Clamp01(time / layer.attack) : 1;
            level *= layer.release > 0 ? Clamp01((length - time) / layer.release) : 1;
            if (layer.tremolo.y > 0) {
                // The level swings between 1 - y and 1, x times a second, and starts at its
                // lowest.
                level *= 1 - layer.tremolo.y * (0.5f + 0.5f * std::cos(kTurn * layer.tremolo.x * time));
            }
            mix[(first + i) % mix.size()] += (lower - drift) * level;
        }
    }
}

using RecipeMap = std::map<std::string, SoundRecipe, std::less<>>;

void AddRecipes(RecipeMap& recipes, const std::string& file) {
    for (auto& [name, recipe] : Assets::Load<std::map<std::string, SoundRecipe>>(file)) {
        // Names are shared by all sound files, so a second sound of the same name stops loading
        // instead of hiding the first.
        if (!recipes.try_emplace(name, std::move(recipe)).second) {
            Assets::Reject(file, fmt::format("there is another sound called \"{}\"", name));
        }
    }
}

} // namespace

void Layer::Fields(Archive& archive) {
    archive.Named("wave", wave, {"sine", "triangle", "square", "saw", "noise", "bell"});
    archive("from", from);
    archive("to", to);
    archive("notes", notes);
    archive("beat", beat);
    archive("start", start);
    archive("length", length);
    archive("attack", attack);
    archive("decay", decay);
    archive("release", release);
    archive("volume", volume);
    archive("lowpass", lowpass);
    archive("highpass", highpass);
    archive("vibrato", vibrato);
    archive("tremolo", tremolo);
    // Synthesize passes over whatever Pitch cannot read, which is how "-" becomes a rest. A
    // misspelt note would turn into silence the same way, so it is refused here, where the loader
    // can still name the file.
    for (const std::string& note : Split(ReplaceAll(notes, "+", " "), ' ')) {
        if (!note.empty() && note != "-" && !Pitch(note)) {
            throw DataError(fmt::format("notes: \"{}\" is not a note", note));
        }
    }
}

void SoundRecipe::Fields(Archive& archive) {
    archive("length", length);
    archive("loop", loop);
    archive("layers", layers);
}

std::vector<int16_t> SoundRecipe::Synthesize() const {
    // At least one sample, because AddTone takes positions modulo the size of the mix.
    std::vector<float> mix(std::max(size_t(length * kRate), size_t(1)));
    for (const Layer& layer : layers) {
        if (layer.notes.empty()) {
            const float seconds = layer.length > 0 ? layer.length : length - layer.start;
            AddTone(mix, layer, layer.start, seconds, layer.from, layer.to > 0 ? layer.to : layer.from, loop);
            continue;
        }
        // A loop's notes go round until it is full.
        const std::vector<std::string> beats = Split(layer.notes, ' ');
        // Rounded, since a float quotient may fall just short of a whole number. A loop of 1.6 s
        // with beats of 0.2 s has 8, so three notes play as 1 2 3 1 2 3 1 2.
        const size_t count = loop ? size_t(RoundToInt(length / layer.beat)) : beats.size();
        for (size_t beat = 0; beat < count; ++beat) {
            for (const std::string& note : Split(beats[beat % beats.size()], '+')) {
                if (const std::optional<float> pitch = Pitch(note)) {
                    // For a melody, from and to only set the ratio of the glide: 440 to 220 lets
                    // each note fall by an octave from its own pitch.
                    AddTone(mix, layer, layer.start + float(beat) * layer.beat,
                            layer.length > 0 ? layer.length : layer.beat, *pitch,
                            *pitch * (layer.to > 0 ? layer.to / layer.from : 1), loop);
                }
            }
        }
    }
    std::vector<int16_t> samples(mix.size());
    // Tanh bends loud sums gently towards 1 instead of cutting them off, and 32000 stays below the
    // 32767 that an int16_t holds. A sum of 0.5 becomes 14787.
    std::ranges::transform(mix, samples.begin(), [](float sample) { return int16_t(std::tanh(sample) * 32000); });
    return samples;
}

namespace {

/// The shipped sounds, and those of every package loaded since; a package's sounds join the others as it comes, so
/// what was found before stays where it is.
const RecipeMap& Recipes() {
    static RecipeMap recipes;
    static bool isShippedRead = false;
    static size_t mountedRead = 0;
    if (!isShippedRead) {
        isShippedRead = true;
        for (const std::string& file : Assets::List("sounds", ".json")) {
            // List also gives the mounted files. They are left to the loop below, since reading
            // one twice would reject its sounds as duplicates.
            if (std::ranges::find(Assets::Mounted(), file) == Assets::Mounted().end()) {
                AddRecipes(recipes, file);
            }
        }
    }
    const std::vector<std::string>& mounted = Assets::Mounted();
    // The count outlasts the call, so each call reads only the files mounted since the one before.
    for (; mountedRead < mounted.size(); ++mountedRead) {
        if (mounted[mountedRead].starts_with("sounds/") && mounted[mountedRead].ends_with(".json")) {
            AddRecipes(recipes, mounted[mountedRead]);
        }
    }
    return recipes;
}

} // namespace

const SoundRecipe* SoundRecipe::Find(std::string_view name) {
    const auto recipe = Recipes().find(name);
    return recipe == Recipes().end() ? nullptr : &recipe->second;
}

std::vector<std::string> SoundRecipe::Names() {
    std::vector<std::string> names;
    for (const auto& [name, recipe] : Recipes()) {
        names.push_back(name);
    }
    return names;
}
