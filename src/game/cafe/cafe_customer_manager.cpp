/*
 * Customers are spawned on a timer while the game runs and the cafe is open, and each one spawned
 * goes into customersList with a place in the counter queue. Accepting the one at the counter
 * sends it straight to the delivery counter if a matching product lies there, else to a free
 * waiting point, where its order is open for the player, chef and waiters. Trays and customers are
 * then paired through two links that change together, the tray's assignedCustomerRef and the
 * customer's makedProductRef, with orderState telling whether something is still to be made. Most
 * choices prefer to match the player's trays with orders the player took, and fall back to the
 * first fitting customer in list order.
 */
#include "engine/math/random.h"
#include "game/cafe/cafe_counters.h"
#include "game/cafe/cafe_customer.h"
#include "game/cafe/cafe_furniture.h"
#include "game/cafe/cafe_hud.h"
#include "game/cafe/cafe_machine.h"
#include "game/cafe/cafe_manager.h"
#include "game/cafe/cafe_staff.h"
#include "game/cafe/cafe_tray.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/localization.h"
#include "game/core/wallet.h"
#include "game/goods/hands.h"
#include "game/player/tool_action.h"

namespace {

constexpr float kRetrySeconds = 5;
// Seconds either side of the configured delay: a delay of 10 gives a pause between 8 and 12.
constexpr float kSpawnSpread = 2;
constexpr int kReportEvery = 10;

CafeManager& Cafe() {
    return *CafeManager::instance;
}

// Gives null for an empty placer, so callers have to test the result before using it.
Ref<CafeTray> TrayOn(const ProductPlacer& placer) {
    return placer->placedItemRef ? placer->placedItemRef->Get<CafeTray>() : nullptr;
}

} // namespace

// The first manager created stays the shared instance; a later one does not replace it.
void CafeCustomerManager::OnCreate() {
    if (!instance) {
        instance = this;
    }
}

// Until this signal has fired with true, gameStarted stays false and OnUpdate brings nobody, even
// if the cafe is already open.
void CafeCustomerManager::OnFirstFrame() {
    GameController::instance->changeGameStatus.Connect(this, [this](bool started) { gameStarted = started; });
}

void CafeCustomerManager::OnOpenCafe(bool open) {
    startSpawning = open;
    if (open) {
        // With the timer at 0 the first customer is tried as soon as time advances, without
        // waiting out what was left from before closing. Closing only stops the timer; customers
        // already inside carry on.
        spawningTimer = 0;
    }
}

void CafeCustomerManager::OnUpdate() {
    if (!gameStarted || !startSpawning) {
        return;
    }
    spawningTimer -= Time::Delta();
    if (spawningTimer < 0) {
        SpawnNewCustomer();
    }
}

void CafeCustomerManager::SpawnNewCustomer() {
    // SpawnCustomer relies on these checks: it uses the first free slot without testing it again.
    // The retry time is added to a timer just below zero, so -0.02 becomes 4.98 and the next
    // attempt comes about five seconds later.
    if (!counterQueue.HasSpace() || counterQueue.FirstFree() < 0 || !Cafe().IsRecipeMachineAvailable()) {
        spawningTimer += kRetrySeconds;
        return;
    }
    const int recipe = Cafe().GetCustomerOrderOfRecipe();
    // The outcome is reported on both paths, before the early return, so the cafe learns of a
    // failed choice of recipe as well as of a successful one.
    Cafe().ReportStock(recipe >= 0);
    if (recipe < 0) {
        spawningTimer += kRetrySeconds;
        return;
    }
    SpawnCustomer(recipe);
    // The models are taken in turn, so with 3 templates the index runs 0, 1, 2, 0. The lower bound
    // of 1 keeps the remainder from dividing by zero when the pool has no templates.
    spawnedPrefabIndex = (spawnedPrefabIndex + 1) % std::max(1, customersPool.TemplateCount());
    ++spawnedCustomerIndex;
    const float delay = appproxCustomerSpawnDelay;
    // The timer is set afresh here, not added to. A delay of 10 gives 8 to 12 seconds and a delay
    // of 1 gives 0 to 3, as the lower end is held at 0. Only a delay below -2 would leave an upper
    // end under zero, and then the retry time is used.
    spawningTimer = delay + kSpawnSpread < 0
                        ? kRetrySeconds
                        : Random::Range(std::max(0.0f, delay - kSpawnSpread), delay + kSpawnSpread);
}

