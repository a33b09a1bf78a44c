/*
 * Moves cinema passengers from spawning to leaving, with one status per customer deciding what its
 * next arrival means. The manager's timer looks for a free queue place and spawns a customer into
 * it. From then on the customer's own OnUpdate measures the distance to targetPoint and acts when
 * it is close enough. At place 0 it picks a session and seat and hands the order to the counter;
 * later calls send it to its seat, to the exit or into a run. Code that redirects a customer
 * therefore sets customerStatus and targetPoint together, then calls WalkToTarget. A customer is
 * taken off activeCustomers before its object is destroyed.
 */
#include "game/cinema/cinema_customer.h"

#include <cctype>

#include "engine/animation/animator.h"
#include "engine/data/log.h"
#include "engine/math/random.h"
#include "engine/navigation/navigation.h"
#include "engine/ui/graphic.h"
#include "game/cinema/cinema_counter.h"
#include "game/cinema/cinema_manager.h"
#include "game/cinema/cinema_screen.h"
#include "game/cinema/movies_manager.h"
#include "game/cinema/sessions_manager.h"
#include "game/cinema/tickets_manager.h"
#include "game/core/game_manager.h"
#include "game/core/localization.h"
#include "game/core/notices.h"
#include "game/core/wallet.h"
#include "game/cruise/cruise_manager.h"
#include "game/player/controlsmanager.h"
#include "game/player/player_weapons_interaction.h"
#include "game/ui/ui_controller.h"

namespace {

// How close to targetPoint counts as arrived, for the row's end, a queue place and the exit in
// turn.
constexpr float kSeatReach = 0.3f;
constexpr float kQueueReach = 0.5f;
constexpr float kExitReach = 1.5f;
constexpr float kSpawnPeriod = 3;
constexpr float kArrivalMessageDelay = 1.5f;
constexpr float kRunningSpeed = 2.5f;
constexpr int kHitXp = 5;

// InitilizeCustomer sets each of these to -1, so a new figure starts with no action switched on.
constexpr const char* kParameters[] = {"move", "sit", "run", "hit", "death"};

} // namespace

CinemaCustomer::CinemaCustomer() {
    customerName = "Customer";
    isNamedApart = false;
    customerSpeed = 3.5f;
}

// Sets the animator's integer and also cross-fades by hand for the parameters in the table. For
// example, "sit" at 0 fades to Sit, and "sit" at -1 while in Sit fades to Idle. "move" is not in
// the table, so for it only the integer changes.
void CinemaCustomer::SetAnimation(std::string_view parameter, int value) {
    if (!anim) {
        return;
    }
    anim->SetInteger(parameter, value);
    // Each parameter at 0 holds its state; sitting and running give way when switched off.
    constexpr std::pair<std::string_view, std::string_view> kStates[] = {
        {"sit", "Sit"}, {"run", "Run"}, {"hit", "hit0"}, {"death", "Fall"}};
    for (const auto& [name, state] : kStates) {
        if (name != parameter) {
            continue;
        }
        // The state check keeps a repeated call from restarting an animation that is already
        // playing.
        if (value == 0 && anim->State() != state) {
            anim->CrossFade(state);
        } else if (value != 0 && anim->State() == state && state != "Fall") {
            // Reached only from the state that is being switched off, so clearing "run" does not
            // interrupt a figure that sits. Fall is excepted: switching "death" off does not bring
            // the figure back to Idle.
            anim->CrossFade("Idle");
        }
    }
}

// The clip is named by a state of the same animator; if there is no such state, the current clip
// stays.
void CinemaCustomer::ReplaceClip(std::string_view state, std::string_view clip) {
    if (anim && anim->HasState(clip)) {
        anim->OverrideClip(state, clip);
    }
}

// Goes by the first letter of the object's name, in either case, so renaming the figures changes
// the answer. An empty name counts as not female. The cast is needed because toupper is undefined
// for negative char values.
bool CinemaCustomer::IsFemale() const {
    const std::string& name = GetObject().name;
    return !name.empty() && std::toupper(static_cast<unsigned char>(name[0])) == 'F';
}

