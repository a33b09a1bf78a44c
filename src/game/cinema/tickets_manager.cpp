/*
 * Keeps a seat map for each cinema session and guides the player from choosing a session to
 * booking a seat. At the start the maps are built from the SessionsManager's list, all free, and
 * the saved sold seats are then marked in them, so the sessions must be loaded first.
 * OnSelectSession checks the choice against the waiting customer and opens the seat map; BookSeat
 * checks again and records the sale. The cashier's sale writes to the same maps without opening a
 * panel, and the highlight methods only point the player to the right hall or seat.
 */
#include "game/cinema/tickets_manager.h"

#include <algorithm>

#include "engine/data/log.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "game/cinema/cinema_counter.h"
#include "game/cinema/cinema_customer.h"
#include "game/cinema/cinema_manager.h"
#include "game/cinema/cinema_panels.h"
#include "game/cinema/cinema_screen.h"
#include "game/cinema/movies_manager.h"
#include "game/cinema/sessions_manager.h"
#include "game/core/localization.h"
#include "game/core/notices.h"
#include "game/core/sound_controller.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/ui/ui_controller.h"

namespace {

constexpr float kCoolDownSeconds = 1;
// Screen ids up to this one get the seat heading, higher ones the open-air spot heading: 6 is
// still a hall, 7 is a spot.
constexpr int kLastHall = 6;
// Counters with this id or a higher one list open-air sessions, those below it list halls.
constexpr int kFirstOpenAirCounter = 3;

void Say(std::string_view text) {
    Toast(text);
}

/// "Wait for the customer!", and what the window waits for.
void SayWaitForTheCustomer(const CinemaCounter* counter) {
    Say(counter ? Translate("Wait for the customer!") + " " + Translate(counter->WhatTheWindowWaitsFor())
                : "Wait for the customer!");
}

/// What the customer at the window asks for, as the window's own try of the first hall finds that they want another:
/// the player has chosen nothing yet, so nothing reads as their mistake.
std::string AskedFor(const CinemaScreen* wanted) {
    // With no known screen, or an open-air one, there is no hall number to name, so the general
    // request is used.
    if (!wanted || wanted->IsOpenAir()) {
        return Translate("Pick the hall that the passenger asks for.");
    }
    return fmt::format(fmt::runtime(Translate("This customer asks for Hall {}: pick it from the list.")),
                       wanted->screenProperties.screenDisplayNumber);
}

// A screen that does not exist counts as not dirty, so callers must deal with a missing screen
// themselves.
bool IsDirty(int screenId) {
    const CinemaScreen* screen = CinemaManager::instance->Screen(screenId);
    return screen && screen->GetCinemaScreenState() == ScreenState::Dirty;
}

Ref<Object> Highlight(const Ref<Image>& seat) {
    return seat ? seat->GetObject().Find("Highlight") : nullptr;
}

} // namespace

// The position in kSeatNames is the seat's number elsewhere too: seat button i shows the seat
// named kSeatNames[i]. Reordering the names would therefore move seats on the map. An unknown name
// gives -1.
int SeatIndex(std::string_view seatName) {
    const auto found = std::ranges::find(kSeatNames, seatName);
    return found == kSeatNames.end() ? -1 : int(found - kSeatNames.begin());
}

