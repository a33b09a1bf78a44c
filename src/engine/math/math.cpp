/*
 * Supplies the game's arithmetic for colours, boxes, angles and rotations. The pieces lean on each
 * other: angle wrapping goes through Repeat, and the rotation builders through AngleAxis, which
 * answers a zero axis with no turn. Nothing here keeps state, and many degenerate inputs, such as
 * equal ends or parallel vectors, have a branch of their own.
 */
#include "engine/math/math.h"

#include <charconv>
#include <glm/gtc/matrix_transform.hpp>

#define STB_PERLIN_IMPLEMENTATION
#include <stb_perlin.h>

namespace {
constexpr float kTiny = 1e-6f;
}

std::optional<Color> Color::Parse(std::string_view text) {
    constexpr std::pair<std::string_view, uint32_t> kNames[] = {
        {"white", 0xffffff},  {"black", 0x000000},  {"red", 0xff5a4d},  {"green", 0x4cd97b}, {"blue", 0x4da3ff},
        {"yellow", 0xffd84d}, {"orange", 0xffa040}, {"grey", 0x9aa5a8}, {"cyan", 0x4de1e8},  {"purple", 0xa678ff}};
    for (const auto& [name, rgb] : kNames) {
        if (text == name) {
            return Hex(rgb);
        }
    }
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) {
        return std::nullopt;
    }
    uint32_t bits = 0;
    // Stopping short of the end means a character that is no hex digit. Eight digits just fill the
    // 32 bits.
    if (std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr != text.end()) {
        return std::nullopt;
    }
    // "#ff000080" splits into ff0000 and an alpha of 128 / 255, about 0.5.
    return text.size() == 7 ? Hex(bits) : Hex(bits >> 8, float(bits & 255) / 255);
}

Bounds Bounds::Around(Vec3 center, Vec3 size) {
    return {center - size * 0.5f, center + size * 0.5f};
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // An empty box has a size of zero here, so going on would turn it into a point.
    if (IsEmpty()) {
        return *this;
    }
    const Vec3 size = Size();
    // Each side adds up what the three turned edges span along that axis, giving the smallest
    // upright box around the turned one. A 2 by 2 floor turned by 45 degrees becomes about 2.83
    // wide.
    return Around(matrix * Vec4(Center(), 1), glm::abs(Vec3(matrix[0])) * size.x + glm::abs(Vec3(matrix[1])) * size.y +
                                                  glm::abs(Vec3(matrix[2])) * size.z);
}

float Repeat(float value, float length) {
    // Floor rather than truncation carries negatives up: Repeat(-30, 360) is 330.
    const float wrapped = value - std::floor(value / length) * length;
    // A tiny negative value can round up to the length itself, which belongs at 0. A length of
    // zero yields NaN, which fails the test and also gives 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float PingPong(float value, float length) {
    // PingPong(5, 3) is 3 - |5 - 3| = 1, on the way back down.
    return length - std::abs(Repeat(value, length * 2) - length);
}

int RoundToInt(float value) {
    return int(std::nearbyint(value));
}

int FloorToInt(float value) {
    return int(std::floor(value));
}

int CeilToInt(float value) {
    return int(std::ceil(value));
}

Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float InverseLerp(float from, float to, float value) {
    // Equal ends would divide by zero. Ends in falling order work too.
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return Lerp(from, to, t * t * (3 - 2 * t));
}

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    // From 10 to 350 is 340, so -20. Exactly opposite angles give 180, not -180.
    return turn > 180 ? turn - 360 : turn;
}

float EaseFraction(float sharpness, float seconds) {
    // Exponential decay makes two half steps cover as much as one whole step, whatever the frame
    // rate.
    return 1 - std::exp(-sharpness * seconds);
}

float MoveTowards(float from, float to, float maxStep) {
    // Returns the target itself when in reach, so it neither overshoots nor trembles around it.
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = Distance(from, to);
    return distance <= maxStep || distance < kTiny ? to : from + (to - from) * (maxStep / distance);
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // With 90 degrees to go and 30 allowed, this goes a third of the way. A zero angle returns
    // early for any step from 0 up.
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal) {
    normal = Normalized(normal);
    return vector - normal * Dot(vector, normal);
}

float Angle(Vec3 a, Vec3 b) {
    // atan2 stays accurate for nearly parallel vectors, where acos does not, and needs no unit
    // lengths.
    return std::atan2(Length(Cross(a, b)), Dot(a, b)) * kRadToDeg;
}

float Angle(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    // A quaternion and its negative are the same rotation; the absolute value picks the shorter
    // turn, at most 180.
    return 2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadToDeg;
}

Quat Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Quat Euler(float x, float y, float z) {
    return Euler(Vec3(x, y, z));
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 forward = axes[2];
    const float level = Length(Flat(forward));
    Vec3 radians{std::atan2(-forward.y, level), std::atan2(forward.x, forward.z), std::atan2(axes[0].y, axes[1].y)};
    // Looking straight up or down, turning and rolling are the same thing.
    if (level < 1e-4f) {
        // Forward has no level part to take a heading from, so the right axis supplies it and the
        // roll is folded in.
        radians.y = std::atan2(-axes[0].z, axes[0].x);
        radians.z = 0;
    }
    const Vec3 degrees = radians * kRadToDeg;
    return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return degrees == 0 || axis == Vec3() ? Quat() : glm::angleAxis(degrees * kDegToRad, Normalized(axis));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    const Vec3 right = Cross(up, forward);
    // Forward lies along up, so no right axis can be derived; any roll will do.
    if (Length(right) < kTiny) {
        return FromToRotation(kForward, forward);
    }
    return glm::quat_cast(glm::mat3(Normalized(right), Cross(forward, Normalized(right)), forward));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    if (Dot(from, to) < kTiny - 1) {
        // Opposite vectors have a zero cross product, so the half turn needs some other
        // perpendicular axis. The helper axis switches at 0.9 to stay clear of being parallel to
        // from.
        return AngleAxis(180, Cross(from, std::abs(from.x) < 0.9f ? kRight : kUp));
    }
    return AngleAxis(Angle(from, to), Cross(from, to));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scales first, then turns, then moves.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

float PerlinNoise(float x, float y) {
    // A fixed third coordinate takes a flat slice of 3D noise; the clamp holds it to the promised
    // range after stretching.
    return Clamp01(0.5f + 0.6f * stb_perlin_noise3(x, y, 0.37f, 0, 0, 0));
}
