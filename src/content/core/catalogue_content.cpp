#include "content/core/catalogue_content.h"

#include "game/core/item_data.h"

void DressItem(ItemData& item) {
    item.itemSprite = Sprite::Pictogram("📦");
}
