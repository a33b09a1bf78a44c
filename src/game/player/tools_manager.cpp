/*
 * Puts hand tools into the player's hand and away again, and passes the action, auto and sell
 * buttons on. The held tool is recorded in the game controller, not here, and a switch puts the
 * old tool away before the new one is recorded. The free functions serve the things that tools
 * work on: WorkOnWithTool checks the hands, takes the tool out and starts its stroke, and the
 * target is finished later in its ApplyAction.
 */
#include "game/player/tools_manager.h"

#include "engine/physics/collider.h"
#include "game/ads/rewarded_video.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/notices.h"
#include "game/player/hand_tools.h"
#include "game/player/paint_brush_tool.h"
#include "game/player/player_interaction.h"
#include "game/player/surroundings.h"
#include "game/ui/ui_controller.h"

namespace {

constexpr Color kAutoUseTint{0, 1, 0, 1};

} // namespace

bool AreHandsEmpty() {
    return !HeldItem() && !HeldTool();
}

bool IsHoldingTool(std::string_view toolName) {
    return HeldTool() && HeldTool()->name == toolName;
}

bool RefuseWithFullHands() {
    if (AreHandsEmpty()) {
        return false;
    }
    // The item is named first, so with both an item and a tool held the player is told about the
    // item.
    Toast(HeldItem() ? "Already Picked An Item!" : "Tool In Hand Already!");
    return true;
}

bool WorkOnWithTool(Object& target, std::string_view toolName, std::initializer_list<std::string_view> alsoDoIt) {
    // Dust asks for the brush and also accepts the mop: with the mop in hand this is true, so
    // nothing is refused or swapped and the mop does the work.
    const bool isRightToolInHand = IsHoldingTool(toolName) || std::ranges::any_of(alsoDoIt, [](std::string_view other) {
                                       return IsHoldingTool(other);
                                   });
    if (!isRightToolInHand && RefuseWithFullHands()) {
        return false;
    }
    if (!isRightToolInHand) {
        UIController::instance->OnClickToolsButton(toolName);
    }
    // A tool that was put away in mid-stroke is still finishing its last target.
    const Ref<TimedTool> tool = HeldTool() ? HeldTool()->Get<TimedTool>() : nullptr;
    // Covers an empty hand or a tool that is not a timed one as well. The target's collider has
    // not been touched yet, so it can be tapped again.
    if (!tool || tool->IsWorking()) {
        return false;
    }
    tool->PerformActionOnItem(target);
    if (const Ref<Collider> collider = target.Get<Collider>()) {
        collider->SetEnabled(false);
    }
    return true;
}

void FireSellMachine() {
    // The machine has to be in the hand first, because the press goes to whatever tool is held at
    // that moment.
    UIController::instance->OnClickToolsButton(tools::kSellMachine);
    ToolsManager::instance->OnPressActionButton();
}

void ToolsManager::OnCreate() {
    instance = this;
}

void ToolsManager::SelectTool(Ref<Object> tool) {
    // Tested before anything changes, so a bad choice leaves the current tool in the hand.
    if (!tool || tool->tag != tags::kTool) {
        Log::Warning("Invalid tool selected.");
        return;
    }
    // The old tool must go before the new one is recorded, since OnDeactivateCurrentTool works on
    // whatever HeldTool returns. Choosing the held tool again skips this, so a paint brush keeps
    // its auto use.
    if (HeldTool() != tool) {
        OnDeactivateCurrentTool();
    }
    GameController::instance->UpdateCurrentPickedTool(tool);
    tool->SetActive(true);
    // A tool without an entry adds no reach, which also clears the reach of the tool before it.
    const auto reach = toolsDistance.find(tool->name);
    PlayerInteraction::instance->SetToolDistance(reach == toolsDistance.end() ? 0 : reach->second);
    DisableOtherTools(*tool);

    UIController::instance->paintCountContainer->SetActive(IsPaintBrushActive());
    if (IsPaintBrushActive()) {
        UIController::instance->OnChangeInteraction(InteractType::Paint, true);
        UIController::instance->EnableThrowBtn(true, 1);
    }
}

