/*
 * Declares builders of which BuildTrucks must run first, since BuildTruckScreens takes the manager
 * it returns.
 */
#pragma once

#include "content/kit/map_site.h"

class DeliveryTruckManager;

DeliveryTruckManager& BuildTrucks(MapSite& map, Object& managers);
void BuildTruckScreens(MapSite& map, Object& managers, const DeliveryTruckManager& trucks);
void BuildStorageRoom(MapSite& map, const Plot& plot);
