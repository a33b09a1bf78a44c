#pragma once

#include "engine/scene/component.h"

class Dropdown;
class Slider;
class Text;
class Toggle;
class UiRect;

/// The settings that the menu and both maps share: sound, look sensitivity, language, and the way to a reset.
class SettingsPanel : public Component {
public:
    Ref<Object> SettingPanel;
    Ref<UiRect> card;
    Ref<Object> closeBtn;
    Ref<Toggle> soundBtn;
    Ref<Toggle> musicBtn;
    Ref<Slider> sensitivitySlider;
    Ref<Dropdown> availableLanguages;
    /// Stands in for the language chooser until there is a table.
    Ref<Text> languageLoadingTxt;
    Ref<Object> noInternetPanel;
    Ref<Object> ResetDataPanel;
    Ref<Object> resetFailureMsg;

    static float Sensitivity();

    void Open();
    /// Moves the card to the right and gives up its backdrop and its cross, for a panel at its left that closes both.
    void ShareScreen(bool share);
    void Close();
    void HideAll();

    void OnChangeSound(bool on);
    void OnChangeMusic(bool on);
    void OnUpdateSlider(float sensitivity);

    /// Lists the table's languages and applies the profile's.
    void SetLocalizationDropdown();
    void OnChangeLanguage(int index);
    void OnLanguageFetchingFailed();

    void OpenResetDataPanel(bool show);
    void ShowResetFailure();
    void OnPrivacyPress();

    void OnFirstFrame() override;
};
