/*
 * Runs the cinema business: start-up loads its parts step by step, each frame ticks the screens,
 * and one guidance line at a time is chosen for the HUD. Nothing counts down and no staff station
 * refreshes until Load has set isStarted at its end. The screen queries walk availableScreens in
 * index order and return the first match. The two queries made for employees also mark the screen
 * they return as taken, so the next employee gets another one. Where the player stands is held in
 * isAroundCinemaMainHall and in each screen's isAround, and the guidance is worked out from those.
 */
#include "game/cinema/cinema_manager.h"

#include "engine/data/log.h"
#include "game/cinema/cinema_counter.h"
#include "game/cinema/cinema_customer.h"
#include "game/cinema/cinema_screen.h"
#include "game/cinema/cinema_staff.h"
#include "game/cinema/movies_manager.h"
#include "game/cinema/projector.h"
#include "game/cinema/sessions_manager.h"
#include "game/cinema/tickets_manager.h"
#include "game/core/game_manager.h"
#include "game/core/localization.h"
#include "game/core/notices.h"
#include "game/core/wallet.h"
#include "game/cruise/cruise_manager.h"
#include "game/progression/game_objective_manager.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/ui/ui_controller.h"

namespace {

constexpr BusinessWording kWording{
    .levelRefusal = "Cinema Will Unlock At Level ",
    .unlocked = "Cinema Unlocked!",
    .unlockFirst = "Purchase Cinema First!",
    .tooEarlyEvent = "cinemaUnlkBfLev",
    .noCashEvent = "NoCshCinema",
};

constexpr const char* kArea = "Cinema";

void Progress(std::string_view text, Ref<Object> place = nullptr) {
    UIController::instance->UpdateGameProgressText(true, text, place);
}

void HideProgress() {
    UIController::instance->UpdateGameProgressText(false, "");
}

} // namespace

CinemaManager::CinemaManager() : Business(BusinessKind::Cinema, kWording) {}

void CinemaManager::OnCreate() {
    Business::OnCreate();
    instance = this;
}

// Yields a frame after nearly every step, which spreads the start-up over many frames. OnUpdate
// may run in between, so isStarted stays false until the last step is done.
Routine CinemaManager::Load() {
    cinemaData.Load(this);
    lockBoard.lockImage->SetActive(!IsPurchased());
    co_await NextFrame();
    for (const Ref<CinemaScreen>& screen : availableScreens) {
        screen->InitializeCinemaScreenData();
        co_await NextFrame();
    }
    MoviesManager::instance->InitializeMoviesData();
    co_await NextFrame();
    SessionsManager::instance->InitializeSessionsData();
    co_await NextFrame();
    CinemaCounterManager::Instance->InitializeCinemaCounterManager();
    co_await NextFrame();
    TicketsManager::instance->InitializeTicketsManager();
    co_await NextFrame();
    CinemaCustomerManager::Instance->InitializeCustomersData();
    co_await NextFrame();
    // A second pass, because a screen saved in the middle of a movie can resume only after the
    // movies and sessions have been set up. Screens in another state return from it at once.
    for (const Ref<CinemaScreen>& screen : availableScreens) {
        screen->ResumeAfterLoad();
    }
    // A hall saved while playing counts down only from here, once its movie's length is known.
    isStarted = true;
    // Has to follow isStarted: before that, RefreshLocks returns without reaching the hire
    // stations.
    RefreshLocks();
}

void CinemaManager::OnUpdate() {
    Business::OnUpdate();
    if (!isStarted) {
        return;
    }
    for (const Ref<CinemaScreen>& screen : availableScreens) {
        screen->Tick(Time::Delta());
    }
}

void CinemaManager::Open(bool open) {
    // The cinema stays bought when a voyage ends; only its customers stop coming.
    CinemaCustomerManager::Instance->startSpawning = open;
}

void CinemaManager::OnUnlocked(bool paidCash) {
    // Set before the rest, since IsPurchased() reads this flag and later calls depend on it.
    cinemaData->isCinemaPurchased = true;
    lockBoard.lockImage->SetActive(false);
    GrantXp(Price() / 2, false);
    GameManager::CallFireBase("unlckcinema_task");
    cinemaData->openStatus = true;
    // The cinema's lessons wait for something to offer them.
    GameTutorialManager::instance->SetAreaTutorialToShow(kArea);
    if (CruiseManager::instance && CruiseManager::instance->cruiseState == CruiseState::Voyage) {
        Open(true);
    }
    // Changes the HUD only when the player stands in the cinema; otherwise the call returns
    // without touching the text.
    UpdateGameProgressBar(true);
}

