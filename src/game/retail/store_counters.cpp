/*
 * Adapts the shared checkout counter to the supermarket and the clothing store, and turns the
 * player's aim and taps into serving. A hover or tap on a till part goes to the counter's stand,
 * which passes it on to the purchase board while the counter is unbought. Otherwise the stand
 * offers the till or refuses it, and a tap that is not refused calls PlayerEntersCounter. The
 * supermarket's counter ties entering, payment and leaving to ServingLesson, whose state lies
 * outside the counters, while the clothing store's shows a bag for as long as a cart is being
 * served.
 */
#include "game/retail/store_counters.h"

#include "game/business/counter_offer.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/localization.h"
#include "game/core/notices.h"
#include "game/player/surroundings.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/retail/cart_item.h"
#include "game/retail/cashier.h"
#include "game/retail/serving_lesson.h"
#include "game/retail/store.h"

namespace {
constexpr int kCashierOfferLevel = 3;
constexpr Vec3 kBulgingBag{1.1f, 1.05f, 1.5f};
constexpr float kBulgeSeconds = 0.3f;

void OfferFurtherTutorials() {
    GameTutorialManager::instance->CheckDependentTutorialsToShow();
    GameTutorialManager::instance->SetAreaTutorialToShow("GasStation");
}

/// A till not bought yet is sold at the board in front of it: aimed at, the till answers as that board does, where it
/// offered to serve at a till that nobody comes to.
Ref<InteractableObjects> BoardOfUnboughtTill(const CheckoutCounter& counter) {
    if (counter.IsBought()) {
        return nullptr;
    }
    // With no CounterBoard object this is null too, and the stand then answers for itself.
    const Ref<Object> board = counter.GetObject().Find("CounterBoard");
    return board ? board->Get<InteractableObjects>() : nullptr;
}
} // namespace

bool CashCounterManager::LetsPlayerIn() const {
    // A shopper on the way to this counter, or behind one who is leaving, is the player's next: the player waits at
    // the counter for them.
    return CustomerAtCounter() || (queue.Length() > 0 && !ServingLesson::IsOn());
}

bool CashCounterManager::PlayerEntersCounter() {
    // Checked before the base class is called, so that entering is not begun when no shopper is
    // due.
    if (!LetsPlayerIn()) {
        Toast(Translate("No Customer to Serve!") + " " + Translate(WhyNobodyIsHere()));
        return false;
    }
    if (!CheckoutCounter::PlayerEntersCounter()) {
        return false;
    }
    // The counter can still be empty here while somebody in the queue is walking up. The player is
    // already in, so this explains the wait and does not refuse.
    if (!CustomerAtCounter()) {
        Toast(WhyNobodyIsHere());
        SayWhyNobodyIsHere();
    }
    if (ServingLesson::IsOn()) {
        ServingLesson::Report(ServingLesson::Step::PlayerAtCounter);
    } else {
        OfferFurtherTutorials();
    }
    return true;
}

void CashCounterManager::LeaveCashCounter() {
    // Only while somebody is on the way: without stock or guests, the lesson's next shopper would never come.
    if (ServingLesson::IsOn() && queue.Length() > 0) {
        Toast("Follow Tutorial Steps!");
        return;
    }
    CheckoutCounter::LeaveCashCounter();
}

bool CashCounterManager::MayOfferCashier() const {
    return PlayerLevel() >= kCashierOfferLevel;
}

CartItem& CashCounterManager::MakeCartItem(Object& model) const {
    return model.Add<Superstoreitems>();
}

void CashCounterManager::OnPaymentTaken() {
    ServingLesson::Report(ServingLesson::Step::PaymentTaken);
}

void CashCounterManager::OnAmountChanged() {
    // During the lesson the pointing hand moves on to the next button expected for the amount.
    // With no such button it stays where it was.
    if (const Ref<Object> button = GetExpectedButtonToInteract(); button && ServingLesson::IsOn()) {
        GameTutorialManager::instance->UpdateHandPointTarget(button);
    }
}

