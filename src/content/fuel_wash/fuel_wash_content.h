#pragma once

class Object;
struct MapSite;

/// The gas station and the car wash, on the map that has them.
void BuildFuelWash(MapSite& map);

void BuildGasStation(MapSite& map, Object& managers);
void BuildCarWash(MapSite& map, Object& managers);
/// The computer's Fuel page; on a map without the gas station, only its tab is hidden.
void BuildFuelScreens(MapSite& map, Object& managers);
