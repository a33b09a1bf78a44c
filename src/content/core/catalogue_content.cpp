#include "content/core/catalogue_content.h"

#include "content/player/player_content.h"
#include "game/core/item_data.h"

void DressItem(ItemData& item) {
    item.itemSprite = Sprite::Pictogram("📦");
    if (item.mainCatID == CategoryName::Furniture) {
        DressFurniture(item);
    }
    if (item.mainCatID == CategoryName::Paint) {
        DressPaint(item);
    }
}
