/*
 * Adds to the ordinary shopper what a voyage needs: leaving when it ends, the first announcement,
 * and the steps of the serving lesson. GoHome is the common way out, reached at once or through a
 * routine that waits for the counter.
 */
#include "game/retail/super_store_customer.h"

#include "engine/navigation/navigation.h"
#include "game/cruise/cruise_announcement_manager.h"
#include "game/cruise/cruise_manager.h"
#include "game/retail/checkout_counter.h"
#include "game/retail/serving_lesson.h"
#include "game/retail/super_store_manager.h"

namespace {
constexpr float kHurryingSpeed = 5.5f;
}

void SuperStoreCustomer::OnUpdate() {
    // Covers those still walking in; one at the counter is left to the routine below.
    if (customerStatus == CustomerStatus::MovingIn && CruiseManager::IsVoyageTimeOver()) {
        GoHome();
    }
    Shopper::OnUpdate();
}

void SuperStoreCustomer::OnLeavingAreaWithoutShop() {
    // Waiting makes sense only if a cashier or the player is there to serve.
    if (customerStatus == CustomerStatus::AtCounter && (counter->cashier || counter->IsPlayerAtCounter())) {
        Start(LeaveCounterCustomerOnVoyageEnd());
    } else {
        GoHome();
    }
}

Routine SuperStoreCustomer::LeaveCounterCustomerOnVoyageEnd() {
    co_await Until([this] { return customerStatus != CustomerStatus::AtCounter || CruiseManager::IsVoyageTimeOver(); });
    GoHome();
}

void SuperStoreCustomer::GoHome() {
    agent->speed = kHurryingSpeed;
    Settle(false);
}

void SuperStoreCustomer::OnWrongCheckout() {
    Shopper::OnWrongCheckout();
    counter->PlayCashCounterSound(wrongCheckoutSound);
}

void SuperStoreCustomer::SayThanks() const {
    counter->PlayCashCounterSound(satisfactionSoundSound);
}

void SuperStoreCustomer::OnReachedCounter() {
    ServingLesson::Report(ServingLesson::Step::ShopperWaits);
    if (counter->store->IsAtCounter()) {
        ServingLesson::Report(ServingLesson::Step::PlayerAtCounter);
    }
    const Ref<CruiseAnnouncementManager> announcer = CruiseAnnouncementManager::Instance;
    // The flag is set even when there is no announcer, so the line is not made up for later.
    if (!std::exchange(SuperStoreManager::instance->firstCustomerAnnouncementPlayed, true) && announcer) {
        announcer->PlayCustomAnnouncement(announcer->ServeSuperStoreAnnouncement);
    }
}

PaymentMethod SuperStoreCustomer::ChoosePayment() {
    // Read before the report, which could otherwise move the lesson on and change the answer.
    const std::optional<PaymentMethod> taught = ServingLesson::PaymentBeingTaught();
    ServingLesson::Report(ServingLesson::Step::ItemsScanned);
    return taught ? *taught : Shopper::ChoosePayment();
}
