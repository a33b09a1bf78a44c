#pragma once

#include <vector>

#include "game/base/interactable_objects.h"
#include "game/business/counter_camera.h"
#include "game/cafe/cafe_records.h"

class CafeCustomer;
class CafeTray;

/// Where the player steps behind the counter to take orders. A cafe cashier rests while the player is there.
class CafeCashCounter : public Component, public InteractableObjects {
public:
    Ref<CounterCamera> camScript;

    bool IsPlayerAtCounter() const { return isPlayerAtCounter; }

    void OnHoverItems() override;
    void OnInteract() override;
    void TurnOffOutline() override;
    void PlayerEntersCounter();
    void LeaveCounter();

private:
    void OnCompleteEnterToCounter();
    void OnCompleteLeaveToCounter();
    void SendCashier(bool toWork) const;

    bool isPlayerAtCounter = false;
};

/// One place on the delivery counter.
struct DelieveryCounterIndexData {
    int deliverycontainerIndex = 0;
    Ref<CafeTray> spawnObj;
    FinalProduct finalProductSaved;
    Ref<Object> placerPoint;
    /// Reserved: for the customer coming for its tray, or, while empty, for a waiter on its way.
    bool isOccupied = false;
    Ref<Object> customerPoint;
    Ref<Object> dropPoint;

    bool IsFree() const { return !spawnObj && !isOccupied; }
};

/// Where prepared trays are put down for the customers who ordered them.
class CafeDeliveryCounter : public Component, public InteractableObjects {
public:
    int xpPerDelivery = 3;
    std::vector<DelieveryCounterIndexData> delieveryCounterIndexData;

    void OnHoverItems() override;
    void OnInteract() override;
    void TurnOffOutline() override;

    void PlaceTrayOnCounterByEmployee(int placerIndex, CafeTray& tray, CafeCustomer* acquiredCustomer);
    /// The first free place, or -1.
    int EmptyDeliveryCounterIndex() const;
    /// Reserves the first unreserved place holding a tray of this recipe, and returns it, or -1.
    int IsMatchRecipe(int cusRecipeID);
    /// Whether a tray of this recipe stands on the counter that nobody has been sent to take, without claiming it.
    bool HasFreeTrayOf(int recipeId) const;
    /// The player takes a tray back.
    void ResetDelieveryCounterIndexData(int slot);
    void InCaseOfCustomerTakeAwayOrder(int slot, CafeCustomer& customer) { OnCustomerTakesOrder(slot, customer); }
    void InCaseOfCustomerDineInOrder(int slot, CafeCustomer& customer) { OnCustomerTakesOrder(slot, customer); }
    void OnSpawnSavedData(const FinalProduct& record);
    DelieveryCounterIndexData* Slot(int slot);

private:
    void OnItemPlaceOnCounter(DelieveryCounterIndexData& slot, CafeTray& tray);
    void OnCustomerTakesOrder(int slot, CafeCustomer& customer);
};
