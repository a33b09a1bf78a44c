// What a player leaves half done at the ship's cinema, staffed and unstaffed: a ticket whose hall and seat were picked
// and never confirmed, and one confirmed as the player walked off. Each time the cinema sells again within two minutes,
// by its cashier or on the player's return. The cinema sells no food or drink, so there is no tray or order to leave
// behind, and its litter vanishes at a tap.

#include <gtest/gtest.h>

#include "engine/ui/graphic.h"
#include "game/cinema/cinema_counter.h"
#include "game/cinema/cinema_customer.h"
#include "game/cinema/cinema_manager.h"
#include "game/cinema/cinema_screen.h"
#include "game/cinema/cinema_staff.h"
#include "game/cinema/tickets_manager.h"
#include "game/core/game_controller.h"
#include "game/cruise/cruise_manager.h"
#include "game/progression/tutorial_types.h"
#include "support/belongings.h"
#include "support/story.h"

namespace {

constexpr float kTwoMinutes = 120;

/// At sea with a bought cinema whose lessons are done; with `staffed` a cashier works its counter for good.
PreparedSave CinemaAtSea(bool staffed) {
    PreparedSave save = PreparedSave::Named("beach_after_tutorial");
    save.Set(GameData::kRecordName, "playerLevel", 8).Set(GameData::kRecordName, "playerCash", 20000);
    save.Edit<CinemaSaveableData>(CinemaSaveableData::kFileName, [](CinemaSaveableData& cinema) {
        cinema.isCinemaPurchased = cinema.openStatus = true;
        cinema.projectorPlayInstructionisDisplayed = true;
    });
    save.Edit<TutorialSavable>(TutorialSavable::kFileName, [](TutorialSavable& tutorial) {
        tutorial.areas.push_back({.areaId = "Cinema", .isTutorialCompleted = true});
    });
    save.Edit<CruiseSavableData>("_CruiseData", [](CruiseSavableData& cruise) {
        cruise.cruiseState = CruiseState::Voyage;
        cruise.remainingSeconds = 900;
        cruise.voyageStartState = 1;
    });
    if (staffed) {
        EmployForGood(save, EmployeeType::CinemaCashier);
    }
    return save;
}

CinemaCounter& Window() {
    return *CinemaCounterManager::Instance->cinemaCounters.at(0);
}

int Sold() {
    return CinemaManager::instance->ServedCustomerCount();
}

/// Behind the window, picks the hall and the seat that its customer asks for.
Ref<CinemaCustomer> PickHallAndSeat(Player& player) {
    if (!Window().IsPlayerHere()) {
        player.WaitUntil(
            "a customer at the window", [] { return Window().CustomerToServe() != nullptr; }, kTwoMinutes);
        player.WalkTo("Cinema/TicketCounter").Click().WaitToSee("TicketCounterPanel", 4).Wait(0.3f);
    }
    player.WaitUntil(
        "the customer at the window again", [] { return Window().CustomerToServe() != nullptr; }, kTwoMinutes);
    const Ref<CinemaCustomer> customer = Window().CustomerToServe();
    if (!player.Sees("SessionsSeatsPanel")) {
        player.Wait(1.1f).Press("Session" + std::to_string(customer->sessionId));
    }
    player.Press("Seat" + customer->_seatId);
    return customer;
}

/// The customer was sold its ticket, once.
bool IsSold(const Ref<CinemaCustomer>& customer) {
    return customer && customer->servedAtCounter == 2 && customer->customerStatus != CinemaCustomerStatus::AtCounter;
}

} // namespace

TEST(PlayLeftHalfDone, CinemaTicketWindowLeftMidSaleSellsAgain) {
    const struct {
        bool staffed;
        bool confirmed;
    } cases[] = {{false, false}, {true, false}, {true, true}};
    for (const auto [staffed, confirmed] : cases) {
        SCOPED_TRACE(
            fmt::format("{}, {}", staffed ? "a cashier" : "no cashier", confirmed ? "confirmed" : "unconfirmed"));
        Player player = Begin(CinemaAtSea(staffed));
        const Ref<CinemaCustomer> customer = PickHallAndSeat(player);
        const int sold = Sold();
        if (confirmed) {
            player.Press("ConfirmSeat");
        }
        player.Press("LeaveCounter").Wait(1.5f);
        ASSERT_FALSE(Window().IsPlayerHere());
        if (confirmed) {
            EXPECT_TRUE(IsSold(customer));
            EXPECT_EQ(Sold(), sold + 1) << "paid once, as the player walked off";
        } else if (staffed) {
            // The cashier comes back to the window and sells the ticket that the player left.
            player.WaitUntil(
                "the cashier to sell the ticket left half sold", [&] { return IsSold(customer); }, kTwoMinutes);
        } else {
            // The customer waits at the window for the player to come back and finish.
            player.Wait(20);
            ASSERT_EQ(Window().CustomerToServe(), customer.Get());
            const Ref<CinemaCustomer> again = PickHallAndSeat(player);
            EXPECT_EQ(again, customer);
            player.Press("ConfirmSeat").Wait(1.2f);
            EXPECT_TRUE(IsSold(customer));
        }
        // And the window sells on.
        const int before = Sold();
        if (staffed) {
            player.WaitUntil(
                "the cashier to sell the next ticket", [&] { return Sold() > before; }, kTwoMinutes);
        } else {
            PickHallAndSeat(player);
            player.Press("ConfirmSeat").Wait(1.2f);
            EXPECT_GT(Sold(), before);
        }
    }
}
