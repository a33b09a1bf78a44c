#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/scene.h"
#include "game/ui/tabbed_page.h"

class Text;
class Toggle;
enum class GameEnvironment;

/// The card of one map.
struct MenuEnvDisplay {
    Ref<Object> selectedEnvTickImage;
};

/// The download badge of one map's card.
struct NewMapsUI {
    Ref<Text> downloadingText;
    Ref<Object> downloadingTag;
    Ref<Object> downloadingAnim;
};

/// The menu scene's controller: it starts the boot, then lets the player choose a map and play it.
class MainMenu : public Component {
public:
    /// Exists exactly while the game is in the menu.
    static inline Ref<MainMenu> instance;

    void OnCreate() override;
    void OnFirstFrame() override;
    /// The boot's last step: fills the menu and, the first time in a run, goes straight on to the last map played.
    void InitializeMenu();
    /// Shows a message for two seconds.
    void DisplayResponseText(std::string_view msg);
    void UpdateRVCashAmount(int amount);

    void OnPressPlay();
    /// The map that the end of the boot opens straight away, if it opens one: the last map played, unless the menu
    /// waits for the player or the map has still to be downloaded.
    std::optional<GameEnvironment> MapOpenedByBoot() const;
    void OnSelectEnv(int index);
    /// A map's card: selects the map, and starts its download when it still needs one.
    void OnPressMapCard(int index);
    /// Opens a map through the map download manager.
    void PlaySceneClicked(int sceneIndex);
    /// Keeps the player in the menu after a map could not be opened, saying why.
    void StayInMenu(std::string_view msg);
    void OnSelectSidebarButton(int index);
    void OnPressSettingBtn();
    void UnlockBeachModeRV();
    void OnPressRV();
    /// Confirms the first-run quality panel.
    void OnCloseQltyPnael();
    void OnChooseQuality(int index);
    void SignInBtnClicked();
    /// Opens the page of our other game.
    void OrvikGameLink();
    void DeleteServicesDataBtnClicked();
    void ShowBeachModeABData();
    void ABTestNow();

    bool isMenuInitialized = false;

    Ref<Text> CashText;
    Ref<Text> rvRewardText;
    Ref<Object> rvResponseContianer;
    Ref<Text> rvResponseText;
    Ref<Object> qualityPanel;
    Ref<Text> qltyInsText;
    std::vector<Ref<Toggle>> qltyToggles;
    std::vector<StorePanelReference> menuSideBarButtons;
    std::vector<MenuEnvDisplay> menuEnvDisplays;
    std::vector<NewMapsUI> mapsDownloadUI;
    Ref<Object> beachModeRvBtn;
    Ref<Object> signInBtn;
    Ref<Text> accountText;
    Ref<Object> accountChangePanel;
    /// Shown only in debug mode.
    Ref<Object> debugControls;
    Ref<Text> beachABText;
    Ref<Text> beachUnlockText;
    Ref<Text> abTestText;

private:
    using VideoHandler = void (MainMenu::*)(const std::string&);

    void WaitForPlayer();
    void DisplayInitialQualityPanel();
    void EnableServicesSignInBtn();
    void CheckPlayerAccountUpdate();
    void ShowSelectedEnv();
    bool CheckIfLocked() const;
    bool ShowBeachModeRV() const;
    void AskForVideo(VideoHandler onWatched, VideoHandler onFailed);
    void UnlockBeachModeByRVSuccess(const std::string& msg);
    void UnlockBeachModeRVFail(const std::string& msg);
    void OnAdSuccess(const std::string& msg);
    void OnAdFailed(const std::string& msg);

    int selectedSidebarBtnIndex = 0;
    int abTestNum = 0;
};
