#pragma once

#include "engine/scene/object.h"

/// The sun, the sky and the air. Day and night are two of these, swapped or blended.
struct Lighting {
    /// From the ground towards the sun or the moon.
    Vec3 sunDirection{0.45f, 0.75f, -0.48f};
    Color sunColor{0.52f, 0.46f, 0.36f};
    Color skyAmbient{0.66f, 0.70f, 0.78f};
    Color groundAmbient{0.58f, 0.52f, 0.46f};
    /// The ambient light inside an IndoorVolume, where the sun hardly counts.
    Color indoorAmbient{0.98f, 0.95f, 0.90f};
    Color zenith = Color::Hex(0x3f9be8);
    Color horizon = Color::Hex(0xcfeaf5);
    Color cloudColor;
    float cloudCover = 0.4f;
    float stars = 0;
    Color fogColor = Color::Hex(0xcfeaf5);
    float fogStart = 70;
    float fogEnd = 420;
    /// How brightly windows, lamps and signs shine: 0 by day, 1 at night.
    float glow = 0;

    /// What is drawn now. Each scene starts with the defaults above.
    static Lighting& Current();
    static Lighting Blend(const Lighting& from, const Lighting& to, float t);
};

/// A box, about its object and along the world's axes, in which things are lit as indoors by day and night.
class IndoorVolume : public Component {
public:
    explicit IndoorVolume(Vec3 size = Vec3(1), Vec3 center = {}) : size(size), center(center) {}

    Vec3 size;
    Vec3 center;

    void OnEnable() override;
    void OnDisable() override;
};
