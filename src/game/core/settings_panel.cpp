/*
 * Connects the settings controls to the sound controller, the stored preferences, the player's
 * profile and the localization manager. Open fills the sound, music and sensitivity controls from
 * their current values each time, whereas the language chooser is filled when the localization
 * manager signals that its table has loaded. Changes are passed on at once, so closing the panel
 * has nothing to apply.
 */
#include "game/core/settings_panel.h"

#include <utility>

#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "game/core/game_manager.h"
#include "game/core/graphics_quality.h"
#include "game/core/localization.h"
#include "game/core/localization_manager.h"
#include "game/core/player_data_manager.h"
#include "game/core/sound_controller.h"
#include "game/player/controlsmanager.h"
#include "platform/services.h"

namespace {
constexpr std::string_view kSensitivityPreference = "Sensitivity";
constexpr float kDefaultSensitivity = 8;
constexpr float kSharedOffset = 328;
} // namespace

float SettingsPanel::Sensitivity() {
    return Preferences::Current().GetFloat(kSensitivityPreference, kDefaultSensitivity);
}

void SettingsPanel::OnFirstFrame() {
    LocalizationManager::instance->tableLoaded.Connect(this, &SettingsPanel::SetLocalizationDropdown);
    LocalizationManager::instance->fetchingFailed.Connect(this, &SettingsPanel::OnLanguageFetchingFailed);
}

void SettingsPanel::Open() {
    soundBtn->SetOn(SoundController::instance->isSoundOn);
    musicBtn->SetOn(SoundController::instance->isMusicOn);
    sensitivitySlider->SetValue(Sensitivity());
    // Undoes an earlier ShareScreen(true), so a panel opened on its own is centred and has its
    // backdrop and cross back.
    ShareScreen(false);
    SettingPanel->SetActive(true);
    PlayClick();
}

void SettingsPanel::ShareScreen(bool share) {
    card->place.offset.x = share ? kSharedOffset : 0;
    SettingPanel->Get<Image>()->SetEnabled(!share);
    closeBtn->SetActive(!share);
}

void SettingsPanel::Close() {
    // The click sounds only if the panel was open; HideAll closes the same panels silently.
    if (SettingPanel->IsActive()) {
        HideAll();
        PlayClick();
    }
}

void SettingsPanel::HideAll() {
    SettingPanel->SetActive(false);
    ResetDataPanel->SetActive(false);
}

void SettingsPanel::OnChangeSound(bool on) {
    SoundController::instance->OnSoundChanged(on ? 1 : 0);
    PlayClick();
}

void SettingsPanel::OnChangeMusic(bool on) {
    SoundController::instance->OnMusicChanged(on ? 1 : 0);
    PlayClick();
}

// The preference is written even when no controls exist; Sensitivity() then returns the stored
// value to whoever asks later.
void SettingsPanel::OnUpdateSlider(float sensitivity) {
    Preferences::Current().SetFloat(kSensitivityPreference, sensitivity);
    if (Controlsmanager::instance) {
        Controlsmanager::instance->UpdateSensitivity(sensitivity);
    }
}

namespace {

/// Each language is offered by its own name, in its own script, so that whoever reads it finds it.
std::string NativeName(const std::string& language) {
    constexpr std::pair<std::string_view, std::string_view> kNames[] = {
        {"English", "English"}, {"Spanish", "Español"}, {"Arabic", "العربية"}};
    for (const auto& [english, native] : kNames) {
        // Matching by prefix lets a name such as "English (UK)" show as "English". A language
        // outside the list keeps the name that the table gives it.
        if (language.starts_with(english)) {
            return std::string(native);
        }
    }
    return language;
}

} // namespace

// While the list is empty, a loading text takes the chooser's place and the profile's choice is
// left untouched.
void SettingsPanel::SetLocalizationDropdown() {
    const std::vector<std::string>& languages = LocalizationManager::instance->GetLanguagesList();
    languageLoadingTxt->SetActive(languages.empty());
    availableLanguages->SetActive(!languages.empty());
    if (languages.empty()) {
        Localize(languageLoadingTxt, "Loading...");
        return;
    }
    const int chosen = PlayerDataManager::instance->playerData.selectedLanguage;
    // A stored choice that the table does not have falls back to the first language: with three
    // languages, both -1 and 3 become 0. OnChangeLanguage below then writes the corrected index
    // into the profile.
    const int index = chosen >= 0 && chosen < int(languages.size()) ? chosen : 0;
    std::vector<std::string> names;
    // The order of the table is kept, because an option's position is the index that is stored and
    // handed to the localization manager.
    std::ranges::transform(languages, std::back_inserter(names), NativeName);
    availableLanguages->SetOptions(names);
    availableLanguages->SetValue(index);
    OnChangeLanguage(index);
}

void SettingsPanel::OnChangeLanguage(int index) {
    PlayerDataManager::instance->playerData.selectedLanguage = index;
    LocalizationManager::instance->OnUpdateLocalization(index);
    // Comes after the language switch, so that the quality options are shown anew under the chosen
    // language.
    GameManager::instance->quality->ShowOptions();
}

void SettingsPanel::OnLanguageFetchingFailed() {
    noInternetPanel->SetActive(true);
    Localize(languageLoadingTxt, "No Internet!");
}

void SettingsPanel::OpenResetDataPanel(bool show) {
    PlayClick();
    // A failure message from an earlier attempt is hidden whenever the panel opens or closes, so
    // ShowResetFailure takes effect only when called after this.
    resetFailureMsg->SetActive(false);
    ResetDataPanel->SetActive(show);
}

void SettingsPanel::ShowResetFailure() {
    resetFailureMsg->SetActive(true);
}

void SettingsPanel::OnPrivacyPress() {
    PlayClick();
    Device::Current().OpenUrl(Services::Current().addresses.privacyPolicy);
}
