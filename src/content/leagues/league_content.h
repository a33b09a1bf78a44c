#pragma once

class Object;
struct MapSite;

/// The league's managers and screens, which outlive scene loads, on a canvas of their own above every map's HUD.
void BuildLeague(Object& managers);
/// The HUD's league button on a map.
void BuildLeagueButton(MapSite& map);
