#pragma once

struct ItemData;

/// Gives an item of the catalogue its picture and prefabs.
void DressItem(ItemData& item);
