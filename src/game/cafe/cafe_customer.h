#pragma once

#include <vector>

#include "game/business/counter_point.h"
#include "game/business/customer.h"
#include "game/business/model_pool.h"
#include "game/cafe/cafe_records.h"

struct AnimationGraph;
class Animator;
class CafeChef;
class CafeFurniture;
class CafeMachine;
class CafeTray;
class CafeWaiter;
class Image;
struct DelieveryCounterIndexData;

enum class CafeCustomerStatus {
    Idle,
    MovingToCounter,
    InQueue,
    AtCounter,
    MoveToWaitingPoint,
    Waiting,
    MoveToDeliveryCounter,
    MoveToTable,
    Leaving
};
enum class OrderState { Waiting, Maked, Delivered };
enum class CafeCustomerOrderCategory { TakeAway, DineIn };
const char* NameOf(CafeCustomerOrderCategory category);
/// The states of "Move", whose sitting down and standing up end in events.
AnimationGraph CafeMovesGraph();

/// One visit to the cafe: queue, order one recipe, wait, take it at the delivery counter, pay, and take it away or
/// eat it at a reserved seat. The animation parameter "Move" tells the figure what to play.
class CafeCustomer : public Customer {
public:
    /// "Move": standing, walking, taking the tray, walking with it, sitting down, eating, standing up.
    enum Move { kStand, kWalk, kTakeTray, kCarryTray, kSitDown, kEat, kStandUp };
    static constexpr float kEatingSeconds = 8;

    int customerId = -1;
    bool isAquiredByEmployee = false;
    bool isAquiredByChef = false;
    /// When the player last took a step for this order, by the game's clock, from taking it at the counter; below 0
    /// for an order that a cashier took.
    float playersOrderSince = -1;
    bool movingToDeliveryCounter = false;
    CafeCustomerStatus customerStatus = CafeCustomerStatus::Idle;
    CafeCustomerOrderCategory cafeCustomerCategory = CafeCustomerOrderCategory::TakeAway;
    OrderState orderState = OrderState::Waiting;
    int waitingPoint = -1;
    int deliveryPoint = -1;
    int customerID = 0;
    int recipeID = -1;
    Ref<Object> finalProductPlacerPoint;
    Ref<Object> trayPlacerPoint;
    Ref<Object> targetPoint;
    bool customerReachedToQueue = false;
    Ref<CafeTray> makedProductRef;
    Ref<Object> foodBagRef;
    Ref<Object> canvasRef;
    Ref<Image> recipeImage;
    /// Its reserved seat, held by the table itself so that other tables coming and going do not move it.
    Ref<CafeFurniture> freeTable;
    int sittingAreaIndex = -1;
    Ref<Object> trayObj;
    /// Plays the states of "Move".
    Ref<Animator> moves;

    bool IsDineIn() const { return cafeCustomerCategory == CafeCustomerOrderCategory::DineIn; }
    bool IsWaiting() const { return customerStatus == CafeCustomerStatus::Waiting; }

    void SetValuesForCustomerOnSpawn(CafeCustomerOrderCategory category, int queueIndex, Object& queuePoint,
                                     int customerID, int recipeId, Ref<CafeFurniture> table, int sittingAreaIndex);
    void UpdateEnqueueCustomerTarget(int slot, Object& target) override;
    void MakeCustomerLeave() override { LeaveCustomer(); }
    void SetValueForWaitingPoint(int point);
    void SetValueForDeliveryCounterPoint(OrderState state, int slot);
    void SetValueFromWaitingToDeliveryCounter(int slot);
    void AssignFinalProductToCustomer();
    void ShowRecipeOnCustomer();
    void HideRecipeOnCustomer();
    void OnRejectCustomerAtQueue();
    /// Its promised tray went to another customer.
    void LosePromise();
    void LeaveCustomer();
    void ResetCustomerData();
    void OnSitAnimationComplete();
    void OnStandAnimationComplete();

