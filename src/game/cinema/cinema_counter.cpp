// The ticket counters: using one, its queue, its lock and its cashier; and the cinema's computer.

#include "game/cinema/cinema_counter.h"

#include "engine/data/log.h"
#include "engine/ui/graphic.h"
#include "game/ads/ads_mediation_manager.h"
#include "game/business/counter_camera.h"
#include "game/business/counter_offer.h"
#include "game/business/lock_board.h"
#include "game/cinema/cinema_customer.h"
#include "game/cinema/cinema_manager.h"
#include "game/cinema/cinema_panels.h"
#include "game/cinema/cinema_screen.h"
#include "game/cinema/cinema_staff.h"
#include "game/cinema/movies_manager.h"
#include "game/cinema/sessions_manager.h"
#include "game/cinema/tickets_manager.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/localization.h"
#include "game/core/notices.h"
#include "game/core/wallet.h"
#include "game/player/controlsmanager.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/staff/employee_manager.h"
#include "game/staff/employee_rv.h"
#include "game/ui/ui_controller.h"

namespace {

// How long a refused counter or computer ignores further taps.
constexpr float kRefusalSeconds = 2;
constexpr float kCinemaWalkingSpeed = 5.5f;
constexpr float kPopUpSeconds = 2;

void Say(std::string_view text) {
    Toast(text);
}

} // namespace

bool CinemaCounter::IsUnlocked() const {
    return CinemaCounterManager::Instance->IsTicketCounterUnlocked(counterId);
}

void CinemaCounter::OnHoverItems() {
    // A locked counter stands behind its lock, which is no way in.
    if (!inUse && IsUnlocked()) {
        OfferInteraction(IsAtItsCounter(cashier.Get()) ? CounterOffer(cashier.Get()) : "Cinema Counter");
        ShowOutline(GetObject(), true);
    }
}

void CinemaCounter::TurnOffOutline() {
    ShowOutline(GetObject(), false);
}

// True from the end of the camera's ride in until the end of its ride out, because
// playerAtCounterId changes only in the two completion callbacks.
bool CinemaCounter::IsPlayerHere() const {
    return CinemaCounterManager::Instance->playerAtCounterId == counterId;
}

// Gives null while a sale or refusal is still settling, when no customer was handed over, and
// while that customer is not yet at the counter. ShowCustomerWish and OnCompleteEnterToCounter
// both rely on it, so the caption and the hall shown agree on who is being served.
CinemaCustomer* CinemaCounter::CustomerToServe() const {
    if (servingDealyCheck || !customer || customer->customerStatus != CinemaCustomerStatus::AtCounter) {
        return nullptr;
    }
    return customer.Get();
}

namespace {
constexpr std::string_view kComing = "The next customer is on the way.";
constexpr std::string_view kCashierSells = "The cashier is serving this one. The next is yours.";
constexpr std::string_view kPaying = "This one is paying. The next is on the way.";
constexpr std::string_view kNobody = "Nobody waits at this window yet.";
} // namespace

std::string_view CinemaCounter::WhatTheWindowWaitsFor() const {
    // A sale keeps its customer at the window until the payment. A refusal sends its customer away at once, and the
    // one who steps up meanwhile is served once the refusal has settled.
    if (servingDealyCheck && customer) {
        // With servedAtCounter at 2 the customer is in a sale, and isCashierSale picks whose sale
        // it is. Any other value here means a refusal, so the text already speaks of the next
        // customer.
        if (customer->servedAtCounter != 2) {
            return kComing;
        }
        return isCashierSale ? kCashierSells : kPaying;
    }
    return IsCustomerComing() ? kComing : kNobody;
}

// The customer already handed to the window is left out, as is one who is leaving but still holds
// a place. Otherwise the panel would announce somebody who is not a next customer.
bool CinemaCounter::IsCustomerComing() const {
    // Every customer who is sent to this counter holds a place in its line from the start, walking there or waiting.
    return std::ranges::any_of(CounterQueue, [this](const CinemaQueuePoint& place) {
        return place.isOccupied && place.queCustomerRef && place.queCustomerRef != customer &&
               place.queCustomerRef->customerStatus != CinemaCustomerStatus::Leaving;
    });
}

