#pragma once

struct ItemData;
struct MapSite;

/// The supermarket and the clothing store, with their counters, shoppers and workplaces.
void BuildRetail(MapSite& map);

/// Gives a product or a garment its picture, its single model and the tray that its box opens into.
void DressProduct(ItemData& item);
/// Gives a rack of either store, or of the storage room, its picture and prefab.
void DressRack(ItemData& item);
