#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/scene.h"
#include "game/base/saved_record.h"
#include "game/base/ui_types.h"
#include "game/business/business.h"
#include "game/business/model_pool.h"
#include "game/fuel_wash/filling_point.h"
#include "game/fuel_wash/fuel_rules.h"
#include "game/fuel_wash/gas_station_data.h"
#include "game/ui/upgrades_ui_manager.h"

class Camera;
class GasStationVehicle;
class Text;

/// The gas station: its filling points, the cars it sends to them, its tank and the truck that fills it, its boosters
/// and its attendants. It is open while cars come; what it keeps is "_GasData".
class GasStationManager : public Business {
public:
    static inline Ref<GasStationManager> instance;

    float vehicleWaitTime = 120;
    float vehicleApproxSpawnDelay = 30;
    Prefab fuelTruck;
    /// The index is the filling point's id everywhere.
    std::vector<FillingPoint> fillingPoints;
    /// The cars, by id, and the idle ones kept for their next visit.
    ModelPool vehiclesPool;
    Ref<Object> fuelDeliveryPoint;
    Ref<Object> pipeConnectionPoint;
    Ref<Object> fuelTruckRouteParent;
    /// The way in that all lanes share, and the way out.
    Ref<Object> vehiclesRouteParent;
    Ref<Object> vehiclesEndRouteParent;
    Ref<Object> doubleEarningBoard;
    std::vector<Ref<Text>> doubleEarningTimerTxts;
    std::vector<FuelTankCapacityLevel> fuelTankCapacityLevel;
    int requiredLevelToUnlockCCTV = 6;
    float disableDistance = 15;

    SavedRecord<GasStationData> gasData{GasStationData::kFileName, OldFile::OnDesert};

    /// Called whenever the reserve changes, after the bought pumps have shown it.
    std::vector<std::function<void()>> updateGasReserve;
    /// The reserve and the size of the tank as the pumps and the computer show them.
    fuel::ShownNumber shownReserve{"##0.0#"};
    fuel::ShownNumber shownCapacity{"###.00"};
    /// Called when the tank grows or a video counts toward it.
    std::vector<std::function<void()>> onTankUpgraded;
    float deliveryTruckTimer = 0;
    bool canSpawnVehicles = false;
    float spawnTimer = 0;
    int vehicleSpawnCounter = 0;
    int successFuelDeliverCount = 0;
    int failFuelDeliverCount = 0;
    int vehiclesInWait = 0;
    /// The pump the hint bar speaks of: see PumpAtHand.
    int interactingFillingPoint = -1;
    /// The pumps whose areas the player stands in; neighbouring areas overlap.
    std::vector<int> pumpsAround;
    /// What the player was paid for a fill by hand while a card was up, which covers the money line: told as it goes.
    std::vector<std::string> heldPayNews;
    bool isInFuelStationArea = false;
    bool isFuelEarningDouble = false;
    float doubleEarningTimer = 0;
    std::vector<AreaProgressTask> progressTasks;
    int priceChanged = 0;
    bool hideUnlockAdBtn = false;
    int unitUpgradePricePerAd = 0;

    GasStationManager();
    void OnCreate() override;
    void OnUpdate() override;

    // Open and close.
    void OpenFuelStation(bool open);
    void SetSpawnTimer();
    bool CanOpenGasStation();
    bool CanOrderFuel();
    /// The HUD switch: closes an open station, or opens one that can open.
    void PressOpenSwitch();
    bool CanOpen() override { return CanOpenGasStation(); }
    void Open(bool open) override { OpenFuelStation(open); }
    bool IsOpen() const override;
    /// True once any pump is bought: thieves come for the till of a closed station too.
    bool IsBusinessOpend() const override { return IsPurchased(); }
    bool IsPurchased() const override;
    int ServedCustomerCount() const override { return gasData->servedCustomers; }
    std::optional<int> CatchUpCount(std::string_view taskId) const override;
    bool IsAllFuelMachinesUnlocked() const;
    bool IsFuelMachineUnlocked(int index) const;
    bool isFillingPointActive(int index) const;
    bool IsInGasStationArea() const { return isInFuelStationArea; }
    /// The station-wide boost, from a reward or from SetFuelToDoubleEarning.
    bool IsFuelEarningDouble() const { return isFuelEarningDouble || doubleEarning.IsRunning(); }
    bool IsValidIndex(int index) const { return index >= 0 && index < int(fillingPoints.size()); }

    // The player at a filling point, and the hint bar.
    void OnPlayerEnterGasStation(int index);
    void OnPlayerExitGasStation(int index);
    /// The pump whose nozzle the player holds, or else the nearest of the pumps around the player; -1 away from them.
    int PumpAtHand() const;
    void SetProgressTasks();
    void UpdateProgressTask(std::string_view taskId, std::string_view taskToReplace, bool isCompleted);
    void UpdateGameProgressText();
    std::string GetCurrentProgressText() const;
    /// What that text tells the player to tap.
    Ref<Object> CurrentProgressPlace() const;
    /// The car that stands at a pump with no attendant at work: the player's to serve. The marker shows the car, not
    /// the pump, since the pumps stand back to back and the other's machine is hidden behind the one at hand.
    Ref<Object> CarAtAFreePump() const;
    /// Every bought pump has its attendant at work, so no car waits for the player.
    bool AreAllPumpsAttended() const;
    /// The pump's car is still on its way, and the player, with empty hands, is to serve the one that stands at
    /// another pump first.
    bool IsWaitedForElsewhere(const FillingPoint& point) const;
    /// With the nozzle of a pump in hand: where it goes in the car at that pump, or why that car is not yet there.
    std::string HeldNozelText(const GasStationVehicle& vehicle) const;
    /// The cap of a car that waits at a pump is lit while the player holds that pump's nozzle.
    void ShowWhereTheNozzleGoes();

