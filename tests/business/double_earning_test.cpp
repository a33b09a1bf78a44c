/*
 * Feeds a boost its time by hand, ten units a run, so that every change of state falls on a known
 * step.
 */
#include "game/business/double_earning.h"

#include <gtest/gtest.h>

TEST(DoubleEarning, ThreeBoostsAreFollowedByACoolDown) {
    DoubleEarningBoost boost{.remDoubleEarningTimeInitial = 10, .remDoubleEarningTime = 10, .coolDownTime = 30};
    for (const DoubleEarning after : {DoubleEarning::NotValid, DoubleEarning::NotValid, DoubleEarning::CoolDown}) {
        boost.Begin();
        boost.Update(9);
        EXPECT_TRUE(boost.IsRunning());
        boost.Update(1);
        EXPECT_EQ(boost.doubleEarningState, after);
    }

    // A reward cuts the cool-down short, but not the count of boosts.
    boost.Begin(5);
    // The reward's 5 comes on top of the usual 10: after 14 the boost still runs, and one more
    // ends it.
    boost.Update(14);
    EXPECT_TRUE(boost.IsRunning());
    boost.Update(1);
    EXPECT_EQ(boost.doubleEarningState, DoubleEarning::CoolDown);
    boost.Update(10);
    EXPECT_EQ(boost.doubleEarningState, DoubleEarning::NotValid);
    EXPECT_EQ(boost.totalDoubleEarningConsumed, 0);
}
