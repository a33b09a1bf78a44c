#pragma once

#include <utility>
#include <vector>

#include "engine/scene/scene.h"
#include "game/base/business_types.h"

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
    /// The switch of any other business.
    void OnPressOpen(BusinessKind kind);

    /// Takes the name asked for during the tutorial.
    void OnSetInitialName();
    void OnUpdateMotelName();
    void OnUpdateSuperStoreName();

    Ref<Toggle> motelToggle;
    Ref<Toggle> superStoreToggle;
    Ref<Toggle> clothStoreToggle;
    /// The switches of the businesses after the stores, with their kinds.
    std::vector<std::pair<BusinessKind, Ref<Toggle>>> otherToggles;
    Ref<InputField> motelNameField;
    Ref<InputField> superStoreNameField;
    Ref<InputField> initialMotelRenameField;

private:
    void SwitchMotel();
    void ShowSwitches();
};
