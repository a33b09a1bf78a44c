#pragma once

struct MapSite;

/// All that belongs to no business: land, sea, ship, walkways and closed buildings.
void BuildScenery(MapSite& map);
/// Stops drawing what stands inside the businesses from further off than it can be made out through their windows.
void LimitInteriorRange(MapSite& map);
/// Comes last, once every wall and counter stands.
void BuildNavigation(MapSite& map);