void TicketsManager::InitializeTicketsManager() {
    // While the game runs, the seat maps hold the truth and soldSeats is just their saved form.
    // The callback rebuilds it from nothing, so a change made directly to soldSeats would be lost
    // at the next save.
    ticketsmanagerSaveData.Load(this, [this] {
        // Every save keeps the seats that were paid for.
        ticketsmanagerSaveData->soldSeats.clear();
        for (const SetsReservations& reservation : reservations) {
            SoldSeats& sold = ticketsmanagerSaveData->soldSeats.emplace_back();
            sold.sessionId = reservation.sessionId;
            for (const auto& [seat, isFree] : reservation.seatMap) {
                if (!isFree) {
                    sold.seats.push_back(seat);
                }
            }
        }
    });
    isDataInitialized = true;
    // Must come before the loop below, because it clears the reservations and makes every seat
    // free; run afterwards, it would wipe the restored sales.
    CreateSeatsAvailabilityAtStart();
    for (const SoldSeats& sold : ticketsmanagerSaveData->soldSeats) {
        SetsReservations* reservation = Reservation(sold.sessionId);
        // The session may have gone since the save; its sold seats are then dropped.
        if (!reservation) {
            continue;
        }
        for (const std::string& seat : sold.seats) {
            const auto place = reservation->seatMap.find(seat);
            // A seat is counted only when it is known and still free, so a name saved twice adds
            // one ticket, not two. The ticket count itself is not saved but recounted here.
            if (place != reservation->seatMap.end() && place->second) {
                place->second = false;
                reservation->ticketSold += 1;
            }
        }
    }
}

// Appends an entry without looking for an older one. Lookups stop at the first match, so an old
// entry for the same session has to be removed before a new one is made.
void TicketsManager::InitializeMovieSeats(int sessionId, int movieId, int catId, bool isOpenAir) {
    SetsReservations& reservation = reservations.emplace_back();
    reservation.sessionId = sessionId;
    reservation.CatId = catId;
    reservation.movieID = movieId;
    reservation.screenId = SessionsManager::instance->GetSessionMovieSlotI(sessionId);
    reservation.isOpenAir = isOpenAir;
    for (const char* seat : kSeatNames) {
        reservation.seatMap[seat] = true;
    }
}

void TicketsManager::CreateSeatsAvailabilityAtStart() {
    reservations.clear();
    for (const Sessions& session : SessionsManager::instance->List()) {
        // The screen's id is given as the session id, so one screen has one session and a
        // customer's sessionId finds both the seat map and the screen.
        InitializeMovieSeats(session.screenId, session.movieId, session.movieCat, session.isOpenAir);
    }
}

// The pointer leads into a vector: use it at once, as adding or removing a reservation can leave
// it dangling.
SetsReservations* TicketsManager::Reservation(int sessionId) {
    const int index = GetSessionIndexBySessionId(sessionId);
    return index < 0 ? nullptr : &reservations[index];
}

int TicketsManager::GetSessionIndexBySessionId(int sessionId) const {
    for (int i = 0; i < int(reservations.size()); ++i) {
        if (reservations[i].sessionId == sessionId) {
            return i;
        }
    }
    return -1;
}

// Returns -1 for an unknown session, which keeps it apart from a session with 0 tickets sold.
int TicketsManager::GetTotalTicketSoldAgainstSession(int sessionId) const {
    const int index = GetSessionIndexBySessionId(sessionId);
    return index < 0 ? -1 : reservations[index].ticketSold;
}

// Erasing moves later entries down by one, so positions from GetSessionIndexBySessionId must not
// be kept across this call.
void TicketsManager::RemoveSessionSeatMap(int sessionId) {
    for (int i = int(reservations.size()) - 1; i >= 0; --i) {
        if (reservations[i].sessionId == sessionId) {
            reservations.erase(reservations.begin() + i);
            return;
        }
    }
}

// Frees the seats for another showing but keeps the reservation. The count goes back to zero along
// with the map, since it stands for the seats that are taken.
void TicketsManager::ResetSessionSeats(int sessionId) {
    if (SetsReservations* reservation = Reservation(sessionId)) {
        for (auto& [seat, isFree] : reservation->seatMap) {
            isFree = true;
        }
        reservation->ticketSold = 0;
    }
}

// An unknown session or seat name counts as not available, so a booking with bad ids is refused,
// not recorded.
bool TicketsManager::IsSeatAvailable(std::string_view seatId, int sessionId) const {
    const int index = GetSessionIndexBySessionId(sessionId);
    if (index < 0) {
        return false;
    }
    const auto& seats = reservations[index].seatMap;
    const auto seat = seats.find(std::string(seatId));
    return seat != seats.end() && seat->second;
}