void CinemaCounter::ShowCustomerWish() const {
    TicketsManager& tickets = *TicketsManager::instance;
    const CinemaCustomer* waiting = CustomerToServe();
    if (waiting) {
        // What the player was told to wait for is over.
        for (const std::string_view reason : {kComing, kCashierSells, kPaying, kNobody}) {
            // The text must be put together exactly as it was when shown, or the withdrawal finds
            // nothing to match. That is why the reasons are shared constants: a new reason belongs
            // in this list too.
            UIController::instance->WithdrawInstruction(Translate("Wait for the customer!") + " " + Translate(reason));
        }
    }
    if (tickets.customerWishCaption) {
        tickets.customerWishCaption->text =
            Translate(waiting ? std::string_view("The customer asks for") : WhatTheWindowWaitsFor());
    }
    tickets.MovieNameForSeatBookingTrext->text =
        waiting ? waiting->_seatId + " " + MoviesManager::instance->GetMovieTitle(waiting->movieCatId, waiting->movieId)
                : "";
    ShowTicketStep();
}

void CinemaCounter::OnInteract() {
    // The lock is tested here and not only on hover, because CinemaCruiseCounter passes its taps
    // straight to this method.
    if (inUse || !IsUnlocked()) {
        return;
    }
    // Taken before the checks, so that a second tap cannot start another entry. Each way out has
    // its own release: a refusal by the delayed call below, a visit by OnCompleteLeaveToCounter,
    // and the projector gate by ClearLeftToPlayMovie.
    inUse = true;
    CinemaCounterManager& counters = *CinemaCounterManager::Instance;
    std::string_view refusal;
    if (!MoviesManager::instance->isAnyMoviePurchased()) {
        refusal = "Buy movies from your computer!";
    } else if (!SessionsManager::instance->isAnySessionAvailable()) {
        refusal = "Create a movie session on your computer!";
    } else if (counters.LeftToPlayMovie) {
        // The counter stays in use until a projector starts.
        Say("Please Play Movie First!");
        return;
    } else if (CinemaCustomerManager::Instance->AnyCustomerWaitingAtCounter() || IsCustomerComing()) {
        // One who walks up to this window is the player's next, and the panel says that it is on the way.
        PlayerEntersCounter();
        return;
    } else {
        refusal = "No Passengers to serve!";
    }
    Say(refusal);
    // The call carries a name so that ClearLeftToPlayMovie can tell a counter that is waiting out
    // a refusal from one held by the gate.
    After(
        kRefusalSeconds, [this] { ResetInUse(); }, "ResetInUse");
}

// The cashier is sent to rest first, so that the player takes over the window. The panel opens
// only when the camera has arrived, through OnCompleteEnterToCounter.
void CinemaCounter::PlayerEntersCounter() {
    if (cashier) {
        cashier->UponEmployeeRest();
    }
    AdsMediationManager::instance->RemoveBannerAd();
    Controlsmanager::instance->ActivateControls(false, 0);
    UIController::instance->EnableFPSPanel(false, true);
    CamScript->Enter([this] { OnCompleteEnterToCounter(); });
    UIController::instance->OnPressDeactivateAllToolsButton();
}

void CinemaCounter::OnCompleteEnterToCounter() {
    CinemaPanels::instance->EnableTicketCounterPanel(true);
    UIController::instance->EnableCashContainers(true);
    // From here on OccupyQueuePoint refreshes the caption for each newcomer. Those who joined
    // during the camera's ride are covered by the ShowCustomerWish call below, which therefore has
    // to come after this line.
    CinemaCounterManager::Instance->playerAtCounterId = counterId;
    TicketsManager& tickets = *TicketsManager::instance;
    tickets.counterSessionsPanel->SetActive(true);
    tickets.sessionsSeatsPanel->SetActive(false);
    tickets.PapulateAvailableMoviesOnUI();
    tickets.TryTheFirstHall();
    TickTutorialStep("Cinema", "Cinema_TicketCashCounter", "TCC_MoveToTicketCashCounter");
    ShowCustomerWish();
    if (const CinemaCustomer* waiting = CustomerToServe()) {
        tickets.AnimateCustomerHallPrefab(waiting->sessionId);
    }
}

