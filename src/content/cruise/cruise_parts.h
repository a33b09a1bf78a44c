#pragma once

// The pieces of BuildCruise. Each puts its managers on or below `managers`.

#include "content/kit/map_site.h"

class VoyageManager;

/// The moving sea with its wake and passing scenery, and the open sea on which the ship is steered.
void BuildSea(MapSite& map, Object& managers, VoyageManager& voyage);
/// The captain, the crowd, the party and the incidents.
void BuildLifeOnBoard(MapSite& map, Object& managers);
/// The passenger's question and the steering, on the HUD.
void BuildShipPanels(MapSite& map, Object& managers);
/// The voyage's dial, the captain's two boxes and the cut scenes' bars.
void BuildCruiseScreens(MapSite& map, Object& managers);