    void OnFirstFrame() override;
    void OnUpdate() override;

private:
    void SetMove(int move);
    void WalkToTarget(CafeCustomerStatus status);
    bool Reached(float within);
    void Snap();
    void FreeWaitingPoint();
    void CheckAnyTableAssign();
    void PickFinalProductFromDeliveryCounter();
    void PickTrayFromDeliveryCounter();
    void Pay(DelieveryCounterIndexData& slot);
    void MoveToDineInTable();
    void OnReachAtTable();
    Routine MoveItemSmoothly(Ref<Object> item, Ref<Object> target, float duration, std::function<void()> reached);
    Routine AfterQueueLeft();
    const CafeFurnitureProperty* Seat() const;
};

/// Brings customers while the cafe is open, keeps the queue and the waiting points, and answers the staff's and the
/// machines' questions about open orders.
class CafeCustomerManager : public Component {
public:
    static inline Ref<CafeCustomerManager> instance;

    float appproxCustomerSpawnDelay = 10;
    ModelPool customersPool;
    CounterQueue counterQueue;
    std::vector<Ref<Object>> customerSpawnPoints;
    std::vector<CounterPoint> cafeWaitingPoint;
    std::vector<Ref<Object>> customerExitPoints;
    bool gameStarted = false;
    bool startSpawning = false;
    float spawningTimer = 0;
    int totalAllotedCustomers = 0;
    int totalDeclinedCustomers = 0;
    int spawnedPrefabIndex = 0;
    int spawnedCustomerIndex = 0;
    std::vector<Ref<CafeCustomer>> customersList;
    int checkInXp = 3;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

    void OnOpenCafe(bool open);
    void RemoveCustomer(CafeCustomer& customer);
    Ref<CafeCustomer> GetCustomerAtCounter() const;
    void OnAcceptCustomerInQueue(bool canGiveXp);
    void OnRejectCustomerInQueue();
    void OnRemoveCustomerFromQueue();
    int CheckAnyWaitingPointAvailable() const;
    /// Why the customer at the counter cannot be taken on, naming the one who has waited longest.
    std::string WaitingPlacesFull() const;
    /// Why a press at the order counter did nothing: nobody waits there, or the next is still on the way.
    std::string NobodyAtTheCounter() const;
    /// Why nobody's order is at the counter now: one is on the way, those who stand about have ordered and wait for
    /// their food, or nobody is there.
    std::string_view WhyNobodyOrders() const;
    /// The same, as the order counter's panel says it, with what the player can do meanwhile where those at the
    /// counter have all ordered.
    std::string WhatNowAtTheCounter() const;

    void CheckRecipeMatchWithAnyCustomer(DelieveryCounterIndexData& slot);
    void CheckForFinalProduct(CafeCustomer& customer);
    int FindCurrentRecipe(CafeMachineCategory machineCategory);
    /// The customer whose order FindCurrentRecipe gives: the one whose order the player took, else the first who waits
    /// for an order that is not made yet.
    Ref<CafeCustomer> NextOrderToMake() const;
    bool CheckWaitingCustomer() const;
    bool CanServeCustomer() const;
    void CheckForCustomerRequiredProduct(CafeWaiter& waiter);
    void CheckForRecipeToMade(CafeChef& chef);
    bool SearchForRequiredProduct() const;
    /// A tray that the player has just made is promised to the customer whose order of that recipe they took: one
    /// promised to that customer before, such as the chef's, is free for somebody else again.
    void PromisePlayersTray(CafeTray& tray);
    /// Someone at the counter or on the way to a waiting point, for the order panel.
    void RefreshCounterPanel() const;

private:
    void SpawnNewCustomer();
    void SpawnCustomer(int recipe);
    /// Gives prepared trays on the machines of this kind to the waiting customers who ordered them.
    void AssignReadyTrays(const std::vector<Ref<CafeMachine>>& machines);
    /// The waiting customer whom a made tray is for, none while nobody waits for its order.
    Ref<CafeCustomer> CustomerForTray(const CafeTray& tray) const;
    void OnAcceptCustomer();
    void OnDeclineCustomer();
};
