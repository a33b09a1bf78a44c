// The cinema's rules where they would otherwise lose a ticket, a payment or a customer, on the real ship.

#include <gtest/gtest.h>

#include "engine/ui/graphic.h"
#include "game/business/business.h"
#include "game/cinema/cinema_counter.h"
#include "game/cinema/cinema_customer.h"
#include "game/cinema/cinema_manager.h"
#include "game/cinema/cinema_panels.h"
#include "game/cinema/cinema_screen.h"
#include "game/cinema/cinema_staff.h"
#include "game/cinema/cinema_unlock.h"
#include "game/cinema/movies_manager.h"
#include "game/cinema/projector.h"
#include "game/cinema/sessions_manager.h"
#include "game/cinema/tickets_manager.h"
#include "game/core/game_controller.h"
#include "game/core/notices.h"
#include "game/cruise/cruise_manager.h"
#include "game/progression/game_objective_manager.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/progression/tutorial_types.h"
#include "game/staff/employee_manager.h"
#include "game/ui/system_panels.h"
#include "game/ui/ui_controller.h"
#include "support/belongings.h"
#include "support/story.h"

namespace {

// The defaults give a voyage, finished lessons and no cashier. A test names only the field it
// changes, as in {.atSea = false}.
struct Setting {
    bool atSea = true;
    bool lessonsDone = true;
    bool cashier = false;
};

/// A bought cinema on the ship, with hall 1 showing the first movie.
PreparedSave Cinema(Setting setting = {}) {
    PreparedSave save = PreparedSave::Named("beach_after_tutorial");
    // A test may call Set again on the returned save to replace these values, as those that need a
    // lower level or less cash do.
    save.Set(GameData::kRecordName, "playerLevel", 8).Set(GameData::kRecordName, "playerCash", 20000);
    save.Edit<CinemaSaveableData>(CinemaSaveableData::kFileName, [](CinemaSaveableData& cinema) {
        cinema.isCinemaPurchased = cinema.openStatus = true;
        cinema.projectorPlayInstructionisDisplayed = true;
    });
    if (setting.lessonsDone) {
        save.Edit<TutorialSavable>(TutorialSavable::kFileName, [](TutorialSavable& tutorial) {
            // Adds the cinema as a completed area, so its lessons do not run in tests that are
            // about something else.
            tutorial.areas.push_back({.areaId = "Cinema", .isTutorialCompleted = true});
        });
    }
    save.Edit<CruiseSavableData>("_CruiseData", [&](CruiseSavableData& cruise) {
        cruise.cruiseState = setting.atSea ? CruiseState::Voyage : CruiseState::Maintenance;
        // 900 seconds is well beyond the 120 that the tests wait for a customer or a sale, so the
        // voyage does not run out in the middle of one.
        cruise.remainingSeconds = setting.atSea ? 900 : 0;
        cruise.voyageStartState = 1;
    });
    if (setting.cashier) {
        EmployForGood(save, EmployeeType::CinemaCashier);
    }
    return save;
}

// The index counts from 0, so Hall(0) is the hall the map calls Hall1. A bad index throws instead
// of reading past the list.
CinemaScreen& Hall(int index) {
    return *CinemaManager::instance->availableScreens.at(index);
}

// This is the first window. Tests of the second one ask the manager for Counter(1) instead.
CinemaCounter& Counter() {
    return *CinemaCounterManager::Instance->cinemaCounters.at(0);
}

// Null covers two cases: the window has no customer, or its customer has not yet reached the
// AtCounter status.
Ref<CinemaCustomer> Waiting() {
    const Ref<CinemaCustomer> customer = Counter().customer;
    return customer && customer->customerStatus == CinemaCustomerStatus::AtCounter ? customer : nullptr;
}

// Returns a plain reference, so a test that goes on after the sale takes its own Ref and checks it
// before use, as the customer may be gone by then.
CinemaCustomer& AwaitCustomer(Player& player) {
    player.WaitUntil(
        "a customer at the window", [] { return bool(Waiting()); }, 120);
    return *Waiting();
}

/// Walks behind the counter and picks the waiting customer's hall and seat, without confirming.
CinemaCustomer& ChooseSeat(Player& player) {
    CinemaCustomer& customer = AwaitCustomer(player);
    player.WalkTo("Cinema/TicketCounter").Click().WaitToSee("TicketCounterPanel", 4).Wait(0.3f);
    // The seat map may already be open. If not, the session's button has to be pressed first,
    // after a further pause.
    if (!player.Sees("SessionsSeatsPanel")) {
        player.Wait(1.1f).Press("Session" + std::to_string(customer.sessionId));
    }
    // Hall and seat both come from the customer's own wish: session 0 and seat A1 would press
    // Session0 and then SeatA1.
    player.Press("Seat" + customer._seatId);
    return customer;
}

// Counts by session id, not by hall. The sessions these tests write use the same number for both.
int TicketsSold(int session) {
    return TicketsManager::instance->GetTotalTicketSoldAgainstSession(session);
}

} // namespace

