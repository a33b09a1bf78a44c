// A store's life: loading, buying, opening, counters and the checklist. Stock and shoppers are in store_trade.cpp.

#include "game/retail/store.h"

#include "engine/audio/audio_source.h"
#include "game/business/counter_offer.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/localization.h"
#include "game/core/notices.h"
#include "game/cruise/cruise_manager.h"
#include "game/progression/game_objective_manager.h"
#include "game/retail/cashier.h"
#include "game/retail/checkout_counter.h"
#include "game/retail/store_options.h"
#include "game/staff/employee_manager.h"
#include "game/ui/ui_controller.h"

namespace {
constexpr float kFirstShopperSeconds = 1;
// Counted in trading time, since the timer stands still while the store is shut.
constexpr float kSecondsBetweenAds = 150;
constexpr std::string_view kTakeOverLine = "Your Cashier Serves At This Till: Tap It To Take Over";
constexpr std::string_view kNobodyToTakeOverLine = "Your Cashier Serves At This Till: Nobody Waits To Pay Yet";
constexpr float kLeftShopperSeconds = 8;

bool IsStaffed(const CheckoutCounter& till) {
    return IsAtItsCounter(till.cashier.Get());
}

/// Of the bought tills, the one where the player serves next: where a shopper waits to pay, else one whose cashier
/// is at work there and lets the player in, else one whose cashier is at work; none when nothing calls the player to
/// a till.
Ref<CheckoutCounter> TillToServeAt(const std::vector<PosCounters>& counters) {
    // Takes a plain function pointer, so the tests passed in must not capture anything. The search
    // goes by index, and the lowest bought till that fits wins.
    const auto first = [&counters](bool (*isIt)(const CheckoutCounter&)) -> Ref<CheckoutCounter> {
        const auto found = std::ranges::find_if(
            counters, [isIt](const PosCounters& pos) { return pos.isActive && pos.counter && isIt(*pos.counter); });
        return found == counters.end() ? nullptr : found->counter;
    };
    Ref<CheckoutCounter> till = first([](const CheckoutCounter& at) { return bool(at.CustomerAtCounter()); });
    if (!till) {
        till = first([](const CheckoutCounter& at) { return IsStaffed(at) && at.LetsPlayerIn(); });
    }
    // If till 0 is staffed but closed to the player and till 1 is staffed and lets them in, till 1
    // is chosen; a shopper waiting to pay at till 2 would go before both.
    return till ? till : first(IsStaffed);
}
} // namespace

Store::Store(BusinessKind kind, const StoreOptions& options) : Business(kind, options.wording), options(options) {}

Ref<Store> Store::Of(ObjectRelavance relation) {
    return Businesses::Find(relation).As<Store>();
}

// Goes through the businesses of every kind and passes over those that are not stores. Null means
// that the player is at no store's counter.
Ref<CheckoutCounter> Store::PlayersCounter() {
    for (Business* business : Businesses::All()) {
        const auto* store = dynamic_cast<Store*>(business);
        if (const Ref<CheckoutCounter> counter = store ? store->CounterInUse() : nullptr) {
            return counter;
        }
    }
    return nullptr;
}

Routine Store::RestoreStore() {
    // A reference, so the repairs below go into the record itself.
    StoreSavableData& record = Record();
    // Saves from before there were several counters do not list the first.
    if (record.isStorePurchased && record.activeCountersIndex.empty()) {
        record.activeCountersIndex.push_back(0);
    }
    // The record holds only how many pieces were removed, not which ones.
    HideFirstChildren(*storeWoodsLockContainer, record.doorWoodsRemovedCounter);
    HideFirstChildren(*storeTrashContainer, record.trashPickedCounter);
    HideFirstChildren(*storeDustContainer, record.dustRemovedCounter);

    SetCountersIds();
    for (int id = 0; id < int(posCounters.size()); ++id) {
        // Looks each existing counter up in the record rather than walking the record, so a
        // repeated index activates its counter once and an index beyond the list is ignored.
        if (std::ranges::count(record.activeCountersIndex, id) > 0) {
            ActivateCounter(id);
        }
    }
    // The flag is set in the same step that reads it, so a record gets its initial racks only
    // once.
    if (!std::exchange(record.initialRacksAssigned, true)) {
        GiveInitialRacks();
    }
    co_await RestoreProducts();
}

