/*
 * Drives the event screen: the daily reward card, the streak cells, the shop and the confirmation
 * panel that items and the theme share. InitializeUI builds it from the data held by
 * SpecialEventManager, and until it finishes neither the event panel nor the daily reward can
 * open. A purchase runs from a press through a price check and a stored confirmAction to a second
 * price check, and only then is currency taken. The balance, streak and purchase flag live in
 * SpecialEventManager, while this code keeps the display state and the pending action.
 */
#include "game/progression/special_event_ui_manager.h"

#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_rect.h"
#include "game/ads/ads_mediation_manager.h"
#include "game/ads/rewarded_video.h"
#include "game/base/item_data.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/localization.h"
#include "game/core/notices.h"
#include "game/core/sound_controller.h"
#include "game/goods/box_manager.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/progression/level_up_ui_manager.h"
#include "game/progression/special_event_manager.h"
#include "game/themes/external_theme_manager.h"
#include "game/ui/pop_up_queue.h"
#include "game/ui/reward_panel.h"
#include "game/ui/ui_controller.h"

namespace {

constexpr float kResponseSeconds = 2;
/// How often a reward that waits for the screen to be free looks again.
constexpr float kLaterCheckSeconds = 1;
// Names the pending retry, so that a newer check can cancel it.
constexpr const char* kLaterCheck = "DailyRewardLater";
constexpr float kCurrencyAnimSeconds = 1;
// Index into tabs: the tab that the panel opens on, and that a refusal for lack of currency
// switches to.
constexpr int kRewardsTab = 0;
constexpr float kBoughtSeconds = 1;
constexpr const char* kThemeName = "Holiday Theme";
constexpr const char* kThemePictogram = "🎄";

/// The panel covers the HUD, so it tells of a failed video itself.
VideoOptions AnswerOnPanel() {
    // Captures nothing and finds the screen through instance when it is called, as the answer may
    // come long after the press.
    const auto respond = [](const std::string& why) {
        SpecialEventUIManager::instance->DisplayResponse(why, kResponseSeconds);
    };
    return {.needsConnection = false, .onFailure = respond};
}

// For subcategory 2, item 5 and the deed "Prsd" the name ends in _2_5_Prsd, after the name of the
// main category.
std::string ItemEvent(const ItemData& item, std::string_view deed) {
    return fmt::format("EvntItm_{}_{}_{}_{}", NameOf(item.mainCatID), item.subCatID, item.itemID, deed);
}

} // namespace

// Exactly one mark is on for any day. With a streak of 3, days 1 and 2 show as collected, day 3 as
// next and day 4 as coming.
void EventDayCell::Show(int day, int reward, int streak) {
    Localize(dayText, fmt::format("Day-{}", day));
    rewardText->text = std::to_string(reward);
    comingMark->SetActive(day > streak);
    nextMark->SetActive(day == streak);
    collectedMark->SetActive(day < streak);
}

void SpecialEventItem::OnSpawnItem(const ItemData& item) {
    // Only the address is kept, so the item must outlive this card; the press and confirm handlers
    // read it later.
    itemData = &item;
    Localize(itemName, item.itemName);
    itemPrice->text = std::to_string(item.targetCurrencyPrice);
    itemImage->sprite = item.itemSprite;
}

// True means the purchase must stop and the player has been told why. A balance equal to the price
// is enough: 50 buys an item at 50, while 49 is refused.
bool SpecialEventItem::RefuseIfTooDear() const {
    if (SpecialEventManager::instance->GetEarnedCurrency() >= itemData->targetCurrencyPrice) {
        return false;
    }
    SpecialEventUIManager::instance->DisplayResponse("Do Not Have Enough Currency!", kResponseSeconds);
    SpecialEventUIManager::instance->OnPressTab(kRewardsTab);
    return true;
}