void CinemaCounter::LeaveCounterBtnClicked() {
    Log::Info("Leave Pressed!");
    CinemaPanels::instance->EnableTicketCounterPanel(false);
    UIController::instance->EnableCashContainers(false);
    CamScript->Exit([this] { OnCompleteLeaveToCounter(); });
    // Off the window, the line goes back to what the cinema needs first, such as the customers who wait in a hall.
    CinemaManager::instance->UpdateGameProgressBar(true);
}

// Second half of leaving, run when the camera is back. The order counts: playerAtCounterId is
// cleared before the cashier returns, so the window no longer belongs to the player when the
// cashier takes it up again.
void CinemaCounter::OnCompleteLeaveToCounter() {
    Controlsmanager::instance->ActivateControls(true, kCinemaWalkingSpeed);
    UIController::instance->EnableFPSPanel(true, true);
    CinemaCounterManager::Instance->playerAtCounterId = -1;
    ShowTicketStep();
    // Freed only now, so a tap during the ride out does nothing.
    inUse = false;
    if (cashier) {
        cashier->BackToWork();
    }
    TicketsManager::instance->ResetSeatButtons();
    AdsMediationManager::instance->DisplayBanner();
}

// Finds the free place nearest the window, or -1 when the counter is locked or has no free place
// in the searched part. deductQueuePoints keeps that many places at the end of the line out of the
// search: with 6 places and 2 deducted, only 0 to 3 are tried.
int CinemaCounter::GetEmptyCounterPoint(int deductQueuePoints) const {
    if (!CinemaCounterManager::Instance->IsTicketCounterUnlocked(counterId)) {
        return -1;
    }
    // The size is made an int before subtracting. An unsigned difference would wrap to a huge
    // number if more places were deducted than exist; as it is, the result is negative, the loop
    // does not run and the answer is -1.
    const int places = int(CounterQueue.size()) - deductQueuePoints;
    for (int i = 0; i < places; ++i) {
        if (!CounterQueue[i].isOccupied) {
            return i;
        }
    }
    return -1;
}

// The index must be a real place, such as GetEmptyCounterPoint returns; at() throws on -1 or
// anything past the end.
void CinemaCounter::OccupyQueuePoint(int index, CinemaCustomer& newcomer) {
    CounterQueue.at(index).queCustomerRef = newcomer;
    CounterQueue.at(index).isOccupied = true;
    if (IsPlayerHere()) {
        ShowCustomerWish();
    }
}

// Drops the customer at the front and moves the others up. With A, B, C and D in places 0 to 3, A
// goes, B takes 0, C takes 1, D takes 2, and place 3 ends up free. The queue must have at least
// one place.
void CinemaCounter::OnRemoveCustomerFromQueue() {
    CinemaCustomerManager& customers = *CinemaCustomerManager::Instance;
    // Spawning is paused while places change hands. The former value is kept and put back, so that
    // a spawner which was already stopped is not started by a departure.
    const bool wasSpawning = std::exchange(customers.startSpawning, false);
    CounterQueue[0].isOccupied = false;
    CounterQueue[0].queCustomerRef = nullptr;
    int freed = 0;
    for (int i = 1; i < int(CounterQueue.size()); ++i) {
        if (!CounterQueue[i].isOccupied) {
            continue;
        }
        const Ref<CinemaCustomer> moving = CounterQueue[i].queCustomerRef;
        CounterQueue[freed].isOccupied = bool(moving);
        CounterQueue[freed].queCustomerRef = moving;
        CounterQueue[i].isOccupied = false;
        CounterQueue[i].queCustomerRef = nullptr;
        if (moving) {
            // The queue entry is already changed, but the customer has to be told to walk to the
            // new place.
            moving->UpdateEnqueueCustomerTarget(freed, *CounterQueue[freed].queuePoint);
        }
        // The place just emptied is the one the next customer in line steps into.
        freed = i;
    }
    customers.startSpawning = wasSpawning;
    customers.UpdateCustomersInWait(-1);
}

