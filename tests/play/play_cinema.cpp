// The ship's cinema, played through the test player's input alone.

#include <gtest/gtest.h>

#include "game/cinema/cinema_counter.h"
#include "game/cinema/cinema_customer.h"
#include "game/cinema/cinema_manager.h"
#include "game/cinema/cinema_screen.h"
#include "game/cinema/movies_manager.h"
#include "game/cinema/sessions_manager.h"
#include "game/cinema/tickets_manager.h"
#include "game/core/game_controller.h"
#include "game/cruise/cruise_manager.h"
#include "support/story.h"

namespace {

PreparedSave WellOffOnTheShip() {
    PreparedSave save = PreparedSave::Named("beach_after_tutorial");
    save.Edit<GameData>(GameData::kRecordName, [](GameData& data) {
        data.playerCash = 20000;
        data.playerLevel = 8;
    });
    return save;
}

} // namespace

TEST(PlayCinema, TheCinemaIsBoughtAtItsBoard) {
    Player player = Begin(WellOffOnTheShip());
    player.WalkTo("Cinema/LockBoard").Picture("cinema_board").Click();
    EXPECT_TRUE(CinemaManager::instance->IsPurchased());
    player.Wait(2).WalkTo("Cinema/TicketCounter").Picture("cinema_foyer");
    player.WalkTo("Cinema/Hall1/Screen").Picture("cinema_hall");
    player.PictureFrom("cinema_hall_wide", {12, 26.7f, -3.6f}, {12, 26.6f, -12.5f});
    player.PictureFrom("cinema_corridor", {8.5f, 26.8f, 0}, {30, 25.5f, 0});
}
