#pragma once

#include <vector>

#include "engine/math/random.h"
#include "engine/scene/component.h"

class Image;

/// The moment of interference with which the security camera's picture comes up. It sits on the camera.
class AnalogGlitch : public Component {
public:
    /// All zero for a steady picture.
    struct Strength {
        float scanLineJitter = 0;
        float verticalJump = 0;
        float horizontalShake = 0;
        float colorDrift = 0;
    };

    Strength strength;

    void Play();

    void OnDisable() override { strength = {}; }

private:
    RandomStream random;
};

/// Makes the Image on its object, which shows what the security camera sees, suffer that camera's glitch.
class GlitchedPicture : public Component {
public:
    /// Strips along the picture's bottom edge, which are thrown about over it.
    std::vector<Ref<Image>> scanLines;

    void OnLateUpdate() override;

private:
    RandomStream random;
};
