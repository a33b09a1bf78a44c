#pragma once

#include "game/player/item_pickand_place.h"

class Room;

/// The ordinary bought object: furniture and decor that is put down freely and counts once it stands in its area.
class PlacableItem : public ItemPickandPlace,
                     public InteractableObjects,
                     public IRuntimeSpawn,
                     public ISellItem,
                     public IPreviewItem {
public:
    void OnPickItem() override;
    void ThrowPickedObjects() override;
    void OnPlaceItemDynamically() override;

    void OnHoverItems() override;
    void OnInteract() override;
    void TurnOffOutline() override;
    bool TakesTheAimPastAPerson() const override { return false; }

    void OnNewSpawnItem() override;
    void OnResetItemToDelivery() override;
    void OnSpawnSavedItem(Vec3 defaultPosition) override;

    void SellItem() override;

    void PreviewItem(Object& pointToPlace, const ItemData& data) override;
    void PlacePreviewItem(int roomIndex) override;
    void SavePreviewItem(int roomIndex) override;

protected:
    void MoveToDeliverySpot();

private:
    void BecomeHeldItem();
    void MoveInto(Room& room);
    /// False when the area refuses it.
    bool PlaceInArea();
    /// The id of the first area volume that has one, or -1.
    int FirstNumberedArea() const;
    void ParkInLastArea();
    void ReportPickToTutorial() const;
    void ReportPlacingToTutorial(bool inSecondRoom) const;
};
