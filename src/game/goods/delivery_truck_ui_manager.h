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
};
