#pragma once

struct ItemData;
struct MapSite;

/// The laundry, the gym and the pool, with their customers and workplaces.
void BuildLeisure(MapSite& map);

/// Gives a laundry machine, counter or rack, a gym machine or paint, or a pool lounger or paint its picture and prefab.
void DressLeisureItem(ItemData& item);
