#pragma once

#include "game/business/counter_camera.h"

class CheckoutCounter;

/// The view over a store's counter, which turns taps into scans and payments.
class Countercamera : public CounterCamera {
public:
    Ref<CheckoutCounter> counter;

    void OnUpdate() override;

private:
    void Tap(Vec2 screenPoint) const;
};
