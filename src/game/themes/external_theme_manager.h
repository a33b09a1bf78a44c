#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "game/themes/external_theme_data.h"

class Button;
class Camera;
class Image;
class Text;
class Value;

/// The themes that the player downloads for the map: their catalogue with the remote document's names, prices and
/// order, the map's record of what is owned, tried and applied, the preview on the map itself, purchases and trials.
class ExternalThemeManager : public Component {
public:
    static inline Ref<ExternalThemeManager> instance;

    static constexpr float kTrialSeconds = 720;
    static constexpr float kDebugTrialSeconds = 120;
    static constexpr float kPromoDelaySeconds = 45;
    static constexpr int kPromoLevel = 4;

    // Settings.
    int reqLevel = 3;
    std::string THEME_LABEL = "External_Themes_Desert";
    Ref<Camera> themePreviewCam;
    Ref<Object> currentThemeExtraDecor;
    /// Where a theme's decor stands: its model is drawn about this spot.
    Ref<Object> decorSpot;
    std::vector<Ref<Object>> uiToHide;
    /// By price type.
    std::vector<Sprite> themePriceIcons;
    Ref<Object> themePromoPanel;
    Ref<Object> themePreviewBtn;
    Ref<Object> themePreviewPanel;
    Ref<Object> themeLoadingPanel;
    Ref<Object> themeConfirmPanel;
    Ref<Button> themePurchaseBtn;
    Ref<Text> themeNameText;
    Ref<Text> themePriceText;
    Ref<Image> themePriceImg;
    Ref<Object> secondaryPurchaseButton;
    Ref<Image> secondaryPurchaseImage;
    Ref<Text> secondaryPurchaseText;
    Ref<Text> trialTimerText;
    Ref<Object> secondaryAdsCountCntnr;
    Ref<Object> themeLockBtn;
    Ref<Button> themeDownloadImage;
    Ref<Object> themeDownloadAnim;
    Ref<Text> unlockText;
    std::string themeApplySound = "success";
    std::vector<ExternalThemeMeshes> externalThemeMeshes;
    /// Turns one record of the package into a theme, or throws DataError.
    std::function<ExternalThemeData(const Value&)> readTheme;

    // State.
    std::vector<ExternalThemeData> externalThemes;
    ExternalThemeSavableData savedData;
    std::vector<spawnedThemeDecorItems> spawnedThemeItems;
    int appliedThemeIndex = -1;
    int trialThemeIndex = -1;
    int curThemeIndex = -1;
    bool isDataInitialized = false;
    bool isRoutineRunning = false;
    bool isSpawningPurchasedCollection = false;
    bool isInThemePreviewMode = false;
    bool desertThemesLoaded = false;
    bool themesDownloaded = false;
    bool isLoadingThemes = false;

    /// The theme that the map shows outside a preview: the one on trial, else the applied one.
    int currentAppliedIndex() const { return trialThemeIndex >= 0 ? trialThemeIndex : appliedThemeIndex; }
    /// What a closed preview goes back to: the holiday event's theme while the event lends it, else the one above.
    int ShownIndex() const;

    // The catalogue, the download and the record.
    Routine InitializeExternalTheme();
    void UpdateThemeBtnUI();
    void DownloadThemeBtnPressed();
    void EnableDownloadStatus(bool status);
    void DownloadAndLoadThemes();
    Routine LoadAllThemes();
    Routine InitializeDelayedData();
    void SaveData(bool saveOnLeave);
    int GetBasicThemeIndex() const;
    int GetSpecialThemeIndex() const;
    int GetAppliedThemeIndex(std::string_view themeId);
    bool IsThemePurchased(std::string_view themeId) const;
    int ValidateThemeIndex(int index, int increment) const;

    // The price panel, purchases and trials.
    void SetCurrentThemePrice();
    void SetRvBtn();
    void OnPurchasePress(int priceType);
    void OnConfirmPurchase(ExternalThemePriceType type);
    void OnCloseConfirmPanel(bool btnPrsd);
    /// The primary offer, after its confirmation panel.
    void OnPrimaryOfferPressed();
    void OnSuccessThemePurchase();
    void OnAdWatchSuccess(const std::string& msg);
    void OnAdFailed(const std::string& msg);
    float ThemeTrialTime(std::string_view themeId) const;
    void ActivateTrialTheme(int themeIndex);
    void DeactivateTrialTheme();
    void DeactivateAllTrials();
    int GetActiveTrialThemeIndex() const;
    int GetNextTrialThemeIndex() const;
    void UpdateTrialTimeUI(float time);
    void HandleSpecialThemePurchaseState();

    // The preview and the application.
    void OnExternalThemePressed(bool btnPrsd);
    void OnChangeTheme(int val);
    Routine PreviewTheme(int newThemeIndex, bool spawnDecor = true);
    Routine ClearSpawnedItems(bool destroyItems);
    void OnCloseThemePreview(bool btnPrsd);
    Routine OnCloseDecorRoutine();
    void HandleEnvPreview();
    Routine ApplyTheme();
    Routine ApplyTrialTheme();
    Routine SetAppliedTheme();
    Routine HandleThemeSpecialTheme();
    void ApplyExtraDecor(int themeIndex);
    void ApplyPreviewPaint();
    void ApplyTextMaterialChanges(int themeIndex);

    void OnCreate() override { instance = this; }
    void OnEnable() override;
    void OnUpdate() override;

private:
    const ExternalThemeData* ThemeAt(int index) const;
    bool IsPriceType(int index, ExternalThemePriceType type) const;
    int AdsWatched(const std::string& themeId) const;
    void PaintSkin(const ExternalThemeTextures& skin);
    void ShowSpecialLook(bool on);
    /// Waits while another preview, clearing or application is under way.
    Routine PreviewToEnd();
    /// After the catalogue is ordered: the applied theme by its id, owned, else the basic one.
    void ResolveAppliedTheme();
    void CountDownTrial();

    bool isStarted = false;
    int previewsRunning = 0;
    RoutineHandle promo;
};
