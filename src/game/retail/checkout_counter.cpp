// A counter's visitors and its cart. Paying is in checkout_payment.cpp.

#include "game/retail/checkout_counter.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/graphic.h"
#include "game/business/counter_camera.h"
#include "game/core/game_manager.h"
#include "game/core/localization.h"
#include "game/player/controlsmanager.h"
#include "game/retail/cart_item.h"
#include "game/retail/cashier.h"
#include "game/retail/counter_panel.h"
#include "game/retail/store.h"
#include "game/retail/store_counters.h"
#include "game/retail/store_options.h"
#include "game/retail/till.h"
#include "game/ui/ui_controller.h"

namespace {
constexpr float kPaymentDelay = 0.1f;
// Names the delayed check, so that ClearCounter can cancel it before it reaches the next
// customer's cart.
constexpr const char* kBillingCheck = "CheckBillingComplete";

/// Whether shoppers queue, or walk up to queue, at another of the store's counters.
bool SomebodyWaitsElsewhere(const CheckoutCounter& here) {
    return std::ranges::any_of(here.store->posCounters, [&here](const PosCounters& pos) {
        return pos.isActive && pos.counter && pos.counter.Get() != &here && pos.counter->queue.Length() > 0;
    });
}
} // namespace

void CheckoutCounter::OnUpdate() {
    // Read on every update, so the tag goes out by itself when the double earning ends.
    twoxTag->SetActive(store && store->doubleEarning.IsRunning());
}

Ref<CounterStand> CheckoutCounter::Stand() const {
    return GetObject().GetInChildren<CounterStand>(Search::All);
}

bool CheckoutCounter::IsPlayerAtCounter() const {
    return counterCamScript->IsInUse();
}

// The order of the tests matters. Shoppers already queueing here come first, even in a shut store,
// and other checkouts are mentioned only when the store is open.
std::string_view CheckoutCounter::WhyNobodyIsHere() const {
    if (queue.Length() > 0) {
        return "The next customer is on the way to this checkout";
    }
    // A shut store sends nobody to its tills, so the player is told where it opens.
    if (store && !store->IsBusinessOpend()) {
        return store->options.closedLine;
    }
    return SomebodyWaitsElsewhere(*this) ? "Nobody waits at this checkout; customers wait at another"
                                         : "Nobody waits at this checkout";
}

bool CheckoutCounter::IsShutAndEmpty() const {
    return store && !store->IsBusinessOpend() && !customer && queue.Length() == 0;
}

void CheckoutCounter::SayWhyNobodyIsHere() {
    // The same text carries the instructions during a sale, so it is left alone while a customer
    // is being served.
    if (!customer && IsPlayerAtCounter()) {
        Localize(promptText, WhyNobodyIsHere());
    }
}

// Returns false, and changes nothing, if the player is there already. The cashier is sent off
// first; the panels open only when the camera has arrived, in OnCompleteEnterToCounter.
bool CheckoutCounter::PlayerEntersCounter() {
    if (IsPlayerAtCounter()) {
        return false;
    }
    if (cashier) {
        cashier->UponEmployeeRest();
    }
    // Taken over from the cashier halfway through a cart, the total holds what the cashier has scanned.
    if (customer && cashCounterState == CashCounter::CollectingItem && totalBill > 0 && NextItemToScan()) {
        Localize(promptText, "The cashier scanned some: tap the rest");
    }
    Controlsmanager::instance->ActivateControls(false, 0);
    UIController::instance->EnableFPSPanel(false, true);
    counterCamScript->Enter([this] { OnCompleteEnterToCounter(); });
    return true;
}

void CheckoutCounter::OnCompleteEnterToCounter() {
    CounterPanel::instance->EnableCounterPanel(true);
    UIController::instance->EnableCashContainers(true);
    ShowPaymentPanel();
}

void CheckoutCounter::LeaveCashCounter() {
    CounterPanel::instance->EnableCounterPanel(false);
    // The walking controls and the HUD come back only in the callback, once the camera has left
    // the counter.
    counterCamScript->Exit([this] { OnCompleteLeaveToCounter(); });
}

void CheckoutCounter::OnCompleteLeaveToCounter() {
    Controlsmanager::instance->ActivateControls(true, Controlsmanager::kWalkingSpeed);
    UIController::instance->EnableFPSPanel(true, true);
}

