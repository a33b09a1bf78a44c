/*
 * Follows the foam behind a ship through spawning, drifting and fading. The wake switches the
 * patches of a fixed pool on and off, so the tests read its active children and the tint of their
 * streaks while the player lets time pass.
 */
#include "game/cruise/sea_scenery.h"

#include <gtest/gtest.h>

#include "engine/render/mesh_renderer.h"
#include "support/player.h"

namespace {

struct Sea {
    Ref<Object> ship;
    Ref<WaterFoamFInal> wake;
    // Must stay below `ship` and `wake`: building the scene assigns both, so they have to be
    // constructed already.
    Player player = Player::InScene([this](Object& root) {
        ship = root.AddChild("Ship", {100, 3, 40});
        wake = root.AddChild("Wake").Add<WaterFoamFInal>();
        wake->ship = ship;
        wake->foamPrefab = {"Foam", [](Object& patch) { patch.AddChild("Streak").Add<MeshRenderer>(); }};
    });

    // Patches come in the pool's order, not by age. The tests rely on the first patch taking an
    // earlier place than the second.
    std::vector<Object*> Live() const {
        std::vector<Object*> live = wake->GetObject().Children();
        std::erase_if(live, [](const Object* patch) { return !patch->IsActive(); });
        return live;
    }
    static float Alpha(const Object& patch) { return patch.Find("Streak")->Get<MeshRenderer>()->tint.a; }
};

} // namespace

TEST(Wake, APatchStartsAsternOfTheShipWhereverItIsAndTheNextAtItsMidLife) {
    Sea sea;
    EXPECT_EQ(sea.wake->GetObject().ChildCount(), 6);
    EXPECT_TRUE(sea.Live().empty());

    sea.wake->SetSpawning(true);
    const float start = Time::Now();
    ASSERT_EQ(sea.Live().size(), 1u);
    Object& first = *sea.Live()[0];
    // Ten metres behind the ship's x of 100 and on its z of 40. The height of 15 does not follow
    // from the ship's 3.
    EXPECT_EQ(first.Position(), Vec3(90, 15, 40));
    EXPECT_EQ(Sea::Alpha(first), 0);
    sea.wake->SetSpawning(true);
    EXPECT_EQ(sea.Live().size(), 1u) << "switching it on again while foam is out";

    sea.player.Wait(0.25f);
    EXPECT_NEAR(Sea::Alpha(first), 1, 0.05f) << "faded in";
    sea.ship->SetPosition({-50, 3, -5});
    sea.player.WaitUntil(
        "the second patch", [&] { return sea.Live().size() == 2; }, 2);
    // Mid-life is at 1.5 s, so a patch lives for 3 s and has drifted 10 * 1.5 = 15 m by now.
    EXPECT_NEAR(Time::Now() - start, 1.5f, 0.05f);
    EXPECT_NEAR(first.Position().x, 90 - 15, 0.3f) << "drifts at 10 m/s towards -x";
    const Object& second = *sea.Live()[1];
    // The ship has moved to x = -50, so the new patch starts at -50 - 10 = -60. The tolerance
    // allows for the drift of its first frames.
    EXPECT_NEAR(second.Position().x, -60, 0.2f);
    EXPECT_EQ(second.Position().y, 15);
    EXPECT_EQ(second.Position().z, -5);
    EXPECT_NEAR(Sea::Alpha(first), 0.5f, 0.05f) << "half faded out at mid-life";
}

TEST(Wake, ANewPatchEveryHalfLifeAtMostThreeAtOnceAndNoneOnceItStops) {
    Sea sea;
    sea.wake->SetSpawning(true);
    size_t most = 0;
    // Starts at 1 because the patch of second 0 is already in `before`. A reused patch counts
    // again only if it was inactive in the frame before.
    int appeared = 1;
    std::vector<Object*> before = sea.Live();
    for (float t = 0; t < 9.9f; t += 1.0f / 60) {
        sea.player.Frames(1);
        const std::vector<Object*> now = sea.Live();
        appeared += int(std::ranges::count_if(
            now, [&](Object* patch) { return std::ranges::find(before, patch) == before.end(); }));
        most = std::max(most, now.size());
        before = now;
    }
    // At 0, 1.5, 3 ... 9 s.
    EXPECT_EQ(appeared, 7);
    EXPECT_LE(most, 3u);
    EXPECT_GE(most, 2u);
    EXPECT_EQ(sea.wake->GetObject().ChildCount(), 6) << "the pool is never added to";

    sea.wake->SetSpawning(false);
    EXPECT_TRUE(sea.Live().empty());
    // Longer than three spawn intervals, so a spawn still pending when the wake stopped would show
    // up.
    sea.player.Wait(5);
    EXPECT_TRUE(sea.Live().empty());
}