TEST(CinemaMends, ADeclineInTheSecondAfterASaleKeepsTheSaleAndItsPayment) {
    Player player = Begin(Cinema());
    CinemaCustomer& customer = ChooseSeat(player);
    // Held as a Ref because the customer may be removed during the wait; ASSERT_TRUE(sold) then
    // guards the reads that follow.
    const Ref<CinemaCustomer> sold = customer;
    const int cash = Cash();
    // Decline follows Confirm with no wait between them, so it lands while the sale is still being
    // completed. The 1.3 seconds then carry the test past that second, so the checks see the final
    // result.
    player.Press("ConfirmSeat").Press("DeclineCustomer").Wait(1.3f);
    ASSERT_TRUE(sold);
    EXPECT_NE(sold->customerStatus, CinemaCustomerStatus::Leaving);
    EXPECT_GT(Cash(), cash);
    EXPECT_EQ(TicketsSold(sold->sessionId), 1);
}

TEST(CinemaMends, ASeatConfirmedWithNobodyAtTheWindowWaitsForTheCustomer) {
    Player player = Begin(Cinema({.atSea = false}));
    player.Frames(2);
    // Sets by hand what walking to the window and choosing a seat would leave behind: a player at
    // counter 0 and seat A1 with index 0. Only the customer is lacking, so the refusal can come
    // from nothing else.
    CinemaCounterManager::Instance->playerAtCounterId = 0;
    TicketsManager::instance->selectedMovieName = "A1";
    CinemaPanels::instance->currentSelectedSeatIndex = 0;
    CinemaPanels::instance->OnConfirmOrderOfMovieTicket();
    EXPECT_EQ(player.Toast(), "Wait for the customer! Nobody waits at this window yet.");
    // The refusal must come before the seat is booked, or the hall would count a ticket that
    // nobody holds.
    EXPECT_EQ(TicketsSold(0), 0);
    CinemaCounterManager::Instance->playerAtCounterId = -1;
}

TEST(CinemaMends, ATicketSoldAsTheMovieEndsSendsItsHolderAwayAndTheQueueOn) {
    Player player = Begin(Cinema());
    CinemaCustomer& customer = ChooseSeat(player);
    const Ref<CinemaCustomer> sold = customer;
    CinemaScreen& hall = Hall(customer.sessionId);
    hall.PlayMovie(false);
    // With 0.4 seconds left, the movie ends after the ticket is confirmed but inside the second
    // the sale takes. The 1.5 seconds waited below cover both.
    hall.remaningSessionTime = 0.4f;
    player.Press("ConfirmSeat").Wait(1.5f);
    // If the hall were not Dirty, the movie would not have ended and the checks on the customer
    // would prove nothing.
    ASSERT_EQ(hall.GetCinemaScreenState(), ScreenState::Dirty);
    ASSERT_TRUE(sold);
    EXPECT_EQ(sold->customerStatus, CinemaCustomerStatus::Leaving);
    // An empty first place passes as well as a new customer; what may not happen is that the sold
    // customer still holds it.
    EXPECT_NE(Counter().CounterQueue[0].queCustomerRef.Get(), sold.Get());
}

