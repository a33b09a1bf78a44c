#pragma once

// What BuildAdServices and BuildAds are made of. Each adds its rules to `managers`.

#include <vector>

#include "game/ads/store_manager.h"

class Object;
struct MapSite;

void AddHouseVideo(Object& managers, Object& canvas);
std::vector<InAppProduct> BankOffers();
void AddBank(MapSite& map, Object& managers);
void AddRewardTv(MapSite& map, Object& managers);
void AddRoamingOffers(MapSite& map, Object& managers);
