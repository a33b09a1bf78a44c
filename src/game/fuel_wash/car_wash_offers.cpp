#include "game/fuel_wash/car_wash_offers.h"

#include "game/fuel_wash/car_washer_manager.h"

void UnlockCarWasherByAd::CountVideo() {
    CarWasherManager::instance->OnShedVideoWatched(shedIndex);
}

bool DoubleShedEarning::IsBoosting() const {
    return CarWasherManager::instance->IsShedDoubleEarning(shedIndex);
}

void DoubleShedEarning::Boost() {
    CarWasherManager::instance->OnSuccessDoubleEarning(shedIndex);
}

void CarWasherUnlockCollider::OnHoverItems() {
    OfferInteraction("Unlock Car Washer!");
}

void CarWasherUnlockCollider::OnInteract() {
    CarWasherManager::instance->OnPurchaseShed(shedIndex);
}
