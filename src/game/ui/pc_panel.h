#pragma once

#include <map>
#include <optional>

#include "engine/scene/scene.h"
#include "game/base/interactable_objects.h"
#include "game/base/ui_types.h"
#include "game/ui/tabbed_page.h"

class Text;

/// The computer in the lobby.
class Computer : public Component, public InteractableObjects {
public:
    void OnHoverItems() override;
    void OnInteract() override;
    void TurnOffOutline() override;
};

/// The computer's screen: its frame and its tabs.
class PcPanel : public Component {
public:
    void Open();
    /// Opens it on the home tab before the tutorial has unlocked it.
    void OnPressPcTutorial();
    void OpenBank(int subPanel);
    /// Hides it and hands the view back to the player.
    void Close();
    void OnUpdate() override;

    std::map<PcTab, StorePanelReference> pcTabs;
    std::optional<PcTab> selectedTab;
    /// The frame covers the HUD, so it has counters of its own.
    Ref<Text> cashText;
    Ref<Text> blitzText;
    Ref<Text> businessName;
};
