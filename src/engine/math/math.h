#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <string_view>

// Metres; x right, y up, z forward. Angles are degrees. Vectors start at zero, rotations at the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

constexpr float kPi = 3.14159265358979f;
constexpr float kDegToRad = kPi / 180.0f;
constexpr float kRadToDeg = 180.0f / kPi;
constexpr Vec3 kRight{1, 0, 0};
constexpr Vec3 kUp{0, 1, 0};
constexpr Vec3 kForward{0, 0, 1};

/// A colour as it looks on screen, each channel from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }
    /// Reads "#RRGGBB", "#RRGGBBAA" or a common colour's name.
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

struct Pose {
    Vec3 position;
    Quat rotation;
};

struct Ray {
    Vec3 origin;
    Vec3 direction;
};

/// A box along the axes. It starts empty and grows around what it is given.
struct Bounds {
    Vec3 min{1e30f};
    Vec3 max{-1e30f};

    static Bounds Around(Vec3 center, Vec3 size);
    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return IsEmpty() ? Vec3() : max - min; }
    bool Contains(Vec3 point) const { return Intersects({point, point}); }
    bool Intersects(const Bounds& other) const {
        return min.x <= other.max.x && min.y <= other.max.y && min.z <= other.max.z && other.min.x <= max.x &&
               other.min.y <= max.y && other.min.z <= max.z;
    }
    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, min, max); }
    Bounds Transformed(const Mat4& matrix) const;
    void Include(Vec3 point) { Include(Bounds{point, point}); }
    void Include(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }
};

// The smallest of these are inline, as the game works them out in nearly every step.

inline float Clamp01(float value) {
    return value > 0 ? std::min(value, 1.0f) : 0;
}
/// Wraps into [0, length).
float Repeat(float value, float length);
float PingPong(float value, float length);
/// Halves go to the even neighbour.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);

// Every interpolation clamps its fraction.
inline float Lerp(float from, float to, float t) {
    return t >= 1 ? to : from + (to - from) * Clamp01(t);
}
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return t >= 1 ? to : from + (to - from) * Clamp01(t);
}
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return t >= 1 ? to : from + (to - from) * Clamp01(t);
}
Color Lerp(Color from, Color to, float t);
Quat Slerp(Quat from, Quat to, float t);
float InverseLerp(float from, float to, float value);
float SmoothStep(float from, float to, float t);
/// The shortest turn between two angles, from -180 to 180.
float DeltaAngle(float from, float to);
/// The fraction of the way left that something easing at this sharpness covers in this time.
float EaseFraction(float sharpness, float seconds);

float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

inline float Length(Vec2 vector) {
    return glm::length(vector);
}
inline float Length(Vec3 vector) {
    return glm::length(vector);
}
inline float Distance(Vec2 a, Vec2 b) {
    return Length(a - b);
}
inline float Distance(Vec3 a, Vec3 b) {
    return Length(a - b);
}
inline float Dot(Vec3 a, Vec3 b) {
    return glm::dot(a, b);
}
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}
/// Zero stays zero.
inline Vec3 Normalized(Vec3 vector) {
    const float length = Length(vector);
    return length > 1e-12f ? vector / length : Vec3();
}
inline Vec3 ClampLength(Vec3 vector, float maxLength) {
    return Length(vector) > maxLength ? Normalized(vector) * maxLength : vector;
}
Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal);
/// Drops the height.
inline Vec3 Flat(Vec3 vector) {
    return {vector.x, 0, vector.z};
}
float Angle(Vec3 a, Vec3 b);
float Angle(Quat a, Quat b);

/// Turns about z, then x, then y. A positive y turns right, a positive x looks down.
Quat Euler(Vec3 degrees);
Quat Euler(float x, float y, float z);
/// Each angle from 0 to 360.
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
inline Quat Inverse(Quat rotation) {
    return glm::conjugate(rotation);
}
Mat4 Compose(Vec3 position, Quat rotation = {}, Vec3 scale = Vec3(1));

/// Smooth noise from 0 to 1.
float PerlinNoise(float x, float y);
