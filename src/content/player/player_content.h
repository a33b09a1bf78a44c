#pragma once

struct ItemData;
struct MapSite;

/// The player's body, camera, controls and tools, the managers of items, inventory and vehicles, their screens, and
/// fast travel to every plot.
void BuildPlayer(MapSite& map);

// Give a catalogue item its picture and its prefab, and a paint its material.
void DressFurniture(ItemData& item);
void DressPaint(ItemData& item);
