#pragma once

// What ship.cpp, which builds the hull and the decks, shares with ship_fittings.cpp.

#include "content/scenes/scenery_parts.h"

namespace scenery {

constexpr float kHalfBeam = 17.5f;
constexpr float kHouseSide = 13; // the deckhouses' walls, and so the inner edge of the promenades
constexpr float kHallSide = 8;
constexpr int kSunDeck = 3;
constexpr kit::Finish kHallCarpet{kit::Surface::Diamonds, Color::Hex(0x4f9fb8)};
constexpr kit::Finish kPlating{kit::Surface::Panels, palette::kWhite};

// What stands on these two decks and is seen from afar.
void SunDeck(const Site& site, kit::Batch& batch, float y);
void Foredeck(const Site& site, kit::Batch& batch, float y);
/// The furniture of every deck, which is drawn only from nearby.
void FurnishShip(const Site& site);

} // namespace scenery