TEST(CinemaMends, AHallSavedWhilePlayingEndsItsOwnRunAfterALoad) {
    PreparedSave save = Cinema({.atSea = false});
    save.Edit<SessionsSaveableData>(SessionsSaveableData::kFileName, [](SessionsSaveableData& sessions) {
        sessions.sessions = {{0, 0, 0, 0, false}, {1, 0, 0, 1, false}};
    });
    save.Edit<MoviesSaveableData>(MoviesSaveableData::kFileName, [](MoviesSaveableData& movies) {
        movies.purchasedMovie = {{0, 0}, {0, 0}};
    });
    // Only the hall's state is written as playing. The session id, the video and the projector's
    // use are not, so the load has to work them out, and the checks after the wait look at each.
    save.Edit<CinemaScreenSaveable>(CinemaScreenSaveable::FileName(1),
                                    [](CinemaScreenSaveable& hall) { hall.screenState = ScreenState::PlayingMovie; });
    save.Edit<TicketsManagerSaveableData>(TicketsManagerSaveableData::kFileName, [](TicketsManagerSaveableData& data) {
        // The two sessions get different counts, two tickets and one, so ending the wrong
        // session's run would show in the totals.
        data.soldSeats = {{0, {"A1", "B2"}}, {1, {"C3"}}};
    });
    Player player = Begin(save);
    player.Wait(2);
    EXPECT_EQ(Hall(1).GetCinemaScreenState(), ScreenState::PlayingMovie);
    EXPECT_EQ(Hall(1).playingSessionId, 1);
    EXPECT_TRUE(Hall(1).IsShowingVideo());
    EXPECT_TRUE(Hall(1).screenProperties.projector->inUse);
    EXPECT_EQ(TicketsSold(0), 2);
    // The saved state gives no time left, so the limit allows for a whole run of the movie plus
    // two seconds.
    player.WaitUntil(
        "the end of its run", [] { return Hall(1).GetCinemaScreenState() == ScreenState::Dirty; },
        MoviesManager::instance->GetMovieRunTime(0, 0) + 2);
    // The end of a run clears the tickets of its own session, here session 1, and no others.
    EXPECT_EQ(TicketsSold(1), 0);
    EXPECT_EQ(TicketsSold(0), 2) << "the first hall's tickets stay sold";
}

TEST(CinemaMends, AProjectionistRestoredAtLoadStartsNoMovieWithoutTickets) {
    PreparedSave save = Cinema({.atSea = false});
    EmployForGood(save, EmployeeType::Projectionist);
    Player player = Begin(save);
    // Eight seconds give the restored projectionist time to act, so a projector still idle
    // afterwards was left alone and not merely not reached yet.
    player.Wait(8);
    EXPECT_FALSE(Hall(0).screenProperties.projector->inUse);
    // The projector must also refuse staff, since no ticket has been sold and a start needs one.
    EXPECT_FALSE(Hall(0).screenProperties.projector->CanEmployeeInteractWithProjector());
}

TEST(CinemaMends, ACleanerReadiesAHallWithNoLitterLeftAtOnce) {
    PreparedSave save = Cinema({.atSea = false});
    save.Edit<CinemaScreenSaveable>(CinemaScreenSaveable::FileName(0), [](CinemaScreenSaveable& hall) {
        hall.screenState = ScreenState::Dirty;
        // The hall is still Dirty though its litter has been picked up, so no piece is left whose
        // removal could finish the cleaning. The cleaner has to ready the hall without one.
        hall.trashPickedCounter = 3;
    });
    EmployForGood(save, EmployeeType::CinemahallCleaner);
    Player player = Begin(save);
    // Purchased doubles as the ready state: a cleaned hall returns to the value that a new save
    // gives it.
    player.WaitUntil(
        "the hall ready", [] { return Hall(0).GetCinemaScreenState() == ScreenState::Purchased; }, 10);
    // The cleaner's claim on the hall has to end with the job, not only the Dirty state.
    EXPECT_FALSE(Hall(0).screenProperties.beingCleaned);
}

TEST(CinemaMends, TheCounterKeptForTheFirstMovieIsFreedWhenAProjectorStarts) {
    Player player = Begin(Cinema());
    // Only hall 1 has a movie, so the customer wants it, and its first ticket keeps the counter for the projector.
    ChooseSeat(player);
    // Cinema() saves this flag as true. It is cleared here so that the next sale is treated as the
    // first one and holds the counter.
    CinemaManager::instance->cinemaData->projectorPlayInstructionisDisplayed = false;
    player.Press("ConfirmSeat").Wait(2.5f);
    ASSERT_TRUE(CinemaCounterManager::Instance->LeftToPlayMovie);
    player.WalkTo("Cinema/TicketCounter").Click();
    EXPECT_EQ(player.Toast(), "Please Play Movie First!");
    // The click is refused, yet the counter stays in use: it is being held for the player until a
    // movie starts.
    EXPECT_TRUE(Counter().inUse);
    player.WalkTo("Cinema/Hall1/Projector").Click();
    EXPECT_FALSE(CinemaCounterManager::Instance->LeftToPlayMovie);
    // Starting the projector has to clear both marks, LeftToPlayMovie and the counter's inUse, or
    // the window would stay blocked.
    EXPECT_FALSE(Counter().inUse);
}