// Takes (counter, place). With a negative counter the customer gets no target from here and does
// not set off; any other value must name an existing counter, since the result of Counter is used
// unchecked.
void CinemaCustomer::InitilizeCustomer(std::pair<int, int> counter) {
    availableCounter = counter;
    for (const char* parameter : kParameters) {
        SetAnimation(parameter, -1);
    }
    agent->speed = customerSpeed;
    agent->SetEnabled(false);
    CinemaCustomerManager& manager = *CinemaCustomerManager::Instance;
    if (isTutoritalCustomer && manager.firstCustomerSpawnPoint) {
        GetObject().SetPosition(manager.firstCustomerSpawnPoint->Position());
    }
    counterWaitTime = 60;
    if (counter.first >= 0) {
        // currentQueueIndex holds the counter's id, while queueIndex holds the place in that
        // counter's queue. For (1, 3) they become 1 and 3.
        currentQueueIndex = counter.first;
        queueIndex = counter.second;
        // The place is taken at spawning, before the walk begins, not on arrival.
        CinemaCounterManager::Instance->Counter(counter.first)->OccupyQueuePoint(counter.second, *this);
        customerStatus = CinemaCustomerStatus::MovingToCounter;
        targetPoint = CinemaCounterManager::Instance->GetCounterQueueTargetPoint(counter.first, counter.second);
        WalkToTarget();
    }
}

// Expects targetPoint to be set already; without one, only the walking animation starts.
void CinemaCustomer::WalkToTarget() {
    if (targetPoint) {
        WalkTo(targetPoint->Position());
    }
    SetAnimation("move", 1);
}

void CinemaCustomer::OnUpdate() {
    if (!targetPoint) {
        return;
    }
    const float distance = Distance(Position(), targetPoint->Position());
    switch (customerStatus) {
        case CinemaCustomerStatus::MoveTowardsScreen:
            // The customer stays within reach while it sidles to its seat, so without the flag a
            // new routine would start on each update.
            if (distance <= kSeatReach && !isSteppingIn) {
                isSteppingIn = true;
                steppingIn = Start(StepIntoSeat());
            }
            break;
        case CinemaCustomerStatus::MovingToCounter:
            if (distance < kQueueReach) {
                // This changes the status away from MovingToCounter, so it runs once per walk.
                ArriveInQueue();
            }
            break;
        case CinemaCustomerStatus::Leaving:
            if (distance <= kExitReach) {
                CinemaCustomerManager::Instance->RemoveCustomersFromActiveList(*this);
                GetObject().Destroy();
            }
            break;
        case CinemaCustomerStatus::Running:
            if (distance <= kExitReach) {
                CinemaCustomerManager::Instance->RemoveCustomersFromActiveList(*this);
                // Only a thief's escape is announced; other runners vanish without a message.
                if (isThief) {
                    Toast("Thief escaped!");
                }
                GetObject().Destroy();
            }
            break;
        default:
            break;
    }
}

Routine CinemaCustomer::StepIntoSeat() {
    // The row's end is on the walkway; from there it sidles along the row to its seat.
    if (seatPoint) {
        co_await StepTo(seatPoint->Position());
    }
    isSteppingIn = false;
    // The status may have changed during the step along the row; only a customer still bound for
    // its seat sits down.
    if (customerStatus == CinemaCustomerStatus::MoveTowardsScreen) {
        customerStatus = CinemaCustomerStatus::WatchingMovie;
        agent->SetEnabled(false);
        MakeCustomerSit();
    }
}

// Needs rowEnd, which MakeCustomerLeave checks before starting it. The walk to the exit begins
// only if the customer is still leaving when it reaches the aisle.
Routine CinemaCustomer::StepOutOfRow() {
    co_await StepTo(rowEnd->Position());
    if (customerStatus == CinemaCustomerStatus::Leaving) {
        WalkToTarget();
    }
}