void TicketsManager::ShowSeatLook(int seatIndex, bool available) {
    if (seatIndex < 0 || seatIndex >= int(seatsButtons.size())) {
        return;
    }
    const CinemaPanels& panels = *CinemaPanels::instance;
    seatsButtons[seatIndex]->color = available ? panels.seatAvailableColour : panels.seatNotAvailableColour;
}

// Takes back the hint of AniamteSeatButton and the scale. The colours that tell free seats from
// sold ones are left to ShowSeatLook.
void TicketsManager::ResetSeatButtons() {
    for (const Ref<Image>& seat : seatsButtons) {
        if (const Ref<Object> mark = Highlight(seat)) {
            mark->SetActive(false);
        }
        seat->GetObject().SetLocalScale(Vec3(1));
    }
}

void TicketsManager::PapulateAvailableMoviesOnUI() {
    if (!content) {
        return;
    }
    content->DestroyChildren();
    const bool openAirCounter = CinemaCounterManager::Instance->playerAtCounterId >= kFirstOpenAirCounter;
    const MoviesManager& movies = *MoviesManager::instance;
    for (const Sessions& session : SessionsManager::instance->List()) {
        // Each kind of counter sells its own kind of session: at counter 3 the hall sessions are
        // skipped, at counter 2 the open-air ones.
        if (session.isOpenAir != openAirCounter) {
            continue;
        }
        Object& entry = entryPrefab.Spawn(content);
        entry.name = fmt::format("Session{}", session.screenId);
        const std::string name = ShortTitle(movies.GetMovieTitle(session.movieCat, session.movieId));
        const std::string where = session.isOpenAir
                                      ? " (Open-Air)"
                                      : fmt::format(" ({})", SessionsManager::instance->GetHallName(
                                                                 session.screenId, session.movieCat, session.movieId));
        if (const Ref<Object> icon = entry.Find("Icon")) {
            icon->Get<Image>()->sprite = movies.GetMovieIcon(session.movieCat, session.movieId);
        }
        entry.Find("Title")->Get<Text>()->text = Translate(name + where);
        // Ties the entry to its session, so that AnimateCustomerHallPrefab can later find the one
        // the customer wants.
        auto& meta = entry.Add<Moviemetacontainer>();
        meta.movieId = session.movieId;
        meta.movieCat = session.movieCat;
        meta.sessionId = session.screenId;
        // The session is captured by value, because the button may be pressed after the list has
        // changed and a reference into it has become invalid. Note the order: the session's
        // screenId goes in as the session id and its slotId as the screen id.
        entry.Get<Button>()->onClick.Connect(this, [this, session] {
            OnSelectSession(session.movieCat, session.movieId, session.screenId, session.slotId);
        });
    }
}

