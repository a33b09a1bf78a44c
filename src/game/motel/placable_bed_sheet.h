#pragma once

#include "game/player/placable_item.h"

class PlacableBedSheet;

/// The top of a bed.
class ObjectPlacingPoint : public Component {
public:
    /// Where a laid sheet sits.
    Ref<Object> placingPoint;

    /// The one of a room's items that is laid on this bed, if any.
    Ref<PlacableBedSheet> SheetAmong(const std::vector<Ref<Object>>& items) const;
};

/// A bought item that counts as a room's furniture only once it is laid on a bed.
class PlacableBedSheet : public PlacableItem {
public:
    /// Its look when laid out.
    Ref<Object> placedBedSheet;

    /// Takes it off a bed that is moved or sold.
    void ReturnToInventory();

    void OnSpawnSavedItem(Vec3 defaultPosition) override;
    void OnHoverItems() override;
    void OnInteract() override;
    void OnPickItem() override;
    void RepositionObject(const std::vector<PlacementRayHitData>& hits) override;
    void OnPlaceItemDynamically() override;

private:
    void ShowLaid(bool laid);

    /// The placing point of the free bed that it floats over.
    Ref<Object> bedBelow;
};
