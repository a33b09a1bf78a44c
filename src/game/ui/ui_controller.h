#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene.h"
#include "game/base/ui_types.h"

class AreaProgressBar;
class BankCloseOffer;
class BusinessSwitches;
class CctvViewPanel;
class CheckoutPanel;
class Control;
class HandControls;
class HudDrawers;
class HudMessages;
class ItemShop;
class OfferPanels;
class PcPanel;
class RewardPanel;
class ShopCart;
class StatusBar;
class SystemPanels;
class Text;
enum class BoosterType;
enum class EmployeeType;
enum class VehicleType;

/// The one front door of a map's HUD. It shows what it is told and changes no money, XP or business itself. Each
/// group of operations is carried out by the panel named above it, and is defined in that panel's file.
class UIController : public Component {
public:
    using Action = std::function<void()>;

    static inline Ref<UIController> instance;

    void OnCreate() override;
    /// Fills every screen from the map's data. The map's start-up awaits it once the managers have loaded.
    Routine InitializeUIController();
    /// Raised once every screen has been filled. A business's own panels that wait for the map's data listen here.
    Signal<> filled;

    // HudMessages. Texts are English; they are translated as they are shown.

    /// A toast for three seconds; not shown to a player above `maxLevelToShow`, unless that is 0.
    void DisplayInstructions(std::string_view instruction, int maxLevelToShow = 0);
    /// Takes that toast down at once, if it is the one showing: what it said no longer holds.
    void WithdrawInstruction(std::string_view instruction);
    /// News of money that came or went without a sale, such as a theft, its recovery or wages, on a line of its own
    /// under the toast: no other toast takes its place, and each stays three seconds, or as long as a loss when
    /// `asLongAsLoss`, as money that comes back after it went.
    void DisplayMoneyNews(std::string_view news, MoneyWay way, bool asLongAsLoss = false, float atLeast = 0);
    void DisplayHoverObjectName(std::string_view name, bool enableParent, HoverInstructionType type);
    /// Dropped while another is showing.
    void EnablePopupNotification(std::string_view msg, float waitTime);
    void DisplayQuestInstruction(std::string_view instruction, std::string_view heading, bool playAnim,
                                 bool displayOnTop, bool instantDisplay);
    /// Slides the quest card in again, if a quest is current.
    void DisplayQuest();
    /// Slides the quest card out; with the flag, the quest is no longer current.
    void RemoveQuestInstruction(bool updateDisplayFlag);
    void UpdateAdsTimer(int time);
    void EnableSavingProgressNotification(bool enable);
    void UpdateSavingProgressText(std::string_view msg, SavingMsgType typeIndex);

    // StatusBar. The pop-ups only animate: change the value first.

    void SetPlayerCurrency();
    void UpdateCurrency(int amount);
    void UpdateBlitz(int amount);
    /// Looks for a level-up when the pop-up ends.
    void UpdateXP(int amount, bool useXPBooster);
    void UpdateMotelLevelAndXPBar();
    void EnableCashContainers(bool enable);
    void UpdateGameTime(float time, int day);

    // HandControls.

    /// The first-person controls and the objectives, which give way to counters and other views.
    void EnableFPSPanel(bool enable, bool enableCurrencyToo);
    void OnChangeInteraction(InteractType index, bool enable);
    void ChangeInteractBtnImg(InteractType index);
    void SetPickBtnColor(Color color);
    void EnablePickupFillBar(bool enable);
    void UpdatePickupFillBar(float val);
    /// Icon 0 throws; icon 1 puts the paint away.
    void EnableThrowBtn(bool enable, int iconIndex = 0);
    void EnableDynamicPlacingBtns(bool enable);
    void EnableVehicleControllerPanel(bool state);
    void EnablePlayerStoreBtn();
    /// Ends the call for attention that the fast-travel button makes on a map where it has never been used.
    void ResetFastTravelBtnImg();
    /// Takes the hand tool whose object has this name, unless an item is carried.
    void OnClickToolsButton(std::string_view toolName);
    void OnPressDeactivateAllToolsButton();
    void UpdateSellingPrice(std::string_view msg);
    void DisableSellBtn();
    void EnableSellMachineRVIcon(bool enable);
    void SetPaintCountContainer(int countOfPaint);

    // SystemPanels.

    void EnableNoCashPanel();
    void EnableNotEnoughBlitzPanel();
    void OpenNoNetPanel();
    void EnableNewChangePanel(bool enable);
    /// Shows the league's button while the league is on.
    void EnableLeagueBtn(bool enable);
    void EnableContestBtn(bool enable);
    /// Opens the contest: its promotion, or its home screen to one who has joined.
    void ContestBtnPressed();
    /// Puts a name into the motel's name field of the computer.
    void UpdateMotelNameField(const std::string& motelName);
    void LeagueBtnPressed();
    void Fade(FADE fadeDir, float fadeDuration, float startDelay);
    /// Stops the game, and shows the pause panel with the settings beside it.
    void OnPressPause();
    void OnPressResume();
    /// Saves, then loads the menu.
    void OnPressHome();

    // HudDrawers: the waiting customers and the running timers.

