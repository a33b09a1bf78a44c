#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/scene.h"

class Image;
class Text;

/// The buttons for what the player does with their hands: interact, throw, place, sell and the tools.
class HandControls : public Component {
public:
    /// Once the map's data has loaded.
    void Begin();
    void OnFirstFrame() override { DisableAllToolsInStart(); }
    void OnUpdate() override;

    void OnInteractBtnPressed();
    void OnThrowBtnPressed();
    void RotatePlacingItem(int direction);
    void PlaceDynamicItem();
    void OnPressSellBtn();
    void OnPressToolButton();
    void OnPressDeactivateCurrentTool();
    /// Tips the paint out of the brush in the hand.
    void OnPressResetPaint();
    void DisableAllToolsInStart();

    Ref<Object> pickButton;
    Ref<Image> pickIcon;
    /// Takes the tint.
    Ref<Image> pickRing;
    /// By InteractType.
    std::vector<Sprite> interactButtons;
    Ref<Object> pickUpFillCntnr;
    Ref<Image> pickUpFillImg;

    Ref<Object> throwBtn;
    Ref<Image> throwIcon;
    Ref<Text> throwLabel;
    std::vector<Sprite> throwBtnImgs;
    Ref<Object> dynamicPlaceBtnsContainer;
    Ref<Object> vehicleUnmountBtn;

    Ref<Object> toolOpenPanel;
    Ref<Object> putAwayBtn;
    Ref<Object> sellItemBtn;
    Ref<Text> sellMachinePriceText;
    Ref<Object> sellMachineRvIcon;
    Ref<Text> paintCountText;
    Ref<Object> resetPaintBtn;

    /// Draws the eye to the fast-travel button until it has been pressed.
    Ref<Object> fastTravelPopUpImg;
    Ref<Object> playerStoreBtn;
    /// Stands in for it while the tutorial teaches ordering, when the computer still refuses.
    Ref<Object> tutorialStoreBtn;
    bool isStoreBtnOffered = false;

private:
    void OfferToPutToolAway();

    float secondsWithTool = 0;
    bool hasBegun = false;
};
