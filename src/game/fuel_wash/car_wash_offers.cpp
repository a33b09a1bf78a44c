#include "game/fuel_wash/car_wash_offers.h"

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
    OfferInteraction("Unlock Car Washer!");
}

void CarWasherUnlockCollider::OnInteract() {
    CarWasherManager::instance->OnPurchaseShed(shedIndex);
}
