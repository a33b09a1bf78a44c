#pragma once

#include <span>
#include <vector>

#include "engine/math/random.h"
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
        /// Colliders on these layers end a particle that flies into them, whether it is drawn or not, and their
        /// ParticleHitHandler hears of it; none by default, which costs nothing.
        uint32_t hitLayers = 0;
    };

    Particles() = default;
    explicit Particles(Style style) : style(std::move(style)) {}

    Style style;

    void Play();
    /// Sends no more; those in flight live on.
    void Stop();
    void Clear();
    bool IsPlaying() const;

    /// A particle's whole flight follows from its birth.
    struct Particle {
        float birthTime;
        Vec3 origin;
        Vec3 velocity;
        Color color;
        float degrees;
    };
    /// For the engine. Steady streams are only worked out here, so they cost nothing while nobody draws them.
    const std::vector<Particle>& InFlight();

    void OnEnable() override;
    void OnDisable() override;

    /// For the frame loop: moves the particles of every emitter with hit layers along this frame's step, ends those
    /// that hit something and tells each handler of its hits.
    static void CastHits();

private:
    struct Hit;
    void Send(float birthTime);
    void FindHits(std::vector<Hit>& hits);

    std::vector<Particle> particles;
    RandomStream random;
    /// The stream has been sent up to the first time, and ends at the second.
    float sentUntil = 0;
    float streamEnd = 0;
    float lastBurstEnd = 0;
    /// Hits have been looked for up to this time.
    float castUntil = 0;
};

/// Hears of the particles that hit a collider on its object or below it, unless a nearer object has a handler too.
class ParticleHitHandler {
public:
    virtual ~ParticleHitHandler() = default;
    /// Once a frame, with the points in the world where the particles of `effect` hit since the last time.
    virtual void OnParticleHits(Particles& effect, std::span<const Vec3> points) = 0;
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
