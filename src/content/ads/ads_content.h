#pragma once

class Object;
struct MapSite;

/// The ad layer and the bank's offers, which last for the whole run, with their screens on `canvas`.
void BuildAdServices(Object& managers, Object& canvas);

/// A map's bank, reward TV, milestones, welcome-back gift, hoverboards and drone.
void BuildAds(MapSite& map);
