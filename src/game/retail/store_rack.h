#pragma once

#include "game/goods/rack.h"
#include "game/goods/stocker.h"
#include "game/retail/store_records.h"

class Store;
class StoreRack;
class Text;

/// One slot of a shelf.
struct RackItemPlacers {
    Ref<Object> itemPlacerPoint;
    /// Null while the slot is free.
    Product placedItemProps;
    Ref<Object> placedItemRef;
};

/// A row of slots that holds one kind of product at a time.
class StoreRackShelf : public RackPart {
public:
    int shelfIndex = 0;
    /// Its children are the slots, and theirs the products.
    Ref<Object> placersContainer;
    Ref<Text> shelfItemsPriceText;
    /// Shown from afar in place of the products; a clothes rail has neither.
    Ref<Object> completelyFilledProducts;
    Ref<Object> partialyFilledProducts;
    /// How a product turns into its slot; a garment swings on its hanger.
    Ease arrivalTurn = Ease::OutCubic;

    void OnCreate() override;

    /// The product that it is locked to; null while it is empty.
    Product FirstProduct() const;
    /// How many more of this item it takes.
    int RoomFor(ItemKey item) const;
    int GetAvailableSlotCount() const;
    int GetTotalSlots() const { return int(shelfItemPlacers.size()); }
    int GetProductsPercentage() const;

    /// Records a new product in the first free slot, which the model then glides into.
    Product AddItemToShelf(Object& model, const ItemData& item);
    /// Puts a saved product back.
    void SpawnItemOnShelf(const Product& product);
    void RemoveItemFromShelf(const SuperStoreItems& product);
    void ShowShelfDummyProducts(bool show) const;

    void OnHoverItems() override;
    void OnInteract() override;

private:
    StoreRack& OwnRack() const;
    std::string ProductName() const;
    void SetShelfItemPrice() const;

    std::vector<RackItemPlacers> shelfItemPlacers;
};

/// A rack of the supermarket or the clothing store, as `objectRelatedTo` says.
class StoreRack : public Rack, public IStockerRackOccupyHandler {
public:
    enum class Detail { None, Fillers, Products };

    CategoryName placableCategory = CategoryName::Products;
    std::vector<int> placableSubCatIds;
    std::vector<Ref<StoreRackShelf>> shelves;
    /// Holds the shelves' price tags.
    Ref<Object> priceTagCanvas;
    /// Where shoppers and restockers stand, facing it.
    Ref<Object> rackCustomerPoint;

    /// A tray is being emptied onto it.
    bool isFillingRack = false;

    int PlacedItemsCount() const override;
    /// How many more of this item all its shelves take.
    int RoomFor(ItemKey item) const;
    /// Whether its shelves take at least `count` more of this item.
    bool HasRoomFor(ItemKey item, int count) const;
    /// A shelf that already holds this item and has room, or else an empty one.
    Ref<StoreRackShelf> ShelfFor(ItemKey item) const;

    void OnSpawnInitialRack(const Object& placingPoint, int rackId);
    void SpawnItemToPlace(const Product& product);
    void RemoveItemFromRack(const SuperStoreItems& product);
    void ShowDetail(Detail detail) const;

    void OnPickItem() override;
    bool CanPickItem() override { return !isStockerOccupyRack; }
    void OnInteract() override;

    bool CanStockerOccupyRack() const override { return IsInUse() && !isStockerOccupyRack && !isFillingRack; }
    void OnStockerOccupyRack() override { isStockerOccupyRack = true; }
    void OnStockerFreeRack() override { isStockerOccupyRack = false; }
    bool IsOccupiedByStocker() const { return isStockerOccupyRack; }
    bool CanStockerPlaceItem(CategoryName category, int subCatId) const override;
    int GetRemainingPlaceCount() const override;
    Object& GetRackStandingPoint() const override { return *rackCustomerPoint; }

    /// Whether it is ready for products, and sells the kind that the player carries.
    bool AcceptsHeldItem() const;

private:
    bool IsInItsArea() const override;
    void ReportPlacedInArea() const override;
    int RegisterNew() override;
    void RegisterSaved() override;
    void Unregister() override;
    std::string HoverHint() const override;
    Ref<StoreRackShelf> Shelf(int shelfId) const;

    bool isStockerOccupyRack = false;
};
