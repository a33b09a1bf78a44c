#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "game/base/saved_record.h"
#include "game/business/business.h"
#include "game/business/model_pool.h"
#include "game/fuel_wash/car_wash_shed.h"

class AudioSource;
class Image;
class Text;
class Texture;

/// What the car wash's cars drive along, and what it plays.
struct CarWasherProperties {
    Ref<Object> carSpawnPos;
    /// The car templates, and the idle cars kept for their next visit.
    ModelPool carsPool;
    /// From the spawn point to the sheds, and from the sheds out of sight.
    Ref<Object> carWasherPoints;
    Ref<Object> carExitPoint;
    std::string waterGunNozleSound = "nozzle_pick";
    std::string customerHappySound = "wash_paid";
    std::vector<Ref<AudioSource>> washerMusicAudioSource;
};

/// The car wash: a row of sheds, each bought, cleared and then given cars, which the player washes with the shed's
/// water gun or its machine, or its worker does. It is open for cars once one shed is ready; it keeps "_CarWasherData".
class CarWasherManager : public Business {
public:
    static inline Ref<CarWasherManager> instance;
    /// The car wash's gun in the player's hand, if that is what they hold.
    static Ref<WaterGun> HeldGun();

    CarWasherProperties carWasherProperties;
    std::vector<CarWashShed> carWashShed;
    /// The spray effect of each gun level.
    std::vector<Prefab> waterParticles;
    Vec3 horizontalGunNozleRot{0, 0, 0};
    Vec3 verticleGunNozleRot{35, 0, 0};
    std::shared_ptr<Texture> blackTexture;
    int rayDistance = 6;
    int washPrice = 50;
    int requiredLevelToUnlockCCTV = 8;

    SavedRecord<CarWasherSavableData> carWasherSaveableData{CarWasherSavableData::kFileName};

    int playerAtShedIndex = -1;
    int spawnedVehicleIndex = 0;
    float appproxVehicleSpawnDelay = 5;
    bool startSpawning = false;
    float spawningTimer = 0;
    int customersInWaiting = 0;
    int priceChanged = 0;
    bool hideUnlockAdBtn = false;

    CarWasherManager();
    void OnCreate() override;
    void OnUpdate() override;

    int TotalShed() const { return int(carWashShed.size()); }
    bool IsValidShed(int index) const { return index >= 0 && index < TotalShed(); }
    ShedSaveData& Saved(int index) { return carWasherSaveableData->shedSaveData[index]; }
    const ShedSaveData& Saved(int index) const { return carWasherSaveableData->shedSaveData[index]; }

    // Open and close.
    bool CanOpenCarWasher();
    void OpenCarWasher(bool open);
    /// The HUD switch: closes an open car wash, or opens one that can open.
    void PressOpenSwitch();
    bool CanOpen() override { return CanOpenCarWasher(); }
    void Open(bool open) override { OpenCarWasher(open); }
    bool IsBusinessOpend() const override { return carWasherSaveableData->openStatus; }
    bool IsPurchased() const override { return IsAnyCarWasherUnlocked(); }
    bool IsReadyForStaff() const override;
    int ServedCustomerCount() const override { return carWasherSaveableData->servedCustomers; }
    std::optional<int> CatchUpCount(std::string_view taskId) const override;

    // The player in a shed, and its cleaning.
    void SetPlayerAround(bool around, int areaId) override;
    void UpdateAroundShedTrigger(bool isAround, int shedIndex);
    void OnTrashRemoved(int areaId) override { OnRemoveDustBinTrash(areaId); }
    void OnDustRemoved(int areaId) override { OnRemoveMopDust(areaId); }
    void OnRemoveDustBinTrash(int shedIndex);
    void OnRemoveMopDust(int shedIndex);
    void CheckCarWasherProgress(int shedIndex, bool isPreparing);
    bool IsAllCarWasherUnlocked() const;
    bool IsAllAutoCarWasherOpened() const;
    bool IsCarWasherUnlocked(int index) const;
    bool IsAnyCarWasherUnlocked() const;
    bool IsPlayerAtCarWasher() const { return playerAtShedIndex >= 0; }
    static bool IsTrashCleaned(int counter, int parentCount) { return counter >= parentCount; }
    bool IsGameStarted() const { return gameStarted; }
    void UpdateGameProgressText(std::string_view text, Ref<Object> place = nullptr);
    void PlayWasherMusic();
    void StopWasherMusic();
    void PlaySoundForHappyCustomer();

