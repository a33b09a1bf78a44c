#pragma once

#include <vector>

#include "engine/scene/scene.h"

class CafeCustomer;
class Image;
class Text;

/// The cafe's own panels: the order counter's, the cooking mode's, and the button that enters cooking mode.
class CafeHud : public Component {
public:
    static inline Ref<CafeHud> instance;

    /// On the HUD while the player stands at a burger machine.
    Ref<Object> machineInteractBtn;

    // The order counter.
    Ref<Object> cashCounterPanel;
    Ref<Text> customerNameText;
    Ref<Text> recipeNameText;
    Ref<Text> orderCategoryText;
    Ref<Text> priceText;
    Ref<Image> productImage;
    std::vector<Ref<Image>> counterIngredientImages;
    Ref<Object> acceptBtn;
    Ref<Object> rejectBtn;
    /// In place of an order while nobody stands at the counter: whether the next customer is on the way.
    Ref<Text> waitingText;
    /// What the waiting line says now, in the player's language.
    std::string waitingShown;

    // Cooking mode.
    Ref<Object> machinePanel;
    Ref<Object> recipePanel;
    Ref<Text> currentRecipeName;
    Ref<Image> currentRecipeImage;
    std::vector<Ref<Image>> recipeIngredientImages;
    std::vector<Ref<Object>> recipeIngredientTicks;
    /// Under the recipe's name: how to stack it while the cafe is open, and that the order is still served once it
    /// has closed.
    Ref<Object> recipeHint;
    /// Whose order it is, and how to stack it.
    Ref<Text> recipeHintText;
    Ref<Object> closedHint;
    /// The line of the order counter's view, at the top.
    Ref<Text> machineProgressText;
    /// The line of the cooking view, at the bottom: at the top it would lie over the containers and the marker on the
    /// one to tap.
    Ref<Text> cookingLineText;

    void OnCreate() override;
    void OnUpdate() override;

    void EnableMachineInteractBtn(bool shown);
    void EnableCafeCashCounterUIPanel(bool shown);
    void SetDataInCashCounterPanel(const CafeCustomer& customer);
    void ResetDataInCafeCashCounterPanel();
    void EnableCafeAcceptCustomerBtn();
    void EnableCafeRejectCustomerBtn();
    void AcceptCafeCustomerBtnClick();
    void RejectCafeCustomerBtnClick();
    void OnLeaveCashCounter();

    void EnableCafeMachinePanel(bool shown);
    /// The recipe to make, with whose order it is, in the player's language.
    void ShowRecipeUI(int recipeId, std::string_view whose);
    /// Says on the recipe whether the cafe is open, or has closed with this order still to serve.
    void ShowRecipeHint(bool isOpen);
    void DisableCurrentRecipeUI();
    void OnCorrectlyItemPlaced(int position);
    void OnWrongRecipeResetPlacedProductUI();
    /// The line of a close view, a machine's or the order counter's, with the marker on the place that it names.
    void UpdateCafeMachineProgressText(bool shown, std::string_view text, Ref<Object> place = nullptr);
    void OnLeaveMachine();
    void OnMachineInteract();

private:
    void ShowOrder(bool shown);
};
