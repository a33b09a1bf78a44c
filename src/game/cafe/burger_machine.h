#pragma once

#include "game/cafe/cafe_machine.h"

class CafeCustomer;

/// The machine on which a burger is built: each tap on a container stacks its ingredient, and a top bun on a stack
/// makes the recipe that the stack matches, or sends every piece back.
class BurgerMachine : public CafeMachine {
public:
    /// Where the bottom of the stack sits and a new product appears.
    Ref<Object> makingPoint;
    std::vector<Ref<Object>> finalProductSpawnPoint;
    int finalProductSpawnIndex = 0;
    std::vector<StackedIngredients> stackedIngredients;
    int spawnCounter = 0;
    bool isPlacingItem = false;
    int currentRecipeOrder = -1;

    void OnHoverItems() override;
    void OnInteract() override;
    void TurnOffOutline() override;
    bool OffersCookingMode() const override;
    void OnContainerClicked(int containerId) override;
    void OnCompleteEnterToCounter() override;
    void ResetCurrentRecipeUIOrder() override { currentRecipeOrder = -1; }
    void SpawnSavedFinalProductAtMachine(const FinalProduct& item) override;
    void PickFinalProduct() override;
    std::pair<bool, std::string> CheckAnyProductMissingInMachine() const override;
    void ResetPlacedStackedIngredients() override;
    void OnSold() override;

    void EnableCurrentRecipeOrderUI();
    std::string WhoseOrder(const Ref<CafeCustomer>& customer) const;
    void UpdateIngredientInstruction(int ingredientIndex);
    bool CheckOrdersAtMachine() const;
    /// A made tray that waits here for the player to carry, who can take it now; none otherwise.
    Ref<CafeTray> TrayToTake() const;
    /// Where a made order goes.
    static Ref<Object> DeliveryCounter();
    /// The cooking view's line while no order waits to be made here.
    void ShowNoOrderLine(bool isMade);
    /// The cafe has opened or closed while the player cooks here: the view says so.
    void OnCafeOpenChanged();
    static Ref<Object> TopPiece(const CafeMachineContainer& container);
    std::string CheckForDependentMachineInstruction(int recipeId) const;

private:
    Routine StackPiece(Ref<Object> piece, Pose target, int containerId);
    void EnableAlreadyRecipeUIItem();
    void UpdateCurrentOrderUI();
    void CheckRecipe();
    void MakeProduct(int recipeId);
    void OnIngredientUsedRemoveSaveItem();
    void ResetStackIngredients();
    Pose NextProductPoint();
    bool ChefAtWork() const { return isChefOccupyMachine; }
};
