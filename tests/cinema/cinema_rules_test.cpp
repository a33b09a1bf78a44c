// The cinema's small rules, as tables.

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "game/cinema/cinema_cctv.h"
#include "game/cinema/cinema_records.h"
#include "game/cinema/movies_manager.h"
#include "game/cinema/tickets_manager.h"
#include "platform/services.h"
#include "support/temp_folder.h"

TEST(CinemaRules, ATicketCostsAThirtySecondOfTheMovieAndAFreeMovieFifteen) {
    // The division drops the remainder: 100 / 32 gives 3, and 31 / 32 gives 0. Prices of zero or
    // below skip it and get the fixed 15.
    const struct {
        int moviePrice, ticket;
    } cases[] = {{0, 15}, {-5, 15}, {1, 0}, {31, 0}, {32, 1}, {100, 3}, {320, 10}, {1600, 50}};
    for (const auto [moviePrice, ticket] : cases) {
        EXPECT_EQ(TicketPrice(moviePrice), ticket) << moviePrice;
    }
}

TEST(CinemaRules, TheRenderSizeFollowsTheScreenAndTheMemory) {
    // Width and memory both have to reach a step, at 800 and 2000 or at 1280 and 3000, and the
    // weaker one decides. A screen 2000 wide with 2999 MB therefore gets 854x480, and one 799 wide
    // gets 640x360 whatever its memory.
    const struct {
        int width, memory, renderWidth, renderHeight;
    } cases[] = {{800, 2000, 854, 480},  {1280, 3000, 1280, 720}, {799, 4000, 640, 360},
                 {2000, 1999, 640, 360}, {2000, 2999, 854, 480},  {1279, 8000, 854, 480}};
    for (const auto [width, memory, renderWidth, renderHeight] : cases) {
        const MovieController::Resolution size = MovieController::GetOptimalResolution(width, memory);
        EXPECT_EQ(size.width, renderWidth) << width << " wide, " << memory << " MB";
        EXPECT_EQ(size.height, renderHeight) << width << " wide, " << memory << " MB";
    }
}

TEST(CinemaRules, TheRenderSizeIsChosenInTheLogWithTheDeviceModelMemoryAndScreen) {
    const TempFolder folder;
    Services services(folder.Path());
    // Given in capitals because the log line is expected to show the model in lower case.
    services.device.facts.model = "LENOVO 20XW";
    services.device.facts.systemMemoryMb = 2500;
    Screen::SetSize({1280, 720});
    std::string said;
    // Each line replaces the one before, so the device line has to be the last thing logged by the
    // call.
    const Log::Listener listener([&said](Log::Level, std::string_view line) { said = line; });
    const MovieController::Resolution size = MovieController::GetOptimalResolution();
    EXPECT_EQ(said, "Device: lenovo 20xw, RAM: 2500MB, Screen: 1280x720");
    // The screen is wide enough for 1280, but 2500 MB is below 3000, so the middle size is chosen.
    EXPECT_EQ(size.width, 854);
}

TEST(CinemaRules, TheShopListHasRoomForTwoMoviesARow) {
    // A row is 220 high. Five movies make 2 full rows, 440, when the flag is false, and 3 rows,
    // 660, when it is true and the half row counts.
    EXPECT_EQ(MoviesManager::ListHeight(5, false), 440);
    EXPECT_EQ(MoviesManager::ListHeight(5, true), 660);
    EXPECT_EQ(MoviesManager::ListHeight(0, true), 0);
}

TEST(CinemaRules, TitlesAreCutAfterEightLettersAndSeatsAreNamedByRowAndNumber) {
    // Spaces count as letters, and a title of exactly eight stays whole. The Arabic and Spanish
    // titles show that letters are counted, not bytes: the ó takes two bytes in UTF-8 but counts
    // once.
    EXPECT_EQ(ShortTitle("Sea Breeze"), "Sea Bree...");
    EXPECT_EQ(ShortTitle("Dragon P"), "Dragon P");
    EXPECT_EQ(ShortTitle("نسيم البحر"), "نسيم الب...");
    EXPECT_EQ(ShortTitle("Canción del mar"), "Canción ...");
    // The index is row times 4 plus number minus 1, so D4 is 3 * 4 + 3 = 15. A row past D gives
    // -1.
    EXPECT_EQ(SeatIndex("A1"), 0);
    EXPECT_EQ(SeatIndex("B1"), 4);
    EXPECT_EQ(SeatIndex("D4"), 15);
    EXPECT_EQ(SeatIndex("E1"), -1);
}

TEST(CinemaRules, TheFourthNinthAndTenthCheersDrawSadFaces) {
    for (int clip = 0; clip < 12; ++clip) {
        // Clips count from 0, so the fourth, ninth and tenth are 3, 8 and 9. The loop runs on to
        // 11 to show that later clips are not sad.
        EXPECT_EQ(VfxManager::IsSadCheer(clip), clip == 3 || clip == 8 || clip == 9) << clip;
    }
}

TEST(CinemaRules, ANewSaveOwnsTheFirstMovieAndHasCounterZero) {
    EXPECT_EQ(MoviesSaveableData().purchasedMovie, (std::vector<MovieMetaData>{{0, 0}}));
    // Only counter 0 is open at first; the others have to be unlocked.
    EXPECT_EQ(CinemaCounterManagerSaveableData().unlockedCountersIds, std::vector<int>{0});
    const CinemaScreenSaveable screen;
    EXPECT_EQ(screen.screenState, ScreenState::Purchased);
    EXPECT_EQ(screen.projectorHealth, 5);
    // The index goes into the name unchanged, so hall 7 has its own file ending in 7.
    EXPECT_EQ(CinemaScreenSaveable::FileName(7), "_newscreen_7");
}