// Places the figure exactly on the seat, since the walk may end slightly off it. Without a
// seatPoint it sits where it stands.
void CinemaCustomer::MakeCustomerSit() {
    SetAnimation("sit", 0);
    SetAnimation("move", -1);
    if (seatPoint) {
        GetObject().SetPosition(seatPoint->Position());
        // The seat point faces the screen's way round; the customer sits with its back to it.
        GetObject().SetRotation(seatPoint->Rotation() * Euler(0, 180, 0));
    }
}

// Runs at the end of each walk to a queue place, so a customer who moves up from place 2 to 0 in
// single steps passes here three times. Only at place 0 does it go on to choose a movie and order.
void CinemaCustomer::ArriveInQueue() {
    StopWalking();
    SetAnimation("move", 0);
    customerStatus = queueIndex <= 0 ? CinemaCustomerStatus::AtCounter : CinemaCustomerStatus::InQueue;
    // Arrival counts from up to 0.5 away, so the figure is put on the exact point and turned the
    // way the point faces.
    GetObject().SetPosition(targetPoint->Position());
    GetObject().SetRotation(targetPoint->Rotation());
    // Counts the customer as waiting on its first arrival only; moving up in the queue must not
    // count it again.
    if (!std::exchange(customerReachedToQueue, true)) {
        CinemaCustomerManager::Instance->UpdateCustomersInWait(1);
    }
    if (customerStatus != CinemaCustomerStatus::AtCounter) {
        return;
    }
    DecideCustomerMovie(false);
    CinemaCounterManager& counters = *CinemaCounterManager::Instance;
    CinemaCounter* counter = counters.Counter(availableCounter.first);
    // DecideCustomerMovie sends the customer away when no session fits. Its place is then freed
    // here and no order reaches the counter.
    if (customerStatus == CinemaCustomerStatus::Leaving) {
        if (counter) {
            counter->OnRemoveCustomerFromQueue();
        }
        return;
    }
    counters.AcceptCustomerWishList(availableCounter.first, *this);
    // The seat screen and the wish line change only when the player works at this counter; the
    // order itself is set on the counter's screen in either case.
    if (counter && counter->IsPlayerHere()) {
        TicketsManager& tickets = *TicketsManager::instance;
        counter->ShowCustomerWish();
        tickets.MovieNameInSeatBookingScreen->text = Translate("Chose Correct Seat");
        tickets.AnimateCustomerHallPrefab(sessionId);
    }
    if (counter) {
        counter->SetCustomerOrderOnCounterCanvas();
    }
    CinemaManager::instance->UpdateGameProgressBar(true);
    TicketsManager::instance->AniamteSeatButton();
    After(kArrivalMessageDelay, [this] { DisplayCustomerAtCounterMessage(); });
}

// Runs after a delay, so the status is checked again: by then the customer may have been served or
// turned away.
void CinemaCustomer::DisplayCustomerAtCounterMessage() {
    // Only a player in the cinema knows which counter is meant.
    if (customerStatus == CinemaCustomerStatus::AtCounter && CinemaManager::instance->IsPlayerAround()) {
        Toast("New customer has arrived at the counter.");
    }
}

// Picks a random session of the wanted kind and then a seat in it, filling the fields that the
// sale reads. If there is no such session, the customer starts to leave, and the caller must check
// customerStatus afterwards.
void CinemaCustomer::DecideCustomerMovie(bool isOpenAir) {
    TicketsManager& tickets = *TicketsManager::instance;
    std::vector<const SetsReservations*> candidates;
    for (const SetsReservations& reservation : tickets.reservations) {
        if (reservation.isOpenAir == isOpenAir) {
            candidates.push_back(&reservation);
        }
    }
    if (candidates.empty()) {
        // The halls have nothing on; there is nothing to ask for.
        Log::Warning("A cinema customer found no session and leaves");
        // -1 because it holds no seat in any screen yet.
        MakeCustomerLeave(-1);
        return;
    }
    const SetsReservations& chosen = *Random::Pick(candidates);
    sessionId = chosen.sessionId;
    movieId = chosen.movieID;
    movieCatId = chosen.CatId;
    unbookedSeats.clear();
    for (const char* seat : kSeatNames) {
        // A true entry means that the seat is free. at() throws on a missing key, so each
        // reservation's map needs an entry for every name in kSeatNames.
        if (chosen.seatMap.at(seat)) {
            unbookedSeats.emplace_back(seat);
        }
    }
    // With no free seat left, any seat name is drawn, so _seatId is still filled even though
    // unbookedSeats is empty.
    _seatId = unbookedSeats.empty() ? std::string(Random::Pick(kSeatNames)) : Random::Pick(unbookedSeats);
    _seatIndex = SeatIndex(_seatId);
}