void CafeCustomerManager::SpawnCustomer(int recipe) {
    const int slot = counterQueue.FirstFree();
    // There must be at least one spawn point, since at() throws on an empty list.
    const Object& start = *customerSpawnPoints.at(size_t(Random::Range(0, int(customerSpawnPoints.size()))));
    CafeCustomer& customer = *customersPool.Take(spawnedPrefabIndex, start.GetPose()).Get<CafeCustomer>();
    // Only a negative id is filled in, so a customer from the pool that still carries one keeps
    // it.
    if (customer.customerId < 0) {
        customer.customerId = spawnedPrefabIndex;
    }
    // The table decides the kind of order: with a free seat the customer dines in, without one it
    // takes the food away.
    const auto [table, seat] = Cafe().FindFreeSpaceAvailableAtTable();
    // The place is taken before the customer is set up, because the setup needs the point that
    // belongs to it.
    Object& point = counterQueue.Take(slot, customer);
    customer.SetValuesForCustomerOnSpawn(
        table ? CafeCustomerOrderCategory::DineIn : CafeCustomerOrderCategory::TakeAway, slot, point,
        spawnedCustomerIndex, recipe, table, seat);
    customersList.emplace_back(customer);
}

void CafeCustomerManager::RemoveCustomer(CafeCustomer& customer) {
    // A customer that is no longer listed is ignored, so a second call cannot return the same
    // object to the pool twice. Erasing invalidates iterators into customersList, so this must not
    // be reached from inside one of the loops over that list.
    const auto listed = std::ranges::find(customersList, Ref<CafeCustomer>(&customer));
    if (listed == customersList.end()) {
        return;
    }
    // The customer is reset before it goes back to the pool, so its old visit is cleared before
    // the object can be taken again.
    customer.ResetCustomerData();
    customersList.erase(listed);
    customersPool.Return(customer.GetObject());
}

// The status decides, not the place in the queue. That is why an accepted customer no longer
// counts here although it still holds its place.
Ref<CafeCustomer> CafeCustomerManager::GetCustomerAtCounter() const {
    Ref<CafeCustomer> found;
    for (const Ref<CafeCustomer>& customer : customersList) {
        if (customer->customerStatus == CafeCustomerStatus::AtCounter) {
            found = customer;
        }
    }
    return found;
}

void CafeCustomerManager::RefreshCounterPanel() const {
    CafeHud& hud = *CafeHud::instance;
    if (const Ref<CafeCustomer> customer = GetCustomerAtCounter()) {
        hud.SetDataInCashCounterPanel(*customer);
    } else {
        hud.ResetDataInCafeCashCounterPanel();
    }
}

// Gives the lowest free index, or -1 when all points are taken or there are none.
int CafeCustomerManager::CheckAnyWaitingPointAvailable() const {
    const auto free =
        std::ranges::find_if(cafeWaitingPoint, [](const CounterPoint& point) { return !point.IsOccupied(); });
    return free == cafeWaitingPoint.end() ? -1 : int(free - cafeWaitingPoint.begin());
}

