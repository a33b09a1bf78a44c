/*
 * Paints one tile at a time with the held brush, either on a tap or, in auto-use, as soon as the
 * player aims at it. OnHoverItems picks the label, and OnInteract tests everything again and says
 * why a tap is refused. Both end in ApplyColor, which spends the paint and updates the tile, its
 * business and the display.
 */
#include "game/business/paint_tile.h"

#include "engine/data/log.h"
#include "engine/render/mesh_renderer.h"
#include "game/base/item_data.h"
#include "game/player/paint_brush_tool.h"
#include "game/player/surroundings.h"
#include "game/player/tools_manager.h"
#include "game/ui/ui_controller.h"

void PaintTile::OnSpawnItem(const ItemData& item) {
    if (!item.PaintMaterial) {
        Log::Error(item.itemName + ": No material");
        return;
    }
    tileRenderer->material = item.PaintMaterial;
}

bool PaintTile::Accepts(const PaintBrushTool& brush) const {
    return brush.mainId == kind.category && brush.subCatIdOfPaint == kind.paintSubCategory;
}

void PaintTile::OnHoverItems() {
    ToolsManager& tools = *ToolsManager::instance;
    const Ref<PaintBrushTool> brush = tools.HeldPaintBrush();
    if (tools.isAutoUse) {
        // Hovering alone paints here, so the test for a different paint is what stops a tile from
        // using up more of the brush each time it is hovered.
        if (brush && brush->paintCount > 0 && Accepts(*brush) && brush->ItemId != itemId) {
            ApplyColor(*brush);
            tools.OnAutoActionPressed();
        }
        ClearHoverLabel();
        return;
    }
    if (HeldItem()) {
        return;
    }
    UIController& hud = *UIController::instance;
    if (!HeldTool()) {
        hud.DisplayHoverObjectName(kind.noTool, true, HoverInstructionType::Tools);
    } else if (!brush) {
        hud.DisplayHoverObjectName(kind.notBrush, true, HoverInstructionType::Tools);
    } else if (!Accepts(*brush)) {
        hud.DisplayHoverObjectName(kind.otherPaint, true, HoverInstructionType::GameStore);
    } else {
        // Offered even when the brush is empty or the tile already has this paint; OnInteract then
        // gives the reason.
        OfferInteraction(kind.canPaint, HoverInstructionType::General, InteractType::Paint);
    }
    ShowOutline(GetObject(), true);
}

void PaintTile::TurnOffOutline() {
    ShowOutline(GetObject(), false);
}

void PaintTile::OnInteract() {
    const Ref<PaintBrushTool> brush = ToolsManager::instance->HeldPaintBrush();
    if (!HeldTool()) {
        Instruct("Pick relevant tool to paint");
    } else if (!brush) {
        Instruct("Pick brush to paint");
    } else if (brush->paintCount <= 0) {
        Instruct("Paint is empty, buy a new one");
    } else if (!Accepts(*brush)) {
        Instruct(fmt::format("This is not {} Paint", itemName));
    } else if (brush->ItemId == itemId) {
        Instruct("Already Painted");
    } else {
        ApplyColor(*brush);
    }
}

void PaintTile::ApplyColor(PaintBrushTool& brush) {
    // Callers have checked that some paint is left. The last unit takes the count from 1 to 0, and
    // auto-use is switched off with it.
    if (--brush.paintCount <= 0) {
        ToolsManager::instance->SetAutoUseButton(false);
    }
    // Set before OnPainted, so that the business already finds the new paint on the tile when it
    // looks at its progress.
    itemId = brush.ItemId;
    OnPainted(brush.ItemId);
    UIController::instance->SetPaintCountContainer(brush.paintCount);
    tileRenderer->material = brush.currentMaterial;
    PlayHandSound("paint");
    PulseLightly();
}
