/*
 * Drives the buttons for the player's hands and turns presses into calls on the carried item, the
 * tools manager and the player's interaction. The UIController methods here reach the widgets
 * through `hands`, while HandControls answers presses and, from Begin on, sets the store, paint
 * and put-away buttons anew in every update. Which item is carried and which tool is picked is
 * read from GameController when needed rather than kept here.
 */
#include "game/ui/hand_controls.h"

#include "engine/ui/graphic.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/localization.h"
#include "game/core/notices.h"
#include "game/core/sound_controller.h"
#include "game/player/env_interact.h"
#include "game/player/inventory_ui_manager.h"
#include "game/player/item_pickand_place.h"
#include "game/player/paint_brush_tool.h"
#include "game/player/player_interaction.h"
#include "game/player/tools_manager.h"
#include "game/progression/game_objective_ui_manager.h"
#include "game/ui/tutorial_gates.h"
#include "game/ui/ui_controller.h"

namespace {

/// Most tools put themselves away sooner than this.
constexpr float kSecondsOfOneUse = 1;

// Null both for empty hands and for a carried object without this component, so
// OnClickToolsButton, which must tell the two apart, looks at currentPicketItem itself.
Ref<ItemPickandPlace> CarriedItem() {
    const Ref<Object> carried = GameController::instance->currentPicketItem;
    return carried ? carried->Get<ItemPickandPlace>() : nullptr;
}

Ref<Object> FindTool(std::string_view name) {
    for (Object* tool : GameController::instance->toolParent->Children()) {
        if (tool->name == name) {
            return tool;
        }
    }
    return nullptr;
}

/// On the ship the second cabin is furnished with gifts, so only the motel orders during the tutorial.
bool IsOrderingBeingTaught() {
    // Holds from the end of Room_1_Decor until R2_Order is complete.
    const GameTutorialManager& tutorial = *GameTutorialManager::instance;
    return !IsOnBeach() && IsTutorialDone("Room_1_Decor") && !tutorial.IsAreaTutorialComplete("Room_2", "R2_Order");
}

} // namespace

void HandControls::Begin() {
    hasBegun = true;
    fastTravelPopUpImg->SetActive(GameController::instance->gameData.fastTravelCount <= 0);
}

void HandControls::OnUpdate() {
    if (!hasBegun) {
        return;
    }
    // Once true this stays true, whether Room_2 or EnablePlayerStoreBtn set it. The two store
    // buttons below never show together, since isTeaching turns one on and keeps the other off.
    isStoreBtnOffered = isStoreBtnOffered || IsTutorialDone("Room_2");
    const bool isTeaching = IsOrderingBeingTaught();
    tutorialStoreBtn->SetActive(isTeaching);
    playerStoreBtn->SetActive(isStoreBtnOffered && !isTeaching);
    // The tutorial cannot go on without the paint that it hands out.
    resetPaintBtn->SetActive(IsTutorialDone("Room_2"));
    OfferToPutToolAway();
}

void HandControls::OfferToPutToolAway() {
    secondsWithTool = GameController::instance->currentPickedTool ? secondsWithTool + Time::Delta() : 0;
    putAwayBtn->SetActive(secondsWithTool > kSecondsOfOneUse && !throwBtn->IsActive());
}

// Hiding the panel also hides the mini inventory, but showing it does not bring that back here.
// With enableCurrencyToo false the cash containers are left as they are.
void UIController::EnableFPSPanel(bool enable, bool enableCurrencyToo) {
    fpsModePanel->SetActive(enable);
    if (enableCurrencyToo) {
        EnableCashContainers(enable);
    }
    GameObjectiveUIManager::instance->EnableObjectivesContainer(enable);
    if (!enable) {
        InventoryUIManager::instance->HideMiniInventory();
    }
}

void UIController::EnablePlayerStoreBtn() {
    hands->isStoreBtnOffered = true;
}

void UIController::ResetFastTravelBtnImg() {
    hands->fastTravelPopUpImg->SetActive(false);
}

void UIController::EnableVehicleControllerPanel(bool state) {
    hands->vehicleUnmountBtn->SetActive(state);
}

// Interacting.

void UIController::OnChangeInteraction(InteractType index, bool enable) {
    hands->pickButton->SetActive(enable);
    ChangeInteractBtnImg(index);
}

void UIController::ChangeInteractBtnImg(InteractType index) {
    // The list needs a sprite for each InteractType passed in, as at() throws beyond its end.
    hands->pickIcon->sprite = hands->interactButtons.at(int(index));
}

void UIController::SetPickBtnColor(Color color) {
    hands->pickRing->color = color;
}

void UIController::EnablePickupFillBar(bool enable) {
    hands->pickUpFillCntnr->SetActive(enable);
}

void UIController::UpdatePickupFillBar(float val) {
    hands->pickUpFillImg->fillAmount = Clamp01(val);
}

void HandControls::OnInteractBtnPressed() {
    const Ref<ItemPickandPlace> item = CarriedItem();
    if (!item || !item->canPlaceDynamically) {
        PlayerInteraction::instance->OnInteract();
        return;
    }
    // The long press that picked the item up must not put it down again as it ends.
    if (EnvInteract::instance->IsActionBtnInteractedOnly()) {
        PlaceDynamicItem();
    }
}

