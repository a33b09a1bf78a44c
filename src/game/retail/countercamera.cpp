/*
 * Casts a ray from each press in the counter's view and hands the hit to a cart item or to the
 * counter's payment. Each press leads to one action at most.
 */
#include "game/retail/countercamera.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_system.h"
#include "game/retail/cart_item.h"
#include "game/retail/checkout_counter.h"

namespace {
constexpr float kReach = 15;
}

void Countercamera::OnUpdate() {
    for (const InputEvent& event : Input::Events()) {
        const bool isPress = event.type == InputEvent::Type::TouchDown ||
                             (event.type == InputEvent::Type::KeyDown && event.key == Key::MouseLeft);
        // Presses are dropped during a glide, while time stands still, and over the interface,
        // whose buttons would otherwise also scan what lies behind them.
        if (isPress && !IsGliding() && Time::Scale() > 0 && !UiSystem::HitTest(event.position)) {
            Tap(event.position);
        }
    }
}

void Countercamera::Tap(Vec2 screenPoint) const {
    for (const RayHit& hit : Physics::RaycastAll(Get<Camera>()->ScreenToRay(screenPoint), kReach)) {
        const Ref<CartItem> item = hit.object->Get<CartItem>();
        // Items already scanned or belonging to another counter are passed over, so they do not
        // block what else the ray hits.
        if (item && !item->IsScanned() && item->counter == counter) {
            item->OnInteract();
            return;
        }
        const Ref<Paymentmethod> payment = hit.object->Get<Paymentmethod>();
        // Only a payment held by the shopper at this counter counts, not one of somebody waiting
        // nearby.
        if (payment && hit.object->GetInParent<Shopper>() == counter->CustomerAtCounter()) {
            counter->OnInteractionWithCashOrCard(payment->_paymentMethod);
            return;
        }
    }
}
