/*
 * Handles the buttons of the cinema's two HUD panels, the ticket counter with its seat map and the
 * computer, and passes the decisions on to the sessions, movies, tickets and counter managers.
 * Opening either panel hides the first-person panel and the objectives, and closing it brings them
 * back. At the counter, a tapped seat is remembered, confirmed through BookSeat and then handed to
 * the player's counter, after which the choice is cleared for the next customer. Two indices carry
 * that choice, with -1 for none.
 */
#include "game/cinema/cinema_panels.h"

#include "engine/ui/graphic.h"
#include "game/ads/ads_mediation_manager.h"
#include "game/cinema/cinema_counter.h"
#include "game/cinema/cinema_manager.h"
#include "game/cinema/cinema_screen.h"
#include "game/cinema/movies_manager.h"
#include "game/cinema/sessions_manager.h"
#include "game/cinema/tickets_manager.h"
#include "game/core/notices.h"
#include "game/core/sound_controller.h"
#include "game/progression/game_objective_ui_manager.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/ui/tabbed_page.h"
#include "game/ui/ui_controller.h"

namespace {

// The ids that the computer's buttons pass in, used as indices into PcButtons too, so the order
// here must match the order of that list.
enum PcButton { kShop = 0, kHallSessions = 1, kMovies = 2, kOpenAirSessions = 3 };
// The open-air screen's index in CinemaManager::availableScreens.
constexpr int kOpenAirScreen = 7;

void Click() {
    SoundController::instance->OnPlayInteractionSound(SessionsManager::instance->clickSound);
}

void Say(std::string_view text) {
    Toast(text);
}

} // namespace

void CinemaPanels::EnableTicketCounterPanel(bool enable) {
    ticketCounterModePanel->SetActive(enable);
    UIController::instance->fpsModePanel->SetActive(!enable);
    if (GameObjectiveUIManager::instance) {
        enable ? GameObjectiveUIManager::instance->HideObjectivesVisibility()
               : GameObjectiveUIManager::instance->DisplayObjectives();
    }
    // A seat picked but never confirmed must not stay highlighted for the next time the counter
    // opens.
    if (!enable) {
        ForgetSeatChoice();
    }
}

bool CinemaPanels::IsCanteenPcOpen() const {
    return canteenPcPanel && canteenPcPanel->IsActive();
}

void CinemaPanels::ResetPcButtons() {
    for (const Ref<TabLook>& button : PcButtons) {
        button->Select(false);
    }
}

// Page and button of the same index go together. Each list is walked by its own length, so they
// may differ in size.
void CinemaPanels::ShowPage(int id) {
    for (int i = 0; i < int(pcPages.size()); ++i) {
        pcPages[i]->SetActive(i == id);
    }
    for (int i = 0; i < int(PcButtons.size()); ++i) {
        PcButtons[i]->Select(i == id);
    }
}

void CinemaPanels::EnableCanteenPC(bool state) {
    Click();
    ResetPcButtons();
    canteenPcPanel->SetActive(state);
    UIController::instance->fpsModePanel->SetActive(!state);
    if (state) {
        AdsMediationManager::instance->RemoveBannerAd();
        if (GameObjectiveUIManager::instance) {
            GameObjectiveUIManager::instance->HideObjectivesVisibility();
        }
        // It opens on the movies, the first thing a new cinema needs.
        selectedMovieCatId = -1;
        // The category was reset to -1 just above, so the OnChangeMovieCat(0) inside this call
        // cannot take its early return, and the movies are sorted afresh at each opening.
        OnInteractWithTicketCounterPCBtn(kMovies);
        return;
    }
    // Releases the computer, which stays marked as in use for as long as its panel is open.
    if (const Ref<Object> computer = CinemaCounterManager::Instance->canteenComputer) {
        computer->GetInChildren<CanteenComputer>(Search::All)->inUse = false;
    }
    if (GameObjectiveUIManager::instance) {
        GameObjectiveUIManager::instance->DisplayObjectives();
    }
    AdsMediationManager::instance->DisplayBanner();
}