// Knows one task only. An empty result means that the cinema keeps no count for the id, which
// differs from 0, a known task not yet done.
std::optional<int> CinemaManager::CatchUpCount(std::string_view taskId) const {
    if (taskId == "unlock_cinema") {
        return cinemaData->openStatus ? 1 : 0;
    }
    return std::nullopt;
}

void CinemaManager::RefreshLocks() {
    // The base class refreshes the lock board only while the cinema is unbought. The stations
    // below are refreshed in both cases.
    if (!IsPurchased()) {
        Business::RefreshLocks();
    }
    // Level-ups reach the stations only once they have loaded, and only on the map that has the cinema.
    if (!isStarted) {
        return;
    }
    CinemaCounterManager::Instance->UpdateCinemaCounterLockAndPrices();
    CinemaHallCleanerManager::instance->EnableAllCleanersUponRequiredLevelReached();
    ProjectionistManager::instance->EnableAllProjectionistsUponRequiredLevelReached();
    CinemaCounterManager::Instance->EnableAllCashiersUponRequiredLevelReached();
}

// Gives null for an index outside the list, including -1, so callers can pass an unchecked id and
// test the result.
CinemaScreen* CinemaManager::Screen(int index) const {
    return index >= 0 && index < int(availableScreens.size()) ? availableScreens[index].Get() : nullptr;
}

// Looks for the screen by type, while CinemaPanels reaches it by the fixed index 7. The two agree
// only while the open-air screen sits at that index.
CinemaScreen* CinemaManager::OpenAirScreen() const {
    for (const Ref<CinemaScreen>& screen : availableScreens) {
        if (screen->IsOpenAir()) {
            return screen.Get();
        }
    }
    return nullptr;
}

int CinemaManager::GetcustomerwaitingScreenId() const {
    for (int i = 0; i < int(availableScreens.size()); ++i) {
        const CinemaScreen& screen = *availableScreens[i];
        // One customer alone does not count as waiting; it takes two. Unlike
        // HallThatWaitsForThePlayer, this ignores whether an employee is already on the way.
        if (screen.customersList.size() >= 2 && screen.GetCinemaScreenState() != ScreenState::PlayingMovie) {
            return i;
        }
    }
    return -1;
}

// Example: index 1 holds three customers and its projector is claimed by an employee, index 3
// holds two and its projector is unclaimed. Index 1 is passed over and the result is 3. A screen
// without a projector counts as unclaimed.
int CinemaManager::HallThatWaitsForThePlayer() const {
    for (int i = 0; i < int(availableScreens.size()); ++i) {
        const CinemaScreen& screen = *availableScreens[i];
        // A projectionist on the way to its projector starts it; the customers there wait for nobody else.
        const bool isBeingStarted =
            screen.screenProperties.projector && screen.screenProperties.projector->isEmployeeUse;
        if (screen.customersList.size() >= 2 && screen.GetCinemaScreenState() != ScreenState::PlayingMovie &&
            !isBeingStarted) {
            return i;
        }
    }
    return -1;
}

std::string CinemaManager::WaitingLine(int screenId) const {
    // The id must be valid, as at() throws for one outside the list. Index 0 reads as Hall 1 in
    // the line below.
    if (availableScreens.at(screenId)->IsOpenAir()) {
        return "Customers are waiting in Open-Air Cinema Parking";
    }
    // Seven halls look alike from the gallery: the number says whose projector to start.
    return fmt::format("{} {}", Translate("Customers are waiting in Hall"), screenId + 1);
}

bool CinemaManager::isFirstScreenUnlocked() const {
    return !availableScreens.empty() && availableScreens[0]->GetCinemaScreenState() != ScreenState::NotPurchased;
}

int CinemaManager::GetScreenIdWherePlayerIs() const {
    for (int i = 0; i < int(availableScreens.size()); ++i) {
        if (availableScreens[i]->isAround) {
            return i;
        }
    }
    return -1;
}

// More than a query: it claims the screen by setting beingCleaned, so a second cleaner who asks is
// given a different one. MakeScreenReady releases the claim.
Ref<CinemaScreen> CinemaManager::GetDirtyScreen() {
    for (const Ref<CinemaScreen>& screen : availableScreens) {
        if (screen->GetCinemaScreenState() == ScreenState::Dirty && !screen->screenProperties.beingCleaned) {
            screen->screenProperties.beingCleaned = true;
            return screen;
        }
    }
    return nullptr;
}