void SpecialEventItem::OnPressItem() {
    GameManager::CallFireBase(ItemEvent(*itemData, "Prsd"));
    if (!RefuseIfTooDear()) {
        SpecialEventUIManager::instance->DisplayItemConfirmPanel(*itemData, [this] { OnConfirmItemPurchase(); });
    }
}

void SpecialEventItem::OnConfirmItemPurchase() {
    // The price is checked again because the balance is read anew here, not carried over from the
    // press that opened the panel.
    if (RefuseIfTooDear()) {
        return;
    }
    BoxManager::instance->StartSpawnBoxes({{itemData, 1}});
    SpecialEventManager::instance->UpdateEventCurrency(-itemData->targetCurrencyPrice);
    GameManager::CallFireBase(ItemEvent(*itemData, "Prchsd"));
}

void SpecialEventUIManager::AddItem(const ItemData& item) {
    specialEventItems.push_back(&item);
}

Routine SpecialEventUIManager::InitializeUI() {
    const SpecialEventManager& event = *SpecialEventManager::instance;
    // With no event data the routine ends before the button is shown, and isUIInitialized stays
    // false.
    if (!event.isDataInitialized) {
        co_return;
    }
    eventBtn->SetActive(true);
    eventCurrencyText->text = eventBtnCurrencyText->text = std::to_string(event.GetEarnedCurrency());
    rvRewardText->text = fmt::format("+{}", event.eventRemoteData->rvReward);
    UpdateRewardTimer("Holiday");
    for (int day = 0; day < event.eventRemoteData->RewardDays(); ++day) {
        dailyRewardRef.Spawn(dailyRewardContainer);
    }
    // Needs the cells spawned just above, since it walks the container's children.
    ShowStreak();
    if (event.savedData->eventThemePurchased) {
        Localize(themePriceText, "Purchased");
    } else {
        themePriceText->text = std::to_string(event.eventRemoteData->themePrice);
    }
    // The shop cards are spawned a frame later than the day cells, which spreads the work.
    co_await NextFrame();
    for (const ItemData* item : specialEventItems) {
        itemBtnRef.Spawn(eventItemsContainer).Get<SpecialEventItem>()->OnSpawnItem(*item);
    }
    // Set last, so that the panel cannot open on a half-filled shop.
    isUIInitialized = true;
}

void SpecialEventUIManager::ShowStreak() {
    const SpecialEventManager& event = *SpecialEventManager::instance;
    // Days count from 1 and children from 0, so day 1 is child 0. Every child of the container
    // must carry an EventDayCell.
    for (int day = 1; day <= dailyRewardContainer->ChildCount(); ++day) {
        dailyRewardContainer->Child(day - 1).Get<EventDayCell>()->Show(day, event.eventRemoteData->RewardOfDay(day),
                                                                       event.savedData->rewardStreakCounter);
    }
}

// Needs the Room_2 tutorial finished and at least two customers served.
bool SpecialEventUIManager::GameFlowConditionsMet() const {
    return GameTutorialManager::instance->IsAreaTutorialComplete("Room_2") &&
           GameController::instance->gameData.motelCustomerServed > 1;
}

void SpecialEventUIManager::OnDisplayEventPanel() {
    if (!isUIInitialized) {
        Toast("Event Not Available!");
        return;
    }
    if (!GameFlowConditionsMet()) {
        Toast("Event Not Unlocked Yet!");
        return;
    }
    eventPanel->SetActive(true);
    OnPressTab(kRewardsTab);
    AdsMediationManager::instance->RemoveBannerAd();
    GameController::instance->EnablePlayerMainCam(false);
}

// Undoes what opening did to the banner and the player's camera, so the two must stay paired.
void SpecialEventUIManager::OnCloseEventPanel() {
    eventPanel->SetActive(false);
    AdsMediationManager::instance->DisplayBanner();
    GameController::instance->EnablePlayerMainCam(true);
}