TEST(CinemaMends, AQuickCashierSellsEachCustomerOnce) {
    Player player = Begin(Cinema());
    CinemaCustomer& customer = AwaitCustomer(player);
    // Copied before the sale, because the customer may have left the window by the time the
    // tickets are counted.
    const int session = customer.sessionId;
    // The two calls run back to back with no frame between them, so the second arrives while the
    // first sale is still pending. A count of 2 would mean a double sale, and 0 that the second
    // call undid the first.
    Counter().OnAcceptCustomerByCashier();
    Counter().OnAcceptCustomerByCashier();
    player.Wait(1.5f);
    EXPECT_EQ(TicketsSold(session), 1);
}

TEST(CinemaMends, LevelsReachTheCashierStationOnTheShip) {
    PreparedSave save = Cinema({.atSea = false});
    // Replaces the level 8 that Cinema() sets, so the game begins one level short of the station.
    save.Set(GameData::kRecordName, "playerLevel", 3);
    Player player = Begin(save);
    EXPECT_FALSE(Counter().rvCashier->IsActive());
    // Writing the level tells nobody about it; OnLevelUp passes the news on. No frame runs before
    // the next check, so the station has to appear within that call.
    GameController::instance->gameData.playerLevel = 4;
    Businesses::OnLevelUp();
    EXPECT_TRUE(Counter().rvCashier->IsActive());
}

TEST(CinemaMends, LevelsInTheDesertReachNoCinema) {
    Player desert = Begin(PreparedSave::Named("desert_after_tutorial"));
    // The desert has no cinema to find, so the level-up must cope with a missing business.
    EXPECT_FALSE(Businesses::Find(BusinessKind::Cinema));
    GameController::instance->gameData.playerLevel += 1;
    Businesses::OnLevelUp();
    // Nothing is checked after this; the frames give any work put off by the level-up a chance to
    // run without a cinema.
    desert.Frames(2);
}

TEST(CinemaMends, ASessionIsRemovedInPortButNotDuringAVoyage) {
    // Each pass starts its own game, and its player is destroyed at the end of the pass, so
    // nothing of the voyage carries over into the port.
    for (const bool atSea : {true, false}) {
        Player player = Begin(Cinema({.atSea = atSea}));
        SessionsManager& sessions = *SessionsManager::instance;
        player.Frames(2);
        sessions.SetSessionDate(0);
        // Customers who have not chosen yet count for the first hall, so none may be about.
        CinemaCustomerManager::Instance->startSpawning = false;
        sessions.OnDeleteSession();
        if (atSea) {
            // Whether or not a customer has come by then, a voyage keeps the session.
            const std::string toast = player.Toast();
            EXPECT_TRUE(toast == "Close the cinema before removing movie!" ||
                        toast == "Serve all customers before removing the movie!")
                << toast;
            // The toast alone is not enough: the session must really still be assigned after the
            // refusal.
            EXPECT_TRUE(sessions.IsSessionAssignedToScreen(0));
        } else {
            EXPECT_EQ(player.Toast(), "Movie Removed from the Hall!");
            EXPECT_FALSE(sessions.IsSessionAssignedToScreen(0));
        }
    }
}

TEST(CinemaMends, OneTicketStartsAProjectorAndTheCashierWorksAtCinemaCounters) {
    Player player = Begin(Cinema({.cashier = true}));
    EXPECT_EQ(TicketsManager::instance->totalCustomerRequiredToPlayMovie, 1);
    EXPECT_TRUE(Counter().cashier);
    // The level is 8 here, and without a cashier the station already shows at level 4, so it is
    // the cashier at work that keeps it hidden.
    EXPECT_FALSE(Counter().rvCashier->IsActive());
    // The player never goes to the window, so a sold ticket can only be the cashier's work.
    player.WaitUntil(
        "the cashier's first sale", [] { return TicketsSold(0) + TicketsSold(1) > 0 || TicketsSold(0) > 0; }, 120);
}

