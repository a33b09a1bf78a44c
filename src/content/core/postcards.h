#pragma once

#include "engine/math/math.h"

class Object;

/// The colours of one hour of the day.
struct Daylight {
    Color skyTop;
    Color horizon;
    Color sun;
    /// Multiplies everything on the ground.
    Color light;
    /// Above the middle of the picture, in canvas units.
    float sunHeight;
};

constexpr Daylight kNoon{Color::Hex(0x3d9be0), Color::Hex(0xcdeefb), Color::Hex(0xfff6cf), Color::Hex(0xffffff), 210};
constexpr Daylight kSunset{Color::Hex(0x5b4a9b), Color::Hex(0xffb36b), Color::Hex(0xffe9a8), Color::Hex(0xf2c0a8), 60};
constexpr Daylight kNight{Color::Hex(0x0c1636), Color::Hex(0x35508c), Color::Hex(0xf1f3ff), Color::Hex(0x7884b8), 200};

// Flat pictures of the two maps that fill their parent, at any shape of window.
Object& AddDesertPostcard(Object& parent, const Daylight& hour);
Object& AddBeachPostcard(Object& parent, const Daylight& hour);
