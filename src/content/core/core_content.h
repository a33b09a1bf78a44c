#pragma once

class Object;
struct MapSite;

/// The managers that last for the whole run, with the screens that lie above every scene.
void BuildRunManagers(Object& managers, bool debugMode);

/// A map's controller and initialiser.
void BuildCore(MapSite& map);
