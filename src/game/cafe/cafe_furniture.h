#pragma once

#include <vector>

#include "game/cafe/cafe_records.h"
#include "game/goods/rack.h"

/// A cafe table with its seats. It cannot be picked up or sold while a customer sits at it. The cafe's extras are
/// furniture with no seats, which only dress the place: the cafe keeps no list of them.
class CafeFurniture : public Rack {
public:
    std::vector<CafeFurnitureProperty> cafeFurnitureProperties;
    bool inUse = false;

    /// Reserves the first free seat and returns its index, or -1.
    int GetFreeSpaceAtTable();
    bool IsTableCurrentlyInUse() const;
    void ResetTablePoint(int sittingAreaIndex);

    bool CanPickItem() override { return !IsTableCurrentlyInUse() && Rack::CanPickItem(); }
    int PlacedItemsCount() const override { return 0; }
    void OnHoverItems() override;
    void OnInteract() override;
    void SellItem() override;

protected:
    bool IsSittingTable() const { return SubCatId == cafe_items::kFurniture; }
    bool IsInItsArea() const override;
    void ReportPlacedInArea() const override;
    int RegisterNew() override;
    void RegisterSaved() override;
    void Unregister() override;
    std::string HoverHint() const override { return {}; }
    void OnCarried(bool carried) override;
};
