/*
 * Turns the running lines and particle emitters that a view shows into blended quads in its draw
 * list. AddEffects walks both rosters, lines first; AddLine builds ribbons from stored points,
 * while AddParticles asks an emitter for its particles in flight and works out their places from
 * their ages. The sheet painted by MakeParticleSheet has one column for each shape, and
 * AddParticles relies on the same column order for its texture coordinates.
 */
#include "engine/render/effect_shapes.h"

#include "engine/render/effects.h"
#include "engine/render/texture.h"
#include "engine/scene/roster.h"
#include "engine/scene/time.h"

namespace {

// Must match the number of shapes in Particles::Shape, as a shape's value is its column: Square is
// 2 and so spans 0.5 to 0.75 across the sheet.
constexpr int kShapeCount = 4;
constexpr int kShapeTexels = 64;
constexpr float kFarthestEmitter = 160;
/// The fractions of its life over which a particle appears and fades.
constexpr float kFadeIn = 0.08f;
constexpr float kFadeOut = 0.45f;

/// At a point from (-1, -1) to (1, 1).
float Coverage(Particles::Shape shape, Vec2 point) {
    const Vec2 away = glm::abs(point);
    switch (shape) {
        case Particles::Shape::Soft:
            return SmoothStep(1, 0, Length(point) / 0.95f);
        case Particles::Shape::Round:
            return InverseLerp(0.9f, 0.84f, Length(point));
        case Particles::Shape::Square:
            return InverseLerp(0.8f, 0.74f, std::max(away.x, away.y));
        case Particles::Shape::Star:
            // Powers below 1 draw the sides in between four tips on the axes: (0.5, 0) sums to
            // 0.66 and is inside, (0.5, 0.5) to 1.32 and is outside.
            return InverseLerp(1.0f, 0.93f, std::pow(away.x, 0.6f) + std::pow(away.y, 0.6f));
    }
    return 0;
}

void AddQuad(DrawList& list, const DrawList::Source& source, const std::array<DrawList::Vertex, 4>& corners) {
    const auto first = uint32_t(list.vertices.size());
    list.Extend(source, 6);
    list.vertices.insert(list.vertices.end(), corners.begin(), corners.end());
    list.indices.insert(list.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void AddParticles(Particles& emitter, const View& view, const DrawList::Source& source, DrawList& list) {
    const Particles::Style& style = emitter.style;
    const float left = float(style.shape) / kShapeCount;
    const float right = left + 1.0f / kShapeCount;
    for (const Particles::Particle& particle : emitter.InFlight()) {
        const float age = Time::Now() - particle.birthTime;
        const float life = age / style.lifetime;
        // The same path as in Particles::FindHits; the two must stay alike, or particles would end
        // away from where they are seen.
        const Vec3 center = particle.origin + (particle.velocity + style.gravity * (age / 2)) * age;
        const float half = Lerp(style.startSize, style.endSize, life) / 2;
        // A turned quad's corners reach 1.42 times `half` from its centre, so a margin of 2 covers
        // every angle.
        if (!view.frustum.Touches({center - 2 * half, center + 2 * half})) {
            continue;
        }
        // Strength starts at 0.3, is full at 0.7 * 0.08 = 0.056 of the life and falls from 0.55
        // on.
        Vec4 color = Premultiplied(particle.color) * Clamp01(0.3f + life / kFadeIn) * Clamp01((1 - life) / kFadeOut);
        color.a = style.additive ? 0 : color.a;
        const PackedColor packed = Pack(color);
        const float angle = (particle.degrees + style.spin * age) * kDegToRad;
        const Vec3 x = view.rotation * Vec3(std::cos(angle), std::sin(angle), 0) * half;
        const Vec3 y = view.rotation * Vec3(-std::sin(angle), std::cos(angle), 0) * half;
        AddQuad(list, source,
                {{{center - x - y, {left, 0}, packed, DrawList::kPicture},
                  {center + x - y, {right, 0}, packed, DrawList::kPicture},
                  {center + x + y, {right, 1}, packed, DrawList::kPicture},
                  {center - x + y, {left, 1}, packed, DrawList::kPicture}}});
    }
}

void AddLine(const Line& line, const View& view, DrawList& list) {
    const std::vector<Vec3>& points = line.points;
    const PackedColor color = Pack(Premultiplied(line.color));
    // Square to both the line of sight and the course from the previous point to the next.
    // Neighbouring quads share this side, so bends have no gaps; end points use their one
    // neighbour.
    const auto sideAt = [&](size_t i) {
        const Vec3 course = points[std::min(i + 1, points.size() - 1)] - points[std::max<size_t>(i, 1) - 1];
        return Normalized(Cross(course, points[i] - view.eye)) * (line.width / 2);
    };
    for (size_t i = 1; i < points.size(); ++i) {
        AddQuad(list, {},
                {{{points[i - 1] - sideAt(i - 1), {}, color, DrawList::kSolid},
                  {points[i - 1] + sideAt(i - 1), {}, color, DrawList::kSolid},
                  {points[i] + sideAt(i), {}, color, DrawList::kSolid},
                  {points[i] - sideAt(i), {}, color, DrawList::kSolid}}});
    }
}

} // namespace

std::shared_ptr<Texture> MakeParticleSheet() {
    return Texture::Painted(kShapeCount * kShapeTexels, kShapeTexels, [](Vec2 at) {
        const float column = at.x * kShapeCount;
        return Color().WithAlpha(Coverage(Particles::Shape(int(column)), Vec2(Repeat(column, 1), at.y) * 2.0f - 1.0f));
    });
}

void AddEffects(const View& view, const std::shared_ptr<Texture>& particleSheet, DrawList& list) {
    for (const Line* line : Roster<Line>::All()) {
        if (view.Shows(line->GetObject().Layer())) {
            AddLine(*line, view, list);
        }
    }
    const DrawList::Source source{.texture = particleSheet};
    for (Particles* emitter : Roster<Particles>::All()) {
        // Checked before InFlight is called, so a far emitter's stream is not worked out here.
        if (view.Shows(emitter->GetObject().Layer()) && Distance(emitter->Position(), view.eye) < kFarthestEmitter) {
            AddParticles(*emitter, view, source, list);
        }
    }
}
