#pragma once

#include <string>

/// The longest name, in letters, that the player can give to a business or take in a league or a contest, and that
/// the host keeps.
constexpr size_t kLongestName = 20;

/// Its first kLongestName letters. A name read from a save or from a peer is bounded with it, since a longer one can
/// only be damage, and would cost every text that shows it.
std::string BoundedName(std::string name);