// canGiveXp is true for a press by the player and false for a cashier. It decides about the XP,
// the messages and whether the order is marked as the player's.
void CafeCustomerManager::OnAcceptCustomerInQueue(bool canGiveXp) {
    CafeHud& hud = *CafeHud::instance;
    const Ref<CafeCustomer> customer = GetCustomerAtCounter();
    if (!customer) {
        // A cashier whose customer went meanwhile just waits for the next.
        if (canGiveXp) {
            Instruct(NobodyAtTheCounter());
            hud.EnableCafeAcceptCustomerBtn();
        }
        return;
    }
    const int slot = Cafe().cafeDeliveryCounter->IsMatchRecipe(customer->recipeID);
    // No matching product on the delivery counter means the customer has to wait for one. The
    // panel is cleared only once a place is certain, so a refusal for lack of a waiting point
    // leaves the customer and its order as they were.
    if (slot < 0) {
        const int point = CheckAnyWaitingPointAvailable();
        if (point < 0) {
            // A cashier just tries again later: only the player, who pressed the button, is told why.
            if (canGiveXp) {
                hud.EnableCafeAcceptCustomerBtn();
                Instruct(WaitingPlacesFull());
            }
            return;
        }
        hud.ResetDataInCafeCashCounterPanel();
        // The point is taken before the customer has walked there, so CheckWaitingCustomer counts
        // it from this moment.
        cafeWaitingPoint[point].queCustomerRef = customer;
        customer->SetValueForWaitingPoint(point);
    } else {
        hud.ResetDataInCafeCashCounterPanel();
        customer->SetValueForDeliveryCounterPoint(OrderState::Maked, slot);
    }
    // It counts as having left the counter from now on, although its place there is kept for a second.
    customer->customerStatus =
        slot < 0 ? CafeCustomerStatus::MoveToWaitingPoint : CafeCustomerStatus::MoveToDeliveryCounter;
    if (canGiveXp) {
        GrantXp(checkInXp, true);
        // A time of 0 or more marks the order as taken by the player; a cashier's order does not
        // get it here.
        customer->playersOrderSince = Time::Now();
    }
    Cafe().CheckCafeProgress();
    if (slot < 0) {
        customer->AssignFinalProductToCustomer();
    }
    customer->ShowRecipeOnCustomer();
    OnAcceptCustomer();
}

// The texts serve as keys too: NobodyAtTheCounter and WhatNowAtTheCounter compare them word for
// word, so a change of wording has to be made there as well. A customer still on the way wins over
// those who wait for food.
std::string_view CafeCustomerManager::WhyNobodyOrders() const {
    // One who queues has not reached the counter yet: the press is early, not in vain.
    const auto isAny = [this](auto is) { return std::ranges::any_of(customersList, is); };
    if (isAny([](const Ref<CafeCustomer>& customer) {
            return customer->customerStatus == CafeCustomerStatus::MovingToCounter ||
                   customer->customerStatus == CafeCustomerStatus::InQueue;
        })) {
        return "The next customer is on the way to the counter";
    }
    // Those who stand by the counter after ordering wait for their food, not to order.
    if (isAny([](const Ref<CafeCustomer>& customer) {
            return customer->IsWaiting() || customer->customerStatus == CafeCustomerStatus::MoveToWaitingPoint;
        })) {
        return "Those at the counter have ordered and wait for their food";
    }
    return "Nobody waits at the cafe's order counter";
}

std::string CafeCustomerManager::NobodyAtTheCounter() const {
    const std::string_view why = WhyNobodyOrders();
    if (why == "Nobody waits at the cafe's order counter") {
        return Translate("No Passenger available!") + " " + Translate(why);
    }
    return WhatNowAtTheCounter();
}

