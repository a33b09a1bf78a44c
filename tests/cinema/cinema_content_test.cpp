// What the ship's cinema must have for its rules to work, checked on the real map.

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/cinema/cinema_customer.h"
#include "game/cinema/cinema_manager.h"
#include "game/cinema/cinema_screen.h"
#include "game/cinema/movies_manager.h"
#include "game/cinema/projector.h"
#include "game/cinema/tickets_manager.h"
#include "game/staff/employee_manager.h"
#include "support/story.h"

namespace {

// An empty sample gives false. A found floor point must also lie within the same distance once
// both points have gone through Flat.
bool IsWalkable(Vec3 point, float within) {
    const std::optional<Vec3> floor = Navigation::Sample(point, within);
    return floor && Distance(Flat(*floor), Flat(point)) <= within;
}

// Compares x and z only, edges included, so a piece lying above or below the box still counts as
// inside.
bool Contains(const Bounds& box, Vec3 point) {
    return point.x >= box.min.x && point.x <= box.max.x && point.z >= box.min.z && point.z <= box.max.z;
}

} // namespace

TEST(CinemaContent, EveryScreenHasItsSeatsProjectorsLitterCameraAndArea) {
    Player player = Begin(PreparedSave::Named("beach_after_tutorial"));
    const std::vector<Ref<CinemaScreen>>& screens = CinemaManager::instance->availableScreens;
    // This must stop the test, because the loop reads indices 0 to 7 and a shorter list would be
    // read past its end.
    ASSERT_EQ(screens.size(), 8u);
    for (int index = 0; index < 8; ++index) {
        const CinemaScreen& screen = *screens[index];
        const ScreenProperties& hall = screen.screenProperties;
        SCOPED_TRACE(screen.GetObject().Path());
        EXPECT_EQ(hall.screenNumber, index);
        // Exactly one hall may be open-air, the last one; the other seven must answer false.
        EXPECT_EQ(screen.IsOpenAir(), index == 7);
        // Sixteen matches the seat names: SeatIndex maps A1 to 0 and D4 to 15, four rows of four.
        ASSERT_EQ(hall.customersSittingPoints.size(), 16u);
        ASSERT_EQ(hall.customersSeatPoint.size(), 16u);
        for (const Ref<Object>& walkTo : hall.customersSittingPoints) {
            EXPECT_TRUE(IsWalkable(walkTo->Position(), 0.3f)) << walkTo->Path();
        }
        EXPECT_TRUE(IsWalkable(hall.projector->Position(), 2)) << "a projectionist must get within 2 m";
        EXPECT_TRUE(hall.projectorBroken && hall.projectorSparkParticlesMax && hall.projectorSparkParticlesMinimal);
        EXPECT_TRUE(hall.projectorScreen && hall.projectorScreen->Get<MeshRenderer>());
        EXPECT_TRUE(hall.cheeringSound);
        EXPECT_TRUE(hall.CCTV);
        // With no litter at all, the loop over the pieces below would pass without having checked
        // anything.
        ASSERT_GE(hall.trashParent->ChildCount(), 1);
        const Ref<CinemaScreenTrigger> area = screen.GetObject().GetInChildren<CinemaScreenTrigger>(Search::All);
        ASSERT_TRUE(area);
        // The trigger carries its own copy of the hall's number, so it is checked against the list
        // position just as screenNumber is.
        EXPECT_EQ(area->_screenId, index);
        const Bounds inside = area->Get<BoxCollider>()->WorldBounds();
        for (const Object* piece : hall.trashParent->Children()) {
            EXPECT_TRUE(Contains(inside, piece->Position())) << piece->Path();
        }
    }
    EXPECT_EQ(TicketsManager::instance->totalCustomerRequiredToPlayMovie, 1);
}

TEST(CinemaContent, TheCatalogueAndTheAudienceAreAsTheRulesNeedThem) {
    Player player = Begin(PreparedSave::Named("beach_after_tutorial"));
    const MoviesManager& movies = *MoviesManager::instance;
    // A new save owns movie 0 of category 0, so the catalogue has to contain it.
    ASSERT_TRUE(movies.Find(0, 0));
    // The shop list shows two movies a row, so an even count leaves no half-filled row.
    EXPECT_EQ(movies.movieStore.size() % 2, 0u);
    for (const MoviesData& movie : movies.movieStore) {
        SCOPED_TRACE(movie.name);
        // A ticket costs the price divided by 32 in whole numbers: a price of 31 would give a
        // ticket of 0, while 32 gives 1. A price of 0 is fine, as free movies have a fixed ticket
        // price.
        EXPECT_TRUE(movie.moviePrice == 0 || movie.moviePrice >= 32);
        EXPECT_GE(movie.genere, 1);
        EXPECT_LE(movie.genere, 7);
        EXPECT_GT(movie.Duration, 0);
        EXPECT_TRUE(movies.GetMovieClip(movie.movieCat, movie.movieID)) << "every movie has moving pictures";
    }
    const CinemaCustomerManager& customers = *CinemaCustomerManager::Instance;
    // IsSadCheer picks out clips 3, 8 and 9 by index, so index 9 has to exist.
    EXPECT_GE(customers.cheeringClips.size(), 10u);
    EXPECT_TRUE(
        std::ranges::any_of(customers.availableCustomers, [](const Prefab& look) { return look.name[0] == 'F'; }));
    for (const EmployeeData& cashier :
         EmployeeManager::Instance->Department(EmployeeType::CinemaCashier).avlEmployees) {
        EXPECT_GT(cashier.servingTime, 1) << cashier.employeeName;
    }
}