TEST(CinemaMends, BuyingTheCinemaOffersItsLessonsAndAnyStartTicksTheProjectorStep) {
    // Does not use Cinema(), because that save has already bought the cinema, and here the click
    // on the board has to buy it.
    PreparedSave save = PreparedSave::Named("beach_after_tutorial");
    save.Set(GameData::kRecordName, "playerLevel", 8).Set(GameData::kRecordName, "playerCash", 20000);
    save.Edit<TutorialSavable>(TutorialSavable::kFileName, [](TutorialSavable& tutorial) {
        // Removes an entry the save may already hold for the cinema, which could otherwise count
        // its lessons as done.
        std::erase_if(tutorial.areas, [](const TutorialSavableArea& area) { return area.areaId == "Cinema"; });
    });
    Player player = Begin(save);
    player.WalkTo("Cinema/LockBoard").Click();
    ASSERT_TRUE(CinemaManager::instance->IsPurchased());
    EXPECT_FALSE(IsTutorialDone("Cinema"));
    std::string area, task, step;
    player.WaitUntil(
        "the cinema's lesson",
        [&] { return GameTutorialManager::instance->TryGetCurrentTutorialState(area, task, step) && area == "Cinema"; },
        10);

    // Another hall's projector started by the staff still ticks the step that waits for one.
    Hall(2).cinemaScreenSaveable->screenState = ScreenState::Purchased;
    // The seat map has to be made before Reservation(2) is used below, since the result is
    // dereferenced at once.
    TicketsManager::instance->InitializeMovieSeats(2, 0, 0, false);
    SessionsManager::instance->List().push_back({2, 0, 0, 2, false});
    // One ticket is enough, because totalCustomerRequiredToPlayMovie is 1.
    TicketsManager::instance->Reservation(2)->ticketSold = 1;
    // Called directly in place of a projectionist's visit, and for hall index 2, so the step may
    // depend neither on who starts a projector nor on which hall it serves.
    Hall(2).screenProperties.projector->OnEmployeeInteractWithProjector();
    EXPECT_TRUE(GameTutorialManager::instance->IsAreaTutorialComplete("Cinema", "Cinema_TicketCashCounter",
                                                                      "TCC_MoveToProjector"));
}

TEST(CinemaMends, CustomersComeOnlyForIndoorHallsAndOneWithNoneLeaves) {
    PreparedSave save = Cinema();
    save.Edit<SessionsSaveableData>(SessionsSaveableData::kFileName, [](SessionsSaveableData& sessions) {
        // The only session is in hall 7, the open-air one, so no indoor hall has anything to show
        // and nobody should come.
        sessions.sessions = {{7, 0, 0, 7, true}};
    });
    Player player = Begin(save);
    player.Wait(12);
    EXPECT_TRUE(CinemaCustomerManager::Instance->activeCustomers.empty());

    // An indoor session needs its entry and its seat map. Both are added here and both are taken
    // away again below.
    SessionsManager::instance->List().push_back({0, 0, 0, 0, false});
    TicketsManager::instance->InitializeMovieSeats(0, 0, 0, false);
    player.WaitUntil(
        "a customer", [] { return !CinemaCustomerManager::Instance->activeCustomers.empty(); }, 10);
    const Ref<CinemaCustomer> customer = CinemaCustomerManager::Instance->activeCustomers.front();
    // Spawning stops before the session goes, so no further customer can arrive and take the queue
    // place checked at the end.
    CinemaCustomerManager::Instance->startSpawning = false;
    // Takes off the entry pushed above, which is still the last in the list, and leaves hall 7's
    // session in place.
    SessionsManager::instance->List().pop_back();
    TicketsManager::instance->RemoveSessionSeatMap(0);
    // A customer who has already been removed counts as having given up; testing the Ref first
    // avoids reading one that is gone.
    player.WaitUntil(
        "the customer to give up",
        [&] { return !customer || customer->customerStatus == CinemaCustomerStatus::Leaving; }, 30);
    EXPECT_FALSE(Counter().CounterQueue[0].isOccupied);
}

TEST(CinemaMends, TheSeatMapsBackButtonShowsTheHallsAgain) {
    Player player = Begin(Cinema());
    ChooseSeat(player);
    player.Press("BackToHalls");
    EXPECT_TRUE(player.Sees("CounterSessionsPanel"));
    EXPECT_FALSE(player.Sees("SessionsSeatsPanel"));
    // -1 stands for no seat chosen. Without this reset, the seat picked by ChooseSeat would still
    // be selected while the halls are shown.
    EXPECT_EQ(CinemaPanels::instance->currentSelectedSeatIndex, -1);
}