// Goes through the refusals in turn: cool-down, dirty hall, nobody to serve, wrong session. Each
// returns before any selection or panel changes, so a refused press leaves the list open for
// another try.
void TicketsManager::OnSelectSession(int cat, int id, int sessionId, int screenId) {
    SoundController::instance->OnPlayInteractionSound(clickSound);
    if (isOnCoolDown) {
        Say("Wait for the next customer!");
        return;
    }
    if (const CinemaScreen* screen = CinemaManager::instance->Screen(screenId);
        screen && screen->GetCinemaScreenState() == ScreenState::Dirty) {
        Say(screen->CleanBeforeSelling());
        return;
    }
    const CinemaCounter* counter = CinemaCounterManager::Instance->PlayerCounter();
    if (!counter || !counter->CustomerToServe()) {
        SayWaitForTheCustomer(counter);
        return;
    }
    if (sessionId != counter->customer->sessionId) {
        // The same mismatch is worded differently depending on who chose: a hint when the window
        // tried by itself, a mistake when the player pressed.
        if (isWindowsOwnTry) {
            Say(AskedFor(CinemaManager::instance->Screen(counter->customer->sessionId)));
            return;
        }
        const CinemaScreen* picked = CinemaManager::instance->Screen(sessionId);
        Say(picked && picked->IsOpenAir() ? "Wrong Open Air Parking Selected!" : "Wrong Hall Selected!");
        return;
    }
    TickTutorialStep("Cinema", "Cinema_TicketCashCounter", "TCC_CustomerMovieBtn");
    // Set once the choice is accepted; CoolDownWait clears it a second later. Refused presses
    // start no cool-down, so the player can correct a wrong hall at once.
    isOnCoolDown = true;
    counterSessionsPanel->SetActive(false);
    sessionsSeatsPanel->SetActive(true);
    selectedMovieCat = cat;
    selectedSessionId = sessionId;
    selectedMovieId = id;
    selectedScreenId = screenId;
    MovieNameInSeatBookingScreen->text = Translate(screenId > kLastHall ? "Chose Correct Spot" : "Chose Correct Seat");
    const CinemaScreen* picked = CinemaManager::instance->Screen(screenId);
    const bool isOpenAir = picked && picked->IsOpenAir();
    if (seatsScreenName) {
        // The seats shown are this hall's: the map says so under the heading.
        seatsScreenName->text =
            Translate("SCREEN") + " - " +
            (isOpenAir ? Translate("Open-Air")
                       : Translate(fmt::format("HALL {}", picked ? picked->screenProperties.screenDisplayNumber : 1)));
    }
    if (isWindowsOwnTry) {
        // The window picked the hall as the player came to it; nothing that the player pressed chose it.
        Say(fmt::format(fmt::runtime(Translate("This customer asks for Hall {}, which the window has picked for you: "
                                               "pick the seat.")),
                        picked ? picked->screenProperties.screenDisplayNumber : 1));
    }
    // The old seat choice has to go before ShowTicketStep runs below. With the map open and no
    // choice made, that method asks for the seat; with a leftover choice it would already ask to
    // confirm.
    CinemaPanels::instance->ForgetSeatChoice();
    for (int i = 0; i < int(seatsButtons.size()); ++i) {
        ShowSeatLook(i, IsSeatAvailable(kSeatNames[i], sessionId));
    }
    AniamteSeatButton();
    counter->ShowTicketStep();
    Start(CoolDownWait());
}

// Tries session 0 on the player's behalf. If the customer wants session 0 the seat map opens; if
// they want session 2, say, the player is told which hall to pick. The flag changes the wording
// during this one call and is cleared whichever way the call returns.
void TicketsManager::TryTheFirstHall() {
    isWindowsOwnTry = true;
    OnSelectSession(0, 0, 0, 0);
    isWindowsOwnTry = false;
}

Routine TicketsManager::CoolDownWait() {
    co_await Seconds(kCoolDownSeconds);
    isOnCoolDown = false;
}