// Moves the customer up to another place. Calls are ignored once it stands at the counter or has
// gone on, so a late queue update cannot pull it back.
void CinemaCustomer::UpdateEnqueueCustomerTarget(int slot, Object& target) {
    if (customerStatus != CinemaCustomerStatus::MovingToCounter && customerStatus != CinemaCustomerStatus::InQueue) {
        return;
    }
    queueIndex = slot;
    targetPoint = target;
    // Back to walking, so that ArriveInQueue runs again at the new place and, at slot 0, begins
    // the order.
    customerStatus = CinemaCustomerStatus::MovingToCounter;
    WalkToTarget();
}

// The point is the row's end on the walkway, not the seat; it is kept in rowEnd for the way out.
// The status changes before the queue place is freed, so UpdateEnqueueCustomerTarget no longer
// affects this customer.
void CinemaCustomer::MoveCustomerTwordsCinemaScreen(Object& point) {
    customerStatus = CinemaCustomerStatus::MoveTowardsScreen;
    targetPoint = point;
    rowEnd = point;
    WalkToTarget();
    if (CinemaCounter* counter = CinemaCounterManager::Instance->Counter(availableCounter.first)) {
        counter->OnRemoveCustomerFromQueue();
    }
}

void CinemaCustomer::MakeCustomerLeave(int screenId) {
    // Read before the status and isSteppingIn are overwritten below; afterwards there is no
    // telling whether the customer was among the seats.
    const bool isInRow = customerStatus == CinemaCustomerStatus::WatchingMovie || isSteppingIn;
    customerStatus = CinemaCustomerStatus::Leaving;
    targetPoint = CinemaCustomerManager::Instance->customersExitPoint;
    SetAnimation("sit", -1);
    SetAnimation("move", 1);
    // Ends a step towards the seat that is still under way, so it does not compete with the walk
    // out.
    steppingIn.Stop();
    isSteppingIn = false;
    if (isInRow && rowEnd) {
        // The seats stand off the walkway: first back along the row to the aisle.
        Start(StepOutOfRow());
    } else {
        WalkToTarget();
    }
    if (headparent) {
        headparent->SetActive(false);
    }
    if (screenId != -1) {
        if (CinemaScreen* screen = CinemaManager::instance->Screen(screenId)) {
            screen->RemoveCustomerFromScreen(*this);
        }
    }
}

// Returns null for customers still walking up, seated or leaving, and for anyone tagged "Thief";
// hovering and tapping then concern the customer itself.
CinemaCounter* CinemaCustomer::QueuedCounter() const {
    using enum CinemaCustomerStatus;
    if (GetObject().tag == "Thief" || (customerStatus != InQueue && customerStatus != AtCounter)) {
        return nullptr;
    }
    return CinemaCounterManager::Instance->Counter(availableCounter.first);
}

void CinemaCustomer::OnHoverItems() {
    if (CinemaCounter* counter = QueuedCounter()) {
        counter->OnHoverItems();
        return;
    }
    // The tag is shared by thieves and smokers; the flags isThief and isSmoker tell them apart.
    if (GetObject().tag == "Thief") {
        OfferInteraction("Tap to Hit!");
    } else {
        UIController::instance->DisplayHoverObjectName(customerName, true, HoverInstructionType::Unknown);
    }
    ShowOutline(GetObject(), true);
}

