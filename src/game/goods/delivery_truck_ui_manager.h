#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/scene.h"

class Button;
class Image;
class Text;
class Toggle;

/// The computer's trucks tab, and the HUD's countdown to the next delivery.
class DeliveryTruckUIManager : public Component {
public:
    static inline Ref<DeliveryTruckUIManager> Instance;

    Ref<Object> deliveryCountPanel;
    Ref<Text> nextDeliveryTimer;
    Ref<Button> blitzButton;
    Ref<Button> adButton;
    Ref<Text> blitzPriceText;

    /// The mark on each truck's card, in the order of the truck table.
    std::vector<Ref<Object>> selectionMarkers;
    Ref<Image> vehicleDisplyImg;
    Ref<Text> vehicleNameText;
    Ref<Text> vehicleCapacityText;
    Ref<Text> vehicleChargesText;
    Ref<Text> vehicleUnloadingCharges;
    /// The button that buys or selects the truck.
    Ref<Image> purchaseBtnImg;
    Ref<Text> vehiclePriceText;
    Color purchaseColor;
    Color selectColor;
    Color selectedColor;
    Ref<Toggle> unloadToggle;
    Ref<Toggle> saveSettingToggle;
    int BlitzAmountForSkip = 2;

    void OnCreate() override;

    Routine InitializeVehiclePanels();
    void OnDeliveryTabPressed();
    void OnSelectVehicle(int index);
    void OnPurchaseVehiclePressed();
    void UpdateAutoUnloading(bool autoUnloading);
    void UpdateSettingSave(bool saveSetting);

    void UpdateDeliveryTimer(float timer);
    void UpdateDeliveryTimer(std::string_view msg);
    void UpdateBlitzCounter(int blitzCount);
    void UpdateFastDeliveryBtns(bool enable);
    void OnClickRV();
    void OnClickBlitz();

private:
    int currentVehicleIndex = 0;
};