// Records the seat for the player's sale and returns true only when it was taken. All checks come
// before the first change, so a false result leaves the seat map, the count and the screen
// untouched.
bool TicketsManager::BookSeat(const std::string& seatId, int sessionId, int movieId, int catId, int seatIndex,
                              int screenId) {
    CinemaCounter* counter = CinemaCounterManager::Instance->PlayerCounter();
    // A customer who has just been sold a ticket, or turned away, is no longer the one at the counter.
    if (!counter || !counter->CustomerToServe()) {
        SayWaitForTheCustomer(counter);
        return false;
    }
    CinemaCustomer& customer = *counter->customer;
    if (selectedSessionId != customer.sessionId) {
        Say("Invalid movie ticket!");
        return false;
    }
    if (seatId != customer._seatId) {
        Say("Invalid seat selected!");
        return false;
    }
    // Checked again although OnSelectSession did so, because the hall's state can change while the
    // seat map is open.
    if (IsDirty(screenId)) {
        Say(CinemaManager::instance->Screen(screenId)->CleanBeforeSelling());
        return false;
    }
    SetsReservations* reservation = Reservation(sessionId);
    if (!reservation || !IsSeatAvailable(seatId, sessionId)) {
        return false;
    }
    Log::Info(fmt::format("_seatId: {} sessionId: {} movieId: {} catId: {} seatIndex: {} screenId: {}", seatId,
                          sessionId, movieId, catId, seatIndex, screenId));
    // The seat and the count change together: saving reads the map and loading recounts from it,
    // so a count changed alone would not survive a reload.
    reservation->seatMap[seatId] = false;
    reservation->ticketSold += 1;
    ChangeButtonBackgroundOfSeatBooked(seatIndex);
    if (CinemaScreen* screen = CinemaManager::instance->Screen(screenId)) {
        screen->AddCustomerToScreen(customer);
    }
    return true;
}

// Needs no open seat map or selected session. It shows no message and leaves the hall's state to
// the caller, which checks that first and turns the customer away on false.
bool TicketsManager::OnCustomerAcceptAtCounterByCashier(const std::string& seatId, int sessionId, int screenId,
                                                        CinemaCustomer& customer) {
    SetsReservations* reservation = Reservation(sessionId);
    if (!reservation || !IsSeatAvailable(seatId, sessionId)) {
        return false;
    }
    reservation->seatMap[seatId] = false;
    reservation->ticketSold += 1;
    if (CinemaScreen* screen = CinemaManager::instance->Screen(screenId)) {
        screen->AddCustomerToScreen(customer);
    }
    return true;
}

void TicketsManager::AniamteSeatButton() {
    const CinemaCounter* counter =
        CinemaCounterManager::Instance->Counter(CinemaCounterManager::Instance->playerAtCounterId);
    if (!counter || !counter->customer) {
        return;
    }
    const CinemaCustomer& customer = *counter->customer;
    // The hint lights the seat in the customer's own hall.
    if (customer._seatIndex < 0 || customer._seatIndex >= int(seatsButtons.size()) ||
        !IsSeatAvailable(customer._seatId, customer.sessionId)) {
        return;
    }
    // Clears the previous hint first, so that one seat at most is lit.
    ResetSeatButtons();
    if (const Ref<Object> mark = Highlight(seatsButtons[customer._seatIndex])) {
        mark->SetActive(true);
    }
}

// Lights the list entry whose stored session id matches and stops there. It relies on
// PapulateAvailableMoviesOnUI having filled the list; with no match nothing stays lit and the log
// says so.
void TicketsManager::AnimateCustomerHallPrefab(int sessionId) {
    ResetAllSessionsAnimatorAndScale();
    if (!content) {
        return;
    }
    for (Object* entry : content->Children()) {
        // A list filled anew this frame still holds the old entries, switched off until they go.
        const Ref<Moviemetacontainer> meta = entry->IsActive() ? entry->Get<Moviemetacontainer>() : nullptr;
        if (meta && meta->sessionId == sessionId) {
            if (const Ref<Object> mark = entry->Find("Highlight")) {
                mark->SetActive(true);
            }
            Log::Info("Automating hall");
            return;
        }
    }
    Log::Info(fmt::format("First Customer did not get a hall {}", sessionId));
}

// Runs whenever a sale or a refusal begins, so that the last customer's hall is no longer marked
// for the next one. Entries without a "Highlight" child just get their scale back.
void TicketsManager::ResetAllSessionsAnimatorAndScale() {
    if (!content) {
        return;
    }
    for (Object* entry : content->Children()) {
        entry->SetLocalScale(Vec3(1));
        if (const Ref<Object> mark = entry->Find("Highlight")) {
            mark->SetActive(false);
        }
    }
}
