#pragma once

#include "engine/scene/scene.h"

class PlayerVechicle;

/// Watches a ridden trolley from a trigger around its basket: it slows the player to a crawl while the trolley is in
/// something solid, and tips the trolley up on stairs and ramps.
class TrolleyCollision : public Component {
public:
    Ref<PlayerVechicle> vehicle;

    /// The trolley stands in something or hangs over the stairs, so it may not be left here.
    bool IsBlocked() const { return !invalidColliders.empty() || isTilted; }

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnUpdate() override;

private:
    bool IsRidden() const;
    void Tilt(bool tilted);

    std::vector<Ref<Collider>> invalidColliders;
    bool isTilted = false;
};
