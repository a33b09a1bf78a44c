#pragma once

struct MapSite;

/// The trophy contest of a map: its managers, prizes and challenges, its screens, the HUD's button, and the guests and
/// shoppers who count toward it.
void BuildContest(MapSite& map);
