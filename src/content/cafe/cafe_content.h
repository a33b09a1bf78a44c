#pragma once

#include <string>

#include "content/kit/map_site.h"

class CafeManager;
struct ItemData;

/// The cafe on its plot: premises, counters, queue, customers, staff, and its screens.
void BuildCafe(MapSite& map);

/// Gives an item of the catalogue's cafe category its picture and prefabs.
void DressCafeItem(ItemData& item);

/// A prepared order: a burger on a tray, or a cooked patty on its own.
void BuildCafeTray(Object& object, const std::string& productModel, bool isBurger);

/// The order counter's panel, the cooking mode's, and the button that enters cooking mode.
void BuildCafeScreens(MapSite& map);

/// Reads the recipes and processing steps and gives them their models.
void LoadCafeMenu(CafeManager& cafe);
