#pragma once

struct MapSite;

/// The tutorial, the objectives, the levels, the boosters and the holiday event, with their screens.
void BuildProgression(MapSite& map);
