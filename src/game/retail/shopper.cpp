/*
 * Takes a shopper through one trip, with customerStatus as the state that the parts share. The
 * Browse routine walks from rack to rack and then sends the shopper to its queue slot, while
 * OnUpdate watches for arrival there and at the finish point. Settle ends the trip from any
 * earlier stage: it stops the browsing, takes the payment and frees the place at the counter.
 * SpawnNewCustomer must come first, since the rest relies on the counter and the slot it hands
 * out.
 */
#include "game/retail/shopper.h"

#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/navigation/navigation.h"
#include "game/core/game_controller.h"
#include "game/core/notices.h"
#include "game/core/review_request.h"
#include "game/core/sound_controller.h"
#include "game/core/wallet.h"
#include "game/retail/checkout_counter.h"
#include "game/retail/store.h"
#include "game/retail/store_options.h"
#include "game/retail/store_rack.h"
#include "game/retail/till.h"
#include "game/ui/ui_controller.h"

namespace {
constexpr float kBrowseSeconds = 1.5f;

std::string Items(size_t count) {
    return count == 1 ? "1 item" : fmt::format("{} items", count);
}

constexpr float kArrivalDistance = 0.25f;
constexpr int kLastLevelToldOfShoppers = 3;
} // namespace

// Resets what an earlier trip left behind. Without the return to Idle, a status of Leaving would
// make Settle ignore the new trip.
void Shopper::SpawnNewCustomer(CheckoutCounter& newCounter, int slot, ProductList wishList) {
    counter = newCounter;
    newCounter.queue.Take(slot, *this);
    newCounter.SayWhyNobodyIsHere();
    customerWishList = std::move(wishList);
    customerStatus = CustomerStatus::Idle;
    customerReachedToQueue = false;
    agent->speed = customerSpeed;
    customerShoppingBag->SetActive(false);
    browsing = Start(Browse());
}

Routine Shopper::Browse() {
    co_await Seconds(kBrowseSeconds);
    // Walks through a copy, since the routine suspends inside the loop and the member list may be
    // changed between frames.
    for (const Product& product : ProductList(customerWishList)) {
        const Ref<StoreRack> rack = counter->store->GetRack(product->rackId);
        // Only the visit is skipped; the product stays on the wish list.
        if (!rack || !rack->IsInUse()) {
            continue;
        }
        Pose stand = rack->GetRackStandingPoint().GetPose();
        Go(CustomerStatus::MovingIn, stand.position);
        while (!HasArrived(kArrivalDistance)) {
            co_await NextFrame();
            // The player may have moved the rack meanwhile.
            if (rack && rack->IsInUse() && rack->GetRackStandingPoint().Position() != stand.position) {
                stand = rack->GetRackStandingPoint().GetPose();
                WalkTo(stand.position);
            }
        }
        StopWalking();
        GetObject().SetRotation(stand.rotation);
        customerStatus = CustomerStatus::Idle;
        co_await Seconds(kBrowseSeconds);
    }
    // The slot is read only now, so a change of place made during browsing counts.
    Go(CustomerStatus::MovingToCounter, counter->queue.slots[queueIndex].queuePoint->Position());
}

void Shopper::Go(CustomerStatus status, Vec3 point) {
    customerStatus = status;
    WalkTo(point);
}

void Shopper::OnUpdate() {
    if (customerStatus == CustomerStatus::MovingToCounter && HasArrived(kArrivalDistance)) {
        ArriveInQueue();
    } else if (customerStatus == CustomerStatus::Leaving && HasArrived(kArrivalDistance)) {
        StopWalking();
        counter->store->ReturnCustomer(*this);
    }
}

// Runs again after each move up the queue. A shopper who arrives in slot 2 is counted and becomes
// InQueue; on reaching slot 0 it is not counted again, but becomes AtCounter and hands over its
// list.
void Shopper::ArriveInQueue() {
    StopWalking();
    GetObject().PlaceAt(*counter->queue.slots[queueIndex].queuePoint);
    customerStatus = queueIndex == 0 ? CustomerStatus::AtCounter : CustomerStatus::InQueue;
    if (!std::exchange(customerReachedToQueue, true)) {
        counter->store->UpdateCustomersInWait(1);
        Toast("New Customer At Super Store Counter", kLastLevelToldOfShoppers);
    }
    if (customerStatus == CustomerStatus::AtCounter) {
        counter->AcceptWishList(*this);
        counter->store->OnCustomerReachedToCounter();
        OnReachedCounter();
    }
}

