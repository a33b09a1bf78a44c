// The sale at a ticket counter: the order on its screen, the ticket, the payment and turning a customer away.

#include "engine/audio/audio_source.h"
#include "engine/data/log.h"
#include "engine/math/random.h"
#include "engine/ui/graphic.h"
#include "game/cinema/cinema_counter.h"
#include "game/cinema/cinema_customer.h"
#include "game/cinema/cinema_manager.h"
#include "game/cinema/cinema_panels.h"
#include "game/cinema/cinema_screen.h"
#include "game/cinema/movies_manager.h"
#include "game/cinema/sessions_manager.h"
#include "game/cinema/tickets_manager.h"
#include "game/core/game_manager.h"
#include "game/core/localization.h"
#include "game/core/notices.h"
#include "game/core/sound_controller.h"
#include "game/core/wallet.h"
#include "game/progression/game_objective_manager.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/ui/ui_controller.h"

namespace {

constexpr int kSaleXp = 10;
// Seconds from an accepted ticket to its money. servingDealyCheck stays set for this time, so
// another accept or a press on decline is ignored meanwhile.
constexpr float kPaymentDelay = 1;
constexpr float kRefusalSettling = 0.5f;
constexpr float kDeclineLock = 1;
// Longer than kPaymentDelay, so the sale removes the paper on its way: after 1 of 1.5 seconds it
// has covered about two thirds of the path.
constexpr float kTicketFlight = 1.5f;

void CompleteSaleSteps() {
    // Either step may have become impossible, so every sale completes them.
    TickTutorialStep("Cinema", "Cinema_TicketCashCounter", "TCC_AcceptMovie");
}

bool IsSoundOn() {
    return SoundController::instance && SoundController::instance->isSoundOn;
}

} // namespace

void CinemaCounter::PlaySound(std::string_view sound) {
    if (soundSource && IsSoundOn()) {
        soundSource->PlayOneShot(sound);
    }
}

// Chooses one of four clip lists by the customer's sex and mood, then a random clip from it. An
// empty list means silence, and it has to be tested before the random pick.
void CinemaCounter::PlayCustomerSound(bool satisfied) {
    if (!customer || !IsSoundOn()) {
        return;
    }
    const CinemaCustomerManager& voices = *CinemaCustomerManager::Instance;
    const std::vector<std::string>& clips =
        customer->IsFemale()
            ? (satisfied ? voices.satisfactionSoundSoundFeMale : voices.dissatisfactionSoundSoundFeMale)
            : (satisfied ? voices.satisfactionSoundSoundMale : voices.dissatisfactionSoundSoundMale);
    if (!clips.empty()) {
        PlaySound(Random::Pick(clips));
    }
}

// Reads the order from the customer: title, place, seat and price. An open-air counter writes
// "Spot" and asks for no hall name.
void CinemaCounter::SetCustomerOrderOnCounterCanvas() {
    if (!customer) {
        return;
    }
    const MoviesManager& movies = *MoviesManager::instance;
    const std::string name = ShortTitle(movies.GetMovieTitle(customer->movieCatId, customer->movieId));
    const int price = TicketPrice(movies.GetMoviePurchasedPrice(customer->movieCatId, customer->movieId));
    const std::string where = Translate(
        ticketCounterState == TicketCounterState::openAirTicketCounter
            ? "Spot"
            : SessionsManager::instance->GetHallName(customer->sessionId, customer->movieCatId, customer->movieId));
    movieOrderName->text = fmt::format("{}:{}:{}  ${}", name, where, Apart(customer->_seatId), price);
    // The price is added to what is there, not assigned. ClearPosScreen sets the sum back to zero,
    // so it has to run between two orders or the next total would include the last one.
    customerSubTotal += float(price);
    if (movieIcon) {
        movieIcon->sprite = movies.GetMovieIcon(customer->movieCatId, customer->movieId);
        movieIcon->GetObject().SetActive(true);
    }
    ticketText->text = Translate("TICKET");
    if (tcketline) {
        tcketline->SetActive(true);
    }
    subTotal->text = Translate(fmt::format("Total:${}", customerSubTotal));
    ShowTicketStep();
}

