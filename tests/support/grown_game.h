#pragma once

#include "support/player.h"

/// A game some hours in, on "Desert" or "Beach": every room furnished and taken, both stores stocked and open, staff at
/// every post, and the ship at sea. With every business, the map's other businesses too are bought, furnished,
/// staffed and open.
Player GrownGame(const std::string& map, Player::Options options, bool everyBusiness = false);
