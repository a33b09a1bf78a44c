// The price panel of the previewed theme, its purchase with cash or the event's currency, and trials for videos.

#include "engine/data/log.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "game/ads/ads_mediation_manager.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/localization.h"
#include "game/progression/special_event_manager.h"
#include "game/progression/special_event_ui_manager.h"
#include "game/themes/external_theme_catalogue.h"
#include "game/themes/external_theme_manager.h"
#include "game/ui/ui_controller.h"
#include "platform/preferences.h"

namespace {

// Decides what the viewed theme costs the player and what follows payment. A press goes through
// OnPurchasePress to OnConfirmPurchase, which charges cash or event currency or shows a video. A
// paid theme ends in OnSuccessThemePurchase, while enough videos lead to a timed trial through
// ActivateTrialTheme; both update savedData and start the routine that puts the theme on the map.
// The purchase handlers work on curThemeIndex, the theme on view. CountDownTrial runs from
// OnUpdate, and when a trial ends, another one from the record or the applied theme takes over.
constexpr const char* kShowVideoOfferKey = "ShowRVBtn";
// Integer division: a price of 2500 becomes 25, and one below 100 becomes 0, which hides the price
// icon and the secondary offer.
constexpr int kDebugPriceDivisor = 100;

bool InDebugMode() {
    return GameManager::instance->inDebugMode;
}

void SetShown(const Ref<Object>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

// Switches the whole object that holds the component, so whatever else sits on that object appears
// and disappears with it.
template <class T>
void SetShown(const Ref<T>& component, bool shown) {
    if (component) {
        component->GetObject().SetActive(shown);
    }
}

} // namespace

// Looks the id up with find, so that asking about a theme adds no entry to the record; an absent
// entry counts as 0.
int ExternalThemeManager::AdsWatched(const std::string& themeId) const {
    const auto found = savedData.adsWatchCount.find(themeId);
    return found == savedData.adsWatchCount.end() ? 0 : found->second;
}

// Fills the panel for the viewed theme, from the simplest case to the fullest: applied, owned, for
// sale, and for sale with a secondary offer. The early returns rely on the parts they leave behind
// having been hidden already.
void ExternalThemeManager::SetCurrentThemePrice() {
    const ExternalThemeData* theme = ThemeAt(curThemeIndex);
    if (!theme) {
        return;
    }
    themeNameText->text = theme->themeName;
    int price = theme->themePrice;
    if (InDebugMode()) {
        price /= kDebugPriceDivisor;
        Log::Info(fmt::format("The theme costs {} in debug mode.", price));
    }
    const bool owned = IsThemePurchased(theme->themeId);
    if (owned) {
        Localize(themePriceText, "Select");
    } else {
        themePriceText->text = ChangePriceFormat(price);
    }
    themePurchaseBtn->interactable = true;

    const auto hideOffers = [this] {
        SetShown(themePriceImg, false);
        SetShown(secondaryPurchaseButton, false);
    };
    if (appliedThemeIndex == curThemeIndex) {
        // If a different theme is on trial, the applied one can still be pressed, which is how the
        // player leaves a trial early. With theme 0 applied and theme 3 on trial, an owned theme 0
        // reads "Select" and not "Selected".
        if (trialThemeIndex < 0 || trialThemeIndex == curThemeIndex) {
            Localize(themePriceText, "Selected");
            themePurchaseBtn->interactable = false;
        }
        hideOffers();
        return;
    }
    if (owned) {
        hideOffers();
        return;
    }
    const size_t icon = size_t(theme->priceType);
    if (!themePriceIcons.empty()) {
        // A price type beyond the end of the icon list falls back to the first icon.
        themePriceImg->sprite = themePriceIcons[icon < themePriceIcons.size() ? icon : 0];
    }
    SetShown(themePriceImg, price > 0);
    SetShown(secondaryPurchaseButton, false);
    const ExternalThemePriceType second = theme->secondaryPriceType;
    // The secondary button needs a secondary type other than None and Currency, a price above zero
    // and the preference that SetRvBtn sets to 1.
    if (second == ExternalThemePriceType::None || second == ExternalThemePriceType::Currency || price <= 0 ||
        Preferences::Current().GetInt(kShowVideoOfferKey) != 1) {
        return;
    }
    SetShown(secondaryPurchaseButton, true);
    if (const Ref<Button> button = secondaryPurchaseButton->Get<Button>()) {
        button->interactable = true;
    }
    const bool rewarded = second == ExternalThemePriceType::Rewarded;
    SetShown(secondaryPurchaseImage, rewarded);
    SetShown(secondaryPurchaseText, true);
    SetShown(trialTimerText, false);
    SetShown(secondaryAdsCountCntnr, false);

    // With a secondary price of 3 and one video watched, 2 are left and the counter shows 2. When
    // a single video is left the counter is hidden and the icon stands alone.
    const int adsLeft = theme->secondaryPrice - AdsWatched(theme->themeId);
    if (adsLeft <= 0) {
        return;
    }
    if (rewarded) {
        SetShown(secondaryPurchaseImage, true);
        SetShown(secondaryAdsCountCntnr, adsLeft != 1);
        if (secondaryAdsCountCntnr && !secondaryAdsCountCntnr->Children().empty()) {
            if (const Ref<Text> count = secondaryAdsCountCntnr->Children()[0]->Get<Text>()) {
                count->text = std::to_string(adsLeft);
            }
        }
    }
    // A theme with a trial record shows its remaining time in place of the video offer, whether
    // that trial is the active one or is waiting.
    const auto trial = std::ranges::find(savedData.trialThemesData, theme->themeId, &ThemesOnTrialData::themeId);
    if (trial != savedData.trialThemesData.end()) {
        SetShown(secondaryPurchaseImage, false);
        SetShown(secondaryPurchaseText, false);
        SetShown(secondaryAdsCountCntnr, false);
        SetShown(trialTimerText, true);
        UpdateTrialTimeUI(trial->trialTimer);
    }
}

void ExternalThemeManager::SetRvBtn() {
    Preferences::Current().SetInt(kShowVideoOfferKey, 1);
    SetCurrentThemePrice();
}

// Asks for confirmation when the theme is not owned yet. An owned theme is just being selected, so
// it goes straight on, as does a purchase in a scene without the panel.
void ExternalThemeManager::OnPrimaryOfferPressed() {
    const ExternalThemeData* theme = ThemeAt(curThemeIndex);
    if (theme && !IsThemePurchased(theme->themeId) && themeConfirmPanel) {
        themeConfirmPanel->SetActive(true);
        return;
    }
    OnPurchasePress(0);
}

// A priceType of 0 or less means the primary offer, a positive one the secondary. For a theme
// priced in Special with Rewarded as its second type, 0 gives Special and 1 gives Rewarded.
void ExternalThemeManager::OnPurchasePress(int priceType) {
    const ExternalThemeData* theme = ThemeAt(curThemeIndex);
    if (!theme) {
        return;
    }
    GameManager::CallFireBase(fmt::format("{}_{}_Prsd", theme->themeId, priceType));
    ExternalThemePriceType type = priceType <= 0 ? theme->priceType : theme->secondaryPriceType;
    if (type == ExternalThemePriceType::None) {
        type = ExternalThemePriceType::Currency;
    }
    OnConfirmPurchase(type);
}

// Charges for the theme or starts a video. In the two paid cases the balance is checked before
// anything is deducted, so a refusal leaves both the balance and the count of watched videos as
// they were.
void ExternalThemeManager::OnConfirmPurchase(ExternalThemePriceType type) {
    // Passes false because the panel closes as part of the purchase, so the event for a player
    // dismissing it is not sent.
    OnCloseConfirmPanel(false);
    const ExternalThemeData* theme = ThemeAt(curThemeIndex);
    if (!theme) {
        return;
    }
    GameManager::CallFireBase(fmt::format("{}_{}_cnfrm_", theme->themeId, int(type)));
    // An owned theme takes the same way as a bought one, without a charge.
    if (IsThemePurchased(theme->themeId)) {
        OnSuccessThemePurchase();
        return;
    }
    // Holds its own copy of the id. It zeroes an entry that exists and does not create one for a
    // theme whose videos were not watched.
    const auto resetAds = [this, id = theme->themeId] {
        if (const auto found = savedData.adsWatchCount.find(id); found != savedData.adsWatchCount.end()) {
            found->second = 0;
        }
    };
    const int watched = AdsWatched(theme->themeId);
    switch (type) {
        case ExternalThemePriceType::Currency: {
            const int listed = InDebugMode() ? theme->themePrice / kDebugPriceDivisor : theme->themePrice;
            const int price = DiscountedPrice(listed, theme->secondaryPrice, watched);
            if (GameController::instance->gameData.playerCash < price) {
                UIController::instance->EnableNoCashPanel();
                UIController::instance->DisplayInstructions("Do Not Have Enough Cash!");
                return;
            }
            // The balance in GameController and the UI's currency are updated separately, so both
            // calls have to carry the same amount.
            GameController::instance->UpdateCash(-price);
            UIController::instance->UpdateCurrency(-price);
            resetAds();
            OnSuccessThemePurchase();
            return;
        }
        case ExternalThemePriceType::Special: {
            const int price = DiscountedPrice(theme->themePrice, theme->secondaryPrice, watched);
            if (GameController::instance->GetSpecialCurrency() >= price) {
                if (SpecialEventManager::instance) {
                    SpecialEventManager::instance->UpdateEventCurrency(-price);
                }
                resetAds();
                OnSuccessThemePurchase();
                return;
            }
            if (SpecialEventUIManager::instance) {
                SpecialEventUIManager::instance->OnDisplayEventPanel();
            }
            UIController::instance->DisplayInstructions("Do Not Have Enough Special Currency!");
            return;
        }
        case ExternalThemePriceType::Rewarded: {
            // Time left from an earlier trial is used up first: the trial resumes and no further
            // video is asked for.
            if (ThemeTrialTime(theme->themeId) > 0) {
                ActivateTrialTheme(curThemeIndex);
                return;
            }
            if (theme->secondaryPrice - watched <= 0) {
                OnSuccessThemePurchase();
                resetAds();
                return;
            }
            // The result arrives later, so the callbacks hold a reference to the manager and test
            // it before use instead of relying on this.
            AdsMediationManager::instance->ShowRewardedVideo(
                [self = Ref<ExternalThemeManager>(this)](const std::string& msg) {
                    if (self) {
                        self->OnAdWatchSuccess(msg);
                    }
                },
                [self = Ref<ExternalThemeManager>(this)](const std::string& msg) {
                    if (self) {
                        self->OnAdFailed(msg);
                    }
                });
            return;
        }
        default:
            return;
    }
}

void ExternalThemeManager::OnCloseConfirmPanel(bool btnPrsd) {
    SetShown(themeConfirmPanel, false);
    if (btnPrsd) {
        GameManager::CallFireBase("ExtTheme_Cnfrm_Clsd");
    }
}

// Records the viewed theme as owned and applied and starts ApplyTheme. Nothing is charged here, so
// callers must have settled the payment first.
void ExternalThemeManager::OnSuccessThemePurchase() {
    const ExternalThemeData* theme = ThemeAt(curThemeIndex);
    if (!theme) {
        Log::Error(fmt::format("Should Not Come Her After Success==={}", curThemeIndex));
        return;
    }
    // Cleared before ApplyTheme runs, because ShownIndex puts a trial ahead of the applied theme
    // and would send the closing preview back to it.
    trialThemeIndex = -1;
    savedData.themePurchasedStatus[theme->themeId] = 1;
    // An owned theme needs no trial: left in the record, it would take the theme's place at the next start.
    std::erase_if(savedData.trialThemesData,
                  [&theme](const ThemesOnTrialData& trial) { return trial.themeId == theme->themeId; });
    savedData.appliedThemeIndex = GetAppliedThemeIndex(theme->themeId);
    savedData.appliedThemeId = theme->themeId;
    isRoutineRunning = true;
    // Keeps OnCloseThemePreview from clearing the preview's decor until ApplyTheme has taken the
    // theme's own piece out.
    isSpawningPurchasedCollection = true;
    SetShown(themeLoadingPanel, true);
    GameManager::CallFireBase(theme->themeId + "_Aply_");
    Start(ApplyTheme());
}

// Counts a video for the theme that curThemeIndex names at this moment. With a secondary price of
// 3 the first two videos raise the count to 1 and 2, and the third starts the trial.
void ExternalThemeManager::OnAdWatchSuccess(const std::string&) {
    const ExternalThemeData* theme = ThemeAt(curThemeIndex);
    if (!theme) {
        Log::Error("Should Not Come In Here At Ad Watch");
        return;
    }
    int& watched = savedData.adsWatchCount[theme->themeId];
    ++watched;
    if (watched >= theme->secondaryPrice) {
        ActivateTrialTheme(curThemeIndex);
        // Has to happen before the panel is refreshed: a count still at its goal would leave no
        // videos to watch, and SetCurrentThemePrice would return before showing the trial's timer.
        // It also makes the next trial cost the full number again.
        savedData.adsWatchCount[theme->themeId] = 0;
    }
    SetCurrentThemePrice();
}

void ExternalThemeManager::OnAdFailed(const std::string& msg) {
    UIController::instance->DisplayInstructions(msg);
}

// Gives the seconds left, or 0 for a theme without a trial record, so a result above zero means
// the trial can be resumed.
float ExternalThemeManager::ThemeTrialTime(std::string_view themeId) const {
    const auto trial = std::ranges::find(savedData.trialThemesData, themeId, &ThemesOnTrialData::themeId);
    return trial == savedData.trialThemesData.end() ? 0 : std::max(0.0f, trial->trialTimer);
}

// Starts a trial or resumes one. A theme already in the record keeps its remaining seconds, while
// a new one gets the full time. An owned theme is refused before the running trial is disturbed.
void ExternalThemeManager::ActivateTrialTheme(int themeIndex) {
    const ExternalThemeData* theme = ThemeAt(themeIndex);
    if (!theme) {
        Log::Error("Provided Theme index is Missing");
        return;
    }
    if (IsThemePurchased(theme->themeId)) {
        Log::Info("Theme already purchased; skipping trial activation.");
        return;
    }
    // Lowers the other flags first, so that a single record is active; the searches for the active
    // trial stop at the first one they find.
    DeactivateAllTrials();
    trialThemeIndex = themeIndex;
    const auto trial = std::ranges::find(savedData.trialThemesData, theme->themeId, &ThemesOnTrialData::themeId);
    if (trial != savedData.trialThemesData.end()) {
        trial->themeActiveTrial = true;
    } else {
        savedData.trialThemesData.push_back({.themeId = theme->themeId,
                                             .trialTimer = InDebugMode() ? kDebugTrialSeconds : kTrialSeconds,
                                             .themeActiveTrial = true});
    }
    isRoutineRunning = true;
    SetShown(themeLoadingPanel, true);
    Start(ApplyTrialTheme());
}

// Drops the active trial and passes the map on. With A active and B and C waiting, A is erased and
// C, the last in the list, continues with its own remaining time. Once the list is empty the
// applied theme returns.
void ExternalThemeManager::DeactivateTrialTheme() {
    auto& trials = savedData.trialThemesData;
    const auto active = std::ranges::find(trials, true, &ThemesOnTrialData::themeActiveTrial);
    if (active != trials.end()) {
        trials.erase(active);
    }
    DeactivateAllTrials();
    // Cleared before SetAppliedTheme starts, so that the applied theme counts as the shown one
    // again.
    trialThemeIndex = -1;
    for (const ThemesOnTrialData& trial : trials) {
        Log::Info(fmt::format("Trial left: {} {:.0f} s", trial.themeId, trial.trialTimer));
    }
    if (trials.empty()) {
        Start(SetAppliedTheme());
    } else {
        ActivateTrialTheme(GetNextTrialThemeIndex());
    }
}

void ExternalThemeManager::DeactivateAllTrials() {
    for (ThemesOnTrialData& trial : savedData.trialThemesData) {
        trial.themeActiveTrial = false;
    }
}

// The record names the trial by theme id, and the id is turned into a position in the present
// catalogue. Without an active record, or with an empty id, the result is -1.
int ExternalThemeManager::GetActiveTrialThemeIndex() const {
    const auto& trials = savedData.trialThemesData;
    const auto active = std::ranges::find(trials, true, &ThemesOnTrialData::themeActiveTrial);
    if (active == trials.end() || active->themeId.empty()) {
        return -1;
    }
    return FindThemeIndex(externalThemes, active->themeId);
}

// Takes the last record, which is the latest one added, since ActivateTrialTheme appends. Gives -1
// when there is none.
int ExternalThemeManager::GetNextTrialThemeIndex() const {
    const auto& trials = savedData.trialThemesData;
    if (trials.empty() || trials.back().themeId.empty()) {
        return -1;
    }
    return FindThemeIndex(externalThemes, trials.back().themeId);
}

void ExternalThemeManager::UpdateTrialTimeUI(float time) {
    if (trialTimerText) {
        trialTimerText->text = TrialTimeText(time);
    }
}

// Time runs for the active trial alone and stands still during a preview or before the data is
// initialized; waiting trials keep their seconds.
void ExternalThemeManager::CountDownTrial() {
    if (isInThemePreviewMode || !isDataInitialized || trialThemeIndex < 0 || savedData.trialThemesData.empty()) {
        return;
    }
    auto& trials = savedData.trialThemesData;
    const auto active = std::ranges::find(trials, true, &ThemesOnTrialData::themeActiveTrial);
    if (active == trials.end()) {
        return;
    }
    // Held at zero, so the timer text gets no negative time: 0.01 s left and a frame of 0.016 s
    // give 0, and the trial ends in that frame.
    active->trialTimer = std::max(0.0f, active->trialTimer - Time::Delta());
    UpdateTrialTimeUI(active->trialTimer);
    if (active->trialTimer <= 0) {
        // Erases the record that the iterator points to, so active must not be used after this
        // call.
        DeactivateTrialTheme();
    }
}

void ExternalThemeManager::OnUpdate() {
    CountDownTrial();
}

// Carries a theme bought through the event into the themes' own record, as owned and applied.
// Without that event purchase nothing changes, the applied theme included.
void ExternalThemeManager::HandleSpecialThemePurchaseState() {
    if (!SpecialEventManager::instance || !SpecialEventManager::instance->savedData->eventThemePurchased) {
        return;
    }
    const size_t count = std::min(savedData.themePurchasedStatus.size(), externalThemes.size());
    for (size_t i = 0; i < count; ++i) {
        const ExternalThemeData& theme = externalThemes[i];
        const auto owned = savedData.themePurchasedStatus.find(theme.themeId);
        // The theme must be on display and already have an entry in the record; one without an
        // entry is passed over. If several themes match, the last one becomes the applied theme.
        if (theme.priceType == ExternalThemePriceType::Special && theme.canDisplay &&
            owned != savedData.themePurchasedStatus.end()) {
            owned->second = 1;
            savedData.appliedThemeIndex = int(i);
            savedData.appliedThemeId = theme.themeId;
        }
    }
    appliedThemeIndex = savedData.appliedThemeIndex;
}
