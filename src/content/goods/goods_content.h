#pragma once

#include "engine/scene/object.h"

class Rack;
struct ItemData;
struct MapSite;

/// The managers of boxes and deliveries, the trucks with their screens, and on Desert the storage room.
void BuildGoods(MapSite& map);

/// A delivery box with tape of this colour.
Prefab DeliveryBox(Color tape);
/// Gives any item of the catalogue the box that it is delivered in.
void DressBox(ItemData& item);
void DressStorageRack(ItemData& item);

/// Makes a rack carriable, and returns a child with a collider for each of its model's "shelf" points. Each collider
/// is `shelfSize` wide and high, from `below` under its point, and a little deeper than the rack.
std::vector<Object*> MakeRack(Rack& rack, const std::string& model, Vec2 shelfSize, float below);