void CinemaCounter::UpdateCinemaCounterLocking() {
    const bool unlocked = CinemaCounterManager::Instance->IsTicketCounterUnlocked(counterId);
    if (cinemaCounterLock) {
        const LockBoard board{.lockImage = cinemaCounterLock, .lockPriceTexts = cineamCounterPriceText};
        board.Show(unlocked, cinemaCounterUnlockLevel, cinemaCounterUnlockPrice);
    }
}

// Tests run from ownership to level to cash, and the first that fails decides which message the
// player sees. Nothing is changed before all have passed; true means that the counter was bought
// by this call. A level or cash amount exactly equal to the requirement is enough.
bool CinemaCounter::OnPurchaseCounter() {
    CinemaCounterManager& counters = *CinemaCounterManager::Instance;
    if (counters.IsTicketCounterUnlocked(counterId)) {
        return false;
    }
    UIController& hud = *UIController::instance;
    if (PlayerLevel() < cinemaCounterUnlockLevel) {
        GameManager::CallFireBase("CounterPurUnlkBfLev");
        hud.EnablePopupNotification(fmt::format("This Counter Will Unlock At Level {}", cinemaCounterUnlockLevel),
                                    kPopUpSeconds);
        return false;
    }
    if (GameController::instance->gameData.playerCash < cinemaCounterUnlockPrice) {
        GameManager::CallFireBase(fmt::format("NoCshCounterPurc_{}", counterId));
        hud.EnableNoCashPanel();
        return false;
    }
    if (cinemaCounterLock) {
        cinemaCounterLock->SetActive(false);
    }
    ChangeCash(-cinemaCounterUnlockPrice);
    // Half the price comes back as experience: a counter for 500 grants 250.
    GrantXp(cinemaCounterUnlockPrice / 2, false);
    Say("Counter Unlocked!");
    counters.UponUnlockCounter(counterId);
    // Must follow UponUnlockCounter, since it sends off only cashiers whose workplace is in the
    // unlocked list.
    counters.CheckEmployeeState();
    return true;
}

// Takes the same closing steps as a purchase, without the level and cash tests, the payment or the
// experience. Calling it for a counter that is already open adds no second id, because
// UponUnlockCounter returns early.
void CinemaCounter::UnlockOpenAirCounterForFree() {
    if (cinemaCounterLock) {
        cinemaCounterLock->SetActive(false);
    }
    CinemaCounterManager::Instance->UponUnlockCounter(counterId);
    CinemaCounterManager::Instance->CheckEmployeeState();
}

// Stores the cashier, and null is allowed. Only with null can the station appear, and then only if
// no permanent cashier exists and the level is reached. Passing a real cashier does not hide a
// station that is already showing; DisableCashierRV does that.
void CinemaCounter::EnableCashierRV(Ref<TicketcounterCashier> newCashier) {
    cashier = newCashier;
    if (!cashier && rvCashier && !EmployeeManager::Instance->isPermanentEmployexist(EmployeeType::CinemaCashier) &&
        PlayerLevel() >= cinemaCounterUnlockLevel) {
        rvCashier->SetActive(true);
    }
}

void CinemaCounter::DisableCashierRV() {
    if (rvCashier) {
        rvCashier->SetActive(false);
    }
}

// Unlike EnableCashierRV, this looks neither at the player's level nor at permanent employees.
// Callers that care about the level must test it first, as
// EnableAllCashiersUponRequiredLevelReached does.
void CinemaCounter::CheckForCashierSpawnRV() {
    if (!cashier && rvCashier) {
        rvCashier->SetActive(true);
    }
}

// The counter manager.

void CinemaCounterManager::InitializeCinemaCounterManager() {
    // Loading comes first because the three calls below all read the unlocked list. An empty list
    // is given counter 0, so there is at least one open counter from the start.
    cinemaCounterManagerSaveableData.Load(this);
    if (cinemaCounterManagerSaveableData->unlockedCountersIds.empty()) {
        cinemaCounterManagerSaveableData->unlockedCountersIds = {0};
    }
    EnableAllCashiersUponRequiredLevelReached();
    UpdateCinemaCounterLockAndPrices();
    CheckEmployeeState();
    isDataInitialized = true;
}

