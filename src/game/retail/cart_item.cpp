/*
 * Handles what is tapped on a counter: products to scan, and the card or cash that pays for them.
 * A tap and a cashier's step both end in Scan, which marks the item, bills it and sends it gliding
 * away. Paymentmethod keeps no state of the sale and passes hover, press and outline on to the
 * counter's stand.
 */
#include "game/retail/cart_item.h"

#include "engine/ui/graphic.h"
#include "game/base/interactable_objects.h"
#include "game/core/game_manager.h"
#include "game/core/sound_controller.h"
#include "game/player/surroundings.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/retail/checkout_counter.h"
#include "game/retail/serving_lesson.h"
#include "game/retail/store_counters.h"
#include "game/retail/till.h"

namespace {
constexpr float kGlideSeconds = 0.6f;
constexpr float kTagHeight = 0.25f;
} // namespace

void CartItem::OnInteract() {
    counter->NoteServedByHand();
    PlayClick();
    Scan();
    PulseLightly();
}

void CartItem::OnCashierInteract() {
    Scan();
}

void CartItem::Scan() {
    // Set before the bill changes, since the counter finds the next item, and the end of scanning,
    // by this flag.
    isScanned = true;
    ShowOutline(GetObject(), false);
    Object& tag = counter->itemPricePrefab.Spawn(Pose{Position() + kUp * kTagHeight, counter->Rotation()});
    tag.GetInChildren<Text>()->text = "$" + FormatNumber(double(Price) / Till::kDollar, "###.00");
    counter->AddTotalBill(Price);
    // The item stays in the counter's list while it glides, but its mark makes NextItemToScan pass
    // over it.
    Tween::Move(GetObject(), counter->CustomerCartItemsDestructionPoint->Position(), kGlideSeconds).Then([this] {
        counter->OnRemoveItem();
        GetObject().Destroy();
    });
}

void Superstoreitems::OnInteract() {
    CartItem::OnInteract();
    GameManager::CallGoogleAnalytic("scanning_store_items");
    // The base call has marked this item already, so the next is another one, or null after the
    // last.
    if (const Ref<CartItem> next = counter->NextItemToScan(); next && ServingLesson::IsOn()) {
        GameTutorialManager::instance->UpdateTargetPointer(next->GetObject());
    }
}

Ref<CounterStand> Paymentmethod::Till() const {
    const Ref<Shopper> shopper = GetObject().GetInParent<Shopper>();
    const Ref<CheckoutCounter> counter = shopper ? shopper->Counter() : nullptr;
    // Null for a shopper who is not the one being served; the three handlers then do nothing.
    return counter && counter->CustomerAtCounter() == shopper ? counter->Stand() : nullptr;
}

void Paymentmethod::OnHoverItems() {
    if (const Ref<CounterStand> till = Till()) {
        till->OnHoverItems();
    }
}

void Paymentmethod::OnInteract() {
    if (const Ref<CounterStand> till = Till()) {
        till->OnInteract();
    }
}

void Paymentmethod::TurnOffOutline() {
    if (const Ref<CounterStand> till = Till()) {
        till->TurnOffOutline();
    }
}
