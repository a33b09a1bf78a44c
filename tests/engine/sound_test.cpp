#include <gtest/gtest.h>

#include "engine/audio/sound_recipe.h"
#include "platform/content_store.h"

namespace {

constexpr float kFull = 32768;

float Level(int16_t sample) {
    return std::abs(float(sample)) / kFull;
}

} // namespace

// Every shipped sound, and every sound of the ship's package, is heard, stays below where the mix flattens, and neither
// starts nor stops with a click; a loop's end runs into its beginning as smoothly as its own samples follow each other.
TEST(Sounds, EveryShippedSoundIsCleanAtBothEnds) {
    ASSERT_EQ(LoadInstalledPackage("Beach"), std::nullopt);
    const std::vector<std::string> names = SoundRecipe::Names();
    EXPECT_TRUE(SoundRecipe::Find("announce_boarding")) << "a package's sounds join the others as it comes";
    ASSERT_GT(names.size(), 50u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const SoundRecipe& recipe = *SoundRecipe::Find(name);
        const std::vector<int16_t> samples = recipe.Synthesize();
        const float peak = Level(*std::ranges::max_element(samples, {}, Level));
        EXPECT_GT(peak, 0.01f);
        EXPECT_LT(peak, std::tanh(1.0f));
        if (!recipe.loop) {
            EXPECT_LT(Level(samples.front()), 0.01f);
            EXPECT_LT(Level(samples.back()), 0.01f);
            continue;
        }
        constexpr size_t kNear = 320;
        ASSERT_GT(samples.size(), 2 * kNear);
        float steepest = 0;
        for (size_t i = 0; i + 1 < kNear; ++i) {
            steepest = std::max({steepest, std::abs(float(samples[i + 1] - samples[i])),
                                 std::abs(float(samples[samples.size() - i - 1] - samples[samples.size() - i - 2]))});
        }
        EXPECT_LE(std::abs(float(samples.front() - samples.back())), steepest);
    }
}