// Claims the projector as GetDirtyScreen claims a hall, here through isEmployeeUse, which also
// stops the HUD from sending the player to it. Every screen must have a projector, since it is
// dereferenced without a test.
Ref<CinemaScreen> CinemaManager::CanEmployeeProjectorOn() {
    for (const Ref<CinemaScreen>& screen : availableScreens) {
        ProjectorScreen& projector = *screen->screenProperties.projector;
        if (!projector.isEmployeeUse && projector.CanEmployeeInteractWithProjector()) {
            projector.isEmployeeUse = true;
            return screen;
        }
    }
    return nullptr;
}

void CinemaManager::SetPlayerAround(bool around, int areaId) {
    Business::SetPlayerAround(around, areaId);
    UpdateAroundCinemaHallTrigger(around);
}

void CinemaManager::UpdateAroundCinemaHallTrigger(bool isAround) {
    // Stored before the guidance is refreshed, because UpdateGameProgressBar(true) does nothing
    // while this flag is false.
    isAroundCinemaMainHall = isAround;
    if (cctvButton) {
        cctvButton->SetActive(isAround && IsPurchased());
    }
    UpdateGameProgressBar(isAround);
}

void CinemaManager::RefreshGuidance() {
    // Inside a hall, this reads the hall's own line again.
    if (isAroundCinemaMainHall) {
        UpdateGameProgressBar(true);
    }
}

void CinemaManager::UpdateAroundGalleryTrigger(bool isAround) {
    // Shares the flag with the main hall's trigger. Entering the gallery only raises it, and the
    // text follows at the next refresh; leaving clears the text at once.
    isAroundCinemaMainHall = isAround;
    if (!isAround) {
        HideProgress();
    }
}

void CinemaManager::OnTrashRemoved(int areaId) {
    const int hall = GetScreenIdWherePlayerIs();
    if (hall < 0) {
        return;
    }
    // With a cleaner at work in the player's hall the piece is not counted, so the saved litter
    // count does not move.
    if (availableScreens[hall]->cleaningStaff) {
        Toast("A cleaner is already cleaning.");
        return;
    }
    if (CinemaScreen* screen = Screen(areaId)) {
        screen->OnRemoveScreenTrash();
    }
}

void CinemaManager::UpdateGameProgressBar(bool isEntering) {
    // Leaving hides the text whatever the flags say. Entering goes through the checks below, and
    // the first one that matches decides.
    if (!isEntering) {
        HideProgress();
        return;
    }
    if (!isAroundCinemaMainHall) {
        return;
    }
    // The cinema's tutorial goes first: no guidance is shown until it is done.
    if (!IsTutorialDone(kArea)) {
        HideProgress();
        return;
    }
    // One line at a time, for where the player is: inside a hall that hall's own, which news from the rest of the
    // cinema does not replace.
    if (const int hall = GetScreenIdWherePlayerIs(); hall >= 0) {
        availableScreens[hall]->UpdateGameProgressBar(true);
        return;
    }
    // From here the order is the priority. Waiting customers come before any set-up advice; then
    // come a hall, a movie and a session, each needed before the next makes sense. With a hall and
    // a movie but no session, the result is the advice to assign a movie.
    if (const int waiting = HallThatWaitsForThePlayer(); waiting >= 0) {
        // They wait for the projector, which is what the player may start.
        const CinemaScreen& screen = *availableScreens[waiting];
        Progress(WaitingLine(waiting),
                 screen.screenProperties.projector ? &screen.screenProperties.projector->GetObject() : nullptr);
    } else if (!isFirstScreenUnlocked()) {
        Progress("Unlock Cinema Hall");
    } else if (!MoviesManager::instance->isAnyMoviePurchased()) {
        Progress("Purchase Movies From Your Computer!");
    } else if (SessionsManager::instance->isAnySessionAvailable()) {
        if (CinemaCustomerManager::Instance->AnyCustomerForTheCounters()) {
            Progress("Serve customers at the counter.", CinemaCounterManager::Instance->CounterWithACustomer());
        } else if (!CruiseManager::IsOnVoyage()) {
            // Customers come only while the ship is under way.
            Progress("Start a voyage: passengers then queue at the ticket counter. Serve them there.");
        } else {
            // On a voyage with a session running and nobody to serve, there is nothing to advise.
            HideProgress();
        }
    } else {
        Progress("Assign a movie to your hall from Computer!");
    }
}
