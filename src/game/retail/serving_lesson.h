#pragma once

#include <optional>

#include "game/retail/shopper.h"

/// The tutorial's lesson at the supermarket's checkout: one shopper who pays by card, then one who pays cash.
namespace ServingLesson {

constexpr const char* kArea = "SuperStoreServe";

enum class Step { ShopperWaits, PlayerAtCounter, ItemsScanned, PaymentTaken, PaymentEntered };

/// None once both have been served.
std::optional<PaymentMethod> PaymentBeingTaught();
inline bool IsOn() {
    return PaymentBeingTaught().has_value();
}
/// Whether the lesson's current shopper has come to the counter.
bool HasShopperArrived();
/// Completes this step of the current half of the lesson; does nothing once the lesson is over.
void Report(Step step);

/// Shoppers are the guests who stay in a room. While the lesson waits for a shopper and nobody staying can become one,
/// its words say what the player must bring about first, and the pointer shows where.
void LeadToAShopper(bool isShopperOnTheWay);

} // namespace ServingLesson