namespace {

/// Has the current objective count this task too, so that a report of it shows.
void AlsoAsk(std::string_view taskId) {
    GameObjectiveManager& objectives = *GameObjectiveManager::instance;
    // A failed ASSERT returns from this helper only, not from the test that calls it, and it needs
    // the helper to return void.
    ASSERT_TRUE(objectives.GetCurrentRunningObjective());
    // The task goes into both the objective's definition and its saved progress, so the two lists
    // stay in step.
    objectives.currentObjective->objectiveTasks.push_back({.taskId = std::string(taskId)});
    objectives.objectiveData->currentObjectiveTasks.push_back({.taskId = std::string(taskId)});
}

} // namespace

// Nothing in the game sells a hall or a counter; their purchases are kept as rules of their own.
TEST(CinemaMends, AHallBoughtByItsRuleWaitsForItsLevelItsCashAndHallOne) {
    Player player = Begin(Cinema({.atSea = false}));
    GameController::instance->gameData.playerLevel = 4;
    GameController::instance->gameData.playerCash = 1000;
    for (const int hall : {0, 1, 2}) {
        // Halls come already bought, so they are put back to NotPurchased to give the rule
        // something to sell.
        Hall(hall).cinemaScreenSaveable->screenState = ScreenState::NotPurchased;
    }
    AlsoAsk("unlock_hall1");
    AlsoAsk("unlock_hall2");
    UIController& hud = *UIController::instance;
    // Each row meets one refusal. Hall 2 fails on level 4 against 5. Hall 1 at 1001 is one short
    // against 1000 in cash. Hall 1 at 0 can be paid for, and fails only because hall 0 is not
    // bought. An empty text stands for the no-cash panel, which shows no notice to read.
    const struct {
        int hall;
        int price;
        std::string_view refusal;
    } refusals[] = {{2, 0, "This Hall Will Unlock At Level 5"}, {1, 1001, ""}, {1, 0, "First Unlock The Hall 1"}};
    for (const auto& [hall, price, refusal] : refusals) {
        Hall(hall).screenProperties.screenPurchasingPrice = price;
        EXPECT_FALSE(Hall(hall).OnPurchaseScreen()) << hall;
        player.Wait(0.2f);
        if (refusal.empty()) {
            EXPECT_TRUE(player.Sees("NoCashPanel"));
            // Closed by hand so that the panel is not still open when the next row runs.
            hud.systemPanels->notEnoughCashPanel->SetActive(false);
        } else {
            EXPECT_TRUE(player.Reads(refusal)) << refusal;
        }
        EXPECT_EQ(Hall(hall).GetCinemaScreenState(), ScreenState::NotPurchased) << hall;
        player.Wait(2.5f);
    }
    EXPECT_EQ(Cash(), 1000) << "a refusal takes nothing";

    // 300 and 700 use up the 1000 exactly, so this also shows that cash equal to the price is
    // enough.
    Hall(0).screenProperties.screenPurchasingPrice = 300;
    Hall(1).screenProperties.screenPurchasingPrice = 700;
    const int xp = Record().mapXP;
    // Hall 0 has to be bought first, as hall 1 refuses until it is.
    EXPECT_TRUE(Hall(0).OnPurchaseScreen());
    EXPECT_TRUE(Hall(1).OnPurchaseScreen());
    EXPECT_EQ(Cash(), 0);
    EXPECT_EQ(Record().mapXP, xp) << "a hall gives no XP";
    for (const int hall : {0, 1}) {
        EXPECT_EQ(Hall(hall).GetCinemaScreenState(), ScreenState::Purchased);
        EXPECT_FALSE(Hall(hall).OnPurchaseScreen()) << "a hall is bought once";
    }
    const GameObjectiveManager& objectives = *GameObjectiveManager::instance;
    EXPECT_TRUE(objectives.isCurrentSubTaskObjectiveComplete("unlock_hall1"));
    EXPECT_TRUE(objectives.isCurrentSubTaskObjectiveComplete("unlock_hall2"));
}

