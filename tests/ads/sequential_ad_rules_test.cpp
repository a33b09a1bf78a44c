/*
 * Checks how much of a cool-down counts as spent when it is taken up again, in seconds, against a
 * length in minutes.
 */
#include <gtest/gtest.h>

#include "game/ads/sequential_ad_reward_manager.h"

TEST(RewardTvCoolDown, ATakenUpCoolDownEndsAfterItsLengthOrAnHour) {
    // Reaching the length exactly ends it, 60 minutes end even one of 90, and negative time counts
    // as 0.
    const struct {
        std::optional<double> elapsed;
        float minutes;
        std::optional<float> spent;
    } cases[] = {
        {std::nullopt, 30, std::nullopt},
        {10 * 60, 30, 10 * 60},
        {45 * 60, 30, std::nullopt},
        {30 * 60, 30, std::nullopt},
        {59 * 60, 90, 59 * 60},
        {60 * 60, 90, std::nullopt},
        {-5 * 60, 30, 0},
    };
    for (const auto& [elapsed, minutes, spent] : cases) {
        EXPECT_EQ(ResumedCoolDown(elapsed, minutes), spent) << elapsed.value_or(-1) << " s of " << minutes << " min";
    }
}