// Looks up by position, while the lock and the player's place go by counterId. The two must agree:
// the counter at index 2 needs counterId 2. An id out of range, including the -1 used for no
// counter, gives null.
CinemaCounter* CinemaCounterManager::Counter(int id) const {
    return id >= 0 && id < int(cinemaCounters.size()) ? cinemaCounters[id].Get() : nullptr;
}

// Only the front place of each line is looked at, and its holder may still be walking there. The
// first such counter in list order wins.
Ref<Object> CinemaCounterManager::CounterWithACustomer() const {
    for (const Ref<CinemaCounter>& counter : cinemaCounters) {
        if (counter && !counter->CounterQueue.empty() && counter->CounterQueue[0].queCustomerRef) {
            return Ref<Object>(&counter->GetObject());
        }
    }
    return nullptr;
}

void CinemaCounterManager::LeaveCinemaCounter(int counterId) {
    if (CinemaCounter* counter = Counter(counterId)) {
        counter->LeaveCounterBtnClicked();
    }
}

void CinemaCounterManager::AcceptCustomerWishList(int counterId, CinemaCustomer& customer) {
    if (CinemaCounter* counter = Counter(counterId)) {
        counter->customer = customer;
    }
}

bool CinemaCounterManager::IsTicketCounterUnlocked(int counterId) const {
    return std::ranges::count(cinemaCounterManagerSaveableData->unlockedCountersIds, counterId) > 0;
}

void CinemaCounterManager::UponUnlockCounter(int counterId) {
    // Keeps each id in the saved list once and prevents the station and workplace updates from
    // running again.
    if (IsTicketCounterUnlocked(counterId)) {
        return;
    }
    cinemaCounterManagerSaveableData->unlockedCountersIds.push_back(counterId);
    EnableCashierRV(counterId);
    EmployeeManager::Instance->SetDeptWorkPlaceLockState(EmployeeType::CinemaCashier, counterId, true);
}

// Sends waiting cashiers to work once their workplace is open. The player's own counter is passed
// over, since the cashier would walk up to an occupied window; OnCompleteLeaveToCounter calls the
// cashier back there.
void CinemaCounterManager::CheckEmployeeState() {
    for (int i = 0; i < int(cinemaCounters.size()); ++i) {
        const Ref<TicketcounterCashier> cashier = cinemaCounters[i]->cashier;
        if (cashier && IsTicketCounterUnlocked(cashier->WorkPlaceIndex()) &&
            cashier->employeestate == Employeestate::WaitingForWorkPlaceToUnlock && i != playerAtCounterId) {
            cashier->ChangeEmployeeState(Employeestate::MovingToWorkPlace);
        }
    }
}

void CinemaCounterManager::UpdateCinemaCounterLockAndPrices() {
    for (const Ref<CinemaCounter>& counter : cinemaCounters) {
        counter->UpdateCinemaCounterLocking();
    }
}

void CinemaCounterManager::EnableAllCashiersUponRequiredLevelReached() {
    if (PlayerLevel() < _cashierRequiredLevel || !CinemaManager::instance->IsPurchased()) {
        return;
    }
    for (const int id : cinemaCounterManagerSaveableData->unlockedCountersIds) {
        EnableCashierRV(id);
        EmployeeManager::Instance->SetDeptWorkPlaceLockState(EmployeeType::CinemaCashier, id, true);
    }
    // A counter whose cashier is at work needs no station.
    for (const Ref<Employee>& worker : EmployeeManager::Instance->spawnedEmployees) {
        // CheckForCashierSpawnRV knows only a cashier already stored in its counter. This pass
        // goes by the spawned workers instead, and so also covers one who is not stored there yet.
        // It has to run after the loop that shows the stations.
        if (worker && worker->Kind() == EmployeeType::CinemaCashier) {
            DisableCashierRV(worker->WorkPlaceIndex());
        }
    }
}

void CinemaCounterManager::AddCashierToCounter(int id, TicketcounterCashier& cashier) {
    if (CinemaCounter* counter = Counter(id)) {
        counter->EnableCashierRV(cashier);
    }
}

