#pragma once

#include "engine/scene/scene.h"

class Image;
class Slider;
class Text;
class Toggle;

/// The computer's Fuel page: the tank's gauge, fuel orders, the larger tanks, and the switches of the gas station and
/// the car wash.
class FuelTab : public Component {
public:
    Ref<Slider> orderSlider;
    Ref<Text> orderLitresText;
    Ref<Text> orderPriceText;
    /// The gauge: "12.5L / 500.00L" and its bar.
    Ref<Text> homeFuelreserveTxt;
    Ref<Image> homeFuelBar;
    Ref<Toggle> fuelToggle;
    Ref<Toggle> carwasherToggle;
    Ref<Object> upgradeButton;
    Ref<Text> upgradeButtonText;
    Ref<Object> tankPanel;
    Ref<Image> tankPicture;
    Ref<Text> currentCapacityText;
    Ref<Text> nextCapacityText;
    Ref<Text> upgradeTankPriceText;
    Ref<Text> totalAdsToUpgradeTankText;

    void OnFirstFrame() override;

    /// The page has opened: the order's range is what still fits in the tank.
    void Show();
    void OnChangeFuelSlider(float litres);
    void OrderFuel();
    void UpdateGasReserves();
    void OnPressOpenGasStation();
    void OnPressOpenCarWasher();
    void OpenUpgradeFuelTankPanel();
    void CloseUpgradeFuelTankPanel();
    void UpgradeFuelTankBtnClicked();
    void UpgradeFuelTankByAd();

private:
    void ShowSwitches();
    void ShowUpgrade();
    void ShowTankPanel();
};