std::string CafeCustomerManager::WhatNowAtTheCounter() const {
    const std::string_view why = WhyNobodyOrders();
    if (why != "Those at the counter have ordered and wait for their food") {
        return Translate(why);
    }
    // Those who wait leave the player nothing to take here. The burger machine offers the player's own order first,
    // else the first that is still to make: where nobody makes that one yet it is the player's to make, and otherwise
    // the next customer who comes orders here.
    const auto toMake = [&](const CafeCustomer& customer) {
        // An order counts as still to make from the moment its customer sets off for the waiting
        // point, as in NextOrderToMake, but here it must also have no tray linked to it.
        const bool isWaiting =
            customer.IsWaiting() || customer.customerStatus == CafeCustomerStatus::MoveToWaitingPoint;
        return isWaiting && customer.orderState == OrderState::Waiting && !customer.makedProductRef;
    };
    const auto own = std::ranges::find_if(customersList, [&](const Ref<CafeCustomer>& customer) {
        return toMake(*customer) && Cafe().IsPlayersOrder(*customer);
    });
    auto any =
        own != customersList.end()
            ? own
            : std::ranges::find_if(customersList, [&](const Ref<CafeCustomer>& customer) { return toMake(*customer); });
    // When the staff have this order, the search does not move on to a later one; the message
    // falls back to the next customer, as it also does when no recipe is found.
    if (any != customersList.end() && ((*any)->isAquiredByEmployee || (*any)->isAquiredByChef)) {
        any = customersList.end();
    }
    if (const Recipe* recipe = any != customersList.end() ? Cafe().GetRecipe((*any)->recipeID) : nullptr) {
        // The translated text is only checked as a format at run time. It may use at most the two
        // arguments given, the customer's name and then the recipe's; one that asks for a third
        // makes fmt throw.
        return Translate(why) + ": " +
               fmt::format(fmt::runtime(Translate("you can make {}'s {} at the burger machine meanwhile")),
                           Translate((*any)->customerName), Translate(recipe->recipeName));
    }
    return Translate(why) + ": " + Translate("the next customer who comes orders here");
}

std::string CafeCustomerManager::WaitingPlacesFull() const {
    // An order that a waiter is carrying to the delivery counter needs nothing from the player: another is named.
    for (const CounterPoint& point : cafeWaitingPoint) {
        const Ref<CafeCustomer> waiting = point.queCustomerRef ? point.queCustomerRef->Get<CafeCustomer>() : nullptr;
        if (const Recipe* recipe =
                waiting && !waiting->isAquiredByEmployee ? Cafe().GetRecipe(waiting->recipeID) : nullptr) {
            // An order that nobody has made yet is made first.
            const bool isMade = waiting->makedProductRef || Cafe().InquireMachinesForRequiredProduct(waiting->recipeID);
            const char* step = isMade ? "Put {}'s {} on the delivery counter" : "Make {}'s {} at the burger machine";
            return Translate("First Serve The Waiting Customer!") + " " +
                   fmt::format(fmt::runtime(Translate(step)), Translate(waiting->customerName),
                               Translate(recipe->recipeName));
        }
    }
    // Reached when no waiting point holds a customer with a known recipe whom no waiter has taken
    // on.
    return Translate("First Serve The Waiting Customer!") + " " +
           Translate("Your waiter is taking the waiting orders to the delivery counter");
}

void CafeCustomerManager::OnRejectCustomerInQueue() {
    CafeHud& hud = *CafeHud::instance;
    hud.ResetDataInCafeCashCounterPanel();
    const Ref<CafeCustomer> customer = GetCustomerAtCounter();
    // With nobody to reject, the player gets the reason and nothing is added to the declined
    // count.
    if (!customer) {
        Instruct(NobodyAtTheCounter());
        hud.EnableCafeRejectCustomerBtn();
        return;
    }
    customer->OnRejectCustomerAtQueue();
    OnDeclineCustomer();
}

void CafeCustomerManager::OnRemoveCustomerFromQueue() {
    // An empty queue has no front, and then only the panel is refreshed. The panel goes by the
    // customers' status, so it does not matter to it who stands first in the queue.
    if (const Ref<Customer> front = counterQueue.Front()) {
        counterQueue.Leave(*front);
    }
    RefreshCounterPanel();
}

