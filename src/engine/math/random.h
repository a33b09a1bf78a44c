#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/math/math.h"

/// A repeatable stream of random numbers. Art makes its own, so that it never disturbs the game's.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 1) : state(seed) {}

    uint64_t Next();
    /// From 0 up to 1.
    float Fraction();
    /// From `min` up to but without `max`; `min` when the range is empty.
    int Range(int min, int max);
    float Range(float min, float max);

private:
    uint64_t state;
};

/// The game's own stream, seeded by the engine.
namespace Random {

void Seed(uint64_t seed);
/// Where the stream stands, to go back to once numbers drawn meanwhile are to count for nothing.
RandomStream Stream();
void Resume(RandomStream where);
float Fraction();
/// From `min` up to but without `max`; `min` when the range is empty.
int Range(int min, int max);
float Range(float min, float max);
bool Chance(float probability);
Vec2 InsideCircle();
Vec3 InsideSphere();

/// One element of a list; throws when it is empty.
template <class List>
decltype(auto) Pick(List& list) {
    return list.at(Range(0, int(std::size(list))));
}

template <class List>
void Shuffle(List& list) {
    for (int i = int(std::size(list)) - 1; i > 0; --i) {
        std::swap(list[i], list[Range(0, i + 1)]);
    }
}

} // namespace Random