// Clears the customer's own outline even if it now stands for a counter, because it may have
// joined the queue since the hover began.
void CinemaCustomer::TurnOffOutline() {
    ShowOutline(GetObject(), false);
    if (CinemaCounter* counter = QueuedCounter()) {
        counter->TurnOffOutline();
    }
}

void CinemaCustomer::OnInteract() {
    if (CinemaCounter* counter = QueuedCounter()) {
        counter->OnInteract();
        return;
    }
    // Only a tagged customer can be hit, and not again while an earlier hit is still playing out.
    if (health <= 0 || isHit || GetObject().tag != "Thief") {
        return;
    }
    isHit = true;
    if (const Ref<PlayerWeaponsInteraction> weapons = Controlsmanager::instance->weaponsInteraction) {
        weapons->MakeBroomHit();
    }
    // Each hit takes 5 after half a second. From a health of 10, the first hit leaves 5 and the
    // second brings it to 0.
    Start(PlayHitSound(0.5f, 5, true));
}

// Sends a seated customer running for the exit and takes it off its screen.
void CinemaCustomer::MakeCustomerRunForExit(int screenId) {
    customerStatus = CinemaCustomerStatus::Running;
    agent->speed = kRunningSpeed;
    targetPoint = CinemaCustomerManager::Instance->customersExitPoint;
    WalkToTarget();
    SetAnimation("sit", -1);
    // WalkToTarget has just switched "move" on; it is switched off again so that running shows
    // instead of walking.
    SetAnimation("move", -1);
    SetAnimation("run", 0);
    if (CinemaScreen* screen = CinemaManager::instance->Screen(screenId)) {
        screen->RemoveCustomerFromScreen(*this);
    }
}

// Lands a hit after waitTime. A customer hit in its seat gets up and runs, whatever health it has
// left; one hit while running flinches, or dies at 0 or below. isHit stays set for a second more,
// which blocks further taps, and is not cleared on death.
Routine CinemaCustomer::PlayHitSound(float waitTime, float damage, bool isPlayerHit) {
    isHit = true;
    co_await Seconds(waitTime);
    health -= damage;
    if (customerStatus == CinemaCustomerStatus::WatchingMovie) {
        // The customer's session id serves as the screen id here.
        MakeCustomerRunForExit(sessionId);
        co_await Seconds(1);
        isHit = false;
        co_return;
    }
    SetAnimation("run", -1);
    SetAnimation("hit", 0);
    After(1, [this] {
        SetAnimation("hit", -1);
        SetAnimation("move", -1);
        SetAnimation("run", 0);
    });
    if (health <= 0) {
        PlayDeathAnimation(isPlayerHit);
        co_return;
    }
    co_await Seconds(1);
    isHit = false;
}

void CinemaCustomer::PlayDeathAnimation(bool isPlayerHit) {
    // OnUpdate has no case for Death, so reaching the exit no longer matters and the delayed call
    // below removes the body.
    customerStatus = CinemaCustomerStatus::Death;
    guardRef = nullptr;
    agent->SetEnabled(false);
    SetAnimation("run", -1);
    SetAnimation("hit", -1);
    SetAnimation("death", 0);
    // With neither flag set, the customer counts as a guitarist, both here and in the message
    // below.
    GameManager::CallFireBase(isThief ? "thiefkilled" : isSmoker ? "smokerkilled" : "guitaristkilled");
    After(5, [this] {
        CinemaCustomerManager::Instance->RemoveCustomersFromActiveList(*this);
        CinemaManager::instance->UpdateGameProgressBar(true);
        GetObject().Destroy();
    });
    // Experience and the message come only from the player's own hits.
    if (isPlayerHit) {
        GrantXp(kHitXp, false);
        Toast(isThief ? "You caught the thief!" : isSmoker ? "You caught the smoker!" : "You caught the guitarist!");
    }
}

