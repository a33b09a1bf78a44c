#pragma once

#include "content/kit/map_site.h"

class CheckoutCounter;
class CounterStand;
class Shopper;

/// Furnishes the object of a counter and its stand. Shoppers stand on its +z side, the cashier on the other.
void BuildCheckout(CheckoutCounter& counter, CounterStand& stand, Color colour, float itemScale);

/// The till and the card reader that the HUD shows while the player works a counter of either store.
void BuildCounterPanel(MapSite& map, Object& managers);

/// Dresses a figure as a shopper, with a card, cash and this bag.
void BuildShopper(Shopper& shopper, const std::string& look, std::string_view bagModel);
