#pragma once

#include <vector>

#include "game/staff/employee.h"

class CafeCustomer;
class CafeDeliveryCounter;
class CafeMachine;
class CafeMachineItemDeliveryRack;
class CafeTray;
class GrillMachine;

/// The cafe's workers, and the hire stations of their free workplaces.
class CafeEmployeeManager : public Component {
public:
    static inline Ref<CafeEmployeeManager> instance;

    Ref<Employee> cashierAvlable;
    Ref<Object> cashierRV;
    std::vector<Ref<Employee>> waiterAvlable;
    std::vector<Ref<Object>> waiterRV;
    std::vector<Ref<Employee>> chefAvlable;
    std::vector<Ref<Object>> chefRV;

    void OnCreate() override;

    /// Shows the station of every free workplace whose department the player's level allows.
    void EnableCafeEmployeesRV();
    void EnableCashierRV();
    void EnableWaiterRV(int workPlaceId);
    void EnableChefRV(int workPlaceId);
    void DisableCashierRV();
    void DisableWaiterRV(int workPlaceId);
    void DisableChefRV(int workPlaceId);

private:
    static bool IsLevelReached(EmployeeType kind);
};

/// Carries ready trays from the machines to the delivery counter.
class CafeWaiter : public Employee {
public:
    enum class CafeEmployeeState { Waiting, MovingToPickTray, Pickup, MovingToDropTray, Drop };

    CafeEmployeeState cafeEmployeeActiveState = CafeEmployeeState::Waiting;
    Ref<Object> trayPickupPoint;
    Ref<CafeTray> currentRecipeTrayRef;
    Ref<CafeMachine> currentMachineRef;
    Ref<CafeCustomer> currentAquiredCustomerRef;
    int currentRecipeID = -1;
    int currentDelieveryCounterIndex = -1;

    CafeWaiter() { employeeName = "Cafe Waiter"; }

    void OnSpawn(const EmployeeSavableData& data, DepartmentsWorkPlace& workPlace, float servingTime,
                 float managerCommunicationDelay) override;
    void RegisterWithWorkManager() override;
    void UnRegisterWithWorkManager() override;
    void OnSuspension() override;

protected:
    void LookForWork() override;
    void Serve() override;

private:
    void CheckForOrder();
    void PickUp();
    void Drop();
    void ReleaseAll(bool dropTray);

    Ref<Object> currentTarget;
    float targetStoppingDistance = 0.3f;
    bool reachedDes = false;
};

/// Makes one order at a time at a machine, tapping its containers as the player would, and fetches patties from the
/// grill when that is all the machine lacks.
class CafeChef : public Employee {
public:
    enum class CafeChefState {
        Waiting,
        MovingToCook,
        Cooking,
        waitingForNextCus,
        MovingToGrill,
        StartGrillMachine,
        WaitingForGrill,
        Pick_PattyTray,
        MovingToDropTray,
        Drop_PattyTray,
        PlacingPattiesInMachine
    };

    CafeChefState cafeEmployeeActiveState = CafeChefState::Waiting;
    Ref<Object> trayPickupPoint;
    Ref<CafeMachineItemDeliveryRack> currentPattyTrayRef;
    Ref<CafeMachine> currentMachineRef;
    Ref<GrillMachine> currentGrillMachineRef;
    Ref<CafeCustomer> currentAquiredCustomerRef;
    int currentRecipeID = -1;
    int currentRecipeIngredientIndex = 0;

    CafeChef() { employeeName = "Cafe Chef"; }

    void ChangeCafeEmployeeState(CafeChefState state);
    /// The grill has put a tray of patties on the chef's tray point.
    void ReceiveOrderAtPickup();
    /// The grill has begun a cook for the chef.
    void OnGrillStarted();
    /// The grill's cook made nothing.
    void OnGrillFailed();
    /// Whether the chef can leave its machine to the player now: it carries no patties that it is about to put in.
    bool CanStepAside() const;
    /// Leaves its machine and its order to the player, who comes to cook there, and goes back to its post.
    void StepAside();
    /// Whether it waits for its next order where a cook stands at this machine, holding none.
    bool IsIdleAt(const CafeMachine& machine) const;

    void OnSpawn(const EmployeeSavableData& data, DepartmentsWorkPlace& workPlace, float servingTime,
                 float managerCommunicationDelay) override;
    void RegisterWithWorkManager() override;
    void UnRegisterWithWorkManager() override;
    void OnSuspension() override;
    void OnUpdate() override;

protected:
    void LookForWork() override;
    void Serve() override;
    /// The burger machine that the chef stands before; null anywhere else.
    InteractableObjects* AimedPast() const override;

private:
    void CheckForRequiredOrder();
    void HeadFor(Object& target, float stoppingDistance);
    void OnArrived();
    void HandleGrillMachine();
    void DropPattyTrayAtMachine();
    void ContinueCooking();
    void RemoveAllRefrences();
    void FreeTrayWhileLeaving();
    void RemoveAllRefrencesWhlieLeaving();

    Ref<Object> currentTarget;
    float targetStoppingDistance = 0.3f;
    bool reachedDes = false;
    bool placingItem = false;
    bool isLookingAgainEveryFrame = false;
};

/// Accepts the customer at the order counter a while after they arrive, while the player is away from it.
class CafeCashier : public Employee {
public:
    Ref<CafeCustomer> currentCustomerAtCounter;

    CafeCashier() { employeeName = "Cafe Cashier"; }

    void OnSpawn(const EmployeeSavableData& data, DepartmentsWorkPlace& workPlace, float servingTime,
                 float managerCommunicationDelay) override;
    void RegisterWithWorkManager() override;
    void UnRegisterWithWorkManager() override;

protected:
    /// At work behind the order counter, the cashier stands for the counter itself: aimed at, it offers the
    /// take-over, and a tap uses the counter.
    InteractableObjects* AimedPast() const override;
    void LookForWork() override;
    void Serve() override;
};

/// Carries ingredient packs, and unopened boxes of them, to the machine whose container takes a whole pack.
class CafeRestocker : public Employee {
public:
    enum class RestockerState { Waiting, MovingToPickItem, MovingToRack, PlacingItems };

    Ref<Object> stockerItemPickingPoint;
    RestockerState reStockerState = RestockerState::Waiting;

    CafeRestocker() { employeeName = "Store Restocker"; }

    void OnSpawn(const EmployeeSavableData& data, DepartmentsWorkPlace& workPlace, float servingTime,
                 float managerCommunicationDelay) override;
    void RegisterWithWorkManager() override;
    void UnRegisterWithWorkManager() override;
    void OnSuspension() override;

protected:
    void LookForWork() override;
    void Serve() override;

private:
    Routine GetDataForDelivery();
    void Release();

    Ref<Object> pickingItemRef;
    Ref<CafeMachine> placingRackRef;
    bool isGettingDelivery = false;
};
