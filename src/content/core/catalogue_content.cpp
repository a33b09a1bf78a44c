/*
 * Fills in the look of a catalogue item: first a parcel picture as the starting value, then the
 * dresser that fits the item's main category, and last the box.
 */
#include "content/core/catalogue_content.h"

#include "content/cafe/cafe_content.h"
#include "content/goods/goods_content.h"
#include "content/leisure/leisure_content.h"
#include "content/player/player_content.h"
#include "content/retail/retail_content.h"
#include "game/base/item_data.h"

void DressItem(ItemData& item) {
    item.itemSprite = Sprite::Pictogram("📦");
    if (item.mainCatID == CategoryName::Furniture) {
        DressFurniture(item);
    }
    if (item.mainCatID == CategoryName::Paint) {
        DressPaint(item);
    }
    if (item.mainCatID == CategoryName::Products || item.mainCatID == CategoryName::ClothStore) {
        DressProduct(item);
    }
    if (item.mainCatID == CategoryName::Racks) {
        DressRack(item);
    }
    if (item.mainCatID == CategoryName::Cafe) {
        DressCafeItem(item);
    }
    if (item.mainCatID == CategoryName::Laundary || item.mainCatID == CategoryName::Gym ||
        item.mainCatID == CategoryName::Pool) {
        DressLeisureItem(item);
    }
    // Runs for each item whatever its category, so one that no branch above takes arrives here
    // with the parcel picture still set.
    DressBox(item);
}
