#pragma once

#include "game/player/placable_item.h"

/// The trigger on top of a bed.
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

    void OnPickItem() override;
    void OnPlaceItemDynamically() override;
    void OnSpawnSavedItem(Vec3 defaultPosition) override;

private:
    Ref<ObjectPlacingPoint> BedUnderneath() const;
    void ShowLaid(bool laid);
};
