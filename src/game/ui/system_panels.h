#pragma once

#include "engine/scene/scene.h"

class Image;

/// Pausing and leaving, the screen's fade, and the panels that say what is missing.
class SystemPanels : public Component {
public:
    /// Each leads from its panel to the bank.
    void OnCloseNoCashPanel();
    void OnCloseNoBlitzPanel();
    void OpenOSInternetSettings();
    /// Opens the settings and lets the game run on.
    void OnPressSetting();
    void SaveGameData();
    void CallRateUs();
    Routine FadeScreen(float from, float to, float seconds, float delay);
    Routine LoadMenuOnceSaved();

    Ref<Object> pausePanel;
    Ref<Object> notEnoughCashPanel;
    Ref<Object> notEnoughBlitzPanel;
    Ref<Object> turnInternetOnPanel;
    Ref<Object> newChangesPanel;
    Ref<Image> fadeImg;
};
