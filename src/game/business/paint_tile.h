#pragma once

#include "game/player/item_pickand_place.h"

class MeshRenderer;
class PaintBrushTool;

/// A tile of a business's floor, ceiling or pool that the paint brush paints one at a time. Its `itemId` is
/// its paint's, or -1 while it has none; its `indexInRoomList` is its place in its business's record.
class PaintTile : public ItemPickandPlace, public InteractableObjects {
public:
    /// What tells one kind of tile from another.
    struct Kind {
        CategoryName category;
        int paintSubCategory;
        std::string_view noTool;
        std::string_view notBrush;
        std::string_view otherPaint;
        std::string_view canPaint;
    };

    Ref<MeshRenderer> tileRenderer;

    /// Shows a saved paint.
    void OnSpawnItem(const ItemData& item) override;
    bool CanPickItem() override { return false; }

    void OnHoverItems() override;
    void OnInteract() override;
    void TurnOffOutline() override;

protected:
    explicit PaintTile(const Kind& kind) : kind(kind) {}
    /// Its business keeps the paint and looks at its progress again.
    virtual void OnPainted(int paintItemId) = 0;

private:
    bool Accepts(const PaintBrushTool& brush) const;
    void ApplyColor(PaintBrushTool& brush);

    const Kind& kind;
};