void ToolsManager::DisableOtherTools(const Object& activeTool) {
    for (Object* tool : GameController::instance->toolParent->Children()) {
        if (tool != &activeTool) {
            tool->SetActive(false);
        }
    }
}

void ToolsManager::OnDeactivateCurrentTool() {
    const Ref<Object> tool = HeldTool();
    if (!tool) {
        return;
    }
    // The auto use and paint brush steps find the brush through HeldTool, so they have to run
    // before the held tool is cleared at the end.
    SetAutoUseButton(false);
    if (IsPaintBrushActive()) {
        OnHidePaintBrush();
    }
    tool->SetActive(false);
    PlayerInteraction::instance->SetToolDistance(0);
    GameController::instance->UpdateCurrentPickedTool(nullptr);
}

void ToolsManager::DeactivateAllTools() {
    // The held tool gets its full clean-up first; the loop then hides the tools under the parent
    // that are active without being held.
    OnDeactivateCurrentTool();
    for (Object* tool : GameController::instance->toolParent->Children()) {
        tool->SetActive(false);
    }
}

void ToolsManager::OnHidePaintBrush() {
    HeldPaintBrush()->OnHidePaintBrush();
    UIController::instance->paintCountContainer->SetActive(false);
    UIController::instance->EnableThrowBtn(false);
}

Ref<IToolAction> ToolsManager::HeldToolAction() const {
    // Empty for a bare hand and for a tool without an action, and the button presses then do
    // nothing.
    return HeldTool() ? HeldTool()->Get<IToolAction>() : nullptr;
}

Ref<PaintBrushTool> ToolsManager::HeldPaintBrush() const {
    return HeldTool() ? HeldTool()->Get<PaintBrushTool>() : nullptr;
}

void ToolsManager::OnPressActionButton() {
    if (const Ref<IToolAction> tool = HeldToolAction()) {
        tool->PerformAction();
    }
}

void ToolsManager::OnAutoActionPressed() {
    if (const Ref<IToolAction> tool = HeldToolAction()) {
        tool->AutoPerformAction();
    }
}

void ToolsManager::SetAutoUseButton(bool enable) {
    // Without the brush in hand nothing changes, not even isAutoUse, which is why the flag has to
    // be reset while the brush is still held.
    if (const Ref<PaintBrushTool> brush = HeldPaintBrush()) {
        isAutoUse = enable;
        brush->SetPaintBrushAnim();
        UIController::instance->SetPickBtnColor(enable ? kAutoUseTint : Color{});
    }
}

void ToolsManager::OnSellItem() {
    if (!IsTutorialDone("Open_Motel")) {
        Toast("Follow Tutorial Instructions!");
        return;
    }
    // Comes before the video, so that nobody watches one for a sale that a full hand would then
    // stop.
    if (HeldTool()) {
        Toast("Tool Already In Use");
        return;
    }
    if (!sellToolPurchased) {
        WatchVideo(this, [this] { OnSuccessToolRV(); });
        return;
    }
    const Ref<Object> aimed = PlayerInteraction::instance->interactingObj;
    // The aimed object may have been switched off since it was aimed at, so being set is not
    // enough. One that cannot be sold is passed over without a message.
    if (const Ref<ISellItem> item = aimed && aimed->IsActiveInScene() ? aimed->Get<ISellItem>() : nullptr) {
        item->SellItem();
    }
}

void ToolsManager::OnSuccessToolRV() {
    // Must come before OnSellItem, which would otherwise ask for the video again. With the flag
    // set, that second call goes on to sell what the player aims at now, after passing the same
    // checks.
    UpdateSellMachineStatus(true);
    Toast("Sell Machine Acquired!");
    GameManager::CallFireBase("SellMchnUnlkd");
    OnSellItem();
}

void ToolsManager::UpdateSellMachineStatus(bool isPurchased) {
    sellToolPurchased = isPurchased;
    if (isPurchased) {
        UIController::instance->EnableSellMachineRVIcon(false);
    }
}