// A refused press returns before ShowPage, so the page that was visible stays. Apart from the
// movies page, everything here needs at least one owned movie.
void CinemaPanels::OnInteractWithTicketCounterPCBtn(int id) {
    ResetPcButtons();
    const bool ownsMovie = MoviesManager::instance->isAnyMoviePurchased();
    Click();
    SessionsManager& sessions = *SessionsManager::instance;
    switch (id) {
        case kShop:
            if (!ownsMovie) {
                Say("Buy the first movie");
                return;
            }
            // The shop is opened through the UI controller and not as a page here, so this panel
            // closes first and restores the first-person view's panel.
            EnableCanteenPC(false);
            UIController::instance->OnPressPC();
            return;
        case kHallSessions:
            if (!ownsMovie) {
                Say("Purchased Movie First!");
                return;
            }
            ShowPage(kHallSessions);
            sessions.PapulateAvailableMoviesOnUI();
            sessions.SetSessionDate(0);
            TickTutorialStep("Cinema", "Cinema_TicketCounterPC", "TC_SessionBtn");
            return;
        case kMovies:
            ShowPage(kMovies);
            OnChangeMovieCat(0);
            return;
        case kOpenAirSessions: {
            if (!ownsMovie) {
                Say("Purchased Movie First!");
                return;
            }
            // Screen gives null where the cinema has no screen at this index, and that is reported
            // as locked as well.
            const CinemaScreen* openAir = CinemaManager::instance->Screen(kOpenAirScreen);
            if (!openAir || openAir->GetCinemaScreenState() == ScreenState::NotPurchased) {
                Say("Open-Air Parking is Locked");
                return;
            }
            ShowPage(kHallSessions);
            sessions.PapulateAvailableMoviesOnUI();
            sessions.SetSessionDate(kOpenAirScreen);
            sessions.sessionsSaveableData->tutorialHandForSessionButtonOpenAirDisplayed = true;
            // The open-air sessions share the halls' page, so ShowPage has highlighted the halls'
            // button. The highlight is moved to the button that was pressed.
            PcButtons[kHallSessions]->Select(false);
            PcButtons[kOpenAirSessions]->Select(true);
            return;
        }
        default:
            return;
    }
}

void CinemaPanels::OnChangeMovieCat(int catId) {
    Click();
    // A repeated press on the same category clicks but does not sort the list again.
    if (catId == selectedMovieCatId) {
        return;
    }
    selectedMovieCatId = catId;
    for (int i = 0; i < int(moviesCatButtons.size()); ++i) {
        moviesCatButtons[i]->Select(i == catId);
    }
    MoviesManager::instance->SortMovieByCat(catId);
}

void CinemaPanels::OnConfirmMovieSessionSelect() {
    Click();
    SessionsManager::instance->OnSessionConfirm();
}

void CinemaPanels::OnDeleteMovieSessionSelect() {
    Click();
    SessionsManager::instance->OnDeleteSession();
}

void CinemaPanels::OnSelectSeat(int seatId) {
    Click();
    TicketsManager& tickets = *TicketsManager::instance;
    currentSelectedSeatIndex = seatId;
    // The seat chosen before gets its look back from its real availability, since its highlight
    // was only paint.
    if (previousSelectedSet != -1) {
        tickets.ShowSeatLook(previousSelectedSet,
                             tickets.IsSeatAvailable(kSeatNames[previousSelectedSet], tickets.selectedSessionId));
    }
    // Example: seat 4 is highlighted and the player taps seat 9, which is sold. Seat 4 is
    // repainted as free, previousSelectedSet becomes -1 and the confirm button looks unready.
    // currentSelectedSeatIndex still holds 9, so a confirm would have to get past BookSeat.
    if (tickets.IsSeatAvailable(kSeatNames[seatId], tickets.selectedSessionId)) {
        tickets.seatsButtons[seatId]->color = seatSelectedColour;
        previousSelectedSet = seatId;
        // Holds the seat's name, whatever the field is called; confirming passes it to BookSeat as
        // the first argument.
        tickets.selectedMovieName = kSeatNames[seatId];
    } else {
        previousSelectedSet = -1;
        Say("No seat available!");
    }
    ShowConfirmLook();
    TickTutorialStep("Cinema", "Cinema_TicketCashCounter", "TCC_SelectSeat");
}

