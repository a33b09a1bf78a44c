#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/base/game_types.h"
#include "game/base/item_data.h"

class GraphicsQuality;
class LoadingScreen;
class SettingsPanel;
class Text;

/// The one manager of the whole run: it boots the game and holds the catalogue, the choice of map and the tuning that
/// the configuration sends.
class GameManager : public Component {
public:
    static inline Ref<GameManager> instance;

    Ref<LoadingScreen> loadingScreen;
    Ref<SettingsPanel> settings;
    Ref<GraphicsQuality> quality;
    /// On a banner that shows while the configuration has a message.
    Ref<Text> notificationMsgText;
    /// Gives a freshly read item its picture and prefabs.
    std::function<void(ItemData&)> dressItem;
    bool inDebugMode = false;
    /// 0: what is bought goes into a cart and comes by truck. 1: it is paid for at once and put into the hand.
    int selectedDeliveryMode = 0;
    /// Whether this run has started a map yet; only the first boot starts one unasked.
    bool hasStartedMap = false;
    bool welcomeBackRewardDisplayed = false;

    // The catalogue.
    std::map<CategoryName, ItemCategories> itemCategories;
    /// By the value of CategoryName.
    std::vector<CategoryUIData> categoriesUIData;

    /// Null when the catalogue has no such item.
    ItemData* GetItem(CategoryName category, int subCatId, int itemId);
    ItemData* GetItem(ItemKey key) { return GetItem(key.category, key.subCatId, key.itemId); }

    // Tuning.
    std::vector<std::string> topTierRegions = {"US", "CA", "GB", "AU", "DE", "FR", "JP"};
    bool isTopTierRegion = false;
    int minimumTheftAmount = 50;
    int theftPercent = 5;
    float inGameAdsTimer = 180;
    float interDalayTime = 100;
    std::string latestVersion;
    std::string requiredVersion;
    /// The level from which each teaser shows; -1 is never.
    int showCinemaPromo = -1;
    int showMallPromo = -1;
    int rewardedTvGroupValue = 0;
    int purchaseFlowABTestGroup = 0;
    int beachModeBtnState = 0;
    float roomRentPercentage = 4.5f;
    std::string decorCollectionsData;
    std::string eventRemoteData;
    int playerRemoteCash = 10000;
    bool autoHireEmployee = true;
    int bliztPerRenewal = 4;
    // The trophy contest. The end date is an ISO 8601 UTC time, or "nan" for none.
    std::string tournament_end_date;
    bool tournamentEnabled = false;
    bool rewardDelivered = false;
    /// The rows the contest's leaderboard holds at most; a player below them is shown this number and "+".
    int rTDBFetchRecordLimit = 30;
    /// Whether the maps offer their downloadable themes: the scene's say until the configuration has spoken once.
    bool displayExternalThemes = true;
    std::string externalThemesData;

    void OnPurchaseFlowFetched(int group);
    void UpdateRoomRent(float percentage);
    void UpdateRegion(const std::string& region);
    void UpdateCustomNotification(const std::string& message);
    /// 1 offers the themes, from now on and at the next start.
    void UpdateExternalThemeDisplay(int value);

    // The boot, which the menu starts on its first frame and which ends in MainMenu::InitializeMenu.
    void InitializeGameData();
    bool IsBooting() const { return bool(boot); }
    /// Boots again, signing in with the player's say.
    void OnSignInBtnClicked();

    // The map.
    void SetCurrentSelectedEnv(GameEnvironment env);
    /// Desert until a map is selected.
    GameEnvironment GetSelectedEnvEnum() const { return selectedEnv.value_or(GameEnvironment::Desert); }
    bool IsSelectedATargetedEnv(TargetEnvironment targets) const;

    // The loading panel. A fill above 1 leaves the bar as it is.
    void EnableLoadingScreen(bool enable, std::string_view msg = {}, float fillVal = 0.01f);
    bool IsLoadingActive() const;
    void StartLoadingScreenSliding();

    // The settings panel.
    void OnPressSettings();
    void OnCloseSetting();
    void OnChangeQualityFromInitialPanel(int index);
    void OnDiscordLinkPressed();

    // The reset of all progress.
    void OnClearDataBtnClicked();
    void OnDeleteDataSuccess();
    void OnDeleteDataFailure();

    /// Sends an analytics event.
    static void CallGoogleAnalytic(std::string_view eventName);
    /// Names a moment of play without sending anything.
    static void CallFireBase(std::string_view eventName, std::string_view paramName = {}, int val = 1) {}

    void OnCreate() override;

private:
    Routine LoadItems(CategoryName category);
    Routine Boot();
    Routine LoadSavedGame();
    Routine LoadCatalogue();

    std::optional<GameEnvironment> selectedEnv;
    bool isDataLoaded = false;
    bool isServiceDataLoad = false;
    bool isSignInBtnClicked = false;
    RoutineHandle boot;
};

/// Whether the selected map is the ship.
inline bool IsOnBeach() {
    return GameManager::instance->GetSelectedEnvEnum() == GameEnvironment::Beach;
}
