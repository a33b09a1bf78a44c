#pragma once

#include <map>
#include <memory>
#include <string>

struct MapSite;
struct VideoClip;

/// The ship's cinema: its foyer with the ticket counter and the computer, seven halls, the open-air screen, its
/// customers, staff and panels.
void BuildCinema(MapSite& map);

/// The moving pictures of the movies, by the names that the catalogue gives.
std::map<std::string, std::shared_ptr<const VideoClip>> MovieReels();