void CafeCustomerManager::OnAcceptCustomer() {
    // The count is tested before it is raised, so the 1st, 11th and 21st accepted customers are
    // reported, with the numbers 0, 10 and 20.
    if (totalAllotedCustomers % kReportEvery == 0) {
        GameManager::CallFireBase(fmt::format("CafeCusServe_{}", totalAllotedCustomers), "accept",
                                  totalAllotedCustomers);
    }
    ++totalAllotedCustomers;
}

void CafeCustomerManager::OnDeclineCustomer() {
    // Declined customers are counted apart from accepted ones, but reported at the same steps.
    if (totalDeclinedCustomers % kReportEvery == 0) {
        GameManager::CallFireBase(fmt::format("CafeCusDcline_{}", totalDeclinedCustomers), "declined",
                                  totalDeclinedCustomers);
    }
    ++totalDeclinedCustomers;
}

void CafeCustomerManager::CheckRecipeMatchWithAnyCustomer(DelieveryCounterIndexData& slot) {
    // An empty slot gives -1, which is no order a customer is spawned with, since SpawnNewCustomer
    // turns negative recipes away.
    const int recipe = slot.finalProductSaved ? slot.finalProductSaved->recipeId : -1;
    // The player's tray goes to the customer whose order the player took, where one waits for it.
    const bool isPlayers = slot.spawnObj && slot.spawnObj->playersSince >= 0;
    Ref<CafeCustomer> taker;
    for (const Ref<CafeCustomer>& customer : customersList) {
        if (!customer->isAquiredByEmployee && customer->IsWaiting() && customer->recipeID == recipe) {
            // Say a tray of recipe 2 that the chef made arrives, and the list holds A, whose order
            // the player took, then B, whose order a cashier took, both waiting for recipe 2. A is
            // kept as the fallback, then B matches and ends the search. Without B, the tray goes
            // to A.
            if (Cafe().IsPlayersOrder(*customer) == isPlayers) {
                taker = customer;
                break;
            }
            taker = taker ? taker : customer;
        }
    }
    if (taker) {
        // The tray is locked and the slot marked as occupied before the customer is sent, so both
        // are already spoken for while it walks over.
        if (slot.spawnObj) {
            slot.spawnObj->canPick = false;
        }
        slot.isOccupied = true;
        taker->SetValueFromWaitingToDeliveryCounter(slot.deliverycontainerIndex);
    }
}

// The counterpart of CheckRecipeMatchWithAnyCustomer: it starts from one customer and looks for a
// slot, where the other starts from a slot and looks for a customer. One who is not standing at
// its waiting point yet is left alone.
void CafeCustomerManager::CheckForFinalProduct(CafeCustomer& customer) {
    if (!customer.IsWaiting()) {
        return;
    }
    const int slot = Cafe().cafeDeliveryCounter->IsMatchRecipe(customer.recipeID);
    if (slot < 0) {
        return;
    }
    if (DelieveryCounterIndexData* place = Cafe().cafeDeliveryCounter->Slot(slot); place && place->spawnObj) {
        place->spawnObj->canPick = false;
    }
    customer.SetValueFromWaitingToDeliveryCounter(slot);
}

Ref<CafeCustomer> CafeCustomerManager::CustomerForTray(const CafeTray& tray) const {
    // A tray that the player made goes to a customer whose order the player took, and one that the chef made to
    // somebody else, where either waits; otherwise to the first who waits for that order.
    const bool isPlayers = tray.playersSince >= 0;
    Ref<CafeCustomer> first;
    for (const Ref<CafeCustomer>& customer : customersList) {
        // A customer with a tray linked is passed over, so two trays of the same recipe go to two
        // different customers.
        if (customer->recipeID == tray.RecipeId() && customer->IsWaiting() && !customer->makedProductRef) {
            if (Cafe().IsPlayersOrder(*customer) == isPlayers) {
                return customer;
            }
            first = first ? first : customer;
        }
    }
    return first;
}

