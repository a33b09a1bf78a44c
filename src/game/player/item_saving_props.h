#pragma once

#include "engine/data/archive.h"
#include "game/base/item_data.h"

/// What is saved of one bought object. The object and the saved list share it, so the object edits the save in place.
struct ItemSavingProps {
    CategoryName mainCatId = CategoryName::Furniture;
    int subCatId = 0;
    int itemId = 0;
    bool isInBox = false;
    /// The units in a box, or the paint left in a can.
    int itemCount = 0;
    /// The room it stands in, or -1.
    int placedAreaId = -1;
    /// Given by the business that owns it, such as a rack's id.
    int itemUniqueId = -1;
    int collectionBoxId = -1;
    /// Stands where it belongs; otherwise it counts as part of the inventory.
    bool isPlacedRight = false;
    /// Its pose matters although it is not placed right: it was left on the trolley or in the storage room.
    bool positionSaved = false;
    bool isXpGiven = false;
    bool inventoryAccessCharged = false;
    Vec3 itemPosition;
    Quat itemRotation;
    /// Never used, but part of every save.
    Quat itemScale{0, 0, 0, 0};
    /// Not saved: whether the last read found its item and its position named, as every entry that the game writes
    /// does (but the files of old versions read the missing as zeros).
    bool isNamed = true;

    /// A new record for one catalogue item, with a full count.
    static std::shared_ptr<ItemSavingProps> For(const ItemData& item);

    ItemKey CatalogueKey() const { return {mainCatId, subCatId, itemId}; }
    /// "Furniture_1_0": how tutorial steps name an item.
    std::string Key() const;
    /// What it is and where it stands, for one that has a place: two such entries are one thing saved twice. Empty for
    /// one in a box or loose, of which the same may be bought many times.
    std::string Spot() const;
    void Fields(Archive& archive);
};
