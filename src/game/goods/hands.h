#pragma once

// What boxes, product trays and racks have in common while the player handles them.

#include "game/player/item_pickand_place.h"
#include "game/player/surroundings.h"

/// What the player carries, if it is a T.
template <class T>
Ref<T> HeldItem() {
    return HeldItem() ? HeldItem()->Get<T>() : nullptr;
}

/// Shows the sell button with the item's price, once the tutorial allows selling.
void OfferSale(const ItemPickandPlace& item);
/// Takes the item out of the player's hands and drops it where new items appear.
void DropAtDeliverySpot(ItemPickandPlace& item);
/// Reports a step of the supermarket's tutorial, whose tasks begin with "Store" and whose steps with "SS".
void ReportStoreTutorialStep(const ItemPickandPlace& item, std::string_view task, std::string_view step);
