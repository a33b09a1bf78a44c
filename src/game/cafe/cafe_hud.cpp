#include "game/cafe/cafe_hud.h"

#include "engine/ui/graphic.h"
#include "game/cafe/cafe_customer.h"
#include "game/cafe/cafe_manager.h"
#include "game/core/localization.h"
#include "game/core/sound_controller.h"
#include "game/ui/area_progress_bar.h"
#include "game/ui/ui_controller.h"

namespace {

CafeManager& Cafe() {
    return *CafeManager::instance;
}

void Show(const Ref<Object>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

/// Shows one picture for each ingredient, and hides the places left over.
void ShowIngredients(const std::vector<Ref<Image>>& places, const Recipe& recipe) {
    for (int i = 0; i < int(places.size()); ++i) {
        const bool used = i < int(recipe.requiredIngredients.size());
        // Each picture lies on a card of its own, which goes with it.
        places[i]->GetObject().Parent()->SetActive(used);
        if (used) {
            places[i]->sprite = recipe.requiredIngredients[i].itemSprite;
        }
    }
}

} // namespace

void CafeHud::OnCreate() {
    instance = this;
}

void CafeHud::OnUpdate() {
    if (waitingText && waitingText->GetObject().IsActiveInScene() && CafeCustomerManager::instance) {
        // Set only on change: the panel stays up while the player waits at the counter.
        if (std::string now = CafeCustomerManager::instance->WhatNowAtTheCounter(); now != waitingShown) {
            waitingShown = std::move(now);
            Localize(waitingText, waitingShown);
        }
    }
}

void CafeHud::EnableMachineInteractBtn(bool shown) {
    Show(machineInteractBtn, shown);
}

void CafeHud::EnableCafeCashCounterUIPanel(bool shown) {
    Show(cashCounterPanel, shown);
}

void CafeHud::SetDataInCashCounterPanel(const CafeCustomer& customer) {
    const Recipe* recipe = Cafe().GetRecipe(customer.recipeID);
    if (!recipe) {
        ResetDataInCafeCashCounterPanel();
        return;
    }
    Localize(customerNameText, customer.customerName);
    recipeNameText->text = recipe->recipeName;
    orderCategoryText->text = NameOf(customer.cafeCustomerCategory);
    priceText->text = fmt::format("${}", recipe->productSellingPrice);
    productImage->sprite = recipe->finalProductSprite;
    ShowOrder(true);
    waitingText->SetActive(false);
    ShowIngredients(counterIngredientImages, *recipe);
    EnableCafeAcceptCustomerBtn();
    EnableCafeRejectCustomerBtn();
}

void CafeHud::ResetDataInCafeCashCounterPanel() {
    for (const Ref<Text>& text : {customerNameText, recipeNameText, orderCategoryText, priceText}) {
        text->text = "";
    }
    ShowOrder(false);
    // With nobody to serve the panel offers no button, and says who comes next instead.
    Show(acceptBtn, false);
    Show(rejectBtn, false);
    waitingText->SetActive(true);
    OnUpdate();
}

/// The product's picture and the row of ingredients, each on its card, which go with them: an empty card would look
/// like an order whose picture is missing.
void CafeHud::ShowOrder(bool shown) {
    Show(productImage->GetObject().Parent(), shown);
    productImage->SetActive(shown);
    Show(counterIngredientImages.front()->GetObject().Parent()->Parent(), shown);
}

// A button comes back only for an order on the panel: the customer who has just gone may have left nobody behind.
void CafeHud::EnableCafeAcceptCustomerBtn() {
    Show(acceptBtn, !waitingText->IsActive());
}

void CafeHud::EnableCafeRejectCustomerBtn() {
    Show(rejectBtn, !waitingText->IsActive());
}

void CafeHud::AcceptCafeCustomerBtnClick() {
    Show(acceptBtn, false);
    PlayClick();
    CafeCustomerManager::instance->OnAcceptCustomerInQueue(true);
}

void CafeHud::RejectCafeCustomerBtnClick() {
    Show(rejectBtn, false);
    PlayClick();
    CafeCustomerManager::instance->OnRejectCustomerInQueue();
}

void CafeHud::OnLeaveCashCounter() {
    PlayClick();
    EnableCafeCashCounterUIPanel(false);
    Cafe().LeaveCashCounter();
}

void CafeHud::EnableCafeMachinePanel(bool shown) {
    Show(machinePanel, shown);
    if (shown) {
        Show(machineProgressText->GetObject().Parent(), false);
    }
}

void CafeHud::ShowRecipeUI(int recipeId, std::string_view whose) {
    const Recipe* recipe = Cafe().GetRecipe(recipeId);
    if (!recipe) {
        DisableCurrentRecipeUI();
        return;
    }
    currentRecipeName->text = recipe->recipeName;
    recipeHintText->text = std::string(whose);
    currentRecipeImage->sprite = recipe->finalProductSprite;
    ShowIngredients(recipeIngredientImages, *recipe);
    OnWrongRecipeResetPlacedProductUI();
    ShowRecipeHint(Cafe().IsBusinessOpend());
    Show(recipePanel, true);
}

void CafeHud::ShowRecipeHint(bool isOpen) {
    Show(recipeHint, isOpen);
    Show(closedHint, !isOpen);
}

void CafeHud::DisableCurrentRecipeUI() {
    Show(recipePanel, false);
}

void CafeHud::OnCorrectlyItemPlaced(int position) {
    if (position >= 0 && position < int(recipeIngredientTicks.size())) {
        recipeIngredientTicks[position]->SetActive(true);
    }
}

void CafeHud::OnWrongRecipeResetPlacedProductUI() {
    for (const Ref<Object>& tick : recipeIngredientTicks) {
        tick->SetActive(false);
    }
}

void CafeHud::UpdateCafeMachineProgressText(bool shown, std::string_view text, Ref<Object> place) {
    UIController::instance->areaProgress->SetViewPlace(shown ? place : nullptr);
    machineProgressText->text = std::string(text);
    cookingLineText->text = std::string(text);
    // Each text stands on a card of its own, which comes and goes with it; the cooking view's is in its panel.
    Show(machineProgressText->GetObject().Parent(), shown && !text.empty() && !machinePanel->IsActive());
    Show(cookingLineText->GetObject().Parent(), shown && !text.empty());
}

void CafeHud::OnLeaveMachine() {
    PlayClick();
    Cafe().LeaveMachine();
}

void CafeHud::OnMachineInteract() {
    PlayClick();
    Cafe().EnableCafeMachineCamera();
}
