#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/business/counter_camera.h"
#include "game/cafe/cafe_records.h"
#include "game/cafe/cafe_stocking.h"
#include "game/goods/rack.h"

class CafeMachine;
class CafeMachineItemDeliveryRack;
struct ItemData;

/// The cooking-mode view of a machine. A tap on one of its containers takes an ingredient.
class CafeMachineCamera : public CounterCamera {
public:
    Ref<CafeMachine> cafeMachine;
    /// Taps reach this far from the camera.
    float tapReach = 2;

    void OnCreate() override;
    void OnUpdate() override;
    /// From entering the view until leaving it. The view is the player's once it has come to the machine, which it
    /// seems to be well before its glide ends: its panels show, and it takes taps. While it moves, a tap would take
    /// what shows beside where it was.
    void TakeTaps(bool taken);
    bool IsTakingTaps() const { return isTakingTaps && hasArrived; }
    /// The glide has come to its end, or as near as the eye tells.
    void Arrive();

private:
    bool IsAtTheMachine() const;

    Vec3 viewPosition;
    Quat viewRotation;
    bool isTakingTaps = false;
    bool hasArrived = false;
};

/// A tappable container of a machine.
class CafeMachineContainerClickHandler : public Component {
public:
    int containerId = 0;
    Ref<CafeMachine> machineRef;
};

/// What every cafe machine shares: containers of ingredients, placement in the cafe, selling with the sell tool,
/// cooking mode and what a restocker asks of the place it fills. Its identity is its record's `itemUniqueId`.
class CafeMachine : public Rack, public ICafeStockTarget {
public:
    int xpPerProduct = 4;
    CafeMachineCategory cafeMachineCategory = CafeMachineCategory::BurgerMachine;
    std::vector<CafeMachineContainer> machineContainers;
    std::vector<CafeMachineRecipes> machineRecipes;
    std::vector<ProductPlacer> finalProductPlacer;
    Ref<Object> machineChefPoint;
    Ref<Object> machineProductPickPoint;
    Ref<Object> machineStockerPoint;
    float cookingPointStoppingDistance = 0.3f;
    float pickPointStoppingDistance = 0.3f;
    bool isChefOccupyMachine = false;
    bool isWaiterOccupyMachine = false;
    bool isStockerOccupyMachine = false;
    Ref<CafeMachineCamera> machineCameraScript;
    /// A pack is moving its pieces in.
    bool isFillingRack = false;
    bool userAtMachine = false;
    bool isButtonClicked = false;

    int UniqueId() const { return Id(); }
    bool IsHeldForPlacement() const { return isObjectInteracting; }
    bool IsOccupiedByEmployee() const { return isChefOccupyMachine || isWaiterOccupyMachine || isStockerOccupyMachine; }
    /// Which worker is at the machine, as the player is told; empty while none is.
    std::string WhoWorksAtIt() const;
    /// Whether the worker who holds the machine is a chef who leaves it to the player, whose hands are free, on
    /// entering its cooking mode.
    bool IsChefToStepAside() const;
    /// Whether that chef leaves it to the player who brings a pack to it for an order of their own to make.
    bool IsChefToStepAsideForPack() const;

    void OnHoverItems() override;
    void OnInteract() override;
    void TurnOffOutline() override;
    /// Whether the player, as they stand now, could enter its cooking mode: then any part of it that has nothing else
    /// to offer offers that.
    virtual bool OffersCookingMode() const { return false; }
    void SellItem() override;
    bool CanPickItem() override;
    int PlacedItemsCount() const override { return 0; }

    // Cooking mode and the machines' own work.

    virtual void OnContainerClicked(int containerID) {}
    virtual void OnCompleteEnterToCounter();
    virtual void ResetCurrentRecipeUIOrder() {}
    virtual void SpawnSavedFinalProductAtMachine(const FinalProduct& item) {}
    virtual void PickFinalProduct() {}
    virtual void PickFinalProductByEmployee(int recipeID, Object& requiredTray);
    virtual std::pair<bool, std::string> CheckAnyProductMissingInMachine() const { return {false, {}}; }
    virtual void ResetPlacedStackedIngredients() {}
    /// Undoes what a sale leaves behind: its delayed steps and the products on it.
    virtual void OnSold();

    void SwitchToMachineCamera();
    void LeaveMachine();
    bool IsAtMachine() const { return userAtMachine; }

    // Containers.

    void InitializeMachine();
    void SpawnItemToMachine(const CafeItem& item);
    int GetEmptyPlacerPointIndex(int containerId) const;
    Ref<Object> GetMachineItemPlacerPoint(int containerId, int placerIndex) const;
    void AddItemToMachine(int containerId, int placerIndex, int itemStageVal, Object& itemRef, const ItemData& item);
    int GetContainerID(int mainCat, int subCatId, int itemId, int itemStage) const;
    void PlaceRackItemsInMachineContainer(CafeMachineItemDeliveryRack& currentRack);
    void PlaceIngredients(const RecipeIngredient& reqIngredient);
    /// -1: it can make the recipe now; 0: once the missing ones are added; -2: it cannot make it.
    int MachineHasRecipeAndAllRequiredIngredients(int recipeIndex, std::vector<int>& missingIngredients) const;
    void RemoveFinalProduct(const ProductPlacer& item);
    bool IsMachineEmpty() const;
    bool Makes(int recipeId) const;
    std::vector<int> DeliverableRecipes() const;
    const std::string& ProcessName(int containerId) const;
    /// The slot's ingredient is used up: it leaves the machine and the save.
    void UseUpIngredient(int containerId, int placerIndex);

    // What a restocker asks.

    bool CanStockerOccupyRack() const override;
    void OnStockerOccupyRack() override { isStockerOccupyMachine = true; }
    void OnStockerFreeRack() override { isStockerOccupyMachine = false; }
    bool CanStockerPlaceItem(int mainCat, int subCatId, int itemId, int itemStage) const override;
    int GetRemainingPlaceCount(int itemId, int itemStage) const override;
    Object& GetRackStandingPoint() const override { return *machineStockerPoint; }

protected:
    bool IsInItsArea() const override;
    void ReportPlacedInArea() const override;
    int RegisterNew() override;
    void RegisterSaved() override;
    void Unregister() override;
    std::string HoverHint() const override { return {}; }
    void OnCarried(bool carried) override;

    /// Slides a product from the machine to where it is set down, and calls `arrived` there.
    Routine MoveItemSmoothly(Ref<Object> item, Pose target, float duration, std::function<void(Object&)> arrived);
    float placingProductDuration = 0.45f;
    /// Says what became of a stack. A chef's work is told only to a player in the cafe, who sees it done: elsewhere
    /// it would name nothing that the player can see or needs to do.
    void ReportCooking(std::string_view text) const;

private:
    void OnCompleteLeaveToCounter();
    Routine MakeCollidersTriggers();
};
