#pragma once

// The pieces of BuildProgression. Each puts its managers on `managers`.

#include "content/kit/map_site.h"

void BuildTutorial(MapSite& map, Object& managers);
void BuildObjectives(MapSite& map, Object& managers);
void BuildHolidayEvent(MapSite& map, Object& managers);