// Shoppers reach the store through counter->store, so the link must be set before a counter takes
// any.
void Store::SetCountersIds() {
    for (int id = 0; id < int(posCounters.size()); ++id) {
        Counter(id).store = this;
        Counter(id).counterId = id;
    }
}

void Store::OnUnlocked(bool) {
    // Set first, because UnlockCashCounter begins by asking whether the store is purchased. The
    // first counter then goes through the same payment step as the others.
    Record().isStorePurchased = true;
    UnlockCashCounter(0);
}

void Store::OnExpansionUnlocked() {
    GameObjectiveManager::instance->OnPerformTask("SSExpand");
}

void Store::RefreshLocks() {
    Business::RefreshLocks();
    for (const PosCounters& pos : posCounters) {
        pos.Show(pos.isActive, pos.requiredLevelToUnlock, pos.Cost);
        pos.counter->CheckForCashierSpawnRV();
    }
}

void Store::ApplyPriceTestToParts() {
    for (PosCounters& pos : posCounters) {
        // Overwrites the cost in place, so the lock display and the payment both use the tested
        // price. A second call would start from the already tested figure.
        pos.Cost = TestedPrice(pos.Cost);
        pos.HideLockIcons();
    }
}

void Store::CullInterior() {
    Business::CullInterior();
    for (const PosCounters& pos : posCounters) {
        pos.Cull(false);
    }
}

// Not a silent query: a refusal shows a toast, and only the first reason that applies is told.
bool Store::CanOpen() {
    if (PlayerLevel() < requiredLevel) {
        Toast(fmt::format("{}{}", wording.levelRefusal, requiredLevel));
    } else if (!IsPurchased()) {
        Toast(options.purchaseFirst);
    } else if (IsOutOfItems()) {
        Toast(options.stockFirst);
    } else {
        return true;
    }
    return false;
}

void Store::Open(bool open) {
    startSpawning = open;
    Record().openStatus = open;
    // Shortens the wait so that the first shopper comes about a second after opening, whatever was
    // left on the timer.
    spawningTimer = kFirstShopperSeconds;
    UpdateGameProgressBar();
    GameManager::CallFireBase(open ? options.openedEvent : options.closedEvent);
}

void Store::OnUpdate() {
    Business::OnUpdate();
    if (!gameStarted) {
        return;
    }
    // A store can be switched on before it is bought.
    const bool isTrading = startSpawning && IsPurchased();
    for (const Ref<AudioSource>& music : marketMusicAudioSource) {
        // Compares before switching, so music that already plays is not started again every frame.
        if (music->IsPlaying() != isTrading) {
            isTrading ? music->Play() : music->Stop();
        }
    }
    if (!isTrading) {
        return;
    }
    doubleEarning.isOffered = true;
    storeAdsTimer += Time::Delta();
    // The timer is not wound up again here; as long as it stays below zero, SpawnNewCustomer is
    // called every frame.
    if ((spawningTimer -= Time::Delta()) < 0) {
        SpawnNewCustomer();
    }
}

void Store::DisplayInterstitialAd() {
    // The timer is cleared only when an ad is due, so calls that come too early lose none of the
    // time gathered.
    if (storeAdsTimer > kSecondsBetweenAds) {
        storeAdsTimer = 0;
        GameController::instance->ShowInGameInterstitial();
    }
}

bool Store::UnlockCashCounter(int counterIndex) {
    if (!IsPurchased()) {
        Toast(wording.unlockFirst);
        return false;
    }
    // The range is checked before the list is indexed. A counter that is already active is refused
    // too, which keeps its index from entering the record twice.
    if (counterIndex < 0 || counterIndex >= int(posCounters.size()) || posCounters[counterIndex].isActive) {
        return false;
    }
    const PosCounters& pos = posCounters[counterIndex];
    // The last condition that can refuse, so nothing turns the purchase down once the payment has
    // gone through.
    if (!TryToPay({pos.requiredLevelToUnlock, pos.Cost, options.counterLevelRefusal,
                   fmt::format("CcUnlkBfLev_{}", counterIndex), fmt::format("NoCshCcMchn_{}", counterIndex)})) {
        return false;
    }
    Record().activeCountersIndex.push_back(counterIndex);
    ActivateCounter(counterIndex);
    // Comes after the activation, since the locks are drawn from isActive.
    RefreshLocks();
    // Counter 0 comes with the store itself, so it gets no message of its own.
    if (counterIndex > 0) {
        Toast(options.counterUnlocked);
    }
    GameManager::CallFireBase(fmt::format("Cc_{}_prchsd", counterIndex));
    GameObjectiveManager::instance->OnPerformTask("UnlckCshCuntr");
    return true;
}

