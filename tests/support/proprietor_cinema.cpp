// The proprietor's work at the ship's cinema: buying it, giving hall 2 a movie, selling tickets and hiring its staff.

#include "game/cinema/cinema_counter.h"
#include "game/cinema/cinema_customer.h"
#include "game/cinema/cinema_manager.h"
#include "game/cinema/cinema_screen.h"
#include "game/cinema/movies_manager.h"
#include "game/cinema/projector.h"
#include "game/cinema/sessions_manager.h"
#include "game/cinema/tickets_manager.h"
#include "game/cruise/cruise_manager.h"
#include "support/proprietor.h"
#include "support/story.h"

namespace {

// Halls count from zero, so 1 is hall 2, whose button is Screen1.
constexpr int kSecondHall = 1;
constexpr int kSecondMovie = 1;

// Looks at the first counter only. Null stands for no manager, no counter, nobody there, or a
// customer whose status is not yet AtCounter, so callers need a single test.
Ref<CinemaCustomer> WaitingCustomer() {
    const CinemaCounterManager* counters = CinemaCounterManager::Instance.Get();
    const CinemaCounter* counter = counters ? counters->Counter(0) : nullptr;
    const Ref<CinemaCustomer> customer = counter ? counter->customer : nullptr;
    return customer && customer->customerStatus == CinemaCustomerStatus::AtCounter ? customer : nullptr;
}

} // namespace

std::optional<bool> Proprietor::WorkOnCinema(const std::string& taskId) {
    const Ref<CinemaManager> cinema = CinemaManager::instance;
    if (taskId == "unlock_cinema") {
        // Without a cinema the answer is false and not empty, since the task is still the
        // cinema's.
        return cinema && Unlock("Cinema/LockBoard", cinema->requiredLevel, cinema->Price());
    }
    if (taskId == "assignmovie_2") {
        return cinema && ShowMovieInSecondHall();
    }
    if (taskId == "SrvCinemaCustmr" || taskId == "serve_5") {
        return cinema && SellATicket();
    }
    if (taskId == "Hr_5_0" || taskId == "Hr_5_1") {
        return cinema && Hire(taskId == "Hr_5_0" ? EmployeeType::CinemahallCleaner : EmployeeType::CinemaCashier);
    }
    return std::nullopt;
}

bool Proprietor::ShowMovieInSecondHall() {
    const MoviesManager& movies = *MoviesManager::instance;
    const MoviesData* movie = movies.Find(0, kSecondMovie);
    // The movie is checked for null before its price is read. Once hall 2 has a session the answer
    // is false, so the movie is not assigned twice.
    if (!CinemaManager::instance->IsPurchased() || !movie || Cash() < movie->moviePrice + kReserve ||
        SessionsManager::instance->IsSessionAssignedToScreen(kSecondHall)) {
        return false;
    }
    player.WalkTo("Cinema/CinemaComputer").Click().WaitToSee("CinemaComputer/Card", 3);
    // Bought only when none is owned, so coming back after a purchase that was not followed by an
    // assignment does not pay again.
    if (movies.GetMovieCount(0, kSecondMovie) == 0) {
        player.Press("Movie_" + movie->name + "/Buy");
    }
    player.Press("TabHalls").Press("Screen1").Press("Movie_" + movie->name).Press("AssignMovie");
    if (player.Sees("CinemaComputer/Card")) {
        player.Press("CinemaComputer/Card/Close");
    }
    return true;
}

bool Proprietor::RunCinema() {
    const Ref<CinemaManager> cinema = CinemaManager::instance;
    if (!cinema || !cinema->IsPurchased()) {
        return false;
    }
    for (const Ref<CinemaScreen>& hall : cinema->availableScreens) {
        const ScreenProperties& parts = hall->screenProperties;
        // A dirty hall that already has a cleaner is left to them. Otherwise one active piece of
        // trash is removed per call.
        if (hall->GetCinemaScreenState() == ScreenState::Dirty && !hall->cleaningStaff) {
            for (Object* piece : parts.trashParent->Children()) {
                if (piece->IsActive()) {
                    player.WalkTo(*piece).Click().Wait(0.8f);
                    return true;
                }
            }
        }
        // The projector is started only when nobody is using it and at least one ticket has been
        // sold for this hall.
        if (hall->GetCinemaScreenState() == ScreenState::Purchased && !parts.projector->inUse &&
            !parts.projector->isEmployeeUse &&
            TicketsManager::instance->GetTotalTicketSoldAgainstSession(hall->Index()) > 0) {
            player.WalkTo(parts.projector).Click();
            return true;
        }
    }
    return false;
}

bool Proprietor::SellATicket() {
    if (!CinemaManager::instance->IsPurchased() || !CruiseManager::IsOnVoyage()) {
        return false;
    }
    // Running the halls comes before selling, so a dirty hall or a waiting audience is dealt with
    // before the next customer is served.
    if (RunCinema()) {
        return true;
    }
    const Ref<CinemaCustomer> customer = WaitingCustomer();
    if (!customer || CinemaCounterManager::Instance->LeftToPlayMovie) {
        return false;
    }
    player.WalkTo("Cinema/TicketCounter").Click().WaitToSee("TicketCounterPanel", 4).Wait(0.3f);
    // The session is chosen only if the seats are not showing already. Session and seat both come
    // from the customer, whose wishes decide which buttons are pressed.
    if (!player.Sees("SessionsSeatsPanel")) {
        player.Wait(1.1f).Press("Session" + std::to_string(customer->sessionId));
    }
    player.Press("Seat" + customer->_seatId).Press("ConfirmSeat").Wait(1.2f);
    // The counter is left only when the button can be pressed.
    if (player.CanPress("LeaveCounter")) {
        player.Press("LeaveCounter").Wait(1);
    }
    return true;
}
