/*
 * Runs sprays of particles without stepping them: a particle keeps only the state of its birth,
 * and its place follows from its age. Play and Stop set the times between which a stream sends,
 * and InFlight drops the dead and sends what is owed since the last call. CastHits has emitters
 * with hit layers cast along the paths flown since their last cast, then reports the hits to
 * handlers, grouped by handler and effect.
 */
#include "engine/render/effects.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/scene/roster.h"
#include "engine/scene/stage.h"
#include "engine/scene/time.h"

void Particles::Play() {
    const float now = Time::Now();
    // A stream still running keeps its mark, so playing again loses nothing it owes; one that has
    // ended starts afresh, or it would send for the pause as well.
    if (now >= streamEnd) {
        sentUntil = now;
    }
    // A stream may start at a rate of 0 and be turned up later.
    const bool isBurstOnly = style.rate <= 0 && style.burst > 0;
    streamEnd = isBurstOnly ? now : style.duration > 0 ? now + style.duration : INFINITY;
    if (style.burst > 0) {
        // Called to drop the dead: bursts that nobody draws would otherwise pile up.
        InFlight();
        lastBurstEnd = now + style.lifetime;
    }
    for (int i = 0; i < style.burst; ++i) {
        Send(now);
    }
}

void Particles::Stop() {
    streamEnd = std::min(streamEnd, Time::Now());
    lastBurstEnd = 0;
}

void Particles::Clear() {
    particles.clear();
    sentUntil = Time::Now();
}

bool Particles::IsPlaying() const {
    return Time::Now() < std::max(streamEnd, lastBurstEnd);
}

const std::vector<Particles::Particle>& Particles::InFlight() {
    const float oldestAlive = Time::Now() - style.lifetime;
    std::erase_if(particles, [oldestAlive](const Particle& particle) { return particle.birthTime <= oldestAlive; });
    if (style.rate > 0) {
        // Births more than a lifetime ago would be dead already. At a rate of 10 and a lifetime of
        // 2, a stream last sent at 3 and asked at 10 sends 20, born from 8.1 to 10.
        const float from = std::max(sentUntil, oldestAlive);
        const int due = int((std::min(Time::Now(), streamEnd) - from) * style.rate);
        for (int i = 1; i <= due; ++i) {
            // Moves only to the last birth, so the fraction cut off by `due` is still owed next
            // time.
            sentUntil = from + float(i) / style.rate;
            Send(sentUntil);
        }
    }
    return particles;
}

// An even draw of the height, not of the angle, spreads headings evenly over the cone's cap: 30
// degrees gives 0.87 to 1, 180 gives -1 to 1. `style.colors` must not be empty, or `at` throws.
void Particles::Send(float birthTime) {
    const float height = random.Range(std::cos(style.spreadDegrees * kDegToRad), 1.0f);
    const float bearing = random.Range(0.0f, 2 * kPi);
    const float reach = std::sqrt(std::max(0.0f, 1 - height * height));
    const Vec3 heading(reach * std::cos(bearing), height, reach * std::sin(bearing));
    const Vec3 inArea = (Vec3{random.Fraction(), random.Fraction(), random.Fraction()} - 0.5f) * style.area;
    particles.push_back({.birthTime = birthTime,
                         .origin = Position() + Rotation() * inArea,
                         .velocity = Rotation() * heading * style.speed * random.Range(0.6f, 1.1f),
                         .color = style.colors.at(random.Range(0, int(style.colors.size()))),
                         .degrees = random.Range(0.0f, 360.0f)});
}

struct Particles::Hit {
    ParticleHitHandler* handler;
    Particles* effect;
    Vec3 point;
};

void Particles::FindHits(std::vector<Hit>& hits) {
    const float now = Time::Now();
    const float from = std::exchange(castUntil, now);
    const auto placeAt = [this](const Particle& particle, float time) {
        const float age = std::max(time - particle.birthTime, 0.0f);
        return particle.origin + (particle.velocity + style.gravity * (age / 2)) * age;
    };
    std::vector<Particle>& flying = const_cast<std::vector<Particle>&>(InFlight());
    // A spray casts at every step, so its lists are kept for the next.
    static std::vector<Ray> rays;
    static std::vector<float> lengths;
    static std::vector<size_t> cast;
    static std::vector<bool> landed;
    rays.clear();
    lengths.clear();
    cast.clear();
    for (size_t i = 0; i < flying.size(); ++i) {
        const Vec3 start = placeAt(flying[i], from);
        const Vec3 step = placeAt(flying[i], now) - start;
        // One that has hardly moved has no direction to divide out. Skipping it makes rays and
        // particles differ in number, so `cast` holds each ray's particle.
        if (const float length = Length(step); length >= 1e-6f) {
            rays.push_back({start, step / length});
            lengths.push_back(length);
            cast.push_back(i);
        }
    }
    const std::vector<std::optional<RayHit>> found =
        Physics::RaycastEach(rays, lengths, style.hitLayers, Physics::Triggers::Ignore);
    landed.assign(flying.size(), false);
    for (size_t k = 0; k < found.size(); ++k) {
        if (!found[k]) {
            continue;
        }
        landed[cast[k]] = true;
        if (const Ref<ParticleHitHandler> handler = found[k]->object->GetInParent<ParticleHitHandler>()) {
            hits.push_back({handler.Get(), this, found[k]->point});
        }
    }
    size_t kept = 0;
    for (size_t i = 0; i < flying.size(); ++i) {
        if (!landed[i]) {
            flying[kept++] = flying[i];
        }
    }
    flying.erase(flying.begin() + std::ptrdiff_t(kept), flying.end());
}

// Hits are gathered before the first handler runs, so no handler can change the roster during the
// walk.
void Particles::CastHits() {
    static std::vector<Hit> hits;
    hits.clear();
    for (Particles* emitter : Roster<Particles>::All()) {
        if (emitter->style.hitLayers != 0) {
            emitter->FindHits(hits);
        }
    }
    // One spray's hits on one car come in order already.
    const auto byHearer = [](const Hit& hit) { return std::pair(hit.handler, hit.effect); };
    // The loop below needs a handler's hits by one effect side by side. The order between handlers
    // is that of their addresses and means nothing.
    if (!std::ranges::is_sorted(hits, {}, byHearer)) {
        std::ranges::stable_sort(hits, {}, byHearer);
    }
    static std::vector<Vec3> points;
    for (size_t first = 0, end = 0; first < hits.size(); first = end) {
        points.clear();
        for (end = first;
             end < hits.size() && hits[end].handler == hits[first].handler && hits[end].effect == hits[first].effect;
             ++end) {
            points.push_back(hits[end].point);
        }
        // A handler that fails costs the others nothing.
        try {
            hits[first].handler->OnParticleHits(*hits[first].effect, points);
        } catch (...) {
            ReportFailureOf(dynamic_cast<const Component&>(*hits[first].handler));
        }
    }
}

void Particles::OnEnable() {
    castUntil = Time::Now();
    Roster<Particles>::Join(this);
    random = RandomStream(random.Next() + Roster<Particles>::All().size());
    if (style.playOnEnable) {
        Play();
    }
}

// Stop alone would let particles in flight show again if the emitter came back within their
// lifetime.
void Particles::OnDisable() {
    Roster<Particles>::Leave(this);
    Stop();
    Clear();
}

void Line::OnEnable() {
    Roster<Line>::Join(this);
}

void Line::OnDisable() {
    Roster<Line>::Leave(this);
}