void CafeCustomerManager::AssignReadyTrays(const std::vector<Ref<CafeMachine>>& machines) {
    // A tray promised to a waiting customer may have gone to another with the same order: the first is owed one again,
    // or it would wait for ever, with nobody making its order.
    for (const Ref<CafeCustomer>& customer : customersList) {
        // An order in a waiter's hands or a customer already walking to the delivery counter has
        // no need of a new tray, so those keep their state. The others must return to Waiting,
        // because NextOrderToMake and CheckForRecipeToMade look for that state only.
        if (customer->IsWaiting() && customer->orderState == OrderState::Maked && !customer->makedProductRef &&
            !customer->isAquiredByEmployee && !customer->movingToDeliveryCounter) {
            customer->orderState = OrderState::Waiting;
        }
    }
    for (const Ref<CafeMachine>& machine : machines) {
        for (const ProductPlacer& placer : machine->finalProductPlacer) {
            const Ref<CafeTray> tray = TrayOn(placer);
            // A tray that is already promised stays with its customer.
            if (!tray || tray->assignedCustomerRef) {
                continue;
            }
            if (const Ref<CafeCustomer> customer = CustomerForTray(*tray)) {
                // Both links and the state are set together. The tray's link keeps it from being
                // given out again, the customer's keeps it from getting a second tray, and the
                // state stops the order from being made twice.
                tray->assignedCustomerRef = customer;
                customer->makedProductRef = tray;
                customer->orderState = OrderState::Maked;
            }
        }
    }
}

// This does more than look: trays standing ready on machines of the category are handed out first,
// so that their orders are no longer offered for making. The category limits only those machines;
// the order is then chosen among all customers. Gives -1 when nothing is to be made.
int CafeCustomerManager::FindCurrentRecipe(CafeMachineCategory machineCategory) {
    std::vector<Ref<CafeMachine>> machines;
    for (const Ref<CafeMachine>& machine : Cafe().cafeMachines) {
        if (machine->cafeMachineCategory == machineCategory) {
            machines.push_back(machine);
        }
    }
    AssignReadyTrays(machines);
    const Ref<CafeCustomer> next = NextOrderToMake();
    return next ? next->recipeID : -1;
}

Ref<CafeCustomer> CafeCustomerManager::NextOrderToMake() const {
    Ref<CafeCustomer> first;
    for (const Ref<CafeCustomer>& customer : customersList) {
        // Customers still walking to their waiting point count, so their food can be started
        // early, although CustomerForTray gives them a tray only once they have arrived.
        const bool isWaiting =
            customer->customerStatus == CafeCustomerStatus::MoveToWaitingPoint || customer->IsWaiting();
        if (isWaiting && customer->orderState == OrderState::Waiting) {
            // The order that the player took comes first: nobody else makes it.
            if (Cafe().IsPlayersOrder(*customer)) {
                return customer;
            }
            first = first ? first : customer;
        }
    }
    return first;
}

// Also true while the customer is still on the way to its point, unlike CanServeCustomer, which
// needs one who has arrived.
bool CafeCustomerManager::CheckWaitingCustomer() const {
    return std::ranges::any_of(cafeWaitingPoint, [](const CounterPoint& point) {
        const Ref<CafeCustomer> customer = point.queCustomerRef.As<CafeCustomer>();
        return customer &&
               (customer->IsWaiting() || customer->customerStatus == CafeCustomerStatus::MoveToWaitingPoint);
    });
}

bool CafeCustomerManager::CanServeCustomer() const {
    return std::ranges::any_of(cafeWaitingPoint, [](const CounterPoint& point) {
        const Ref<CafeCustomer> customer = point.queCustomerRef.As<CafeCustomer>();
        return customer && customer->IsWaiting();
    });
}

namespace {

/// Whether the customer's order is the tray that the player made and carries, or that waits on its machine for them.
bool IsPlayersToServe(const CafeCustomer& customer) {
    const Ref<CafeTray> tray = customer.makedProductRef;
    // The tray is tested for null first, so empty hands cannot pass for a match with a missing
    // tray.
    return tray && tray->playersSince >= 0 &&
           (HeldItem<CafeTray>().Get() == tray.Get() || (Cafe().IsPlayersTray(*tray) && !tray->IsOnCounter()));
}

} // namespace

