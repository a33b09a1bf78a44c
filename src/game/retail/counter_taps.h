#pragma once

#include "engine/scene/scene.h"

class CheckoutCounter;

/// Turns taps in a counter's view into scans and payments. It sits on the counter's camera.
class CounterTaps : public Component {
public:
    Ref<CheckoutCounter> counter;

    void OnUpdate() override;

private:
    void Tap(Vec2 screenPoint) const;
};
