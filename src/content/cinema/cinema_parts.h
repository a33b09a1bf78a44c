#pragma once

// What the files that build the cinema share.

#include "content/kit/map_site.h"

class CinemaManager;

namespace cinema {

constexpr float kHallWidth = 10; // across the deck, from the corridor to the outer wall
constexpr float kHallDepth = 8;  // along the corridor
constexpr float kCorridorHalf = 3;
constexpr int kHalls = 7;

/// The seven halls along the corridor, as screens 0 to 6.
void BuildHalls(MapSite& map, CinemaManager& cinema, Object& building);
/// The screen under the sky on the sun deck, as screen 7.
void BuildOpenAirScreen(MapSite& map, CinemaManager& cinema);
/// A screen's projector, its broken twin, its surface, its sound and its camera, in the screen's coordinates.
void FitScreen(CinemaManager& cinema, Object& hall, int index, bool openAir);
/// The ticket counter's panel and the cinema's computer.
void BuildCinemaPanels(MapSite& map);

} // namespace cinema
