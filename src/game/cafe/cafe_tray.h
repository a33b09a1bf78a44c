#pragma once

#include "game/cafe/cafe_records.h"
#include "game/player/item_pickand_place.h"

class CafeCustomer;
class CafeMachine;
struct DelieveryCounterIndexData;

/// A prepared order on its tray: made on a machine, carried by the player or a waiter to the delivery counter, and
/// taken from there by the customer who ordered it. Its first child is the product, shown while it is carried.
class CafeTray : public ItemPickandPlace, public InteractableObjects {
public:
    FinalProduct finalProductSaved;
    /// False while the product is promised to a customer at the counter.
    bool canPick = true;
    bool isPlayerinteractingObject = false;
    Ref<CafeMachine> machineRef;
    bool isPlacingProducts = false;
    Ref<CafeCustomer> assignedCustomerRef;
    /// Its entry on its machine; none for a tray restored on the delivery counter.
    ProductPlacer finalProductPlacerOnMachine;
    Vec3 initialScale{1};
    /// When the player made it, or last took a step for their orders since, by the game's clock; below 0 for one that
    /// the chef made.
    float playersSince = -1;
    /// Who put it on the delivery counter, for whose sale its pay is told as: a waiter, or the player.
    enum class Server { Unknown, Player, Waiter };
    Server server = Server::Unknown;

    int RecipeId() const { return finalProductSaved ? finalProductSaved->recipeId : -1; }
    bool IsOnCounter() const { return finalProductSaved && finalProductSaved->delieveryCounterID != -1; }

    void OnHoverItems() override;
    void OnInteract() override;
    void TurnOffOutline() override;
    void ThrowPickedObjects() override;
    void OnFirstFrame() override;

    void PickTray();
    /// The player takes it from its machine.
    void OnPickObject(const ProductPlacer& placer);
    /// A waiter takes it from its machine.
    void OnPickObjectByEmployee(const ProductPlacer& placer);
    void ChangeParentAndReposition(Object& point);
    void PlaceItemOnCounter(DelieveryCounterIndexData& slot, bool placedByEmployee);

private:
    void TakeEntry(const ProductPlacer& placer);
    Routine GlideTo(Ref<Object> point);
};

/// A burger on its tray.
class BurgerMachineTray : public CafeTray {};