void CinemaCounter::ShowTicketStep() const {
    if (!ticketStep) {
        return;
    }
    // The order shows the customer's wish at once; the ticket is the player's to make, a step at a time.
    std::string_view step;
    // The step follows from what is open: no seat map yet means the hall comes first, a map
    // without a choice means the seat, and a map with a choice means Confirm. With no player here
    // or nobody to serve, the step stays empty.
    if (IsPlayerHere() && CustomerToServe()) {
        const bool isOpenAir = ticketCounterState == TicketCounterState::openAirTicketCounter;
        if (!TicketsManager::instance->sessionsSeatsPanel->IsActive()) {
            step = isOpenAir ? "Pick the open-air parking, then the spot" : "Pick the hall, then the seat";
        } else if (!CinemaPanels::instance->HasSeatChoice()) {
            step = isOpenAir ? "Pick the spot, then Confirm" : "Pick the seat, then Confirm";
        } else {
            step = "Confirm to sell the ticket";
        }
    }
    Localize(ticketStep, step);
}

// Empties the order and lets go of the customer, so whatever still needs either, such as the
// amount to be paid, must be read before this call.
void CinemaCounter::ClearPosScreen() {
    subTotal->text = "";
    movieOrderName->text = "";
    ticketText->text = "";
    customerSubTotal = 0;
    if (movieIcon) {
        movieIcon->sprite = {};
        movieIcon->GetObject().SetActive(false);
    }
    if (tcketline) {
        tcketline->SetActive(false);
    }
    customer = nullptr;
    ShowTicketStep();
    // The seat buttons belong to the one TicketsManager, not to this counter, so they are reset
    // here only when the player stands at this counter.
    if (IsPlayerHere()) {
        TicketsManager::instance->ResetSeatButtons();
    }
}

void CinemaCounter::FlyTicket() {
    const Prefab& ticket = TicketsManager::instance->ticketPrefab;
    if (!ticket || !ticketCreationPoint || !ticketAnimationPoint) {
        return;
    }
    Object& paper = ticket.Spawn(ticketCreationPoint->GetPose());
    const Ref<Object> flying = paper;
    const Vec3 from = ticketCreationPoint->Position();
    const Vec3 to = ticketAnimationPoint->Position();
    // The elapsed time lives on the heap because the callback keeps it between calls, and copies
    // of the callback then share one count. At 0.75 seconds the fraction is 0.5 and the paper is
    // halfway; from 1.5 seconds on it is held at 1.
    auto timer = std::make_shared<float>(0.0f);
    Every(
        0, 0,
        [flying, from, to, timer] {
            if (!flying) {
                return;
            }
            *timer += Time::Delta();
            flying->SetPosition(Lerp(from, to, std::min(1.0f, *timer / kTicketFlight)));
        },
        "TicketFlight");
    // SendCustomerToCinemaScreen destroys what is in this list and cancels the flight, so paper
    // left out of it would stay in the scene.
    customerItemsList.push_back(paper);
}

// Closes the player's sale. No seat is reserved here, unlike in the cashier's sale, which reserves
// one through OnCustomerAcceptAtCounterByCashier; this part marks the customer as served and
// starts the delayed payment.
void CinemaCounter::OnAcceptCustomer() {
    // A sale that is still settling has taken this customer already.
    if (!customer || servingDealyCheck) {
        return;
    }
    TicketsManager::instance->ResetAllSessionsAnimatorAndScale();
    PlaySound(clickSound);
    FlyTicket();
    PlayCustomerSound(true);
    // The value 2 marks a customer who was sold a ticket; SendAway writes 1 for one who was turned
    // away.
    customer->servedAtCounter = 2;
    if (customer->patienceCanvas) {
        customer->patienceCanvas->SetActive(false);
    }
    // Set before the routine starts, so a second press during the payment delay returns at the top
    // and cannot charge twice.
    servingDealyCheck = true;
    isCashierSale = false;
    Start(SendCustomerToCinemaScreen(true, customer));
    GameManager::CallFireBase("customercheckout");
    ReportTask("SrvCinemaCustmr");
}

