#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/base/saved_record.h"
#include "game/business/customer.h"
#include "game/cinema/cinema_records.h"

class CinemaCounter;

enum class CinemaCustomerStatus {
    idle = 0,
    MovingToCanteenCounter = 1,
    InCanteenQueue = 2,
    AtCanteenCounter = 3,
    MovingToCounter = 4,
    InQueue = 5,
    AtCounter = 6,
    MoveTowardsScreen = 7,
    WatchingMovie = 8,
    MoveTowardsWashroom = 9,
    MoveTowardsWashroomWaiting = 10,
    InWaitingWashroom = 11,
    DoingWashroom = 12,
    MoveTowardsSinkPoint = 13,
    WatchHand = 14,
    Leaving = 15,
    Running = 16,
    Death = 17,
};

/// A passenger who queues at a ticket counter, asks for a seat in one hall, watches the movie and leaves.
class CinemaCustomer : public Customer {
public:
    // What it asks for, and where it is.
    Ref<Object> seatPoint;
    int sessionId = 0;
    int movieId = 0;
    int movieCatId = 0;
    std::string _seatId;
    int _seatIndex = -1;
    float counterWaitTime = 60;
    /// 1 turned away, 2 sold.
    int servedAtCounter = 0;
    /// (counter, place in its queue).
    std::pair<int, int> availableCounter{-1, -1};
    /// Carries the reactions; hidden when it leaves.
    Ref<Object> headparent;
    int cheeringClipIndex = -1;
    Ref<Object> patienceCanvas;
    Ref<Object> customerShoppingBag;
    bool isTutoritalCustomer = false;

    Ref<Object> targetPoint;
    int currentQueueIndex = 0;
    CinemaCustomerStatus customerStatus = CinemaCustomerStatus::idle;
    std::vector<std::string> unbookedSeats;
    float health = 10;
    bool isThief = false;
    bool isSmoker = false;
    bool isGuitarist = false;
    bool customerReachedToQueue = false;
    Ref<Object> guardRef;
    bool isHit = false;
    bool isSteppingIn = false;
    /// Where its row meets the aisle.
    Ref<Object> rowEnd;
    RoutineHandle steppingIn;

    CinemaCustomer();

    void InitilizeCustomer(std::pair<int, int> counter);
    void OnUpdate() override;

    void OnHoverItems() override;
    void OnInteract() override;
    void TurnOffOutline() override;
    /// It stands for the window it queues at, and a thief among them is hit.
    bool LetsTheAimPass() const override { return false; }

    void UpdateEnqueueCustomerTarget(int slot, Object& target) override;
    void MoveCustomerTwordsCinemaScreen(Object& point);
    /// -1 when it holds no seat in a screen.
    void MakeCustomerLeave(int screenId);
    void MakeCustomerLeave() override { MakeCustomerLeave(-1); }
    bool IsFemale() const;
    /// The animator's override of one of its states.
    void ReplaceClip(std::string_view state, std::string_view clip);
    void SetAnimation(std::string_view parameter, int value);

    void DecideCustomerMovie(bool isOpenAir);

private:
    /// The ticket window that it queues at. Standing in front of it, it stands where the player reaches for the
    /// window, so aiming at it reaches the window.
    CinemaCounter* QueuedCounter() const;
    void WalkToTarget();
    void MakeCustomerSit();
    Routine StepIntoSeat();
    Routine StepOutOfRow();
    void ArriveInQueue();
    void DisplayCustomerAtCounterMessage();
    void MakeCustomerRunForExit(int screenId);
    Routine PlayHitSound(float waitTime, float damage, bool isPlayerHit);
    void PlayDeathAnimation(bool isPlayerHit);
};

/// Brings customers to the hall ticket counters during a voyage, and keeps track of them.
class CinemaCustomerManager : public Component {
public:
    static inline Ref<CinemaCustomerManager> Instance;

    SavedRecord<CustomersSaveAbleData> customersSaveAbleData{CustomersSaveAbleData::kFileName};
    std::vector<Prefab> availableCustomers;
    std::vector<Ref<Object>> customerSpawnPoints;
    Ref<Object> customersExitPoint;
    Ref<Object> spawnedCustomerParent;
    bool startSpawning = false;
    float spawnTimer = 0;
    int spawnedCustomerIndex = 0;
    int spawnPointIndex = 0;
    std::vector<Ref<CinemaCustomer>> activeCustomers;
    std::vector<std::string> satisfactionSoundSoundMale;
    std::vector<std::string> dissatisfactionSoundSoundMale;
    std::vector<std::string> satisfactionSoundSoundFeMale;
    std::vector<std::string> dissatisfactionSoundSoundFeMale;
    /// States of the figures' animator that stand in for idling, cheering and walking.
    std::vector<std::string> idleClips;
    std::vector<std::string> cheeringClips;
    std::vector<std::string> walkingClips;
    int customersInWaiting = 0;
    int customerAtCanteen = 0;
    bool isTutorialPlaying = false;
    Ref<Object> firstCustomerSpawnPoint;

    void OnCreate() override { Instance = this; }
    void OnUpdate() override;

    void InitializeCustomersData();
    bool IsDataInitialized() const { return isDataInitialized; }
    /// Whether a customer may come now; spawning also needs the switch on.
    bool CanCustomersCome() const;
    void SpawnCinemaCustomer(std::pair<int, int> availableCounter);
    void RemoveCustomersFromActiveList(const CinemaCustomer& customer);
    bool AnyCustomerWaitingAtCounter() const;
    /// Also while one walks up to a ticket queue: a line that tells of them does not go out between two customers.
    bool AnyCustomerForTheCounters() const;
    int GetTotalActiveCustomersWithThisSession(int sessionId) const;
    Ref<CinemaCustomer> GetCustomerAtCounter(int workPlaceIndex) const;
    void UpdateCustomersInWait(int val);
    void AssginDefaultIdleAnimation(CinemaCustomer& customer);
    void MakeCUstomersCheersOnInnerMoviePlay(const std::vector<Ref<CinemaCustomer>>& customers);
    void MakeCustomerRecordFilm(CinemaCustomer& customer);
    void MakeCustomerSmoke(CinemaCustomer& customer);
    void CalmDown(CinemaCustomer& customer);

private:
    bool isDataInitialized = false;
};