void CafeCustomerManager::CheckForCustomerRequiredProduct(CafeWaiter& waiter) {
    for (const CounterPoint& point : cafeWaitingPoint) {
        const Ref<CafeCustomer> customer = point.queCustomerRef.As<CafeCustomer>();
        // The waiter brings no other tray to one whose order the player is carrying to them, nor to one whose order
        // the player took and is still to make: a tray that the chef made is for the chef's customer.
        if (!customer || customer->isAquiredByEmployee || IsPlayersToServe(*customer) ||
            (!customer->makedProductRef && Cafe().IsPlayersOrder(*customer))) {
            continue;
        }
        // The result comes back through the waiter: a tray set on it ends the search, otherwise
        // the next point is tried. The waiter should therefore come without a tray, or the search
        // ends after the first candidate.
        Cafe().CheckForRequiredRecipe(waiter, customer->recipeID, *customer);
        if (waiter.currentRecipeTrayRef) {
            return;
        }
    }
}

void CafeCustomerManager::CheckForRecipeToMade(CafeChef& chef) {
    // Ready trays on all machines are handed out first, so the chef is not sent to make an order
    // that one of them already fills.
    AssignReadyTrays(Cafe().cafeMachines);
    for (const Ref<CafeCustomer>& customer : customersList) {
        // An order that the player took is the player's to make.
        if (customer->makedProductRef || !customer->IsWaiting() || customer->orderState != OrderState::Waiting ||
            customer->isAquiredByChef || Cafe().IsPlayersOrder(*customer)) {
            continue;
        }
        // If no machine suits this order, the next customer's is tried, so one order that cannot
        // be made does not hold up the rest.
        if (Cafe().CheckSuitableMachine(chef, *customer)) {
            return;
        }
    }
}

void CafeCustomerManager::PromisePlayersTray(CafeTray& tray) {
    Ref<CafeCustomer> taker;
    for (const Ref<CafeCustomer>& customer : customersList) {
        const bool isWaiting =
            customer->IsWaiting() || customer->customerStatus == CafeCustomerStatus::MoveToWaitingPoint;
        // Orders that a waiter has taken on or whose customer is walking to the delivery counter
        // are already being served, so the player's tray is not spent on them.
        if (!isWaiting || customer->recipeID != tray.RecipeId() || customer->isAquiredByEmployee ||
            customer->movingToDeliveryCounter || !Cafe().IsPlayersOrder(*customer)) {
            continue;
        }
        // One with nothing made for it yet comes first.
        if (!customer->makedProductRef) {
            taker = customer;
            break;
        }
        taker = taker ? taker : customer;
    }
    // With no fitting order of the player's, the tray stays unpromised, and AssignReadyTrays can
    // still give it to somebody while it stands on a machine.
    if (!taker) {
        return;
    }
    // The earlier tray loses its link to this customer, since AssignReadyTrays skips every tray
    // that still has one and could not give it to anybody else.
    if (const Ref<CafeTray> promised = taker->makedProductRef; promised && promised.Get() != &tray) {
        promised->assignedCustomerRef = nullptr;
    }
    tray.assignedCustomerRef = taker;
    taker->makedProductRef = &tray;
    taker->orderState = OrderState::Maked;
}

// Looks at everybody recorded at a waiting point, including those still walking there, and is true
// as soon as the machines report the product for one of them.
bool CafeCustomerManager::SearchForRequiredProduct() const {
    return std::ranges::any_of(cafeWaitingPoint, [](const CounterPoint& point) {
        const Ref<CafeCustomer> customer = point.queCustomerRef.As<CafeCustomer>();
        return customer && Cafe().InquireMachinesForRequiredProduct(customer->recipeID);
    });
}