void SpecialEventUIManager::OnPressTab(int index) {
    GameManager::CallFireBase(fmt::format("EventTab_{}_Prsd", index));
    for (int tab = 0; tab < std::ssize(tabs); ++tab) {
        tabs[tab].tabPanel->SetActive(tab == index);
        tabs[tab].selectedMark->SetActive(tab == index);
    }
    // The streak counter must lie between 1 and the number of cells: a counter of 4 centres the
    // list on child 3.
    const Object& nextDay =
        dailyRewardContainer->Child(SpecialEventManager::instance->savedData->rewardStreakCounter - 1);
    dailyRewardContainer->GetInParent<ScrollView>()->CenterOn(*nextDay.Get<UiRect>());
}

void SpecialEventUIManager::OnVideoRewardPressed() {
    const auto pay = [] {
        SpecialEventManager& event = *SpecialEventManager::instance;
        event.UpdateEventCurrency(event.eventRemoteData->rvReward);
    };
    WatchVideo(this, pay, AnswerOnPanel());
}

/// Over the reward of an objective or a level, it would hide the button that collects that one.
bool SpecialEventUIManager::IsOtherRewardShown() {
    // A panel that does not exist counts as not shown.
    const auto isShown = [](const Ref<Object>& panel) { return panel && panel->IsActive(); };
    const Ref<RewardPanel> rewards = UIController::instance ? UIController::instance->rewardPanel : nullptr;
    const Ref<LevelUpUiManager> levels = LevelUpUiManager::Instance;
    return (rewards && isShown(rewards->inGameRewardPanel)) || (levels && isShown(levels->levelUpPanel));
}

// May be called at any time and does nothing until a reward is ready. While another reward is on
// screen it calls itself again after kLaterCheckSeconds.
void SpecialEventUIManager::CheckToDeliverDailyReward() {
    if (!isUIInitialized || !SpecialEventManager::instance->rewardReadyToCollect || !GameFlowConditionsMet()) {
        return;
    }
    // Drops the earlier retry, so repeated calls never leave more than one waiting.
    CancelCalls(kLaterCheck);
    if (IsOtherRewardShown()) {
        After(
            kLaterCheckSeconds, [this] { CheckToDeliverDailyReward(); }, kLaterCheck);
        return;
    }
    OfferCard(*rewardPanel, [this] {
        // Asked again when the card's turn comes, since by then the reward may have been collected
        // or another reward panel opened.
        if (SpecialEventManager::instance->rewardReadyToCollect && !IsOtherRewardShown()) {
            DisplayDailyEarnedReward();
        }
    });
}

void SpecialEventUIManager::DisplayDailyEarnedReward() {
    SpecialEventManager& event = *SpecialEventManager::instance;
    // Read before OnRewardEarned, which may move the counter on; the card must name the day being
    // paid.
    const int day = event.savedData->rewardStreakCounter;
    event.OnRewardEarned();
    rewardCountText->text = std::to_string(event.eventRemoteData->RewardOfDay(day));
    Localize(rewardStreakText, fmt::format("Collect Your Daily Reward For Day {} Of Your Streak", day));
    rewardPanel->SetActive(true);
    SoundController::instance->PlayInGameSound("sparkle");
    // Redrawn after the reward is earned, so the cells follow the counter as it stands now.
    ShowStreak();
}

void SpecialEventUIManager::OnDoubleRewardPressed() {
    GameManager::CallFireBase("EvntDoubldPrsd");
    // OnRewardEarned already ran when the card opened, so closing it, or a video that fails, costs
    // only the second payment.
    OnCloseDailyEarnedReward();
    const auto payAgain = [] { SpecialEventManager::instance->OnDoubleRewardEarned(); };
    WatchVideo(this, payAgain, AnswerOnPanel());
}

void SpecialEventUIManager::OnCloseDailyEarnedReward() {
    rewardPanel->SetActive(false);
}

