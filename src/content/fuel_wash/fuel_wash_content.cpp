/*
 * Beach maps get only the fuel screens, with the root as holder; others get station, wash, then
 * screens.
 */
#include "content/fuel_wash/fuel_wash_content.h"

#include "content/kit/map_site.h"

void BuildFuelWash(MapSite& map) {
    if (map.isBeach) {
        BuildFuelScreens(map, map.root);
        return;
    }
    Object& managers = map.root.AddChild("FuelAndWash");
    BuildGasStation(map, managers);
    BuildCarWash(map, managers);
    BuildFuelScreens(map, managers);
}