// Can be called repeatedly: with no seat highlighted it repaints none and only refreshes the
// confirm button.
void CinemaPanels::ForgetSeatChoice() {
    TicketsManager& tickets = *TicketsManager::instance;
    if (previousSelectedSet != -1) {
        tickets.ShowSeatLook(previousSelectedSet,
                             tickets.IsSeatAvailable(kSeatNames[previousSelectedSet], tickets.selectedSessionId));
    }
    previousSelectedSet = currentSelectedSeatIndex = -1;
    ShowConfirmLook();
}

void CinemaPanels::ShowConfirmLook() {
    if (confirmSeatLook) {
        // Follows previousSelectedSet, which is set only for a seat that was free when tapped.
        confirmSeatLook->color = previousSelectedSet != -1 ? confirmReadyColour : confirmWaitingColour;
    }
    if (const CinemaCounter* counter = CinemaCounterManager::Instance->PlayerCounter()) {
        counter->ShowTicketStep();
    }
}

void CinemaPanels::OnConfirmOrderOfMovieTicket() {
    if (currentSelectedSeatIndex == -1) {
        Say("Select your seat first!");
        return;
    }
    TicketsManager& tickets = *TicketsManager::instance;
    // When the booking fails, the choice and the panels stay as they are, so the player can pick
    // another seat.
    if (!tickets.BookSeat(tickets.selectedMovieName, tickets.selectedSessionId, tickets.selectedMovieId,
                          tickets.selectedMovieCat, currentSelectedSeatIndex, tickets.selectedScreenId)) {
        return;
    }
    Say("Seat confirmed!");
    // Needs the index that the next line clears. The seat is painted as taken directly, not
    // through ForgetSeatChoice.
    tickets.ShowSeatLook(currentSelectedSeatIndex, false);
    previousSelectedSet = currentSelectedSeatIndex = -1;
    ShowConfirmLook();
    if (CinemaCounter* counter = CinemaCounterManager::Instance->PlayerCounter()) {
        counter->OnAcceptCustomer();
    }
    // The next customer chooses afresh.
    tickets.counterSessionsPanel->SetActive(true);
    tickets.sessionsSeatsPanel->SetActive(false);
}

void CinemaPanels::BackToSessionsScreen() {
    Click();
    TicketsManager& tickets = *TicketsManager::instance;
    ForgetSeatChoice();
    // Back to the list, so that a customer who wants another hall can still be served.
    tickets.sessionsSeatsPanel->SetActive(false);
    tickets.counterSessionsPanel->SetActive(true);
    // ForgetSeatChoice has already shown the step, but while the seat map was still up. It is
    // shown again now that the session list is back.
    if (const CinemaCounter* counter = CinemaCounterManager::Instance->PlayerCounter()) {
        counter->ShowTicketStep();
    }
}

void CinemaPanels::OnDeclineCustomerOrder() {
    if (isDeclineBtnClicked) {
        return;
    }
    // Blocks further presses while the counter handles the refusal. It is cleared here only when
    // there is no counter to handle it; otherwise it stays set when this method returns.
    isDeclineBtnClicked = true;
    if (CinemaCounter* counter = CinemaCounterManager::Instance->PlayerCounter()) {
        counter->DeclineCinemaCustomer();
    } else {
        isDeclineBtnClicked = false;
    }
}

void CinemaPanels::OnLeaveCinemaTicketCounter() {
    Click();
    CinemaCounterManager::Instance->LeaveCinemaCounter(CinemaCounterManager::Instance->playerAtCounterId);
}
