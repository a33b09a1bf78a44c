#pragma once

#include "game/player/placable_item.h"

/// The top of a bed.
class ObjectPlacingPoint : public Component {
public:
    /// Where a laid sheet sits.
    Ref<Object> placingPoint;
};

/// A bought item that counts as a room's furniture only once it is laid on a bed.
class PlacableBedSheet : public PlacableItem {
public:
    /// Its look when laid out.
    Ref<Object> placedBedSheet;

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