void Shopper::UpdateEnqueueCustomerTarget(int slot, Object& target) {
    queueIndex = slot;
    // A shopper still browsing only notes the new slot and walks there after the last rack. One at
    // the counter or leaving is not turned round.
    if (customerStatus == CustomerStatus::MovingToCounter || customerStatus == CustomerStatus::InQueue) {
        Go(CustomerStatus::MovingToCounter, target.Position());
    }
}

PaymentMethod Shopper::ChoosePayment() {
    return Random::Chance(0.5f) ? PaymentMethod::Card : PaymentMethod::Cash;
}

void Shopper::UpdateAnimation(bool enable) {
    // The payment is chosen only when enabling, so putting it away does not draw at random again.
    const bool byCard = enable && ChoosePayment() == PaymentMethod::Card;
    paymentCard->SetActive(byCard);
    paymentCash->SetActive(enable && !byCard);
    ShowOutline(byCard ? *paymentCard : *paymentCash, enable);
    anim->SetBool("pay", enable);
}

void Shopper::OnWrongCheckout() {
    SoundController::instance->OnPlayInteractionSound(wrongCheckoutSound);
}

void Shopper::SayThanks() const {
    SoundController::instance->OnPlayInteractionSound(satisfactionSoundSound);
}

void Shopper::OnLeavingArea(bool isCashier) {
    customerShoppingBag->SetActive(true);
    SayThanks();
    Settle(isCashier, true);
}

void Shopper::Settle(bool isCashier, bool isServed) {
    // Go sets Leaving before any money moves, so a repeated call during or after the payment ends
    // here and the shopper pays once.
    if (customerStatus == CustomerStatus::Leaving) {
        return;
    }
    // A routine left running would later send the leaving shopper back to the counter.
    browsing.Stop();
    UpdateAnimation(false);
    Go(CustomerStatus::Leaving, customerFinishPoint);

    Store& store = *counter->store;
    const ProductList bought = std::exchange(customerWishList, {});
    // A shopper pays what the till showed; one who never reached a full bill pays for the list.
    int cents = counter->BilledCents(*this);
    if (cents == 0) {
        for (const Product& product : bought) {
            cents += Till::Cents(product->sellingPrice);
        }
    }
    cents = store.Boosted(cents);
    // The cash has no cents, so the takings are rounded up, and the pop-up shows what the cash gains.
    const int cash = (cents + Till::kDollar - 1) / Till::kDollar;
    GameController::instance->UpdateCash(cash);
    UIController::instance->UpdateCurrency(cash);

    store.RemoveItemsFromStore(bought);
    store.OnCustomerServed();
    // Balances the count added in ArriveInQueue; a shopper sent home while browsing was never
    // counted.
    if (customerReachedToQueue) {
        store.UpdateCustomersInWait(-1);
    }
    // Checked out while the player is not at the counter, it was the cashier who served it.
    if (counter->IsBegunByPlayer(*this) && !counter->IsPlayerAtCounter()) {
        store.NoteLeftShopper(*this, isServed);
    }
    // Comes after the questions about the bill and about who began it, which the counter answers
    // for this shopper.
    counter->Release(*this);

    // MakeCustomerLeave passes true as well, so a shopper sent home earns the player no XP.
    if (!isCashier) {
        // Served by hand, the player hears that the sale is paid before the next shopper steps up.
        if (counter->IsPlayerAtCounter()) {
            TellMoneyNews(
                fmt::format("A shopper paid ${} for {} at {}", cash, Items(bought.size()), store.options.name));
        }
        GrantXp(checkOutXP);
        if (ReviewRequest::reviewRequest) {
            ReviewRequest::reviewRequest->Request();
        }
    }
    // Last but for the contest, so that whoever listens, such as the objectives, hears of the sale once it is done.
    store.ReportServed(cash);
    if (isContestCustomer) {
        ReportChallenge(store.options.contestShopperChallenge);
    }
}