// Begins a sale: makes the shopper the current customer and lays out one item for each known
// product. The counter must have been cleared before, since the items are added to the list and
// the state is not reset here.
void CheckoutCounter::AcceptWishList(Shopper& shopper) {
    customer = shopper;
    for (const Product& product : shopper.customerWishList) {
        const ItemData* item = GameManager::instance->GetItem(product->Key());
        if (!item) {
            continue;
        }
        // The place is the number of items laid out so far, so a skipped product leaves no gap: if
        // the second of three is unknown, the others take places 0 and 1. More items than spawn
        // points would make at() throw.
        Object& model = item->singleItemPrefab.Spawn(customerObjectsSpawnPoints.at(customerItemsList.size()));
        model.name = "CartItem";
        model.Add<BoxCollider>(LocalBoundsOfTree(model)).SetTrigger(true);
        model.Add<Outline>().SetEnabled(true);
        // Aimed at from the floor, it is the counter's.
        model.Add<TillPart>().counter = this;
        CartItem& cartItem = MakeCartItem(model);
        cartItem.counter = this;
        // Whole cents keep the running total free of rounding drift.
        cartItem.Price = Till::Cents(product->sellingPrice);
        customerItemsList.push_back(cartItem);
    }
    Localize(promptText, "Tap each item to scan it");
    // A cart that came out empty has no scan to set off the check, so this call takes it straight
    // to payment.
    CheckBillingComplete();
}

Ref<CartItem> CheckoutCounter::NextItemToScan() const {
    // Entries whose object is gone are passed over, as are scanned ones.
    const auto next =
        std::ranges::find_if(customerItemsList, [](const Ref<CartItem>& item) { return item && !item->IsScanned(); });
    return next == customerItemsList.end() ? nullptr : *next;
}

void CheckoutCounter::AddTotalBill(int add) {
    totalBill += add;
    totalBillAmountText->text = "$ " + Till::Amount(totalBill);
    PlayCashCounterSound(itemBarcodeSound);
    // Every scan asks for this check. One that comes while items remain, or after payment has
    // begun, does nothing.
    After(
        kPaymentDelay, [this] { CheckBillingComplete(); }, kBillingCheck);
}

void CheckoutCounter::CheckBillingComplete() {
    if (customer && cashCounterState == CashCounter::CollectingItem && !NextItemToScan()) {
        UponAllItemsScanned();
    }
}

void CheckoutCounter::UponAllItemsScanned() {
    // Leaving CollectingItem keeps later checks from starting the payment again.
    cashCounterState = CashCounter::PaymentMode;
    customer->UpdateAnimation(true);
    Localize(promptText, "Tap the card or the cash");
}

// Does not clear the counter itself; Release does that for the customer being served.
void CheckoutCounter::OnCashierCheckOut() {
    if (customer) {
        customer->OnLeavingArea(true);
    }
}

// Serves both a shopper at the counter and one who is still queueing: only the first ends the
// sale. The prompt comes last, because ClearCounter empties it and the queue must no longer count
// this shopper.
void CheckoutCounter::Release(Shopper& shopper) {
    if (customer.Get() == &shopper) {
        ClearCounter();
    }
    queue.Leave(shopper);
    SayWhyNobodyIsHere();
}

void CheckoutCounter::DestroyCustomerCartItems() {
    // The member list is emptied before anything is destroyed, so a call made meanwhile finds no
    // items.
    for (const Ref<CartItem>& item : std::exchange(customerItemsList, {})) {
        if (item) {
            item->GetObject().Destroy();
        }
    }
}

// Puts everything that belongs to one sale back to its start, whether or not it was paid.
// AcceptWishList relies on the empty list, the zero total and the CollectingItem state left here.
void CheckoutCounter::ClearCounter() {
    CancelCalls(kBillingCheck);
    DestroyCustomerCartItems();
    customer = nullptr;
    isBegunByPlayer = false;
    cashCounterState = CashCounter::CollectingItem;
    totalBill = 0;
    totalBillAmountText->text = "$ 0.0";
    Localize(promptText, "");
    cardPaymentAmount = "0";
    OnResetExchangeCurrency();
    EnableCashBillingScreen(false);
    // A player who stays at the counter gets the panel for the fresh state at once.
    if (IsPlayerAtCounter()) {
        ShowPaymentPanel();
    }
}

bool CheckoutCounter::IsBought() const {
    return store && store->posCounters.at(counterId).isActive;
}

void CheckoutCounter::CheckForCashierSpawnRV() {
    // Reads the cashier link, so it must be called after that link has changed.
    rvCashier->SetActive(IsBought() && !cashier && MayOfferCashier());
}

void CheckoutCounter::DisableCashierRV() {
    rvCashier->SetActive(false);
}

void CheckoutCounter::PlayCashCounterSound(const std::string& clip) const {
    // Needs a store, and so does every scan, since AddTotalBill plays its sound through here.
    store->counterSoundPlayer->PlayOneShot(clip);
}
