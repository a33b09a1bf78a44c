#pragma once

#include "engine/scene/scene.h"

class InputField;
class Toggle;

/// The computer's home page: opens and closes the businesses, and renames them.
class BusinessSwitches : public Component {
public:
    /// Puts the switches and the names as the map's records have them.
    void ShowSavedState();

    void OnPressOpenMotelToggle();
    void OnPressOpenSuperStore();
    void OnPressOpenClothStore();

    /// Takes the name asked for during the tutorial.
    void OnSetInitialName();
    void OnUpdateMotelName();
    void OnUpdateSuperStoreName();

    Ref<Toggle> motelToggle;
    Ref<Toggle> superStoreToggle;
    Ref<Toggle> clothStoreToggle;
    Ref<InputField> motelNameField;
    Ref<InputField> superStoreNameField;
    Ref<InputField> initialMotelRenameField;

private:
    void SwitchMotel();
    void ShowSwitches();
};
