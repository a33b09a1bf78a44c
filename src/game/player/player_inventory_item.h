#pragma once

#include "engine/scene/scene.h"
#include "game/base/item_data.h"

class Image;
class Text;

/// One cell of the inventory grid, or of the strip that mirrors the grid's first cells.
class PlayerInventoryItem : public Component {
public:
    /// Holds the picture, the name and the count; hidden in an empty cell.
    Ref<Object> contents;
    Ref<Image> itemImage;
    Ref<Text> itemCountText;
    Ref<Text> itemNameText;
    Ref<Object> lockImage;
    /// How much paint is left in a partly used can, on its corner; hidden otherwise.
    Ref<Object> paintLeftBadge;
    Ref<Text> paintLeftText;

    /// Null for an empty cell.
    const ItemData* itemData = nullptr;
    int itemCount = 0;
    bool isItemUnlocked = true;
    /// The percentage of paint left in the emptiest can here, or -1 where every can is full or it holds no paint.
    int paintLeftPercent = -1;

    void SetBtn(const ItemData* data, int count, bool unlocked, int paintLeft = -1);
    bool IsBtnAvailable() const { return !itemData; }
    /// `btnPrsd` is false when the press came through the strip.
    void OnPressItem(bool btnPrsd);
};
