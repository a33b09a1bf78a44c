#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "game/base/interactable_objects.h"
#include "game/business/double_earning.h"

class AudioSource;
class Text;

/// A filling point's pump. The player starts and stops it here; it moves a litre a second from the tank into the car
/// whose nozzle is in, and shows the reserve, the price and the fill.
class FuelMachine : public Component, public InteractableObjects {
public:
    Ref<Text> reserveGasText;
    Ref<Text> currentFuelText;
    Ref<Text> fuelPriceText;
    Ref<Text> currentPriceText;
    Ref<Text> orderedFuelText;
    /// Scaled to the share of the car's tank that is filled.
    Ref<Object> fuelBar;
    Ref<Object> fuelNozel;
    Ref<Object> fuelNozelPoint;
    Ref<AudioSource> pumpSound;
    int connectedFillingPointIndex = 0;
    float maxFuel = 20;
    bool isFueling = false;
    bool isUnlocked = false;
    /// Its own "2x" tag, offered once the point is bought.
    DoubleEarningBoost doubleEarning;
    /// The unlock-by-video station, and its counts of videos to go.
    std::vector<Ref<Object>> unlockByAdsCollider;
    std::vector<Ref<Text>> totalAdsWatchedToUnlockFuelMachineText;
    int requiredRVToUnlockedFuelMachine = 0;
    int unitPricePerAd = 0;
    /// Where an attendant for this point is hired.
    Ref<Object> FuelAttendantRV;

    void OnHoverItems() override;
    void OnInteract() override;
    void TurnOffOutline() override;
    void OnUpdate() override;

    void OnEmployeeStartFueling();
    /// The player starts the pump into the car whose nozzle is in: refused without fuel, with the message.
    bool StartForPlayer();
    /// The pump stops at the player's car once it has what it wanted.
    void StopForPlayer();
    void OnEmployeeStopFueling();
    bool IsFueling() const { return isFueling; }
    void UpdateGasReserve();
    void UpdateFuelPriceText();
    void UpdateCurrentFuelText(float litres);
    void SetOrderedFuelText(float litres);
    void SetmaxFuel(float litres) { maxFuel = litres; }
    void ResetValues();
    /// The wanted litres light up once the car has them.
    void ShowWantedReached(bool reached);
    void OnSuccessDoubleEarning();
    void EnableFillingPointDoubleEarningTag();
    void DisableFillingPointDoubleEarningTag();
    bool IsOnDoubleEarning() const { return doubleEarning.IsRunning(); }
    void EnableUnlockByAdsButton();
    int PricePerAd();
    void UnlockFillingStationByAd();
    void EnableFuelAttendantRV();
    void DisableFuelAttendantRV();

    /// A car stands at the pump that its attendant works, still short of what it wanted: a tap takes it over.
    bool OffersTakeOver() const;
    /// The attendant works at the pump with nothing left to take over: it finishes a car that has what it wanted, or
    /// hangs up the nozzle. A tap here only says so.
    bool IsAttendantsToFinish() const;

    /// The player holds this pump's nozzle, which a tap here hangs back up.
    bool IsHoldingOwnNozel() const;

private:
    /// The car and the pump become the player's as they stand: the attendant steps aside, a running fill stops, a
    /// nozzle in the car starts the pump and any other goes into the player's hand, when it is free.
    void TakeOver();
    /// The wanted litres' own colour, while the car is still short of them.
    std::optional<Color> wantedColour;
    void StopPump();
};

/// The holder on the machine where the nozzle rests.
class FuelMachineNozelPoint : public Component, public InteractableObjects {
public:
    /// The nozzle's resting place.
    Ref<Object> fuelNozelPoint;
    Ref<FuelMachine> machine;
    std::string nozelSound = "nozzle_in";

    void OnHoverItems() override;
    void OnInteract() override;
    void TurnOffOutline() override {}
};

/// The board in front of a filling point that is not bought yet.
class FuelUnlockCollider : public Component, public InteractableObjects {
public:
    int unlockIndex = 0;

    void OnHoverItems() override;
    void OnInteract() override;
    void TurnOffOutline() override {}
};

/// Where a player standing at a filling point is noticed.
class GasStationTrigger : public Component {
public:
    int fillingPointIndex = 0;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};