// The manager.

void CinemaCustomerManager::InitializeCustomersData() {
    // OnUpdate spawns nobody until this has run.
    customersSaveAbleData.Load(this);
    isDataInitialized = true;
}

// All conditions must hold: a purchased cinema, an indoor session and a cruise on its voyage. The
// null check on the cinema comes first, so SessionsManager is not touched without one.
bool CinemaCustomerManager::CanCustomersCome() const {
    const CinemaManager* cinema = CinemaManager::instance.Get();
    // A customer needs an indoor hall to ask for: the open-air screen sells nothing.
    return cinema && cinema->IsPurchased() && SessionsManager::instance->isAnyIndoorSessionAvailable() &&
           CruiseManager::instance && CruiseManager::instance->cruiseState == CruiseState::Voyage;
}

void CinemaCustomerManager::OnUpdate() {
    if (!startSpawning || !isDataInitialized) {
        return;
    }
    spawnTimer -= Time::Delta();
    if (spawnTimer > 0) {
        return;
    }
    // Reset before the checks, so a failed attempt waits another 3 seconds instead of trying again
    // on the next update.
    spawnTimer = kSpawnPeriod;
    if (!CanCustomersCome()) {
        return;
    }
    // While customerAtCanteen is above 0, a deduction of 2 queue places is passed along with the
    // search.
    const std::pair<int, int> place = CinemaCounterManager::Instance->isCinemaCountersHaveSpace(
        TicketCounterState::hallTicketCounter, customerAtCanteen > 0 ? 2 : 0, true);
    // The search answers (-1, -1) when no counter has room.
    if (place.first < 0) {
        return;
    }
    SpawnCinemaCustomer(place);
    Log::Info("A cinema Customer Spawned");
}

// Takes figures and spawn points in rotation; with three figures the order is 0, 1, 2, 0. Does
// nothing if either list is empty. Every prefab must carry a CinemaCustomer, since the component
// is used unchecked.
void CinemaCustomerManager::SpawnCinemaCustomer(std::pair<int, int> availableCounter) {
    if (availableCustomers.empty() || customerSpawnPoints.empty()) {
        return;
    }
    // Both indexes are public and the lists can change size, so they are brought into range before
    // use.
    if (spawnPointIndex >= int(customerSpawnPoints.size())) {
        spawnPointIndex = 0;
    }
    if (spawnedCustomerIndex >= int(availableCustomers.size())) {
        spawnedCustomerIndex = 0;
    }
    Object& person = availableCustomers[spawnedCustomerIndex].Spawn(
        Pose{customerSpawnPoints[spawnPointIndex]->Position(), Quat()}, spawnedCustomerParent);
    CinemaCustomer& customer = *person.Get<CinemaCustomer>();
    customer.InitilizeCustomer(availableCounter);
    activeCustomers.push_back(customer);
    spawnedCustomerIndex = (spawnedCustomerIndex + 1) % int(availableCustomers.size());
    GameManager::CallFireBase("cinemacustomerarrived");
    // Only a customer with a counter moves the spawn point on; the figure index advances either
    // way.
    if (availableCounter.first >= 0) {
        spawnPointIndex = (spawnPointIndex + 1) % int(customerSpawnPoints.size());
        // Holds a Ref rather than the plain reference, because the customer may be gone when the
        // delay ends.
        After(0.2f, [this, who = Ref<CinemaCustomer>(customer)] {
            if (who) {
                AssginDefaultIdleAnimation(*who);
            }
        });
    }
}

// Also drops entries whose customer no longer exists.
void CinemaCustomerManager::RemoveCustomersFromActiveList(const CinemaCustomer& customer) {
    std::erase_if(activeCustomers, [&](const Ref<CinemaCustomer>& held) { return !held || held.Get() == &customer; });
}