// The cashier's sale makes its own checks, since no seat map is opened: the customer must stand at
// the counter, the session's screen must exist and the hall must not be dirty. Until these pass
// nothing is changed, so a later call can try the same customer again.
void CinemaCounter::OnAcceptCustomerByCashier() {
    if (!customer || servingDealyCheck) {
        return;
    }
    try {
        CinemaCustomer& buyer = *customer;
        if (buyer.customerStatus != CinemaCustomerStatus::AtCounter) {
            return;
        }
        const int screenId = SessionsManager::instance->GetScreenId(buyer.sessionId, buyer.movieCatId, buyer.movieId);
        CinemaScreen* screen = CinemaManager::instance->Screen(screenId);
        if (!screen) {
            // Caught at the end of this method and logged. Nothing has been marked yet, so the
            // customer remains as they were.
            throw std::runtime_error("the customer's session no longer exists");
        }
        if (screen->GetCinemaScreenState() == ScreenState::Dirty) {
            // The cashier waits for the hall; the player hears of it only at the cinema, where it means something.
            if (!screen->screenProperties.beingCleaned && CinemaManager::instance->IsPlayerAround()) {
                Toast(screen->CleanBeforeSelling());
            }
            return;
        }
        ReportTask("SrvCinemaCustmr");
        TicketsManager::instance->ResetAllSessionsAnimatorAndScale();
        buyer.servedAtCounter = 2;
        if (buyer.patienceCanvas) {
            buyer.patienceCanvas->SetActive(false);
        }
        // Reserves the seat and adds the customer to the screen in one call. It fails when the
        // session has no seat map or the seat is taken, and the customer is then turned away
        // instead of charged.
        if (TicketsManager::instance->OnCustomerAcceptAtCounterByCashier(buyer._seatId, buyer.sessionId, screenId,
                                                                         buyer)) {
            FlyTicket();
            servingDealyCheck = true;
            isCashierSale = true;
            Start(SendCustomerToCinemaScreen(false, customer));
        } else {
            DeclineCinemaCustomerByCashier();
        }
    } catch (const std::exception& error) {
        Log::Error(fmt::format("Error in OnAcceptCustomerByCashier: {}", error.what()));
    }
}

// Settles either kind of sale after the delay. The customer is passed as a Ref of its own because
// the counter's field may change while the routine waits. canGiveXps is true for the player's sale
// and false for the cashier's, which brings in the same cash without the messages, the sound or
// the experience.
Routine CinemaCounter::SendCustomerToCinemaScreen(bool canGiveXps, Ref<CinemaCustomer> sold) {
    TicketsManager::instance->ResetSeatButtons();
    co_await Seconds(kPaymentDelay);
    ReportTask("serve_5");
    GameManager::CallFireBase("cinemaseve5_task");
    std::string paidFor;
    if (sold) {
        CinemaScreen* screen = CinemaManager::instance->Screen(sold->sessionId);
        if (screen) {
            // The text is filled in twice, because the amount is worked out further down. The
            // doubled braces survive the first pass: for Hall 2 it gives "A customer paid ${} for
            // a ticket to Hall 2", and the second puts 12 in the remaining braces. The open-air
            // text needs no first pass, so its braces are single.
            paidFor = screen->IsOpenAir() ? std::string("A customer paid ${} for a spot in the open-air parking")
                                          : fmt::format("A customer paid ${{}} for a ticket to Hall {}",
                                                        screen->screenProperties.screenDisplayNumber);
        }
        // The movie may have ended during this second and sent the customer away already.
        if (screen && sold->customerStatus != CinemaCustomerStatus::Leaving && sold->_seatIndex >= 0 &&
            sold->_seatIndex < int(screen->screenProperties.customersSittingPoints.size())) {
            sold->seatPoint = screen->screenProperties.customersSeatPoint[sold->_seatIndex];
            sold->MoveCustomerTwordsCinemaScreen(*screen->screenProperties.customersSittingPoints[sold->_seatIndex]);
        } else {
            // Reached when the screen is gone, the customer is already leaving or the seat index
            // is out of range: they are not sent to a seat, but the queue still has to let them
            // go.
            OnRemoveCustomerFromQueue();
        }
    }
    // Read before ClearPosScreen sets the sum to zero. Rounding up leaves a whole total as it is,
    // so 12 stays 12.
    const int amount = int(std::ceil(customerSubTotal));
    ChangeCash(amount);
    CinemaManager& cinema = *CinemaManager::instance;
    cinema.cinemaData->totalCustomers += 1;
    cinema.currentSessionCustomerServed += 1;
    cinema.TotalEarningUI(amount);
    cinema.ReportServed(amount);
    if (canGiveXps) {
        Toast(fmt::format("{}$ Collected", amount));
        // The money line says what the player's sale was paid, as at the other counters: the float over the cash
        // counts every business's takings at once.
        if (!paidFor.empty()) {
            TellMoneyNews(fmt::format(fmt::runtime(paidFor), amount));
        }
        PlaySound(cashCollectSound);
        GrantXp(kSaleXp, false);
    }
    ClearPosScreen();
    for (const Ref<Object>& ticket : customerItemsList) {
        if (ticket) {
            ticket->Destroy();
        }
    }
    customerItemsList.clear();
    CancelCalls("TicketFlight");
    const std::vector<SetsReservations>& reservations = TicketsManager::instance->reservations;
    // After a sale by the player, once the first session in the list has sold a ticket, the player
    // is taken from the counter to start the movie. This stops when the saved flag says that the
    // projector instruction has been displayed.
    if (!reservations.empty() && reservations.front().ticketSold >= 1 &&
        !cinema.cinemaData->projectorPlayInstructionisDisplayed && canGiveXps) {
        CinemaCounterManager::Instance->LeftToPlayMovie = true;
        LeaveCounterBtnClicked();
    }
    CompleteSaleSteps();
    // Released after ClearPosScreen has dropped the sold customer, so the next accept cannot find
    // the same one again. The next wish is shown after that.
    servingDealyCheck = false;
    if (IsPlayerHere()) {
        ShowCustomerWish();
    }
}

