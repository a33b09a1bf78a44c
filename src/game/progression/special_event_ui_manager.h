#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/scene.h"

class Image;
class Text;
struct ItemData;

struct EventTab {
    Ref<Object> tabPanel;
    /// The mark on its button while it is selected.
    Ref<Object> selectedMark;
};

/// One day of the streak.
class EventDayCell : public Component {
public:
    Ref<Text> dayText;
    Ref<Text> rewardText;
    Ref<Object> comingMark;
    Ref<Object> nextMark;
    Ref<Object> collectedMark;

    void Show(int day, int reward, int streak);
};

/// One card of the event's shop.
class SpecialEventItem : public Component {
public:
    Ref<Text> itemName;
    Ref<Text> itemPrice;
    Ref<Image> itemImage;

    void OnSpawnItem(const ItemData& item);
    void OnPressItem();

private:
    void OnConfirmItemPurchase();
    bool RefuseIfTooDear() const;

    const ItemData* itemData = nullptr;
};

/// The holiday event's screen: the streak, the daily reward, the video offer and the shop.
class SpecialEventUIManager : public Component {
public:
    static inline Ref<SpecialEventUIManager> instance;

    Ref<Object> eventBtn;
    Ref<Object> eventPanel;
    std::vector<EventTab> tabs;
    std::vector<Ref<Text>> rewardTimers;
    Ref<Text> eventCurrencyText;
    /// The same count on the HUD's button, where the player sees what a reward brought.
    Ref<Text> eventBtnCurrencyText;
    Ref<Text> currencyAnimText;
    Ref<Text> rvRewardText;

    Ref<Object> dailyRewardContainer;
    Prefab dailyRewardRef;
    Ref<Object> eventItemsContainer;
    Prefab itemBtnRef;

    Ref<Object> rewardPanel;
    Ref<Text> rewardCountText;
    Ref<Text> rewardStreakText;

    Ref<Object> responsePanel;
    Ref<Text> responseText;

    /// The event's theme in its shop.
    Ref<Text> themePriceText;
    Ref<Object> themeCard;

    Ref<Object> confirmPanel;
    Ref<Text> cnfrmItemNameText;
    Ref<Text> cnfrmItemPriceText;
    Ref<Image> cnfrmItemImg;

    void OnCreate() override { instance = this; }

    /// Lists an item of the catalogue in the event's shop. Call it before InitializeUI.
    void AddItem(const ItemData& item);
    Routine InitializeUI();

    bool IsUIInitialized() const { return isUIInitialized; }
    void OnDisplayEventPanel();
    void OnCloseEventPanel();
    void OnPressTab(int index);
    void OnVideoRewardPressed();

    void CheckToDeliverDailyReward();
    void OnDoubleRewardPressed();
    void OnCloseDailyEarnedReward();

    void DisplayItemConfirmPanel(const ItemData& item, std::function<void()> action);
    void OnConfirmPurchase();
    void OnThemePurchasePress();
    void OnConfirmThemePurchase();
    void OnCloseConfirmation();

    void UpdateRewardTimer(std::string_view text);
    void UpdateCurrency(int val);
    void DisplayResponse(std::string_view msg, float seconds);

private:
    bool GameFlowConditionsMet() const;
    /// Why the event's theme cannot be bought now, told to the player; false when it can.
    bool RefuseTheme();
    static bool IsOtherRewardShown();
    void ShowStreak();
    void DisplayDailyEarnedReward();
    Routine PlayCurrencyAnim();

    std::vector<const ItemData*> specialEventItems;
    std::function<void()> confirmAction;
    RoutineHandle currencyAnim;
    bool isUIInitialized = false;
};
