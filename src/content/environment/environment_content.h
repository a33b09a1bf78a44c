#pragma once

struct MapSite;

/// The clock with its day, night and holiday looks. The scenery adds its own lights and surfaces to it.
void BuildEnvironment(MapSite& map);
/// The snow, which follows the player's camera.
void BuildSnowfall(MapSite& map);