// Shared by loading and buying. It leaves the record alone, as loading would otherwise add each
// index a second time.
void Store::ActivateCounter(int id) {
    posCounters[id].isActive = true;
    EmployeeManager::Instance->SetDeptWorkPlaceLockState(options.cashier, id, true);
}

bool Store::IsAllCashCountersUnlocked() const {
    return std::ranges::all_of(posCounters, &PosCounters::isActive);
}

void Store::DisableCashierRV(int id) {
    Counter(id).DisableCashierRV();
}

// These counters stand outside posCounters and get no id here; CounterInUse searches them after
// the store's own.
void Store::AddOtherCounter(CheckoutCounter& counter) {
    otherCounters.push_back(counter);
}

Ref<CheckoutCounter> Store::CounterInUse() const {
    const auto used =
        std::ranges::find_if(posCounters, [](const PosCounters& pos) { return pos.counter->IsPlayerAtCounter(); });
    if (used != posCounters.end()) {
        return used->counter;
    }
    // An entry may have become null, so it is tested before use.
    const auto other = std::ranges::find_if(
        otherCounters, [](const Ref<CheckoutCounter>& counter) { return counter && counter->IsPlayerAtCounter(); });
    return other == otherCounters.end() ? nullptr : *other;
}

void Store::SetPlayerAround(bool around, int areaId) {
    // Read before the base call, which updates who is around. Going from one area of the store to
    // another therefore does not count as coming in.
    const bool isComing = around && !IsPlayerAround();
    Business::SetPlayerAround(around, areaId);
    if (isComing) {
        StartTellingOfLeftShopper();
    }
    if (around) {
        UpdateGameProgressBar();
    } else {
        UIController::instance->DisableProgressBar();
    }
}

// Holds one piece of news at a time, so a later shopper replaces an earlier one. If the player is
// away, the line waits until SetPlayerAround sees them come in.
void Store::NoteLeftShopper(const Shopper& shopper, bool paidTheCashier) {
    const char* told = paidTheCashier ? "The store shut in port: {}, whom you began to serve, paid the cashier"
                                      : "The store shut in port: {}, whom you began to serve, paid and left";
    // The translated sentence serves as the format string, so a translation has to keep the {}
    // where the name belongs.
    leftShopperLine = fmt::format(fmt::runtime(Translate(told)), Translate(shopper.customerName));
    // A negative time means that the line has not been shown yet.
    leftShopperToldSince = -1;
    if (IsPlayerAround()) {
        StartTellingOfLeftShopper();
    }
}

void Store::StartTellingOfLeftShopper() {
    // Nothing to tell, or already told: a second visit does not restart the clock.
    if (leftShopperLine.empty() || leftShopperToldSince >= 0) {
        return;
    }
    // Only a store that has shut in port meanwhile leaves the player to wonder where the shopper went: in one that
    // trades, they see the cashier at work.
    if (IsBusinessOpend() || !CruiseManager::IsVoyageTimeOver()) {
        // Drops the news for good, so it cannot turn up on a later visit when the store has shut.
        leftShopperLine.clear();
        return;
    }
    // The clock starts before the refresh, because LeftShopperNews returns the line only once a
    // time is set.
    leftShopperToldSince = Time::Now();
    UpdateGameProgressBar();
}

// Finds a bought till whose shopper the player began to serve and then left, with no cashier at
// work to finish. With a cashier there, the shopper is not stranded and the till is passed over.
Ref<CheckoutCounter> Store::TillLeftHalfDone() const {
    for (const PosCounters& pos : posCounters) {
        const Ref<Shopper> shopper = pos.isActive && pos.counter ? pos.counter->CustomerAtCounter() : nullptr;
        if (shopper && pos.counter->IsBegunByPlayer(*shopper) && !pos.counter->IsPlayerAtCounter() &&
            !IsStaffed(*pos.counter)) {
            return pos.counter;
        }
    }
    return nullptr;
}

