#pragma once

#include <array>

#include "engine/scene/scene.h"
#include "game/base/business_types.h"

class InputField;
class Text;
class Toggle;

/// The computer's home page: opens and closes the businesses, and renames them.
class BusinessSwitches : public Component {
public:
    /// Puts the switches and the names as the map's records have them.
    void ShowSavedState();

    /// The switch of any business; the motel's, the supermarket's and the clothing store's go on to their own.
    void OnPressOpen(BusinessKind kind);
    void OnPressOpenMotelToggle();
    void OnPressOpenSuperStore();
    void OnPressOpenClothStore();

    /// Takes the name asked for during the tutorial.
    void OnSetInitialName();
    void OnUpdateMotelName();
    void OnUpdateSuperStoreName();

    /// Each business's card and switch, by kind; empty where the map has no card. A card is hidden while the map
    /// lacks its business.
    std::array<Ref<Object>, kBusinessKindCount> cards;
    std::array<Ref<Toggle>, kBusinessKindCount> toggles;
    /// Where a card has no switch, the words of how its business stands. On the ship the gym's and the pool's cards
    /// have both: in port, where only a voyage opens them, they show the words as the cinema's does, at sea the switch.
    std::array<Ref<Text>, kBusinessKindCount> states;
    Color openStateColour;
    Color shutStateColour;
    Ref<Toggle> motelToggle;
    Ref<Toggle> superStoreToggle;
    Ref<Toggle> clothStoreToggle;
    Ref<InputField> motelNameField;
    Ref<InputField> superStoreNameField;
    Ref<InputField> initialMotelRenameField;
    /// Under the page's heading: when customers come, and in port on the ship that everything on board is closed.
    Ref<Text> explanationText;
    /// The ship's card's words: when passengers board, which at sea is not before the next port.
    Ref<Text> shipExplanation;

private:
    void SwitchMotel();
    void ShowSwitches();
};
