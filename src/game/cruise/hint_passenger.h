#pragma once

#include <string>

#include "game/base/interactable_objects.h"

/// Stands in the supermarket until it has its first shoppers, to say what the passengers want.
class SnacksDemanading : public Component, public InteractableObjects {
public:
    void OnHoverItems() override { OfferInteraction("Passenger wants snacks", HoverInstructionType::Unknown); }
    void OnInteract() override {}
    void TurnOffOutline() override {}
};

/// A passenger at the door of a business that the ship does not run yet. Looking at it says what it wants; the
/// interact button is left as it was, since there is nothing to do with it.
class AskingPassenger : public Component, public InteractableObjects {
public:
    void OnHoverItems() override;
    void OnInteract() override {}
    void TurnOffOutline() override {}

    std::string message;

protected:
    explicit AskingPassenger(std::string line) : message(std::move(line)) {}
};

/// Asks for a gym.
class AskingGym : public AskingPassenger {
public:
    AskingGym() : AskingPassenger("I want to work out, but there is no gym!") {}
};

/// Asks for a pool.
class PessengerAskingPool : public AskingPassenger {
public:
    PessengerAskingPool() : AskingPassenger("I want to swim, but the pool is not ready!") {}
};

/// Asks for a laundry.
class NeedLaundary : public AskingPassenger {
public:
    NeedLaundary() : AskingPassenger("I need to wash dirty clothes!") {}
};

/// Asks for a cafe.
class DemandingCafe : public AskingPassenger {
public:
    DemandingCafe() : AskingPassenger("No food service available.") {}
};