std::string_view Store::LeftShopperNews() const {
    // A line first shown at second 100 is fresh until just before 108. Nothing here removes it
    // from the bar on time; it goes at the next refresh after that. The view points into
    // leftShopperLine, so it must be used before that string changes.
    const bool isFresh = leftShopperToldSince >= 0 && Time::Now() - leftShopperToldSince < kLeftShopperSeconds;
    return isFresh ? std::string_view(leftShopperLine) : std::string_view();
}

void Store::OnTrashRemoved(int) {
    // Counts first and reports the new total, so the third piece sends the prefix followed by
    // "TrashRmv3".
    ReportCount("TrashRmv", ++Record().trashPickedCounter);
    UpdateGameProgressBar();
}

void Store::OnDustRemoved(int) {
    ReportCount("DustRmv", ++Record().dustRemovedCounter);
    UpdateGameProgressBar();
}

void Store::OnWoodRemoved() {
    ++Record().doorWoodsRemovedCounter;
    UpdateGameProgressBar();
}

void Store::ReportCount(std::string_view event, int count) const {
    GameManager::CallFireBase(fmt::format("{}{}{}", options.eventPrefix, event, count));
}

void Store::UpdateGameProgressBar() {
    // The bar belongs to the area the player is in, so a store they are not in must not write to
    // it.
    if (!IsPlayerAround() || !IsDataInitialized()) {
        return;
    }
    const std::vector<AreaProgressTask> tasks = ProgressTasks();
    // The first unfinished task in list order. When all are done this is the end iterator, so it
    // is tested before each use.
    const auto next = std::ranges::find(tasks, false, &AreaProgressTask::isTaskComplete);
    // News of a left shopper goes before every task line, but the tasks are still passed along.
    if (const std::string_view news = LeftShopperNews(); !news.empty()) {
        UIController::instance->UpdateAreaProgressBar(news, tasks, nullptr);
        return;
    }
    // A store that is ready to trade but shut, as the ship's are in port, says so and where it opens, rather than
    // sending the player to a till where nobody comes.
    if (next != tasks.end() && (next->taskId == "ServeCustomer" || next->taskId == "OpenStore") && !IsBusinessOpend()) {
        // Except where a shopper whom the player began to serve waits on at a till that nobody else serves.
        if (const Ref<CheckoutCounter> till = TillLeftHalfDone(); till && CruiseManager::IsVoyageTimeOver()) {
            const std::string line =
                fmt::format(fmt::runtime(Translate("The store shut in port: {}, whom you began to serve, waits for "
                                                   "you at the till")),
                            Translate(till->CustomerAtCounter()->customerName));
            // The marker leads to the child named "Stand" at that till.
            UIController::instance->UpdateAreaProgressBar(line, tasks, till->GetObject().Find("Stand"));
            return;
        }
        UIController::instance->UpdateAreaProgressBar(options.closedLine, tasks, nullptr);
        return;
    }
    // Once only serving is left, the marker shows where a shopper waits to pay. With a cashier at work, it shows the
    // till that the player may take over between shoppers too, and the line says how the player serves by hand.
    if (next != tasks.end() && next->taskId == "ServeCustomer" && !IsAtCounter()) {
        if (const Ref<CheckoutCounter> till = TillToServeAt(posCounters)) {
            const std::string_view staffedLine = till->LetsPlayerIn() ? kTakeOverLine : kNobodyToTakeOverLine;
            // The cashier lines are used only where a cashier is at work; a shopper waiting at an
            // unstaffed till gets the task's own text.
            UIController::instance->UpdateAreaProgressBar(IsStaffed(*till) ? staffedLine : next->taskText, tasks,
                                                          till->GetObject().Find("Stand"));
            return;
        }
    }
    // Passes the index of the next task; with all tasks done it equals the size of the list, one
    // past the last.
    UIController::instance->UpdateAreaProgressBar(int(next - tasks.begin()), tasks);
}
