#pragma once

#include "engine/scene/scene.h"
#include "game/player/tool_action.h"

class PaintBrushTool;

/// Takes hand tools out and puts them away, passes presses on to the held one, and runs the sell button.
class ToolsManager : public Component {
public:
    static inline Ref<ToolsManager> instance;

    /// By tool name, how much further the aim reaches with it.
    std::map<std::string, float> toolsDistance;
    /// The paint brush paints whatever the aim passes over.
    bool isAutoUse = false;
    bool sellToolPurchased = false;

    /// Callers go through UIController::OnClickToolsButton.
    void SelectTool(Ref<Object> tool);
    void DisableOtherTools(const Object& activeTool);
    void OnDeactivateCurrentTool();
    void DeactivateAllTools();

    void OnPressActionButton();
    void OnAutoActionPressed();
    void SetAutoUseButton(bool enable);
    /// The paint brush while it is in the hand; else empty.
    Ref<PaintBrushTool> HeldPaintBrush() const;
    bool IsPaintBrushActive() const { return bool(HeldPaintBrush()); }

    /// The sell button. Until the sell machine is owned, it asks for a video first.
    void OnSellItem();
    void UpdateSellMachineStatus(bool isPurchased);

    void OnCreate() override;

private:
    Ref<IToolAction> HeldToolAction() const;
    void OnHidePaintBrush();
    void OnSuccessToolRV();
};
