#pragma once

#include <vector>

#include "engine/scene/object.h"

/// A fountain of small sprites, sent along its object's up. It never draws on the game's random numbers.
class Particles : public Component {
public:
    enum class Shape { Soft, Round, Square, Star };

    struct Style {
        Shape shape = Shape::Soft;
        /// Each particle takes one of these at random, and fades out as it dies.
        std::vector<Color> colors{Color{}};
        bool additive = false;
        /// Sent at once by Play.
        int burst = 0;
        /// Sent a second while playing.
        float rate = 0;
        /// How long Play keeps sending; 0 for until Stop.
        float duration = 0;
        float lifetime = 1;
        float startSize = 0.1f;
        float endSize = 0.1f;
        float speed = 1;
        /// The half angle of the cone; 180 for all round.
        float spreadDegrees = 30;
        /// The box in which they are born.
        Vec3 area;
        Vec3 gravity;
        /// Degrees a second.
        float spin = 0;
        bool playOnEnable = false;
    };

    Particles() = default;
    explicit Particles(Style style) : style(std::move(style)) {}

    Style style;

    void Play();
    /// Sends no more; those in flight live on.
    void Stop();
    void Clear();
    bool IsPlaying() const;

    void OnEnable() override;
    void OnDisable() override;
};

/// A ribbon through points in the world that always faces the camera.
class Line : public Component {
public:
    std::vector<Vec3> points;
    float width = 0.05f;
    Color color;

    void OnEnable() override;
    void OnDisable() override;
};