// Only forgets the cashier; the station stays as it is until one of the enabling calls shows it.
void CinemaCounterManager::RemoveCashierFromCounter(int id) {
    if (CinemaCounter* counter = Counter(id)) {
        counter->cashier = nullptr;
    }
}

void CinemaCounterManager::DisableCashierRV(int id) {
    if (CinemaCounter* counter = Counter(id)) {
        counter->DisableCashierRV();
    }
}

// Leads to the counter's CheckForCashierSpawnRV, not to its method of the same name, so a stored
// cashier is left in place.
void CinemaCounterManager::EnableCashierRV(int id) {
    if (CinemaCounter* counter = Counter(id)) {
        counter->CheckForCashierSpawnRV();
    }
}

void CinemaCounterManager::AcceptCustomerByCashier(int counterId) {
    if (CinemaCounter* counter = Counter(counterId)) {
        counter->OnAcceptCustomerByCashier();
    }
}

// Returns the counter's index and the free place, or -1 twice. Locked counters drop out because
// GetEmptyCounterPoint gives -1 for them. If counter 0 is full, 1 is locked and 2 has place 3
// free, the result is {2, 3}. The state argument counts only when needToCheckCounterState is set.
std::pair<int, int> CinemaCounterManager::isCinemaCountersHaveSpace(TicketCounterState state, int deductQueuePoints,
                                                                    bool needToCheckCounterState) const {
    for (int i = 0; i < int(cinemaCounters.size()); ++i) {
        const CinemaCounter& counter = *cinemaCounters[i];
        if (needToCheckCounterState && counter.ticketCounterState != state) {
            continue;
        }
        if (const int spot = counter.GetEmptyCounterPoint(deductQueuePoints); spot >= 0) {
            return {i, spot};
        }
    }
    return {-1, -1};
}

// Meant for a pair that isCinemaCountersHaveSpace has found. Its {-1, -1} answer must be sorted
// out before this call, because a reference cannot stand for no place.
Object& CinemaCounterManager::GetCounterQueueTargetPoint(int counterId, int queuePointId) const {
    return Counter(counterId)->QueuePoint(queuePointId);
}

void CinemaCounterManager::ClearLeftToPlayMovie() {
    LeftToPlayMovie = false;
    // A counter that refused with the gate is free again.
    for (const Ref<CinemaCounter>& counter : cinemaCounters) {
        // The player's counter is freed on leaving, and one with a pending reset is freed by that
        // call. Clearing the latter here would cut its refusal pause short.
        if (counter->counterId != playerAtCounterId && !counter->IsCallPending("ResetInUse")) {
            counter->inUse = false;
        }
    }
}

// The computer.

void CanteenComputer::OnHoverItems() {
    if (!inUse) {
        OfferInteraction("Computer");
        ShowOutline(GetObject(), true);
    }
}

void CanteenComputer::TurnOffOutline() {
    ShowOutline(GetObject(), false);
}

void CanteenComputer::OnInteract() {
    if (inUse) {
        return;
    }
    // A refusal gives the computer back after the pause. When the panel opens, the computer stays
    // in use past the end of this method.
    inUse = true;
    if (!CinemaManager::instance->isFirstScreenUnlocked()) {
        Say("Open the cinema hall first to use the computer!");
        After(kRefusalSeconds, [this] { ResetInUse(); });
        return;
    }
    TickTutorialStep("Cinema", "Cinema_TicketCounterPC", "TC_MoveToTicketCounter");
    Log::Info("Show panel of PC");
    CinemaPanels::instance->EnableCanteenPC(true);
}

// A second place from which the same counter can be used. The offer here does not depend on the
// counter being free or unlocked; those tests are made when the tap reaches
// CinemaCounter::OnInteract.
void CinemaCruiseCounter::OnHoverItems() {
    const Employee* cashier = counter ? counter->cashier.Get() : nullptr;
    OfferInteraction(IsAtItsCounter(cashier) ? CounterOffer(cashier) : "Cruise Cinema Counter");
    ShowOutline(GetObject(), true);
}

void CinemaCruiseCounter::OnInteract() {
    if (counter) {
        counter->OnInteract();
    }
}

void CinemaCruiseCounter::TurnOffOutline() {
    ShowOutline(GetObject(), false);
}