TEST(CinemaMends, ACounterBoughtByItsRuleWaitsForItsLevelAndItsCashOrComesFree) {
    PreparedSave save = Cinema({.atSea = false});
    // Level 5 has to stay below the counter's unlock level, and 1000 below its price, for the two
    // refusals to come in turn.
    save.Set(GameData::kRecordName, "playerLevel", 5).Set(GameData::kRecordName, "playerCash", 1000);
    Player player = Begin(save);
    CinemaCounterManager& counters = *CinemaCounterManager::Instance;
    CinemaCounter& second = *counters.Counter(1);
    EXPECT_FALSE(second.OnPurchaseCounter());
    player.Wait(0.2f);
    EXPECT_TRUE(player.Reads(fmt::format("This Counter Will Unlock At Level {}", second.cinemaCounterUnlockLevel)));

    // With the level met, only the price is left to refuse the purchase.
    GameController::instance->gameData.playerLevel = second.cinemaCounterUnlockLevel;
    EXPECT_FALSE(second.OnPurchaseCounter());
    EXPECT_TRUE(player.Sees("NoCashPanel"));
    UIController::instance->systemPanels->notEnoughCashPanel->SetActive(false);
    EXPECT_FALSE(counters.IsTicketCounterUnlocked(1));
    EXPECT_EQ(Cash(), 1000) << "a refusal takes nothing";

    // Exactly the price is given, so the purchase must succeed and leave 0.
    GameController::instance->gameData.playerCash = second.cinemaCounterUnlockPrice;
    const int xp = Record().mapXP;
    EXPECT_TRUE(second.OnPurchaseCounter());
    EXPECT_EQ(player.Toast(), "Counter Unlocked!");
    EXPECT_EQ(Cash(), 0);
    // A counter gives half its price as XP, unlike a hall, which gives none.
    EXPECT_EQ(Record().mapXP, xp + second.cinemaCounterUnlockPrice / 2);
    EXPECT_TRUE(counters.IsTicketCounterUnlocked(1));
    EXPECT_FALSE(player.Sees("Cinema/TicketCounter2/Lock"));
    EXPECT_FALSE(second.OnPurchaseCounter()) << "a counter is bought once";

    // An open-air counter costs nothing.
    second.counterId = 3;
    // The same object now carries id 3, which is still locked. The cash is already 0, so the
    // unlock can only succeed by being free.
    second.UnlockOpenAirCounterForFree();
    EXPECT_TRUE(counters.IsTicketCounterUnlocked(3));
    EXPECT_EQ(Cash(), 0);
}

TEST(CinemaMends, ANewShipsCinemaComesWithEveryHallAndItsSecondCounterLocked) {
    // Starts from the plain save, in which the cinema itself is not bought yet although its halls
    // already are.
    Player player = Begin(PreparedSave::Named("beach_after_tutorial"));
    for (const Ref<CinemaScreen>& screen : CinemaManager::instance->availableScreens) {
        EXPECT_EQ(screen->GetCinemaScreenState(), ScreenState::Purchased) << screen->Index();
    }
    // The board of a hall to unlock only says what the cinema waits for.
    CinemaScreenUnlockCollider board;
    // The board is made on its own instead of being found on the map; its hall number is all that
    // is set.
    board.screenId = 1;
    board.OnInteract();
    EXPECT_EQ(player.Toast(), "You need to unlock the cinema first!");
    // Only the purchase is marked, not the opening, so the board moves on to its second message.
    CinemaManager::instance->cinemaData->isCinemaPurchased = true;
    board.OnInteract();
    EXPECT_EQ(player.Toast(), "You need to clean the cinema first!");
    EXPECT_EQ(Hall(1).GetCinemaScreenState(), ScreenState::Purchased);

    // The second counter stands behind its lock, which tells the level it would take.
    CinemaCounter& second = *CinemaCounterManager::Instance->Counter(1);
    EXPECT_FALSE(CinemaCounterManager::Instance->IsTicketCounterUnlocked(1));
    EXPECT_TRUE(player.Sees("Cinema/TicketCounter2/Lock"));
    EXPECT_EQ(second.cineamCounterPriceText.at(0)->text, fmt::format("Level {}", second.cinemaCounterUnlockLevel));
    // Stepping up to a locked counter must not take it into use.
    second.OnInteract();
    EXPECT_FALSE(second.inUse);
    const Object& desk = second.GetObject();
    // Both points are given relative to the desk, so the picture stays framed if the desk is
    // moved: the camera stands to one side at 1.8 and looks at a point 1 above the desk's origin.
    player.PictureFrom("cinema_second_counter_locked", desk.ToWorld({-1.2f, 1.8f, 3.0f}), desk.ToWorld({0, 1, 0}));
}