    // Cars.
    void SpawnCar();
    void OnCompleteWash(int shedIndex, CarWasherVehicle& car);
    void ReturnVehicle(Object& vehicle);
    void UpdateCustomersInWait(int delta);
    bool IsCarWashingInShed(int shedIndex) const;
    void SetCarShedInUseOrNot(int shedIndex, bool inUse);
    void GiveCashAndXpsOnWashComplete(bool canGiveXps, int shedId);
    /// What the driver of a car washed in this shed pays, twice the price while its booster runs.
    int PayForAWash(int shedId) const;
    Ref<CarWasherVehicle> GetCarInShed(int shedIndex) const;
    void UpdateWashPointEmployeeVehicle(int shedIndex, CarWasherVehicle& vehicle);
    void ShowCarDust();

    // Workers.
    void AddEmployeeToCarWashShed(int shedIndex, Ref<Object> employee);
    void RemoveEmployeeFromCarWashShed(int shedIndex);
    void RemoveCarRefForEmployee(int shedIndex);
    Ref<WaterGun> GetWaterGun(int shedIndex) const;
    Ref<Object> GetWaterGunPickPoint(int shedIndex) const;
    Ref<Object> GetAutoMachineOperatePoint(int shedIndex) const;

    // The gun and the machine.
    void SetGunPickedStatus(int shedIndex, bool gunPicked);
    void PutGunBack();
    void OnRotateWaterNozle();
    void PlayNozelSound();
    void UpdatePlayWasherSound(bool canPlay, int shedIndex);
    bool CheckShedHasMachine(int shedIndex) const;
    bool CanStartWashing(int shedIndex) const;
    void StartAutoWashMachine(int shedIndex);
    void StopAutoMachine(int shedIndex);
    void PauseAutoMachine(int shedIndex);
    void UnPauseAutoMachine(int shedIndex);
    void StopMachineOnWashComplete(int shedIndex);
    void UpdatePlayMachineSound(bool canPlay, int shedIndex);

    // Buying sheds.
    bool OnPurchaseShed(int index);
    void UnlockCarWashShedByAd(int index);
    /// Counts a watched video toward a shed; the last one buys it.
    void OnShedVideoWatched(int index);
    int RequiredVideos(int index) const;
    int PricePerAd(int index) const;
    void SetCarWasherLockStatus();
    void SetUnlockByAdValues(int index);
    void SetGivenShedLockStauts(int index);
    void OnSuccessDoubleEarning(int index);
    bool IsShedDoubleEarning(int index) const;
    void RefreshLocks() override;
    void CullInterior() override;

    CctvRecord& Cctv() override { return carWasherSaveableData->cctv; }

