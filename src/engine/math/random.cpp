/*
 * Produces repeatable pseudo-random numbers from a single 64-bit state that each draw advances.
 * The Random functions share one stream, so an extra draw anywhere shifts all later results;
 * Stream and Resume take its place in the sequence and put it back.
 */
#include "engine/math/random.h"

uint64_t RandomStream::Next() {
    // SplitMix64.
    uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

float RandomStream::Fraction() {
    // Keeps 24 bits, as many as a float holds exactly, so the result cannot round up to 1.
    return float(Next() >> 40) / float(1 << 24);
}

int RandomStream::Range(int min, int max) {
    // Max is excluded, and an empty range draws nothing. The 64-bit difference holds even the
    // widest int range.
    return max <= min ? min : int(min + int64_t(Next() % uint64_t(int64_t(max) - min)));
}

float RandomStream::Range(float min, float max) {
    return min + (max - min) * Fraction();
}

namespace Random {
namespace {
RandomStream stream;
}

void Seed(uint64_t seed) {
    stream = RandomStream(seed);
}

RandomStream Stream() {
    return stream;
}

void Resume(RandomStream where) {
    stream = where;
}

float Fraction() {
    return stream.Fraction();
}

int Range(int min, int max) {
    return stream.Range(min, max);
}

float Range(float min, float max) {
    return stream.Range(min, max);
}

bool Chance(float probability) {
    return Fraction() < probability;
}

Vec2 InsideCircle() {
    const float angle = Range(0.0f, 2 * kPi);
    // The root spreads points evenly over the area; without it they would crowd the centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Fraction());
}

Vec3 InsideSphere() {
    Vec3 point;
    // Redraws points in the cube's corners, so the number of draws varies.
    do {
        point = Vec3{Fraction(), Fraction(), Fraction()} * 2.0f - 1.0f;
    } while (Length(point) > 1);
    return point;
}

} // namespace Random
