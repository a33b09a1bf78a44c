#pragma once

struct MapSite;

/// All that belongs to no business: land, sea, ship, walkways and closed buildings.
void BuildScenery(MapSite& map);
/// Comes last, once every wall and counter stands.
void BuildNavigation(MapSite& map);