void CashCounterManager::OnServedByPlayer() {
    if (!ServingLesson::IsOn()) {
        return;
    }
    ServingLesson::Report(ServingLesson::Step::PaymentEntered);
    // The report above may have ended the lesson, so its state is asked again. PlayerEntersCounter
    // holds the further tutorials back while the lesson is on, so the sale that ends it offers
    // them here.
    if (!ServingLesson::IsOn()) {
        OfferFurtherTutorials();
    }
}

bool ClothStoreCashCounterManager::PlayerEntersCounter() {
    if (!CheckoutCounter::PlayerEntersCounter()) {
        return false;
    }
    SayWhyNobodyIsHere();
    return true;
}

void ClothStoreCashCounterManager::AcceptWishList(Shopper& shopper) {
    shopingBag->SetActive(true);
    CheckoutCounter::AcceptWishList(shopper);
}

CartItem& ClothStoreCashCounterManager::MakeCartItem(Object& model) const {
    return model.Add<ClothStoreitems>();
}

void ClothStoreCashCounterManager::OnRemoveItem() {
    // Set at once, so that each swelling starts from the same size even when items follow quickly;
    // the tween then brings the bag back to 1.
    shopingBag->SetLocalScale(kBulgingBag);
    Tween::Scale(*shopingBag, Vec3(1), kBulgeSeconds);
}

void ClothStoreCashCounterManager::OnServedByPlayer() {
    store->DisplayInterstitialAd();
}

void ClothStoreCashCounterManager::ClearCounter() {
    shopingBag->SetActive(false);
    CheckoutCounter::ClearCounter();
}

void CounterStand::OnHoverItems() {
    if (const Ref<InteractableObjects> board = BoardOfUnboughtTill(*counter)) {
        board->OnHoverItems();
        return;
    }
    // This asks the store, not this counter: a player at work on another of its counters is
    // offered nothing here either.
    const bool isServing = counter->store->IsAtCounter();
    ShowOutline(GetObject(), !isServing);
    if (isServing) {
        ClearHoverLabel();
    } else if (counter->IsShutAndEmpty()) {
        // Nobody comes to a shut store's till, the cashier's included, so nothing is there to take over.
        OfferInteraction(counter->WhyNobodyIsHere());
    } else {
        OfferInteraction(CounterOffer(counter->cashier.Get()));
    }
}

void CounterStand::OnInteract() {
    if (const Ref<InteractableObjects> board = BoardOfUnboughtTill(*counter)) {
        board->OnInteract();
        return;
    }
    // Only the first reason is told: riding a trolley, then a held item, then the stand's own. An
    // empty string lets the tap through.
    const std::string refusal = IsRidingTrolley() ? "Cannot use counter with trolly"
                                : HeldItem()      ? "Drop Item"
                                                  : Refusal();
    if (!refusal.empty()) {
        Toast(refusal);
    } else if (counter->PlayerEntersCounter()) {
        // Done only on success; a player who was turned away is still aiming at the till, so its
        // outline and label stay.
        ClearHoverLabel();
        TurnOffOutline();
    }
}

void TillPart::OnHoverItems() {
    if (const Ref<CounterStand> stand = counter ? counter->Stand() : nullptr) {
        stand->OnHoverItems();
    }
}

void TillPart::OnInteract() {
    if (const Ref<CounterStand> stand = counter ? counter->Stand() : nullptr) {
        stand->OnInteract();
    }
}

void TillPart::TurnOffOutline() {
    if (const Ref<CounterStand> stand = counter ? counter->Stand() : nullptr) {
        stand->TurnOffOutline();
    }
}

std::string SuperStorePOS::Refusal() const {
    // During the lesson the tills wait for its shopper to arrive, and after that only counterId 0
    // opens, which the player knows as Counter 1.
    if (!IsTutorialDone("SuperStore") || (ServingLesson::IsOn() && !ServingLesson::HasShopperArrived())) {
        return "Follow Tutorial Instructions!";
    }
    return ServingLesson::IsOn() && counter->counterId != 0 ? "Serve Counter 1 Customers First!" : "";
}