// The parameter usually refers to the counter's own customer, which ClearPosScreen lets go, so the
// work on it comes first.
void CinemaCounter::SendAway(CinemaCustomer& leaving) {
    leaving.servedAtCounter = 1;
    if (leaving.patienceCanvas) {
        leaving.patienceCanvas->SetActive(false);
    }
    leaving.MakeCustomerLeave(-1);
    OnRemoveCustomerFromQueue();
    ClearPosScreen();
    if (IsPlayerHere()) {
        ShowCustomerWish();
    }
}

void CinemaCounter::DeclineCinemaCustomer() {
    TicketsManager::instance->ResetAllSessionsAnimatorAndScale();
    PlaySound(clickSound);
    CinemaPanels& panels = *CinemaPanels::instance;
    // In the second after a sale the customer is sold already and on its way; turning it away would lose the payment.
    if (!customer || customer->customerStatus != CinemaCustomerStatus::AtCounter || servingDealyCheck) {
        // Nothing was declined, so the button is freed at once; after a real refusal it is freed
        // kDeclineLock seconds later.
        panels.isDeclineBtnClicked = false;
        return;
    }
    PlayCustomerSound(false);
    SendAway(*customer);
    GameManager::CallFireBase("customerdecline");
    After(kDeclineLock, [] { CinemaPanels::instance->isDeclineBtnClicked = false; });
    SettleRefusal();
}

// Unlike the player's refusal, this plays no sound, sends no event and leaves the decline button's
// flag alone. The settling pause follows even when there is no customer.
void CinemaCounter::DeclineCinemaCustomerByCashier() {
    TicketsManager::instance->ResetAllSessionsAnimatorAndScale();
    if (customer) {
        SendAway(*customer);
    }
    SettleRefusal();
}

// Blocks accepting and declining for half a second after a refusal, with the same flag that a sale
// uses, so that a quick second press does not hit the next customer.
void CinemaCounter::SettleRefusal() {
    servingDealyCheck = true;
    After(kRefusalSettling, [this] {
        servingDealyCheck = false;
        // A customer who stepped up meanwhile can be served now.
        if (IsPlayerHere()) {
            ShowCustomerWish();
        }
    });
}
