/*
 * Plays out the use of a hand tool: a swing with its sound, then delayed calls that bring the
 * effect and put the tool away. A TimedTool passes from PerformActionOnItem to Apply to Finish,
 * while the dust bin and the sell machine run one delay of their own; a busy flag keeps a second
 * use from starting a second timer. The paint brush works from the paint and can given to
 * SetPaintProperties, and hands the remainder back to the can when it is hidden.
 */
#include "game/player/hand_tools.h"

#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "game/business/paint_tile.h"
#include "game/environment/paint_box.h"
#include "game/environment/paint_panels.h"
#include "game/motel/room.h"
#include "game/player/paint_brush_tool.h"
#include "game/player/player_interaction.h"
#include "game/player/surroundings.h"
#include "game/player/tools_manager.h"

namespace {

constexpr float kDustBinSeconds = 0.6f;
constexpr float kSellRaysSeconds = 0.75f;

void CheckPlayersRoom() {
    if (const Ref<Room> room = PlayersRoom()) {
        room->CheckRoomProgress(true);
    }
}

} // namespace

void HandTool::Swing(std::string_view trigger) {
    Get<Animator>()->SetTrigger(trigger);
    PlayHandSound(toolSound);
}

void HandTool::PutAway() {
    // The manager's call names no tool, so a late timer without this test could put away whatever
    // the player took up next.
    if (HeldTool().Get() == &GetObject()) {
        ToolsManager::instance->OnDeactivateCurrentTool();
    }
}

void TimedTool::PerformActionOnItem(Object& item) {
    if (std::exchange(isWorking, true)) {
        return;
    }
    Swing("PlayBrush");
    // The target is kept as a Ref and tested again in Apply, since it may be gone once the delay
    // is over.
    After(secondsToApply, [this, target = Ref<Object>(item)] { Apply(target); });
}

void TimedTool::Apply(Ref<Object> interactingItem) {
    // The second delay runs from the strike, not from the press: the rat net applies at 0.7
    // seconds and finishes 1.5 later, at about 2.2.
    After(secondsToFinish, [this] { Finish(); });
    if (const Ref<IToolApplyAction> target = interactingItem ? interactingItem->Get<IToolApplyAction>() : nullptr) {
        target->ApplyAction();
    }
    OnApplied();
}

void TimedTool::Finish() {
    isWorking = false;
    PutAway();
    OnFinished();
}

void BrushTool::OnApplied() {
    CheckPlayersRoom();
}

void DustBinTool::PerformAction() {
    CheckPlayersRoom();
    Swing("DustBinHit");
    // Further presses swing again but don't extend the time: with presses at 0 and 0.4 seconds,
    // the bin still goes away at 0.6.
    if (!std::exchange(isPickingTrash, true)) {
        After(kDustBinSeconds, [this] {
            isPickingTrash = false;
            PutAway();
        });
    }
}

void HammerTool::PerformAction() {
    Swing("PlayHammer");
}

void SellMachineTool::PerformAction() {
    Swing("Pressed");
    if (std::exchange(raysAppearing, true)) {
        return;
    }
    machineRays->SetActive(true);
    After(kSellRaysSeconds, [this] {
        machineRays->SetActive(false);
        raysAppearing = false;
        PutAway();
    });
}

void PaintBrushTool::SetPaintProperties(std::shared_ptr<Material> material, int count, CategoryName category, int subId,
                                        int itemId, Ref<Object> can) {
    currentMaterial = std::move(material);
    brushMesh->material = currentMaterial;
    paintCount = count;
    mainId = category;
    subCatIdOfPaint = subId;
    ItemId = itemId;
    paintBucket = can;
}

void PaintBrushTool::ResetPaintBrushMaterial() {
    brushMesh->material = defaultMaterial;
}

void PaintBrushTool::SetPaintBrushAnim() {
    Get<Animator>()->SetBool("PaintHit", ToolsManager::instance->isAutoUse);
}

void PaintBrushTool::OnHidePaintBrush() {
    // The paint goes with its can, or the brush could spend it a second time.
    if (const Ref<Object> can = std::exchange(paintBucket, nullptr)) {
        // Both the can and the count are cleared as they are handed over, so a second call finds
        // no can and returns nothing.
        can->Get<PaintBox>()->OnThrowRemainingPaint(std::exchange(paintCount, 0));
    }
}

void PaintBrushTool::PerformAction() {
    if (KeepIfLoaded()) {
        // A click on a surface paints it and leaves the brush painting what the player looks along next, as the lesson
        // says: a click on the next surface must not switch that off again. A click elsewhere switches it.
        const Ref<InteractableObjects> aimed = PlayerInteraction::instance->currentInteractingObj;
        const bool isOnSurface = aimed && (aimed.As<PaintPanel>() || aimed.As<PaintTile>());
        ToolsManager::instance->SetAutoUseButton(isOnSurface || !ToolsManager::instance->isAutoUse);
        ReportUse();
    }
}

void PaintBrushTool::AutoPerformAction() {
    if (KeepIfLoaded()) {
        ReportUse();
    }
}

// An empty brush loses its paint colour and is put away here, so callers must do nothing more when
// this returns false.
bool PaintBrushTool::KeepIfLoaded() {
    if (paintCount > 0) {
        return true;
    }
    ResetPaintBrushMaterial();
    ToolsManager::instance->OnDeactivateCurrentTool();
    return false;
}

void PaintBrushTool::ReportUse() {
    CheckPlayersRoom();
    if (paintBucket) {
        paintBucket->Get<PaintBox>()->OnPaintUsed(paintCount);
    }
}
