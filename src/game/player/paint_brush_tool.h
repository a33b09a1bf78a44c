#pragma once

#include "engine/scene/scene.h"
#include "game/base/item_data.h"
#include "game/player/tool_action.h"

class Material;
class MeshRenderer;

/// The paint roller. It holds the working count of the can it was loaded from; the panels spend it.
class PaintBrushTool : public Component, public IToolAction {
public:
    /// The part that shows the paint.
    Ref<MeshRenderer> brushMesh;
    std::shared_ptr<Material> defaultMaterial;

    std::shared_ptr<Material> currentMaterial;
    int paintCount = 0;
    CategoryName mainId = CategoryName::Paint;
    int subCatIdOfPaint = 0;
    int ItemId = 0;
    /// The can; empty when the paint was bought straight into the hand.
    Ref<Object> paintBucket;

    void SetPaintProperties(std::shared_ptr<Material> material, int count, CategoryName category, int subId, int itemId,
                            Ref<Object> can);
    void ResetPaintBrushMaterial();
    void SetPaintBrushAnim();
    /// Gives the can back with the paint that is left.
    void OnHidePaintBrush();

    void PerformAction() override;
    void AutoPerformAction() override;

private:
    /// False, after putting the brush away, when the paint has run out.
    bool KeepIfLoaded();
    void ReportUse();
};
