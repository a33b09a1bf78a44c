/*
 * Fills the trucks tab from DeliveryTruckManager and passes the player's presses back to it.
 * Opening the tab shows the active truck, and OnSelectVehicle then redraws the panel for whichever
 * card is viewed. Viewing only moves currentVehicleIndex; the purchase button acts on that index,
 * so a truck becomes active or owned only through the manager. The timer, blitz and button methods
 * are setters for the countdown display and keep no state of their own.
 */
#include "game/goods/delivery_truck_ui_manager.h"

#include "engine/ui/controls.h"
#include "game/core/localization.h"
#include "game/core/notices.h"
#include "game/goods/delivery_truck_manager.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/ui/ui_controller.h"

// Until this has run, Instance is empty for whoever reaches the UI through it.
void DeliveryTruckUIManager::OnCreate() {
    Instance = this;
}

// There is nothing to wait for, so the coroutine ends in one go. DeliveryTruckManager::instance
// has to be set by then, since the tab reads it at once.
Routine DeliveryTruckUIManager::InitializeVehiclePanels() {
    OnDeliveryTabPressed();
    co_return;
}

void DeliveryTruckUIManager::OnDeliveryTabPressed() {
    // The active truck's index is worked out from its address, so GetActiveTruckData has to return
    // an element of the table itself. A reference to a copy would make the subtraction
    // meaningless.
    const DeliveryTruckManager& trucks = *DeliveryTruckManager::instance;
    OnSelectVehicle(int(&trucks.GetActiveTruckData() - trucks.availabeDeliveryTruck.data()));
}

void DeliveryTruckUIManager::OnSelectVehicle(int index) {
    const DeliveryTruckManager& trucks = *DeliveryTruckManager::instance;
    // An index outside the table makes at() throw before anything has changed, so
    // currentVehicleIndex keeps its last valid value.
    const DeliveryTrucks& truck = trucks.availabeDeliveryTruck.at(index);
    currentVehicleIndex = index;
    // Exactly the viewed card is marked: with three cards and index 1 the markers become off, on,
    // off.
    for (int card = 0; card < int(selectionMarkers.size()); ++card) {
        selectionMarkers[card]->SetActive(card == index);
    }
    vehicleDisplyImg->sprite = truck.deliveryTruckImage;
    vehicleNameText->text = ToUpper(Translate(truck.truckname));
    Localize(vehicleCapacityText, fmt::format("{} boxes", truck.deliveryTruckCapacity));
    vehicleChargesText->text = fmt::format("$ {}.00", truck.deliveryCharges);
    vehicleUnloadingCharges->text = fmt::format("$ {}.00", truck.unloadingCharges);
    unloadToggle->SetOn(trucks.IsAutoUnloadingEnabled());
    saveSettingToggle->SetOn(trucks.IsDeliverySettingsSaved());

    const bool isOwned = trucks.IsVehiclePurchased(index);
    // Compared by address, so two trucks with the same figures still count as different ones.
    const bool isSelected = &truck == &trucks.GetActiveTruckData();
    // Selected is tested before owned, here and for the label. A truck priced at 500 reads "$500"
    // until it is owned, then "Select", and "Selected" while it is the active one.
    purchaseBtnImg->color = isSelected ? selectedColor : isOwned ? selectColor : purchaseColor;
    Localize(vehiclePriceText, isSelected ? "Selected" : isOwned ? "Select" : fmt::format("${}", truck.truckPrice));
}

void DeliveryTruckUIManager::OnPurchaseVehiclePressed() {
    DeliveryTruckManager& trucks = *DeliveryTruckManager::instance;
    // Pressing the button on the active truck does nothing, not even show a message.
    if (currentVehicleIndex == trucks.truckData->activeTruckId) {
        return;
    }
    // The same button selects an owned truck and buys one that is not owned. When the purchase
    // returns false, no message comes from here.
    if (trucks.IsVehiclePurchased(currentVehicleIndex)) {
        trucks.SetActiveTruckData(currentVehicleIndex);
        UIController::instance->UpdateCheckoutDeliveryTruck();
        Toast("Vehicle Selected Successfully!");
    } else if (trucks.OnPurchasedVehicle(currentVehicleIndex)) {
        Toast("Vehicle Purchased Successfully!");
    }
    // The panel is drawn again after either outcome, so that the button's colour and label match
    // the new state.
    OnSelectVehicle(currentVehicleIndex);
}

void DeliveryTruckUIManager::UpdateAutoUnloading(bool autoUnloading) {
    unloadToggle->SetOn(autoUnloading);
    // The toggle, the stored setting and the checkout are brought up to date together, so that
    // they do not show different values.
    DeliveryTruckManager::instance->truckData->autoDeliveryUnloading = autoUnloading;
    UIController::instance->UpdateCheckoutDeliveryTruck();
    Toast("Delivery Unloading Updated!");
}

void DeliveryTruckUIManager::UpdateSettingSave(bool saveSetting) {
    saveSettingToggle->SetOn(saveSetting);
    DeliveryTruckManager::instance->truckData->saveDeliverySettings = saveSetting;
    Toast("Save Delivery Settings Updated!");
}

void DeliveryTruckUIManager::UpdateDeliveryTimer(float timer) {
    nextDeliveryTimer->text =
        fmt::format("{} <color=#00FF19>{}</color>", Translate("Delivers In"), FormatMinutesSeconds(timer));
}

// This overload replaces the whole countdown line with a translated message, where the other one
// translates just the label before the time.
void DeliveryTruckUIManager::UpdateDeliveryTimer(std::string_view msg) {
    nextDeliveryTimer->text = Translate(msg);
}

void DeliveryTruckUIManager::UpdateBlitzCounter(int blitzCount) {
    blitzPriceText->text = std::to_string(blitzCount);
}

void DeliveryTruckUIManager::UpdateFastDeliveryBtns(bool enable) {
    blitzButton->interactable = enable;
    adButton->interactable = enable;
}

void DeliveryTruckUIManager::OnClickRV() {
    DeliveryTruckManager::instance->OnRVBtnPressed();
}

void DeliveryTruckUIManager::OnClickBlitz() {
    // The tutorial is told of the press first, and regardless of whether the manager then skips
    // the wait.
    GameTutorialManager::instance->OnActionBtnPressed("Blitz_Btn");
    DeliveryTruckManager::instance->OnBlitzBtnPressed();
}