    /// Shown while the player holds a gun: the buttons that show a car's dirt and turn the nozzle.
    std::vector<Ref<Object>> gunButtons;
    /// The bar of the car in the player's hands, on the screen clear of the HUD: the car's own bar over its roof is out
    /// of sight from beside the car, or under the HUD.
    Ref<Object> handWashBar;
    Ref<Image> handWashBarFill;
    Ref<Text> handWashBarText;
    /// Shows each car's bar where it is read: on the screen for the car whose bay's gun the player holds, over the car
    /// for the others.
    void ShowWashBars();
    /// What the player is told in a bay whose washer has its gun and its car: that it does, and where a car waits for
    /// the player meanwhile, or how the bay's next car is theirs.
    std::string WasherHasTheCar(int index) const;
    /// Shows again what the bay that the player stands in needs, as a car comes to another bay or leaves it.
    void TellThePlayersBay();
    /// Whether a line has sent the player to this car in its bay, and the car still waits for them: its worker leaves
    /// it alone meanwhile.
    bool IsHeldForThePlayer(int shedIndex, const CarWasherVehicle& car) const;
    /// Keeps for the player the car that the line of the bay where they stand offers: the bay's own, or one next door.
    void HoldWhatTheLineOffers(int index);
    /// How long a car held for the player waits for them once they are in its bay, or have put its gun down.
    static constexpr float kHeldInTheBaySeconds = 20;

private:
    Routine Load() override;
    void OnUnlocked(bool) override {}
    std::vector<int>& BoughtExpansions() override { return noExpansions; }
    void ApplyPriceTestToParts() override;
    int ListedPrice(int index) const;
    void CheckTrashBoolInStart();
    void UnlockWorkplace(int index, bool unlocked);
    /// The guidance for a ready shed that the player stands in.
    std::string Guidance(int index) const;
    /// What the guidance tells the player to use.
    Ref<Object> GuidancePlace(int index) const;
    void AfterPurchase(int index);
    /// Outside the bays, near enough to see them, the player is shown the bay where a car waits for a free gun.
    void LeadToAWaitingCar();
    /// A bay other than this one where a car waits for the player: first one where nobody works, then one whose worker
    /// has not yet taken its gun; none if there is none.
    const CarWashShed* BayWhereACarWaits(int except) const;
    /// What the card outside the bays says of a bay where a car waits: in one where nobody works, which bay, how far
    /// the player has washed the car, and the washer offered for hire there.
    std::string WaitingCarLine(const CarWashShed& shed) const;
    /// Keeps the car of a bay with a worker for the player, whom a line has just sent to it: for the whole while when
    /// the line is news, as the card outside the bays newly shown, else only if it was not offered before.
    void OfferToThePlayer(const CarWashShed& shed, bool isNews = false);
    /// An offered car waits for the player while they come, and as long as they hold its bay's gun.
    void WatchOffers(float delta);
    /// What the way into such a bay leads to: its machine's lever by the mouth, or its car.
    Ref<Object> WayInto(const CarWashShed& shed) const;
    /// A car that the player began to wash waits for them while they hold its bay's gun; one whose gun they have put
    /// down for a while goes to its washer.
    void WatchPlayersWashes(float delta);
    /// A player whose gun has cleaned nothing for a while is told where the car's dirt is left, and it stays lit up
    /// until the share rises again.
    void WatchThePlayersSpray(float delta);
    /// A player who carries a bay's gun to the edge of its area is told, before they step out, that it goes back there.
    void WatchTheGunsReach();
    /// Lights the dirt of the cars being washed as night falls, and no more as day breaks.
    void WatchNightfall();

    /// The bay that the player is in: that of the gun in their hand while they are in its area or took it up from
    /// outside, else the last one entered of those they are in, or -1.
    int BayOfPlayer() const;
    /// Counts the player in this bay, or in none for -1, and shows what it needs.
    void CountPlayerIn(int bay);

    std::vector<int> noExpansions;
    /// The bays whose areas the player is in, in the order entered: a bay once for each of its boxes.
    std::vector<int> baysAround;
    /// The bay of the gun in the player's hand, taken up from outside the bay's area, or -1.
    int gunTakenFromOutside = -1;
    /// The player with a bay's gun stands at the edge of its area, and has been told so.
    bool isAtTheGunsReach = false;
    bool isPriceTestApplied = false;
    float leadTimer = 0;
    /// What the card that it shows leads to, while it shows one.
    Ref<Object> ledTo;
    bool wasNight = false;
};
