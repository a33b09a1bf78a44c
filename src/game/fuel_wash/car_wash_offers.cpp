/*
 * Hands a shed's video, booster and lock board events to CarWasherManager, which holds the prices
 * and progress, so its instance must exist before any of these run.
 */
#include "game/fuel_wash/car_wash_offers.h"

#include "game/business/unlock_points.h"
#include "game/fuel_wash/car_washer_manager.h"

void UnlockCarWasherByAd::CountVideo() {
    CarWasherManager::instance->OnShedVideoWatched(shedIndex);
}

bool DoubleCarWashShedIncome::IsBoosting() const {
    return CarWasherManager::instance->IsShedDoubleEarning(shedIndex);
}

void DoubleCarWashShedIncome::Boost() {
    CarWasherManager::instance->OnSuccessDoubleEarning(shedIndex);
}

void CarWasherUnlockCollider::OnHoverItems() {
    // A shed index out of range throws here, unlike in the manager's purchase call, which returns
    // false for it.
    const CarWashShed& shed = CarWasherManager::instance->carWashShed.at(shedIndex);
    OfferPurchase("Unlock Car Washer!", shed.reqLevel, shed.carWasherPrice);
}

void CarWasherUnlockCollider::OnInteract() {
    CarWasherManager::instance->OnPurchaseShed(shedIndex);
}