// Items and the theme share this panel and confirmAction, so opening it for one replaces whatever
// the other had pending.
void SpecialEventUIManager::DisplayItemConfirmPanel(const ItemData& item, std::function<void()> action) {
    Localize(cnfrmItemNameText, item.itemName);
    cnfrmItemPriceText->text = std::to_string(item.targetCurrencyPrice);
    cnfrmItemImg->sprite = item.itemSprite;
    confirmAction = std::move(action);
    confirmPanel->SetActive(true);
}

void SpecialEventUIManager::OnConfirmPurchase() {
    // Closed first, so the panel is gone before the action shows a response or closes the whole
    // event screen. One of the two openers must have set confirmAction, as calling an empty
    // std::function throws.
    OnCloseConfirmation();
    confirmAction();
}

bool SpecialEventUIManager::RefuseTheme() {
    const SpecialEventManager& event = *SpecialEventManager::instance;
    // Asked before the price, or an owner with a low balance would be told that currency is
    // lacking.
    if (event.savedData->eventThemePurchased) {
        DisplayResponse("Theme is Already Purchased!", kBoughtSeconds);
        return true;
    }
    if (event.GetEarnedCurrency() < event.eventRemoteData->themePrice) {
        DisplayResponse("Do Not Have Enough Currency!", kResponseSeconds);
        OnPressTab(kRewardsTab);
        return true;
    }
    return false;
}

void SpecialEventUIManager::OnThemePurchasePress() {
    if (RefuseTheme()) {
        return;
    }
    Localize(cnfrmItemNameText, kThemeName);
    cnfrmItemPriceText->text = std::to_string(SpecialEventManager::instance->eventRemoteData->themePrice);
    cnfrmItemImg->sprite = Sprite::Pictogram(kThemePictogram);
    confirmAction = [this] { OnConfirmThemePurchase(); };
    confirmPanel->SetActive(true);
}

void SpecialEventUIManager::OnConfirmThemePurchase() {
    // Must come before the flag is set below, because RefuseTheme turns away a theme already
    // marked as purchased.
    if (RefuseTheme()) {
        return;
    }
    SpecialEventManager& event = *SpecialEventManager::instance;
    event.savedData->eventThemePurchased = true;
    event.ApplyEventTheme(true, false);
    event.UpdateEventCurrency(-event.eventRemoteData->themePrice);
    Localize(themePriceText, "Purchased");
    OnCloseEventPanel();
    if (ExternalThemeManager::instance) {
        ExternalThemeManager::instance->HandleSpecialThemePurchaseState();
    }
}

void SpecialEventUIManager::OnCloseConfirmation() {
    confirmPanel->SetActive(false);
}

void SpecialEventUIManager::UpdateRewardTimer(std::string_view text) {
    for (const Ref<Text>& timer : rewardTimers) {
        Localize(timer, text);
    }
}

void SpecialEventUIManager::UpdateCurrency(int val) {
    currencyAnimText->text = fmt::format("{:+}", val);
    // While the animation's handle is held, a further change only replaces the figure shown and
    // starts no second routine.
    if (!currencyAnim) {
        currencyAnim = Start(PlayCurrencyAnim());
    }
}

Routine SpecialEventUIManager::PlayCurrencyAnim() {
    currencyAnimText->SetActive(true);
    co_await RealSeconds(kCurrencyAnimSeconds);
    // The total is read at the end of the wait, so it takes in changes made meanwhile. With +25
    // and then -10 within the second, the text shows -10 and the total counts both.
    eventCurrencyText->text = eventBtnCurrencyText->text =
        std::to_string(SpecialEventManager::instance->GetEarnedCurrency());
    currencyAnimText->SetActive(false);
}

// The text changes at once, but seconds counts only for the message that opens the panel: a second
// one sent 1.5 seconds into a 2 second message is seen for half a second.
void SpecialEventUIManager::DisplayResponse(std::string_view msg, float seconds) {
    Localize(responseText, msg);
    // A message that follows another closes when that one would have.
    if (!responsePanel->IsActive()) {
        responsePanel->SetActive(true);
        AfterReal(seconds, [this] { responsePanel->SetActive(false); });
    }
}