bool CinemaCustomerManager::AnyCustomerWaitingAtCounter() const {
    return std::ranges::any_of(activeCustomers, [](const Ref<CinemaCustomer>& customer) {
        return customer && (customer->customerStatus == CinemaCustomerStatus::InQueue ||
                            customer->customerStatus == CinemaCustomerStatus::AtCounter);
    });
}

bool CinemaCustomerManager::AnyCustomerForTheCounters() const {
    return AnyCustomerWaitingAtCounter() ||
           std::ranges::any_of(activeCustomers, [](const Ref<CinemaCustomer>& customer) {
               return customer && customer->customerStatus == CinemaCustomerStatus::MovingToCounter;
           });
}

// Customers on their way out still count until they are removed from activeCustomers.
int CinemaCustomerManager::GetTotalActiveCustomersWithThisSession(int sessionId) const {
    return int(std::ranges::count_if(activeCustomers, [sessionId](const Ref<CinemaCustomer>& customer) {
        return customer && customer->sessionId == sessionId;
    }));
}

// Gives the customer at place 0 only once it has arrived; while it is still walking up, the result
// is null.
Ref<CinemaCustomer> CinemaCustomerManager::GetCustomerAtCounter(int workPlaceIndex) const {
    const CinemaCounter* counter = CinemaCounterManager::Instance->Counter(workPlaceIndex);
    if (!counter || counter->CounterQueue.empty()) {
        return nullptr;
    }
    const Ref<CinemaCustomer> front = counter->CounterQueue[0].queCustomerRef;
    return front && front->customerStatus == CinemaCustomerStatus::AtCounter ? front : nullptr;
}

// Takes +1 or -1 steps and stops at 0, so a surplus decrement has no effect.
void CinemaCustomerManager::UpdateCustomersInWait(int val) {
    customersInWaiting = std::max(0, customersInWaiting + val);
}

void CinemaCustomerManager::AssginDefaultIdleAnimation(CinemaCustomer& customer) {
    if (!idleClips.empty()) {
        customer.ReplaceClip("Idle", Random::Pick(idleClips));
    }
}

// Deals the clips out in turn so that neighbours in the list differ: two clips over four customers
// give 0, 1, 0, 1. Empty entries are skipped without using up a clip.
void CinemaCustomerManager::MakeCUstomersCheersOnInnerMoviePlay(const std::vector<Ref<CinemaCustomer>>& customers) {
    if (cheeringClips.empty()) {
        return;
    }
    int index = 0;
    for (const Ref<CinemaCustomer>& customer : customers) {
        if (!customer) {
            continue;
        }
        customer->cheeringClipIndex = index;
        customer->ReplaceClip("Sit", cheeringClips[index]);
        index = (index + 1) % int(cheeringClips.size());
    }
}

void CinemaCustomerManager::MakeCustomerRecordFilm(CinemaCustomer& customer) {
    // The tag is what makes the customer hittable: hovering offers the hit and OnInteract accepts
    // it. CalmDown takes it back.
    customer.GetObject().tag = "Thief";
    if (customer.headparent) {
        customer.headparent->SetActive(false);
    }
    ShowOutline(customer.GetObject(), true);
    customer.isThief = true;
}

void CinemaCustomerManager::MakeCustomerSmoke(CinemaCustomer& customer) {
    // Smokers get the same tag as thieves, so the same hit handling applies; isSmoker selects
    // their own event and message.
    customer.GetObject().tag = "Thief";
    if (customer.headparent) {
        customer.headparent->SetActive(false);
    }
    ShowOutline(customer.GetObject(), true);
    customer.isSmoker = true;
}

// Undoes the misbehaviour: the customer sits with a random cheering clip again, and the "Customer"
// tag stops OnInteract from hitting it.
void CinemaCustomerManager::CalmDown(CinemaCustomer& customer) {
    if (!cheeringClips.empty()) {
        customer.ReplaceClip("Sit", Random::Pick(cheeringClips));
    }
    customer.GetObject().tag = "Customer";
    ShowOutline(customer.GetObject(), false);
    customer.isThief = customer.isSmoker = customer.isGuitarist = false;
}
