#pragma once

#include <vector>

#include "engine/math/math.h"

/// The places that are lit as indoors.
class Indoors {
public:
    /// Those of the running IndoorVolumes.
    static Indoors OfScene();

    /// Only the rooms that reach into a box.
    Indoors Touching(const Bounds& box) const;
    bool Contains(Vec3 point) const;
    /// 1 inside, fading to 0 a step outside, so that somebody in a doorway changes light smoothly.
    float At(Vec3 point) const;

    bool operator==(const Indoors& other) const;

private:
    std::vector<Bounds> rooms;
};
