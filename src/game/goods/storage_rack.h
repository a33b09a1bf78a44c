#pragma once

#include "game/goods/rack.h"

class Box;

/// One shelf of a storage rack.
class RackShelf : public RackPart {
public:
    /// Its children are the slots; a slot's child is its box.
    Ref<Object> placersContainer;

    /// Empty when the shelf is full.
    Ref<Object> FreeSlot() const;

    void OnInteract() override;
};

/// A rack of the storage room, which holds closed boxes.
class StorageRack : public Rack {
public:
    std::vector<Ref<RackShelf>> shelves;

    int PlacedItemsCount() const override { return int(Boxes().size()); }
    /// Puts a restored box in the first free slot; false when the rack is full.
    bool PlaceSaveItemsOnShelf(Box& box) const;
    /// Puts the box in the player's hands on this slot, or says why not.
    void OnPlaceItemOnShelf(Ref<Object> slot, std::string_view whenFull);

    void OnInteract() override;

private:
    /// The first free slot, from the first shelf on; empty when the rack is full.
    Ref<Object> FreeSlot() const;
    std::vector<Box*> Boxes() const;
    bool IsInItsArea() const override { return IsLastArea(AreaType::StorageRoom); }
    void ReportPlacedInArea() const override;
    int RegisterNew() override;
    void RegisterSaved() override;
    void Unregister() override;
    std::string HoverHint() const override;
    void OnCarried(bool carried) override;
};
