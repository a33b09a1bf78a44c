#pragma once

struct MapSite;

/// The motel's downloadable themes: the manager, the parts of the motel's front that they paint, its signs' looks, the
/// preview's view and screens. The ship has none.
void BuildThemes(MapSite& map);
