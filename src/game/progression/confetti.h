#pragma once

#include <vector>

#include "engine/math/random.h"
#include "engine/scene/scene.h"

/// A shower of paper over the screen. Its object's children are the scraps.
class Confetti : public Component {
public:
    static constexpr int kScrapsPerShower = 70;

    /// Adds a shower, of the scraps that are not in the air.
    void Play();
    void OnUpdate() override;

private:
    struct Scrap {
        Ref<Object> object;
        Vec2 velocity;
        float spin = 0;
    };

    std::vector<Scrap> flying;
    RandomStream random;
};
