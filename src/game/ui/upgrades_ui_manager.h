#pragma once

#include <functional>
#include <vector>

#include "engine/scene/scene.h"
#include "game/ui/tabbed_page.h"

class Image;
class Text;

/// Whether something can be bought.
enum class LockState { Locked, Purchasable, Owned };

/// The card of one thing that can be bought.
class UpgradeCard : public Component {
public:
    void Show(LockState state, int reqLevel);

    Ref<Image> picture;
    Ref<Text> nameText;
    Ref<Text> priceText;
    /// Its Image takes the state's colour.
    Ref<Object> buyButton;
    Ref<Text> buyLabel;
    /// By LockState.
    Color buttonColors[3];
};

/// The computer's upgrades screen: a card for each room of the map.
class UpgradesUIManager : public Component {
public:
    static inline Ref<UpgradesUIManager> instance;

    void OnCreate() override;
    Routine InitializeUpgradePanels();
    void OnUpgradeCatBtnPressed(int upgrdIndex);
    void OnUpgradeSubCatBtnPressed(int subUpgrdIndex);
    /// Refreshes every card.
    void UpdateLockStatus();
    void OnUpgradeBtnPressed(int roomIndex);
    LockState GetRoomLockStatus(int roomIndex) const;

    /// The first sub-category of the first holds the rooms, in `cardGrid`.
    std::vector<CategoryPanel> upgradeCategories;
    Ref<Object> cardGrid;
    /// Has an UpgradeCard.
    Prefab upgrdBtnRef;
    /// The gas station's page, for its filling points' cards; empty on a map without it.
    Ref<Object> stationCardGrid;
    /// What a business's cards do when the screen is shown again.
    std::vector<std::function<void()>> refreshers;

private:
    Routine InitializeMotelUpgrade();

    std::vector<Ref<UpgradeCard>> cards;
    int currentUpgrdCat = -1;
    int currentSubCat = -1;
};
