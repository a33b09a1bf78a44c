/*
 * Checks the pure rules behind four screens, with no screen built: what an order costs, how the
 * clock reads, which card a carousel settles on and how two slides look during a transition. The
 * first three run a table of inputs and expected results, the last runs through a list of effects.
 * Expectations don't stop a test, so one run reports each row that fails.
 */
#include <gtest/gtest.h>

#include "game/ui/center_scaled_scroller_content.h"
#include "game/ui/order_quote.h"
#include "game/ui/smooth_canvas_slideshow.h"
#include "game/ui/status_bar.h"

TEST(OrderQuote, ChargesEveryStartedTrip) {
    const struct {
        OrderQuote quote;
        int price, roundsShown, percent;
        bool needsBiggerTruck;
    } cases[] = {
        {{0, 0, {10, 50, 10}}, 0, 0, 0, false},
        {{300, 3, {8, 50, 0}}, 350, 1, 37, false},
        {{300, 10, {10, 50, 10}}, 360, 1, 100, false},
        // Every charged trip is shown, also while a bigger truck is to be chosen instead.
        {{300, 12, {10, 50, 10}}, 420, 2, 100, true},
        {{500, 23, {10, 40, 0, true}}, 620, 3, 100, false},
    };
    for (const auto& [quote, price, roundsShown, percent, needsBiggerTruck] : cases) {
        SCOPED_TRACE(quote.itemsInCart);
        EXPECT_EQ(quote.Price(), price);
        EXPECT_EQ(quote.GetTotalRounds(), roundsShown);
        EXPECT_EQ(quote.LoadPercent(), percent);
        EXPECT_EQ(quote.NeedsBiggerTruck(), needsBiggerTruck);
    }
}

TEST(Clock, ShowsASecondAsAMinuteOfATwelveHourDay) {
    const std::pair<float, const char*> cases[] = {
        {0, "12:00 AM"}, {65, "01:05 AM"}, {719.9f, "11:59 AM"}, {720, "12:00 PM"}, {1439, "11:59 PM"}};
    for (const auto& [seconds, shown] : cases) {
        EXPECT_EQ(FormatClock(seconds), shown);
    }
}

TEST(Carousel, SnapsToTheNearestCardAndDownFromHalfWay) {
    // Five cards have the indices 0 to 4, so a scroll of 9 stops at 4.
    const std::pair<float, int> cases[] = {{0, 0}, {2.5f, 2}, {2.6f, 3}, {9, 4}};
    for (const auto& [scrolled, card] : cases) {
        EXPECT_EQ(NearestCard(scrolled, 5), card) << scrolled;
    }
}

TEST(Slideshow, EveryTransitionStartsOnTheOldSlideAndEndsOnTheNew) {
    using enum TransitionEffect;
    for (const TransitionEffect effect : {Fade, SlideHorizontal, SlideVertical, Scale, Flip, Dissolve}) {
        SCOPED_TRACE(int(effect));
        EXPECT_EQ(TransitionLooks(effect, 0).first, SlideLook());
        EXPECT_NE(TransitionLooks(effect, 0).second, SlideLook());
        EXPECT_NE(TransitionLooks(effect, 1).first, SlideLook());
        EXPECT_EQ(TransitionLooks(effect, 1).second, SlideLook());
    }
}
