#pragma once

#include "support/player.h"

/// A game some hours in, on "Desert" or "Beach": every room furnished and taken, both stores stocked and open, staff at
/// every post, and the ship at sea. With every business, the map's other businesses too are bought, furnished,
/// staffed and open. The boxes that a grown player has ordered wait in the inventory, enough for the restockers to
/// keep the stores and the cafe selling for four hours.
/// Whether the boxes that the player ordered still wait in the inventory, or have all been put on shelves and sold.
enum class OrderedStock { Held, UsedUp };
/// Whether staff stand at every post, or the player runs every business alone.
enum class Staffing { AtEveryPost, Nobody };

Player GrownGame(const std::string& map, Player::Options options, bool everyBusiness = false,
                 OrderedStock stock = OrderedStock::Held, Staffing staffing = Staffing::AtEveryPost);
