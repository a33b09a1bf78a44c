#pragma once

struct MapSite;

/// On the ship: the voyage, the captain, the incidents and the sea. The motel gets only what lifts its loading panel.
void BuildCruise(MapSite& map);