    // Boosters.
    void SetFuelToDoubleEarning(float seconds);
    bool isOnDoubleEarning(int index) const;
    void OnSuccessDoubleEarningFillingPoint(int index);

    // Attendants.
    void AddEmployeeToFillingPoint(int index, Ref<Object> employee);
    void RemoveEmployeeFromFillingPoint(int index);
    void UpdateFillingPointEmployeeVehicle(int index, Ref<Object> vehicle);
    /// The player has begun to serve the car at this pump (or the next one, with the nozzle in hand): its attendant
    /// leaves it to them until it pays.
    void ClaimForPlayer(int index);
    /// The player's car has what it wanted: the pump stops, the nozzle comes out and goes back on its holder, and the
    /// car pays the player.
    void FinishPlayersFill(int index);
    /// Whether the car at this pump is the player's to serve.
    bool IsPlayersCar(int index) const;
    /// Whether its attendant works the pump: at work, and no car at it is the player's.
    bool IsAttendedPump(int index) const;
    /// Tells the money line what a fill by hand was paid, or, while a card is up over the line, as soon as it goes: a
    /// card that nobody asked for may come up as the fill runs by itself.
    void TellPaidByHand(std::string news);
    /// Whether the player works at this pump: its car is theirs, or they stand at it and no attendant works it.
    bool IsWorkedByPlayer(int index) const;
    /// The car at this pump waited too long and drove off unfilled: a player who worked there is told why, there and
    /// then and on the line, until the next car stands at the pump.
    void OnCarLeftUnfilled(int index, bool wasWorkedByPlayer);
    Ref<Object> GetFillingMachinePoint(int index) const;
    Ref<Object> GetFuelFillingPoint(int index) const;
    Ref<FuelMachine> GetFuelFillingMachine(int index) const;
    Ref<FuelNozel> GetFuelFillingNozel(int index) const;

    void HandleCCTV();

    // Cars and their queues.
    void SpawnVehicle();
    std::pair<int, int> GetEmptyStopPoint() const;
    Object& GetVehicle(int vehicleIndex);
    void ReturnVehicle(Object& vehicle);
    void OnRemoveVehicle(int index);
    void UpdateVehicleInWait(int delta);
    void OnSuccessFuelDelivered(int index);
    void OnFailedFuelDelivery();
    bool IsNozelAttachedToVehicle(int index) const;
    bool IsFuelingVehicle(int index) const;
    bool UpdateFuelingStatus(int index, bool on);
    /// The car standing at the pump, or none.
    Ref<GasStationVehicle> GetFillingFuelVehicle(int index) const;
    void DisplayVehicleOrderFuel(int index, float litres);
    void DisplayVehicleMaxFuel(int index, float litres);
    void AddFuelToVehicle(int index);

    // Orders, the truck and the tank.
    bool IsAlreadyFuelOrdered() const { return gasData->IsOrderPending(); }
    void OrderFuel(float litres);
    void SpawnDeliveryTruck();
    void OnDeliverFuel();
    void UpdateReservesText();
    bool IsMaxUpgradeCapacityReached() const;
    const FuelTankCapacityLevel* GetNextFuelCapacityLevel() const;
    int CheckRVCountForUpgrade() const;
    /// What the next tank asks now, lowered by the videos watched toward it.
    int UpgradePrice() const;
    void UpgradeFuelCapacity();
    void UpdateFuelTankcapacity();
    void EnableCurrentFuelTank(int level);
    void UpgradeByAd();
    void OnSuccessTankUpgradeByRV(const std::string& message);
    void OnFailFuelTankUpgradeByRV(const std::string& message);
    int PricePerUpgradeAd(int level);
    /// The litres that still fit in the tank.
    float RoomInTank() const;

    // Buying filling points.
    bool UnlockFillingPoint(int index);
    /// The upgrades screen's purchase: whether the point is now owned, purchasable or locked by level.
    LockState OnPurchaseGasStationMachine(int index);
    LockState FillingPointLockState(int index) const;
    bool UnlockFillingPointByAd(int index);
    int GetFillingPointPrice(int index) const;
    /// Ads needed for a point, from its price before the price test.
    int RequiredVideos(int index) const;
    int PricePerAd(int index) const;
    /// The point's price worked out afresh from its authored price, the price test and the videos watched.
    void ResetUnlockFuelPointPrice(int index);
    void UpdateFillingPointsLockState();
    void SetUnlockByAdValues(int index);
    /// Counts a watched video toward a point; the last one buys it.
    void OnFillingPointVideoWatched(int index);
    void RefreshLocks() override;
    void CullInterior() override;

    CctvRecord& Cctv() override { return gasData->cctv; }

private:
    Routine Load() override;
    void OnUnlocked(bool) override {}
    /// Cars come and go at every pump, so the line for a player at one of them is looked at again.
    void RefreshGuidance() override { UpdateGameProgressText(); }
    std::vector<int>& BoughtExpansions() override { return noExpansions; }
    void ApplyPriceTestToParts() override;
    /// The authored price as the player's test group sees it.
    int ListedPrice(int index) const;
    void MarkBought(int index);
    /// A car that the player left half served is taken back: by its attendant, or else by the station itself.
    void WatchPlayersCars(float delta);
    void TakeBackFromPlayer(int index);
    /// Says so to the player and records it for the hint bar; the caller says the rest.
    void AfterPurchase(int index);

    std::vector<int> noExpansions;
    float defaultDisableDistance = 15;
    bool isPriceTestApplied = false;
};
