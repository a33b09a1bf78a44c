#pragma once

#include "game/player/item_pickand_place.h"

/// A can of paint. It is never seen in the world: taking it loads the paint brush, and putting the brush away puts what
/// is left back into the inventory. Its record holds the units left.
class PaintBox : public ItemPickandPlace, public InteractableObjects, public IRuntimeSpawn, public ISellItem {
public:
    /// The part of the can that shows its paint.
    Ref<MeshRenderer> label;

    void OnPaintUsed(int unitsLeft);
    /// The units in a full can.
    int MaxPaint() const { return maxPaint; }
    /// Puts the can back into the inventory, or does away with an empty one.
    void OnThrowRemainingPaint(int remPaint);

    void OnHoverItems() override;
    void OnInteract() override;
    void TurnOffOutline() override;

    void OnNewSpawnItem() override;
    void OnResetItemToDelivery() override {}
    void OnSpawnSavedItem(Vec3 defaultPosition) override;

    void SellItem() override { SellWithMachine(); }

private:
    /// Reads its paint from the catalogue; null when that lacks it.
    const ItemData* SetBoxPaint();
    void TakeFromWorld();
    void LoadBrush();
    void DiscountIfHalfEmpty();

    std::shared_ptr<Material> paintMaterial;
    int maxPaint = 0;
};
