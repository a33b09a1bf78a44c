#pragma once

#include <vector>

#include "engine/math/random.h"
#include "engine/scene/scene.h"

/// A shower of paper over the screen. Its object's children are the scraps.
class Confetti : public Component {
public:
    static constexpr int kScrapsPerShower = 70;

    /// The layer of dialogs. A shower that starts while one of them is open falls behind its card, and goes with it.
    Ref<Object> dialogs;

    /// Adds a shower, of the scraps that are not in the air.
    void Play();
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    struct Scrap {
        Ref<Object> object;
        Vec2 velocity;
        float spin = 0;
    };

    /// Where it falls while no dialog is open.
    Ref<Object> home;
    std::vector<Scrap> flying;
    RandomStream random;
};
