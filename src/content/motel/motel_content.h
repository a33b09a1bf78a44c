#pragma once

#include "content/kit/map_site.h"

/// The rooms, the lobby, the lifts, the guests with their cars, and the screens that go with them.
void BuildMotel(MapSite& map);
