#pragma once

// The parts of BuildPlayer.

class Controlsmanager;
class Object;
struct MapSite;

/// The body, the camera, the hands and the on-screen controls.
Controlsmanager& BuildRig(MapSite& map);
/// Returns the holder, whose children are the hidden tools.
Object& BuildTools(Object& view);
Object& BuildBroom(Object& view);
void BuildVehicles(MapSite& map, Controlsmanager& controls);
void BuildInventory(MapSite& map);
void BuildFastTravel(MapSite& map);