// Carrying.

void UIController::EnableThrowBtn(bool enable, int iconIndex) {
    hands->throwBtn->SetActive(enable);
    // Icon and label change only as the button is shown. Index 0 reads "Throw" and any other "Put
    // away", and the index must lie within throwBtnImgs, or at() throws.
    if (enable) {
        hands->throwIcon->sprite = hands->throwBtnImgs.at(iconIndex);
        Localize(hands->throwLabel, iconIndex == 0 ? "Throw" : "Put away");
    }
}

void HandControls::OnThrowBtnPressed() {
    // A tool in the hand is dealt with before any carried item: the paint brush is put away, and
    // any other tool only gets the toast.
    const Ref<Object> tool = GameController::instance->currentPickedTool;
    if (!tool) {
        PlayerInteraction::instance->OnThrowItem();
    } else if (tool->name == tools::kPaintBrush) {
        ToolsManager::instance->OnDeactivateCurrentTool();
    } else {
        Toast("Tool In Use!");
    }
}

void UIController::EnableDynamicPlacingBtns(bool enable) {
    hands->dynamicPlaceBtnsContainer->SetActive(enable);
}

void HandControls::RotatePlacingItem(int direction) {
    if (const Ref<ItemPickandPlace> item = CarriedItem()) {
        item->UpdateItemRotation(direction);
    }
}

void HandControls::PlaceDynamicItem() {
    const Ref<ItemPickandPlace> item = CarriedItem();
    if (item && item->canPlaceDynamically) {
        item->OnPlaceItemDynamically();
        PlayerInteraction::instance->CheckToUpdateMiniInventory();
    }
}

// Tools.

void HandControls::OnPressToolButton() {
    if (!IsTutorialDone("Open_Motel")) {
        Toast("Follow Tutorial Instructions!");
        return;
    }
    PlayClick();
    toolOpenPanel->SetActive(!toolOpenPanel->IsActive());
    ReportPress("Tool_Btn");
    GameManager::CallFireBase("OnToolPanelPrs", "ToolPanel");
}

void UIController::OnClickToolsButton(std::string_view toolName) {
    // Automatic use ends and the panel closes before the checks, so this happens even when the
    // choice is refused.
    ToolsManager::instance->SetAutoUseButton(false);
    hands->toolOpenPanel->SetActive(false);
    if (const Ref<Object> carried = GameController::instance->currentPicketItem) {
        // A carried object refuses the tool. Without the component it has no itemName, so the
        // message falls back on the object's own name.
        const Ref<ItemPickandPlace> item = CarriedItem();
        DisplayInstructions((item ? item->itemName : carried->name) + " already picked");
        hands->DisableAllToolsInStart();
        return;
    }
    const Ref<Object> tool = FindTool(toolName);
    if (!tool) {
        return;
    }
    ToolsManager::instance->SelectTool(tool);
    hands->sellMachinePriceText->text.clear();
    if (toolName == tools::kBrush) {
        ReportPress("Brush_Tool");
    } else if (toolName == tools::kPaintBrush) {
        ReportPress("Paint_Brush");
    }
}

void HandControls::DisableAllToolsInStart() {
    for (Object* tool : GameController::instance->toolParent->Children()) {
        tool->SetActive(false);
    }
}

void UIController::OnPressDeactivateAllToolsButton() {
    ToolsManager::instance->SetAutoUseButton(false);
    ToolsManager::instance->DeactivateAllTools();
    ReportPress("Empty_Tool");
    hands->toolOpenPanel->SetActive(false);
    hands->sellMachinePriceText->text.clear();
}

void HandControls::OnPressDeactivateCurrentTool() {
    ToolsManager::instance->OnDeactivateCurrentTool();
    GameManager::CallFireBase("Paint_ToolHide");
}

void HandControls::OnPressResetPaint() {
    // The brush's count and the figure on the HUD are set separately, so both go to 0 here.
    // Without a brush in the hand neither changes.
    if (const Ref<PaintBrushTool> brush = ToolsManager::instance->HeldPaintBrush()) {
        brush->paintCount = 0;
        UIController::instance->SetPaintCountContainer(0);
    }
}

void UIController::SetPaintCountContainer(int countOfPaint) {
    hands->paintCountText->text = std::to_string(countOfPaint);
}

// Selling.

void UIController::UpdateSellingPrice(std::string_view msg) {
    // A new price brings the button up with it. DisableSellBtn hides only the button and leaves
    // the text, which selecting a tool or emptying the hand clears.
    hands->sellItemBtn->SetActive(true);
    hands->sellMachinePriceText->text = msg;
}

void UIController::DisableSellBtn() {
    hands->sellItemBtn->SetActive(false);
}

void UIController::EnableSellMachineRVIcon(bool enable) {
    hands->sellMachineRvIcon->SetActive(enable);
}

void HandControls::OnPressSellBtn() {
    GameManager::CallFireBase("SellBtnPrsd");
    ToolsManager::instance->OnSellItem();
}