    void UpdateBusinessAlertText(int val, BusinessCustomerType type);
    /// Call after showing a timer.
    void EnableTimerContainerBtn();
    /// Call when a timer ends: the drawer goes unless another one is running.
    void CheckToDisableTimerContainer();

    // AreaProgressBar.

    /// Headed by the task at `currentIndex`; past the last one it hides the bar.
    void UpdateAreaProgressBar(int currentIndex, const std::vector<AreaProgressTask>& tasks);
    void UpdateAreaProgressBar(std::string_view instruction, const std::vector<AreaProgressTask>& tasks,
                               Ref<Object> place = nullptr);
    /// A line that names a place has the guide's marker over it, while no lesson points elsewhere.
    void UpdateGameProgressText(bool enable, std::string_view progressText, Ref<Object> place = nullptr);
    /// Leaves the bar up until the tutorial's second room is done.
    void DisableProgressBar();

    // OfferPanels: each runs `successAction` once for every video watched.

    void EnableHiringPanel(EmployeeType type, std::string_view name, float time, int rvCount, Action successAction,
                           Action failure);
    void OnCloseHiringRV();
    void EnableMonetizationRVPanel(std::string_view vehicleName, const Sprite& icon, VehicleType vechicleType,
                                   float time, Action successAction, Action failure, int required);
    void ShowVehicleRVPanel(bool status);
    void EnableMoneyBoxPanel(int amount, int rvCount, Action successAction, Action failure);
    void ShowMoneyBoxRVPanel(bool status);
    void ShowGameBoosterPanel(BoosterType boosterType, float duration, const Sprite& icon, std::string_view description,
                              Action successAction, Action failureAction);
    void EnableGameBoosterPanel(bool state);

    // RewardPanel.

    /// Header 0 is a tutorial task's, 1 an objective's. On the ship it also pays the voyage's earnings.
    /// `successAction` runs when the video for the triple claim has been watched.
    /// The rewards are paid already, `rewardCash` of them in cash; on the ship the panel pays the voyage's earnings.
    void EnableInGameRewardPanel(int headerIndex, std::string_view eventId, const std::vector<RewardDisplay>& rewards,
                                 int rewardCash, std::function<void(const std::string&)> successAction,
                                 Action closeAction);
    void OnCloseInGameRewardPanel(bool btnPrsd);

    // PcPanel and the pages of the computer.

    /// Opens the computer on the page that fits where the player stands.
    void OnPressPC();
    void OnPcTabPressed(PcTab tabId);
    /// Selects a tab, then a shop category and sub-category when they are not -1. It does not open the computer.
    void OpenGameStorePanel(PcTab tabPressed, int mainCat, int subCatId);
    void OnClosePCPanel();
    /// Opens the bank on its cash offers.
    void OnPressCashContainer();
    /// The computer opens on its home page again as a theme preview ends.
    void BackFromThemePreview();
    /// Opens the bank on its Blitz offers.
    void OnPressBlitzContainer();
    /// Refreshes the open tab after a level-up.
    void OnUpdateLevel();
    /// The shop's button for {category name, sub-category id, row}, or a leading part of that, scrolled into view.
    Ref<Object> FetchStoreDynamicBtns(const std::vector<std::string>& ids);
    /// Call when the selected truck or its unloading setting has changed.
    void UpdateCheckoutDeliveryTruck();

    // What other systems show, hide or fill themselves.

    Ref<Object> fpsModePanel;
    /// Esc pauses through it, unless a bar below it, such as the inventory's, takes Esc to close.
    Ref<Control> pauseButton;
    Ref<Object> leagueBtn;
    Ref<Object> contestBtn;
    Ref<Object> pcClickPanel;
    Ref<Object> boxOpenBtn;
    Ref<Object> paintCountContainer;

    Ref<Object> thiefBusterBtn;
    Ref<Object> recoverTheftMoneyBtn;
    Ref<Object> theifTimeContainer;
    Ref<Text> theifTimer;
    Ref<Text> theifCountText;
    Ref<Object> SpeedBoostTimerContainer;
    Ref<Text> SpeedBoosterTimerText;
    Ref<Object> playerVehicleTimerContainer;
    Ref<Text> playerVechicleTimerText;
    Ref<Object> xpbooster2xicon;

    /// What the reward panel last paid for a voyage.
    int _totalVoyageEarnings = 0;
    /// The player has looked at the bank without taking an offer, so closing the computer makes one more.
    bool canDisplayIAPCloseRV = false;

    // The panels behind the door.

    Ref<HudMessages> messages;
    Ref<StatusBar> statusBar;
    Ref<HandControls> hands;
    Ref<SystemPanels> systemPanels;
    Ref<HudDrawers> drawers;
    Ref<AreaProgressBar> areaProgress;
    Ref<OfferPanels> offers;
    Ref<BankCloseOffer> bankCloseOffer;
    Ref<RewardPanel> rewardPanel;
    Ref<CctvViewPanel> cctvView;
    Ref<PcPanel> pc;
    Ref<BusinessSwitches> switches;
    Ref<ItemShop> shop;
    Ref<ShopCart> cart;
    Ref<CheckoutPanel> checkout;
};
